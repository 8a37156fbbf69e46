/*
 * Forwards the start-up registration of these tables to the declared classes.
 */
#include "tables/kn-documents/register.h"

#include "declared_classes/tables.h"

namespace tables {

void register_kn_documents() {
    declared_classes::register_tables_kn_documents();
}

}  // namespace tables

/*
 * Registers the group's declared table classes first, then its plain expiry functions.
 */
#include "tables/qx-masters/register.h"

#include "declared_classes/tables.h"
#include "tables/qx-masters/batch.h"

namespace tables {

void register_qx_masters() {
    declared_classes::register_tables_qx_masters();
    register_expiry_functions();
}

}  // namespace tables

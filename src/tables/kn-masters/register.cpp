/*
 * Registers the batch rate functions, the note functions, the declared table classes and the user
 * views, in that order.
 */
#include "tables/kn-masters/register.h"

#include "declared_classes/tables.h"
#include "tables/kn-masters/batchrates.h"
#include "tables/kn-masters/userviews.h"
#include "tables/kn-stock/notes.h"

namespace tables {

void register_kn_masters() {
    register_batch_rate_functions();
    register_note_functions();
    declared_classes::register_tables_kn_masters();
    register_user_views();
}

}  // namespace tables

/*
 * Registers the group's declared table classes first, then the location functions and
 * CALCCDRECAMT, which runtime code can call by name.
 */
#include "tables/kn-stock/register.h"

#include "declared_classes/tables.h"
#include "platform/runtime/functions.h"
#include "tables/kn-stock/location.h"
#include "tables/kn-stock/notes.h"

namespace tables {

void register_kn_stock() {
    declared_classes::register_tables_kn_stock();
    register_location_functions();
    rt::register_function("CALCCDRECAMT", [](rt::Args a) { return CALCCDRECAMT(a); });
}

}  // namespace tables

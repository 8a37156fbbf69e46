/*
 * Registers the stock group in one call: its declared classes first, then the three functions that
 * the group's headers offer for registration.
 */
#include "tables/second-edition-stock/register.h"

#include "declared_classes/tables.h"
#include "tables/second-edition-stock/adjust.h"
#include "tables/second-edition-stock/challan.h"
#include "tables/second-edition-stock/smallstock.h"

namespace tables {

void register_second_edition_stock() {
    declared_classes::register_tables_second_edition_stock();
    register_strip_tab_function();
    register_bill_rate_function();
    register_prnqty_function();
}

}  // namespace tables

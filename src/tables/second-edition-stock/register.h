// The second edition's stock tables: the stock ledger, short stock and the
// second stock table, challan lines and headers, purchase-order forms,
// stock adjustments, opening stock and stock valuation; and the entry-number
// conversion that the second edition's upgrades share.
#pragma once

namespace tables {

// Registers every class of the group. Part of register_classes().
void register_second_edition_stock();

}  // namespace tables

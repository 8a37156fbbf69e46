// The first edition's stock tables: the stock ledger and its history, the
// packing slips, short stock, the monthly stock summary, the locations and
// the location transfers, the credit and debit notes and the purchase
// challans.
#pragma once

namespace tables {

// Registers every class of the group. Part of register_classes().
void register_kn_stock();

}  // namespace tables

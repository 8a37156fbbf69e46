// Registration of the accounts tables (the chart of accounts, the ledger and
// its side tables, the VAT register, day books, bank, interest, TDS and VAT
// payment tables, places and addresses).
#pragma once

namespace tables {

void register_accounts();

}  // namespace tables

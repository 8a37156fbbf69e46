// The last purchases of a product from one supplier, for the "Last Purchase
// From :" panel of the purchase order window: the supplier's stock lines of
// purchases and purchase challans (series P, K and Q), newest first, two or
// three as the system setting "Show Last 3 Purchase Detail" says, the rest
// taken from the previous financial year's company when this year has too
// few.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace exchange_online {

// One entry: a stock line with its batch and its document's party.
struct LastPurchase {
    double quantity = 0, quantity2 = 0, scheme_base = 0, scheme_free = 0;
    std::string batch;
    double discount = 0, rate = 0, batch_mrp = 0, discount_basis = 0, batch_net_price = 0;
    std::string document;  // series-sequence series + number padded to 6 with "0"
    rt::Value date;
    std::string party_name;
    // The 13 values in the routine's order.
    rt::Array values() const;
};

// The previous year's data folder: the folder CODIR of the company whose
// code is the system setting LASTYEARCOIS, made absolute under the program
// folder; "" when no previous year is set.
std::string previous_year_folder();

// GETLASTPIDTLPARTY over the company folder's tables and, when this year
// gives fewer entries than the limit and `previous_folder` holds a stock
// table, that folder's. The party is the supplier code, the product its
// code as stored; with `scheme_only` only lines with free goods count.
// The tables are opened for the look-up alone (read-only), so a caller's
// own tables keep their order and record.
std::vector<LastPurchase> GETLASTPIDTLPARTY(const std::string& party, const std::string& product,
                                            bool scheme_only, const std::string& previous_folder);
// The same with the previous year found by previous_year_folder().
std::vector<LastPurchase> GETLASTPIDTLPARTY(const std::string& party, const std::string& product,
                                            bool scheme_only = false);

}  // namespace exchange_online

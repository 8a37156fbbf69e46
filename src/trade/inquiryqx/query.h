// What the second edition's transaction query hands to its summary and
// line routines, and the earlier financial years it can step back to.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace trade {

// The stock-line series of a query's transactions: "PKMmTt" on the
// supplier side, "IHNnoi" on the customer side.
std::string query_transaction_set(bool supplier);

// The note-line reasons a query takes: replacements always ("M"), plain
// returns ("R") and expiry and breakage ("BEeb") when asked, in that order.
std::string query_return_set(bool returns, bool expiry_breakage);

// One earlier financial year: the choice symbol, the setting with its
// company serial, the setting with its caption, the setting whose caption
// the year button offers after it (nullptr: none, "N/A"), and the message
// when its serial is not set.
struct QueryYear {
    rt::NameConstant symbol;   // the choice that names the year
    rt::NameConstant serial;   // the system setting of its company's serial
    rt::NameConstant caption;  // the system setting of its caption
    rt::NameConstant next;     // the next year's caption setting; nullptr: none
    const char* no_serial;
};

// The earlier years 1 to 5, last year first.
const QueryYear* query_years(size_t* count);

// The year of a choice symbol (PREVIOUS .. PREVIOUS5); nullptr for others.
const QueryYear* query_year(const rt::Symbol& choice);

// The year a button caption names: the first year whose caption setting
// equals it exactly; nullptr when none does.
const QueryYear* query_year_offered(const std::string& caption);

}  // namespace trade

// The voucher export of the transaction consolidation: the general-ledger
// lines of one day into T2, one row per line in ledger order (date, series,
// number), with the account's name and group and the amount signed as in
// the ledger (debit positive, credit negative).
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/value.h"

namespace consolidation {

// EXPORT_VOUCHER(day, count): T2 emptied and filled with the day's lines;
// `rows` receives how many. "" when T2 holds them, else what stopped it.
std::string EXPORT_VOUCHER(const rt::Value& day, int64_t& rows);

}  // namespace consolidation

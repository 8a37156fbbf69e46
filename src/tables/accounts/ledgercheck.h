// The soundness of the general ledger: every voucher's lines sum to zero,
// and every account's current balance is its opening balance plus its
// lines. The whole-ledger reading walks both tables; the scoped readings
// serve the voucher writer, which in the checked build compares the
// accounts a voucher touches before and after it writes (see
// platform/runtime/checked.h).
#pragma once

#include <map>
#include <set>
#include <string>

#include "core/tableof.h"

class ACCOUNT;
class GRLEDGER;

namespace tables::accounts {

// The faults of the ledger as a whole, one a line ("voucher <series and
// number> off by <paise>", "account <code> balance <balance>"); empty when
// sound. Opens the tables of the company for the walk.
std::string ledger_faults();

// For each account code (trimmed): its current balance less its opening
// balance less the sum of its ledger lines, in paise. Walks the lines of
// those accounts only (order GL_AC); the tables' orders and records are
// given back.
std::map<std::string, long long> account_drift(core::TableOf<GRLEDGER>& ledger, ACCOUNT& accounts,
                                               const std::set<std::string>& codes);

// The sum of a voucher's lines in paise (0 when sound or when it has none).
long long voucher_sum(core::TableOf<GRLEDGER>& ledger, const std::string& series, const std::string& number);

// What a write of one voucher broke: the voucher's lines do not sum to zero,
// or an account's drift changed from `before` (account_drift of the same
// codes read before the write) to anything but zero: a write may mend an
// account a killed writer left out of step, never unsettle one. Empty when
// sound.
std::string voucher_write_faults(core::TableOf<GRLEDGER>& ledger, ACCOUNT& accounts, const std::string& series,
                                 const std::string& number, const std::map<std::string, long long>& before);

}  // namespace tables::accounts

// What the place and voucher-type masters look up in other tables: the
// stations that name an area or region (by name, exactly as stored), the
// carrying of a changed name into them, and whether vouchers or ledger
// lines of a voucher series exist.
#pragma once

#include <string>

#include "platform/runtime/symbol.h"

namespace accounts::masters {

// Whether a station's `field` (SNARNAME, SNRGNAME) holds `name` exactly:
// same letters, same case, same trailing blanks.
bool station_names(rt::Symbol field, const std::string& name);

// Writes `to` into `field` of every station whose field holds `from`
// exactly, one station at a time under its record lock (with the lock's
// retries and question); a station that cannot be locked keeps the old
// name. Answers how many stations were changed. An empty `from` changes
// nothing.
int rename_in_stations(rt::Symbol field, const std::string& from, const std::string& to);

// Whether a voucher header of the series exists (VHEADER, exact series).
bool series_has_vouchers(const std::string& series);

// Whether a ledger line of the series exists (GRLEDGER, exact series: a
// series that merely sorts next to it does not count).
bool series_has_ledger_lines(const std::string& series);

}  // namespace accounts::masters

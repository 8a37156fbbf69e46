// The voucher-number tools: the change of one voucher's number, its copy
// under a new number, the gaps in a series' numbers and the renumbering of
// a whole series in date order. The changes are rewrites
// (accounts/rewrite.h), done whole or not at all, also when the process is
// killed part way; the copy writes its voucher through LEDGERPOST. The
// windows that ask for the numbers are CHANGEVOUCHERNO, COPYVOUCHERNO,
// MISSINGVOUCHERNO (accounts/windows/vouchers) and RESEQUENCEVOUCHERNO
// (accounts/windows/vouchers/resequence.h).
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace util {
class Progress;
}

namespace accounts::vouchers {

// A typed voucher number as vouchers keep it: trimmed, padded on the left
// with "0" to six characters ("12" gives "000012").
std::string normal_number(const std::string& typed);
// The series as vouchers keep it: three characters.
std::string series_key(const std::string& series);
// The filter of a voucher-header table (VHEADER) on one series: a block
// that compares each row's VHVTSERIES with the series' key as a value, so
// that no text of a series (a quote, "+", a call) can change what it does.
rt::Value series_filter(const rt::Value& headers, const std::string& series);

// Whether the series holds the voucher (its header), the number given as
// typed.
bool voucher_exists(const std::string& series, const std::string& number);
// Whether the number is free in the series: no header and no ledger line.
bool number_free(const std::string& series, const std::string& number);

// The voucher takes the new number in its header, ledger lines, narrations
// and in the bill links made from and to its lines. FALSE, with the message
// shown, when refused or not written (nothing changed).
bool change_voucher_number(const std::string& series, const std::string& old_no, const std::string& new_no,
                           util::Progress* progress);
// A copy of the voucher under the new number: header, lines, narrations,
// the balances of its accounts raised by the copied amounts; no bill links.
// FALSE, with the message shown, when refused or not written.
bool copy_voucher_number(const std::string& series, const std::string& old_no, const std::string& new_no,
                         util::Progress* progress);

// The numbers missing from the series between the From and UpTo texts (the
// number at each text's start), each right-aligned in six characters,
// and the range searched ("1 - 9") in range_text.
std::vector<std::string> missing_voucher_numbers(const std::string& series, const std::string& from_text,
                                                 const std::string& upto_text, std::string* range_text);

// The numeric value of a text: the number at its start, blanks skipped, 0
// when there is none.
long number_at_start(const std::string& text);

// Renumbers every voucher of the series in date order from 000001, through
// the work table "VT.dbf" of the company folder. FALSE, with the message
// shown, when refused (nothing changed).
bool resequence_series(const std::string& series, util::Progress* progress);

}  // namespace accounts::vouchers

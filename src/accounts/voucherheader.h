// The header row of a voucher of voucher entry (VHEADER, key VH_SR =
// series + number) as the voucher writer keeps it with the voucher's
// lines, inside the same posting journal (journal.h): written or rewritten,
// removed, and the claim of a new voucher's number. Every write of a
// header row happens under the lock of the whole header table, so that two
// stations never both append the header of one number, and a new voucher
// claims its number under the same lock.
#pragma once

#include <string>

#include "core/tableof.h"

class DBFSERVER;
class GRLEDGER;

namespace accounts {

struct PostVoucher;

namespace headers {

// The lock of the whole header table, tried for a few seconds (another
// station holds it only while it writes one header). FALSE when refused.
bool lock(DBFSERVER& h);
void unlock(DBFSERVER& h);

// Whether the number is held: by a header row, by ledger lines of the
// voucher (lines whose header is missing keep their number), or by a
// posting journal of the company folder naming the voucher (a voucher being
// written, or one cut short and not finished yet). With the table lock.
bool taken(DBFSERVER& h, core::TableOf<GRLEDGER>& l, const std::string& series, const std::string& number);

// The voucher's header appended, or rewritten when it has one; with
// `locked` the caller holds the table lock, else it is taken here. FALSE
// when the lock or the append could not be had.
bool put(DBFSERVER& h, const PostVoucher& v, bool locked = false);
// The voucher's header row and its narration removed. FALSE when the lock
// could not be had.
bool drop(DBFSERVER& h, const std::string& series, const std::string& number);
// The rows a writer killed between appending a row and keying it left
// without series and number, when no live writer holds them
// (drop_unkeyed_rows); the number removed.
int drop_blank(DBFSERVER& h);

}  // namespace headers
}  // namespace accounts

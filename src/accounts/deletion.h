// Deletion of postings over a date range, so that the documents can be
// posted again: the second edition's postings of one kind (every voucher of
// the ledger series the kind's code begins, dated in the range), and the
// first edition's wholesale vouchers of the chosen series that no receipt
// has settled, each affected date marked pending again. Vouchers go whole,
// each through the journalled removal of the voucher writer, so a run cut
// short never leaves half a voucher behind. Their parameter windows,
// DELETEPOSTING and DELPOSTING, are in accounts/windows/postings.
#pragma once

#include <string>

#include "platform/runtime/object.h"

namespace accounts {

// The second edition's deletion (code "rS", "rR", "rC", "rP" or "rI"):
// the number of vouchers removed ("No Posting Data Exist" when none). Each
// voucher goes under its day's posting turn; a day of the sales or returns
// postings is marked pending first. Vouchers of days being posted at
// another station are left, said in an error box.
long delete_postings(const std::string& code, const rt::Value& from, const rt::Value& to);

// The first edition's deletion: the wholesale vouchers of the series
// ticked in `series_ranges` ({series, ticked, location} rows; the single
// series "C" is added when the company keeps one) dated from..to that no
// receipt has settled, each date marked pending first. The messages sit on
// `owner`. FALSE when the data lock refuses the first date.
struct WholesaleDeletion {
    rt::Value from{}, to{};
    rt::Array series{}, series_ranges{};
    rt::Value owner{};
};
bool delete_wholesale_postings(WholesaleDeletion& r);

// The date marked pending in POSTDUE, so that its invoices are posted again.
bool mark_date_pending(const rt::Value& date);
// TRUE when no receipt or payment has settled the voucher (LINK).
bool voucher_unsettled(const rt::Value& series, const rt::Value& number);

}  // namespace accounts

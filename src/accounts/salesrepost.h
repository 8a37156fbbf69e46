// Re-posting of the first edition's sale invoices of one kind ("S", "A",
// "C", else "O"): each invoice of a date range (or one by number) and of
// the chosen series has its taxes and net amount worked out again from its
// stock lines and the notes adjusted in it, the net written back, and its
// voucher written again; a transfer-out invoice not to be posted loses its
// voucher. The wholesale memos ("C") replace their day's voucher of the
// posting by date: each day is held under its posting turn and listed as
// pending in POSTDUE until its last memo is posted; a day being posted at
// another station is left (said in an error box). A run from the window
// that met failed writes or refused vouchers says what stands in place of
// "Completed". Its parameter window SALESPOST is in
// accounts/windows/postings.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/object.h"

namespace accounts {

struct SalesReposting {
    std::string kind = "S";  // "S", "A", "C", else transfer-out
    rt::Value from{}, to{};
    int64_t number = 0;  // one invoice by number, 0 for the range
    // The series, {series} rows, and their ranges, {series, ticked,
    // location} rows; with a parameter window and one series kept the
    // user picks them; the default series is added.
    rt::Array series{}, series_ranges{};
    bool direct = true;  // a direct run checks the data lock and updates the history
    rt::Value owner{};  // the parameter window, NIL for a direct run
    bool whole = true;  // set by the run: every invoice asked was posted, no write failed
};
// FALSE when the data lock refused the run before it began.
bool repost_sales(SalesReposting& r);
// A direct run's request: the kind, the dates, an invoice number (NIL or 0
// for the range) and a series (blank for the default one).
SalesReposting direct_sales_reposting(const rt::Value& kind, const rt::Value& from, const rt::Value& upto,
                                      const rt::Value& number, const rt::Value& series);

}  // namespace accounts

// SALEPOST(kind, direct, from, up-to, number, series).
rt::Value SALEPOST(rt::Args a);

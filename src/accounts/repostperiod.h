// The period a reposting asks for: its first day and the rows of the
// parameter window (PARAMETERWINDOW) it is asked in, by dates or by
// invoice numbers.
#pragma once

#include "platform/runtime/value.h"

namespace accounts {

// The first day a reposting may start on: the working date (CURRENTDATE,
// today without one), or the day after the lock date when that is later.
rt::Value first_open_day();

// Adds the period's rows to the parameter window: "Date From " (IDATE) and
// "UpTo      " (LDATE, at column upto_column) on the first line and, with
// MULTISERIES on, the "&Series..." button (PBSERIES) on the second.
void add_period_rows(const rt::Value& window, const rt::Value& from, const rt::Value& upto, int upto_column = 24);

// Adds the rows of a run over invoice numbers: "Inv.Sr.:" (MINVSSR) on the
// first line, "From :" (MFINV) and "To :" (MLINV) on the second.
void add_invoice_range_rows(const rt::Value& window, const rt::Value& series, const rt::Value& first,
                            const rt::Value& last);

// The parameter windows of the re-postings, opened when SALEPOST,
// PURCHASEPOST or CRDRREPOST is not direct; the windows of the postings
// (accounts/windows/postings) install them, and without them such a call
// does nothing.
enum class RepostKind { Sales, Purchases, Notes };
using RepostingWindow = rt::Value (*)(RepostKind kind, const rt::Value& letter);
void set_reposting_window(RepostingWindow show);
rt::Value show_reposting_window(RepostKind kind, const rt::Value& letter);

}  // namespace accounts

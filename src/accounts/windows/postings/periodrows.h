// The rows a re-posting's parameter window (PARAMETERWINDOW) asks its
// period in, by dates or by invoice numbers; the first day it offers is
// the postings' own (accounts::first_open_day, accounts/repostperiod.h).
#pragma once

#include "platform/runtime/value.h"

namespace accounts_windows {

// Adds the period's rows to the parameter window: "Date From " (IDATE) and
// "UpTo      " (LDATE, at column upto_column) on the first line and, with
// MULTISERIES on, the "&Series..." button (PBSERIES) on the second.
void add_period_rows(const rt::Value& window, const rt::Value& from, const rt::Value& upto, int upto_column = 24);

// Adds the rows of a run over invoice numbers: "Inv.Sr.:" (MINVSSR) on the
// first line, "From :" (MFINV) and "To :" (MLINV) on the second.
void add_invoice_range_rows(const rt::Value& window, const rt::Value& series, const rt::Value& first,
                            const rt::Value& last);

}  // namespace accounts_windows

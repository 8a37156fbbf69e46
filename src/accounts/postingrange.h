// The range of posting dates of a posting by date: the two-date window,
// then the dates still pending in POSTDUE outside the chosen range, offered
// to be posted as well. The answer is a list of range rows {first date,
// selected, last date}: the pending dates first (each a day of its own,
// selected when picked), then the chosen range. The first edition's window
// (cash memos) also chooses the series and gives every row a fourth
// element, the series rows {letter, selected, location}.
#pragma once

#include <string>

#include "platform/runtime/object.h"

namespace accounts {

// The rows for the chosen range with the pending dates around it (asked
// about through the window layer's yes/no box and row picker).
rt::Array ranges_with_pending(const rt::Value& from, const rt::Value& upto, const rt::Value& picker_owner);

// The same with the series rows attached to every row (pending ones
// too), the question owned by question_owner under its caption.
rt::Array ranges_with_pending(const rt::Value& from, const rt::Value& upto, const rt::Value& picker_owner,
                              const rt::Array* series_rows, const rt::Value& question_owner,
                              const std::string& question_caption);

// The windows that ask for the range (from and upto written back on OK):
// the range rows, or an empty list when the window was left without a
// range. The second edition's two-date window CPOSTINGRANGEWINDOW and the
// first edition's POSTINGRANGEWINDOW (with the series; no_owner TRUE shows
// it without the main window as owner) belong to the accounts windows
// (accounts/windows/rangewindow.h), which install them when registered;
// without them no range is chosen.
using DateRangeAsk = rt::Array (*)(rt::Value& from, rt::Value& upto, const rt::Value& position,
                                   const rt::Value& caption);
using SeriesRangeAsk = rt::Array (*)(rt::Value& from, rt::Value& upto, const rt::Value& position,
                                     const rt::Value& caption, const rt::Value& no_owner);
void set_range_windows(DateRangeAsk date_range, SeriesRangeAsk series_range);
rt::Array ask_date_range(rt::Value& from, rt::Value& upto, const rt::Value& position, const rt::Value& caption);
rt::Array ask_series_range(rt::Value& from, rt::Value& upto, const rt::Value& position, const rt::Value& caption,
                           const rt::Value& no_owner);

}  // namespace accounts

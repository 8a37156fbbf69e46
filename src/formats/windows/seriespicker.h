// The series picker of reports and formats: GETSERIES lets the user tick
// the kinds of stock movement in the framework's selection window
// (SELECTIONWINDOW) and gives back the series letters ticked.
#pragma once

#include "platform/runtime/value.h"

namespace formats_windows {

// GETSERIES(side := "B", letters (out), pick rows (out), all ticked (out),
// owner window, caption, origin): the issue kinds for "S", the receipt
// kinds for "P", both for "B", shown as {caption, letters} rows; the
// letters of the ticked rows in row order, the pick rows {letters, ticked}
// as the window left them, and whether every row was ticked. TRUE, however
// the window was closed.
rt::Value GETSERIES(rt::Args a);

// Enters GETSERIES under its name for stored text.
void register_series_picker();

}  // namespace formats_windows

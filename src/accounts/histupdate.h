// The first edition's sales-history update: the quantities sold (stock
// lines of the sale documents) and returned, broken or expired (note lines)
// of a period added into HISTORY per customer, product and batch, day by
// day, with the marker HISTORYDT of the system settings moved to the last
// day counted. A day on or before the marker was counted already and is
// passed over, so running a period twice counts it once. The posting runs
// call it at once for the days up to HISTNODAYS before their last date.
// The dialog "Company List" asks for the number of days and a company (one
// firm's financial year in the company list) and builds the current
// company's history from that year's folder, from its first stock day to
// its year end; it then opens again for the next year. The dialog,
// HISTORYWIN, is in accounts/windows/postings.
#pragma once

#include "platform/runtime/object.h"


namespace accounts {

// The update of the current company over the days from..upto (day numbers);
// the number of days counted.
long update_sales_history(int32_t from, int32_t upto);

// The "Company List" dialog HISTORYWINDOW opens when not direct: set by the
// windows of the postings (HISTORYWIN, accounts/windows/postings); without
// it such a call does nothing.
using HistoryWindow = void (*)();
void set_history_window(HistoryWindow show);

}  // namespace accounts

// HISTORYWINDOW(direct, from (STARTFY), up to (ENDFY)): the update at once
// when direct, else the window over the main window.
rt::Value HISTORYWINDOW(rt::Args a);

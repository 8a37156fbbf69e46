// The receipt link check of the second edition: the receipt lines C_RCDTL
// are the truth, and from them the amount received by receipts on each
// sale invoice (PYMTRECD), the receipt number of each sales return of
// series "R" (RCNO) and the advance adjusted of each receipt (ADVADJAMT)
// are recomputed; the receipt line of a return that no receipt may settle
// (posted as a credit, or adjusted against an invoice) is removed.
//
// The check holds the maintenance lock and writes through the undo log: a
// check stopped anywhere leaves the four tables as before or as after.
#pragma once

#include <string>

namespace validation {

struct ReceiptLinks {
    bool done = false;
    long invoices = 0, returns = 0, receipts = 0;  // headers whose figure changed
    long removed = 0;                              // receipt lines removed
    std::string error;                             // why nothing was changed (said already)
};

// CHKRECPTBYINV: the three steps under the progress window, then a box
// counting what changed in each table (or saying nothing needed it).
ReceiptLinks CHKRECPTBYINV();

}  // namespace validation

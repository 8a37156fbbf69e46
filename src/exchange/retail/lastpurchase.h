// The last purchase of every batch of the data set, written into REMARKS of
// the export folder's Batch.dbf: "ENTNO:P" + the purchase's series and
// six-digit entry number, ",ENTDATE:", ",STKCD:" (the supplier, 7
// characters), ",BILLNO:" (10 characters) and ",BILLDATE:". The current
// year's folder is searched first, then the folders of up to five earlier
// years that the settings name and that hold a stock table; a batch takes
// its latest purchase line (transfers in aside) of the first year that has
// one with a header.
#pragma once

#include <string>
#include <vector>

#include "exchange/retail/outcome.h"

namespace exchange_retail {

// The folders searched, the company folder (the default folder) first.
std::vector<std::string> purchase_year_folders();

// Fills the empty REMARKS of the export folder's Batch.dbf; a batch table
// or a year's table that cannot be read is recorded in `out`.
void GETLASTPURCHASEDETAIL(const std::string& folder, StepOutcome& out);

}  // namespace exchange_retail

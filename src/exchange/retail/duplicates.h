// Repeated codes removed from seven master tables of the export folder
// (patients, doctors, sales persons, customers, suppliers, products and
// accounts): in code order, of the records of one code the first (the
// lowest record number) stays and every other is marked deleted, each pair
// written into Duplicate.txt of the export folder.
#pragma once

#include <string>

#include "exchange/retail/outcome.h"

namespace exchange_retail {

// Writes Duplicate.txt anew and marks the repeated records deleted; TRUE
// when a record was removed (the caller then shows the report). A table
// that cannot be opened or changed, or a report that cannot be written, is
// recorded in `out`.
bool CHECKDUPLICATEDATA(const std::string& folder, StepOutcome& out);

}  // namespace exchange_retail

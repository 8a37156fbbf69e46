// The opening stock of the transaction consolidation: one T1 line per
// batch with an opening quantity, dated the day before the financial year,
// valued at the batch's net price, with the product's and batch's details.
#pragma once

#include <string>

#include "core/dbfserverfwd.h"

namespace consolidation {

// EXPORT_PRODUCT: T1 emptied and filled with every product's opening
// lines. "" when T1 holds them, else what stopped it.
std::string EXPORT_PRODUCT();

// CALCOPBAL for the product the product table stands on: its batches'
// opening lines (the category and group tables standing on the product's
// own). "" or what stopped it.
std::string CALCOPBAL(DBFSERVER& categories, DBFSERVER& groups, DBFSERVER& products, DBFSERVER& t1,
                      DBFSERVER& batches, const std::string& branch);

}  // namespace consolidation

// Quantities as boxes and loose units, as the table classes write and read
// them, and in whole thousandths, as the books' checks compare them.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace tables {

// GETBOXLOOSEQTY (util/boxloose.h) of the quantity and box size (0 for
// anything that is not a number): the quantity as boxes and loose units, as
// the lists show it.
std::string box_loose_qty(const rt::Value& qty, const rt::Value& box, int decimals = 0, int width = 13);
// A quantity written as boxes.loose (the two decimals hold loose units) in
// decimal boxes: rounded to 2 decimals, its fraction read as loose units of
// the box size given (none or 0 counts as 100, leaving the quantity as it is).
double boxes_of_box_loose(const rt::Value& qty, const rt::Value& units);
// A quantity in whole thousandths, rounded half away from zero: two
// quantities that differ only past the third decimal count as equal.
long long thousandths(double q);

}  // namespace tables

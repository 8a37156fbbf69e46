// The default formats of the second edition's sales returns (SR), NAC
// issues (NA), purchase orders (PO) and purchase invoices (PI).
//
// The return and the NAC come in three layouts, asked for when the lines
// are written ("Sales Invoice Format"): a single copy at normal width
// ("Single Copy"), a single compressed copy 64 characters wide ("Single 40
// Col.") and two such copies side by side on one sheet ("Double Copy"); on
// pre-printed stationery the NAC leaves the company heading and the closing
// remarks to the paper. The purchase order and the purchase invoice ask
// nothing and write the same lines for either stationery.
#pragma once

#include <span>
#include <string>

#include "formats/defaults/writers.h"

namespace formats {

// The layouts of the return and the NAC.
enum class CopyLayout { Single, OneCompressed, TwoCompressed };

// The layout the user picks in the box over the main window: "S" (also a
// box left without "&Ok" and a program without the box) the single copy,
// "C" one compressed copy, "D" two.
CopyLayout ask_copy_layout();

// Enters the four writers into the format table's class.
void register_return_and_purchase_formats();

// The writers, by file.
std::span<const DefaultWriter> return_format_writers();
std::span<const DefaultWriter> purchase_format_writers();

}  // namespace formats

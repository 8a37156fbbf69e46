// Quantities in boxes and loose units, as lists and printed lines show them
// and as entry dialogs split them: a quantity held in loose units is whole
// boxes of the line's box size and the units left over, used while sales
// (SALESINBOX) or purchases (PURCHINBOX) are counted in boxes. Also the
// quantity figures of a transaction text line. Table classes, formats and
// report expressions call these by name.
#pragma once

#include <string>

#include "platform/runtime/value.h"

// The quantity as text exactly `width` characters wide (an even width is
// raised by one; 13 when not given): with neither box setting on, the
// number alone; otherwise whole boxes in the left half, "+", and the loose
// units in the right half with the decimals asked for (0 when not given).
// A box size of 1 or less gives 0 boxes and the whole quantity as loose.
std::string GETBOXLOOSEQTY(const rt::Value& qty, const rt::Value& box = {}, const rt::Value& decimals = {},
                           const rt::Value& width = {});

// The unit letter, "B" box or "L" loose: for a box size given, "B" above 1;
// without one, the default letter BOXLOOSEFLAG while the box setting of the
// type ("P" purchase, anything else sale; sale when not given) is on, else "L".
std::string GETBOXLOOSEFLAG(const rt::Value& box = {}, const rt::Value& type = {});

// The whole boxes and the loose rest of a quantity in loose units, for a type
// "S" sale (the default) or "P" purchase. The split applies when SALESINBOX is
// on, or PURCHINBOX for a purchase, and the box size is above 1; otherwise
// there are no boxes and the rest is the quantity. Boxes are rounded down and
// the rest takes the sign of the box size, so that boxes x box size + rest is
// always the quantity (-25 of 10 a box: -3 boxes and 5 loose).
rt::Value GETBOXQTY(const rt::Value& qty, const rt::Value& box = {}, const rt::Value& type = {});
rt::Value GETLOOSEQTY(const rt::Value& qty, const rt::Value& box = {}, const rt::Value& type = {});

// The quantity, free and replacement figures of a transaction text line:
// the quantity in `qty_width` (5), the separator (empty), the free quantity
// in `free_width` (5, also for 0), and the replacement quantity in
// `repl_width` only when that is above 0; otherwise the replacement is added
// to the free quantity. A free fraction (two decimals) is charged inside the
// quantity, and both figures then show one decimal.
std::string GETPRNQTYREP(const rt::Value& qty, const rt::Value& free = {}, const rt::Value& repl = {},
                         const rt::Value& qty_width = {}, const rt::Value& free_width = {},
                         const rt::Value& repl_width = {}, const rt::Value& separator = {});

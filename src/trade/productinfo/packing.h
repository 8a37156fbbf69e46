// A product's packing as the product information dialog edits it: contents
// (lower units in one upper unit), the sell-loose flag and the two unit
// names, and what they become in the product master (the conversion factor
// PDLOWUNIT, the packing text PDPACKING and the unit code UNITCD).
#pragma once

#include <string>

#include "core/dbfserverfwd.h"
#include "core/tableof.h"

class C_UNIT;

namespace trade::productinfo {

struct StoredPacking {
    double factor = 1;  // PDLOWUNIT: the whole contents when sold loose, else 1
    std::string text;   // PDPACKING: '10 TAB', '2.5 ML'
};

// UPDATEPACKING: the factor and packing text of contents, the sell-loose
// flag and the lower unit. Contents are taken to two decimals (10.125 as
// 10.13); the decimals are written without trailing zeros.
StoredPacking packing_of(double contents, bool sell_loose, const std::string& lower_unit);

struct ShownPacking {
    double contents = 1;
    bool sell_loose = false;
    std::string upper, lower;
};

// What the dialog shows for a stored factor and packing text, the names of
// the product's unit row (blank when it has none) and the prompt settings
// for upper and lower units.
ShownPacking shown_packing(double factor, const std::string& packing_text, const std::string& unit1,
                           const std::string& unit2, const std::string& strip_prompt, const std::string& tab_prompt);

// The leading number of a text as the runtime's Val reads it ('10 TAB'
// gives 10, 'TAB' 0).
double leading_number(const std::string& text);

// The question asked before a changed factor is saved.
std::string packing_question(double old_factor, double new_factor);

struct UnitCode {
    std::string code;
    bool added = false;   // a new unit row was written
    bool failed = false;  // a new row was needed but could not be written
};

// The unit code of the upper and lower unit names and the contents (names
// compare without case), found in the unit master `units` (C_UNIT) or added
// to it with the next free code. The table's order is kept.
UnitCode unit_code_for(core::TableOf<C_UNIT>& units, const std::string& upper, const std::string& lower,
                       double contents, bool sell_loose);

}  // namespace trade::productinfo

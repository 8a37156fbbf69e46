/*
 * Converts a product's packing both ways: contents, sell-loose flag and lower unit into a factor
 * and a text, and a stored factor and text back into the parts to show. The number formatting is
 * shared, so the packing text, the search within it and the question asked write numbers alike.
 * These conversions keep no state and touch no table. Only unit_code_for works on a table: it
 * searches by names and contents, adds a row under a table lock when none fits, and puts the
 * caller's order back.
 */
#include "trade/productinfo/packing.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/common/category.h"
#include "tables/common/category.names.h"
#include "tables/kit/values.h"

namespace trade::productinfo {

namespace packing_detail {

std::string trim(const std::string& s) { return rt::alltrim(s); }

// A number without blanks: whole numbers without decimals, others with the
// decimals they need (at most four).
std::string number_text(double v) {
    if (v == std::trunc(v)) {
        char b[32];
        std::snprintf(b, sizeof b, "%.0f", v);
        return b;
    }
    char b[40];
    std::snprintf(b, sizeof b, "%.4f", v);
    std::string s = b;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // A value such as 2.00001 is not whole but prints as 2.0000; once the zeros are gone the bare
    // point must go too, leaving 2.
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace packing_detail

using namespace packing_detail;

StoredPacking packing_of(double contents, bool sell_loose, const std::string& lower_unit) {
    // In hundredths, so that a third decimal rounds the contents rather than
    // taking one off the whole part.
    const long long hundredths = std::llround(std::fabs(contents) * 100.0);
    const long long whole = hundredths / 100;
    const long long fraction = hundredths % 100;  // 0 .. 99
    StoredPacking p;
    // The sign is put back after the absolute value was rounded. For -0.5 this gives a negative
    // zero, which number_text prints as -0, so the text still reads -0.5.
    const double w = contents < 0 ? -static_cast<double>(whole) : static_cast<double>(whole);
    // Contents below one that are sold loose give a factor of 0, as 0.5 has no whole unit.
    p.factor = sell_loose ? w : 1;
    p.text = number_text(w);
    if (fraction > 0) {
        char d[8];
        // Hundredths become four digits with leading zeros, so 5 gives 0500 and then .05, while 50
        // gives 5000 and then .5.
        std::snprintf(d, sizeof d, "%04lld", fraction * 100);
        std::string dec = d;
        while (!dec.empty() && dec.back() == '0') dec.pop_back();
        p.text += "." + dec;
    }
    p.text += " " + trim(lower_unit);
    return p;
}

// Only a sign, digits and the first point reach strtod, so 1E5 reads as 1; without digits, as in
// an empty text, the result is 0.
double leading_number(const std::string& text) {
    const char* s = text.c_str();
    while (*s == ' ') ++s;
    std::string digits;
    if (*s == '-' || *s == '+') digits += *s++;
    bool dot = false;
    for (; *s; ++s) {
        if (std::isdigit(static_cast<unsigned char>(*s)))
            digits += *s;
        else if (*s == '.' && !dot) {
            dot = true;
            digits += *s;
        } else
            break;
    }
    return std::strtod(digits.c_str(), nullptr);
}

ShownPacking shown_packing(double factor, const std::string& packing_text, const std::string& unit1,
                           const std::string& unit2, const std::string& strip_prompt, const std::string& tab_prompt) {
    ShownPacking s;
    s.upper = unit1;
    s.lower = unit2;
    const bool no_unit = trim(unit1).empty();
    // A factor above one decides alone and the packing text is not read. Otherwise the contents
    // come from the text, and a number of one or less shows as 1.
    if (factor > 1) {
        s.contents = factor;
        s.sell_loose = true;
        if (no_unit) {
            s.upper = strip_prompt;
            s.lower = tab_prompt;
        }
        return s;
    }
    const std::string text = trim(packing_text);
    const double n = leading_number(text);
    s.contents = n > 1 ? n : 1;
    s.sell_loose = false;
    if (no_unit) {
        s.upper = "Pack";
        std::string rest = text;
        if (n != 0) {
            const std::string num = number_text(n);
            if (const size_t at = rest.find(num); at != std::string::npos) rest.erase(at, num.size());
        }
        s.lower = trim(rest);
    }
    return s;
}

std::string packing_question(double old_factor, double new_factor) {
    return "Contains in Packing has been changed (" + number_text(old_factor) + "->" + number_text(new_factor) +
           ")\r\nStock Will be changed according to new packing\r\nAre you sure ?";
}

UnitCode unit_code_for(core::TableOf<C_UNIT>& units, const std::string& upper, const std::string& lower,
                       double contents, bool sell_loose) {
    UnitCode out;
    const rt::Value order = rt::Value(units.indexord());
    units.lib_setorder(names::C_UNIT::Tag::UN_NM());
    // The contents are part of the key, so Bottle and ML with 100 and with 200 are separate rows.
    const std::string key =
        rt::upper(rt::padr(upper, 10)) + rt::upper(rt::padr(lower, 10)) + rt::str(rt::Value(contents), 9, 4);
    if (units.seek(rt::Value(key), false)) {
        out.code = rt::alltrim(tables::field_text(units, names::C_UNIT::Fld::UNITCD()));
    } else if (auto* u = dynamic_cast<C_UNIT*>(&units)) {
        // The table is held while the next code is taken and its row
        // written, so that two stations never give out the same code.
        if (units.flock()) {
            out.code = u->NEWUNITCD();
            if (units.APPEND(rt::Value())) {
                u->UPDATEDATA(rt::Value(out.code), rt::Value(upper), rt::Value(lower), rt::Value(contents),
                              rt::Value(sell_loose));
                units.COMMITANDUNLOCK();
                out.added = true;
            } else {
                // The code taken above stays in the result here, so a caller has to look at failed
                // before using it.
                out.failed = true;
            }
            units.unlock();
        } else {
            out.failed = true;
        }
    } else {
        out.failed = true;
    }
    units.lib_setorder(order);
    return out;
}

}  // namespace trade::productinfo

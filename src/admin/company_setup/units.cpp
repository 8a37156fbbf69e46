/*
 * Fills the unit table with built-in pack sizes and gives a unit code to products that have none,
 * working the unit out from the product's name and packing text. Both routines build the same
 * look-up key, seek it in the unit table under tag UN_NM and append a unit only on a miss, so a
 * repeated run finds what an earlier one added. The derivation itself touches no table. Appending
 * leaves the commit to the caller, which must also close the tables.
 */
#include <cmath>
#include <cstdio>

#include "admin/company_setup/chart.h"
#include "admin/company_setup/setupkit.h"
#include "core/context.h"
#include "core/walk.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/category.h"
#include "tables/common/category.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace company_setup {

namespace units_cpp {

// One row stands for several units, one for each factor: the Strip/Caps row with the 27 factors of
// kStrip yields 27 records.
struct UnitRow {
    const char* pack;
    const char* contents;
    bool loose;
    std::vector<int> factors;
};

const std::vector<int> kStrip = {1,  2,  4,  5,  6,  7,  8,  9,  10,  12,  14,  15,  18, 20,
                                 25, 30, 40, 48, 50, 75, 80, 90, 100, 120, 200, 250, 300};
const std::vector<int> kBottle = {10, 20, 50, 100, 250, 500, 1000};

const std::vector<UnitRow>& built_in_units() {
    // Built on the first call, copying kStrip and kBottle, so that call must come after these two
    // have been initialised.
    static const std::vector<UnitRow> rows = {
        {"Strip", "Caps", true, kStrip},
        {"Strip", "Tabs", true, kStrip},
        {"Bottle", "Tabs", true, kBottle},
        {"Bottle", "ml", false, kBottle},
        {"Syrup", "ml", false, {5,   10,  25,  30,  40,  50,  60,  80,  100, 125,
                                150, 170, 180, 190, 200, 210, 225, 250, 310, 500}},
        {"Bottle", "gm", false, kBottle},
        {"Jar", "gm", false, kBottle},
        {"Drop", "ml", false, {1, 2, 5, 10, 20, 25, 50}},
        {"Gel", "gm", false, {1, 2, 5, 10, 20, 25, 50, 100, 120, 150, 200, 225}},
        {"Packet", "Pcs", false, {1}},
        {"Syringe", "ml", false, {1, 2, 3, 5, 10, 20, 50}},
        {"Kit", "Pcs", false, {1}},
        {"Oinment", "gm", false, {1, 2, 5, 10, 15, 20, 25, 50, 75, 100}},
        {"Cream", "gm", false, {1, 2, 5, 10, 15, 20, 25, 50, 75, 100, 200, 500}},
        {"Powder", "gm", false, {10, 25, 50, 70, 100, 125, 150, 200, 250}},
        {"Injection", "ml", false, {1, 2, 3, 5, 10, 15, 50, 100, 250}},
        {"Vial", "mg", false, {250}},
    };
    return rows;
}

// The look-up key of tag UN_NM: both names in upper case padded to 10, the
// factor 9 wide with 4 decimals.
std::string unit_key(const std::string& pack, const std::string& contents, double factor) {
    char f[32];
    // Strip, Caps and 10 give "STRIP     CAPS        10.0000", 29 characters. A factor of 10000 or
    // more needs ten characters and makes the key longer than that.
    std::snprintf(f, sizeof f, "%9.4f", factor);
    return rt::upper(rt::padr(pack, 10)) + rt::upper(rt::padr(contents, 10)) + f;
}

// Appends a unit under a new code; the code (also when the append failed).
std::string add_unit(C_UNIT& units, const DerivedUnit& u) {
    const std::string code = units.NEWUNITCD();
    // The new record is not committed here: CREATEUNITMASTER commits once after all its units,
    // UNITMASTERUPDATED after each one.
    if (units.APPEND(Value())) {
        units.put(names::C_UNIT::Fld::UNITCD(), Value(code));
        units.put(names::C_UNIT::Fld::UNIT1(), Value(u.pack));
        units.put(names::C_UNIT::Fld::UNIT2(), Value(u.contents));
        units.put(names::C_UNIT::Fld::CONVFACTOR(), Value(u.factor));
        units.put(names::C_UNIT::Fld::SELL_LOOSE(), Value(u.loose));
    }
    return code;
}

// True when at least one part occurs anywhere in the text. The search respects case, so
// derive_unit puts its texts in upper case first.
bool has(const std::string& text, std::initializer_list<const char*> parts) {
    for (const char* p : parts)
        if (text.find(p) != std::string::npos) return true;
    return false;
}

}  // namespace units_cpp
using namespace units_cpp;

// Returns true even when the unit table did not open, so the result does not tell whether units
// were added.
bool CREATEUNITMASTER() {
    rt::Ref<C_UNIT> units =
        rt::ref_cast<C_UNIT>(open_table(::names::tables_common::cls::C_UNIT(), ::names::C_UNIT::Tag::UN_NM()));
    if (!units) return true;
    for (const UnitRow& row : built_in_units())
        for (int f : row.factors) {
            if (units->seek(Value(unit_key(row.pack, row.contents, f)), false)) continue;
            // A unit of factor 1 cannot be split, so it is never marked loose, whatever the row
            // says.
            add_unit(*units, {row.pack, row.contents, static_cast<double>(f), row.loose && f > 1});
        }
    units->COMMITANDUNLOCK();
    units->CLOSE();
    return true;
}

// Tries its rules from top to bottom and the first match decides, so their order matters. Packing
// "1*10'S" with 10 lower units and no telling word in the name leaves "10'S", gives n = 10 and
// rest "'S", and ends as STRIP, TAB, 10, loose.
DerivedUnit derive_unit(const std::string& name_text, const std::string& packing_text, double lower_units) {
    const std::string n_ = rt::upper(rt::alltrim(name_text)), k = rt::upper(rt::alltrim(packing_text));
    const bool single = lower_units == 1, loose = !single;
    std::string t = k;
    // Drops a leading "one times" and keeps at most ten characters after it: "1X15 TAB" becomes
    // "15 TAB".
    if (k.rfind("1*", 0) == 0 || k.rfind("1X", 0) == 0) t = k.substr(2, 10);
    // The number the count text begins with, cut to a whole number.
    size_t p = t.find_first_not_of(' ');
    double value = 0;
    if (p != std::string::npos) value = std::atof(t.c_str() + p);
    const long n = static_cast<long>(std::trunc(value));
    const size_t digits = std::to_string(n).size();
    // What follows the count, found by the printed length of n: "100ML" has three digits and
    // leaves "ML".
    const std::string rest = t.size() > digits ? rt::alltrim(t.substr(digits)) : std::string();
    // A missing, zero or negative count becomes 1 in the rules that use this.
    const double at_least_one = n > 1 ? static_cast<double>(n) : 1.0;
    auto either = [&](std::initializer_list<const char*> parts) { return has(n_, parts) || has(k, parts); };

    // Liquids, only when the product has one lower unit. "ML" may stand anywhere in the packing,
    // but in the name it needs the blanks or bracket shown. The count is looked at before the
    // words: "2ML" of an INJ product gives INJECTION, "30ML" gives BOTTLE. SYRINGE does not open
    // this branch itself, so it counts only when another word or the packing did.
    if (single && (has(n_, {" ML ", " MLS ", " ML( ", "INJ", "VIAL", "VAIL", " AMP", "DROP", "SYP", "LOTION", "OIL"}) ||
                   has(k, {"ML", "INJ", "VIAL", "VAIL", "AMP"}))) {
        std::string pack = n > 20                     ? "BOTTLE"
                           : either({"INJ"})          ? "INJECTION"
                           : either({"VIAL", "VAIL"}) ? "VIAL"
                           : either({"AMP"})          ? "AMP"
                           : has(n_, {"DROP"})        ? "DROP"
                           : has(n_, {"SYP"})         ? "SYRUP"
                           : has(n_, {"LOTION"})      ? "TUBE"
                           : has(n_, {"OIL"})         ? "BOTTLE"
                           : has(n_, {"SYRINGE"})     ? "SYRINGE"
                                                      : "PACK";
        return {pack, "ML", at_least_one, false};
    }
    // Comes before the tablet rule, so a text with both CAP and TAB is a capsule.
    if (has(n_, {"CAP"}) || has(k, {"CAP"}) || rest == "C") return {"STRIP", "CAP", static_cast<double>(n), loose};
    if (has(n_, {"TAB"}) || has(k, {"TAB"}) || rest == "T" || rest == "'S")
        return {"STRIP", "TAB", at_least_one, loose};
    // The limit is exclusive: 100 is still a TUBE, 101 a JAR.
    if (single && (has(n_, {" GM ", " GMS ", "GM(", "CREAM", "GEL"}) || has(k, {"GM"})))
        return {n > 100 ? "JAR" : "TUBE", "GM", at_least_one, false};
    // Must follow the rules above, because nearly any packing with a unit text leaves a rest. That
    // rest becomes the contents, as in "5KIT" giving PACK, KIT, 5; one character or none becomes
    // "PC".
    if (!rest.empty() || has(n_, {"POWDER"})) return {"PACK", rest.size() > 1 ? rest : "PC", at_least_one, false};
    // Reached with a bare count or an empty packing: "10" becomes a strip of 10 tablets.
    return {"STRIP", "TAB", at_least_one, loose};
}

bool UNITMASTERUPDATED() {
    util::ui().run_progress(GOMAINWINDOW, "Please Wait...", true, [](util::Progress& progress) {
        rt::Ref<DBFSERVER> products =
            open_table(::names::tables_common::cls::PRODUCT(), ::names::PRODUCT::Tag::PD_CD());
        rt::Ref<C_UNIT> units =
            rt::ref_cast<C_UNIT>(open_table(::names::tables_common::cls::C_UNIT(), ::names::C_UNIT::Tag::UN_NM()));
        if (products && units) {
            // A product table that cannot be read to its end is named by
            // its server; the products read get their units.
            for (core::Walk w(*products, core::server_tells); w.on() && progress.ok(); w.next()) {
                progress.update(
                    0, 0, "Checking " + rt::alltrim(rt::string_or_empty(products->get(names::PRODUCT::Fld::PDNAME()))),
                    true);
                // Products that already have a unit code are passed over, so a run that was
                // stopped can be repeated and goes on with the rest.
                if (!rt::alltrim(rt::string_or_empty(products->get(names::PRODUCT::Fld::UNITCD()))).empty()) continue;
                const DerivedUnit u = derive_unit(rt::string_or_empty(products->get(names::PRODUCT::Fld::PDNAME())),
                                                  rt::string_or_empty(products->get(names::PRODUCT::Fld::PDPACKING())),
                                                  tables::num(products->get(names::PRODUCT::Fld::PDLOWUNIT())));
                std::string code;
                if (units->seek(Value(unit_key(u.pack, u.contents, u.factor)), false)) {
                    code = rt::string_or_empty(units->get(names::C_UNIT::Fld::UNITCD()));
                } else {
                    code = add_unit(*units, u);
                    // The unit is committed before the product that refers to it is written.
                    units->COMMITANDUNLOCK();
                }
                // When the lock fails the product keeps its blank code and is taken up again by
                // the next run, which can then find the unit by its key.
                if (products->RECLOCK(Value())) {
                    products->put(names::PRODUCT::Fld::UNITCD(), Value(code));
                    products->COMMITANDUNLOCK();
                }
            }
            products->commit();
        }
        // Either table may have opened without the other, so each is closed on its own test.
        if (products) products->CLOSE();
        if (units) units->CLOSE();
    });
    return true;
}

}  // namespace company_setup

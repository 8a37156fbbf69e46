/*
 * Fills the brand master with a catalogue of generic, brand and dosage form rows, sent in four
 * shares. UPDBRANDMAS starts with UPDBRAND, which appends only to an empty master, and the later
 * shares follow only when that succeeds. For each share, share_rows reads the tab-separated brand
 * file afresh and takes its rows only when the whole file passes shape_faults and
 * catalogue_faults; otherwise quoted_rows supplies a short list built from the tables here. Those
 * tables also drive the checks, so a change to a count, a place or a group's order alters both.
 * Functions take the share from 0, while the group table numbers shares from 1 and row places
 * count from 1.
 */
#include "seed/brands.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include "core/appfolder.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "platform/dbf/messages.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "seed/generics.h"
#include "tables/common/medicine.h"
#include "tables/common/medicine.names.h"
#include "tables/common/names.cls.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace seed {

namespace brands_cpp {

// The generic groups of the first three shares, in sending order.
const std::vector<GroupShape> kGroups = {
    {"ALPRAZOLAM",
     1,
     232,
     0,
     {{"TABLET", 198}, {"TABLET SR", 27}, {"CAPSULE", 3}, {"SYRUP", 2}, {"INJECTION", 1}, {"TABLET XR", 1}}},
    {"BALOFLOXACIN", 1, 17, 1, {{"TABLET", 16}}},
    {"BUPRENORPHINE", 1, 5, 1, {{"INJECTION", 4}}},
    {"CAPREOMYCIN", 1, 4, 1, {{"INJECTION", 3}}},
    {"CEFDINIR",
     1,
     41,
     1,
     {{"CAPSULE", 14},
      {"SUSPENSION", 9},
      {"TABLET DT", 6},
      {"TABLET", 5},
      {"DRY SYRUP", 3},
      {"SYRUP", 2},
      {"INJECTION", 1}}},
    {"CEFDITOREN", 1, 13, 1, {{"TABLET", 11}, {"TABLET DT", 1}}},
    {"CEFETAMET", 1, 7, 1, {{"TABLET", 5}, {"INJECTION", 1}}},
    {"CEFIXIME",
     1,
     644,
     1,
     {{"TABLET", 268},
      {"DRY SYRUP", 127},
      {"TABLET DT", 107},
      {"SYRUP", 66},
      {"INJECTION", 20},
      {"SUSPENSION", 19},
      {"CAPSULE", 12},
      {"DROPS", 12},
      {"REDIMIX", 5},
      {"ORAL SUSP", 2},
      {"TABLET XL", 2},
      {"INFUSION", 1},
      {"KIT", 1},
      {"LIQUID", 1}}},
    {"CEFOPERAZONE", 2, 18, 0, {{"INJECTION", 16}, {"DRY SYRUP", 1}, {"TABLET DT", 1}}},
    {"CEFOTAXIME",
     2,
     98,
     0,
     {{"INJECTION", 79}, {"TABLET", 10}, {"DRY SYRUP", 5}, {"SYRUP", 2}, {"SUSPENSION", 1}, {"TABLET DT", 1}}},
    {"CEFPIROME, PLAIN & COMBINATIONS", 2, 17, 0, {{"INJECTION", 17}}},
    {"CEFPODOXIME",
     2,
     446,
     0,
     {{"TABLET", 169},
      {"TABLET DT", 92},
      {"DRY SYRUP", 85},
      {"SYRUP", 50},
      {"SUSPENSION", 25},
      {"DROPS", 12},
      {"INJECTION", 6},
      {"CAPSULE", 5},
      {"ORAL SUSP", 2}}},
    {"CEFTAZIDIME",
     2,
     77,
     0,
     {{"INJECTION", 69}, {"TABLET", 4}, {"CAPSULE", 1}, {"DRY SYRUP", 1}, {"TABLET DT", 1}, {"TABLET SR", 1}}},
    {"CEFTIBUTEN", 2, 2, 0, {{"CAPSULE", 1}, {"SYRUP", 1}}},
    {"CEFTIZOXIME", 2, 7, 0, {{"INJECTION", 7}}},
    {"CEFTRIAXONE", 2, 216, 0, {{"INJECTION", 214}, {"SYRUP", 1}, {"TABLET", 1}}},
    {"CHLORDIAZEPOXIDE", 2, 16, 0, {{"TABLET", 16}}},
    {"CLOFAZIMINE", 2, 5, 0, {{"CAPSULE", 4}, {"SOFTGEL", 1}}},
    {"CODEINE", 2, 8, 0, {{"SYRUP", 6}, {"LINCTUS", 1}, {"TABLET", 1}}},
    {"CYCLOSERINE", 2, 6, 0, {{"CAPSULE", 3}, {"TABLET", 3}}},
    {"DIAZEPAM", 3, 55, 0, {{"TABLET", 34}, {"INJECTION", 16}, {"SOLUTION", 2}, {"SUPPOSITORY", 2}, {"SUSPENSION", 1}}},
    {"DORIPENEM", 3, 17, 0, {{"INJECTION", 16}, {"VIAL", 1}}},
    {"ERTAPENEM", 3, 7, 0, {{"INJECTION", 7}}},
    {"ERTAPENEM SODIUM", 3, 1, 0, {{"INJECTION", 1}}},
    {"ETHAMBUTOL", 3, 38, 0, {{"TABLET", 37}, {"SUSPENSION", 1}}},
    {"ETHIONAMIDE", 3, 13, 0, {{"TABLET", 13}}},
    {"FAROPENEM", 3, 11, 0, {{"TABLET", 10}, {"TABLET ER", 1}}},
    {"GEMIFLOXACIN", 3, 25, 0, {{"TABLET", 24}, {"INJECTION", 1}}},
    {"IMIPENEM, PLAIN & COMBINATION", 3, 9, 1, {{"INJECTION", 8}}},
    {"ISONIAZIDE", 3, 8, 1, {{"TABLET", 6}, {"INJECTION", 1}}},
    {"LEVOFLOXACIN",
     3,
     303,
     0,
     {{"TABLET", 234},
      {"INFUSION", 26},
      {"INJECTION", 19},
      {"SYRUP", 10},
      {"DROPS", 5},
      {"EYE DROPS", 3},
      {"EYEEARDROPS", 2},
      {"SUSPENSION", 2},
      {"CAPSULE", 1},
      {"ORAL SUSP", 1}}},
    {"MEROPENEM", 3, 79, 0, {{"INJECTION", 73}, {"TABLET", 3}, {"INFUSION", 1}, {"OINTMENT", 1}, {"SOLUTION", 1}}},
    {"MIDAZOLAM", 3, 19, 0, {{"INJECTION", 15}, {"AMP", 1}, {"NASALSPRAY", 1}, {"SYRUP", 1}, {"TABLET", 1}}},
    {"MOXIFLOXACIN",
     3,
     81,
     27,
     {{"EYE DROPS", 30},
      {"EYEOINTMENT", 14},
      {"TABLET", 13},
      {"DROPS", 8},
      {"INFUSION", 7},
      {"INJECTION", 5},
      {"CAPSULE", 2},
      {"TABLET DT", 1}}},
    {"NITRAZEPAM", 3, 32, 0, {{"TABLET", 29}, {"CAPSULE", 1}, {"SUSPENSION", 1}, {"TABLET SR", 1}}},
    {"PAS", 3, 6, 0, {{"TABLET", 4}, {"GRANULES", 2}}},
    {"PENTAZOCINE", 3, 15, 0, {{"INJECTION", 14}, {"TABLET", 1}}},
    {"PRULIFLOXACIN", 3, 14, 0, {{"TABLET", 14}}},
    {"PYRAZINAMIDE", 3, 43, 0, {{"TABLET", 38}, {"CAPSULE", 2}, {"GRANULES", 1}, {"SYRUP", 1}, {"TABLET DT", 1}}},
    {"RIFABUTIN", 3, 2, 0, {{"CAPSULE", 1}, {"TABLET", 1}}},
    {"RIFAMPICIN",
     3,
     31,
     0,
     {{"CAPSULE", 12},
      {"TABLET", 12},
      {"SYRUP", 3},
      {"INJECTION", 1},
      {"KIT", 1},
      {"SUSPENSION", 1},
      {"TABLET DT", 1}}},
    {"SPARFLOXACIN", 4, 137, 0, {}},
    {"TRAMADOL", 4, 232, 0, {}},
    {"ZOLPIDEM", 4, 49, 0, {}},
};

// The fourth share's groups carry empty form lists, so its forms are counted over the whole share
// instead. These counts add up to 418, the same as its three groups of 137, 232 and 49 rows; a
// change to one side needs the other changed too.
const std::vector<FormCount> kFourthForms = {
    {"TABLET", 222},    {"INJECTION", 125}, {"CAPSULE", 37},   {"TABLET SR", 10}, {"TABLET MD", 4},
    {"DROPS", 4},       {"TABLET DT", 3},   {"SUSPENSION", 2}, {"EYE DROPS", 2},  {"AMP", 2},
    {"SUPPOSITORY", 2}, {"TABLET ER", 2},   {"TABLET CR", 1},  {"OIL", 1},        {"TABLET XR", 1},
};

// A row of a share at a place (from 1) that the shape fixes.
struct FixedRow {
    // Counted from 1 within the share, so a lookup uses at - 1.
    size_t at;
    // Generic, brand and form must all match, since the check compares the whole row.
    BrandRow row;
};
// Rows fixed with their generic and brand only (the form is free).
struct FixedBrand {
    // Also counted from 1 within its share. These places are only checked; quoted_rows does not
    // use them, as it has no form to give.
    size_t at;
    const char* generic;
    const char* brand;
};

// Indexed by share from 0. The second entry of the first share stands at 963, which is the sum of
// that share's group sizes (232 + 17 + 5 + 4 + 41 + 13 + 7 + 644), so resizing a group moves every
// place behind it.
const std::vector<FixedRow> kFixedRows[kShares] = {
    {{1, {"ALPRAZOLAM", "ALPRAX", "TABLET"}}, {963, {"CEFIXIME", "AELXIM", "SUSPENSION"}}},
    {{1, {"CEFOPERAZONE", "MAGNAMYCIN", "INJECTION"}}, {916, {"CYCLOSERINE", "MD SERINE", "TABLET"}}},
    {{1, {"DIAZEPAM", "VALIUM", "TABLET"}},
     {623, {"MOXIFLOXACIN", "MOXICIP", "EYEOINTMENT"}},
     {651, {"MOXIFLOXACIN", "MOXICIP", "EYEOINTMENT"}},
     {809, {"RIFAMPICIN", "RIFALIFE PLUS KID", "TABLET"}}},
    {{1, {"SPARFLOXACIN", "SPARQUIN", "TABLET"}}, {418, {"ZOLPIDEM", "ZOLPIDEM TARTRATE", "TABLET"}}},
};
// The two CEFIXIME places and the one CEFOTAXIME place of OMNATAX are the three records that
// catalogue_faults counts across the shares.
const std::vector<FixedBrand> kFixedBrands[kShares] = {
    {{146, "ALPRAZOLAM", "ALPRAZOLAM"}, {515, "CEFIXIME", "OMNATAX"}, {625, "CEFIXIME", "OMNATAX"}},
    {{24, "CEFOTAXIME", "OMNATAX"}},
    {},
    {},
};
// The telling rows of the fourth share, in its order.
const std::vector<BrandRow> kTelling = {
    {"SPARFLOXACIN", "SPARQUIN", "TABLET"},
    {"SPARFLOXACIN", "ZOSPAR ED", "EYE DROPS"},
    {"TRAMADOL", "CONTRAMAL", "INJECTION"},
    {"TRAMADOL", "CONTRAMAL", "CAPSULE"},
    {"TRAMADOL", "DOLFRE", "OIL"},
    {"ZOLPIDEM", "ZOLT (ALMET)", "TABLET"},
    {"ZOLPIDEM", "ZOLPIDEM TARTRATE", "TABLET"},
};
// The brands of the first three shares that stand under two generic names.
const std::map<std::string, std::set<std::string>> kSharedBrands = {
    {"OMNATAX", {"CEFIXIME", "CEFOTAXIME"}},
    {"ELICEF", {"CEFIXIME", "CEFPODOXIME"}},
    {"CEFOCEF", {"CEFIXIME", "CEFTRIAXONE"}},
    {"FINECEF", {"CEFPODOXIME", "CEFTRIAXONE"}},
};

// Renders a row for a fault message with each text in quotes, so that an empty or padded value
// stays visible.
std::string shown(const BrandRow& r) { return "\"" + r.generic + "\", \"" + r.brand + "\", \"" + r.form + "\""; }

// Names a place for a fault message; n counts from 1, so callers holding an index pass i + 1.
std::string at(int share, size_t n) { return std::string(kShareNames[share]) + " row " + std::to_string(n); }

// The value rules of a text: printable, upper case, no blank at either end
// and none doubled, no longer than max, made only of letters and the marks
// given (digits when asked).
std::string text_fault(const std::string& what, const std::string& s, size_t min, size_t max, bool digits,
                       const std::string& marks) {
    // The length is tested first, so an empty text is refused whenever min is above 0. That is how
    // a row with a brand but no form, or a form but no brand, is caught.
    if (s.size() < min || s.size() > max)
        return what + " \"" + s + "\" is " + std::to_string(s.size()) + " characters long (" + std::to_string(min) +
               " to " + std::to_string(max) + ")";
    // The test for an empty text guards front() and back(), which need at least one character when
    // a caller passes a min of 0.
    if (!s.empty() && (s.front() == ' ' || s.back() == ' ')) return what + " \"" + s + "\" begins or ends with a blank";
    if (s.find("  ") != std::string::npos) return what + " \"" + s + "\" holds two blanks in a row";
    for (unsigned char c : s) {
        // A blank is allowed here because the tests above have already limited where it may stand.
        // Lower case letters, tabs and bytes beyond ASCII match none of the cases and are refused.
        const bool ok = (c >= 'A' && c <= 'Z') || c == ' ' || (digits && c >= '0' && c <= '9') ||
                        marks.find(static_cast<char>(c)) != std::string::npos;
        if (!ok) return what + " \"" + s + "\" holds the character \"" + std::string(1, static_cast<char>(c)) + "\"";
    }
    // An empty string means no fault; callers chain the checks on that and keep the first message.
    return {};
}

// A brand text may end in one parenthesised text (a firm), and in nothing
// else; one of 21 characters or more always does.
std::string parenthesis_fault(const std::string& brand) {
    // Both are first occurrences. A second closing mark therefore leaves close short of the last
    // character, which the test below refuses.
    const size_t open = brand.find('('), close = brand.find(')');
    if (open == std::string::npos && close == std::string::npos) {
        if (brand.size() >= 21) return "brand \"" + brand + "\" of 21 characters or more names no firm";
        return {};
    }
    // In "ZOLT (ALMET)" open is 5 and close is 11, the last of 12 characters, so it passes. The
    // close < open + 2 part refuses "()" as well as a closing mark before the opening one, and
    // open == 0 refuses a firm without a brand in front. A lone opening mark fails because close
    // is then npos.
    if (open == std::string::npos || close != brand.size() - 1 || brand.find('(', open + 1) != std::string::npos ||
        close < open + 2 || open == 0)
        return "brand \"" + brand + "\" holds a parenthesis other than one closing firm text";
    return {};
}

}  // namespace brands_cpp
using namespace brands_cpp;

const std::vector<GroupShape>& group_shapes() { return kGroups; }
const std::vector<FormCount>& fourth_share_forms() { return kFourthForms; }

// Builds the rows used when the brand file cannot serve a share. It returns far fewer rows than
// the full share: nine for the first share, against the 963 of its groups. The result is therefore
// not meant to pass shape_faults, which wants the full count.
std::vector<BrandRow> quoted_rows(int share) {
    std::vector<BrandRow> out;
    if (share == 3) return kTelling;
    // The fixed rows and the generic-only rows, in their places' order.
    std::map<size_t, std::vector<BrandRow>> placed;
    // The map sorts by place, so fixed rows and generic-only rows interleave correctly whichever
    // is added first.
    for (const FixedRow& f : kFixedRows[share]) placed[f.at].push_back(f.row);
    size_t start = 1;
    for (const GroupShape& g : kGroups) {
        // The group table counts shares from 1, the argument from 0.
        if (g.share != share + 1) continue;
        // Both start and generic_only_at count from 1, hence the - 1. MOXIFLOXACIN starts at row
        // 586 of the third share and has its generic-only row at 27, which gives place 612,
        // between the fixed rows 1 and 623. A value of 0 means the group has no such row.
        if (g.generic_only_at) placed[start + g.generic_only_at - 1].push_back({g.generic, "", ""});
        start += g.rows;
    }
    for (auto& [n, rows] : placed) out.insert(out.end(), rows.begin(), rows.end());
    return out;
}

// Checks one share in stages: row count, values, groups and forms, fixed places, repeats. The
// first two stages return at once on a fault, because later stages index by place and compare
// texts that must already be well formed. An empty result means the share fits its shape; earlier
// may be null, which skips the comparison with the first three shares.
std::vector<std::string> shape_faults(int share, const std::vector<BrandRow>& rows,
                                      const std::vector<BrandRow>* earlier) {
    std::vector<std::string> f;
    // The fixed places below are read without a bounds test, so nothing may go on with another
    // number of rows. The group loop relies on it too: the group sizes of a share must add up to
    // kShareRows[share].
    if (rows.size() != kShareRows[share]) {
        f.push_back(std::string(kShareNames[share]) + " has " + std::to_string(rows.size()) + " rows, not " +
                    std::to_string(kShareRows[share]));
        return f;
    }
    const bool fourth = share == 3;
    // The values.
    for (size_t i = 0; i < rows.size(); ++i) {
        const BrandRow& r = rows[i];
        // Both texts must be empty; a row lacking just one goes through the brand and form checks
        // and fails on length.
        const bool generic_only = r.brand.empty() && r.form.empty();
        // The limits are tight: SPARFLOXACIN fills the 12 characters of the fourth share, and
        // "CEFPIROME, PLAIN & COMBINATIONS" the 31 of the others. The comma and "&" let through
        // here are narrowed to two exact names by the next test.
        std::string e = text_fault("generic", r.generic, 3, fourth ? 12 : 31, false, fourth ? "" : ",&");
        if (e.empty() && r.generic.find_first_of(",&") != std::string::npos &&
            r.generic != "CEFPIROME, PLAIN & COMBINATIONS" && r.generic != "IMIPENEM, PLAIN & COMBINATION")
            e = "generic \"" + r.generic + "\" holds a comma or \"&\"";
        if (e.empty() && !generic_only) {
            e = text_fault("brand", r.brand, 2, fourth ? 32 : 31, true, "()-./");
            if (e.empty()) e = parenthesis_fault(r.brand);
            if (e.empty()) e = text_fault("form", r.form, 3, 11, false, "");
        } else if (e.empty() && fourth) {
            e = "the fourth share holds no generic-only row";
        }
        if (!e.empty()) f.push_back(at(share, i + 1) + ": " + e);
    }
    // Faulty texts would only raise follow-on messages in the group and form checks.
    if (!f.empty()) return f;
    // The groups, their generic-only rows and their forms.
    size_t n = 0;
    // Gathers forms over all groups of the share, whereas the map inside the loop restarts with
    // each group.
    std::map<std::string, int> block_forms;
    for (const GroupShape& g : kGroups) {
        if (g.share != share + 1) continue;
        std::map<std::string, int> forms;
        // n runs on across the groups, so each group takes up where the one before ended; the
        // order of the group table is thus the order required of the rows.
        for (int k = 0; k < g.rows; ++k, ++n) {
            const BrandRow& r = rows[n];
            if (r.generic != g.generic) {
                f.push_back(at(share, n + 1) + ": generic \"" + r.generic + "\" where the group \"" + g.generic +
                            "\" stands");
                // One row too many or too few in a group shifts all that follow, so going on would
                // report nearly every later row.
                return f;
            }
            const bool generic_only = r.brand.empty() && r.form.empty();
            // k counts from 0 and generic_only_at from 1. A group with 0 there can never match, so
            // any generic-only row in it is reported. When a row stands one place late, both
            // messages appear: missing at its place, and out of place where it was found.
            if (generic_only != (g.generic_only_at == k + 1))
                f.push_back(at(share, n + 1) + (generic_only ? ": a generic-only row out of its place"
                                                             : ": the group's generic-only row is missing"));
            if (!generic_only) ++forms[r.form], ++block_forms[r.form];
        }
        if (!fourth) {
            std::map<std::string, int> want;
            for (const FormCount& c : g.forms) want[c.form] = c.rows;
            // Whole maps are compared, so a form unknown to the group counts as a fault just as a
            // wrong count does.
            if (forms != want)
                f.push_back("group \"" + std::string(g.generic) + "\" has other dosage forms than its shape");
        }
    }
    if (fourth) {
        std::map<std::string, int> want;
        for (const FormCount& c : kFourthForms) want[c.form] = c.rows;
        if (block_forms != want) f.push_back("UPDBRAND4 has other dosage forms than its shape");
    }
    // The rows fixed in their places.
    for (const FixedRow& x : kFixedRows[share])
        if (!(rows[x.at - 1] == x.row)) f.push_back(at(share, x.at) + " is not " + shown(x.row));
    for (const FixedBrand& x : kFixedBrands[share])
        if (rows[x.at - 1].generic != x.generic || rows[x.at - 1].brand != x.brand)
            f.push_back(at(share, x.at) + " is not the brand \"" + x.brand + "\" of \"" + x.generic + "\"");
    // Every row differs from the others, but for the one row that stands
    // twice (rows 623 and 651 of the third share).
    std::map<std::tuple<std::string, std::string, std::string>, size_t> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Generic-only rows have no brand and are already held to their places above.
        if (rows[i].brand.empty()) continue;
        // An existing entry keeps its first row number. A third copy of the row at 623 would
        // therefore still be compared with 623 and reported, as only place 651 is excused.
        auto [it, fresh] = seen.emplace(std::make_tuple(rows[i].generic, rows[i].brand, rows[i].form), i + 1);
        if (!fresh && !(share == 2 && it->second == 623 && i + 1 == 651))
            f.push_back(at(share, i + 1) + " repeats row " + std::to_string(it->second));
    }
    if (fourth) {
        for (const BrandRow& t : kTelling)
            if (std::find(rows.begin(), rows.end(), t) == rows.end())
                f.push_back("UPDBRAND4 lacks the row " + shown(t));
        if (earlier) {
            std::set<std::string> before;
            // Generic-only rows of the earlier shares put an empty brand into this set. It matches
            // nothing, since a fourth share with an empty brand has already been refused.
            for (const BrandRow& r : *earlier) before.insert(r.brand);
            for (size_t i = 0; i < rows.size(); ++i)
                if (before.count(rows[i].brand))
                    f.push_back(at(share, i + 1) + ": the brand \"" + rows[i].brand + "\" stands in an earlier share");
        }
    }
    return f;
}

namespace brands_cpp {

// The rules that span the first three shares: the brands standing under
// two generic names, and "OMNATAX" in its three records only.
std::vector<std::string> catalogue_faults(const std::vector<BrandRow>& all) {
    // Works on the rows of all three shares joined; with one missing, the brands that span two
    // shares would seem to lack a generic name. Gathers the set of generics per brand and compares
    // it with kSharedBrands, where OMNATAX must have exactly CEFIXIME and CEFOTAXIME.
    std::vector<std::string> f;
    std::map<std::string, std::set<std::string>> generics;
    size_t omnatax = 0;
    for (const BrandRow& r : all) {
        if (r.brand.empty()) continue;
        generics[r.brand].insert(r.generic);
        omnatax += r.brand == "OMNATAX";
    }
    for (const auto& [brand, names] : generics) {
        auto shared = kSharedBrands.find(brand);
        if (names.size() > 1 && (shared == kSharedBrands.end() || shared->second != names))
            f.push_back("the brand \"" + brand + "\" stands under other generic names than its shape");
        if (shared != kSharedBrands.end() && shared->second != names)
            f.push_back("the brand \"" + brand + "\" does not stand under its two generic names");
    }
    if (omnatax != 3) f.push_back("the brand \"OMNATAX\" stands in " + std::to_string(omnatax) + " rows, not 3");
    return f;
}

}  // namespace brands_cpp
using namespace brands_cpp;

// Reads the file into rows per share and collects faults instead of stopping at the first. A file
// that does not open returns with found false and no fault, which lets share_rows tell a missing
// file from a bad one.
BrandFile read_brand_file(const std::string& path) {
    BrandFile out;
    std::ifstream in(os::resolve(path), std::ios::binary);
    if (!in) return out;
    out.found = true;
    std::string line;
    size_t no = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so the number in a message matches what an
        // editor shows.
        ++no;
        // The stream is binary, so a CR LF ending leaves its CR on the line, where it would become
        // part of the form.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        for (size_t p = 0;;) {
            size_t tab = line.find('\t', p);
            // Empty cells are kept. A generic-only row therefore needs its two trailing tabs to
            // reach four cells; without them it is reported as malformed.
            cells.push_back(line.substr(p, tab == std::string::npos ? std::string::npos : tab - p));
            if (tab == std::string::npos) break;
            p = tab + 1;
        }
        int share = -1;
        if (cells.size() == 4)
            for (int i = 0; i < kShares; ++i)
                if (cells[0] == kShareNames[i]) share = i;
        if (share < 0) {
            out.faults.push_back("line " + std::to_string(no) + " is not <share> TAB <generic> TAB <brand> TAB <form>");
            continue;
        }
        out.given[share] = true;
        // Rows keep their file order within a share, and that order is what the place checks test.
        // Lines of different shares may be mixed.
        out.rows[share].push_back({cells[1], cells[2], cells[3]});
    }
    std::vector<BrandRow> earlier;
    // Checks across shares make sense only when all three are there, so a file holding fewer is
    // judged share by share.
    const bool first_three = out.given[0] && out.given[1] && out.given[2];
    for (int s = 0; s < 3; ++s)
        if (out.given[s]) earlier.insert(earlier.end(), out.rows[s].begin(), out.rows[s].end());
    for (int s = 0; s < kShares; ++s) {
        if (!out.given[s]) continue;
        // Only the fourth share is compared with the earlier ones, and only when they are
        // complete.
        for (std::string& e : shape_faults(s, out.rows[s], s == 3 && first_three ? &earlier : nullptr))
            out.faults.push_back(std::move(e));
    }
    // Runs last and only on shares that fit their shapes, so that a misplaced row is not reported
    // a second time as a brand under a wrong generic.
    if (first_three && out.faults.empty())
        for (std::string& e : catalogue_faults(earlier)) out.faults.push_back(std::move(e));
    // A file of blanks and comments raises no other fault, so it gets one here and is logged
    // instead of passing as good.
    if (out.faults.empty() && !out.given[0] && !out.given[1] && !out.given[2] && !out.given[3])
        out.faults.push_back("the file holds no row");
    return out;
}

// Returns an empty string when the application object or its folder cannot be had; share_rows then
// goes straight to the quoted rows.
std::string brand_file_path() {
    const Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    if (!app.is_object()) return {};
    std::string folder = core::executable_dir(app);
    if (folder.empty()) return {};
    if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
    return folder + kBrandFile;
}

// One fault anywhere rejects the file for every share, not just the share at fault. Only the first
// fault is logged, and since the file is read again on each call, a full run can log it four
// times. A missing file, or a good one without this share, falls back to the quoted rows silently.
std::vector<BrandRow> share_rows(int share) {
    const std::string path = brand_file_path();
    if (!path.empty()) {
        BrandFile file = read_brand_file(path);
        if (file.found && file.faults.empty() && file.given[share]) return file.rows[share];
        if (file.found && !file.faults.empty())
            util::append_error_log("The brand catalogue " + path + " is not used: " + file.faults.front());
    }
    return quoted_rows(share);
}

namespace brands_cpp {

// Opens the brand master in its brand order; null when it does not open.
rt::Ref<DBFSERVER> brand_master() {
    rt::Ref<DBFSERVER> t = company_master(::names::tables_common::cls::BRAND());
    if (!t) return {};
    t->SETORDER(names::BRAND::Tag::BD_CD(), Value());
    return t;
}

// Appends a share's rows unchanged, commits and closes.
bool send_share(DBFSERVER& t, int share) {
    // A server of the BRAND class is called directly; any other gets the same append by name.
    auto* brand = dynamic_cast<BRAND*>(&t);
    for (const BrandRow& r : share_rows(share)) {
        if (brand)
            brand->APPENDINBRAND(Value(r.generic), Value(r.brand), Value(r.form));
        else
            rt::send(t, names::BRAND::Msg::APPENDINBRAND(), {Value(r.generic), Value(r.brand), Value(r.form)});
    }
    // The commit comes before the close, and the server is closed on return, so the caller must
    // not go on using it.
    t.commit();
    t.CLOSE();
    return true;
}

// A master that does not open counts as success here, unlike in UPDBRAND. Nothing checks for rows
// already present, so each call appends the share again.
bool later_share(int share) {
    rt::Ref<DBFSERVER> t = brand_master();
    return t ? send_share(*t, share) : true;
}

}  // namespace brands_cpp
using namespace brands_cpp;

// True only when the first share was appended. A master that holds any row is closed untouched,
// which keeps a repeated run from doubling the catalogue.
bool UPDBRAND() {
    rt::Ref<DBFSERVER> t = brand_master();
    if (!t) return false;
    if (t->reccount() > 0) {
        t->CLOSE();
        return false;
    }
    return send_share(*t, 0);
}

bool UPDBRAND2() { return later_share(1); }
bool UPDBRAND3() { return later_share(2); }
bool UPDBRAND4() { return later_share(3); }

// The first share's result decides for all four: by the second call the master is no longer empty,
// so the later shares cannot test for that themselves. The result is true even when nothing was
// appended.
bool UPDBRANDMAS() {
    if (UPDBRAND()) {
        UPDBRAND2();
        UPDBRAND3();
        UPDBRAND4();
    }
    return true;
}

}  // namespace seed

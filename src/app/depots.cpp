// The agent companies' depot lists read from their data file, each
// principal's rows held to the shape of its list.
#include <fstream>
#include <set>
#include <sstream>

#include "app/agent.h"
#include "core/appfolder.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"

namespace depots_cpp {

using app::Principal;

// What the list of a principal holds: its rows, whether row 1 is the head
// office and its code when it is fixed, and the rows that carry an agent
// firm, a godown address, and no postal address.
struct Shape {
    size_t rows;
    bool head_office;
    const char* head_code;  // nullptr: any three capitals
    // Row numbers in the three sets count from 1, as in the messages of depot_list_faults, not
    // from 0 as in the vector of rows.
    std::set<size_t> firms;
    std::set<size_t> godowns;
    std::set<size_t> without_address;
};

// Both ends are included and the extra rows are merged in: from_to(7, 15, {2, 3}) gives 2, 3 and 7
// to 15, eleven rows.
std::set<size_t> from_to(size_t a, size_t b, std::set<size_t> more = {}) {
    for (size_t i = a; i <= b; ++i) more.insert(i);
    return more;
}

// In the order of the principals (app::Principal).
const Shape& shape_of(Principal p) {
    // The enum value of the principal is the index into this table, so a principal added or moved
    // in app::Principal needs the same change here. For the first entry, rows 2 to 16 must name a
    // firm, while rows 1 and 17 must not.
    static const Shape kShapes[app::kPrincipals] = {
        {17, true, nullptr, from_to(2, 16), {}, {1}},          // PARNO
        {22, true, "KOV", {}, {}, {}},                         // KOV
        {30, true, "ZUD", {23}, {4, 16}, {}},                  // ZUD
        {15, true, "QIV", from_to(2, 15), {}, {}},             // QIV
        {15, false, nullptr, from_to(7, 15, {2, 3}), {}, {}},  // YAL
        {9, true, "VEP", {}, {}, {}},                          // VEP
        {10, true, "JOV", {}, {}, {}},                         // JOV
        {41, true, "YOM", from_to(28, 38, {20, 40}), {}, {}},  // YOM
        {8, true, "NUX", {}, {}, {}},                          // NUX
    };
    return kShapes[static_cast<size_t>(p)];
}

bool capitals(const std::string& s, size_t n) {
    if (s.size() != n) return false;
    for (char c : s)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

// Bytes from 128 up pass. The unsigned char matters: as a negative plain char they would fall
// below 32 and be refused.
bool printable(const std::string& s) {
    for (unsigned char c : s)
        if (c < 32 || c == 127) return false;
    return true;
}

bool has_lower(const std::string& s) {
    for (char c : s)
        if (c >= 'a' && c <= 'z') return true;
    return false;
}

std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> out;
    std::string f;
    std::istringstream in(line);
    while (std::getline(in, f, '\t')) out.push_back(f);
    // getline yields nothing after a final tab, so the empty last field is added by hand. Without
    // it a row whose last column is blank would come out one field short and fail the field count
    // in read_depot_file.
    if (!line.empty() && line.back() == '\t') out.emplace_back();
    return out;
}

}  // namespace depots_cpp

namespace app {

using namespace depots_cpp;

// Returns the first fault found, or an empty string when the list fits its shape. The row count is
// checked first, so the row numbers in the shape's sets match the rows walked below.
std::string depot_list_faults(Principal p, const std::vector<DepotRow>& rows) {
    const Shape& s = shape_of(p);
    const std::string name = principal_name(p);
    if (rows.size() != s.rows)
        return name + " has " + std::to_string(rows.size()) + " rows; its list has " + std::to_string(s.rows);
    std::set<std::string> codes, locations;
    for (size_t i = 1; i <= rows.size(); ++i) {
        const DepotRow& r = rows[i - 1];
        const std::string at = name + " row " + std::to_string(i) + ": ";
        const bool head = i == 1 && s.head_office;
        const std::string code = rt::alltrim(r.code);
        // Three cases: a head office with a fixed code must match it, one without needs three
        // capitals, and any other row needs two capitals and a digit, such as "AB1". Where the
        // list has no head office, row 1 follows the last rule too. The size test comes first so
        // that code[2] exists.
        if (head && s.head_code ? code != s.head_code
            : head              ? !capitals(code, 3)
                   : !(code.size() == 3 && capitals(code.substr(0, 2), 2) && code[2] >= '0' && code[2] <= '9'))
            return at + "the code \"" + code + "\" is not " +
                   (head ? (s.head_code ? std::string("\"") + s.head_code + "\"" : std::string("three capitals"))
                         : std::string("two capitals and a digit"));
        if (!codes.insert(code).second) return at + "the code " + code + " stands twice";
        const std::string loc = rt::alltrim(r.location);
        if (loc.empty() || loc.size() > 20 || has_lower(loc) || !printable(loc))
            return at + "the location \"" + loc + "\" is not a town in capitals of up to 20 characters";
        // The length test guards the subtraction, which would wrap round for a location shorter
        // than the five characters of " (HO)".
        if (head && (loc.size() < 5 || loc.substr(loc.size() - 5) != " (HO)"))
            return at + "the head office's location does not end in \" (HO)\"";
        if (!locations.insert(loc).second) return at + "the location " + loc + " stands twice";
        const bool no_address = s.without_address.count(i) != 0;
        // Comparing the two flags catches both directions: an address where the list has none, and
        // a blank where one is due. The firm and godown checks below work the same way.
        if (no_address != rt::alltrim(r.address).empty())
            return at + (no_address ? "the row has no postal address in its list" : "the postal address is missing");
        if (r.address.size() > 132 || !printable(r.address))
            return at + "the postal address is longer than 132 characters";
        const bool firm = s.firms.count(i) != 0;
        if (firm != !rt::alltrim(r.firm).empty() || !printable(r.firm))
            return at + (firm ? "the agent firm is missing" : "the row has no agent firm in its list");
        const bool godown = s.godowns.count(i) != 0;
        if (godown != !rt::alltrim(r.godown).empty())
            return at + (godown ? "the godown address is missing" : "the row has no godown address in its list");
        // An empty godown is let through here because the check above has already settled whether
        // the row may lack one.
        if (!r.godown.empty() && r.godown.size() != 120)
            return at + "the godown address is not four lines of 30 characters";
    }
    return "";
}

// A file that can't be opened leaves found false. The first line that can't be read stops the
// reading with unreadable set, and then no list is checked for faults.
DepotFile read_depot_file(const std::string& path) {
    DepotFile out;
    const std::string on_disk = os::resolve(path);
    std::ifstream in(on_disk.empty() ? path : on_disk, std::ios::binary);
    if (!in) return out;
    out.found = true;
    std::string line;
    size_t number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The file is opened in binary, so a CR from a Windows line end is still there and would
        // otherwise stick to the last field.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines and lines with # in the first column are skipped, but they have been counted
        // already, so the number in a message is the one an editor shows.
        if (rt::alltrim(line).empty() || line[0] == '#') continue;
        const std::vector<std::string> f = fields_of(line);
        int who = -1;
        for (int i = 0; i < kPrincipals; ++i)
            if (f.size() && rt::upper(rt::alltrim(f[0])) == principal_name(static_cast<Principal>(i))) who = i;
        // Five fields are the principal and four columns of the row; eight add the three lines of
        // a godown address.
        if (who < 0 || (f.size() != 5 && f.size() != 8)) {
            out.unreadable =
                "line " + std::to_string(number) + (who < 0 ? " names no principal" : " has neither 5 nor 8 fields");
            return out;
        }
        for (const std::string& g : {f.size() == 8 ? f[5] : std::string(), f.size() == 8 ? f[6] : std::string(),
                                     f.size() == 8 ? f[7] : std::string()})
            if (g.size() > 30) {
                out.unreadable =
                    "line " + std::to_string(number) + ": a godown address line is longer than 30 characters";
                return out;
            }
        // Three blank godown fields count as no godown and are stored as an empty string, just
        // like a row of five fields.
        const bool godown = f.size() == 8 && !rt::alltrim(f[5] + f[6] + f[7]).empty();
        out.given[static_cast<size_t>(who)] = true;
        out.rows[static_cast<size_t>(who)].push_back({rt::alltrim(f[1]), rt::padr(rt::alltrim(f[2]), 20),
                                                      rt::alltrim(f[3]), rt::alltrim(f[4]),
                                                      godown ? godown_address(f[5], f[6], f[7]) : std::string()});
    }
    // A principal without rows in the file gets no fault here; missing_depot_list tells that case
    // apart by the given flag.
    for (int i = 0; i < kPrincipals; ++i)
        if (out.given[static_cast<size_t>(i)])
            out.faults[static_cast<size_t>(i)] =
                depot_list_faults(static_cast<Principal>(i), out.rows[static_cast<size_t>(i)]);
    return out;
}

std::string depot_file_path() {
    const rt::Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    if (!app.is_object()) return {};
    std::string folder = core::executable_dir(app);
    if (folder.empty()) return {};
    if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
    return folder + kDepotFile;
}

// Gives the reason why a principal's list can't be used, or an empty string when it can. The file
// is read again on each call, so a corrected file is noticed at the next one.
std::string missing_depot_list(Principal p) {
    const std::string name = principal_name(p);
    const std::string path = depot_file_path();
    std::string why;
    if (path.empty()) {
        why = "the depot lists come from the file ";
        why += kDepotFile;
        why += ", and there is no program folder";
        return why;
    }
    const DepotFile f = read_depot_file(path);
    const size_t i = static_cast<size_t>(p);
    // The order matters: after an unreadable line the given flags cover just the part read so far,
    // so that case is reported before them. A fault in another principal's list does not count
    // against this one.
    if (!f.found)
        why = "the depot lists come from the file " + path + ", which is not there";
    else if (!f.unreadable.empty())
        why = path + " is not used: " + f.unreadable;
    else if (!f.given[i])
        why = path + " gives no depots of " + name;
    else if (!f.faults[i].empty())
        why = path + " is not used for " + name + ": " + f.faults[i];
    return why;
}

}  // namespace app

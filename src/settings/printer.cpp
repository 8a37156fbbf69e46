/*
 * Moves one user's printer settings between the global settings object and the parameter table,
 * with kRows naming each row, its type and its setting. A save builds rows with PRNTABARRAY and
 * hands them to UPDATEPRNPARAMETERS, which finds or appends them. RESPRNCONST picks the source of
 * a restore, writes the user's rows where they have to be made, and finishes with
 * derive_printer_values. CUSERCODE is shared state, replaced for the length of a save or restore
 * and then put back.
 */
#include "settings/printer.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/globalconst.names.h"
#include "platform/dbf/files.h"
#include "platform/os/files.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knparam.names.h"
#include "settings/paramtable.h"
#include "settings/paramtext.h"
#include "settings/rezu.h"
#include "settings/version.h"
#include "util/context.h"
#include "util/files.h"
#include "util/names.msg.h"
#include "util/params.h"

namespace {

// The type letter decides how GETPRNPARAM turns stored text back into a value: L logical, N whole
// number, S text. The setting is a function, called to get the symbol of the member that holds the
// value.
struct RowSetting {
    const char* row;
    char type;
    rt::NameConstant setting;
};

// The position here is the PrinterRow value, so both must be reordered together. Row and setting
// names differ in places: row PRINTERTYPE holds the model number PRINTERTYPEN, while row
// _PRINTERTYPE holds the letter PRINTERTYPE.
const RowSetting kRows[] = {
    {"UNDERCHAR", 'S', &names::GLOBALCONSTCLASS::Msg::UNDERCHAR},
    {"MSP_IBM", 'L', &names::GLOBALCONSTCLASS::Msg::MSP_IBM},
    {"DESKJET", 'L', &names::GLOBALCONSTCLASS::Msg::DESKJET},
    {"ISMASTER", 'L', &names::GLOBALCONSTCLASS::Msg::ISMASTER},
    {"_PRINTMODE", 'S', &names::GLOBALCONSTCLASS::Msg::PRINTMODE},
    {"BUBBLEJET", 'L', &names::GLOBALCONSTCLASS::Msg::BUBBLEJET},
    {"PRINTERCOL", 'N', &names::GLOBALCONSTCLASS::Msg::PRINTERCOL},
    {"CHECKPRINTER", 'L', &names::GLOBALCONSTCLASS::Msg::CHECKPRINTER},
    {"PRINTERTYPE", 'N', &names::GLOBALCONSTCLASS::Msg::PRINTERTYPEN},
    {"_PRNSETUPSTR", 'S', &names::GLOBALCONSTCLASS::Msg::PRNSETUPSTR},
    {"_PRNRESETSTR", 'S', &names::GLOBALCONSTCLASS::Msg::PRNRESETSTR},
    {"_PRINTERPORT", 'S', &names::GLOBALCONSTCLASS::Msg::PRINTERPORT},
    {"lUSEDOTMATRIX", 'L', &names::GLOBALCONSTCLASS::Msg::LUSEDOTMATRIX},
    {"_PRINTDATE", 'L', &names::GLOBALCONSTCLASS::Msg::PRINTDATE},
    {"USEZEROTEAR", 'L', &names::GLOBALCONSTCLASS::Msg::USEZEROTEAR},
    {"FWDLFNOS", 'N', &names::GLOBALCONSTCLASS::Msg::FWDLFNOS},
    {"_PRINTERTYPE", 'S', &names::GLOBALCONSTCLASS::Msg::PRINTERTYPE},
};

// Compares only the number of rows; the matching order has to be kept by hand.
static_assert(std::size(kRows) == static_cast<size_t>(settings::PrinterRow::PrinterType) + 1,
              "one printer row for each PrinterRow");

// The settings of the per-user saved set "WPRNTYPE.DBF", in its order.
const rt::Symbol kSavedSet[] = {
    names::GLOBALCONSTCLASS::Msg::USEZEROTEAR(), names::GLOBALCONSTCLASS::Msg::PRINTERTYPEN(),
    names::GLOBALCONSTCLASS::Msg::FWDLFNOS(),    names::GLOBALCONSTCLASS::Msg::UNDERCHAR(),
    names::GLOBALCONSTCLASS::Msg::MSP_IBM(),     names::GLOBALCONSTCLASS::Msg::DESKJET(),
    names::GLOBALCONSTCLASS::Msg::ISMASTER(),    names::GLOBALCONSTCLASS::Msg::PRINTMODE(),
    names::GLOBALCONSTCLASS::Msg::PRINTDATE(),   names::GLOBALCONSTCLASS::Msg::BUBBLEJET(),
    names::GLOBALCONSTCLASS::Msg::PRINTERCOL(),  names::GLOBALCONSTCLASS::Msg::CHECKPRINTER(),
    names::GLOBALCONSTCLASS::Msg::PRNSETUPSTR(), names::GLOBALCONSTCLASS::Msg::PRNRESETSTR(),
    names::GLOBALCONSTCLASS::Msg::PRINTERPORT(), names::GLOBALCONSTCLASS::Msg::LUSEDOTMATRIX()};

rt::Value get(rt::Symbol name) { return rt::access(GOGLOBALCONST, name); }
void set(rt::Symbol name, const rt::Value& v) { rt::assign(GOGLOBALCONST, name, v); }

// A setting that is nil or of another type counts as off.
bool on(rt::Symbol name) {
    rt::Value v = get(name);
    return v.is_logical() && v.logical_value();
}

// A setting that is not a number gives 0, which matches none of the models tested below.
int32_t whole(rt::Symbol name) {
    rt::Value v = get(name);
    return v.is_number() ? static_cast<int32_t>(v.as_int()) : 0;
}

// Only nil falls back to CUSERCODE; an empty user code is passed on as given.
rt::Value user_or_current(const rt::Value& user) {
    return user.is_nil() ? get(names::GLOBALCONSTCLASS::Msg::CUSERCODE()) : user;
}

// Makes a user code the current one for a scope.
class CurrentUser {
public:
    // The old code is read in the initializer, before the body replaces it.
    explicit CurrentUser(const rt::Value& user) : kept_(get(names::GLOBALCONSTCLASS::Msg::CUSERCODE())) {
        set(names::GLOBALCONSTCLASS::Msg::CUSERCODE(), user);
    }
    // Runs on every way out of the scope, so an early return or an exception also gives the user
    // code back.
    ~CurrentUser() { set(names::GLOBALCONSTCLASS::Msg::CUSERCODE(), kept_); }
    CurrentUser(const CurrentUser&) = delete;
    CurrentUser& operator=(const CurrentUser&) = delete;

private:
    rt::Value kept_;
};

// Bytes are added one by one because commands may hold a zero: {27, 67, 0, 6} gives four
// characters, where a C string would end after two.
std::string command(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s += static_cast<char>(b);
    return s;
}

// Zero tear done by the software: whole inches and the rest of the reverse
// feed, a line being 36/216 inch.
void software_zero_tear() {
    int32_t fwd = whole(names::GLOBALCONSTCLASS::Msg::FWDLFNOS());
    // With FWDLFNOS 9 the feed is 324, so REVLFNOS is 1 and the last byte 108; with 12 it is 432,
    // giving 2 and 0. The product is 64 bits wide so that it cannot overflow. Adding 216 before
    // the second remainder keeps the byte in 0 to 215 for a negative count too.
    int64_t feed = 36LL * fwd;
    set(names::GLOBALCONSTCLASS::Msg::HWFEATURE(), rt::Value(false));
    set(names::GLOBALCONSTCLASS::Msg::SINGLREVLF(), rt::Value(false));
    set(names::GLOBALCONSTCLASS::Msg::REVLFNOS(), rt::Value(static_cast<int32_t>(feed / 216)));
    set(names::GLOBALCONSTCLASS::Msg::PARTREVLF(),
        rt::Value(command({27, 106, static_cast<int>(((feed % 216) + 216) % 216)})));
}

// Writes nothing when USEZEROTEAR is off, so HWFEATURE and the reverse-feed values stay as they
// were. The models listed below set HWFEATURE alone and leave REVLFNOS and PARTREVLF untouched.
void derive_zero_tear() {
    if (!on(names::GLOBALCONSTCLASS::Msg::USEZEROTEAR())) return;
    int32_t model = whole(names::GLOBALCONSTCLASS::Msg::PRINTERTYPEN());
    if (model == 2 || model == 3 || model == 5 || model == 6)
        set(names::GLOBALCONSTCLASS::Msg::HWFEATURE(), rt::Value(true));
    else
        software_zero_tear();
}

void derive_page_commands() {
    set(names::GLOBALCONSTCLASS::Msg::SIXINCHLEN(), rt::Value(command({27, 67, 0, 6})));
    set(names::GLOBALCONSTCLASS::Msg::TWELVEINCHLEN(), rt::Value(command({27, 67, 0, 12})));
    set(names::GLOBALCONSTCLASS::Msg::REVLF(), rt::Value(command({27, 106, 216})));
}

// The user's saved set, when the main window can reach the per-user
// parameter table: TRUE when the set exists.
bool restore_saved_set() {
    // Without a main window that offers the method there is no saved set to ask for, and the
    // caller goes on with the values held now.
    if (!GOMAINWINDOW.is_object() || !rt::is_method(*GOMAINWINDOW.object_value(), ::names::util::msg::GETURFILETABLE()))
        return false;
    std::vector<rt::Value> names;
    for (const rt::Symbol& n : kSavedSet) names.emplace_back(n);
    return RESTPARAMSOFCLASSUSER(GOGLOBALCONST, rt::Value("WPRNTYPE.DBF"), rt::Args(names));
}

// Takes the value from element 3 and its type letter from element 5; a type that is not a string
// is passed as an empty one.
std::string row_text(const rt::Array& row) {
    return CONVERTINTOSTR(row.get(3), row.get(5).is_string() ? row.get(5).string_value() : std::string_view());
}

}  // namespace

namespace settings {

// The value must be one of the enumerators, as it indexes kRows without a check.
const char* printer_row_name(PrinterRow row) { return kRows[static_cast<size_t>(row)].row; }

void derive_printer_values() {
    derive_page_commands();
    // Must come before derive_zero_tear, which reads USEZEROTEAR; otherwise model 4 would get the
    // software reverse feed.
    if (whole(names::GLOBALCONSTCLASS::Msg::PRINTERTYPEN()) == 4)
        set(names::GLOBALCONSTCLASS::Msg::USEZEROTEAR(), rt::Value(false));
    set(names::GLOBALCONSTCLASS::Msg::PRINTERTYPE(), rt::Value(on(names::GLOBALCONSTCLASS::Msg::DESKJET())     ? "H"
                                                               : on(names::GLOBALCONSTCLASS::Msg::BUBBLEJET()) ? "B"
                                                                                                               : "D"));
    derive_zero_tear();
}

}  // namespace settings

using namespace settings;

// Elements 2, 3 and 4 start with the same value. UPDATEPRNPARAMETERS writes element 3 and puts the
// stored text in element 4; elements 6 and 7 are the blank principal code and the user, which
// place the row in its group.
rt::Array PRNTABARRAY(const rt::Value& user) {
    rt::Array rows;
    for (const RowSetting& r : kRows) {
        rt::Value v = get(r.setting());
        rows.add(rt::Array{rt::Value(r.row), v, v, v, rt::Value(std::string(1, r.type)), rt::Value(" "), user});
    }
    return rows;
}

// A table that is new or has no records takes all rows by plain appending; otherwise each row is
// looked up first. If the table cannot be opened, the rows come back as they were given.
rt::Array UPDATEPRNPARAMETERS(rt::Array rows, bool save) {
    auto append_all = [&](ParamTable& t) {
        ADDFASTPARAMETERS();
        rt::Value copy = get(names::GLOBALCONSTCLASS::Msg::SYSCONSTARRAY());
        // The catalogue rows are cloned because element 4 is written below, which would otherwise
        // change the array held in SYSCONSTARRAY. They join rows, so the returned array is longer
        // than the one passed in.
        if (copy.is_array())
            for (const rt::Value& r : copy.array_value()) rows.add(r.is_array() ? rt::Value(r.array_value().clone()) : r);
        for (const rt::Value& v : rows) {
            if (!v.is_array()) continue;
            rt::Array row = v.array_value();
            // Short rows are widened so that elements 4 to 7 can be addressed.
            if (row.size() < 7) row.resize(7);
            std::string text = row_text(row);
            if (t.append(rt::string_or_empty(row.get(7)), rt::string_or_empty(row.get(6)),
                         rt::string_or_empty(row.get(1)), text))
                row.at(4) = rt::Value(text);
        }
    };

    if (!knparam_exists()) {
        create_knparam(names::KNPARAM::Tag::PP_FF());
        if (auto t = ParamTable::open()) append_all(*t);
        return rows;
    }
    std::unique_ptr<ParamTable> t = ParamTable::open();
    if (!t) return rows;
    if (t->reccount() == 0) {
        append_all(*t);
        return rows;
    }
    t->create_order(names::KNPARAM::Tag::PP_FF());
    for (const rt::Value& v : rows) {
        if (!v.is_array()) continue;
        // This handle shares its elements with the array inside rows, which is how a change to
        // element 4 reaches the caller.
        rt::Array row = v.array_value();
        if (row.size() < 7) row.resize(7);
        std::string user = rt::string_or_empty(row.get(7)), name = rt::string_or_empty(row.get(1));
        if (t->find_in_group(user, " ", name)) {
            // The text is read before write_value replaces it, so element 4 shows what the table
            // held when the row was found.
            row.at(4) = rt::Value(t->value_text());
            if (save) t->write_value(row_text(row));
        } else {
            std::string text = row_text(row);
            // New rows are filed under the upper-case user code, so "anna" is stored as "ANNA".
            if (t->append(rt::upper(user), " ", name, text)) row.at(4) = rt::Value(text);
        }
    }
    return rows;
}

bool SAVEPRNPARAM(const rt::Value& user) {
    UPDATEPRNPARAMETERS(PRNTABARRAY(user));
    return true;
}

// The restore runs after the inner scope has given CUSERCODE back. RESPRNCONST calls this method
// with restore false, which keeps the two from calling each other without end.
bool SAVEPRNCONST(const rt::Value& user, bool restore) {
    rt::Value u = user_or_current(user);
    {
        CurrentUser as(u);
        SAVEPRNPARAM(u);
    }
    if (restore) RESPRNCONST(u);
    return true;
}

// Only fills the settings; the derived commands are left to the caller. If the table cannot be
// opened, every setting keeps its value.
bool GETPRNPARAM(const rt::Value& user) {
    knparam_check_orders();
    std::unique_ptr<ParamTable> t = ParamTable::open();
    if (!t) return true;
    std::string code = rt::string_or_empty(user_or_current(user));
    for (const RowSetting& r : kRows) {
        if (!t->find_in_group(code, " ", r.row)) continue;
        std::string text = t->value_text();
        // Only the exact text "T" reads as true.
        rt::Value v = r.type == 'L' ? rt::Value(text == "T") : r.type == 'N' ? rt::Value(param_whole(text)) : rt::Value(text);
        set(r.setting(), v);
    }
    return true;
}

bool RESTDOSZEROTEAR() {
    // These defaults stand in for any of the three values that the file holds with another type.
    rt::Value zero_tear(false), model(9), lines(9);
    std::string file = DEFAULTDIR(core::CompanyFiles::PRNTYPE_DBF);
    if (!dbf::file_exists(file)) return true;
    std::vector<rt::Value> values(3);
    RESTPARAMSREP(rt::Value(file), {&values[0], &values[1], &values[2]});
    if (values[0].is_logical()) zero_tear = values[0];
    if (values[1].is_number()) model = rt::Value(static_cast<int32_t>(values[1].as_int()));
    if (values[2].is_number()) lines = rt::Value(static_cast<int32_t>(values[2].as_int()));
    set(names::GLOBALCONSTCLASS::Msg::USEZEROTEAR(), zero_tear);
    set(names::GLOBALCONSTCLASS::Msg::PRINTERTYPEN(), model);
    set(names::GLOBALCONSTCLASS::Msg::FWDLFNOS(), lines);

    // An earlier "PRNTYPE.OLD" gives way, so that the file is not read again.
    std::string old = DEFAULTDIR(core::CompanyFiles::PRNTYPE_OLD);
    if (dbf::file_exists(old)) dbf::erase_file(old);
    os::rename_file(file, old);

    derive_page_commands();
    derive_zero_tear();
    return true;
}

// Tries the old zero-tear file first, then the user's rows, then the saved set. As the old file is
// renamed when read, the next restore moves on to the table.
bool RESPRNCONST(const rt::Value& user) {
    rt::Value u = user_or_current(user);
    {
        CurrentUser as(u);
        if (dbf::file_exists(DEFAULTDIR(core::CompanyFiles::PRNTYPE_DBF))) {
            RESTDOSZEROTEAR();
            SAVEPRNCONST(u, false);
        } else if (knparam_exists()) {
            knparam_check_orders();
            bool found = false;
            // The USEZEROTEAR row alone stands for the user's whole set. The table handle ends
            // with this if statement, before GETPRNPARAM or SAVEPRNCONST opens the table again.
            if (std::unique_ptr<ParamTable> t = ParamTable::open())
                found = t->find_in_group(rt::string_or_empty(u), " ", "USEZEROTEAR");
            if (found) {
                GETPRNPARAM(u);
            } else {
                // The answer is not needed: without a saved set, the values held now become the
                // user's first rows.
                restore_saved_set();
                SAVEPRNCONST(u, false);
            }
        } else if (restore_saved_set()) {
            SAVEPRNCONST(u, false);
        }
    }
    // Common to all paths, so the commands are derived even when no source was found.
    derive_printer_values();
    return true;
}

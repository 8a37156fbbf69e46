/*
 * Checks letter-type codes and parameter rows, and makes, counts and erases the disk files named
 * by a code. Text from the user passes code_path_fault before it becomes a file name: type_file
 * runs it and gives an empty name for a refused code, so callers test for that. build_data_table
 * ties the rest together: it reads the LETDTL rows through parameters, clears the old table and
 * index, then creates and indexes the new one. Most faults come back as message text, where an
 * empty string means success.
 */
#include "exchange/mailing/letters/types.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/order.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/padbfserver.h"
#include "tables/kn-masters/padbfserver.names.h"
#include "util/files.h"
#include "util/ui.h"

using rt::Value;

namespace mailing::letters {

namespace {

// A value that is not a number reads as 0, which parameter_check later refuses as a width; a
// fraction is cut off, not rounded.
int whole(DBFSERVER& t, const rt::Symbol& field) {
    const Value v = t.get(field);
    return v.is_number() ? static_cast<int>(v.number_value()) : 0;
}

// The table of a letter type opened for this step alone; null when another
// station (or another window) has it open, or it is not there.
rt::Ref<DBFSERVER> alone(const std::string& file) {
    return core::make_table(names::core::cls::DBFSERVER(), {.file = file, .shared = false});
}

// Whether nobody has the table open: it opens alone for a moment.
bool free_to_erase(const std::string& file) {
    // An rt::Error of whatever cause gives false, not just a table held elsewhere, so both callers
    // first make sure that the file exists. The table is closed before returning, since the caller
    // may erase the file next.
    try {
        std::unique_ptr<dbf::Table> t = dbf::Table::open(os::resolve(file), false, false);
        t->close();
        return true;
    } catch (const rt::Error&) {
        return false;
    }
}

}  // namespace

// The code is judged trimmed, as type_file also uses it. A single dot passes but two in a row do
// not: "AB.C" is accepted, "AB..C" refused.
std::string code_path_fault(const std::string& code) {
    const std::string c = rt::alltrim(code);
    if (c.empty()) return "Blank Letter Code";
    if (c.find_first_of("\\/:") != std::string::npos || c.find("..") != std::string::npos)
        return "Letter Code must not hold \\ / : or ..";
    // Read as unsigned char so that letters above 127 do not turn negative and fall under the
    // control character test.
    for (unsigned char ch : c)
        if (ch < 32 || std::string_view("*?\"<>|").find(static_cast<char>(ch)) != std::string_view::npos)
            return "Letter Code must not hold * ? \" < > | or control characters";
    return {};
}

std::string type_file(const std::string& code, const char* extension) {
    if (!code_path_fault(code).empty()) return {};
    return DEFAULTDIR(Value(rt::alltrim(code) + extension));
}

// Five digits is a minimum width, not a limit: 42 gives 00042.LET and 123456 gives 123456.LET. A
// negative number is taken as 0.
std::string letter_file(long number) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%05ld.LET", number < 0 ? 0L : number);
    return DEFAULTDIR(Value(std::string(buf)));
}

// The order matters: the length test guarantees that c[0] exists, and the path test guarantees
// that type_file returns a real name for the file search below.
std::string code_check(const std::string& code) {
    const std::string c = rt::alltrim(code);
    if (c.size() < 3) return "Length of Code must be at list 3 Characters";
    if (!std::isalpha(static_cast<unsigned char>(c[0]))) return "First Character of Code must be Alpha Character";
    if (std::string fault = code_path_fault(c); !fault.empty()) return fault;
    for (const char* ext : {".TXT", ".DBT", ".DBF"})
        if (os::is_file(type_file(c, ext))) return "File With Name " + c + " is exist in the directory";
    return {};
}

// Unlike code_check, this does not look for existing files, so a type that already has its table
// can pass it. The first fault found is the one reported, with the field to return to.
Refusal type_record_check(const std::string& code, const std::string& description) {
    const std::string c = rt::alltrim(code);
    if (c.empty()) return {"Blank Letter Code", &names::LETHDR::Fld::LHCODE};
    if (c.size() < 3 || c.find(' ') != std::string::npos)
        return {"Letter Code Should be greater than 2 Characters or Should not have any Spaces",
                &names::LETHDR::Fld::LHCODE};
    if (std::string fault = code_path_fault(c); !fault.empty()) return {fault, &names::LETHDR::Fld::LHCODE};
    if (rt::alltrim(description).empty()) return {"Blank Letter Description", &names::LETHDR::Fld::LHNAME};
    return {};
}

std::vector<Parameter> parameters(const std::string& code) {
    std::vector<Parameter> out;
    rt::Ref<DBFSERVER> rows =
        tables::open_checked(names::tables_kn_masters::cls::LETDTL(), names::LETDTL::Tag::LD_CD(), true);
    if (!rows) return out;
    // Padded to eight characters so that the comparison below is on the whole code: "ABC" becomes
    // "ABC" and five blanks, which the rows of "ABCD" do not equal. The loop relies on the LD_CD
    // order keeping a code's rows together and ends at the first other code.
    const std::string key = rt::padr(rt::alltrim(code), 8);
    for (rows->seek(Value(key), false);
         !rows->eof() && tables::field_text(*rows, names::LETDTL::Fld::LDLHCODE()) == key; rows->skip(1))
        out.push_back({rt::alltrim(tables::field_text(*rows, names::LETDTL::Fld::LDFIELD())),
                       tables::field_text(*rows, names::LETDTL::Fld::LDPROMPT()),
                       rt::upper(rt::alltrim(tables::field_text(*rows, names::LETDTL::Fld::LDTYPE()))),
                       whole(*rows, names::LETDTL::Fld::LDWIDTH()), whole(*rows, names::LETDTL::Fld::LDDEC())});
    rows->CLOSE();
    return out;
}

// Expects the type already trimmed and in upper case. Width and decimals are changed in place: "D"
// forces 8 and 0, "L" forces 1 and 0, "C" keeps its width but loses its decimals. Any other type,
// "N" included, leaves both as they are and open to entry.
TypeRule apply_type_rule(const std::string& type, int& width, int& decimals) {
    if (type == "C") {
        decimals = 0;
        return {true, false};
    }
    if (type == "D") {
        width = 8;
        decimals = 0;
        return {false, false};
    }
    if (type == "L") {
        width = 1;
        decimals = 0;
        return {false, false};
    }
    return {true, true};
}

Refusal parameter_check(const std::string& prompt, const std::string& type, int width, int decimals) {
    if (rt::alltrim(prompt).empty()) return {"Blank Parameter Name", &names::LETDTL::Fld::LDPROMPT};
    const std::string t = rt::upper(rt::alltrim(type));
    if (t.empty()) return {"Blank Parameter Type", &names::LETDTL::Fld::LDTYPE};
    if (width <= 0) return {"Blank Parameter Width", &names::LETDTL::Fld::LDWIDTH};
    if (t == "N" && width < 2) return {"Parameter Width should be Greater than 1", &names::LETDTL::Fld::LDWIDTH};
    // What a field of the data table can hold.
    if (t == "C" && width > 254)
        return {"Parameter Width should not be Greater than 254", &names::LETDTL::Fld::LDWIDTH};
    if (t == "N" && width > 20) return {"Parameter Width should not be Greater than 20", &names::LETDTL::Fld::LDWIDTH};
    // One digit and the point must fit beside the decimals: width 8 allows up to 6, width 3 allows
    // 1, and width 2 allows none.
    if (t == "N" && decimals > 0 && decimals > width - 2)
        return {"Parameter Decimal should be less than Width - 1", &names::LETDTL::Fld::LDDEC};
    return {};
}

// Only the digits at the end of a name count, and gaps are not filled: with F01 and F03 in use the
// next is F04. A name without closing digits is passed over.
std::string next_field_name(const std::vector<std::string>& fields_in_use) {
    long highest = 0;
    for (const std::string& f : fields_in_use) {
        const std::string t = rt::alltrim(f);
        size_t at = t.size();
        while (at > 0 && std::isdigit(static_cast<unsigned char>(t[at - 1]))) --at;
        if (at < t.size()) highest = std::max(highest, std::atol(t.c_str() + at));
    }
    if (highest >= 99) return {};
    char buf[24];
    std::snprintf(buf, sizeof buf, "F%02ld", highest + 1);
    return buf;
}

long letters_of_type(const std::string& code) {
    const std::string file = type_file(code, ".DBF");
    if (file.empty() || !os::is_file(file)) return 0;
    rt::Ref<DBFSERVER> data =
        core::make_table(names::core::cls::DBFSERVER(), {.file = file, .shared = true, .readonly = true});
    if (!data || !data->used()) return 0;
    long n = 0;
    // Counted row by row because rows marked deleted are still in the table but are no longer
    // letters.
    for (data->go_top(); !data->eof(); data->skip(1))
        if (!data->deleted()) ++n;
    data->CLOSE();
    return n;
}

bool CHANGEABLE(const std::string& code, const Value& owner) {
    if (letters_of_type(code) == 0) return true;
    util::ui().info_box(owner, "Information", "Letters Prepaired By This Letter Type\r\nYou can't Modify it");
    return false;
}

std::string build_data_table(const std::string& code) {
    if (std::string fault = code_path_fault(code); !fault.empty()) return fault;
    const std::string c = rt::alltrim(code);
    const std::string dbf = type_file(c, ".DBF"), cdx = type_file(c, ".CDX");
    std::vector<dbf::FieldDef> fields{{"FLMNO", 'N', 5, 0}};
    for (const Parameter& p : parameters(c)) {
        // A parameter whose name is not a plain field name, or whose type is not a single
        // character, gets no column; the others are still created.
        if (!tables::plain_field_name(p.field) || p.type.size() != 1) continue;
        fields.push_back({p.field, p.type[0], p.width, p.decimals});
    }
    // The old table goes only when nobody has it open: held alone for the
    // check, then erased with its index.
    if (os::is_file(dbf)) {
        // Tested before anything is erased, so a table in use leaves both old files in place.
        if (!free_to_erase(dbf))
            return "The data table " + c + ".DBF of this Letter Type is in use at another station.\r\n"
                   "The Letter Type was not saved.";
        if (!os::erase_file(dbf))
            return "The data table " + c + ".DBF of this Letter Type could not be erased.\r\n"
                   "The Letter Type was not saved.";
    }
    // Tested apart from the table, so an index left behind without its table is cleared too.
    if (os::is_file(cdx) && !os::erase_file(cdx))
        return "The index " + c + ".CDX of this Letter Type could not be erased.\r\nThe Letter Type was not saved.";
    try {
        dbf::Table::create(os::resolve(dbf), fields);
    } catch (const rt::Error& e) {
        return "The data table " + c + ".DBF could not be created: " + e.text();
    }
    // Creating the table does not give an open server, so it is opened again, unshared, to build
    // the index on FLMNO under a tag named by the code.
    rt::Ref<DBFSERVER> made = alone(dbf);
    if (!made || !made->used()) return "The data table " + c + ".DBF could not be opened to build its index.";
    made->create_order(Value(c), cdx, "FLMNO", Value(rt::compile("FLMNO")));
    made->CLOSE();
    return {};
}

bool data_table_in_use(const std::string& code) {
    const std::string dbf = type_file(code, ".DBF");
    return !dbf.empty() && os::is_file(dbf) && !free_to_erase(dbf);
}

// A refused code returns its fault text and erases nothing. Otherwise a failure does not stop the
// loop: the remaining files are still tried, and the result lists the failures, such as "REM1.TXT,
// REM1.CDX".
std::string erase_type_files(const std::string& code) {
    if (std::string fault = code_path_fault(code); !fault.empty()) return fault;
    std::string left;
    for (const char* ext : {".TXT", ".DBT", ".DBF", ".CDX"}) {
        const std::string f = type_file(code, ext);
        if (os::is_file(f) && !os::erase_file(f)) left += (left.empty() ? "" : ", ") + rt::alltrim(code) + ext;
    }
    return left;
}

}  // namespace mailing::letters

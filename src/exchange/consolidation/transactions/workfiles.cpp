/*
 * Defines the layouts of the consolidation's work tables, creates those tables empty, and removes
 * them and the XML files when they are done with. A single layout list feeds everything: a table
 * name is looked up in it, turned into a structure array, and that array into the field
 * definitions a new file is made from. The batch column's width, the branch code and the opening
 * date are read from the global objects on every call, with a fallback when those objects are not
 * there. The functions that create and delete files work in the default directory, apart from the
 * XML files, which have a fixed folder.
 */
#include "exchange/consolidation/transactions/workfiles.h"

#include <initializer_list>

#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/globalconst.names.h"
#include "platform/dbf/files.h"
#include "platform/dbf/table.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"

namespace consolidation {

using rt::Value;

namespace {

// One field of a work table: its name, its dBASE type letter (C text, N number, D date), its width
// and its decimals.
struct Column {
    const char* name;
    char type;
    int width;  // 0 for the batch number: BHNOWIDTH
    int dec;
};
// A table's name in capitals, as layout_of compares it, with its fields.
struct Layout {
    const char* table;
    std::vector<Column> columns;
};

// The layouts, every field in file order.
const std::vector<Layout>& layouts() {
    // Built once, at the first call, and kept for the life of the program, so the pointers
    // layout_of hands out stay valid. Widths limit what an export may write: T2's C has 8
    // characters for a three-character series and a five-character number, while C in M3 and T1
    // has 7. B in T1 is the one column with width 0.
    static const std::vector<Layout> all{
        {"M1", {{"Z", 'C', 2, 0},   {"D", 'D', 10, 0},  {"C", 'C', 7, 0},   {"N", 'C', 50, 0},  {"G", 'C', 40, 0},
                {"A1", 'C', 20, 0}, {"A2", 'N', 15, 2}, {"A3", 'N', 15, 2}, {"A4", 'N', 3, 0},  {"A6", 'N', 3, 0},
                {"A7", 'C', 30, 0}, {"A8", 'C', 30, 0}, {"A9", 'C', 30, 0}, {"C1", 'C', 30, 0}, {"C3", 'C', 7, 0},
                {"C4", 'C', 20, 0}, {"C5", 'C', 20, 0}, {"C6", 'C', 20, 0}, {"C7", 'C', 20, 0}, {"C8", 'C', 20, 0},
                {"C9", 'C', 20, 0}, {"D1", 'C', 30, 0}, {"D2", 'C', 30, 0}, {"D3", 'C', 40, 0}, {"D4", 'C', 20, 0},
                {"D5", 'D', 10, 0}, {"D6", 'C', 20, 0}, {"D7", 'C', 10, 0}}},
        {"M2", {{"Z", 'C', 2, 0},   {"D", 'D', 10, 0},  {"C", 'C', 20, 0}, {"N", 'C', 40, 0},  {"Y", 'C', 40, 0},
                {"I", 'D', 10, 0},  {"E", 'D', 10, 0},  {"O", 'N', 5, 2},  {"B", 'N', 12, 2},  {"A", 'C', 90, 0},
                {"H", 'D', 10, 0},  {"S", 'D', 10, 0},  {"P", 'C', 7, 0},  {"A1", 'C', 15, 0}, {"A2", 'C', 7, 0},
                {"A3", 'N', 12, 2}, {"A4", 'N', 12, 2}, {"A5", 'C', 1, 0}, {"A6", 'N', 5, 2},  {"A7", 'C', 1, 0},
                {"A8", 'C', 12, 0}, {"A9", 'C', 50, 0}, {"B1", 'C', 1, 0}, {"B2", 'C', 80, 0}}},
        {"M3", {{"Z", 'C', 2, 0},  {"D", 'D', 10, 0}, {"C", 'C', 7, 0},   {"Y", 'C', 20, 0},  {"R", 'C', 25, 0},
                {"A", 'N', 15, 2}, {"H", 'N', 15, 2}, {"P", 'C', 7, 0},   {"U", 'C', 5, 0},   {"N", 'C', 40, 0},
                {"I", 'N', 10, 2}, {"A1", 'N', 9, 2}, {"A2", 'D', 10, 0}, {"A3", 'N', 5, 2},  {"A4", 'N', 10, 2},
                {"A5", 'N', 5, 2}, {"A7", 'C', 5, 0}, {"A8", 'N', 1, 0},  {"A9", 'C', 10, 0}, {"B1", 'D', 10, 0},
                {"B2", 'C', 1, 0}, {"B3", 'C', 6, 0}, {"B4", 'D', 10, 0}, {"B5", 'N', 10, 2}, {"B6", 'C', 30, 0},
                {"B7", 'C', 7, 0}, {"B8", 'N', 9, 2}, {"B9", 'N', 1, 0},  {"C1", 'C', 1, 0},  {"C2", 'C', 1, 0},
                {"C3", 'C', 5, 0}, {"C4", 'N', 1, 0}, {"C5", 'C', 7, 0},  {"C6", 'C', 30, 0}, {"C7", 'C', 40, 0}}},
        {"M4", {{"Z", 'C', 2, 0}, {"D", 'D', 10, 0}, {"C", 'C', 7, 0}, {"N", 'C', 50, 0}, {"G", 'C', 40, 0}}},
        {"M5", {{"Z", 'C', 2, 0},   {"D", 'D', 10, 0},  {"C", 'C', 7, 0},   {"N", 'C', 50, 0},  {"G", 'C', 40, 0},
                {"T", 'C', 10, 0},  {"A1", 'C', 7, 0},  {"A2", 'C', 10, 0}, {"A3", 'C', 10, 0}, {"A4", 'C', 50, 0},
                {"A5", 'C', 20, 0}, {"A6", 'C', 20, 0}, {"A7", 'C', 7, 0},  {"A8", 'C', 7, 0},  {"A9", 'C', 15, 0},
                {"B1", 'N', 4, 0},  {"B2", 'C', 1, 0},  {"B3", 'N', 5, 2},  {"C1", 'N', 6, 0},  {"C2", 'N', 6, 0},
                {"C3", 'D', 10, 0}, {"C5", 'N', 1, 0},  {"C6", 'N', 1, 0},  {"C7", 'N', 15, 0}}},
        {"T1", {{"Z", 'C', 2, 0},   {"D", 'D', 10, 0},  {"C", 'C', 7, 0},   {"P", 'C', 7, 0},   {"B", 'C', 0, 0},
                {"M", 'N', 12, 2},  {"X", 'D', 10, 0},  {"Q", 'N', 12, 4},  {"O", 'N', 12, 4},  {"R", 'N', 12, 2},
                {"N", 'N', 12, 2},  {"V", 'N', 12, 2},  {"S", 'N', 8, 2},   {"U", 'N', 8, 2},   {"L", 'N', 8, 2},
                {"A", 'N', 15, 2},  {"A2", 'D', 10, 0}, {"A3", 'N', 7, 0},  {"A4", 'N', 4, 0},  {"A5", 'N', 7, 2},
                {"A6", 'N', 7, 2},  {"A7", 'C', 7, 0},  {"A8", 'N', 4, 0},  {"A9", 'N', 18, 2}, {"B1", 'N', 7, 2},
                {"B2", 'N', 1, 0},  {"B3", 'C', 1, 0},  {"B4", 'N', 5, 2},  {"B5", 'N', 5, 2},  {"B6", 'C', 1, 0},
                {"B7", 'N', 7, 2},  {"B8", 'C', 1, 0},  {"B9", 'N', 5, 2},  {"C1", 'N', 7, 2},  {"C2", 'C', 1, 0},
                {"C3", 'N', 8, 2},  {"C4", 'N', 15, 0}, {"E3", 'C', 1, 0},  {"E4", 'C', 1, 0},  {"E5", 'C', 5, 0},
                {"E6", 'C', 1, 0},  {"E7", 'N', 12, 2}, {"C5", 'C', 50, 0}, {"C6", 'C', 7, 0},  {"C7", 'C', 7, 0},
                {"C8", 'C', 7, 0},  {"E8", 'N', 4, 0},  {"F1", 'C', 10, 0}, {"F2", 'C', 30, 0}, {"F3", 'N', 12, 2},
                {"F4", 'N', 12, 2}, {"F5", 'C', 1, 0},  {"F6", 'N', 5, 2},  {"F7", 'N', 1, 0}}},
        {"T2",
         {{"Z", 'C', 2, 0},
          {"D", 'D', 10, 0},
          {"C", 'C', 8, 0},
          {"T", 'C', 7, 0},
          {"N", 'C', 30, 0},
          {"A", 'N', 15, 2},
          {"S", 'C', 40, 0}}},
        {"M6", {{"Z", 'C', 2, 0},  {"D", 'D', 10, 0}, {"C", 'C', 7, 0},  {"N", 'C', 35, 0}, {"A", 'C', 30, 0},
                {"B", 'C', 30, 0}, {"F", 'C', 30, 0}, {"S", 'C', 30, 0}, {"P", 'C', 20, 0}, {"I", 'C', 7, 0},
                {"T", 'N', 3, 0},  {"L", 'C', 25, 0}, {"O", 'C', 20, 0}, {"M", 'C', 20, 0}, {"E", 'C', 50, 0},
                {"G", 'C', 1, 0},  {"H", 'C', 25, 0}, {"J", 'C', 25, 0}, {"K", 'D', 10, 0}, {"R", 'N', 1, 0},
                {"Q", 'N', 1, 0}}},
        {"T3", {{"Z", 'C', 2, 0},   {"D", 'D', 10, 0},  {"A1", 'C', 7, 0},  {"A2", 'C', 10, 0}, {"A3", 'C', 1, 0},
                {"A4", 'C', 7, 0},  {"A5", 'C', 7, 0},  {"A6", 'N', 5, 2},  {"A7", 'N', 8, 5},  {"A8", 'C', 7, 0},
                {"A9", 'N', 8, 5},  {"B1", 'C', 1, 0},  {"B2", 'C', 10, 0}, {"B3", 'N', 1, 0},  {"B4", 'N', 1, 0},
                {"B5", 'N', 1, 0},  {"B6", 'N', 1, 0},  {"B7", 'N', 1, 0},  {"B8", 'N', 1, 0},  {"B9", 'N', 8, 5},
                {"C1", 'N', 1, 0},  {"C2", 'N', 8, 5},  {"C3", 'N', 8, 5},  {"C4", 'N', 1, 0},  {"C5", 'C', 10, 0},
                {"C6", 'C', 20, 0}, {"C7", 'C', 10, 0}, {"C8", 'C', 10, 0}, {"C9", 'N', 1, 0}}},
    };
    return all;
}

// Finds a layout by name, whatever its case or surrounding blanks. T1Temp has no entry of its own
// and takes T1's, so a change to T1 changes both. An unknown name gives a null pointer, which the
// caller must check.
const Layout* layout_of(const std::string& table) {
    const std::string name = rt::upper(rt::alltrim(table)) == "T1TEMP" ? "T1" : rt::upper(rt::alltrim(table));
    for (const Layout& l : layouts())
        if (name == l.table) return &l;
    return nullptr;
}

// Width of the batch number column. Without the global object, or with a setting that is not a
// number or not above zero, it is 10, so the column never gets a width of 0.
int batch_width() {
    const Value w =
        GOGLOBALCONST.is_object() ? rt::access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::BHNOWIDTH()) : Value();
    const int64_t n = w.is_number() ? w.as_int() : 0;
    return n > 0 ? static_cast<int>(n) : 10;
}

// Joins the two as they are, so the default directory must already end in its separator.
std::string in_default(const std::string& file) { return rt::settings().default_dir + file; }

}  // namespace

// The last two characters of the company's ISNO: "0001" gives "01", and "7" stays "7", without
// padding. With no company object the result is empty. It fills the two-character Z column and
// ends the names of the XML files.
std::string branch_id() {
    const Value code =
        GOCURCOMPANY.is_object() ? rt::access(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO()) : Value();
    // Blanks go first, or a code padded on the right would give two blanks as its last characters.
    const std::string c = rt::alltrim(rt::string_or_text(code));
    return c.size() <= 2 ? c : c.substr(c.size() - 2);
}

// The day before STARTFY: for 1 April 2023 it gives 31 March 2023.
rt::Value opening_date() {
    const Value start =
        GOGLOBALCONST.is_object() ? rt::access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY()) : Value();
    // A missing or empty start is caught before the subtraction, which would otherwise turn day 0
    // into day -1. The caller gets an empty date instead.
    if (!start.is_date() || start.date_value() == 0) return Value::empty_date();
    return Value::date(start.date_value() - 1);
}

// Ends in a backslash, because callers append the file name directly.
std::string xml_folder() { return "C:\\QX\\MrwlTemp\\"; }

bool make_xml_folder() {
    // Takes off the closing backslash, so the folder is tested and created by its bare name.
    const std::string folder = xml_folder().substr(0, xml_folder().size() - 1);
    if (os::is_dir(folder)) return true;
    // The parent comes first, since the inner folder needs it. What the two calls return is not
    // looked at: the parent may well exist already, and the last check alone decides the result.
    os::make_dir("C:\\QX");
    os::make_dir(folder);
    return os::is_dir(folder);
}

// The tables CREATEFILES makes, in that order. Each name must be one layout_of knows, or its
// structure comes out empty.
const std::vector<std::string>& work_tables() {
    static const std::vector<std::string> names{"M1", "M2", "M3", "M4", "M5", "T1", "T1Temp", "T2", "M6", "T3"};
    return names;
}

// The structure as an array of {name, type, width, decimals}, one entry per field in file order.
// An unknown table gives an empty array, not an error.
rt::Array work_structure(const std::string& table) {
    rt::Array out;
    const Layout* l = layout_of(table);
    if (!l) return out;
    // Width 0 is replaced here, so callers see the real batch width, for instance 10 when nothing
    // is set.
    for (const Column& c : l->columns)
        out.add(Value(rt::Array{Value(c.name), Value(std::string(1, c.type)),
                                Value(int64_t{c.width ? c.width : batch_width()}), Value(int64_t{c.dec})}));
    return out;
}

// Creates each work table anew and empty. A table that fails does not stop the others: its message
// is added as "M3: ..." on a line of its own, and an empty result means that all were made.
std::string CREATEFILES() {
    std::string problems;
    for (const std::string& t : work_tables()) {
        std::vector<dbf::FieldDef> defs;
        for (const Value& v : work_structure(t)) {
            // Array positions count from 1: name, type, width, decimals, as work_structure puts
            // them. The type is a text of one character, of which the first is taken.
            const rt::Array& r = v.array_value();
            defs.push_back({std::string(r.get(1).as_string()), r.get(2).as_string()[0],
                            static_cast<int>(r.get(3).as_int()), static_cast<int>(r.get(4).as_int())});
        }
        const std::string path = dbf::resolve_path(in_default(t + ".DBF"));
        try {
            // The index file beside the table is erased once the new table exists, because its
            // entries would point to rows that are gone. If the creation throws, the index is left
            // as it was.
            dbf::Table::create(path, defs);
            dbf::erase_file(dbf::companion_path(path, ".CDX"));
        } catch (rt::Error& e) {
            problems += (problems.empty() ? "" : "\r\n") + t + ": " + e.text();
        }
    }
    return problems;
}

// First part of each XML file's name; the branch code and ".xml" follow.
const std::vector<std::string>& xml_names() {
    static const std::vector<std::string> names{"Account", "Voucher", "Doctor",      "Customer",   "Vendor",
                                                "Patient", "Tax",     "StockMaster", "StockDetail"};
    return names;
}

// Removes what an export run leaves behind: the .Dbf and .Imp files of the listed tables and the
// branch's XML files. A file that is not there is passed over, so a second call does no harm, and
// nothing is reported back.
void DELETEFILES() {
    for (const char* t : {"M1", "M2", "M3", "M4", "M5", "M6", "T1", "T2", "T3"}) {
        for (const char* ext : {".Dbf", ".Imp"}) {
            const std::string file = in_default(std::string(t) + ext);
            if (dbf::file_exists(file)) dbf::erase_file(file);
        }
    }
    // The branch code is part of the file names, so the company must be the one the files were
    // written for. With branch "01" the first is C:\QX\MrwlTemp\Account01.xml.
    const std::string id = branch_id();
    for (const std::string& n : xml_names()) {
        const std::string file = xml_folder() + n + id + ".xml";
        if (dbf::file_exists(file)) dbf::erase_file(file);
    }
}

}  // namespace consolidation

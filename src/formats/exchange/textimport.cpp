/*
 * Reads a text format into the format table. The first line that is not a comment is the layout
 * line, which gives a count of lines for each block; from these counts a row maker works out where
 * the blocks begin, and import_with checks the result and has UPDATEFMTFILE store it inside
 * guarded_write. Two row makers exist: the general one divides some older blocks into stored
 * blocks, the accounts one keeps the names of its block list. The default-format functions use the
 * same import when a text file is there and its import is accepted, and otherwise have the format
 * table create the defaults.
 */
#include "formats/exchange/textimport.h"

#include <algorithm>
#include <cmath>

#include "core/ui.h"
#include "formats/exchange/blocklists.h"
#include "formats/exchange/dosconversion.h"
#include "formats/exchange/formatguard.h"
#include "formats/names.fn.h"
#include "formats/print/callables.h"
#include "formats/print/fmtreportac.names.h"
#include "formats/store/doctypes.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/files.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/format.h"
#include "settings/format.names.h"
#include "util/context.h"
#include "util/files.h"
#include "util/fmtload.h"

using rt::Value;

namespace formats::exchange {

namespace textimport_cpp {

using rt::Value;

bool starts(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }
bool ends(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Cuts off decimals; a value that is not finite counts as 0.
long whole(double d) { return std::isfinite(d) ? static_cast<long>(d) : 0; }

// The families of documents whose older blocks are split into stored
// blocks; only the plain codes of an edition name them.
enum class Family { None, Invoice, Packing, Return, Purchase };

// Each edition recognises only its own codes, and the second has no purchase family. The
// comparison is exact, so a code with blanks about it belongs to no family and its blocks are not
// divided.
Family family_of(const std::string& code) {
    if (second_edition()) {
        if (code == "WS") return Family::Invoice;
        if (code == "WK") return Family::Packing;
        if (code == "WR" || code == "WL") return Family::Return;
        return Family::None;
    }
    if (code == "SI") return Family::Invoice;
    if (code == "PK") return Family::Packing;
    if (code == "PR" || code == "SR") return Family::Return;
    if (code == "PI") return Family::Purchase;
    return Family::None;
}

// Collects the block rows {block, first line, count} in the form that regroup_lines and
// UPDATEFMTFILE take.
class Rows {
public:
    // A negative count, which a division of a short block can give, is stored as 0.
    void add(const std::string& block, long first, long count) {
        rows_.add(Value(rt::Array{Value(block), Value(static_cast<int32_t>(first)),
                                  Value(static_cast<int32_t>(std::max(count, 0L)))}));
    }
    // Moves the rows out, so it is the last call on the object.
    rt::Array take() { return std::move(rows_); }
    size_t size() const { return rows_.size(); }

private:
    rt::Array rows_;
};

// The stored blocks an older block becomes (rows added at `start`); false
// when the block keeps its name.
bool split(Family f, const std::string& old_name, long start, long n, const std::string& layout, Rows& rows) {
    // Every count of a split is 0 when the older block has no lines.
    auto c = [n](long count) { return n == 0 ? 0 : count; };
    // Names are compared in upper case, so the caller must raise them. The first three are plain
    // renamings that keep the place and the count.
    if (f == Family::Invoice) {
        if (old_name == "CMFOOTER") return rows.add("BottomLine", start, n), true;
        if (old_name == "LINES") return rows.add("TopLine", start, n), true;
        if (old_name == "CMBLANK") return rows.add("blnkline", start, n), true;
        if (old_name == "SIRETURN" || old_name == "CMRETURN") {
            long d = whole(layout_value(old_name == "SIRETURN" ? "SiRetDtl" : "CmRetDtl", layout));
            if (n != 0 && d == 0) d = 1;
            rows.add("SiRetHLine", start, c(2));
            rows.add("SiRetDtl", start + 2, c(d));
            rows.add("SiRetFLine", start + 2 + d, c(1));
            return true;
        }
        if (old_name == "REPLLINE" || old_name == "CMREPL") {
            // The last line is the detail and those before it the header: 4 lines from 20 give 20
            // to 22 and 23.
            rows.add("ReplHLine", start, c(n - 1));
            rows.add("ReplDLine", start + n - 1, c(1));
            return true;
        }
        if (old_name == "DISCDTLLINE") {
            rows.add("DiscDtlItemLine", start, c(1));
            rows.add("DiscDtlFooterLine", start + 1, c(n - 1));
            return true;
        }
        if (old_name == "TAXLINE") {
            rows.add("TaxDLine", start, c(1));
            rows.add("TaxFLine", start + 1, c(n - 1));
            return true;
        }
        if (old_name == "CRLINE") {
            // Counted from the end: the last 3 lines are the footer, the one before them the
            // detail, the rest the header. 7 lines from 10 give 10 to 12, 13, and 14 to 16.
            rows.add("CrHLine", start, c(n - 4));
            rows.add("CrDLine", start + n - 4, c(1));
            rows.add("CrFLine", start + n - 3, c(3));
            return true;
        }
        if (old_name == "PORDERLINE") {
            // A fixed division into 4, 1 and 1 lines; n matters only in that 0 makes all three
            // empty.
            rows.add("POrderHLine", start, c(4));
            rows.add("POrderDLine", start + 4, c(1));
            rows.add("POrderFLine", start + 5, c(1));
            return true;
        }
    }
    if (f == Family::Packing && old_name == "PKRTN") {
        rows.add("PKRTNHEADER", start, c(2));
        rows.add("PKRTNDETAIL", start + 2, c(n - 2));
        return true;
    }
    if (f == Family::Return && old_name == "CRLINE") {
        // The footer is 2 lines here, not 3 as for invoices: 6 lines from 10 give 10 to 12, 13,
        // and 14 and 15.
        rows.add("CRHLine", start, c(n - 3));
        rows.add("CRDLine", start + n - 3, c(1));
        rows.add("CRFLine", start + n - 2, c(2));
        return true;
    }
    if (f == Family::Purchase && old_name == "CRLINE") {
        rows.add("CrHLine", start, c(n - 4));
        rows.add("CrDLine", start + n - 4, c(1));
        rows.add("CrFLine", start + n - 3, c(3));
        return true;
    }
    // Nothing has been added at this point, so the caller adds the block under its own name.
    return false;
}

long count_of(const Value& row) { return row.is_array() ? static_cast<long>(row.array_value().get(3).as_int()) : 0; }

// The loaded line list of a file: through the conversion of a DOS-version
// file, or read as it stands.
rt::Array load_lines(const Value& file, const std::string& kind) {
    rt::Array lines;
    if (kind == "D") {
        rt::Array pairs;
        std::string data;
        formats::exchange::DosConversion(pairs, data).win_lines(file, lines);
        return lines;
    }
    // The lines come back through the array handed over, which is why it is made before the call
    // and returned after it.
    LOADFORMAT(file, Value(lines), GOMAINWINDOW, Value(false));
    return lines;
}

// Where the item of the name stands, its first occurrence at p: text
// before it that does not end an item makes that occurrence the tail of a
// longer name ("Lines" in "HeadLines"), and a later one is taken.
size_t item_position(const std::string& layout, const std::string& u, const std::string& n, size_t p) {
    // In "HeadLines:=2,Lines:=5" the name "Lines" is first found at 4. "Head" before it does not
    // end an item, so the search goes on from 9 and gives 13. Only one further occurrence is
    // tried, and when there is none the first stands.
    std::string before = rt::alltrim(layout.substr(0, p));
    if (starts(before, "{||")) before = rt::alltrim(before.substr(3));
    if (!before.empty() && !ends(before, ",") && !ends(before, ",;")) {
        size_t q = u.find(n, p + n.size());
        if (q != std::string::npos) return q;
    }
    return p;
}

// The value of a layout-line item as the runtime reads a number.
Value layout_number(const std::string& name, const std::string& layout) {
    // The position found in the upper-case copy is used in the original text, so the two must have
    // the same length.
    const std::string u = rt::upper(layout);
    const std::string n = rt::upper(name);
    if (n.empty()) return Value(0);
    size_t p = u.find(n);
    if (p == std::string::npos) return Value(0);
    p = item_position(layout, u, n, p);
    const std::string after = rt::alltrim(layout.substr(p + n.size()));
    // A name without ":=" after it reads as 0, the same as a missing item, so callers cannot tell
    // "not given" from a count of 0.
    if (!starts(after, ":=")) return Value(0);
    // Ten characters from the third on, which skips ":=". For ":=12,CMFOOTER" that is
    // "12,CMFOOTE", and the number read ends at the comma: 12.
    return rt::val(rt::substr(after, 3, 10));
}

Value UPDATEMEMVAR(rt::Args a) {
    const std::string name = rt::string_or_empty(a[0]);
    const std::string text = rt::string_or_empty(a[1]);
    // The third argument chooses: true gives back the whole layout text with the fourth argument
    // set in, otherwise the item's value is read.
    if (rt::is_true(a[2])) return Value(set_layout_value(name, text, rt::string_or_empty(a[3])));
    return layout_number(name, text);
}

Value ISDBFFILE(rt::Args a) { return Value(is_dbf_file(a[0])); }
Value IMPORTTEXTFORMAT(rt::Args a) { return Value(import_text_format(a[0], a[1], a[2], a[3], a[4])); }
Value CREATEDEFAULTFMT(rt::Args a) { return Value(create_default_format(a[0], a[1], a[2], a[3])); }

const Callable kTextImport[] = {
    {"UPDATEMEMVAR", &UPDATEMEMVAR, 4},
    {"ISDBFFILE", &ISDBFFILE, 1},
    {"IMPORTTEXTFORMAT", &IMPORTTEXTFORMAT, 5},
    {"CREATEDEFAULTFMT", &CREATEDEFAULTFMT, 4},
};

}  // namespace textimport_cpp

double layout_value(const std::string& name, const std::string& layout) {
    using namespace textimport_cpp;
    return layout_number(name, layout).number_value();
}

std::string set_layout_value(const std::string& name, const std::string& layout, const std::string& value) {
    using namespace textimport_cpp;
    const std::string u = rt::upper(layout);
    const std::string n = rt::upper(name);
    // An empty name or one that is not in the text gives the layout back unchanged; an item is
    // never added.
    if (n.empty()) return layout;
    size_t p = u.find(n);
    if (p == std::string::npos) return layout;
    // The item is found as a read finds it: the first item after "{||"
    // is an item, so that the count of "lines" does not go into a later
    // "FooterLines".
    p = item_position(layout, u, n, p);
    // With "{||Lines:=3,CMFOOTER:=2}" and "12" for "Lines", the head is "{||Lines:=" and the old
    // value runs up to the comma, giving "{||Lines:=12,CMFOOTER:=2}". The last item has no comma
    // after it, so its value ends at the brace.
    std::string head = rt::alltrim(layout.substr(0, p + n.size()));
    std::string rest = rt::alltrim(layout.substr(p + n.size()));
    if (starts(rest, ":=")) {
        rest.erase(0, 2);
        head += ":=";
    }
    std::string remainder;
    if (size_t comma = rest.find(','); comma != std::string::npos)
        remainder = rest.substr(comma);
    else if (size_t brace = rest.find('}'); brace != std::string::npos)
        remainder = rest.substr(brace);
    return head + value + remainder;
}

bool is_dbf_file(const Value& file) {
    using namespace textimport_cpp;
    const std::string path = DEFAULTDIR(file);
    int h = rt::file_open(path, rt::FO_READ | rt::FO_SHARED);
    if (h < 0) {
        core::ui().error_box(GOMAINWINDOW, "Can not open file " + path);
        return false;
    }
    std::string head;
    const int64_t n = rt::file_read(h, head, 3);
    // A failed read answers a negative number and is treated like an empty file: not a DBF file.
    head.resize(n > 0 ? static_cast<size_t>(n) : 0);
    rt::file_close(h);
    // The first byte alone decides. It is compared unsigned, so that the result does not depend on
    // whether char has a sign.
    return !head.empty() && static_cast<unsigned char>(head[0]) == 0x03;
}

rt::Array text_format_rows(const std::string& doc_type, const std::string& layout, long lines, size_t* computed_tail) {
    using namespace textimport_cpp;
    if (computed_tail) *computed_tail = 0;
    Rows rows;
    double cash_memo = 0;
    if ((second_edition() && doc_type == "WS") || (!second_edition() && doc_type == "SI"))
        cash_memo = layout_value("CMFOOTER", layout);
    const rt::Array list = text_format_blocks(Value(doc_type), Value(cash_memo));
    if (list.empty()) return rows.take();
    const Family f = family_of(doc_type);
    rows.add(rt::string_or_empty(list.get(1).array_value().get(2)), 1, 1);
    long start = 2;
    for (size_t i = 2; i <= list.size(); ++i) {
        const std::string name = rt::string_or_empty(list.get(i).array_value().get(2));
        long n = whole(layout_value(name, layout));
        const size_t before = rows.size();
        const bool computed = n == 0 && i == list.size();
        if (computed) n = lines - start;
        if (!split(f, rt::upper(rt::alltrim(name)), start, n, layout, rows)) rows.add(name, start, n);
        // Dividing the last block can make up to three rows, so their number is reported and not
        // just that there was a computed block.
        if (computed && computed_tail) *computed_tail = rows.size() - before;
        // Moves on by the older block's own count, not by the sum of its parts, so a division
        // cannot shift the blocks after it.
        start += n;
    }
    return rows.take();
}

namespace textimport_cpp {

using RowsOf = rt::Array (*)(const std::string&, const std::string&, long, size_t*);

// Answers true on every path, also when nothing was imported; whether the format now holds the
// file's lines is told only through `stored`, which may be null.
bool import_with(RowsOf rows_of, const Value& doc_type, const Value& id, const Value& file, const Value& ask,
                 const Value& kind, bool* stored) {
    if (stored) *stored = false;
    // A kind that is not a string means "W"; only "D" goes through the DOS conversion.
    const std::string k = kind.is_string() ? rt::string_or_empty(kind) : "W";
    const rt::Array lines = load_lines(file, k);
    const std::string shown_name = rt::alltrim(rt::string_or_empty(file));
    if (lines.empty()) {
        core::ui().error_box(GOMAINWINDOW, "Not Converted " + shown_name + "\r\nUse Import Format Option");
        return true;
    }
    long usable = 0;
    std::string layout;
    for (const Value& l : lines) {
        // The layout line is counted in `usable` too, which matches its own row of count 1 in the
        // sum claimed below.
        const std::string text = rt::string_or_empty(l);
        if (starts(text, "*")) continue;
        if (usable++ == 0) layout = text;
    }
    // Only comments: nothing to store.
    if (usable == 0) return true;

    const std::string code = rt::string_or_empty(doc_type);
    size_t tail = 0;
    const rt::Array rows = rows_of(code, layout, static_cast<long>(lines.size()), &tail);
    if (rows.empty()) {
        core::ui().error_box(
            GOMAINWINDOW, "Not Converted " + shown_name + "\r\nNo Blocks known for Format Type " + rt::alltrim(code));
        return true;
    }
    // A file that holds fewer lines than its layout line gives for its
    // blocks was cut short (a copy broken off): storing it would replace
    // the format with part of one. The last block without a count takes
    // what there is.
    long claimed = 0;
    // The rows of the computed last block are left out, as their counts do not come from the
    // layout line. With 5 rows and a tail of 3, only rows 1 and 2 are added up.
    for (size_t i = 1; i + tail <= rows.size(); ++i) claimed += count_of(rows.get(i));
    if (claimed > usable) {
        core::ui().error_box(
            GOMAINWINDOW, "Not Converted " + shown_name + "\r\nThe file holds fewer lines than its first line gives");
        return true;
    }
    const int number = id.is_number() ? static_cast<int>(id.as_int()) : 0;
    const Value rows_value(rows);
    const Value lines_value(lines);
    // The expected content comes from the same rows and lines the writer gets, so the guard can
    // compare what was stored with what was meant.
    const WriteOutcome outcome = guarded_write(number, array_content(regroup_lines(rows_value, lines_value)), [&] {
        const Value answer = rt::call_function(names::formats::fn::UPDATEFMTFILE(),
                                               {doc_type, id, rows_value, lines_value, Value(rt::is_true(ask))});
        // An answer that is not a logical value counts as success; the guard's comparison still
        // decides the outcome.
        return !answer.is_logical() || answer.logical_value();
    });
    // A declined overwrite leaves this false as well, not just a failed write.
    if (stored) *stored = outcome == WriteOutcome::Written;
    return true;
}

}  // namespace textimport_cpp

bool import_text_format(const Value& doc_type, const Value& id, const Value& file, const Value& ask, const Value& kind,
                        bool* stored) {
    return textimport_cpp::import_with(&text_format_rows, doc_type, id, file, ask, kind, stored);
}

bool import_accounts_text_format(const Value& doc_type, const Value& id, const Value& file, const Value& ask,
                                 const Value& kind, bool* stored) {
    return textimport_cpp::import_with(&accounts_text_format_rows, doc_type, id, file, ask, kind, stored);
}

// Works like text_format_rows but without dividing blocks: each block of the list gives exactly
// one row, so a computed tail is always 1. The document type is trimmed before its block list is
// looked up.
rt::Array accounts_text_format_rows(const std::string& doc_type, const std::string& layout, long lines,
                                    size_t* computed_tail) {
    using namespace textimport_cpp;
    if (computed_tail) *computed_tail = 0;
    Rows rows;
    const rt::Array list = formats::format_blocks(rt::alltrim(doc_type));
    if (list.empty()) return rows.take();
    rows.add(rt::string_or_empty(list.get(1).array_value().get(2)), 1, 1);
    long start = 2;
    for (size_t i = 2; i <= list.size(); ++i) {
        const std::string name = rt::string_or_empty(list.get(i).array_value().get(2));
        long n = whole(layout_value(name, layout));
        // The last block without a count takes the rest: lines `start` to
        // `lines` of the file, both counted.
        if (n == 0 && i == list.size()) {
            n = std::max(0L, lines - start + 1);
            if (computed_tail) *computed_tail = 1;
        }
        rows.add(name, start, n);
        start += n;
    }
    return rows.take();
}

// Uses the main window's own status method when it has one, and the general status text otherwise,
// so it also works without a main window.
void status_message(const std::string& text) {
    using namespace textimport_cpp;
    if (GOMAINWINDOW.is_object() && rt::is_method(*GOMAINWINDOW.as_object(), gui::msg::STATUSMESSAGE())) {
        rt::send(GOMAINWINDOW, gui::msg::STATUSMESSAGE(), {Value(text), Value(int32_t{1})});
        return;
    }
    core::ui().status_text(text);
}

namespace textimport_cpp {

using Importer = bool (*)(const Value&, const Value&, const Value&, const Value&, const Value&, bool*);

// Creates format `id` only when it does not exist yet. Every path answers true, including those
// where the table could not be opened or nothing was created, so the answer does not tell whether
// there is a format now.
bool create_with(Importer import, const Value& id, const Value& doc_type, const Value& file, const Value& argument) {
    rt::Ref<FORMAT> t = rt::ref_cast<FORMAT>(FORMAT::static_class().create({}));
    if (!t || !t->used()) return true;
    t->lib_setorder(names::FORMAT::Tag::FMT_MST());
    const int number = id.is_number() ? static_cast<int>(id.as_int()) : 0;
    if (t->ISFORMATEXIST(Value(number))) {
        t->CLOSE();
        return true;
    }
    const std::string path = DEFAULTDIR(file);
    if (!rt::find_file(path).empty()) {
        // A DBF file under this name ends the call: it is neither imported as text nor replaced by
        // defaults.
        if (is_dbf_file(Value(path))) {
            t->CLOSE();
            return true;
        }
        if (core::ui().yes_no_box(GOMAINWINDOW, "Import Format",
                                  "Do You want to Import Format\r\n from existing Text File")) {
            // Our own handle is closed first, because the import's guarded write needs the whole
            // format table free for its file lock.
            t->CLOSE();
            status_message("Import Format");
            import(doc_type, Value(number), Value(path), Value(true), Value(), nullptr);
            return true;
        }
    }
    // Reached when there is no file or the question was answered No. The table is still open here,
    // as the seek and CREATEFMT work on it.
    status_message("Creating Format");
    // Without a master row there is no document type to write the
    // defaults of.
    if (t->seek(Value(rt::padl(std::to_string(number), 3, '0')), false))
        rt::send(*t, names::TBWINFMTREPORTAC::Msg::CREATEFMT(), {argument});
    t->CLOSE();
    return true;
}

Value IMPORTTEXTFORMATAC(rt::Args a) { return Value(import_accounts_text_format(a[0], a[1], a[2], a[3], a[4])); }
Value CREATEDEFAULTFMTAC(rt::Args a) { return Value(create_accounts_default_format(a[0], a[1], a[2], a[3])); }

const Callable kAccountsTextImport[] = {
    {"IMPORTTEXTFORMATAC", &IMPORTTEXTFORMATAC, 5},
    {"CREATEDEFAULTFMTAC", &CREATEDEFAULTFMTAC, 4},
};

}  // namespace textimport_cpp

// This and the accounts variant differ only in the importer they pass on; the checks and the
// question are shared.
bool create_default_format(const Value& id, const Value& doc_type, const Value& file, const Value& argument) {
    return textimport_cpp::create_with(&import_text_format, id, doc_type, file, argument);
}

bool create_accounts_default_format(const Value& id, const Value& doc_type, const Value& file, const Value& argument) {
    return textimport_cpp::create_with(&import_accounts_text_format, id, doc_type, file, argument);
}

// Enters both sets of functions, so that the general and the accounts variants can be called by
// name.
void register_text_import() {
    add_callables(textimport_cpp::kTextImport);
    add_callables(textimport_cpp::kAccountsTextImport);
}

}  // namespace formats::exchange

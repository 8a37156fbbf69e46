/*
 * Goes through tables record by record and reports those whose key fields are blank, hold
 * characters outside 32 to 126 or, in two of the checks, name a code missing from a master's list.
 * A check wraps its server in a Rec, asks it for field slots, and builds a Scan: an ordered list
 * of tests with the texts that name a record. walk then moves the table, tells the Rec about every
 * move and appends a text line, and a row where the scan wants rows, for the first test that
 * fails. Slots have to be taken before the walk, and they mean something only to the Rec that gave
 * them. The checks return whether anything was found, and a table that could not be read to its
 * end counts as a finding.
 */
#include "admin/corruption/scans.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>

#include "core/dbfserver.names.h"
#include "core/opentable.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "core/walk.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-stock/challan.names.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/kn-stock/pkhdr.names.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/returns.h"
#include "tables/second-edition-sales/returns.names.h"
#include "tables/second-edition-sales/sihdr.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "util/files.h"

using rt::Value;

namespace corruption {

namespace scans_cpp {

// True when any byte lies outside 32 to 126, so a tab, a line break or an accented letter is
// enough. Empty text gives false; blank fields are left to the tests that use empty.
bool bad_chars(std::string_view text) {
    // Eight characters at a time: a byte below 32 borrows into its top bit,
    // one above 126 carries into it (or has it set already).
    constexpr uint64_t ones = 0x0101010101010101ull, tops = 0x8080808080808080ull;
    // Kept outside the loop because the byte loop goes on where the word loop stops: a text of 11
    // characters is one word and three single bytes.
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t w;
        // Copied rather than read through a cast pointer, as a field may start at any offset in
        // the record and need not be aligned for a 64-bit read.
        std::memcpy(&w, text.data() + i, 8);
        // For 31 the byte becomes 0x1F - 0x20 = 0xFF, with its top bit set; for 32 it becomes 0.
        // The ~w drops bytes that had the top bit already, which the next line catches. A borrow
        // can reach the next byte only from one below 32, so it cannot turn a good word into a bad
        // one.
        const uint64_t below = (w - ones * 32) & ~w;  // a byte below 32
        // 126 becomes 0x7F and passes, 127 becomes 0x80 and is caught. Only 255 carries into its
        // neighbour, and that byte is bad by itself, so the answer for the word stays right.
        const uint64_t above = (w + ones) | w;        // a byte above 126
        // Only the eight top bits carry the verdict; the other bits of both sums are left over
        // from the arithmetic.
        if ((below | above) & tops) return true;
    }
    for (; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 32 || c > 126) return true;
    }
    return false;
}

using rt::trim_view;

}  // namespace scans_cpp

// True means that the text does hold a bad character, the same sense as in the scans' own tests.
bool CHECKSTRCURR(const std::string& text) { return scans_cpp::bad_chars(text); }

// The line walk writes when a move failed. It is made from the server alone, so it names no record
// and has no row beside it.
std::string unreadable_finding(DBFSERVER& t) { return core::unfit_index_text(t); }

namespace scans_cpp {

// A field of a scan: its slot in the scan's record, found by name once.
struct Fld {
    // An index into the slots of the Rec that returned it; used with another Rec it would read
    // whatever field has that index there. The default 0 is the first slot, not a mark for "no
    // field".
    uint16_t slot = 0;
};

// The current record of a scan, read field by field as the tests ask. The
// scan finds each field's place and type once (`field`) before the walk;
// for each record the work area's record buffer is taken once (no copy)
// and a text field read in place at its offset, a date as its day number,
// and other values made once a record when a test asks for them.
class Rec {
public:
    // Keeps a reference to the server and pointers into its work area, so the table has to stay
    // open as long as the Rec is read. A server without a work area leaves both pointers null, and
    // then every field reads as NIL.
    explicit Rec(DBFSERVER& table) : t(table), area_(table.area()), table_(area_ ? &area_->table() : nullptr) {}
    // Public because walk moves the table and asks its record number through the same object the
    // tests read from.
    DBFSERVER& t;

    // The field of the table by name (a field it does not have reads as NIL).
    Fld field(const rt::Symbol& f) {
        // A field asked for twice shares one slot, and so shares the value cached for the record
        // as well.
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].name == f) return {static_cast<uint16_t>(i)};
        Slot sl;
        sl.name = f;
        // Positions count from 1, with 0 for a field the table lacks. Such a slot keeps
        // Kind::value and type 0, so it is blank to empty, neither number nor logical, and has no
        // bad characters.
        sl.pos = area_ ? t.field_pos(Value(f)) : 0;
        if (sl.pos) {
            // The field list counts from 0, hence the step down by one.
            const dbf::Field& def = table_->fields()[sl.pos - 1];
            sl.type = def.type;
            sl.kind = kind_of(def.type);
            sl.offset = def.offset;
            sl.len = def.len;
        }
        // Slots are added while a scan is being built. Growing the vector moves them, which is why
        // callers hold an index and not a pointer.
        slots_.push_back(std::move(sl));
        return {static_cast<uint16_t>(slots_.size() - 1)};
    }

    // The record moved: fields are read afresh.
    void moved() {
        // Makes every cached value stale at once without touching the slots; value compares the
        // numbers and refills a slot only when a test asks for it.
        ++generation_;
        // Taken anew for each record, so nothing here relies on the buffer staying in one place.
        // It is null until the first call, so no text or date field may be read before moved has
        // run.
        rec_ = area_ ? area_->record_bytes().data() : nullptr;
    }
    // Gives the runtime value, for tests that need more than text, such as the quantity in the
    // stock scan. The reference is good until the field is read for another record.
    const Value& get(Fld f) const { return value(slots_[f.slot]); }
    // The value is a number, a logical (a number or logical field always is).
    bool is_number(Fld f) const {
        const Slot& sl = slots_[f.slot];
        // A slot of a number type answers without reading the record. A missing field answers
        // false, which is how the batch scan notices a table without its price or quantity field.
        return sl.kind == Kind::number || (sl.pos && sl.kind == Kind::value && value(sl).is_number());
    }
    bool is_logical(Fld f) const {
        const Slot& sl = slots_[f.slot];
        // Answers from the field type for a logical field, so the content is not looked at; only
        // the remaining kinds have their value made.
        return sl.type == 'L' || (sl.pos && sl.kind == Kind::value && value(sl).is_logical());
    }
    // A text field as stored (a number as its text, other values empty).
    std::string s(Fld f) const { return std::string(text(f)); }
    // Not trimmed: a blank text field of ten characters gives ten blanks, not an empty view. It
    // points into the record buffer or the slot's cache, so it must not be kept past the record.
    std::string_view view(Fld f) const { return text(f); }
    // A copy, so it may outlive the record; the keys and row texts are built from copies like
    // this.
    std::string tr(Fld f) const { return std::string(trim(text(f))); }
    std::string_view trimmed_view(Fld f) const { return trim(text(f)); }
    // A number's text is never blank and has printable characters only, so
    // it need not be made for these two; the blanks a trim takes are
    // printable, so the characters are judged untrimmed.
    [[gnu::always_inline]] bool empty(Fld f) const {
        const Slot& sl = slots_[f.slot];
        // Compares in the record buffer and stops at the first character that is not a blank. Only
        // the blank counts as empty, so a field filled with zero bytes is not empty here and is
        // left for chr to find.
        if (sl.kind == Kind::text) {
            const char* p = rec_ + sl.offset;
            for (uint32_t i = 0; i < sl.len; ++i)
                if (p[i] != ' ') return false;
            return true;
        }
        // A number field is never empty, also when it holds 0. A document number of 0 therefore
        // passes the "may be zero" tests as long as the field has a number type.
        if (sl.kind == Kind::number) return false;
        // Reached for dates, logicals, memos and missing fields. All but a memo with text give an
        // empty view, so a date field is empty here whatever it holds; dates have to be asked
        // through date_empty.
        for (char c : text(sl))
            if (c != ' ') return false;
        return true;
    }
    [[gnu::always_inline]] bool chr(Fld f) const {
        const Slot& sl = slots_[f.slot];
        // The kind is tested first so that a number's text is not made just to be judged. Dates
        // and missing fields have an empty text and so no bad characters.
        return sl.kind != Kind::number && bad_chars(text(sl));
    }
    // The number text: a number in its default text form, trimmed; a text
    // field trimmed; anything else empty.
    std::string num(Fld f) const { return tr(f); }
    // Same answer as empty; the separate name marks the places where a document number is meant,
    // whatever type the table gives it.
    bool num_empty(Fld f) const { return empty(f); }
    bool num_chr(Fld f) const { return chr(f); }
    // Blank, or not a date at all.
    bool date_empty(Fld f) const {
        const Slot& sl = slots_[f.slot];
        // A date kept in a text field, or a field the table does not have, counts as empty, so the
        // scan reports every record of such a table unless an earlier test catches it.
        if (sl.kind != Kind::day) return true;
        // Starts at 0, the number that stands for no date, so the field counts as empty when the
        // read below leaves it alone.
        int32_t day = 0;
        table_->day_in(rec_, sl.pos - 1, day);
        return day == 0;
    }
    // The first character of a field as stored (0 when empty).
    [[gnu::always_inline]] unsigned char first(Fld f) const {
        // Looks at the stored text before any trimming, so a field that starts with a blank gives
        // 32, not its first letter.
        std::string_view v = text(f);
        return v.empty() ? 0 : static_cast<unsigned char>(v[0]);
    }

private:
    // text: a character field, read in place; number: any number type;
    // day: a date; value: the rest (logical, memo), and a field the table
    // does not have (NIL).
    enum class Kind : unsigned char { text, number, day, value };
    // One field of the scan: its place and type are fixed when the slot is made, while the mutable
    // part is a cache that the const readers fill for the current record.
    struct Slot {
        rt::Symbol name;
        // Counted from 1 as the work area counts; 0 marks a field the table does not have.
        size_t pos = 0;
        Kind kind = Kind::value;
        char type = 0;
        uint32_t offset = 0, len = 0;
        // Made for the record of `generation` when a test asks.
        mutable unsigned long generation = 0;
        // Valid only while the slot's generation equals that of the Rec.
        mutable Value value;
        // Kept apart from the value because many tests need the value but not its text; value
        // clears it whenever it refills the slot.
        mutable bool has_text = false;
        mutable std::string number_text;  // a number's text
    };
    // Null when the server has no work area; field then gives every slot position 0, and value
    // does not reach the pointer.
    dbf::WorkArea* area_;
    const dbf::Table* table_;
    const char* rec_ = nullptr;
    std::vector<Slot> slots_;
    // Starts at 1 while slots start at 0, so that a new slot is stale from the beginning and its
    // first read fetches the value.
    unsigned long generation_ = 1;

    // Decides how a field is read from its type letter. A type added here as text is read straight
    // from the record bytes, so that is right only for types stored as plain characters.
    static Kind kind_of(char type) {
        switch (type) {
            case 'C': return Kind::text;
            case 'N':
            case 'F':
            case 'I':
            case 'B':
            case 'Y': return Kind::number;
            case 'D':
            case 'T': return Kind::day;
            default: break;
        }
        // Logical and memo fields end here and go through the work area, which is the general but
        // slower way.
        return Kind::value;
    }
    // Takes blanks only, not tabs or zero bytes, so characters that chr objects to are still in
    // the key that is printed. An all-blank text becomes empty.
    static std::string_view trim(std::string_view v) {
        while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
        while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
        return v;
    }
    const Value& value(const Slot& sl) const {
        // Fetches once per record and field: several tests and the key may ask for the same field,
        // and only the first of them pays for it.
        if (sl.generation != generation_) {
            sl.generation = generation_;
            // The number text belongs to the old record; left set, the flag would make value_text
            // print the previous record's number beside the new one's finding.
            sl.has_text = false;
            // Built at full width from the buffer, trailing blanks included, like the views that
            // text gives.
            if (sl.kind == Kind::text) sl.value = Value(std::string_view(rec_ + sl.offset, sl.len));
            else
                sl.value = sl.pos ? area_->get(sl.pos) : Value();
        }
        return sl.value;
    }
    [[gnu::always_inline]] std::string_view text(Fld f) const { return text(slots_[f.slot]); }
    [[gnu::always_inline]] std::string_view text(const Slot& sl) const {
        // The fast path: no value is made and nothing copied, and the view has the field's full
        // width.
        if (sl.kind == Kind::text) return {rec_ + sl.offset, sl.len};
        // Dates have no text in a scan, so a date used in a key or remark would come out as
        // nothing.
        if (sl.kind == Kind::day) return {};
        return value_text(sl);
    }
    std::string_view value_text(const Slot& sl) const {
        const Value& v = value(sl);
        // For a string value such as a memo the view points into the slot's cached value, which
        // stays put until the slot is refilled.
        if (v.is_string()) return v.string_value();
        if (!v.is_number()) return {};
        // The text has to live in the slot because a view of it is returned; a local string would
        // be gone when the caller reads it.
        if (!sl.has_text) {
            sl.number_text = rt::str(v);
            sl.has_text = true;
        }
        return sl.number_text;
    }
};

using Text = std::function<std::string(const Rec&)>;

// One rule of a scan: when `fails` says true, the line starts with `key` and goes on with the
// remark or message. `key` is run only for a failing record.
struct Test {
    std::function<bool(const Rec&)> fails;
    // Goes into the row as it stands, also when `message` takes its place in the text line.
    std::string remark;
    Text key;
    // The line's message when it is not the remark with a blank in front.
    std::string message = {};
};

// All that walk needs to know about one table. The texts and tests hold field slots, so a Scan may
// only be run with the Rec that it was built from.
struct Scan {
    // The name the rows carry; the walk itself goes by the Rec's server, so this name opens
    // nothing.
    std::string table;
    // Fills the code cell of a row and may differ from the key in the text line: a sales invoice
    // has the code "S125" and the key "125".
    Text code;
    Text name;
    std::vector<Test> tests;
    // Closing lines used by run alone; the batch scans leave both empty and write theirs after
    // walk.
    std::string found;
    std::string clean;
    // False gives findings as text only, for a table that the rows could not name.
    bool rows = true;
};

// Keeps the field at full width, so a key made of two such fields keeps the blanks between them.
// The slot is captured by value, and the text may outlive the variable it came from.
Text field(Fld f) {
    return [f](const Rec& r) { return r.s(f); };
}
Text trimmed(Fld f) {
    return [f](const Rec& r) { return r.tr(f); };
}
// Same result as trimmed; the name tells that a document number is meant.
Text number(Fld f) {
    return [f](const Rec& r) { return r.num(f); };
}
// Puts nothing between the parts: series "o" and number 12 give "o12". A separator has to be
// joined in through fixed.
Text joined(Text a, Text b) {
    return [a, b](const Rec& r) { return a(r) + b(r); };
}
Text fixed(std::string s) {
    return [s](const Rec&) { return s; };
}

// Walks the records, makes the findings of one table; no heading. With
// `order`, the table is read once from its first record in record order and
// the findings are given in the order of the keys (equal keys in record
// order), kept in memory.
bool walk(const Scan& scan, Rec& r, std::string& text, rt::Array& rows, const OrderKey* order) {
    DBFSERVER& t = r.t;
    bool found = false;
    // Judges the current record and writes to the places given, so that the ordered walk can hold
    // a record's finding back while the plain walk writes straight to the output.
    auto judge = [&](std::string& out, rt::Array& out_rows) {
        // Must come before any test: it drops the last record's cached values and takes the buffer
        // of the new one.
        r.moved();
        // The order of the tests matters: the first that fails speaks for the record and the rest
        // are not run. A record with a blank number and a bad series is reported once, for the
        // blank.
        for (const Test& test : scan.tests) {
            if (!test.fails(r)) continue;
            // Findings begin with the line break instead of ending with it, so they can be added
            // to a text that already has a heading. The default form is key, blank, remark; a
            // message brings its own leading blank.
            out += "\r\n" + test.key(r) + (test.message.empty() ? " " + test.remark : test.message);
            found = true;
            if (scan.rows) {
                // Six cells in a fixed order: a flag set to true, table, code, name, remark and
                // record number. Whoever reads the rows goes by position, so a new cell belongs at
                // the end.
                rt::Array row;
                row.add(Value(true));
                row.add(Value(scan.table));
                row.add(Value(scan.code(r)));
                row.add(Value(scan.name(r)));
                row.add(Value(test.remark));
                // The table's own record number, by which the reported record can be found again.
                row.add(Value(static_cast<double>(t.recno())));
                out_rows.add(Value(row));
            }
            break;
        }
    };
    // A move that failed ends the walk with a finding of its own.
    auto unread = [&](const core::Walk& w) {
        // Has to be asked after the loop, because a failed move ends the loop just as the end of
        // the table does. Without it, a table read only in part could be reported as having no
        // corruption.
        if (!w.failed()) return;
        text += "\r\n" + unreadable_finding(t);
        found = true;
    };
    if (!order) {
        core::Walk w(t, false);
        for (; w.on(); w.next()) judge(text, rows);
        unread(w);
        return found;
    }
    // One record's finding held until sorting. The ordered walk makes a single pass and sorts only
    // what it found, so its memory grows with the findings and not with the table.
    struct Finding {
        std::string key;
        std::string text;
        rt::Array rows;
    };
    std::vector<Finding> findings;
    std::string line;
    rt::Array line_rows;
    core::Walk w(t);
    for (; w.on(); w.next()) {
        // Taken while the table stands on the record, as the key cannot be made once the walk has
        // moved on.
        std::string key = (*order)(t);
        line.clear();
        judge(line, line_rows);
        // An empty line means that no test failed, and then no row was added either, so line_rows
        // needs no reset on this path.
        if (line.empty()) continue;
        findings.push_back({std::move(key), line, line_rows});
        // A new array and not a cleared one, so that the finding just stored keeps its own rows
        // and the next record starts with none.
        line_rows = rt::Array();
    }
    // Keys are compared byte by byte, capitals before small letters. Findings for record 1 with
    // key "B" and record 2 with key "A" come out as record 2, then record 1.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.key < b.key; });
    for (const Finding& f : findings) {
        text += f.text;
        for (const Value& v : f.rows) rows.add(v);
    }
    // Comes after the sorted findings are written, so the line about the failed read stands last
    // here as in the plain walk.
    unread(w);
    return found;
}

// The walk plus its closing line, for checks that cover one table. Checks that join two tables
// call walk and write the closing lines themselves.
bool run(const Scan& scan, Rec& r, std::string& text, rt::Array& rows, const OrderKey* order = nullptr) {
    const bool found = walk(scan, r, text, rows, order);
    // A failed read counts as found, so the closing line says "Corruption in" even when every
    // record that was read passed.
    text += "\r\n" + (found ? scan.found : scan.clean);
    return found;
}

// Tests of the form "the field's trimmed text has bad characters".
Test bad(Fld f, std::string remark, Text key) {
    // Judges the stored field but prints whatever key is given, so that a finding can name the
    // record by another field than the bad one.
    return {[f](const Rec& r) { return r.chr(f); }, std::move(remark), std::move(key)};
}
// Can fail only where the table keeps the number in a text field; a field of a number type passes
// without being read.
Test bad_number(Fld f, std::string remark, Text key) {
    return {[f](const Rec& r) { return r.num_chr(f); }, std::move(remark), std::move(key)};
}

// Shared by BATCH and EXBATCH, which have the same fields but different remarks. Slots are taken
// from the Rec passed in, so each table needs a call of its own.
Scan batch_scan(Rec& rec, const std::string& table, const std::string& length_remark, const std::string& mrp_remark,
                const std::string& mrp_message) {
    const Fld code = rec.field(names::BATCH::Fld::BHPDCODE()), no = rec.field(names::BATCH::Fld::BHNO()),
              mrp_field = rec.field(names::BATCH::Fld::BHMRP()), price = rec.field(names::BATCH::Fld::BHSPRICE()),
              qty = rec.field(names::BATCH::Fld::BHCURQTY()), lti = rec.field(names::BATCH::Fld::BHLTI());
    // Product code and batch number with a comma between, both at full width, so a short code is
    // followed by its blanks before the comma.
    Text key = joined(field(code), joined(fixed(","), field(no)));
    // Besides blank codes this tests types: price, rate and quantity have to be numbers and BHLTI
    // a logical. With fields of those types the type tests pass for every record; they fail when a
    // field is missing or of another type.
    Test length{[=](const Rec& r) {
                    return r.empty(code) || r.empty(no) || !r.is_number(mrp_field) || !r.is_number(price) ||
                           !r.is_number(qty) || !r.is_logical(lti);
                },
                length_remark, key};
    Test mrp = bad_number(mrp_field, mrp_remark, key);
    // An empty message leaves the default form, a blank and the remark. EXBATCH passes a text that
    // starts with a blank itself, so its line does not get two.
    mrp.message = mrp_message;
    // The closing lines stay empty because the batch check calls walk and never run.
    return {table, field(code), field(no), {length, mrp}, "", "", true};
}

// The customer and supplier scans: the fields of one party table.
struct Party {
    // Describes one party table so that customers and suppliers share a single scan. The symbols
    // are references, read only while party_scan turns them into slots.
    const char* table;
    const char* who;    // "Customer"
    const char* mixed;  // "Cu", as the address remarks spell it
    const rt::Symbol& name;
    const rt::Symbol& code;
    const rt::Symbol& address1;
    const rt::Symbol& address2;
    const rt::Symbol& station;
    // True for customers and false for suppliers, whose bad-code line starts with the name
    // instead.
    bool code_keyed_by_code;  // the bad-code line starts with the code
};

// The remarks are put together from `who` and `mixed`: "Customer" and "Cu" give "Customer
// CuAddress1 may be not properly".
Scan party_scan(Rec& rec, const Party& p) {
    const std::string who = p.who, mixed = p.mixed;
    const Fld name = rec.field(p.name), code = rec.field(p.code), address1 = rec.field(p.address1),
              address2 = rec.field(p.address2), station = rec.field(p.station);
    // Name and code fail when blank, but address and station go through the untrimmed view: a
    // blank text field still has its full width there and passes, while a field the table does not
    // have fails.
    Test length{[=](const Rec& r) {
                    return r.empty(name) || r.empty(code) || r.view(address1).empty() || r.view(address2).empty() ||
                           r.view(station).empty();
                },
                "Length of " + who + " Name or " + who + " Code May be zero", field(name)};
    // The length test stands first, so a record without a name or code is reported for that and
    // not for its characters. Most lines start with the name, by which a user knows the party.
    return {p.table,
            field(code),
            field(name),
            {length, bad(code, who + " Code may be not properly", field(p.code_keyed_by_code ? code : name)),
             bad(name, who + " Name may be not properly", field(name)),
             bad(address1, who + " " + mixed + "Address1 may be not properly", field(name)),
             bad(address2, who + " " + mixed + "Address2 may be not properly", field(name)),
             bad(station, who + " " + mixed + "Station may be not properly", field(name))},
            "Corruption in " + who,
            "No Corruption in " + who,
            true};
}

// The company's EXBATCH table beside the batch table, opened when its file
// is there (a plain open would not create it); null otherwise.
rt::Ref<DBFSERVER> open_exbatch() {
    // Made closed at first, because the server is needed to work out the path, and the file has to
    // be looked for before anything is opened.
    rt::Ref<DBFSERVER> ex = core::make_table(names::tables_common::cls::EXBATCH(), {.open = core::Opening::Closed});
    if (!ex) return {};
    // The name is built from the server's own path and class name, so the file looked for is the
    // one that belongs to this company.
    const std::string file = ex->pcomp_file(ex->DBFPATH() + rt::string_or_name(ex->CNAME));
    if (!core::file_exists(file)) return {};
    ex->OPEN({});
    // A server that did not come into use is given back as null, so the caller has a single
    // condition to test.
    return ex->used() ? ex : rt::Ref<DBFSERVER>();
}

}  // namespace scans_cpp
using namespace scans_cpp;

// Every finding is keyed by the product name, also when the code is the blank part; the line then
// starts with a name or, for a blank name, with its blanks.
bool CHECKCORRUPTIONINPRODUCT(core::TableOf<PRODUCT>& t, std::string& text, rt::Array& rows, const OrderKey* order) {
    Rec rec{t};
    const Fld name = rec.field(names::PRODUCT::Fld::PDNAME()), code = rec.field(names::PRODUCT::Fld::PDCODE());
    Text key = field(name);
    // The two tax numbers are tested with bad, which passes fields of a number type and judges the
    // characters of text fields.
    Scan scan{"PRODUCT",
              field(code),
              field(name),
              {{[=](const Rec& r) { return r.empty(name) || r.empty(code); },
                "Length of Product Name or Product Code May be zero", key},
               bad(rec.field(names::PRODUCT::Fld::PDSTXSEQNO()), "Sales Tax Type may be not properly", key),
               bad(rec.field(names::PRODUCT::Fld::PDPTXSEQNO()), "Purchase Tax Type may be not properly", key)},
              "Corruption in Product",
              "No Corruption in Product"};
    return run(scan, rec, text, rows, order);
}

// Two scans with one result: the batch table in the order asked for, then EXBATCH if the company
// has it. Both add to the same text and rows, and the table cell tells the rows apart.
bool CHECKCORRUPTIONINBATCH(DBFSERVER& t, std::string& text, rt::Array& rows, const OrderKey* order) {
    Rec rec{t};
    Scan batches =
        batch_scan(rec, "BATCH", "Length of Batch Name or Batch Code May be zero", "Batch Mrp may be not properly", "");
    // Kept in a variable because the closing line for batches has to be written before EXBATCH is
    // begun.
    const bool in_batch = walk(batches, rec, text, rows, order);
    text += "\r\n" + std::string(in_batch ? "Corruption in Batch" : "No Corruption in Batch");
    text += "\r\nChecking ExBatch";
    bool in_ex = false;
    // A company without the table has nothing to scan; a plain open would
    // not create it.
    if (rt::Ref<DBFSERVER> ex = open_exbatch()) {
        ex->go_top();
        // A Rec of its own, since slots and buffer belong to one server; the batch table's Rec
        // cannot read this one.
        Rec ex_rec{*ex};
        Scan expired = batch_scan(ex_rec, "EXBATCH", "Length of ExBatch Name or Batch Code May be zero",
                                  " ExBatch Mrp may be not properly", " ExBatch Mrp may be not properly");
        // No order key is passed, so the caller's order applies to the batch table alone and these
        // findings come as the walk meets them.
        in_ex = walk(expired, ex_rec, text, rows, nullptr);
        ex->CLOSE();
    }
    // Written also when there was no table to scan; it then says "No Corruption in ExBatch".
    text += "\r\n" + std::string(in_ex ? "Corruption in ExBatch" : "No Corruption in ExBatch");
    // A finding in either table is enough, though each has its own closing line above.
    return in_batch || in_ex;
}

// Passes true as the last member, so a bad customer code is printed at the start of its own line.
bool CHECKCORRUPTIONINCUSTOMER(DBFSERVER& t, std::string& text, rt::Array& rows, const OrderKey* order) {
    Rec rec{t};
    return run(party_scan(rec, {"CUSTOMER", "Customer", "Cu", names::CUSTOMER::Fld::CUNAME(),
                                names::CUSTOMER::Fld::CUCODE(), names::CUSTOMER::Fld::CUADDRESS1(),
                                names::CUSTOMER::Fld::CUADDRESS2(), names::CUSTOMER::Fld::CUSTATION(), true}),
               rec, text, rows, order);
}

// Differs from the customer scan in its fields, its words and the last member: a bad supplier code
// is reported under the supplier's name.
bool CHECKCORRUPTIONINSUPPLIER(DBFSERVER& t, std::string& text, rt::Array& rows, const OrderKey* order) {
    Rec rec{t};
    return run(party_scan(rec, {"SUPPLIER", "Supplier", "Su", names::SUPPLIER::Fld::SUNAME(),
                                names::SUPPLIER::Fld::SUCODE(), names::SUPPLIER::Fld::SUADDRESS1(),
                                names::SUPPLIER::Fld::SUADDRESS2(), names::SUPPLIER::Fld::SUSTATION(), false}),
               rec, text, rows, order);
}

// Takes no order key, unlike the product, batch and party checks, so its findings come as the walk
// meets them.
bool CHECKCORRUPTIONINSTOCK(core::TableOf<STOCK>& t, std::string& text, rt::Array& rows) {
    Rec rec{t};
    const Fld sr = rec.field(names::STOCK::Fld::STSR()), seqno = rec.field(names::STOCK::Fld::STSEQNO()),
              date = rec.field(names::STOCK::Fld::STDATE()), product = rec.field(names::STOCK::Fld::STPDCODE()),
              batch = rec.field(names::STOCK::Fld::STBHNO()), qty = rec.field(names::STOCK::Fld::STQTYIN());
    // Letter and number with nothing between: letter "S" and number 12 give "S12" when STSR is one
    // character wide.
    Text key = joined(field(sr), number(seqno));
    Scan scan{"STOCK",
              key,
              field(product),
              {{[=](const Rec& r) {
                    // Blank fields matter here only on lines that bring stock in. With a quantity
                    // of 0 this test passes, and a blank letter or date is then caught by its own
                    // test further down, while a blank product or batch is not reported. The
                    // letter test takes codes 65 to 122, so a digit such as "0" (48) or a blank
                    // (32) fails it.
                    return (r.empty(sr) || r.num_empty(seqno) || r.date_empty(date) || r.empty(product) ||
                            r.empty(batch)) &&
                           tables::num(r.get(qty)) > 0;
                },
                "Length of stsr or StSeqno or stdate or stpdcode or stbhno or STQtyin May be zero", key},
               {[=](const Rec& r) { return r.first(sr) < 65 || r.first(sr) > 122; }, "Stsr not proper", key},
               bad_number(seqno, "stseqno may be not properly", key),
               {[=](const Rec& r) { return r.date_empty(date); }, "StDate Not Proper", key}},
              "Corruption in Stock",
              "No Corruption in Stock"};
    return run(scan, rec, text, rows);
}

// One check for two tables of the same structure: 1 is CRDRDTL, any other kind CR2DTL.
bool CHECKCORRUPTIONINCRDRDTL(core::TableOf<CRDRDTLSERVER>& t, std::string& text, rt::Array& rows, int kind) {
    Rec rec{t};
    const Fld series = rec.field(names::CRDRDTLSERVER::Fld::CDSERIES()),
              seqno = rec.field(names::CRDRDTLSERVER::Fld::CDSEQNO()),
              date = rec.field(names::CRDRDTLSERVER::Fld::CDDATE()),
              stockist = rec.field(names::CRDRDTLSERVER::Fld::CDSTOCKIST());
    Text code = joined(trimmed(series), number(seqno));
    // The kind changes only the table named in the rows; the closing lines say CRDRDTL for both,
    // so in the text the caller's heading has to tell them apart.
    Scan scan{kind == 1 ? "CRDRDTL" : "CR2DTL",
              code,
              trimmed(stockist),
              {{[=](const Rec& r) {
                    // A blank field of any of the four ends the judging here, so the character
                    // tests below see only records where all four are filled.
                    return r.num_empty(seqno) || r.empty(series) || r.date_empty(date) || r.empty(stockist);
                },
                "Length of CDSEQNO or CDSERIES or CDdate or CDSTOCKIST  May be zero", code},
               bad(series, "CDSERIES may be not properly", trimmed(series)),
               bad_number(seqno, "CDSEQNO may be not properly", code),
               bad(stockist, "CDSTOCKIST may not Proper", trimmed(stockist))},
              "Corruption in CRDRDTL",
              "No Corruption in CRDRDTL"};
    return run(scan, rec, text, rows);
}

// The header twin of CHECKCORRUPTIONINCRDRDTL: kind 1 names CRDRHDR in the rows, any other kind
// CR2HDR.
bool CHECKCORRUPTIONINCRDRHDR(core::TableOf<CRDRHDRSERVER>& t, std::string& text, rt::Array& rows, int kind) {
    Rec rec{t};
    const Fld series = rec.field(names::CRDRHDRSERVER::Fld::CHSERIES()),
              seqno = rec.field(names::CRDRHDRSERVER::Fld::CHSEQNO()),
              date = rec.field(names::CRDRHDRSERVER::Fld::CHDATE()),
              stockist = rec.field(names::CRDRHDRSERVER::Fld::CHSTOCKIST());
    Text code = joined(trimmed(series), number(seqno));
    // A bad series or party is keyed by the bad text itself, while a bad number is keyed by series
    // and number together.
    Scan scan{kind == 1 ? "CRDRHDR" : "CR2HDR",
              code,
              trimmed(stockist),
              {{[=](const Rec& r) {
                    return r.num_empty(seqno) || r.empty(series) || r.date_empty(date) || r.empty(stockist);
                },
                "Length of CHSEQNO or CHSERIES or CHdate or CHSTOCKIST  May be zero", code},
               bad(series, "CHSERIES may be not properly", trimmed(series)),
               bad_number(seqno, "CHSEQNO may be not properly", code),
               bad(stockist, "CHSTOCKIST may not Proper", trimmed(stockist))},
              "Corruption in CRDRHDR",
              "No Corruption in CRDRHDR"};
    return run(scan, rec, text, rows);
}

// Serves four tables. cash_memo picks the field names, and kind must agree with it to name a
// table: 1 goes with cash memos, 2 to 4 with invoices.
bool CHECKCORRUPTIONINSALES(DBFSERVER& t, std::string& text, bool cash_memo, rt::Array& rows, int kind) {
    Rec rec{t};
    // Cash memos and invoices hold the same four facts under different names; from here on the
    // scan knows only the slots.
    const Fld no = rec.field(cash_memo ? names::CMHDR::Fld::CMNO() : names::INVHDRSERVER::Fld::SINO()),
              cashcr = rec.field(cash_memo ? names::CMHDR::Fld::CMCASHCR() : names::INVHDRSERVER::Fld::SICASHCR()),
              date = rec.field(cash_memo ? names::CMHDR::Fld::CMDATE() : names::INVHDRSERVER::Fld::SIDATE()),
              stockist =
                  rec.field(cash_memo ? names::CMHDR::Fld::CMSTOCKIST() : names::INVHDRSERVER::Fld::SISTOCKIST());
    // Both stay empty for a pair not listed, such as cash_memo with kind 2. The scan still runs
    // and writes its text but adds no rows, as they could not say which table they came from.
    std::string table, letter;
    if (cash_memo && kind == 1) table = "CMHDR", letter = "C";
    if (!cash_memo && kind == 2) table = "SIHDR", letter = "S";
    if (!cash_memo && kind == 3) table = "TOHDR", letter = "O";
    if (!cash_memo && kind == 4) table = "SI2HDR", letter = "A";
    Text key = number(no);
    // The letter is put before the number in the row's code only: invoice 125 of TOHDR has the
    // code "O125", while its text line starts with "125".
    Scan scan{
        table,
        joined(fixed(letter), key),
        trimmed(stockist),
        {{[=](const Rec& r) { return r.num_empty(no) || r.empty(cashcr) || r.date_empty(date) || r.empty(stockist); },
          "Length of SINO or SISTOCKIST or SIdate or SICASHCR  May be zero", key},
         bad(cashcr, "SICASHCR may be not properly", key),
         bad_number(no, "SINO may be not properly", key),
         bad(stockist, "SISTOCKIST may not Proper", trimmed(stockist))},
        "Corruption in Sales Invoice",
        "No Corruption in Sales Invoice",
        !table.empty()};
    return run(scan, rec, text, rows);
}

// Kind 1 is PIHDR with the letter "P", any other kind TIHDR with "I"; number 40 gives the code
// "P40" or "I40".
bool CHECKCORRUPTIONINPURCHASE(core::TableOf<PINVHDRSERVER>& t, std::string& text, rt::Array& rows, int kind) {
    Rec rec{t};
    const Fld seqno = rec.field(names::PINVHDRSERVER::Fld::PISEQNO()),
              date = rec.field(names::PINVHDRSERVER::Fld::PIDATE()),
              supplier = rec.field(names::PINVHDRSERVER::Fld::PISPCD());
    Text key = number(seqno);
    // The closing lines are the same for both kinds, so only the table cell and the letter of the
    // code show which table a finding is from.
    Scan scan{kind == 1 ? "PIHDR" : "TIHDR",
              joined(fixed(kind == 1 ? "P" : "I"), key),
              trimmed(supplier),
              {{[=](const Rec& r) { return r.num_empty(seqno) || r.date_empty(date) || r.empty(supplier); },
                "Length of PISEQNO or PISPCD or PIDATE  May be zero", key},
               bad_number(seqno, "PISEQNO may be not properly", key),
               bad(supplier, "PISPCD may not Proper", trimmed(supplier))},
              "Corruption in Purchase Invoice",
              "No Corruption in Purchase Invoice"};
    return run(scan, rec, text, rows);
}

bool CHECKCORRUPTIONINPACKINGHDR(core::TableOf<PKHDR>& t, std::string& text, rt::Array& rows) {
    Rec rec{t};
    const Fld seqno = rec.field(names::PKHDR::Fld::PHSEQNO()), cashcr = rec.field(names::PKHDR::Fld::PHCASHCR()),
              date = rec.field(names::PKHDR::Fld::PHDATE()), stockist = rec.field(names::PKHDR::Fld::PHSTOCKIST());
    Text key = number(seqno);
    // The remark starts with a blank of its own, so the message is given as well; with the default
    // form the line would have two blanks after the key.
    Test length{[=](const Rec& r) {
                    return r.num_empty(seqno) || r.empty(cashcr) || r.date_empty(date) || r.empty(stockist);
                },
                " Length of PHSEQNO or PHSTOCKIST or PIDATE  May be zero", key,
                " Length of PHSEQNO or PHSTOCKIST or PIDATE  May be zero"};
    // The code cell and the key are the same plain number here, as the table has no series to put
    // in front.
    Scan scan{"PKHDR",
              key,
              trimmed(stockist),
              {length, bad_number(seqno, "PHSEQNO may be not properly", key),
               bad(cashcr, "PHCASHCR may not Proper", key),
               bad(stockist, "PHSTOCKIST may not Proper", trimmed(stockist))},
              "Corruption in PKHDR ",
              "No Corruption in PKHDR "};
    return run(scan, rec, text, rows);
}

bool CHECKCORRUPTIONINPACKINGDTL(core::TableOf<PACKING>& t, std::string& text, rt::Array& rows) {
    Rec rec{t};
    const Fld seqno_field = rec.field(names::PACKING::Fld::PKSEQNO()),
              product = rec.field(names::PACKING::Fld::PKPDCODE()), date = rec.field(names::PACKING::Fld::PKDATE()),
              batch = rec.field(names::PACKING::Fld::PKBHNO()), stockist = rec.field(names::PACKING::Fld::PKSTOCKIST());
    Text key = number(seqno_field);
    Test seqno = bad_number(seqno_field, " PKSEQNO may be not properly", key);
    // Set for the same reason as in the packing header scan: the remark already begins with a
    // blank, and the message keeps the line to one.
    seqno.message = " PKSEQNO may be not properly";
    // Five fields have to be filled, but only the number and the party are judged for their
    // characters; a product or batch with bad characters is not reported by this scan.
    Scan scan{"PACKING",
              key,
              trimmed(stockist),
              {{[=](const Rec& r) {
                    return r.num_empty(seqno_field) || r.empty(product) || r.date_empty(date) || r.empty(batch) ||
                           r.empty(stockist);
                },
                "Length of PKSEQNO or PKSTOCKIST or PKDATE or PKBHNO or PKPDCODE May be zero", key},
               seqno,
               bad(stockist, "PKSTOCKIST may not Proper", trimmed(stockist))},
              "Corruption in Packing ",
              "No Corruption in Packing"};
    return run(scan, rec, text, rows);
}

bool CHECKCORRUPTIONINCHLNHDR(core::TableOf<CHLNHDR>& t, std::string& text, rt::Array& rows) {
    Rec rec{t};
    const Fld seqno = rec.field(names::CHLNHDR::Fld::LHSEQNO()), date = rec.field(names::CHLNHDR::Fld::LHDATE()),
              supplier = rec.field(names::CHLNHDR::Fld::LHSPCD());
    Text key = number(seqno);
    // The same three tests as for purchase invoices, under the challan's field names and without a
    // letter before the number.
    Scan scan{"CHLNHDR",
              key,
              trimmed(supplier),
              {{[=](const Rec& r) { return r.num_empty(seqno) || r.date_empty(date) || r.empty(supplier); },
                "Length of LHSEQNO or LHSPCD or LHDATE  May be zero", key},
               bad_number(seqno, "LHSEQNO may be not properly", key),
               bad(supplier, "LHSPCD may not Proper", trimmed(supplier))},
              "Corruption in Challan Hdr ",
              "No Corruption in Challan Hdr "};
    return run(scan, rec, text, rows);
}

bool CHECKCORRUPTIONINACCOUNT(core::TableOf<ACCOUNT>& t, std::string& text, rt::Array& rows) {
    Rec rec{t};
    const Fld isno = rec.field(names::ACCOUNT::Fld::ACISNO()), name = rec.field(names::ACCOUNT::Fld::ACNAME());
    // Has a single test, for blanks; characters are not judged in this table. When the name is the
    // blank part the line starts with an empty key, and the row's code cell has to identify the
    // account.
    Scan scan{"ACCOUNT",
              trimmed(isno),
              trimmed(name),
              {{[=](const Rec& r) { return r.empty(isno) || r.empty(name); }, "Length of ACISNO or ACNAME  May be zero",
                trimmed(name)}},
              "Corruption in Account ",
              "No Corruption in Account"};
    return run(scan, rec, text, rows);
}

bool CHECKCORRUPTIONINGRLEDGER(core::TableOf<GRLEDGER>& t, std::string& text, rt::Array& rows) {
    Rec rec{t};
    const Fld series = rec.field(names::GRLEDGER::Fld::GLVTSERIES()), no = rec.field(names::GRLEDGER::Fld::GLVHNO()),
              date = rec.field(names::GRLEDGER::Fld::GLDATE()), account = rec.field(names::GRLEDGER::Fld::GLACISNO());
    // The row's code is series and voucher number together, but most text lines start with one of
    // them: the number for a blank field or a bad number, the series or account when that is the
    // bad one.
    Scan scan{"GRLEDGER",
              joined(trimmed(series), trimmed(no)),
              trimmed(account),
              {{[=](const Rec& r) { return r.empty(no) || r.date_empty(date) || r.empty(account) || r.empty(series); },
                "Length of GLVTSERIES or GLVHNO or GLdate or GLACISNO May be zero", trimmed(no)},
               bad(series, "GLVTSERIES may be not properly", trimmed(series)),
               bad(no, "GLVHNO may not Proper", trimmed(no)),
               bad(account, "GLACISNO may not Proper", trimmed(account))},
              "Corruption in GrLedger ",
              "No Corruption in GrLedger"};
    return run(scan, rec, text, rows);
}

bool CHECKCORRUPTIONINVHEADER(core::TableOf<VHEADER>& t, std::string& text, rt::Array& rows) {
    Rec rec{t};
    const Fld series = rec.field(names::VHEADER::Fld::VHVTSERIES()), no = rec.field(names::VHEADER::Fld::VHNO()),
              date = rec.field(names::VHEADER::Fld::VHDATE());
    Text key = trimmed(no);
    // All lines are keyed by the voucher number, also the one for a bad series, unlike the
    // GRLEDGER scan. The account is only shown in the row; it is not tested.
    Scan scan{"VHEADER",
              joined(trimmed(series), trimmed(no)),
              trimmed(rec.field(names::VHEADER::Fld::VHACISNO())),
              {{[=](const Rec& r) { return r.empty(series) || r.empty(no) || r.date_empty(date); },
                "Length of VHVTSERIES or VHNO or VHdate May be zero", key},
               bad(series, "VHVTSERIES may be not properly", key),
               bad(no, "VHNO may not Proper", key)},
              "Corruption in Vheader ",
              "No Corruption in Vheader"};
    return run(scan, rec, text, rows);
}

bool CHECKCORRUPTIONINGLPART(core::TableOf<GLPART>& t, std::string& text, rt::Array& rows) {
    Rec rec{t};
    const Fld series = rec.field(names::GLPART::Fld::GPVTSERIES()), no = rec.field(names::GLPART::Fld::GPVHNO());
    // This scan has no party or account to show, so the name cell is an empty text; the cell
    // itself must stay, as the rows have a fixed number of cells.
    Scan scan{"GLPART",
              joined(trimmed(series), trimmed(no)),
              fixed(""),
              {{[=](const Rec& r) { return r.empty(no) || r.empty(series); },
                "Length of GPVTSERIES or GPVHNO  May be zero", trimmed(no)},
               bad(series, "GPVTSERIES may be not properly", trimmed(series)),
               bad(no, "GPVHNO may not Proper", trimmed(no))},
              "Corruption in GlPart ",
              "No Corruption in GlPart"};
    return run(scan, rec, text, rows);
}

bool CHECKCORRUPTIONINLINK(core::TableOf<LINK>& t, std::string& text, rt::Array& rows) {
    Rec rec{t};
    const Fld sr = rec.field(names::LINK::Fld::LINKGLSR()), vn = rec.field(names::LINK::Fld::LINKGLVN()),
              linked_sr = rec.field(names::LINK::Fld::LINKEDGLSR()),
              linked_vn = rec.field(names::LINK::Fld::LINKEDGLVN());
    Text code = joined(trimmed(sr), trimmed(vn));
    // The blank test uses different words in its two places: the row says "Length May be zero",
    // while the text line spells out the four fields. The tests cover both ends of the link, but
    // key and code come from the LINKGL side.
    Scan scan{"LINK",
              code,
              fixed(""),
              {{[=](const Rec& r) { return r.empty(sr) || r.empty(vn) || r.empty(linked_sr) || r.empty(linked_vn); },
                "Length May be zero", code, " Length of LINKGLSR or LINKGLVN or LINKEDGLSR or LINKEDGLVN  May be zero"},
               bad(sr, "LINKGLSR may be not properly", trimmed(sr)),
               bad(vn, "LINKGLVN may not Proper", trimmed(vn)),
               bad(linked_vn, "LINKEDGLVN may be not properly", trimmed(linked_vn)),
               bad(linked_sr, "LINKEDGLSR may not Proper", trimmed(linked_sr))},
              "Corruption in Link ",
              "No Corruption in Link"};
    return run(scan, rec, text, rows);
}

// ---- The second edition ----------------------------------------------------------------------

namespace scans_cpp {

bool has_code(const Codes& codes, std::string_view code) {
    while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
    // The codes were stored without trailing blanks, so the field has to lose them too: "P1   "
    // matches "P1". Leading blanks stay and make a different code. A blank field matches only when
    // the master itself has a blank code.
    return codes.contains(code);
}

// A patient's name beginning with two characters 255 is a coded name.
Test patient_test(Rec& rec) {
    // The slot is taken while the scan is being built, so a table without this field gives an
    // empty view, which is neither coded nor bad.
    const Fld patient = rec.field(names::C_SIHDR::Fld::PATIENT());
    return {[patient](const Rec& r) {
                const std::string_view p = r.view(patient);
                // Both bytes have to be 255, compared as unsigned since a plain char may be
                // negative. Without this exception every coded name would be reported, as 255 is
                // above 126.
                const bool coded = p.size() >= 2 && static_cast<unsigned char>(p[0]) == 255 &&
                                   static_cast<unsigned char>(p[1]) == 255;
                return !coded && r.chr(patient);
            },
            "Patient may not Proper", trimmed(patient)};
}

}  // namespace scans_cpp

// Needs the product codes read beforehand, and refers to them during the walk without copying. An
// empty list would have every line with a filled product reported.
bool CHECKCORRUPTIONINCSTOCK(core::TableOf<C_STOCK>& t, const Codes& products, std::string& text, rt::Array& rows) {
    Rec rec{t};
    const Fld sr = rec.field(names::C_STOCK::Fld::STSR()), seqsr = rec.field(names::C_STOCK::Fld::STSEQSR()),
              seqno = rec.field(names::C_STOCK::Fld::STSEQNO()), date = rec.field(names::C_STOCK::Fld::STDATE()),
              product = rec.field(names::C_STOCK::Fld::PDCD()), batch = rec.field(names::C_STOCK::Fld::BHNO()),
              tax = rec.field(names::C_STOCK::Fld::TXCD()), sign_field = rec.field(names::C_STOCK::Fld::STISEQSR());
    Text num = number(seqno);
    // The key changes with the test so that the line shows the part at fault: letter and number
    // for blanks, the letter alone, or letter and sub-series. The master test comes last, so a
    // blank product is reported as blank and not as unknown.
    Scan scan{
        "C_STOCK",
        joined(field(sr), joined(trimmed(seqsr), num)),
        field(product),
        {{[=](const Rec& r) {
              // A blank tax code is accepted when STISEQSR begins with "+" or "-"; on all other
              // lines the tax code must be filled like the rest.
              const unsigned char sign = r.first(sign_field);
              return r.empty(sr) || r.num_empty(seqno) || r.date_empty(date) || r.empty(product) || r.empty(batch) ||
                     (r.empty(tax) && sign != '+' && sign != '-');
          },
          "Length of stsr or StSeqno or stdate or stpdcode or stbhno  May be zero", joined(field(sr), num)},
         {[=](const Rec& r) { return r.chr(sr) || r.first(sr) == '0'; }, "Stsr not proper", trimmed(sr)},
         bad(seqsr, "StSeqsr not proper", joined(field(sr), trimmed(seqsr))),
         bad_number(seqno, "stseqno may be not properly", joined(field(sr), num)),
         {[&products, product](const Rec& r) { return !has_code(products, r.view(product)); },
          "Product Code not found in Master", field(product)}},
        "Corruption in Stock",
        "No Corruption in Stock"};
    return run(scan, rec, text, rows);
}

bool CHECKCORRUPTIONINCSALES(core::TableOf<C_SIHDR>& t, std::string& text, rt::Array& rows) {
    Rec rec{t};
    const Fld ssr = rec.field(names::C_SIHDR::Fld::SHSSR()), no = rec.field(names::C_SIHDR::Fld::SHINVNO()),
              date = rec.field(names::C_SIHDR::Fld::SHDATE());
    Text num = number(no);
    // The patient goes into the name cell as stored, so a coded name appears there in its coded
    // form.
    Scan scan{"C_SIHDR",
              joined(trimmed(ssr), num),
              field(rec.field(names::C_SIHDR::Fld::PATIENT())),
              {{[=](const Rec& r) { return r.num_empty(no) || r.empty(ssr) || r.date_empty(date); },
                "Length of SHINVNO or Shssr or Shdate  May be zero", num},
               bad(ssr, "Shssr may be not properly", trimmed(ssr)),
               bad_number(no, "SHINVNO may be not properly", num),
               patient_test(rec)},
              "Corruption in Sales Invoice",
              "No Corruption in Sales Invoice"};
    return run(scan, rec, text, rows);
}

// Like the C_STOCK check it needs the codes of the master read first, here those of the suppliers.
bool CHECKCORRUPTIONINCPURCHASE(core::TableOf<C_PIHDR>& t, const Codes& suppliers, std::string& text, rt::Array& rows) {
    Rec rec{t};
    const Fld ssr = rec.field(names::C_PIHDR::Fld::PHSSR()), seqno = rec.field(names::C_PIHDR::Fld::PHSEQNO()),
              date = rec.field(names::C_PIHDR::Fld::PHDATE()), supplier = rec.field(names::C_PIHDR::Fld::SUPCD());
    Text num = number(seqno);
    // The supplier is not in the blank test, so a blank one is caught by the master test at the
    // end, unless the master has a blank code.
    Scan scan{"C_PIHDR",
              joined(field(ssr), num),
              field(supplier),
              {{[=](const Rec& r) { return r.num_empty(seqno) || r.empty(ssr) || r.date_empty(date); },
                "Length of PhSEQNO or Phssr or Phdate  May be zero", num},
               bad(ssr, "Phssr may be not properly", trimmed(ssr)),
               bad_number(seqno, "PhSEQNO may be not properly", num),
               {[&suppliers, supplier](const Rec& r) {
                    // The word "CANCL" in the supplier field is let through although no master has
                    // to hold it; it is compared trimmed and in capitals only.
                    return r.trimmed_view(supplier) != "CANCL" && !has_code(suppliers, r.view(supplier));
                },
                "SUPCD Not Found in master", trimmed(supplier)}},
              "Corruption in Purchase Invoice",
              "No Corruption in Purchase Invoice"};
    return run(scan, rec, text, rows);
}

bool CHECKCORRUPTIONINCCRDRHDR(core::TableOf<C_SRHDR>& t, std::string& text, rt::Array& rows) {
    Rec rec{t};
    const Fld series = rec.field(names::C_SRHDR::Fld::SRSERIES()), ssr = rec.field(names::C_SRHDR::Fld::SRSSR()),
              no = rec.field(names::C_SRHDR::Fld::SRNO()), date = rec.field(names::C_SRHDR::Fld::SRDATE());
    Text num = number(no);
    // Series and number without the sub-series: the text lines use this shorter key, while the
    // row's code has all three parts, such as "oA12" against "o12".
    Text series_num = joined(trimmed(series), num);
    Scan scan{"C_SRHDR",
              joined(trimmed(series), joined(trimmed(ssr), num)),
              field(rec.field(names::C_SRHDR::Fld::PATIENT())),
              {{[=](const Rec& r) { return r.num_empty(no) || r.empty(series) || r.date_empty(date) || r.empty(ssr); },
                "Length of SRNO or SRSERIES or SRdate or SRSSR  May be zero", series_num},
               bad(series, "SRSERIES may be not properly", trimmed(series)),
               bad_number(no, "SRNO may be not properly", series_num),
               bad(ssr, "SRSSR may not Proper", trimmed(ssr)),
               patient_test(rec)},
              "Corruption in C_SRHDR",
              "No Corruption in C_SRHDR"};
    return run(scan, rec, text, rows);
}

bool CHECKCORRUPTIONINCCRDRDTL(core::TableOf<C_CNDTL>& t, std::string& text, rt::Array& rows) {
    Rec rec{t};
    const Fld series = rec.field(names::C_CNDTL::Fld::CNSERIES()), ssr = rec.field(names::C_CNDTL::Fld::CDSSR()),
              seqno = rec.field(names::C_CNDTL::Fld::CDSEQNO()), date = rec.field(names::C_CNDTL::Fld::CDDATE());
    Text num = number(seqno);
    // The closing lines name CRDRDTL although the rows say C_CNDTL, so the two cannot be matched
    // by name. A bad number is keyed by the number alone, not with its series as in C_SRHDR.
    Scan scan{
        "C_CNDTL",
        joined(trimmed(series), joined(trimmed(ssr), num)),
        field(rec.field(names::C_CNDTL::Fld::CDPARTYCD())),
        {{[=](const Rec& r) { return r.num_empty(seqno) || r.empty(series) || r.date_empty(date) || r.empty(ssr); },
          "Length of CDSEQNO or CNSERIES or CDdate or CDSsr  May be zero", joined(trimmed(series), num)},
         bad(series, "CNSERIES may be not properly", trimmed(series)),
         bad_number(seqno, "CDSEQNO may be not properly", num),
         bad(ssr, "CDssr may be not properly", trimmed(ssr))},
        "Corruption in CRDRDTL",
        "No Corruption in CRDRDTL"};
    return run(scan, rec, text, rows);
}

// Adds a code once. The characters of all codes lie end to end in one string and a span gives
// start and length, so a long master does not need a string for every code.
void Codes::insert(std::string_view code) {
    // A repeated code returns here, which keeps the spans free of duplicates and the slot count
    // tied to the different codes.
    if (contains(code)) return;
    // The start is taken before the characters are appended; the other way round the span would
    // point past the code. Offsets stay right when the string grows and moves, as pointers would
    // not.
    spans_.emplace_back(static_cast<uint32_t>(texts_.size()), static_cast<uint32_t>(code.size()));
    texts_.append(code);
    // At most half the slots taken: a miss ends at a free slot soon.
    if (spans_.size() * 2 > slots_.size()) {
        // The size goes 16, 32, 64: the eighth code fits in 16 slots (8 * 2 = 16), the ninth makes
        // it 32. It has to stay a power of two, because the mask below only works for such sizes.
        slots_.assign(std::max<size_t>(16, slots_.size() * 2), Slot{});
        mask_ = slots_.size() - 1;
        // A code's slot depends on the mask, so after growing all codes are placed again, the new
        // one with them, since its span is already there.
        for (uint32_t i = 0; i < spans_.size(); ++i) place(i, hash(text(i)));
    } else {
        place(static_cast<uint32_t>(spans_.size() - 1), hash(code));
    }
}

void Codes::place(uint32_t i, uint64_t h) noexcept {
    // The low bits of the hash choose the slot, and a taken one sends the code to the next, round
    // the end if need be. The loop ends because insert keeps at least half the slots free.
    size_t at = h & mask_;
    while (slots_[at].number) at = (at + 1) & mask_;
    // The number is stored one higher than the index, so that 0 can mean a free slot; the code
    // with index 0 has number 1. The upper half of the hash is kept beside it, as the lower bits
    // have already gone into the choice of slot.
    slots_[at] = {i + 1, static_cast<uint32_t>(h >> 32)};
}

// A master that cannot be read to its end is named by its server: the
// codes after the failed move are not known, and rows naming them are
// found as codes of no master.
Codes codes_of(DBFSERVER& t, const rt::Symbol& field) {
    Codes out;
    // Walks the master from end to end once, so the scans can look codes up in memory instead of
    // seeking in the master for every record. The table is left where the walk ended.
    for (core::Walk w(t, core::server_tells); w.on(); w.next()) {
        Value v = t.get(field);
        // Trailing blanks go here and in has_code, and the two must stay alike or no padded code
        // would match. A value that is not text is passed over, so a missing field gives an empty
        // list.
        if (v.is_string()) out.insert(rt::rtrim(v.string_value()));
    }
    return out;
}

}  // namespace corruption

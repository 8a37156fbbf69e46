/*
 * Turns one export table into header and line rows in stages, each able to end the run with its
 * own status. The request is checked first, then the source's bytes are tested in memory, and only
 * then is the company folder's copy overwritten, reindexed and opened unshared. Two passes over
 * that copy follow: the first stores a target field name in each row, the second reads those names
 * back and fills result rows. The second pass relies on the table's order to bring a document's
 * rows together. The field map supplies both the column matching and the layout of the result
 * rows.
 */
#include "exchange/docimport/exported.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/order.h"
#include "platform/dbf/table.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/common/cashreg.names.h"
#include "tables/common/names.cls.h"
#include "tables/exchange/exchange.names.h"
#include "tables/exchange/names.cls.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"

namespace docimport {

namespace {

using rt::Value;

// Makes captions comparable: case and outer blanks are dropped, so "Charged Qty. " meets "CHARGED
// QTY.", while inner blanks still count.
std::string key_of(const Value& v) { return rt::upper(rt::alltrim(rt::string_or_text(v))); }

// The columns the reader needs, with their types ('N' also takes 'F').
struct Needed {
    const char* name;
    char type;
};
// Both kinds of export are tested against this one list, so a column that only one of them has,
// such as DOCSERIES, must stay out of it. Problems are reported in this order.
constexpr Needed kNeeded[] = {{"DOCSR", 'C'},   {"DOCSEQNO", 'C'}, {"DOCISEQNO", 'N'}, {"TRNTYPE", 'C'},
                              {"COLUMNID", 'C'}, {"VALUE", 'C'},    {"FIELDID", 'C'}};

// The position of a field in a row structure ({name, ...} rows), without
// regard to case; 0 when it has none.
size_t position(const rt::Array& structure, const std::string& upper_name) {
    // Positions count from 1, as the runtime arrays do, which leaves 0 free to mean "not found".
    for (size_t i = 1; i <= structure.size(); ++i)
        if (key_of(structure.get(i).array_value().get(1)) == upper_name) return i;
    return 0;
}

// A new row of a structure: every field the empty value of its type.
rt::Array empty_row(const rt::Array& structure) {
    rt::Array row;
    // The new row has the structure's length and order, so a position found in the structure is
    // also the value's position in the row. A field without a type counts as text.
    for (const Value& f : structure) {
        const rt::Array& c = f.array_value();
        const std::string type = rt::upper(rt::string_or_empty(c.get(2)));
        const char t = type.empty() ? 'C' : type[0];
        if (t == 'L') row.add(Value(false));
        else if (t == 'D') row.add(Value::empty_date());
        else if (t == 'N' || t == 'F' || t == 'I' || t == 'Y' || t == 'B') row.add(Value(0));
        else row.add(Value(""));
    }
    return row;
}

// VALUE converted for a field of the type: the number at the start of the
// text, a dd/mm/yyyy date (an empty date for text that is none), a
// logical from the usual spellings of true, or the text without its
// trailing blanks.
Value converted(const std::string& value, char type, bool retail) {
    switch (type) {
        // Reading stops at the first character that is no part of a number: "1,234.50" gives 1 and
        // "abc" gives 0.
        case 'N': case 'F': case 'I': case 'Y': case 'B': return rt::val(value);
        case 'D': {
            // Retail dates can carry a time. The first ten characters of "05/01/2026 10:15:00" are
            // the date; a shorter text is taken whole.
            const std::string d = retail ? value.substr(0, 10) : value;
            return Value::date(rt::ctod(rt::alltrim(d), "DD/MM/YYYY"));
        }
        case 'L': {
            const std::string u = rt::upper(rt::alltrim(value));
            return Value(u == "T" || u == ".T." || u == "TRUE" || u == "Y" || u == "YES");
        }
        default: return Value(rt::rtrim(value));
    }
}

char type_at(const rt::Array& structure, size_t pos) {
    const std::string t = rt::upper(rt::string_or_empty(structure.get(pos).array_value().get(2)));
    return t.empty() ? 'C' : t[0];
}

std::string folder_with_separator() {
    std::string f = rt::settings().default_dir;
    if (!f.empty() && f.back() != '\\' && f.back() != '/') f += '\\';
    return f;
}

}  // namespace

// The names must stay in upper case, because check_request searches for them in an upper-cased
// path.
const char* table_name(Source s) { return s == Source::Retail ? "LPEXPO.DBF" : "DOCEXPO.DBF"; }
const char* saved_path_name(Source s) { return s == Source::Retail ? "IMPPATHLP.REP" : "IMPPATH.REP"; }

// The first failed check decides the status. Read here means only that the work may begin; the
// kind is not checked.
ReadStatus check_request(const ReadRequest& r) {
    const std::string path = rt::alltrim(r.path);
    if (path.empty()) return ReadStatus::NoPath;
    if (rt::upper(path).find(table_name(r.source)) == std::string::npos) return ReadStatus::WrongName;
    if (rt::alltrim(r.series).empty()) return ReadStatus::NoSeries;
    // A value of 0 is the empty date, refused just like a value that is no date.
    if (!r.date.is_date() || r.date.date_value() == 0) return ReadStatus::NoDate;
    if (rt::alltrim(r.party).empty()) return ReadStatus::NoParty;
    return ReadStatus::Read;
}

std::string export_table_problem(const std::string& b, const char* name) {
    const std::string file = name;
    // A dBase header takes 32 bytes before its column list, and the list needs at least its end
    // mark.
    if (b.size() < 32 + 1) return file + " is no table: it holds only " + std::to_string(b.size()) + " bytes";
    const dbf::FileCheck c = dbf::check_bytes(b);
    if (!c.table()) return file + " is no table: its header is damaged";
    if (!c.terminated) return file + " is no table: its column list has no end";
    std::string missing, wrong;
    // The loop runs through all needed columns before anything is returned, so one message can
    // name several, as in "VALUE, FIELDID". Missing columns are reported ahead of wrong types.
    for (const Needed& n : kNeeded) {
        auto it = std::find_if(c.fields.begin(), c.fields.end(), [&](const dbf::Field& f) { return f.name == n.name; });
        if (it == c.fields.end()) {
            missing += std::string(missing.empty() ? "" : ", ") + n.name;
            continue;
        }
        const bool ok = n.type == 'N' ? (it->type == 'N' || it->type == 'F') : it->type == n.type;
        if (!ok) wrong += std::string(wrong.empty() ? "" : ", ") + n.name;
    }
    if (!missing.empty()) return file + " lacks the column(s) " + missing;
    if (!wrong.empty()) return file + " has the column(s) " + wrong + " of another type";
    // The column list cannot be empty here, since missing columns have already returned. With
    // columns of 117 bytes in all and the deletion mark in front, the last one must end at 118,
    // the record length.
    if (c.fields.back().offset + c.fields.back().len != c.record_length)
        return file + " is no table: its records are not as long as its columns";
    // Ten records announced with three times 118 bytes cut from the end leave 7 whole ones, and
    // the table is refused.
    if (c.whole_records() < c.count)
        return file + " is cut short: " + std::to_string(c.whole_records()) + " of its " + std::to_string(c.count) +
               " records are there";
    return std::string();
}

ExportRead read_exported(const ReadRequest& r) {
    ExportRead out;
    out.status = check_request(r);
    if (out.status != ReadStatus::Read) return out;
    const bool retail = r.source == Source::Retail;
    const char* name = table_name(r.source);
    const std::string path = rt::alltrim(r.path);

    // TRANSFERFILE: the table copied into the company folder, never onto
    // itself.
    if (!os::is_file(path)) {
        out.status = ReadStatus::NoFile;
        return out;
    }
    const std::string target = folder_with_separator() + name;
    // The resolved paths are compared too, because one file can be reached under differently
    // written paths.
    if (rt::upper(path) == rt::upper(rt::alltrim(target)) || os::resolve(path) == os::resolve(target)) {
        out.status = ReadStatus::OwnFolder;
        return out;
    }
    auto bytes = os::read_file(path);
    if (!bytes.ok()) {
        out.status = ReadStatus::NotCopied;
        out.problem = name + std::string(" could not be read: ") + os::error_text(bytes.status.code);
        return out;
    }
    // The test runs on the bytes in memory, and those same bytes are written afterwards. A refused
    // table therefore leaves the earlier copy as it was.
    out.problem = export_table_problem(bytes.value, name);
    if (!out.problem.empty()) {
        out.status = ReadStatus::BadTable;
        return out;
    }
    if (auto w = os::write_file(target, bytes.value); !w.ok()) {
        out.status = ReadStatus::NotCopied;
        out.problem = name + std::string(" could not be copied into the company folder: ") + os::error_text(w.code);
        return out;
    }
    // Only the table was copied: an index left by an earlier copy goes and
    // the orders are built afresh.
    const std::string index = folder_with_separator() + (retail ? "LPEXPO.CDX" : "DOCEXPO.CDX");
    if (os::is_file(index)) os::erase_file(index);

    out.map = retail ? map_fields_lp(r.kind) : map_fields_kn(r.kind);
    const core::Order order = retail ? names::LPEXPO::Tag::LP_NO() : names::DOCEXPO::Tag::DOC_NO();
    rt::Ref<DBFSERVER> t = core::open_table(
        retail ? names::tables_exchange::cls::LPEXPO() : names::tables_common::cls::DOCEXPO(), {.shared = false});
    if (t && t->used()) {
        // The index must be built before OPEN names one of its orders, as the old index file has
        // been erased. The check below covers both a failed first open and a failed reopening.
        t->CREATEALLINDEX({Value("")});
        t->DBFSERVER::OPEN({order.value(), Value(false), Value(false)});
    }
    if (!t || !t->used()) {
        tables::close_table(t);
        out.status = ReadStatus::NotOpened;
        out.problem = name + std::string(" in the company folder is in use on another station");
        return out;
    }
    tables::ClosedAtEnd closed{&t};

    // Field pass: each row's target field, the first map row whose column
    // id (and, for the retail export, row kind) is the row's.
    std::unordered_map<std::string, std::string> target_of;
    for (const Value& mv : out.map.fields) {
        const rt::Array& m = mv.array_value();
        const std::string id = key_of(m.get(5));
        if (id.empty()) continue;  // a field without caption takes no value
        // The separator keeps caption and row kind apart in the key. A retail "Packing" of kind
        // "Detail" finds PACKING, while the same caption of kind "Transaction" finds nothing.
        const std::string key = retail ? id + '\x01' + key_of(m.get(6)) : id;
        // emplace keeps the entry already there, so a caption shared by two fields goes to the
        // first: "M.R.P." fills STMRP and leaves MRP at 0.
        target_of.emplace(key, rt::upper(rt::string_or_empty(m.get(1))));
    }
    for (t->go_top(); !t->eof(); t->skip(1)) {
        // The DOCEXPO field names serve for the retail table as well, since both have these
        // columns.
        const std::string id = key_of(t->get(names::DOCEXPO::Fld::COLUMNID()));
        const std::string key = retail ? id + '\x01' + key_of(t->get(names::DOCEXPO::Fld::TRNTYPE())) : id;
        auto it = id.empty() ? target_of.end() : target_of.find(key);
        // Every row is written, matched or not, so a FIELDID value brought along from the sender
        // never reaches the group pass.
        t->put(names::DOCEXPO::Fld::FIELDID(), Value(it == target_of.end() ? std::string("USELESS") : it->second));
        ++out.rows;
        if (it == target_of.end()) ++out.unmapped;
    }
    t->commit();

    // Group pass: one header or line row per run of rows of one series,
    // number and item number.
    const rt::Array& head = out.map.head;
    const rt::Array& lines = out.map.lines;
    const size_t line_qty1 = position(lines, "TOTQTY1");
    std::string group;
    rt::Array current;
    bool is_header = false;
    for (t->go_top(); !t->eof(); t->skip(1)) {
        const std::string sr = rt::string_or_empty(t->get(names::DOCEXPO::Fld::DOCSR())),
                          no = rt::string_or_empty(t->get(names::DOCEXPO::Fld::DOCSEQNO()));
        const Value item = t->get(names::DOCEXPO::Fld::DOCISEQNO());
        // An item number that is not numeric counts as 0 and so makes the row part of a header.
        const long item_no = item.is_number() ? static_cast<long>(item.number_value()) : 0;
        const std::string this_group = sr + '\x01' + no + '\x01' + std::to_string(item_no);
        // A change in any of the three parts starts a new row. Items 0, 1 and 2 of document 1
        // followed by item 1 of document 2 give one header and three lines; document 2 gets no
        // header, as it has no item 0.
        if (this_group != group || !current.size()) {
            group = this_group;
            is_header = item_no == 0;
            current = empty_row(is_header ? head : lines);
            // Positions 2 to 5, and 6 to 8 in headers, are filled by number, so the field map must
            // keep these fields at the front in this order. Retail number "123" becomes "000123"
            // under series "P".
            current.at(2) = Value(retail ? std::string("P") : sr);
            current.at(3) = Value(retail ? rt::padl(rt::alltrim(no), 6, '0') : no);
            current.at(4) = Value(item_no);
            current.at(5) = t->get(names::DOCEXPO::Fld::TRNTYPE());
            if (is_header) {
                current.at(6) = Value(r.party);
                current.at(7) = Value(r.series);
                current.at(8) = r.date;
                // The row is added while still without its exported values. Later writes through
                // current reach the stored row because both share one array, which is why each
                // group needs a fresh one from empty_row.
                out.head_rows.add(Value(current));
            } else {
                out.line_rows.add(Value(current));
            }
        }
        const std::string field = rt::upper(rt::alltrim(rt::string_or_empty(t->get(names::DOCEXPO::Fld::FIELDID()))));
        if (field == "USELESS" || field.empty()) continue;
        const rt::Array& structure = is_header ? head : lines;
        const size_t pos = position(structure, field);
        if (!pos) continue;  // a header value of a line field, or the reverse
        const std::string value = rt::string_or_empty(t->get(names::DOCEXPO::Fld::VALUE()));
        if (retail && is_header && field == "PYMTMODE") {
            // The retail flag is turned into a code instead of being stored as text: exactly
            // "True" gives "R", anything else "C".
            current.at(pos) = Value(rt::alltrim(value) == "True" ? "R" : "C");
            continue;
        }
        // When a field comes twice within a group, the later row's value replaces the earlier one.
        current.at(pos) = converted(value, type_at(structure, pos), retail);
        // A retail line's SCHBASEQTY also fills TOTQTY1, converted by that field's own type: "7"
        // sets both to 7. Nothing is copied when the line structure lacks TOTQTY1.
        if (retail && !is_header && field == "SCHBASEQTY" && line_qty1)
            current.at(line_qty1) = converted(value, type_at(lines, line_qty1), retail);
    }
    out.status = ReadStatus::Read;
    return out;
}

}  // namespace docimport

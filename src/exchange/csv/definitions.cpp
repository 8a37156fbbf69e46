/*
 * Supplies the captions and format choices for mapping CSV columns, and carries mapping
 * definitions between two tables and exchange files. A definition is made of header and line rows
 * tied together by name alone, compared trimmed and upper-cased. Export writes a file per name,
 * the header record before the lines, and import reads the fields back by position, so the field
 * order of the two must stay in step. Import and removal change both tables under one undo log per
 * definition, which is rolled back when a row cannot be locked or added.
 */
#include "exchange/csv/definitions.h"

#include "core/dbfserver.h"
#include "core/order.h"
#include "core/undolog.h"
#include "exchange/csv/export.h"
#include "exchange/csv/queries.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/common/csvformat.h"
#include "tables/common/csvformat.names.h"
#include "tables/common/names.cls.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"

namespace csvformats {

using rt::Value;

namespace {

// GETFORMATID picks its choices by the exact caption, so respelling "LR Date" or "Payment" here
// would leave that field with the blank choice "Z".
constexpr const char* kHeaderFields[] = {
    "Type Of Record H", "Document Format", "Invoice No",     "Invoice Date",       "Purchase Order No",
    "Order Date",       "Document Through", "Payment",       "Cheque No",          "Payment Due Date",
    "Transport No",     "LR Number",       "LR Date",        "Destination",        "Nos.of Cases",
    "Calculation Method", "Un Used"};
// "Expiry date" has a small d here and in GETFORMATID, and the comparison there minds case. "Un
// Used" closes all three lists, so it comes three times when they are asked for together.
constexpr const char* kItemFields[] = {
    "Type of Record T", "Company Code", "Company Name", "Company Product Code", "Uniform Product Code",
    "Product Name", "Packing", "Manufacture Name", "Batch", "Expiry date", "VAT Applied On", "VAT On Free Qty",
    "VAT Percentage", "ptr (W/o Tax)", "PTS (W/o Tax)", "CST Amount", "MRP", "MRP Inclusive", "Excise Duty",
    "Education Cess", "Quantity", "Free Qty", "ptr Discount %", "ptr Discount Amt", "Special Discount % on PTS",
    "Special Discount Amt On PTS", "BarCode", "Un Used"};
constexpr const char* kFooterFields[] = {
    "Type of Record F", "Total Gross Amount", "ptr Discount Amount", "Special Discount Amount (on PTS)",
    "Excise Amount Total", "Education Cess Total", "VAT (MRP)", "VAT (PTS)", "VAT on Free Goods",
    "CST Suffered Amount", "Octori Reimbursement", "Debit Note No", "Debit Note Amount", "Credit Note No (1)",
    "Credit Note Amount(1)", "Credit Note No (2)", "Credit Note Amount(2)", "Credit Note No (3)",
    "Credit Note Amount(3)", "any Other (+/-)", "Bill Discount %", "Bill Discount Amount", "Round Off",
    "Net Amount", "Un Used"};

// The two-element row {text, value} that the list functions below return.
Value pair(const std::string& text, const Value& value) { return Value(rt::Array{Value(text), value}); }

// The list's length is deduced from the array, so captions can be added without keeping a count.
// Each caption is its own value.
template <size_t N>
void add_fields(rt::Array& out, const char* const (&fields)[N]) {
    for (const char* f : fields) out.add(pair(f, Value(f)));
}

// Parts the fields of an exchange record, so that a definition's own separator, a comma for
// instance, travels as plain text without quoting.
constexpr char kFieldSep = 26;

// The one form in which names are compared: " Abc " and "ABC" are the same definition.
std::string key_of(const std::string& name) { return rt::upper(rt::alltrim(name)); }

rt::Ref<DBFSERVER> open_definitions(rt::Symbol cls, const core::Order& order) {
    return tables::open_checked(cls, order);
}

// Import takes "T" alone as true and everything else as false, so this text and that test belong
// together.
std::string logical_text(const Value& v) { return rt::is_true(v) ? "T" : "F"; }

// A value that is no number is written as 0, which keeps the field in its place.
std::string number_field(const Value& v) { return rt::default_number_text(v.is_number() ? v : Value(0L)); }

// The records of an exchange file: split at CR LF, a leading LF dropped,
// each trimmed, the empty ones left out; each split at the character 26
// into trimmed fields.
std::vector<std::vector<std::string>> records_of(const std::string& text) {
    std::vector<std::vector<std::string>> out;
    size_t start = 0;
    // The start may equal the text's size, after a closing CR LF or with an empty text; that last
    // pass yields an empty record, which is left out.
    while (start <= text.size()) {
        size_t end = text.find("\r\n", start);
        std::string rec = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!rec.empty() && rec.front() == '\n') rec.erase(0, 1);
        rec = rt::alltrim(rec);
        if (!rec.empty()) {
            std::vector<std::string> fields;
            size_t s = 0;
            // Empty fields are kept, since import goes by position: A, 26, 26, B gives three
            // fields with the second empty.
            for (size_t e; (e = rec.find(kFieldSep, s)) != std::string::npos; s = e + 1)
                fields.push_back(rt::alltrim(rec.substr(s, e - s)));
            // What follows the last separator is a field too; a record without any separator is a
            // single field.
            fields.push_back(rt::alltrim(rec.substr(s)));
            out.push_back(std::move(fields));
        }
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return out;
}

// Positions count from 1, so n = 2 reads r[1]. A field beyond the record's end is empty, which
// lets a short record import with empty texts, false and 0.
std::string field_at(const std::vector<std::string>& r, size_t n) { return n <= r.size() ? r[n - 1] : std::string(); }

// Positions on the first row of that name (its order on Upper(FNAME); the
// name as stored, blanks in front kept): whether there is one. Table is the
// definitions' table class (IMCSVHDR or IMCSVDTL), as below.
template <class Table>
bool has_name(DBFSERVER& t, const std::string& stored_name) {
    // The found row's whole name is compared as well, so a seek for "AB" that stops on "ABC" does
    // not count. On success the table stays on that row, from where export_definitions reads on.
    const std::string key = key_of(stored_name);
    return t.seek(Value(rt::upper(rt::rtrim(stored_name))), false) &&
           key_of(rt::string_or_empty(t.get(Table::Fld::FNAME()))) == key;
}

// The rows whose name, trimmed and upper-cased, is the key: a definition's
// rows whatever blanks its name was stored with.
template <class Table>
std::vector<long> rows_named(DBFSERVER& t, const std::string& key) {
    // Walks the whole table instead of seeking, as a name stored with blanks in front sorts
    // elsewhere in the index. The table is left at its end, so callers go back to a row by its
    // record number.
    std::vector<long> rows;
    for (t.go_top(); !t.eof(); t.skip(1))
        if (key_of(rt::string_or_empty(t.get(Table::Fld::FNAME()))) == key) rows.push_back(t.recno());
    return rows;
}

}  // namespace

rt::Array GETMRWLINFO(rt::Args a) {
    rt::Array out;
    // No argument and NIL both mean all three lists, in the order header, item, footer.
    if (a.size() == 0 || a[0].is_nil()) {
        add_fields(out, kHeaderFields);
        add_fields(out, kItemFields);
        add_fields(out, kFooterFields);
        return out;
    }
    // The kind must match exactly: "h" or an unknown letter gives an empty array.
    const std::string kind = rt::string_or_empty(a[0]);
    if (kind == "H") add_fields(out, kHeaderFields);
    if (kind == "T") add_fields(out, kItemFields);
    if (kind == "F") add_fields(out, kFooterFields);
    return out;
}

rt::Array GETFORMATID(const Value& caption) {
    const std::string c = rt::alltrim(rt::string_or_text(caption));
    rt::Array out;
    if (c == "Invoice Date" || c == "Order Date" || c == "Payment Due Date" || c == "Expiry date" || c == "LR Date") {
        for (auto [text, code] : {std::pair{"ddmmyyyy", "A"}, std::pair{"ddmmyy", "B"}, std::pair{"mmddyyyy", "C"},
                                  std::pair{"mmddyy", "D"}, std::pair{"mmyyyy", "E"}, std::pair{"ddmmmyyyy", "F"},
                                  std::pair{"dd/mm/yyyy", "G"}, std::pair{"mm-dd-yyyy", "H"}, std::pair{"mm/yyyy", "I"}})
            out.add(pair(text, Value(code)));
    } else if (c == "Payment") {
        for (auto [text, code] : {std::pair{"0/1  ->Cash/Credit", "K"}, std::pair{"C/R  ->Cash/Credit", "L"},
                                  std::pair{"Cash/Credit", "M"}, std::pair{"True/False", "N"}})
            out.add(pair(text, Value(code)));
    } else if (c == "VAT Applied On") {
        out.add(pair("0/1  ->Vat on MRP/Vat on PTS", Value("V")));
        out.add(pair("0/1  ->Vat on Free Qty Yes/No", Value("X")));
    } else {
        // One blank row for all other captions, so the list is never empty.
        out.add(pair(" ", Value("Z")));
    }
    return out;
}

// Drops character 26 and ASCII punctuation except the full stop and the comma: "Bill-No.,Qty*"
// becomes "BillNo.,Qty". Blanks, control characters such as CR and LF, and bytes above 126 stay,
// and READHEADER needs the CR LF to find the end of its line.
std::string without_punctuation(const std::string& text) {
    std::string out;
    for (unsigned char ch : text) {
        const bool dropped = ch == 26 || (ch >= 33 && ch <= 47 && ch != '.' && ch != ',') || (ch >= 58 && ch <= 64) ||
                             (ch >= 91 && ch <= 96) || (ch >= 123 && ch <= 126);
        if (!dropped) out += static_cast<char>(ch);
    }
    return out;
}

// Reads the column captions from a CSV file's first line as {caption, column number} rows. A file
// that cannot be read gives an empty array.
rt::Array READHEADER(const Value& path, const Value& separator) {
    rt::Array out;
    const auto r = os::read_file(rt::alltrim(rt::string_or_text(path)));
    if (!r.ok()) return out;
    const std::string text = without_punctuation(r.value);
    // Only a line ended by CR LF counts as the heading; without one the result is empty.
    const size_t end = text.find("\r\n");
    if (end == std::string::npos) return out;
    const std::string line = text.substr(0, end);
    const std::string sep = rt::string_or_text(separator);
    // Just the first character of the separator is used, and an empty separator means a comma.
    const char s = sep.empty() ? ',' : sep[0];
    long n = 0;
    size_t start = 0;
    for (;;) {
        const size_t e = line.find(s, start);
        const std::string cell = rt::alltrim(line.substr(start, e == std::string::npos ? std::string::npos : e - start));
        // Counted before the test for an empty cell, so the numbers remain true column positions:
        // "Name,,Qty" gives Name 1 and Qty 3.
        ++n;
        if (!cell.empty()) out.add(pair(cell, Value(n)));
        if (e == std::string::npos) break;
        start = e + 1;
    }
    return out;
}

// Lists spreadsheet column names with their numbers and opens no file: A is 1, Z 26, AA 27, BA 53
// and CZ 104.
rt::Array READFROMEXCEL() {
    rt::Array out;
    long n = 0;
    // The blank after a single letter makes "Column (A )" as long as "Column (AA)".
    for (char c = 'A'; c <= 'Z'; ++c) out.add(pair(std::string("Column (") + c + " )", Value(++n)));
    for (char first : {'A', 'B', 'C'})
        for (char c = 'A'; c <= 'Z'; ++c) out.add(pair(std::string("Column (") + first + c + ")", Value(++n)));
    return out;
}

ExportedDefinitions export_definitions(const std::string& folder, const std::vector<std::string>& names,
                                       const MayReplace& may_replace) {
    ExportedDefinitions out;
    auto h = open_definitions(::names::tables_common::cls::IMCSVHDR(), names::IMCSVHDR::Tag::ICH_FS());
    auto d = open_definitions(::names::tables_common::cls::IMCSVDTL(), names::IMCSVDTL::Tag::ICD_FS());
    // Set up before the test below, so that when one table opened and the other did not, the early
    // return still closes the open one.
    tables::ClosedAtEnd closed{&h, &d};
    if (!h || !d) {
        // Every requested name is reported, so the caller can account for each.
        for (const std::string& n : names) out.failed.push_back(rt::alltrim(n) + ": the definition tables did not open");
        return out;
    }
    for (const std::string& name : names) {
        const std::string key = key_of(name);
        std::string text;
        auto field = [](DBFSERVER& t, const rt::Symbol& f) { return t.get(f); };
        if (has_name<IMCSVHDR>(*h, name)) {
            // Import reads these back as fields 1 to 6, so a new field belongs at the end of both
            // lists.
            const std::vector<std::string> fields{rt::string_or_empty(field(*h, names::IMCSVHDR::Fld::FNAME())),
                                                  rt::string_or_empty(field(*h, names::IMCSVHDR::Fld::SEPARATOR())),
                                                  rt::string_or_empty(field(*h, names::IMCSVHDR::Fld::FPATH())),
                                                  logical_text(field(*h, names::IMCSVHDR::Fld::HDRDATA())),
                                                  logical_text(field(*h, names::IMCSVHDR::Fld::COLHEADING())),
                                                  logical_text(field(*h, names::IMCSVHDR::Fld::FOOTDATA()))};
            // The separator goes in front of each field but the first, so none trails at the
            // record's end.
            for (size_t i = 0; i < fields.size(); ++i) text += (i ? std::string(1, kFieldSep) : "") + fields[i];
            text += "\r\n";
        }
        // The seek leaves the table on the first line of that name, and the index keeps equal
        // names together, so the walk ends at the first row with another key.
        if (has_name<IMCSVDTL>(*d, name))
            for (; !d->eof() && key_of(rt::string_or_empty(field(*d, names::IMCSVDTL::Fld::FNAME()))) == key;
                 d->skip(1)) {
                const std::vector<std::string> fields{rt::string_or_empty(field(*d, names::IMCSVDTL::Fld::FNAME())),
                                                      rt::string_or_empty(field(*d, names::IMCSVDTL::Fld::SEPARATOR())),
                                                      rt::string_or_empty(field(*d, names::IMCSVDTL::Fld::LINEID())),
                                                      rt::string_or_empty(field(*d, names::IMCSVDTL::Fld::MRWLFLD())),
                                                      rt::string_or_empty(field(*d, names::IMCSVDTL::Fld::MAPFLD())),
                                                      number_field(field(*d, names::IMCSVDTL::Fld::MAPVAL())),
                                                      rt::string_or_empty(field(*d, names::IMCSVDTL::Fld::FORMATID())),
                                                      number_field(field(*d, names::IMCSVDTL::Fld::COLWIDTH()))};
                for (size_t i = 0; i < fields.size(); ++i) text += (i ? std::string(1, kFieldSep) : "") + fields[i];
                text += "\r\n";
            }
        write_named_file(out, folder, name, text, may_replace);
    }
    return out;
}

// Puts each name in exactly one of the three result lists: written, kept or failed.
void write_named_file(ExportedDefinitions& out, const std::string& folder, const std::string& name,
                      const std::string& text, const MayReplace& may_replace) {
    const std::string trimmed = rt::alltrim(name);
    // The name is tested before a path is built from it, since a definition's name may hold
    // characters that a file name cannot.
    if (const std::string problem = os::file_name_problem(trimmed); !problem.empty()) {
        out.failed.push_back(trimmed + ": cannot name a file, " + problem);
        return;
    }
    const std::string path = csvexport::file_path(folder, trimmed + ".CSV");
    // The callback is asked only when the file exists, and without a callback an existing file is
    // kept.
    if (os::exists(path) && !(may_replace && may_replace(path))) {
        out.kept.push_back(path);
        return;
    }
    const os::Status s = os::write_file(path, text);
    if (s.ok())
        out.written.push_back(path);
    else
        out.failed.push_back(trimmed + ": " + os::error_text(s.code));
}

// Takes off the last four characters, whatever they are, to undo the ".CSV" that export adds:
// "STOCK.CSV" gives "STOCK". A name of four characters or fewer gives an empty text, which import
// reports as no definition name.
std::string definition_name(const std::string& file_name) {
    const std::string n = rt::alltrim(file_name);
    return n.size() > 4 ? n.substr(0, n.size() - 4) : std::string();
}

// Looks in the header table only, whereas import_definitions also counts lines without a header as
// a definition that is there. The names come back as the files spell them, not as stored.
std::vector<std::string> definitions_present(const std::vector<std::string>& file_names) {
    std::vector<std::string> out;
    auto h = open_definitions(::names::tables_common::cls::IMCSVHDR(), names::IMCSVHDR::Tag::ICH_FS());
    tables::ClosedAtEnd closed{&h};
    if (!h) return out;
    for (const std::string& f : file_names) {
        const std::string name = definition_name(f);
        if (!name.empty() && !rows_named<IMCSVHDR>(*h, key_of(name)).empty()) out.push_back(name);
    }
    return out;
}

ImportedDefinitions import_definitions(const std::string& folder, const std::vector<std::string>& file_names,
                                       Duplicate duplicate) {
    ImportedDefinitions out;
    // Deals with an undo log left by an interrupted run before the tables are opened, so that the
    // row numbers gathered below come from settled tables.
    core::UndoLog::recover_cut_short();
    auto h = open_definitions(::names::tables_common::cls::IMCSVHDR(), names::IMCSVHDR::Tag::ICH_FS());
    auto d = open_definitions(::names::tables_common::cls::IMCSVDTL(), names::IMCSVDTL::Tag::ICD_FS());
    tables::ClosedAtEnd closed{&h, &d};
    if (!h || !d) {
        for (const std::string& f : file_names) out.unreadable.push_back(f + ": the definition tables did not open");
        return out;
    }
    for (const std::string& file : file_names) {
        // The file's name decides the definition's name; the name field inside the records is not
        // read. Renaming STOCK.CSV to SALES.CSV therefore imports it as SALES.
        const std::string name = definition_name(file);
        const auto r = os::read_file(csvexport::file_path(folder, rt::alltrim(file)));
        if (!r.ok() || name.empty()) {
            out.unreadable.push_back(file + ": " + (r.ok() ? std::string("no definition name") : os::error_text(r.status.code)));
            continue;
        }
        const auto records = records_of(r.value);
        if (records.empty()) {
            out.unreadable.push_back(file + ": no definition in it");
            continue;
        }
        const std::string key = key_of(name);
        // The old rows are listed before anything is written, so the new rows, which carry the
        // same name, cannot be among those removed.
        const std::vector<long> old_rows[] = {rows_named<IMCSVHDR>(*h, key), rows_named<IMCSVDTL>(*d, key)};
        const bool present = !old_rows[0].empty() || !old_rows[1].empty();
        if (present && duplicate == Duplicate::Refuse) {
            out.refused.push_back(name);
            continue;
        }
        try {
            // Each file has its own log, so a failure undoes that file's changes alone and the
            // files before it stay imported.
            core::UndoLog log;
            if (!log.ok()) {
                out.unreadable.push_back(file + ": " + log.why_not());
                continue;
            }
            bool whole = true;
            // The definition there goes first, header and lines.
            for (int k = 0; k < 2; ++k) {
                DBFSERVER* t = k == 0 ? h.get() : d.get();
                for (long recno : old_rows[k]) {
                    t->go_to(recno);
                    // Once a lock has failed, the first half of this test stops the pass over the
                    // second table before it locks anything.
                    if (!whole || !t->RECLOCK(Value())) {
                        whole = false;
                        break;
                    }
                    log.remove(*t);
                    t->unlock();
                }
            }
            // The first record is the header and the others are lines; nothing is appended when an
            // old row could not be locked.
            for (size_t i = 0; whole && i < records.size(); ++i) {
                const auto& rec = records[i];
                DBFSERVER& t = i == 0 ? *h : *d;
                if (!log.append(t)) {
                    whole = false;
                    break;
                }
                // Flags are true only for "T", and numbers go through atof, so an empty or
                // unreadable number becomes 0.
                if (i == 0)
                    log.put_all(*h, {{names::IMCSVHDR::Fld::FNAME(), Value(name)},
                                     {names::IMCSVHDR::Fld::SEPARATOR(), Value(field_at(rec, 2))},
                                     {names::IMCSVHDR::Fld::FPATH(), Value(field_at(rec, 3))},
                                     {names::IMCSVHDR::Fld::HDRDATA(), Value(field_at(rec, 4) == "T")},
                                     {names::IMCSVHDR::Fld::COLHEADING(), Value(field_at(rec, 5) == "T")},
                                     {names::IMCSVHDR::Fld::FOOTDATA(), Value(field_at(rec, 6) == "T")}});
                else
                    log.put_all(*d, {{names::IMCSVDTL::Fld::FNAME(), Value(name)},
                                     {names::IMCSVDTL::Fld::SEPARATOR(), Value(field_at(rec, 2))},
                                     {names::IMCSVDTL::Fld::LINEID(), Value(field_at(rec, 3))},
                                     {names::IMCSVDTL::Fld::MRWLFLD(), Value(field_at(rec, 4))},
                                     {names::IMCSVDTL::Fld::MAPFLD(), Value(field_at(rec, 5))},
                                     {names::IMCSVDTL::Fld::MAPVAL(), Value(std::atof(field_at(rec, 6).c_str()))},
                                     {names::IMCSVDTL::Fld::FORMATID(), Value(field_at(rec, 7))},
                                     {names::IMCSVDTL::Fld::COLWIDTH(), Value(std::atof(field_at(rec, 8).c_str()))}});
                // The row is written and unlocked at once, while the log stays open, so a failure
                // in a later record can still take it back.
                t.COMMITANDUNLOCK();
            }
            if (!whole) {
                log.roll_back();
                out.unreadable.push_back(file + ": the definition tables are in use on another station");
                continue;
            }
            // The name is reported as imported or replaced only after this, when the log can no
            // longer be needed for undoing.
            log.commit();
            (present ? out.replaced : out.imported).push_back(name);
        } catch (const core::LogRefused&) {
            // The log has been destroyed by the time this runs, as it lives inside the try block;
            // the handler only reports, and the loop goes on to the next file.
            out.unreadable.push_back(file + ": a write failed (the disk may be full), nothing of it was changed");
        }
    }
    return out;
}

// Record numbers of the headers with this name, except the row given as "but", so a row can be
// checked against the others. The list is also empty when the table does not open.
std::vector<long> headers_named(const std::string& name, long but) {
    auto h = open_definitions(::names::tables_common::cls::IMCSVHDR(), names::IMCSVHDR::Tag::ICH_FS());
    tables::ClosedAtEnd closed{&h};
    std::vector<long> out;
    if (!h) return out;
    for (long r : rows_named<IMCSVHDR>(*h, key_of(name)))
        if (r != but) out.push_back(r);
    return out;
}

// Removes a definition's headers and lines together and returns an empty text on success, else the
// reason. The header row given as "keep" is spared, but the lines of that name all go. A name
// without rows counts as success.
std::string remove_definition(const std::string& name, long keep) try {
    core::UndoLog::recover_cut_short();
    auto h = open_definitions(::names::tables_common::cls::IMCSVHDR(), names::IMCSVHDR::Tag::ICH_FS());
    auto d = open_definitions(::names::tables_common::cls::IMCSVDTL(), names::IMCSVDTL::Tag::ICD_FS());
    tables::ClosedAtEnd closed{&h, &d};
    if (!h || !d) return "the definition tables did not open";
    const std::string key = key_of(name);
    core::UndoLog log;
    if (!log.ok()) return log.why_not();
    for (int k = 0; k < 2; ++k) {
        DBFSERVER* t = k == 0 ? h.get() : d.get();
        // The row list is complete before the first removal, so removing rows cannot disturb the
        // walk.
        for (long recno : k == 0 ? rows_named<IMCSVHDR>(*t, key) : rows_named<IMCSVDTL>(*t, key)) {
            // Only headers are compared with "keep": the tables number their rows separately, and
            // a line with the same number is a different row.
            if (k == 0 && recno == keep) continue;
            t->go_to(recno);
            if (!t->RECLOCK(Value())) {
                // Brings back the rows already removed, so a lock held elsewhere does not leave
                // half a definition.
                log.roll_back();
                return "the definition is in use on another station";
            }
            log.remove(*t);
            t->unlock();
        }
    }
    log.commit();
    return "";
} catch (const core::LogRefused&) {
    return "a write failed (the disk may be full), nothing was changed";
}

// Makes the list functions and GENMENUID known to the runtime by name; each lambda wraps its
// result in the Value a registered function returns. GETMRWLINFO gets the whole argument list
// because it distinguishes a missing argument itself.
void register_functions() {
    rt::register_function("GETMRWLINFO", [](rt::Args a) { return Value(GETMRWLINFO(a)); }, 0, 1);
    rt::register_function("GETFORMATID", [](rt::Args a) { return Value(GETFORMATID(a[0])); }, 0, 1);
    rt::register_function("READHEADER", [](rt::Args a) { return Value(READHEADER(a[0], a[1])); }, 0, 2);
    rt::register_function("READFROMEXCEL", [](rt::Args) { return Value(READFROMEXCEL()); }, 0, 0);
    rt::register_function("GENMENUID", [](rt::Args) { return Value(GENMENUID()); }, 0, 0);
}

}  // namespace csvformats

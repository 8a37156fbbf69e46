/*
 * Moves saved queries between the QUERYHDR and QUERYDTL tables and text files of one query each.
 * export_queries and parse are the two halves of one format and must change together;
 * queries_present and import_queries both read files through parse. The code in a file's first
 * record, not the file's name, decides which query it stands for. An import handles each file
 * under an undo log of its own, so a file that fails is rolled back or reported while the others
 * go on.
 */
#include "exchange/csv/queries.h"

#include "core/dbfserver.h"
#include "core/undolog.h"
#include "exchange/csv/export.h"
#include "platform/dbf/messages.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/common/names.cls.h"
#include "tables/common/query.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"

namespace csvformats {

using rt::Value;

namespace {

// Besides parting the fields, this character tells parse where a record begins: a piece that holds
// it is never taken as a continued text line.
constexpr char kQuerySep = 26;

// A value that is not a number is written as 0, so the field is never left out.
std::string query_number(const Value& v) { return rt::default_number_text(v.is_number() ? v : Value(0L)); }

// parse pads head to at least five fields and each entry of texts to at least three, so the
// callers index them without checking sizes.
struct QueryFile {
    std::vector<std::string> head;                 // code, type, name, display name, menu id
    std::vector<std::vector<std::string>> texts;  // code, sub-report, text
};

// Gives one field more than there are separators, so an empty record yields a single empty field.
// Fields are trimmed, except that keep_last_raw passes the last one on as it stands, since it may
// be the first line of a longer text.
std::vector<std::string> split_fields(const std::string& rec, bool keep_last_raw) {
    std::vector<std::string> f;
    size_t s = 0;
    for (size_t e; (e = rec.find(kQuerySep, s)) != std::string::npos; s = e + 1) f.push_back(rt::alltrim(rec.substr(s, e - s)));
    f.push_back(keep_last_raw ? rec.substr(s) : rt::alltrim(rec.substr(s)));
    return f;
}

// Records at CR LF; a piece without the separator after a text record is
// the next line of that text.
QueryFile parse(const std::string& text) {
    QueryFile q;
    size_t start = 0;
    // Set once a text record has begun. From then on a piece without a separator, even a blank
    // one, belongs to that text; before that, blank pieces are skipped.
    bool in_text = false;
    while (start <= text.size()) {
        const size_t end = text.find("\r\n", start);
        const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // A file ending in CR LF leaves an empty piece after it. Stopping here keeps that piece
        // from being added to the last text as an extra line break.
        if (end == std::string::npos && piece.empty()) break;
        if (in_text && piece.find(kQuerySep) == std::string::npos) {
            // The line break that find cut away is put back and the piece is added untrimmed, so
            // "SELECT PDCD," followed by "  TOTQTY1 FROM C_STOCK" keeps its break and its indent.
            q.texts.back()[2] += "\r\n" + piece;
        } else if (!rt::alltrim(piece).empty()) {
            auto f = split_fields(rt::alltrim(piece), true);
            if (q.head.empty()) {
                q.head = f;
                in_text = false;
            } else {
                // Guarantees that index 2 exists, which the continuation branch and the final trim
                // rely on.
                f.resize(std::max<size_t>(f.size(), 3));
                q.texts.push_back(f);
                in_text = true;
            }
        }
        if (end == std::string::npos) break;
        start = end + 2;
    }
    // Trimmed only now that each text is complete, so the inner lines keep their blanks.
    for (auto& t : q.texts) t[2] = rt::alltrim(t[2]);
    // A file with no record at all still gets five empty fields; its code then reads as 0.
    q.head.resize(std::max<size_t>(q.head.size(), 5));
    return q;
}

// Text that does not start with a number gives 0, which the callers take as "no code".
long as_code(const std::string& s) { return std::atol(s.c_str()); }

}  // namespace

int32_t GENMENUID() {
    auto h = tables::open_checked(names::tables_common::cls::QUERYHDR(), names::QUERYHDR::Tag::QH_SR());
    if (!h) return 8001;
    // Relies on the QH_SR tag keeping the rows in code order, so that the last row is the query
    // with the highest code.
    h->go_bottom();
    const Value id = h->eof() ? Value(0L) : h->get(names::QUERYHDR::Fld::QRYMENUID());
    tables::close_table(h);
    const int32_t n = id.is_number() ? static_cast<int32_t>(id.number_value()) : 0;
    // 0 stands for an empty table, a menu id that is no number and a stored 0 alike; each starts
    // at 8001. A stored 8005 gives 8006.
    return n == 0 ? 8001 : n + 1;
}

ExportedDefinitions export_queries(const std::string& folder, const std::vector<QueryChoice>& queries,
                                   const MayReplace& may_replace) {
    ExportedDefinitions out;
    auto h = tables::open_checked(names::tables_common::cls::QUERYHDR(), names::QUERYHDR::Tag::QH_SR());
    auto d = tables::open_checked(names::tables_common::cls::QUERYDTL(), names::QUERYDTL::Tag::QD_SR());
    // Holds the addresses of both handles and is declared after them, so it is destroyed while
    // they still exist.
    tables::ClosedAtEnd closed{&h, &d};
    for (const QueryChoice& q : queries) {
        std::string text;
        const Value code(static_cast<long>(q.code));
        // Adds one record to text: separators only between fields, then CR LF.
        auto join = [&](const std::vector<std::string>& f) {
            for (size_t i = 0; i < f.size(); ++i) text += (i ? std::string(1, kQuerySep) : "") + f[i];
            text += "\r\n";
        };
        if (h && h->seek(code, false))
            join({query_number(h->get(names::QUERYHDR::Fld::QRYCODE())),
                  rt::string_or_empty(h->get(names::QUERYHDR::Fld::QRYTYPE())),
                  rt::string_or_empty(h->get(names::QUERYHDR::Fld::QRYNAME())),
                  rt::string_or_empty(h->get(names::QUERYHDR::Fld::QRYFORMAT())),
                  query_number(h->get(names::QUERYHDR::Fld::QRYMENUID()))});
        // seek stops at the first row of this code and the loop runs until the code changes, so it
        // needs the tag to keep a query's rows together.
        if (d && d->seek(code, false))
            for (; !d->eof() && static_cast<long>(d->get(names::QUERYDTL::Fld::QRYCODE()).as_number()) == q.code;
                 d->skip(1))
                join({query_number(d->get(names::QUERYDTL::Fld::QRYCODE())),
                      rt::string_or_empty(d->get(names::QUERYDTL::Fld::QRYSUB())),
                      rt::string_or_text(d->get(names::QUERYDTL::Fld::QRY()))});
        write_named_file(out, folder, q.name, text, may_replace);
    }
    return out;
}

std::vector<std::string> queries_present(const std::string& folder, const std::vector<std::string>& file_names) {
    std::vector<std::string> out;
    auto h = tables::open_checked(names::tables_common::cls::QUERYHDR(), names::QUERYHDR::Tag::QH_SR());
    tables::ClosedAtEnd closed{&h};
    if (!h) return out;
    for (const std::string& f : file_names) {
        const auto r = os::read_file(csvexport::file_path(folder, rt::alltrim(f)));
        // A file that cannot be read is passed over silently here; import_queries is the one that
        // reports it.
        if (!r.ok()) continue;
        const QueryFile q = parse(r.value);
        const long code = as_code(q.head[0]);
        if (code && h->seek(Value(code), false)) out.push_back(std::to_string(code) + " " + q.head[2]);
    }
    return out;
}

ImportedDefinitions import_queries(const std::string& folder, const std::vector<std::string>& file_names,
                                   Duplicate duplicate) {
    ImportedDefinitions out;
    // Runs before the tables are opened and before any new log is made.
    core::UndoLog::recover_cut_short();
    auto h = tables::open_checked(names::tables_common::cls::QUERYHDR(), names::QUERYHDR::Tag::QH_SR());
    auto d = tables::open_checked(names::tables_common::cls::QUERYDTL(), names::QUERYDTL::Tag::QD_SR());
    tables::ClosedAtEnd closed{&h, &d};
    if (!h || !d) {
        for (const std::string& f : file_names) out.unreadable.push_back(f + ": the query tables did not open");
        return out;
    }
    for (const std::string& file : file_names) {
        const auto r = os::read_file(csvexport::file_path(folder, rt::alltrim(file)));
        if (!r.ok()) {
            out.unreadable.push_back(file + ": " + os::error_text(r.status.code));
            continue;
        }
        const QueryFile q = parse(r.value);
        const long code = as_code(q.head[0]);
        const std::string label = std::to_string(code) + " " + q.head[2];
        if (code <= 0) {
            out.unreadable.push_back(file + ": no query code in it");
            continue;
        }
        // Record numbers of the rows to replace, [0] from the header table and [1] from the texts.
        // They are collected before anything is removed, so the walk along the index is finished
        // when the rows start to go.
        std::vector<long> old_rows[2];
        if (h->seek(Value(code), false))
            for (; !h->eof() && static_cast<long>(h->get(names::QUERYHDR::Fld::QRYCODE()).as_number()) == code;
                 h->skip(1))
                old_rows[0].push_back(h->recno());
        if (d->seek(Value(code), false))
            for (; !d->eof() && static_cast<long>(d->get(names::QUERYDTL::Fld::QRYCODE()).as_number()) == code;
                 d->skip(1))
                old_rows[1].push_back(d->recno());
        // Only a header row makes a query present. Text rows without one do not cause a refusal,
        // but they are removed below all the same.
        const bool present = !old_rows[0].empty();
        if (present && duplicate == Duplicate::Refuse) {
            out.refused.push_back(label);
            continue;
        }
        try {
            // One log per file: what earlier files committed stays when a later one fails.
            core::UndoLog log;
            if (!log.ok()) {
                out.unreadable.push_back(file + ": " + log.why_not());
                continue;
            }
            // Turns false at the first lock or append that is refused; the remaining steps are
            // then skipped and the file is rolled back.
            bool whole = true;
            for (int k = 0; whole && k < 2; ++k) {
                DBFSERVER& t = k == 0 ? *h : *d;
                for (long recno : old_rows[k]) {
                    t.go_to(recno);
                    if (!t.RECLOCK(Value())) {
                        whole = false;
                        break;
                    }
                    // Removed through the log, not directly on the table, so that roll_back can
                    // undo it; the record is locked meanwhile.
                    log.remove(t);
                    t.unlock();
                }
            }
            if (whole && log.append(*h)) {
                log.put_all(*h, {{names::QUERYHDR::Fld::QRYCODE(), Value(code)},
                                 {names::QUERYHDR::Fld::QRYTYPE(), Value(q.head[1])},
                                 {names::QUERYHDR::Fld::QRYNAME(), Value(q.head[2])},
                                 {names::QUERYHDR::Fld::QRYFORMAT(), Value(q.head[3])},
                                 {names::QUERYHDR::Fld::QRYMENUID(), Value(std::atof(q.head[4].c_str()))}});
                h->COMMITANDUNLOCK();
            } else {
                whole = false;
            }
            // Texts are appended in file order. Each row gets the code from the header record; the
            // code in the text's own first field is not used.
            for (size_t i = 0; whole && i < q.texts.size(); ++i) {
                if (!log.append(*d)) {
                    whole = false;
                    break;
                }
                log.put_all(*d, {{names::QUERYDTL::Fld::QRYCODE(), Value(code)},
                                 {names::QUERYDTL::Fld::QRYSUB(), Value(q.texts[i][1])},
                                 {names::QUERYDTL::Fld::QRY(), Value(q.texts[i][2])}});
                d->COMMITANDUNLOCK();
            }
            if (!whole) {
                log.roll_back();
                out.unreadable.push_back(file + ": the query tables are in use on another station");
                continue;
            }
            // Reached only when every row is written; the label is listed after the commit, so a
            // query is never reported as imported before that.
            log.commit();
            (present ? out.replaced : out.imported).push_back(label);
        } catch (const core::LogRefused&) {
            out.unreadable.push_back(file + ": a write failed (the disk may be full), nothing of it was changed");
        }
    }
    return out;
}

}  // namespace csvformats

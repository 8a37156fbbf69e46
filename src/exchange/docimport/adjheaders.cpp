/*
 * Rewrites the export table in four stages: check it, read its rows into memory, build the new row
 * list, and swap a newly written file into place. Nothing on disk changes until the list is
 * complete, and the old table keeps its name until the final rename. A stage that fails sets
 * problem and returns with done still false. The small helpers above the main function settle
 * paths, field reading and number padding for it.
 */
#include "exchange/docimport/adjheaders.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/companyfile.h"
#include "core/companyfiles.h"
#include "exchange/docimport/exported.h"
#include "platform/dbf/table.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/status.h"
#include "platform/runtime/error.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/exchange/exchange.names.h"
#include "tables/exchange/names.cls.h"

namespace adjheaders_cpp {

using rt::Value;

// One export row as the rewrite keeps it.
struct Row {
    std::string sr, no, kind, column, value, field;
    double item = 0;
};

std::string folder() {
    std::string f = rt::settings().default_dir;
    // The file name is joined directly to this, so a separator is added when the setting has none:
    // C:\DATA becomes C:\DATA\. An empty setting stays empty, which leaves the bare file name.
    if (!f.empty() && f.back() != '\\' && f.back() != '/') f += '\\';
    return f;
}

// A file of the company folder: its name in the folder, and the path of it
// on disk (that name when it cannot stand for one).
std::string in_folder(const core::CompanyFile& file) { return folder() + file.name(); }

std::string on_disk(const core::CompanyFile& file) {
    const std::string name = in_folder(file);
    const std::string p = os::resolve(name);
    return p.empty() ? name : p;
}

// Takes the position counted from 1, as field_pos gives it, while Table::get counts from 0. A
// position of 0 reads as empty text.
std::string text_at(const dbf::Table& t, const char* rec, size_t pos) {
    return pos ? rt::string_or_empty(t.get(rec, pos - 1)) : std::string();
}

// The kinds a row may have to be kept.
bool kept_kind(const std::string& kind) {
    // Expects the kind trimmed and in capitals. INVADJ and INVADJ_HDR are not among them: such
    // rows are dropped where they stand and, if their item is 0, come back as header rows.
    return kind == "INVADJ_DTL" || kind == "TRANSACTION" || kind == "DETAIL";
}

// Trimmed first, as the blanks that fill the stored field would otherwise count towards the six
// characters.
std::string six(const std::string& no) { return rt::padl(rt::alltrim(no), 6, '0'); }

}  // namespace adjheaders_cpp

namespace docimport {

using namespace adjheaders_cpp;

HeaderRewrite create_adjustment_headers() {
    HeaderRewrite out;
    const rt::Symbol& table = names::tables_exchange::cls::LPEXPO();
    const std::string name = in_folder(core::CompanyFile::dbf(table));
    const std::string path = on_disk(core::CompanyFile::dbf(table));
    const std::string aside = on_disk(core::CompanyFiles::LPEXPO_NEW);
    const std::string index = on_disk(core::CompanyFile::cdx(table));
    // Opened only to see that the file is there, so that a missing table gets a message of its own
    // before its contents are judged.
    std::FILE* probe = std::fopen(path.c_str(), "rb");
    if (!probe) {
        out.problem = "There is no LPEXPO.DBF in the company folder";
        return out;
    }
    std::fclose(probe);
    // The company folder's copy came from outside: it must be an export table.
    if (auto bytes = os::read_file(name); !bytes.ok()) {
        out.problem = "LPEXPO.DBF could not be read: " + os::error_text(bytes.status.code);
        return out;
    } else if (std::string p = export_table_problem(bytes.value, "LPEXPO.DBF"); !p.empty()) {
        out.problem = p;
        return out;
    }

    // Read whole, held exclusively so that no station changes it meanwhile.
    std::unique_ptr<dbf::Table> old;
    try {
        old = dbf::Table::open(path, false, true);
    } catch (const rt::Error& e) {
        // Code 32 is told as a table in use elsewhere; any other error is passed on in its own
        // words.
        out.problem = e.oscode == 32 ? std::string("LPEXPO.DBF is in use on another station") : e.text();
        return out;
    }
    std::vector<Row> rows;
    std::vector<dbf::FieldDef> layout;
    // The new table is created from the old one's field names, types, lengths and decimals, in the
    // same order.
    for (const dbf::Field& f : old->fields())
        layout.push_back({f.name, f.type, static_cast<int>(f.len), static_cast<int>(f.dec)});
    {
        const size_t sr = old->field_pos(names::LPEXPO::Fld::DOCSR()),
                     no = old->field_pos(names::LPEXPO::Fld::DOCSEQNO()),
                     item = old->field_pos(names::LPEXPO::Fld::DOCISEQNO()),
                     kind = old->field_pos(names::LPEXPO::Fld::TRNTYPE()),
                     column = old->field_pos(names::LPEXPO::Fld::COLUMNID()),
                     value = old->field_pos(names::LPEXPO::Fld::VALUE()),
                     field = old->field_pos(names::LPEXPO::Fld::FIELDID());
        std::string rec(old->record_length(), ' ');
        for (uint32_t r = 1; r <= old->count(); ++r) {
            // Rows marked deleted are not carried over, and they do not count in left_out.
            if (old->deleted(r)) continue;
            old->read_record(r, rec.data());
            Row row{text_at(*old, rec.data(), sr),     text_at(*old, rec.data(), no),
                    text_at(*old, rec.data(), kind),   text_at(*old, rec.data(), column),
                    text_at(*old, rec.data(), value),  text_at(*old, rec.data(), field)};
            const Value n = old->get(rec.data(), item - 1);
            // An item that does not read as a number becomes 0, which makes the row a candidate
            // for a header row below.
            row.item = n.is_number() ? n.number_value() : 0;
            rows.push_back(std::move(row));
        }
    }

    // The rows of the new table, in order.
    std::vector<Row> collected;
    std::string doc_sr, doc_no;
    bool headed = false;  // the current adjustment document has its header rows
    for (const Row& r : rows) {
        const std::string kind = rt::upper(rt::alltrim(r.kind));
        // Tested before the change of document, so a dropped row never starts one: in a run of
        // InvAdj, InvAdj, InvAdj_Dtl rows the document begins at the third.
        if (rt::alltrim(r.sr).empty() || !kept_kind(kind)) {
            ++out.left_out;
            continue;
        }
        // A row of another document starts a new one.
        if (r.sr != doc_sr || rt::alltrim(r.no) != doc_no) {
            // The series is compared as stored, the number without its blanks. A document whose
            // rows resume after another document's counts as new, and its header rows are put in
            // again.
            doc_sr = r.sr;
            doc_no = rt::alltrim(r.no);
            headed = false;
        }
        if (kind == "INVADJ_DTL" && !headed) {
            // Searches all the rows read, not those collected, because the item-0 rows of an
            // adjustment are usually of a kind that was left out. Their place in the table does
            // not matter, nor does their kind.
            for (const Row& h : rows)
                if (h.item == 0 && h.sr == doc_sr && rt::alltrim(h.no) == doc_no) {
                    Row head = h;
                    head.kind = "InvAdj_Hdr";
                    collected.push_back(std::move(head));
                    ++out.headers;
                }
            // Set even when no item-0 row was found, so the search is made once and not again at
            // each further line.
            headed = true;
        }
        collected.push_back(r);
    }
    // Padded only after the matching, which compares numbers as the export wrote them: 12 and
    // 000012 would be two documents there.
    for (Row& r : collected) r.no = six(r.no);

    // Written beside the old table.
    try {
        dbf::Table::create(aside, layout);
        auto t = dbf::Table::open(aside, false, false);
        const size_t sr = t->field_pos(names::LPEXPO::Fld::DOCSR()), no = t->field_pos(names::LPEXPO::Fld::DOCSEQNO()),
                     item = t->field_pos(names::LPEXPO::Fld::DOCISEQNO()),
                     kind = t->field_pos(names::LPEXPO::Fld::TRNTYPE()),
                     column = t->field_pos(names::LPEXPO::Fld::COLUMNID()),
                     value = t->field_pos(names::LPEXPO::Fld::VALUE()),
                     field = t->field_pos(names::LPEXPO::Fld::FIELDID());
        std::string rec(t->record_length(), ' ');
        for (const Row& r : collected) {
            t->blank_record(rec.data());
            t->put(rec.data(), sr - 1, Value(r.sr));
            t->put(rec.data(), no - 1, Value(r.no));
            t->put(rec.data(), item - 1, Value(r.item));
            t->put(rec.data(), kind - 1, Value(r.kind));
            t->put(rec.data(), column - 1, Value(r.column));
            t->put(rec.data(), value - 1, Value(r.value));
            t->put(rec.data(), field - 1, Value(r.field));
            t->append_record(rec.data());
        }
        t->commit();
        // Committed and closed before the swap, so the file that takes the old name is complete.
        t->close();
    } catch (const rt::Error& e) {
        // The old table has only been read up to here, so removing the unfinished file is all the
        // undoing needed.
        std::remove(aside.c_str());
        out.problem = "The new LPEXPO.DBF could not be written (" + e.text() + "); the table is as it was";
        return out;
    }
    rt::fault_step("create header");
    // The exclusive hold had to last through the writing, and is let go just before the files are
    // swapped.
    old->close();
    old.reset();
    // The old index goes first: a table without its index has it built again
    // when it is next opened.
    if (std::remove(index.c_str()) != 0 && errno != ENOENT) {
        // An index that was not there is no failure. Any other cause stops the run while the old
        // table still has its name.
        std::remove(aside.c_str());
        out.problem = "LPEXPO.CDX could not be removed; the table is as it was";
        return out;
    }
    rt::fault_step("create header");
    if (std::rename(aside.c_str(), path.c_str()) != 0) {
        // The old index is already gone at this point; the old table's rows are untouched.
        std::remove(aside.c_str());
        out.problem = "The new LPEXPO.DBF could not take the old one's place; the table is as it was";
        return out;
    }
    // The rename is a change to the folder, so the folder itself has to be synced for it to last.
    os::sync_folder(folder());
    out.done = true;
    // Counts the header rows too: six rows kept and three headers put in give 9.
    out.rows = static_cast<long>(collected.size());
    return out;
}

}  // namespace docimport

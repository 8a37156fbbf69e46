/*
 * Groups the unverified lines of INV_DTL into documents, turns documents into bills and sets
 * VERIFY once a bill is written. pending_service_documents keeps the record numbers of each
 * document's lines, and the later steps go back to the table by those numbers, so nothing is
 * searched again. Every step opens INV_DTL for itself through sd_lines. write_service_document
 * joins the parts: service_bills builds the bill, write_bills stores it, and two callbacks check
 * and mark the same records.
 */
#include "exchange/purchimport/servicedocs.h"

#include <map>
#include <set>

#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/undolog.h"
#include "exchange/purchimport/stocklines.h"
#include "platform/os/files.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/category.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/exchange/names.cls.h"
#include "tables/exchange/online.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"
#include "tables/kit/values.h"

namespace purchimport {

namespace servicedocs_cpp {

using rt::Value;
using L = names::INV_DTL::Fld;

// INV_DTL of the company, opened shared in natural order; null when the
// company has no such file.
rt::Ref<DBFSERVER> sd_lines(bool readonly) {
    // Made closed first, so that the folder is known and the file can be looked for before OPEN is
    // tried; a company without the file gets null and no open error.
    rt::Ref<DBFSERVER> t = core::make_table(::names::tables_exchange::cls::INV_DTL(),
                                            {.shared = true, .readonly = readonly, .open = core::Opening::Closed});
    if (!t) return {};
    std::string folder = t->DBFPATH();
    if (folder.empty()) folder = rt::settings().default_dir;
    if (!os::is_file(t->pcomp_file(folder + rt::string_or_name(t->CNAME)))) return {};
    // The qualified name runs DBFSERVER's own OPEN, whatever a derived class may override. An open
    // that fails also ends in null, so callers test only the reference.
    t->DBFSERVER::OPEN({Value(), Value(true), Value(readonly)});
    if (!t->used()) return {};
    return t;
}

// A value that is not a number counts as 0, so one empty field does not stop a document.
double sd_number(DBFSERVER& t, rt::Symbol f) {
    const Value v = t.get(f);
    return v.is_number() ? v.number_value() : 0;
}

}  // namespace servicedocs_cpp

using namespace servicedocs_cpp;

// `problem` must come in empty: it is set only on failure, and any text in it at the end of the
// walk empties the list.
std::vector<ServiceDocument> pending_service_documents(std::string& problem) {
    std::vector<ServiceDocument> out;
    rt::Ref<DBFSERVER> t = sd_lines(true);
    tables::ClosedAtEnd closed{&t};
    if (!t) return out;
    // Holds positions in `out`, not pointers, because push_back may move the documents.
    std::map<std::string, size_t> at;  // series, number and supplier -> document
    for (t->go_top(); !t->eof();) {
        // Read before the move, so that a failed step can name the last record that was reached.
        const long rec = t->recno();
        // Compared trimmed and in capitals, so "pord " is passed over like "PORD".
        const bool pending = !rt::is_true(t->get(L::VERIFY())) &&
                             rt::upper(rt::alltrim(tables::field_as_text(*t, L::TRANSR()))) != "PORD";
        if (pending) {
            const std::string series = rt::alltrim(tables::field_as_text(*t, L::TRANSR())),
                              no = rt::alltrim(tables::field_as_text(*t, L::TRANNO())),
                              supplier = rt::alltrim(tables::field_as_text(*t, L::SUPCODE()));
            // The separator keeps the parts apart: series "A" with number "12" and series "A1"
            // with number "2" would otherwise share the key "A12".
            const std::string key = series + '\x1f' + no + '\x1f' + supplier;
            auto it = at.find(key);
            if (it == at.end()) {
                ServiceDocument d;
                d.series = series;
                d.number = no;
                d.supplier = supplier;
                d.supplier_name = rt::rtrim(rt::string_or_text(t->get(L::SUPNAME())));
                d.date = t->get(L::TRANDT());
                d.due = t->get(L::DUEDT());
                // Taken from the document's first line and not summed: three lines that each carry
                // 500 give 500. The dates and the supplier's name come from that line too.
                d.amount = sd_number(*t, L::NETAMT());
                out.push_back(std::move(d));
                it = at.emplace(key, out.size() - 1).first;
            }
            // Bound only after a possible push_back, which would leave an earlier reference
            // dangling.
            ServiceDocument& d = out[it->second];
            ++d.lines;
            d.records.push_back(rec);
        }
        // A move that fails ends the walk: nothing is offered from a table
        // that cannot be read to its end.
        if (!step_on(*t)) {
            problem = "INV_DTL could not be read past record " + std::to_string(rec);
            break;
        }
    }
    // The part after the failed record may hold more lines of a document already listed, which
    // would then be imported short.
    if (!problem.empty()) out.clear();
    if (!t->used()) problem = "INV_DTL could not be read";
    return out;
}

std::string supplier_of_service_code(const std::string& service) {
    const std::string wanted = rt::alltrim(service);
    // Without this a blank code would compare equal to a supplier whose ESUP is blank.
    if (wanted.empty()) return {};
    rt::Ref<DBFSERVER> s =
        tables::open_checked(::names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_EM(), true);
    tables::ClosedAtEnd closed{&s};
    if (!s || !s->used()) return {};
    // The code as a whole: a shorter code never finds a longer one.
    if (!s->seek(Value(wanted), false) ||
        rt::alltrim(rt::string_or_text(s->get(names::SUPPLIER::Fld::ESUP()))) != wanted)
        return {};
    return rt::rtrim(rt::string_or_text(s->get(names::SUPPLIER::Fld::SUCODE())));
}

std::string service_bill_number(const ServiceDocument& d) {
    return d.series.empty() ? d.number : d.series + "/" + d.number;
}

Bills service_bills(const std::vector<const ServiceDocument*>& documents) {
    Bills b;
    // Head and lines of a bill are tied by the pair `sr` and `no`, where `no` is a running count
    // and not the document's number; that one is carried in BILLNO.
    b.documents_named = false;
    b.head_fields = fixed_columns();
    b.line_fields = fixed_columns();
    // The names follow the fixed columns in the order in which the rows below give their values,
    // five fixed ones first. A column added here needs its value at the same place in the row.
    for (const char* n : {"BILLNO", "BILLDT", "DUEDT", "NETAMT"}) b.head_fields.add(Value(n));
    for (const char* n : {"PDCD", "PDNAME", "PACKING", "BHNO", "EXPIRY", "TOTQTY1", "SCHBASEQTY", "SCHFREEQTY", "RATE",
                          "MRP", "CONVFACTOR", "DISCRT"})
        b.line_fields.add(Value(n));
    rt::Ref<DBFSERVER> t = sd_lines(true);
    tables::ClosedAtEnd closed{&t};
    if (!t) return b;
    long key = 0;
    for (const ServiceDocument* d : documents) {
        // Each document its own key, so that equal numbers of two
        // suppliers never share lines.
        const Value sr(d->series), no(std::to_string(++key));
        b.heads.add(Value(rt::Array{Value(true), sr, no, Value(0), Value(""), Value(service_bill_number(*d)), d->date,
                                    d->due, Value(d->amount)}));
        long item = 0;
        for (long rec : d->records) {
            t->go_to(rec);
            // A record that is not there any more is left out before `item` counts, so the line
            // numbers have no gap.
            if (t->eof()) continue;
            ++b.rows;
            // QTY 10 with FREEQTY 2 gives TOTQTY1 12, SCHBASEQTY 10 and SCHFREEQTY 2; with nothing
            // free both scheme columns are 0. A PACKCONV of 0 or less becomes a factor of 1.
            const double qty = sd_number(*t, L::QTY()), free = sd_number(*t, L::FREEQTY());
            const double factor = sd_number(*t, L::PACKCONV());
            b.lines.add(Value(rt::Array{
                Value(false), sr, no, Value(static_cast<double>(++item)), Value(""),
                Value(rt::rtrim(rt::string_or_text(t->get(L::SUPPDCODE())))),
                Value(rt::rtrim(rt::string_or_text(t->get(L::SUPPDNAME())))),
                Value(rt::rtrim(rt::string_or_text(t->get(L::SUPPDPACK())))),
                Value(rt::alltrim(rt::string_or_text(t->get(L::BATCH())))), t->get(L::EXPDT()), Value(qty + free),
                Value(free > 0 ? qty : 0.0), Value(free > 0 ? free : 0.0), Value(sd_number(*t, L::RATE())),
                Value(sd_number(*t, L::MRP())), Value(factor > 0 ? factor : 1.0), Value(sd_number(*t, L::TDISCOUNT()))}));
        }
    }
    return b;
}

void collect_service_products(const Bills& bills, const std::string& service, const std::string& own_supplier,
                              rt::Array& mapping) {
    // Only rows of this service code count (place 7, counted from 1), so another sender's row with
    // the same product code does not hide this one.
    std::set<std::string> have;
    for (const Value& m : mapping)
        if (rt::alltrim(rt::string_or_text(m.array_value().get(7))) == rt::alltrim(service))
            have.insert(rt::rtrim(rt::string_or_text(m.array_value().get(1))));
    rt::Array mine;
    rt::Ref<DBFSERVER> links =
        tables::open_checked(::names::tables_common::cls::PDLINK(), names::PDLINK::Tag::PDL_SP(), true);
    rt::Ref<DBFSERVER> products =
        tables::open_checked(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD(), true);
    tables::ClosedAtEnd closed{&links, &products};
    // A table that did not open is passed as null. The rows go to a list of their own, to be
    // filtered and widened before they join `mapping`.
    collect_products(bills, own_supplier, links && links->used() ? links.get() : nullptr,
                     products && products->used() ? products.get() : nullptr, mine);
    for (const Value& m : mine) {
        rt::Array row = m.array_value();
        // A row already in `mapping` stands as it is, with the own product chosen there.
        if (have.count(rt::rtrim(rt::string_or_text(row.get(1))))) continue;
        row.add(Value(""));
        row.add(Value(rt::alltrim(service)));
        mapping.add(Value(row));
    }
}

WriteOutcome write_service_document(const WriteRequest& base, const ServiceDocument& d, const rt::Array& mapping) {
    // Opened for writing and kept open until write_bills returns, because both callbacks use
    // `lines` and `d` by reference. The request `r` must therefore not outlive this call.
    rt::Ref<DBFSERVER> lines = sd_lines(false);
    tables::ClosedAtEnd closed{&lines};
    if (!lines) {
        WriteOutcome o;
        o.refused = "INV_DTL could not be opened";
        return o;
    }
    WriteRequest r = base;
    r.imported_already = [&](const rt::Array&) {
        // A document without records would otherwise pass the loop untested and count as imported.
        // One record missing or unverified is enough for false.
        if (d.records.empty()) return false;
        for (long rec : d.records) {
            lines->go_to(rec);
            if (lines->eof() || !rt::is_true(lines->get(L::VERIFY()))) return false;
        }
        return true;
    };
    // The log stages a change to the row the table stands on, hence the go_to before each. The
    // row's old values are not needed, since VERIFY becomes true whatever it was.
    r.with_bill = [&](core::UndoLog& log, const rt::Array&) {
        for (long rec : d.records) {
            lines->go_to(rec);
            if (lines->eof()) continue;
            log.stage_change(*lines, [](const core::UndoLog::RowValues&) {
                return std::vector<std::pair<rt::Symbol, Value>>{{L::VERIFY(), Value(true)}};
            });
        }
    };
    WriteOutcome o = write_bills(r, service_bills({&d}), mapping);
    // A document there already: its lines are verified from now on.
    if (!o.already.empty())
        for (const std::string& m : mark_verified({&d})) o.problems.push_back(m);
    return o;
}

// Works outside any undo log: each row is locked, written and let go alone, so a lock refused
// costs that line only and the rest are still marked.
std::vector<std::string> mark_verified(const std::vector<const ServiceDocument*>& documents) {
    std::vector<std::string> out;
    if (documents.empty()) return out;
    rt::Ref<DBFSERVER> t = sd_lines(false);
    tables::ClosedAtEnd closed{&t};
    for (const ServiceDocument* d : documents) {
        const std::string name = "Document " + d->series + " " + d->number + " of " + d->supplier;
        // Tested inside the loop, so that each document gets its own message when the table is not
        // there.
        if (!t) {
            out.push_back(name + ": INV_DTL could not be opened");
            continue;
        }
        int left = 0;
        for (long rec : d->records) {
            t->go_to(rec);
            if (t->eof() || !t->RECLOCK(Value())) {
                ++left;
                continue;
            }
            t->put(L::VERIFY(), Value(true));
            t->COMMITANDUNLOCK();
        }
        if (left) out.push_back(name + ": " + std::to_string(left) + " line(s) in use on another station stay unverified");
    }
    return out;
}

}  // namespace purchimport

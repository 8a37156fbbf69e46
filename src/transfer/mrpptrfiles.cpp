#include "transfer/mrpptrfiles.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/companypath.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/order.h"
#include "platform/os/files.h"
#include "platform/runtime/bytesmap.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/names.fn.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/batch.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/common/views/stockviews.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/exchange/online.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-stock/names.cls.h"
#include "transfer/fieldrows.h"
#include "transfer/vrqfiles.names.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqoutput.h"
#include "transfer/vrqwork.h"
#include "transfer/walkend.h"
#include "transfer/writefail.h"
#include "util/context.h"
#include "util/files.h"
#include "util/helpers.h"
#include "util/ui.h"

namespace transfer {

namespace {

using rt::Value;

// A table of a class, opened in an order (null, after the error handler has
// had its say, when it cannot be opened; after an error box when the order
// cannot be trusted).
rt::Ref<DBFSERVER> open_table(rt::Symbol cls, const core::Order& order, const Value& file = {}) {
    return vrq::checked_source(cls, order, file);
}

int32_t day(DBFSERVER& t, rt::Symbol f) {
    Value v = t.get(f);
    return v.is_date() ? v.date_value() : 0;
}
Value num(DBFSERVER& t, rt::Symbol f) {
    Value v = t.get(f);
    return v.is_number() ? v : Value(0);
}
// A line's number field as get() gives it, read from the record found for
// the line (0 when the field holds no number).
Value num_of(SourceRow& row, const SourceRow::Record& at, const FieldRef& f) {
    Value v = row.value_of(f, row.number(at, f));
    return v.is_number() ? v : Value(0);
}

// The key of a document in the stock lines: series + number padded with
// "0" to the document-number width.
std::string doc_key(const std::string& series, const Value& number) {
    return series + rt::padl(std::to_string(number.is_number() ? number.as_long() : 0), 6, '0');
}

// The tax rate of the product's sales tax type (TAXTYPE positioned on it).
double tax_rate(DBFSERVER& taxtype) {
    if (taxtype.eof()) return 0;
    return rt::access(taxtype, names::TAXTYPE::Msg::CSTRATE()).number_value() +
           rt::access(taxtype, names::TAXTYPE::Msg::RSTRATE()).number_value();
}

}  // namespace

std::string mrpptr_file_name(char letter, const std::string& stockist, const Value& upto) {
    return std::string(1, letter) + vrq_name(stockist, upto.is_date() ? upto.date_value() : 0);
}

namespace {

// What differs between the two editions' exports.
struct Edition {
    char letter;
    rt::Symbol lines_class;
    rt::Symbol series;   // line field: the document's series
    rt::Symbol product;  // line field: product code
    rt::Symbol batch;    // line field: batch number
    rt::Symbol h_date, h_series, h_number;
    rt::Symbol h_class;       // the purchase headers' class
    const char* h_file;       // their file in the company folder, when opened as a plain table
    core::Order h_key_order;  // their order by series and number
};


// The batch key: product + batch number trimmed and padded on the left
// with blanks to the batch-number width.
std::string batch_key(const std::string& product, const std::string& batch, long width) {
    return product + rt::padl(rt::alltrim(batch), width);
}

}  // namespace

namespace mrpptrfiles_detail {

enum class Outcome { done, unreadable, write_failed, kept };

// Runs one edition's export into the output table the run made.
// Stops when a table cannot be read or a row cannot be added to the new
// table (a full disk: the file would lack rows).
Outcome run(const MrpPtrExport& w, OutputTable& output, const Edition& e, DBFSERVER& headers, ProgressSteps& steps,
            long& rows) {
    // Held by the run alone: its rows made whole and added in one write
    // each, the file's index built over them once they are all there.
    auto out = output.open(true);
    if (!out) return Outcome::write_failed;
    auto lines = open_table(e.lines_class, names::STOCK::Tag::St_no());  // either edition's: C_STOCK declares it alike
    auto product = open_table(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
    auto taxtype = open_table(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    auto group = open_table(names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD());
    auto batch = open_table(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    if (!lines || !product || !taxtype || !group || !batch) return Outcome::unreadable;
    Outcome outcome = Outcome::done;
    using P = names::PRODUCT::Fld;
    using G = names::GROUP::Fld;
    using B = names::BATCH::Fld;
    using M = names::VRQPRICE::Fld;
    using R = names::VRQRMRP::Fld;
    using L = names::EXSTOCK::Fld;

    // What the lines name of the masters, each looked up once: the
    // product's name and packing, its group's, its sales tax type's rate,
    // the batch's prices and expiry, as the tables read after each seek.
    struct Master {
        Value name, packing, gpname, gpcode;
        double rate = 0;
    };
    struct Batch {
        Value expiry, pprice, sprice, mrp;
        bool lti = false;
        // The batch's row as made for its first line, but for the fields
        // each line has its own (blank), when it could be kept.
        std::string row;
        bool row_tried = false, row_kept = false;
    };
    // Asked at every line, never walked: kept by a hash of the code's bytes.
    rt::BytesMap<Master> masters;
    rt::BytesMap<Batch> batches;
    std::string batch_id;
    const long bh_width = tables::bhno_width();  // read once for the run
    // The products share a few groups and tax types: each sought once.
    struct Group {
        Value name, code;
    };
    vrq::TextMap<Group> groups;
    vrq::TextMap<double> rates;
    auto master_of = [&](const std::string& pd) -> const Master& {
        auto known = masters.find(pd);
        if (known != masters.end()) return known->second;
        Master m;
        product->seek(Value(pd), false);
        const std::string gp = tables::field_text(*product, P::PDGPCODE());
        auto g = groups.find(gp);
        if (g == groups.end()) {
            group->seek(Value(gp), false);
            g = groups.emplace(gp, Group{group->get(G::GPNAME()), group->get(G::GPCODE())}).first;
        }
        const std::string tx = tables::field_text(*product, P::PDSTXSEQNO());
        auto rate = rates.find(tx);
        if (rate == rates.end()) {
            taxtype->seek(Value(tx), false);
            rate = rates.emplace(tx, tax_rate(*taxtype)).first;
        }
        m.name = product->get(P::PDNAME());
        m.packing = product->get(P::PDPACKING());
        m.gpname = g->second.name;
        m.gpcode = g->second.code;
        m.rate = rate->second;
        return masters.emplace(pd, std::move(m)).first->second;
    };
    auto batch_of = [&](const std::string& pd, std::string_view bh) -> Batch& {
        batch_id.assign(pd);
        batch_id += '|';
        batch_id += bh;
        auto known = batches.find(batch_id);
        if (known != batches.end()) return known->second;
        Batch b;
        batch->seek(Value(batch_key(pd, std::string(bh), bh_width)), false);
        b.lti = rt::is_true(batch->get(B::BHLTI()));
        b.expiry = batch->eof() ? Value::empty_date() : batch->get(B::BHEXPIRY());
        b.pprice = num(*batch, B::BHPPRICE());
        b.sprice = num(*batch, B::BHSPRICE());
        b.mrp = num(*batch, B::BHMRP());
        return batches.emplace(batch_id, std::move(b)).first->second;
    };

    TableRows rows_out(*out);
    auto f = [&](rt::Symbol name) { return rows_out.field(name); };
    // The fields of either edition's file (the ones the other has not are
    // never written).
    const TableRows::Field m_stk = f(M::STK_CODE()), m_inv = f(M::INV_NO()), m_date = f(M::INV_DATE()),
                           m_code = f(M::PROD_CODE()), m_name = f(M::PROD_NAME()), m_pack = f(M::PACK_SIZE()),
                           m_gpname = f(M::COMP_NAME()), m_gpcode = f(M::COMP_CODE()), m_batch = f(M::BATCHNUM()),
                           m_expiry = f(M::EXPDATE()), m_pts = f(M::PTS()), m_ptrs = f(M::PTRS()), m_mrp = f(M::MRP()),
                           m_mrp_vat = f(M::MRP_INCVAT()), m_ptr_vat = f(M::PTR_INCVAT()), m_vat = f(M::VAT_VALUE());
    const TableRows::Field r_code = f(R::RET_CODE()), r_pack = f(R::PACK_NAME()), r_batch = f(R::BATCH_NUM()),
                           r_expiry = f(R::EXP_DATE()), r_qty = f(R::PUR_QTY()), r_free = f(R::FREE_QTY()),
                           r_ptr = f(names::platform_runtime::fn::PTR()), r_mrp_value = f(R::MRP_VALUE());
    const Value stockist(w.MSTKCODE), yes_text("Y"), no_text("N");

    transfer::SourceRow line(*lines);
    const FieldRef l_sr = line.field(L::STSR()), l_no = line.field(L::STSEQNO()), l_series = line.field(e.series),
                   l_date = line.field(L::STDATE()), l_product = line.field(e.product), l_batch = line.field(e.batch),
                   l_base = line.field(names::EORDER::Fld::SCHBASEQTY()),
                   l_free = line.field(names::EORDER::Fld::SCHFREEQTY());
    // What else a row holds follows from its product and batch (the batch
    // number's bytes are in the key): the batch's first row kept and its
    // later rows started from it.
    const bool rows_of_batch = l_batch.type == 'C';

    steps.step(3, "Please Wait", "Appending Data from Purchase Invoice...");
    TwinDates twins(
        e.h_class, e.h_file ? Value(DEFAULTDIR(Value(e.h_file))) : Value(), e.h_key_order, headers,
        [&](DBFSERVER& t) { return doc_key(tables::field_text(t, e.h_series), t.get(e.h_number)); },
        [&](DBFSERVER& t) { return day(t, e.h_date); });
    TakenLines taken;  // stock lines already written
    transfer::DateMemo line_dates;
    const int32_t upto = w.DATEUPTO.date_value();
    // Where the walk of a document's lines stopped (at the first line past
    // them): the next document's first line when the documents' numbers
    // rise with their dates, which then is not sought.
    bool stopped_past = false;
    headers.seek(Value(rt::dtos(w.DATEFROM.date_value())), true);
    core::Walk by_date(headers, false);
    for (; outcome == Outcome::done && by_date.on() && day(headers, e.h_date) <= upto; by_date.next()) {
        const std::string series = tables::field_text(headers, e.h_series);
        const Value number = headers.get(e.h_number);
        const int32_t h_day = day(headers, e.h_date);
        const std::string key = doc_key(series, number);
        const std::vector<int32_t>* twin_dates = twins.dates(key, h_day);
        const Value bill = e.letter == 'M' ? headers.get(names::PINVHDRSERVER::Fld::PIINVNO()) : Value();
        const long number_value = number.as_long();
        auto of_document = [&](const SourceRow::Record& at) {
            return line.text(at, l_sr) == "P" && line.value_of(l_no, line.number(at, l_no)).as_long() == number_value &&
                   line.text(at, l_series) == series;
        };
        if (!stopped_past || lines->eof() || !of_document(line.record())) lines->seek(Value("P" + key), false);
        core::Walk lines_of(*lines, false);
        for (; lines_of.on(); lines_of.next()) {
            const SourceRow::Record at = line.record();
            if (!of_document(at)) break;
            const Value& line_day = line_dates.of(line, at, l_date);
            if (!DocumentTwins::belongs(twin_dates, h_day, line_day.is_date() ? line_day.date_value() : 0) ||
                !taken.first(key, twin_dates, lines->recno()))
                continue;
            const std::string pd(line.text(at, l_product));
            Batch& b = batch_of(pd, line.text(at, l_batch));
            if (b.row_kept) {
                rows_out.start_from(b.row);
                if (e.letter == 'M') {
                    rows_out.set(m_inv, bill);
                    rows_out.set(m_date, line_day);
                } else {
                    rows_out.set(r_qty, num_of(line, at, l_base));
                    rows_out.set(r_free, num_of(line, at, l_free));
                }
                if (!rows_out.append()) {
                    outcome = Outcome::write_failed;
                    break;
                }
                ++rows;
                continue;
            }
            const Master& m = master_of(pd);
            const Value pd_value(pd);
            if (e.letter == 'M') {
                rows_out.set(m_stk, stockist);
                rows_out.set(m_inv, bill);
                rows_out.set(m_date, line_day);
                rows_out.set(m_code, pd_value);
                rows_out.set(m_name, m.name);
                rows_out.set(m_pack, m.packing);
                rows_out.set(m_gpname, m.gpname);
                rows_out.set(m_gpcode, m.gpcode);
                rows_out.set(m_batch, line.value(l_batch));
                rows_out.set(m_expiry, b.expiry);
                rows_out.set(m_pts, b.pprice);
                rows_out.set(m_ptrs, b.sprice);
                rows_out.set(m_mrp, b.mrp);
                rows_out.set(m_mrp_vat, b.lti ? yes_text : no_text);
                rows_out.set(m_ptr_vat, m.rate > 0 ? no_text : yes_text);
                rows_out.set(m_vat, Value(m.rate));
            } else {
                rows_out.set(r_code, stockist);
                rows_out.set(m_code, pd_value);
                rows_out.set(m_name, m.name);
                rows_out.set(r_pack, m.packing);
                rows_out.set(m_gpcode, m.gpcode);
                rows_out.set(m_gpname, m.gpname);
                rows_out.set(r_batch, line.value(l_batch));
                rows_out.set(r_expiry, b.expiry);
                rows_out.set(r_qty, num_of(line, at, l_base));
                rows_out.set(r_free, num_of(line, at, l_free));
                rows_out.set(r_ptr, b.pprice);
                rows_out.set(m_ptr_vat, m.rate > 0 ? no_text : yes_text);
                rows_out.set(m_vat, Value(m.rate));
                rows_out.set(m_mrp, b.mrp);
                rows_out.set(m_mrp_vat, b.lti ? yes_text : no_text);
                rows_out.set(r_mrp_value, Value(m.rate));
            }
            if (rows_of_batch && !b.row_tried) {
                b.row_tried = true;
                b.row_kept = e.letter == 'M' ? rows_out.keep(b.row, {&m_inv, &m_date})
                                             : rows_out.keep(b.row, {&r_qty, &r_free});
            }
            if (!rows_out.append()) {
                outcome = Outcome::write_failed;
                break;
            }
            ++rows;
        }
        transfer::walk_ended(lines_of, *lines);
        stopped_past = outcome == Outcome::done;
    }
    transfer::walk_ended(by_date, headers);
    // The rows written whole and the file's index built over them.
    if (outcome == Outcome::done && !rows_out.finish()) outcome = Outcome::write_failed;
    for (auto* t : {lines.get(), product.get(), taxtype.get(), group.get(), batch.get()}) t->CLOSE();
    return outcome;
}

// The export of either edition: file, tables, rows, final name.
Value export_edition(const MrpPtrExport& w, const Edition& e, const std::function<rt::Ref<DBFSERVER>()>& headers) {
    if (!vrq::stockist_code_serves(w.MSTKCODE)) return Value(false);
    ProgressSteps steps;
    steps.step(1, "Please Wait", "Creating Files...");
    const std::string name = mrpptr_file_name(e.letter, w.MSTKCODE, w.DATEUPTO);
    std::shared_ptr<OutputTable> output = w.create ? w.create(e.letter, name) : nullptr;
    if (!output) return Value(false);
    steps.step(2, "Please Wait", "Adding Data in Transaction and Master File...");
    Outcome outcome = Outcome::unreadable;
    bool ok = false;
    long rows = 0;
    const std::string nothing = vrq::no_purchase_lines_text(w.DATEFROM.date_value(), w.DATEUPTO.date_value());
    vrq::PeriodFiles files(output->folder(), {{name}});
    try {
        rt::Ref<DBFSERVER> h = headers();
        if (h) {
            outcome = run(w, *output, e, *h, steps, rows);
            h->CLOSE();
        } else if (e.letter == 'R' && !os::is_file(DEFAULTDIR(core::CompanyFile::dbf(
                                          ::names::tables_second_edition_sales::cls::C_PIHDR())))) {
            // The second edition without its purchase headers: an empty file.
            outcome = output->open() ? Outcome::done : Outcome::write_failed;
        }
        // A period without purchases replaces a price file on disk that
        // holds rows only when the user says so.
        if (outcome == Outcome::done && !files.may_replace(rows, nothing)) outcome = Outcome::kept;
        // finish() says why when a write of the table failed.
        if (outcome == Outcome::done) ok = output->finish();
    } catch (const transfer::UnfitIndexError& unfit) {
        // A walk that could not read a table to its end: no file.
        steps.close();
        output.reset();
        util::error_box("MRP/PTR Data not Exported: " + unfit.text() + ". " + name + " was not written.");
        return Value(false);
    } catch (...) {
        steps.close();
        throw;  // the output table's destructor removes the half-written file
    }
    const std::string folder = output->folder();
    const std::string why = output->refused_write().reason;
    output.reset();  // a file not finished goes
    if (ok) steps.step(5, "Purchase Export Transaction Detail", rows ? "Completed !" : nothing.c_str());
    steps.close();
    if (ok) files.tell(rows, nothing, {rows});
    if (outcome == Outcome::unreadable)
        util::error_box("MRP/PTR Data not Exported: a table of the company could not be read. " + name +
                        " was not written.");
    else if (outcome == Outcome::write_failed)
        util::error_box(with_reason(
            "MRP/PTR Data not Exported: Can not Write " + folder + name + ". " + name + " was not written.", why));
    return Value(ok);
}

}  // namespace mrpptrfiles_detail

Value MrpPtrExport::export_purchase() {
    static const Edition e{'M',
                           names::tables_kn_stock::cls::STOCK(),
                           names::STOCK::Fld::STSERIES(),
                           names::STOCK::Fld::STPDCODE(),
                           names::STOCK::Fld::STBHNO(),
                           names::PINVHDRSERVER::Fld::PIDATE(),
                           names::PINVHDRSERVER::Fld::PISERIES(),
                           names::PINVHDRSERVER::Fld::PISEQNO(),
                           names::tables_kn_documents::cls::PIHDR(),
                           nullptr,
                           names::PIHDR::Tag::PI_NO()};
    return mrpptrfiles_detail::export_edition(
        *this, e, [] { return open_table(names::tables_kn_documents::cls::PIHDR(), names::PIHDR::Tag::PI_DT()); });
}

Value MrpPtrExport::export_purchase_brask() {
    static const Edition e{'R',
                           names::tables_second_edition_stock::cls::C_STOCK(),
                           names::EXSTOCK::Fld::STSEQSR(),
                           names::C_CNDTLSTOCK::Msg::PDCD(),
                           names::BATCH::Fld::BHNO(),
                           names::PIHDRLP::Fld::PHDATE(),
                           names::EXPIHDR::Fld::PHSSR(),
                           names::EXPIHDR::Fld::PHSEQNO(),
                           names::core::cls::DBFSERVER(),
                           "C_PIHDR.DBF",
                           names::C_PIHDR::Tag::PH_NO()};
    return mrpptrfiles_detail::export_edition(*this, e, []() -> rt::Ref<DBFSERVER> {
        std::string file = DEFAULTDIR(core::CompanyFile::dbf(::names::tables_second_edition_sales::cls::C_PIHDR()));
        if (!os::is_file(file)) return nullptr;
        return open_table(names::core::cls::DBFSERVER(), names::C_PIHDR::Tag::PH_DT(), Value(file));
    });
}

}  // namespace transfer

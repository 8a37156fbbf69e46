#include "transfer/mrpptrfiles.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "names/core/cls.h"
#include "names/platform_runtime/fn.h"
#include "names/settings/setting.h"
#include "names/tables_common/BATCH.h"
#include "names/tables_common/C_CNDTLSTOCK.h"
#include "names/tables_common/GROUP.h"
#include "names/tables_common/PRODUCT.h"
#include "names/tables_common/TAXTYPE.h"
#include "names/tables_common/cls.h"
#include "names/tables_exchange/EORDER.h"
#include "names/tables_exchange/EXPIHDR.h"
#include "names/tables_exchange/EXSTOCK.h"
#include "names/tables_exchange/PIHDRLP.h"
#include "names/tables_kn_documents/PIHDR.h"
#include "names/tables_kn_documents/cls.h"
#include "names/tables_kn_stock/STOCK.h"
#include "names/tables_second_edition_stock/cls.h"
#include "names/transfer/VRQPRICE.h"
#include "names/transfer/VRQRMRP.h"
#include "platform/dbf/messages.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/values.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqoutput.h"
#include "transfer/vrqwork.h"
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
rt::Ref<DBFSERVER> open_table(rt::Symbol cls, const char* order, const Value& file = {}) {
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

// The key of a document in the stock lines: series + number padded with
// "0" to the document-number width.
std::string doc_key(const std::string& series, const Value& number) {
    return series + rt::padl(std::to_string(number.is_number() ? number.as_long() : 0), 6, '0');
}

// The dates of the live purchase headers of each document key.
DocumentTwins twins_of(DBFSERVER& headers, rt::Symbol series, rt::Symbol number, rt::Symbol date) {
    DocumentTwins t;
    Value order = rt::send(headers, dbf::msg::INDEXORD());
    headers.lib_setorder(Value(0));
    for (headers.go_top(); !headers.eof(); headers.skip(1))
        t.add(doc_key(tables::field_text(headers, series), headers.get(number)), day(headers, date));
    headers.lib_setorder(order);
    return t;
}

// The tax rate of the product's sales tax type (TAXTYPE positioned on it).
double tax_rate(DBFSERVER& taxtype) {
    if (taxtype.eof()) return 0;
    return rt::access(taxtype, names::tables_common::TAXTYPE::CSTRATE()).number_value() +
           rt::access(taxtype, names::tables_common::TAXTYPE::RSTRATE()).number_value();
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
};

// The batch key: product + batch number trimmed and padded on the left
// with blanks to the batch-number width.
std::string batch_key(const std::string& product, const std::string& batch) {
    Value w = util::setting_of(GOGLOBALCONST, names::settings::setting::BHNOWIDTH(), Value(10));
    return product + rt::padl(rt::alltrim(batch), w.is_number() ? w.as_long() : 10);
}

}  // namespace

namespace mrpptrfiles_detail {

enum class Outcome { done, unreadable, write_failed, kept };

// Runs one edition's export into the output table the run made.
// Stops when a table cannot be read or a row cannot be added to the new
// table (a full disk: the file would lack rows).
Outcome run(const MrpPtrExport& w, OutputTable& output, const Edition& e, DBFSERVER& headers, ProgressSteps& steps,
            long& rows) {
    auto out = output.open();
    if (!out) return Outcome::write_failed;
    auto lines = open_table(e.lines_class, "ST_NO");
    auto product = open_table(names::tables_common::cls::PRODUCT(), "PD_CD");
    auto taxtype = open_table(names::tables_common::cls::TAXTYPE(), "TX_NO");
    auto group = open_table(names::tables_common::cls::GROUP(), "GP_CD");
    auto batch = open_table(names::tables_common::cls::BATCH(), "BH_PB");
    if (!lines || !product || !taxtype || !group || !batch) return Outcome::unreadable;
    Outcome outcome = Outcome::done;

    steps.step(3, "Please Wait", "Appending Data from Purchase Invoice...");
    DocumentTwins twins = twins_of(headers, e.h_series, e.h_number, e.h_date);
    std::set<long> taken;  // stock lines already written
    const int32_t upto = w.DATEUPTO.date_value();
    headers.seek(Value(rt::dtos(w.DATEFROM.date_value())), true);
    for (; outcome == Outcome::done && !headers.eof() && day(headers, e.h_date) <= upto; headers.skip(1)) {
        const std::string series = tables::field_text(headers, e.h_series);
        const Value number = headers.get(e.h_number);
        const int32_t h_day = day(headers, e.h_date);
        const std::string key = doc_key(series, number);
        lines->seek(Value("P" + key), false);
        for (; !lines->eof() && tables::field_text(*lines, names::tables_exchange::EXSTOCK::field::STSR()) == "P" &&
               lines->get(names::tables_exchange::EXSTOCK::field::STSEQNO()).as_long() == number.as_long() &&
               tables::field_text(*lines, e.series) == series;
             lines->skip(1)) {
            if (taken.count(lines->recno()) ||
                !twins.belongs(key, h_day, day(*lines, names::tables_exchange::EXSTOCK::field::STDATE())))
                continue;
            taken.insert(lines->recno());
            const std::string pd = tables::field_text(*lines, e.product);
            product->seek(Value(pd), false);
            group->seek(Value(tables::field_text(*product, names::tables_common::PRODUCT::field::PDGPCODE())), false);
            batch->seek(Value(batch_key(pd, tables::field_text(*lines, e.batch))), false);
            taxtype->seek(Value(tables::field_text(*product, names::tables_common::PRODUCT::field::PDSTXSEQNO())),
                          false);
            if (!out->APPEND(Value())) {
                outcome = Outcome::write_failed;
                break;
            }
            ++rows;
            const double rate = tax_rate(*taxtype);
            const bool lti = rt::is_true(batch->get(names::tables_common::BATCH::field::BHLTI()));
            const Value expiry =
                batch->eof() ? Value::empty_date() : batch->get(names::tables_common::BATCH::field::BHEXPIRY());
            if (e.letter == 'M') {
                out->put(names::transfer::VRQPRICE::field::STK_CODE(), Value(w.MSTKCODE));
                out->put(names::transfer::VRQPRICE::field::INV_NO(),
                         headers.get(names::tables_kn_documents::PIHDR::field::PIINVNO()));
                out->put(names::transfer::VRQPRICE::field::INV_DATE(),
                         lines->get(names::tables_exchange::EXSTOCK::field::STDATE()));
                out->put(names::transfer::VRQPRICE::field::PROD_CODE(), Value(pd));
                out->put(names::transfer::VRQPRICE::field::PROD_NAME(),
                         product->get(names::tables_common::PRODUCT::field::PDNAME()));
                out->put(names::transfer::VRQPRICE::field::PACK_SIZE(),
                         product->get(names::tables_common::PRODUCT::field::PDPACKING()));
                out->put(names::transfer::VRQPRICE::field::COMP_NAME(),
                         group->get(names::tables_common::GROUP::field::GPNAME()));
                out->put(names::transfer::VRQPRICE::field::COMP_CODE(),
                         group->get(names::tables_common::GROUP::field::GPCODE()));
                out->put(names::transfer::VRQPRICE::field::BATCHNUM(), lines->get(e.batch));
                out->put(names::transfer::VRQPRICE::field::EXPDATE(), expiry);
                out->put(names::transfer::VRQPRICE::field::PTS(),
                         num(*batch, names::tables_common::BATCH::field::BHPPRICE()));
                out->put(names::transfer::VRQPRICE::field::PTRS(),
                         num(*batch, names::tables_common::BATCH::field::BHSPRICE()));
                out->put(names::transfer::VRQPRICE::field::MRP(),
                         num(*batch, names::tables_common::BATCH::field::BHMRP()));
                out->put(names::transfer::VRQPRICE::field::MRP_INCVAT(), Value(lti ? "Y" : "N"));
                out->put(names::transfer::VRQPRICE::field::PTR_INCVAT(), Value(rate > 0 ? "N" : "Y"));
                out->put(names::transfer::VRQPRICE::field::VAT_VALUE(), Value(rate));
            } else {
                out->put(names::transfer::VRQRMRP::field::RET_CODE(), Value(w.MSTKCODE));
                out->put(names::transfer::VRQPRICE::field::PROD_CODE(), Value(pd));
                out->put(names::transfer::VRQPRICE::field::PROD_NAME(),
                         product->get(names::tables_common::PRODUCT::field::PDNAME()));
                out->put(names::transfer::VRQRMRP::field::PACK_NAME(),
                         product->get(names::tables_common::PRODUCT::field::PDPACKING()));
                out->put(names::transfer::VRQPRICE::field::COMP_CODE(),
                         group->get(names::tables_common::GROUP::field::GPCODE()));
                out->put(names::transfer::VRQPRICE::field::COMP_NAME(),
                         group->get(names::tables_common::GROUP::field::GPNAME()));
                out->put(names::transfer::VRQRMRP::field::BATCH_NUM(), lines->get(e.batch));
                out->put(names::transfer::VRQRMRP::field::EXP_DATE(), expiry);
                out->put(names::transfer::VRQRMRP::field::PUR_QTY(),
                         num(*lines, names::tables_exchange::EORDER::field::SCHBASEQTY()));
                out->put(names::transfer::VRQRMRP::field::FREE_QTY(),
                         num(*lines, names::tables_exchange::EORDER::field::SCHFREEQTY()));
                out->put(names::platform_runtime::fn::PTR(),
                         num(*batch, names::tables_common::BATCH::field::BHPPRICE()));
                out->put(names::transfer::VRQPRICE::field::PTR_INCVAT(), Value(rate > 0 ? "N" : "Y"));
                out->put(names::transfer::VRQPRICE::field::VAT_VALUE(), Value(rate));
                out->put(names::transfer::VRQPRICE::field::MRP(),
                         num(*batch, names::tables_common::BATCH::field::BHMRP()));
                out->put(names::transfer::VRQPRICE::field::MRP_INCVAT(), Value(lti ? "Y" : "N"));
                out->put(names::transfer::VRQRMRP::field::MRP_VALUE(), Value(rate));
                if (!out->commit()) {
                    outcome = Outcome::write_failed;
                    break;
                }
            }
        }
    }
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
        } else if (e.letter == 'R' && !os::is_file(DEFAULTDIR(Value("C_PIHDR.DBF")))) {
            // The second edition without its purchase headers: an empty file.
            outcome = output->open() ? Outcome::done : Outcome::write_failed;
        }
        // A period without purchases replaces a price file on disk that
        // holds rows only when the user says so.
        if (outcome == Outcome::done && !files.may_replace(rows, nothing)) outcome = Outcome::kept;
        // finish() says why when a write of the table failed.
        if (outcome == Outcome::done) ok = output->finish();
    } catch (...) {
        steps.close();
        throw;  // the output table's destructor removes the half-written file
    }
    const std::string folder = output->folder();
    output.reset();  // a file not finished goes
    if (ok) steps.step(5, "Purchase Export Transaction Detail", rows ? "Completed !" : nothing.c_str());
    steps.close();
    if (ok) files.tell(rows, nothing);
    if (outcome == Outcome::unreadable)
        util::error_box("MRP/PTR Data not Exported: a table of the company could not be read. " + name +
                        " was not written.");
    else if (outcome == Outcome::write_failed)
        util::error_box("MRP/PTR Data not Exported: Can not Write " + folder + name + ". " + name +
                        " was not written.");
    return Value(ok);
}

}  // namespace mrpptrfiles_detail

Value MrpPtrExport::export_purchase() {
    static const Edition e{'M',
                           names::tables_common::C_CNDTLSTOCK::STOCK(),
                           names::tables_kn_stock::STOCK::field::STSERIES(),
                           names::tables_kn_stock::STOCK::field::STPDCODE(),
                           names::tables_kn_stock::STOCK::field::STBHNO(),
                           names::tables_kn_documents::PIHDR::field::PIDATE(),
                           names::tables_kn_documents::PIHDR::field::PISERIES(),
                           names::tables_kn_documents::PIHDR::field::PISEQNO()};
    return mrpptrfiles_detail::export_edition(
        *this, e, [] { return open_table(names::tables_kn_documents::cls::PIHDR(), "PI_DT"); });
}

Value MrpPtrExport::export_purchase_brask() {
    static const Edition e{'R',
                           names::tables_second_edition_stock::cls::C_STOCK(),
                           names::tables_exchange::EXSTOCK::field::STSEQSR(),
                           names::tables_common::C_CNDTLSTOCK::PDCD(),
                           names::tables_common::BATCH::field::BHNO(),
                           names::tables_exchange::PIHDRLP::field::PHDATE(),
                           names::tables_exchange::EXPIHDR::field::PHSSR(),
                           names::tables_exchange::EXPIHDR::field::PHSEQNO()};
    return mrpptrfiles_detail::export_edition(*this, e, []() -> rt::Ref<DBFSERVER> {
        std::string file = DEFAULTDIR(Value("C_PIHDR.DBF"));
        if (!os::is_file(file)) return nullptr;
        return open_table(names::core::cls::DBFSERVER(), "PH_DT", Value(file));
    });
}

}  // namespace transfer

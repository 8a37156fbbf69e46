#include "transfer/mrpptrfiles.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/dbf/messages.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/strfuncs.h"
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

std::string text(DBFSERVER& t, rt::Symbol f) { return rt::string_or_empty(t.get(f)); }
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
        t.add(doc_key(text(headers, series), headers.get(number)), day(headers, date));
    headers.lib_setorder(order);
    return t;
}

// The tax rate of the product's sales tax type (TAXTYPE positioned on it).
double tax_rate(DBFSERVER& taxtype) {
    if (taxtype.eof()) return 0;
    return rt::access(taxtype, "CSTRATE"_sym).number_value() + rt::access(taxtype, "RSTRATE"_sym).number_value();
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
    Value w = util::setting_of(GOGLOBALCONST, "BHNOWIDTH"_sym, Value(10));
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
    auto product = open_table("PRODUCT"_sym, "PD_CD");
    auto taxtype = open_table("TAXTYPE"_sym, "TX_NO");
    auto group = open_table("GROUP"_sym, "GP_CD");
    auto batch = open_table("BATCH"_sym, "BH_PB");
    if (!lines || !product || !taxtype || !group || !batch) return Outcome::unreadable;
    Outcome outcome = Outcome::done;

    steps.step(3, "Please Wait", "Appending Data from Purchase Invoice...");
    DocumentTwins twins = twins_of(headers, e.h_series, e.h_number, e.h_date);
    std::set<long> taken;  // stock lines already written
    const int32_t upto = w.DATEUPTO.date_value();
    headers.seek(Value(rt::dtos(w.DATEFROM.date_value())), true);
    for (; outcome == Outcome::done && !headers.eof() && day(headers, e.h_date) <= upto; headers.skip(1)) {
        const std::string series = text(headers, e.h_series);
        const Value number = headers.get(e.h_number);
        const int32_t h_day = day(headers, e.h_date);
        const std::string key = doc_key(series, number);
        lines->seek(Value("P" + key), false);
        for (; !lines->eof() && text(*lines, "STSR"_sym) == "P" &&
               lines->get("STSEQNO"_sym).as_long() == number.as_long() && text(*lines, e.series) == series;
             lines->skip(1)) {
            if (taken.count(lines->recno()) || !twins.belongs(key, h_day, day(*lines, "STDATE"_sym))) continue;
            taken.insert(lines->recno());
            const std::string pd = text(*lines, e.product);
            product->seek(Value(pd), false);
            group->seek(Value(text(*product, "PDGPCODE"_sym)), false);
            batch->seek(Value(batch_key(pd, text(*lines, e.batch))), false);
            taxtype->seek(Value(text(*product, "PDSTXSEQNO"_sym)), false);
            if (!out->APPEND(Value())) {
                outcome = Outcome::write_failed;
                break;
            }
            ++rows;
            const double rate = tax_rate(*taxtype);
            const bool lti = rt::is_true(batch->get("BHLTI"_sym));
            const Value expiry = batch->eof() ? Value::empty_date() : batch->get("BHEXPIRY"_sym);
            if (e.letter == 'M') {
                out->put("STK_CODE"_sym, Value(w.MSTKCODE));
                out->put("INV_NO"_sym, headers.get("PIINVNO"_sym));
                out->put("INV_DATE"_sym, lines->get("STDATE"_sym));
                out->put("PROD_CODE"_sym, Value(pd));
                out->put("PROD_NAME"_sym, product->get("PDNAME"_sym));
                out->put("PACK_SIZE"_sym, product->get("PDPACKING"_sym));
                out->put("COMP_NAME"_sym, group->get("GPNAME"_sym));
                out->put("COMP_CODE"_sym, group->get("GPCODE"_sym));
                out->put("BATCHNUM"_sym, lines->get(e.batch));
                out->put("EXPDATE"_sym, expiry);
                out->put("PTS"_sym, num(*batch, "BHPPRICE"_sym));
                out->put("PTRS"_sym, num(*batch, "BHSPRICE"_sym));
                out->put("MRP"_sym, num(*batch, "BHMRP"_sym));
                out->put("MRP_INCVAT"_sym, Value(lti ? "Y" : "N"));
                out->put("PTR_INCVAT"_sym, Value(rate > 0 ? "N" : "Y"));
                out->put("VAT_VALUE"_sym, Value(rate));
            } else {
                out->put("RET_CODE"_sym, Value(w.MSTKCODE));
                out->put("PROD_CODE"_sym, Value(pd));
                out->put("PROD_NAME"_sym, product->get("PDNAME"_sym));
                out->put("PACK_NAME"_sym, product->get("PDPACKING"_sym));
                out->put("COMP_CODE"_sym, group->get("GPCODE"_sym));
                out->put("COMP_NAME"_sym, group->get("GPNAME"_sym));
                out->put("BATCH_NUM"_sym, lines->get(e.batch));
                out->put("EXP_DATE"_sym, expiry);
                out->put("PUR_QTY"_sym, num(*lines, "SCHBASEQTY"_sym));
                out->put("FREE_QTY"_sym, num(*lines, "SCHFREEQTY"_sym));
                out->put("PTR"_sym, num(*batch, "BHPPRICE"_sym));
                out->put("PTR_INCVAT"_sym, Value(rate > 0 ? "N" : "Y"));
                out->put("VAT_VALUE"_sym, Value(rate));
                out->put("MRP"_sym, num(*batch, "BHMRP"_sym));
                out->put("MRP_INCVAT"_sym, Value(lti ? "Y" : "N"));
                out->put("MRP_VALUE"_sym, Value(rate));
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
    static const Edition e{'M',          "STOCK"_sym,  "STSERIES"_sym, "STPDCODE"_sym,
                           "STBHNO"_sym, "PIDATE"_sym, "PISERIES"_sym, "PISEQNO"_sym};
    return mrpptrfiles_detail::export_edition(*this, e, [] { return open_table("PIHDR"_sym, "PI_DT"); });
}

Value MrpPtrExport::export_purchase_brask() {
    static const Edition e{'R',        "C_STOCK"_sym, "STSEQSR"_sym, "PDCD"_sym,
                           "BHNO"_sym, "PHDATE"_sym,  "PHSSR"_sym,   "PHSEQNO"_sym};
    return mrpptrfiles_detail::export_edition(*this, e, []() -> rt::Ref<DBFSERVER> {
        std::string file = DEFAULTDIR(Value("C_PIHDR.DBF"));
        if (!os::is_file(file)) return nullptr;
        return open_table("DBFSERVER"_sym, "PH_DT", Value(file));
    });
}

}  // namespace transfer

// The first edition's purchases of a period: the lines of the purchase
// invoices and of the returns to suppliers, with the products they name.
#include "core/context.h"
#include "names/tables_accounts/ACCOUNT.h"
#include "names/tables_common/PRODUCT.h"
#include "names/tables_kn_documents/PIHDR.h"
#include "names/tables_kn_documents/PURMAS.h"
#include "names/tables_kn_stock/CR2DTL.h"
#include "names/tables_kn_stock/CR2HDR.h"
#include "names/tables_kn_stock/STOCK.h"
#include "names/transfer/VRQPPD.h"
#include "names/transfer/VRQPST.h"
#include "names/transfer/field.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "transfer/vrqfiles.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqwork.h"

using rt::Value;

namespace vrq {

namespace {

// The purchase files' product row, once per product.
void add_purchase_product(DBFSERVER& products, DBFSERVER& product, const std::string& stockist, const Value& code,
                          const Value& supplier_name, long& product_rows) {
    if (products.seek(code, false)) return;
    std::string desc;
    if (product.seek(code, false))
        desc = tables::field_text(product, names::transfer::field::PDNAME()).substr(0, 30) + " " +
               tables::field_text(product, names::tables_common::PRODUCT::field::PDPACKING());
    ++product_rows;
    if (!products.APPEND(Value()))
        throw rt::Error::make(rt::EG_WRITE, "APPEND", "Can not add a row to " + rt::string_or_name(products.CNAME));
    products.put(names::transfer::VRQPPD::field::STKCODE(), Value(stockist));
    products.put(names::transfer::VRQPPD::field::SOURCECD(), supplier_name);
    products.put(names::transfer::VRQPPD::field::PRODCD(), code);
    products.put(names::transfer::VRQPPD::field::PRODDESC(), Value(desc));
    products.COMMITANDUNLOCK();
}

// A purchase or return line as a row of the transaction file (T<suffix>);
// a row that cannot be added or written stops the run.
struct PurchaseRow {
    Value product, date, bill, batch;
    const char* type;
    Value units, price;
};
void append_purchase_row(DBFSERVER& trans, const std::string& stockist, const PurchaseRow& row,
                         const std::string& suffix, const WriteWatch& writes) {
    if (!trans.APPEND(Value())) {
        writes.check();
        throw rt::Error::make(rt::EG_WRITE, "APPEND", "Can not add a row to T" + suffix);
    }
    trans.put(names::transfer::VRQPPD::field::STKCODE(), Value(stockist));
    trans.put(names::transfer::VRQPPD::field::PRODCD(), row.product);
    trans.put(names::transfer::VRQPST::field::TRANDATE(), row.date);
    trans.put(names::transfer::VRQPST::field::BILLNO(), row.bill);
    trans.put(names::transfer::VRQPST::field::BATCHNO(), row.batch);
    trans.put(names::transfer::VRQPST::field::TRANTYPE(), Value(row.type));
    trans.put(names::transfer::VRQPST::field::UNITS(), row.units);
    trans.put(names::transfer::VRQPST::field::PRICE(), row.price);
    trans.COMMITANDUNLOCK();
    writes.check();
}

void close_purchase_file(DBFSERVER& t, long counted) {
    if (!t.APPEND(Value())) throw rt::Error::make(rt::EG_WRITE, "APPEND", "Can not write the closing row");
    t.put(names::transfer::VRQPPD::field::STKCODE(), Value("9999"));
    t.put(names::transfer::VRQPPD::field::PRODCD(), Value(purchase_count_text(counted + 1)));
    if (!t.COMMITANDUNLOCK()) throw rt::Error::make(rt::EG_WRITE, "COMMIT", "Can not write the closing row");
}

}  // namespace

bool export_purchase(const PurchaseRequest& r, const Steps& steps) {
    auto step = [&](int n, const std::string& title, const std::string& text) {
        if (steps) steps(n, 5, title, text);
    };
    if (!stockist_code_serves(r.stockist)) return false;
    step(1, "Please Wait", "Creating Files...");
    const std::string suffix = transfer::vrq_name(r.stockist, r.upto);
    RunGuard guard(false, suffix);
    if (!guard.claim() || !create_files(false, suffix, true)) return false;
    WriteWatch writes;
    long counted = 0;  // the lines of the period, whatever was written of them
    const bool ran = run_watched(writes, [&] {
        step(2, "Please Wait", "Adding Data in Transaction and Master File...");
        rt::Ref<DBFSERVER> trans = output("VRQPST", aside_name("T" + suffix));
        rt::Ref<DBFSERVER> products = output("VRQPPD", aside_name("D" + suffix));
        products->lib_setorder(Value("PD_CD"));
        rt::Ref<DBFSERVER> header = source("PIHDR", "PI_DT");
        rt::Ref<DBFSERVER> stock = source("STOCK", "ST_NO");
        rt::Ref<DBFSERVER> purmas = source("PURMAS", "PM_NM");
        rt::Ref<DBFSERVER> notes = source("CR2HDR", "CH2_DT");
        rt::Ref<DBFSERVER> lines = source("CR2DTL", "CD2_NO");
        rt::Ref<DBFSERVER> account = source("ACCOUNT", "AC_SR");
        rt::Ref<DBFSERVER> product = source("PRODUCT", "PD_CD");
        long product_rows = 0;
        const std::string from_text = rt::dtos(r.from);

        step(3, "Please Wait", "Appending Data from Purchase Invoice...");
        SharedNumbers invoices("PIHDR", "", "PI_NO");
        header->seek(Value(from_text), true);
        for (; !header->eof(); header->skip(1)) {
            const Value date = header->get(names::tables_kn_documents::PIHDR::field::PIDATE());
            if (!date.is_date() || date.date_value() > r.upto) break;
            const std::string series =
                tables::field_text(*header, names::tables_kn_documents::PIHDR::field::PISERIES());
            const Value number = header->get(names::tables_kn_documents::PIHDR::field::PISEQNO());
            const std::string key = series + tables::six_digits(number);
            if (!invoices.enter(
                    key,
                    [&](DBFSERVER& h) {
                        return tables::field_text(h, names::tables_kn_documents::PIHDR::field::PISERIES()) == series &&
                               tables::num(h.get(names::tables_kn_documents::PIHDR::field::PISEQNO())) ==
                                   tables::num(number);
                    },
                    names::tables_kn_documents::PIHDR::field::PIDATE(), date.date_value()))
                continue;
            const Value supplier = account->seek(header->get(names::tables_kn_documents::PIHDR::field::PISPCD()), false)
                                       ? account->get(names::tables_accounts::ACCOUNT::field::ACNAME())
                                       : Value("");
            const bool excise =
                purmas->seek(
                    Value(rt::upper(tables::field_text(*header, names::tables_kn_documents::PIHDR::field::PIPMNAME()))),
                    false) &&
                tables::field_text(*purmas, names::tables_kn_documents::PURMAS::field::PMEXFLAG()) == "E";
            const Value bill = header->get(names::tables_kn_documents::PIHDR::field::PIINVNO());
            stock->seek(Value("P" + key), false);
            for (; !stock->eof(); stock->skip(1)) {
                if (tables::field_text(*stock, names::tables_kn_stock::STOCK::field::STSR()) != "P" ||
                    tables::num(stock->get(names::tables_kn_stock::STOCK::field::STSEQNO())) != tables::num(number) ||
                    tables::field_text(*stock, names::tables_kn_stock::STOCK::field::STSERIES()) != series)
                    break;
                if (!invoices.takes(stock->get(names::tables_kn_stock::STOCK::field::STDATE()))) continue;
                const Value code = stock->get(names::tables_kn_stock::STOCK::field::STPDCODE());
                double price = tables::num(stock->get(names::tables_kn_stock::STOCK::field::STRATE()));
                if (excise) price += tables::num(stock->get(names::tables_kn_stock::STOCK::field::STEXTDON()));
                append_purchase_row(
                    *trans, r.stockist,
                    {.product = code,
                     .date = stock->get(names::tables_kn_stock::STOCK::field::STDATE()),
                     .bill = bill,
                     .batch = stock->get(names::tables_kn_stock::STOCK::field::STBHNO()),
                     .type = "P",
                     .units = Value(tables::num(stock->get(names::tables_kn_stock::STOCK::field::STQTYIN())) +
                                    tables::num(stock->get(names::tables_kn_stock::STOCK::field::STFREEQTY()))),
                     .price = Value(price)},
                    suffix, writes);
                ++counted;
                add_purchase_product(*products, *product, r.stockist, code, supplier, product_rows);
                writes.check();
            }
        }
        invoices.close();
        header->CLOSE();
        stock->CLOSE();
        purmas->CLOSE();

        step(4, "Please Wait", "Appending Data from Return To Supplier...");
        SharedNumbers returns("CR2HDR", "", "CH2_NO");
        notes->seek(Value(from_text), true);
        for (; !notes->eof(); notes->skip(1)) {
            const Value date = notes->get(names::tables_kn_stock::CR2HDR::field::CHDATE());
            if (!date.is_date() || date.date_value() > r.upto) break;
            // The table holds notes of other series too, numbered on their
            // own (a p or i note may carry a return's number): only the
            // returns to suppliers bring the return lines.
            const std::string series = tables::field_text(*notes, names::tables_kn_stock::CR2HDR::field::CHSERIES());
            if (series != "t") continue;
            const std::string sub = tables::field_text(*notes, names::tables_kn_stock::CR2HDR::field::CHSSR());
            const Value number = notes->get(names::tables_kn_stock::CR2HDR::field::CHSEQNO());
            const std::string six = tables::six_digits(number);
            if (!returns.enter(
                    series + sub + six,
                    [&](DBFSERVER& h) {
                        return tables::field_text(h, names::tables_kn_stock::CR2HDR::field::CHSERIES()) == series &&
                               tables::field_text(h, names::tables_kn_stock::CR2HDR::field::CHSSR()) == sub &&
                               tables::num(h.get(names::tables_kn_stock::CR2HDR::field::CHSEQNO())) ==
                                   tables::num(number);
                    },
                    names::tables_kn_stock::CR2HDR::field::CHDATE(), date.date_value()))
                continue;
            const Value supplier = account->seek(notes->get(names::tables_kn_stock::CR2HDR::field::CHSTOCKIST()), false)
                                       ? account->get(names::tables_accounts::ACCOUNT::field::ACNAME())
                                       : Value("");
            lines->seek(Value("t" + sub + six), false);
            for (; !lines->eof(); lines->skip(1)) {
                if (tables::field_text(*lines, names::tables_kn_stock::CR2DTL::field::CDSERIES()) != "t" ||
                    tables::num(lines->get(names::tables_kn_stock::CR2DTL::field::CDSEQNO())) != tables::num(number) ||
                    tables::field_text(*lines, names::tables_kn_stock::CR2DTL::field::CDSSR()) != sub)
                    break;
                if (!returns.takes(lines->get(names::tables_kn_stock::CR2DTL::field::CDDATE()))) continue;
                const Value code = lines->get(names::tables_kn_stock::CR2DTL::field::CDPDCODE());
                append_purchase_row(
                    *trans, r.stockist,
                    {.product = code,
                     .date = lines->get(names::tables_kn_stock::CR2DTL::field::CDDATE()),
                     .bill = Value(rt::padr(std::to_string(static_cast<long>(tables::num(number))), 20)),
                     .batch = lines->get(names::tables_kn_stock::CR2DTL::field::CDBHNO()),
                     .type = "R",
                     .units = lines->get(names::tables_kn_stock::CR2DTL::field::CDQTY()),
                     .price = lines->get(names::tables_kn_stock::CR2DTL::field::CDPRICE())},
                    suffix, writes);
                ++counted;
                add_purchase_product(*products, *product, r.stockist, code, supplier, product_rows);
                writes.check();
            }
        }
        returns.close();

        close_purchase_file(*trans, counted);
        close_purchase_file(*products, product_rows);
        for (auto* t : {lines.get(), notes.get(), product.get(), account.get(), products.get(), trans.get()})
            t->CLOSE();
    });
    if (!ran) return false;
    const std::string nothing = no_purchases_text(r);
    if (!guard.finish(counted, nothing)) return false;
    step(5, "Purchase Export Transaction Detail", counted ? "Completed !" : nothing);
    return true;
}

}  // namespace vrq

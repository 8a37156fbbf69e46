// The second edition's sales month: the lines of the wholesale invoices
// (C_INVHDR.DBF with their lines in C_STOCK) of the chosen product groups.
#include "core/context.h"
#include "core/tabletools.h"
#include "names/tables_common/BATCH.h"
#include "names/tables_common/PRODUCT.h"
#include "names/tables_exchange/EXINVHDR.h"
#include "names/tables_exchange/EXSTOCK.h"
#include "names/tables_kn_documents/CASHDTL.h"
#include "names/tables_second_edition_sales/C_INVHDR.h"
#include "names/tables_second_edition_stock/C_STOCK.h"
#include "names/transfer/VRQSST.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "transfer/vrqfiles.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqwork.h"
#include "util/files.h"

using rt::Value;

namespace vrq {

namespace {

// The invoice number of a second-edition row: "I", the trimmed series and
// the number in at least five digits (a six-digit number keeps all six).
std::string qx_invoice_number(DBFSERVER& line) {
    const double n = tables::num(line.get(names::tables_exchange::EXSTOCK::field::STSEQNO()));
    std::string digits = std::to_string(static_cast<long>(n));
    if (digits.size() < 5) digits = rt::padl(digits, 5, '0');
    return "I" + rt::alltrim(tables::field_text(line, names::tables_exchange::EXSTOCK::field::STSEQSR())) + digits;
}

}  // namespace

bool export_sales_qx(const SalesRequest& r, int32_t& upto, const Steps& steps) {
    auto step = [&](int n, const std::string& title, const std::string& text) {
        if (steps) steps(n, 5, title, text);
    };
    SalesMonth month;
    if (!begin_sales_run(r, 5, steps, month, upto)) return false;
    const int32_t from = month.from;
    const std::string& suffix = month.suffix;
    WriteWatch writes;
    long unfit = 0;  // rows whose discount did not fit its field
    long rows = 0;
    const bool ran = run_watched(writes, [&] {
        step(2, "Please Wait", "Adding Data in Transaction File...");
        const std::vector<std::string> groups = group_codes(r.groups);
        rt::Ref<DBFSERVER> trans = output("VRQSST", aside_name("S" + suffix));
        rt::Ref<DBFSERVER> stock = source("C_STOCK", "ST_NO");
        rt::Ref<DBFSERVER> batch = source("BATCH", "BH_PB");
        rt::Ref<DBFSERVER> taxtype = source("TAXTYPE", "TX_NO");
        rt::Ref<DBFSERVER> product = source("PRODUCT", "PD_CD");
        rt::Ref<DBFSERVER> group = source("GROUP", "GP_CD");
        const std::string invoices = DEFAULTDIR(Value("C_INVHDR.DBF"));
        if (core::file_exists(invoices)) {
            // The invoices in the order of a tag on their date alone: by
            // date, those of one date as they were entered. The header's
            // own date order (date, series, number) narrows the reading to
            // the month when it can be trusted; without it every record is
            // read.
            rt::Ref<DBFSERVER> header = source_file(invoices, "");
            const bool by_date = order_problem(*header, invoices, "SI_DT").empty();
            if (!by_date) header->lib_setorder(Value(0));
            SharedNumbers numbers("", invoices, "SI_NO");
            step(3, "Please Wait", "Appending Data from Invoice...");
            for (const long record : records_by_date(
                     *header, names::tables_second_edition_sales::C_INVHDR::field::SIDATE(), from, upto, by_date)) {
                if (!go_to_record(*header, record)) continue;
                const int32_t day =
                    header->get(names::tables_second_edition_sales::C_INVHDR::field::SIDATE()).date_value();
                const std::string series =
                    tables::field_text(*header, names::tables_second_edition_sales::C_INVHDR::field::SISSR());
                const Value number = header->get(names::tables_second_edition_sales::C_INVHDR::field::SISEQNO());
                const std::string key = series + tables::six_digits(number);
                if (!numbers.enter(
                        key,
                        [&](DBFSERVER& h) {
                            return tables::field_text(
                                       h, names::tables_second_edition_sales::C_INVHDR::field::SISSR()) == series &&
                                   tables::num(h.get(names::tables_second_edition_sales::C_INVHDR::field::SISEQNO())) ==
                                       tables::num(number);
                        },
                        names::tables_kn_documents::CASHDTL::SIDATE(), day))
                    continue;
                const Value customer = header->get(names::tables_exchange::EXINVHDR::field::CUCD());
                stock->seek(Value("I" + key), false);
                for (; !stock->eof(); stock->skip(1)) {
                    if (tables::field_text(*stock, names::tables_second_edition_stock::C_STOCK::field::STSR()) != "I" ||
                        tables::num(stock->get(names::tables_second_edition_stock::C_STOCK::field::STSEQNO())) !=
                            tables::num(number) ||
                        tables::field_text(*stock, names::tables_second_edition_stock::C_STOCK::field::STSEQSR()) !=
                            series)
                        break;
                    if (!numbers.takes(stock->get(names::tables_second_edition_stock::C_STOCK::field::STDATE())))
                        continue;
                    const Value code = stock->get(names::tables_second_edition_stock::C_STOCK::field::PDCD());
                    if (!product->seek(code, false) ||
                        !in_groups(groups,
                                   tables::field_text(*product, names::tables_common::PRODUCT::field::PDGPCODE())))
                        continue;
                    const bool tax_found =
                        taxtype->seek(stock->get(names::tables_second_edition_stock::C_STOCK::field::TXCD()), false);
                    const Value expiry =
                        batch->seek(Value(tables::batch_key(
                                        rt::string_or_empty(code),
                                        stock->get(names::tables_second_edition_stock::C_STOCK::field::BHNO()))),
                                    false)
                            ? batch->get(names::tables_common::BATCH::field::BHEXPIRY())
                            : Value();
                    const SalesRow row{
                        .customer = customer,
                        .product = code,
                        .date = stock->get(names::tables_second_edition_stock::C_STOCK::field::STDATE()),
                        .invoice = Value(qx_invoice_number(*stock)),
                        .batch = stock->get(names::tables_second_edition_stock::C_STOCK::field::BHNO()),
                        .expiry = expiry,
                        .qty = stock->get(names::tables_second_edition_stock::C_STOCK::field::TOTQTY1()),
                        .free_qty = stock->get(names::tables_second_edition_stock::C_STOCK::field::STFREEQTY()),
                        .discount = stock->get(names::tables_second_edition_stock::C_STOCK::field::DISCRT()),
                        .price = stock->get(names::tables_second_edition_stock::C_STOCK::field::RATE()),
                        .tax_type = tax_found ? taxtype.get() : nullptr};
                    if (!append_sales_row(*trans, r, row, suffix, writes)) ++unfit;
                    ++rows;
                }
            }
            numbers.close();
            header->CLOSE();
        }
        close_sales_file(*trans, names::transfer::VRQSST::field::CUST_CODE(), rows);
        trans->CLOSE();
        step(4, "Please Wait", "Adding Data in Product and Customer File...");
        write_products_customers(r, suffix, groups, *product, *group, writes);
        for (auto* t : {batch.get(), taxtype.get(), stock.get(), product.get(), group.get()}) t->CLOSE();
    });
    if (!ran) return false;
    return finish_sales_run(*month.guard, r, rows, unfit, steps, 5);
}

}  // namespace vrq

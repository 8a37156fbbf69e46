// The second edition's sales month: the lines of the wholesale invoices
// (C_INVHDR.DBF with their lines in C_STOCK) of the chosen product groups.
#include "core/context.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/batch.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "transfer/names.cls.h"
#include "transfer/salesmasters.h"
#include "transfer/vrqfiles.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqwork.h"
#include "util/files.h"

using rt::Value;

namespace vrq {

namespace {

// The invoice number of a second-edition row: "I", the trimmed series and
// the number in at least five digits (a six-digit number keeps all six).
std::string qx_invoice_number(transfer::SourceRow& line, const transfer::FieldRef& number,
                              const transfer::FieldRef& series) {
    const double n = line.number(number);
    std::string digits = std::to_string(static_cast<long>(n));
    if (digits.size() < 5) digits = rt::padl(digits, 5, '0');
    return "I" + rt::alltrim(std::string(line.text(series))) + digits;
}

}  // namespace

bool export_sales_qx(const SalesRequest& r, int32_t& upto, const Steps& steps) {
    return run_sales_export(r, upto, steps, 5, [&](SalesRun& run) {
        const std::vector<std::string> groups = group_codes(r.groups);
        rt::Ref<DBFSERVER> trans = output(::names::transfer::cls::VRQSST(), aside_name("S" + run.month.suffix), true);
        rt::Ref<DBFSERVER> stock =
            source(::names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_no());
        rt::Ref<DBFSERVER> batch = source(::names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
        rt::Ref<DBFSERVER> taxtype = source(::names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
        rt::Ref<DBFSERVER> product = source(::names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
        rt::Ref<DBFSERVER> group = source(::names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD());
        using ST = names::C_STOCK::Fld;
        SalesRows out(*trans, r, run.month.suffix, *run.writes);
        transfer::SourceRow line(*stock);
        const transfer::FieldRef l_sr = line.field(ST::STSR()), l_no = line.field(ST::STSEQNO()),
                                 l_series = line.field(ST::STSEQSR()), l_date = line.field(ST::STDATE()),
                                 l_code = line.field(ST::PDCD()), l_tax = line.field(ST::TXCD()),
                                 l_batch = line.field(ST::BHNO()), l_qty = line.field(ST::TOTQTY1()),
                                 l_free = line.field(ST::STFREEQTY()), l_disc = line.field(ST::DISCRT()),
                                 l_rate = line.field(ST::RATE());
        LineMasters masters(*product, *taxtype, *batch, groups, false);
        const std::string invoices = DEFAULTDIR(Value("C_INVHDR.DBF"));
        if (core::file_exists(invoices)) {
            // The invoices in the order of a tag on their date alone: by
            // date, those of one date as they were entered. The header's
            // own date order (date, series, number) narrows the reading to
            // the month when it can be trusted; without it every record is
            // read.
            rt::Ref<DBFSERVER> header = source_file(invoices, {});
            const bool by_date = order_problem(*header, invoices, names::C_INVHDR::Tag::SI_DT()).empty();
            if (!by_date) header->lib_setorder(Value(0));
            SharedNumbers numbers(*header, rt::Symbol(), invoices, names::C_INVHDR::Tag::SI_NO());
            run.step(3, "Please Wait", "Appending Data from Invoice...");
            const std::vector<long> records =
                records_by_date(*header, names::C_INVHDR::Fld::SIDATE(), run.month.from, upto, by_date);
            for (const long record : records) {
                if (!go_to_record(*header, record)) continue;
                const int32_t day = header->get(names::C_INVHDR::Fld::SIDATE()).date_value();
                const std::string series = tables::field_text(*header, names::C_INVHDR::Fld::SISSR());
                const Value number = header->get(names::C_INVHDR::Fld::SISEQNO());
                const std::string key = series + tables::six_digits(number);
                if (!numbers.enter(
                        key,
                        [&](core::TableOf<C_INVHDR>& h) {
                            return tables::field_text(h, names::C_INVHDR::Fld::SISSR()) == series &&
                                   tables::num(h.get(names::C_INVHDR::Fld::SISEQNO())) == tables::num(number);
                        },
                        names::C_INVHDR::Fld::SIDATE(), day))
                    continue;
                const Value customer = header->get(names::C_INVHDR::Fld::CUCD());
                const double no = tables::num(number);
                // The lines of one invoice carry its series and number: their
                // invoice number is made once, from the first line.
                Value invoice;
                auto invoice_of_line = [&]() -> const Value& {
                    if (invoice.is_nil()) invoice = Value(qx_invoice_number(line, l_no, l_series));
                    return invoice;
                };
                stock->seek(Value("I" + key), false);
                core::Walk lines_of(*stock, false);
                for (; lines_of.on(); lines_of.next()) {
                    if (line.text(l_sr) != "I" || line.number(l_no) != no || line.text(l_series) != series) break;
                    const Value day = line.value(l_date);
                    if (!numbers.takes(day)) continue;
                    LineMasters::ProductEntry& p = masters.product(line, l_code);
                    if (!p.second.taken) continue;
                    const double tax = masters.tax(line, l_tax);
                    const LineMasters::Batch& b = masters.batch(p, line, l_batch);
                    const SalesRow row{.customer = &customer,
                                       .product = &p.second.code,
                                       .invoice = &invoice_of_line(),
                                       .batch = &b.number,
                                       .expiry = &b.expiry,
                                       .date = day,
                                 .qty = line.value(l_qty),
                                 .free_qty = line.value(l_free),
                                 .discount = line.value(l_disc),
                                 .price = line.value(l_rate),
                                 .tax = tax,
                                 .product_named = &p.second.named};
                    if (!out.append(row)) ++run.unfit;
                    ++run.rows;
                }
                transfer::walk_ended(lines_of, *stock);
            }
            numbers.close();
            header->CLOSE();
        }
        out.close(run.rows);
        trans->CLOSE();
        run.step(4, "Please Wait", "Adding Data in Product and Customer File...");
        run.listed = write_products_customers(r, run.month.suffix, groups, *product, *group, out, *run.writes);
        for (auto* t : {batch.get(), taxtype.get(), stock.get(), product.get(), group.get()}) t->CLOSE();
    });
}

}  // namespace vrq

// The first edition's sales month: the lines of the wholesale, distribution
// and third-kind invoices of the month, of the chosen product groups.
#include "core/context.h"
#include "names/tables/field.h"
#include "names/tables_common/BATCH.h"
#include "names/tables_common/PRODUCT.h"
#include "names/tables_common/msg.h"
#include "names/tables_kn_documents/CASHDTL.h"
#include "names/tables_kn_documents/field.h"
#include "names/tables_kn_stock/STOCK.h"
#include "names/tables_second_edition_sales/C_INVHDR.h"
#include "names/transfer/VRQSST.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "transfer/vrqfiles.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqwork.h"
#include "util/context.h"

using rt::Value;

namespace vrq {

namespace {

struct InvoiceKind {
    const char* header;
    const char* date_order;
    const char* number_order;
    const char* letter;
    const char* caption_setting;
};
constexpr InvoiceKind kKinds[] = {
    {"CMHDR", "CM_DT", "CM_NO", "C", "WSALEPRMPT"},
    {"SIHDR", "SI_DT", "SI_NO", "S", "DISTPRMPT"},
    {"SI2HDR", "S2_DT", "S2_NO", "A", "PKINVNAME"},
};

}  // namespace

bool export_sales_kn(const SalesRequest& r, int32_t& upto, const Steps& steps) {
    auto step = [&](int n, const std::string& title, const std::string& text) {
        if (steps) steps(n, 7, title, text);
    };
    SalesMonth month;
    if (!begin_sales_run(r, 7, steps, month, upto)) return false;
    const int32_t from = month.from;
    const std::string& suffix = month.suffix;
    WriteWatch writes;
    long unfit = 0;  // rows whose discount did not fit its field
    long rows = 0;
    const bool ran = run_watched(writes, [&] {
        step(2, "Please Wait", "Adding Data in Transaction File...");
        rt::Ref<DBFSERVER> trans = output("VRQSST", aside_name("S" + suffix));
        rt::Ref<DBFSERVER> batch = source("BATCH", "BH_PB");
        rt::Ref<DBFSERVER> taxtype = source("TAXTYPE", "TX_NO");
        rt::Ref<DBFSERVER> stock = source("STOCK", "ST_NO");
        rt::Ref<DBFSERVER> product = source("PRODUCT", "PD_CD");
        rt::Ref<DBFSERVER> group = source("GROUP", "GP_CD");
        const std::vector<std::string> groups = group_codes(r.groups);
        const std::string from_text = rt::dtos(from);
        for (size_t k = 0; k < std::size(kKinds); ++k) {
            const InvoiceKind& kind = kKinds[k];
            rt::Ref<DBFSERVER> header = source(kind.header, kind.date_order);
            SharedNumbers numbers(kind.header, "", kind.number_order);
            step(3 + static_cast<int>(k), "Please Wait",
                 "Appending Data from " + tables::sys_text(rt::Symbol(kind.caption_setting)) + "...");
            header->seek(Value(from_text), true);
            for (; !header->eof(); header->skip(1)) {
                const Value date = header->get(names::tables_second_edition_sales::C_INVHDR::field::SIDATE());
                if (!date.is_date() || date.date_value() > upto) break;
                const std::string series = tables::field_text(*header, names::tables::field::SISERIES());
                const Value number = header->get(names::tables_kn_documents::field::SINO());
                const std::string six = tables::six_digits(number);
                const std::string number_key = series + six;
                if (!numbers.enter(
                        number_key,
                        [&](DBFSERVER& h) {
                            return tables::field_text(h, names::tables::field::SISERIES()) == series &&
                                   tables::num(h.get(names::tables_kn_documents::field::SINO())) == tables::num(number);
                        },
                        names::tables_kn_documents::CASHDTL::SIDATE(), date.date_value()))
                    continue;
                const Value customer = header->get(names::tables_kn_documents::field::SISTOCKIST());
                stock->seek(Value(kind.letter + series + six), false);
                for (; !stock->eof(); stock->skip(1)) {
                    if (tables::field_text(*stock, names::tables_kn_stock::STOCK::field::STSR()) != kind.letter ||
                        tables::num(stock->get(names::tables_kn_stock::STOCK::field::STSEQNO())) !=
                            tables::num(number) ||
                        tables::field_text(*stock, names::tables_kn_stock::STOCK::field::STSERIES()) != series)
                        break;
                    if (!numbers.takes(stock->get(names::tables_kn_stock::STOCK::field::STDATE()))) continue;
                    const Value code = stock->get(names::tables_kn_stock::STOCK::field::STPDCODE());
                    if (!r.every_group &&
                        (!product->seek(code, false) ||
                         !in_groups(groups,
                                    tables::field_text(*product, names::tables_common::PRODUCT::field::PDGPCODE()))))
                        continue;
                    const bool tax_found =
                        taxtype->seek(stock->get(names::tables_kn_stock::STOCK::field::STTXSEQNO()), false);
                    const Value expiry =
                        batch->seek(
                            Value(tables::batch_key(rt::string_or_empty(code),
                                                    stock->get(names::tables_kn_stock::STOCK::field::STBHNO()))),
                            false)
                            ? batch->get(names::tables_common::BATCH::field::BHEXPIRY())
                            : Value();
                    const SalesRow row{
                        .customer = customer,
                        .product = code,
                        .date = stock->get(names::tables_kn_stock::STOCK::field::STDATE()),
                        .invoice = Value(
                            kind.letter + tables::field_text(*stock, names::tables_kn_stock::STOCK::field::STSERIES()) +
                            tables::six_digits(stock->get(names::tables_kn_stock::STOCK::field::STSEQNO()))),
                        .batch = stock->get(names::tables_kn_stock::STOCK::field::STBHNO()),
                        .expiry = expiry,
                        .qty = rt::access(*stock, names::tables_common::msg::STCHARGEDQTY()),
                        .free_qty = stock->get(names::tables_kn_stock::STOCK::field::STFREEQTY()),
                        .discount = stock->get(names::tables_kn_stock::STOCK::field::STDISCOUNT()),
                        .price = stock->get(names::tables_kn_stock::STOCK::field::STRATE()),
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
        step(6, "Please Wait", "Adding Data in Product and Customer File...");
        write_products_customers(r, suffix, groups, *product, *group, writes);
        for (auto* t : {batch.get(), taxtype.get(), stock.get(), product.get(), group.get()}) t->CLOSE();
    });
    if (!ran) return false;
    return finish_sales_run(*month.guard, r, rows, unfit, steps, 7);
}

}  // namespace vrq

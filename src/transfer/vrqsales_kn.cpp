// The first edition's sales month: the lines of the wholesale, distribution
// and third-kind invoices of the month, of the chosen product groups.
#include <unordered_map>

#include "core/context.h"
#include "names/tables/field.h"
#include "names/tables_common/BATCH.h"
#include "names/tables_common/PRODUCT.h"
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
        rt::Ref<DBFSERVER> trans = output("VRQSST", aside_name("S" + suffix), true);
        rt::Ref<DBFSERVER> batch = source("BATCH", "BH_PB");
        rt::Ref<DBFSERVER> taxtype = source("TAXTYPE", "TX_NO");
        rt::Ref<DBFSERVER> stock = source("STOCK", "ST_NO");
        rt::Ref<DBFSERVER> product = source("PRODUCT", "PD_CD");
        rt::Ref<DBFSERVER> group = source("GROUP", "GP_CD");
        const std::vector<std::string> groups = group_codes(r.groups);
        const std::string from_text = rt::dtos(from);
        namespace ST = names::tables_kn_stock::STOCK::field;
        SalesRows out(*trans, r, suffix, writes);
        transfer::SourceRow line(*stock);
        const transfer::FieldRef l_sr = line.field(ST::STSR()), l_no = line.field(ST::STSEQNO()),
                                 l_series = line.field(ST::STSERIES()), l_date = line.field(ST::STDATE()),
                                 l_code = line.field(ST::STPDCODE()), l_tax = line.field(ST::STTXSEQNO()),
                                 l_batch = line.field(ST::STBHNO()), l_free = line.field(ST::STFREEQTY()),
                                 l_disc = line.field(ST::STDISCOUNT()), l_rate = line.field(ST::STRATE());
        transfer::Access charged(names::tables_kn_stock::STOCK::STCHARGEDQTY(), *stock);
        // The masters of the month's lines, each looked up once: a month
        // names the same products, tax types and batches line after line.
        struct Product {
            bool taken;
        };
        struct Tax {
            bool found;
            double rate;
        };
        std::unordered_map<std::string, Product> products;
        std::unordered_map<std::string, Tax> taxes;
        std::unordered_map<std::string, Value> expiries;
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
                const double no = tables::num(number);
                stock->seek(Value(kind.letter + series + six), false);
                for (; !stock->eof(); stock->skip(1)) {
                    if (line.text(l_sr) != kind.letter || line.number(l_no) != no || line.text(l_series) != series)
                        break;
                    const Value day = line.value(l_date);
                    if (!numbers.takes(day)) continue;
                    const Value code = line.value(l_code);
                    const std::string code_text = rt::string_or_empty(code);
                    if (!r.every_group) {
                        auto p = products.find(code_text);
                        if (p == products.end())
                            p = products
                                    .emplace(code_text,
                                             Product{product->seek(code, false) &&
                                                     in_groups(groups, tables::field_text(
                                                                           *product,
                                                                           names::tables_common::PRODUCT::field::PDGPCODE()))})
                                    .first;
                        if (!p->second.taken) continue;
                    }
                    const std::string tax_code(line.text(l_tax));
                    auto t = taxes.find(tax_code);
                    if (t == taxes.end()) {
                        const bool found = taxtype->seek(line.value(l_tax), false);
                        t = taxes.emplace(tax_code, Tax{found, found ? sales_tax_of(*taxtype) : 0.0}).first;
                    }
                    const Value batch_no = line.value(l_batch);
                    const std::string batch_key = tables::batch_key(code_text, batch_no);
                    auto e = expiries.find(batch_key);
                    if (e == expiries.end())
                        e = expiries
                                .emplace(batch_key, batch->seek(Value(batch_key), false)
                                                        ? batch->get(names::tables_common::BATCH::field::BHEXPIRY())
                                                        : Value())
                                .first;
                    const SalesRow row{.customer = customer,
                                       .product = code,
                                       .date = day,
                                       .invoice = Value(kind.letter + std::string(line.text(l_series)) +
                                                        tables::six_digits(line.value(l_no))),
                                       .batch = batch_no,
                                       .expiry = e->second,
                                       .qty = charged(),
                                       .free_qty = line.value(l_free),
                                       .discount = line.value(l_disc),
                                       .price = line.value(l_rate),
                                       .tax = t->second.rate};
                    if (!out.append(row)) ++unfit;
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

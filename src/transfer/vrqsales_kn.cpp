// The first edition's sales month: the lines of the wholesale, distribution
// and third-kind invoices of the month, of the chosen product groups.
#include "core/context.h"
#include "core/order.h"
#include "core/tableof.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.h"
#include "tables/kn-stock/stock.names.h"
#include "transfer/names.cls.h"
#include "transfer/salesmasters.h"
#include "transfer/vrqfiles.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqwork.h"
#include "util/context.h"

using rt::Value;

namespace vrq {

namespace {

struct InvoiceKind {
    rt::NameConstant header;
    core::Order date_order;
    core::Order number_order;
    const char* letter;
    rt::NameConstant caption_setting;
};

}  // namespace

bool export_sales_kn(const SalesRequest& r, int32_t& upto, const Steps& steps) {
    return run_sales_export(r, upto, steps, 7, [&](SalesRun& run) {
        rt::Ref<DBFSERVER> trans = output(::names::transfer::cls::VRQSST(), aside_name("S" + run.month.suffix), true);
        rt::Ref<DBFSERVER> batch = source(::names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
        rt::Ref<DBFSERVER> taxtype = source(::names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
        rt::Ref<DBFSERVER> stock = source(::names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no());
        rt::Ref<DBFSERVER> product = source(::names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
        rt::Ref<DBFSERVER> group = source(::names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD());
        const std::vector<std::string> groups = group_codes(r.groups);
        const std::string from_text = rt::dtos(run.month.from);
        using ST = names::STOCK::Fld;
        SalesRows out(*trans, r, run.month.suffix, *run.writes);
        transfer::SourceRow line(*stock);
        const transfer::FieldRef l_sr = line.field(ST::STSR()), l_no = line.field(ST::STSEQNO()),
                                 l_series = line.field(ST::STSERIES()), l_date = line.field(ST::STDATE()),
                                 l_code = line.field(ST::STPDCODE()), l_tax = line.field(ST::STTXSEQNO()),
                                 l_batch = line.field(ST::STBHNO()), l_free = line.field(ST::STFREEQTY()),
                                 l_disc = line.field(ST::STDISCOUNT()), l_rate = line.field(ST::STRATE()),
                                 l_in = line.field(ST::STQTYIN());
        // The charged quantity as the ledger's access gives it, worked out
        // from the line's fields read in place when the ledger is the plain
        // ledger class.
        transfer::Access charged(names::STOCK::Msg::STCHARGEDQTY(), *stock);
        const bool plain_ledger = &stock->rt_class() == &STOCK::static_class();
        LineMasters masters(*product, *taxtype, *batch, groups, r.every_group);
        static const InvoiceKind kKinds[] = {
            {&::names::tables_kn_documents::cls::CMHDR, names::CMHDR::Tag::CM_DT(), names::CMHDR::Tag::CM_NO(), "C",
             &names::SYSCONSTCLASS::Msg::WSALEPRMPT},
            {&::names::tables_kn_documents::cls::SIHDR, names::SIHDR::Tag::SI_DT(), names::SIHDR::Tag::SI_NO(), "S",
             &names::SYSCONSTCLASS::Msg::DISTPRMPT},
            {&::names::tables_kn_documents::cls::SI2HDR, names::SI2HDR::Tag::S2_DT(), names::SI2HDR::Tag::S2_NO(), "A",
             &names::SYSCONSTCLASS::Msg::PKINVNAME},
        };
        for (size_t k = 0; k < std::size(kKinds); ++k) {
            const InvoiceKind& kind = kKinds[k];
            rt::Ref<DBFSERVER> header = source(kind.header(), kind.date_order);
            SharedNumbers numbers(*header, kind.header(), "", kind.number_order);
            run.step(3 + static_cast<int>(k), "Please Wait",
                 "Appending Data from " + tables::sys_text(kind.caption_setting()) + "...");
            header->seek(Value(from_text), true);
            core::Walk by_date(*header, false);
            for (; by_date.on(); by_date.next()) {
                const Value date = header->get(names::INVHDRSERVER::Fld::SIDATE());
                if (!date.is_date() || date.date_value() > upto) break;
                const std::string series = tables::field_text(*header, names::INVHDRSERVER::Fld::SISERIES());
                const Value number = header->get(names::INVHDRSERVER::Fld::SINO());
                const std::string six = tables::six_digits(number);
                const std::string number_key = series + six;
                if (!numbers.enter(
                        number_key,
                        [&](core::TableOf<INVHDRSERVER>& h) {
                            return tables::field_text(h, names::INVHDRSERVER::Fld::SISERIES()) == series &&
                                   tables::num(h.get(names::INVHDRSERVER::Fld::SINO())) == tables::num(number);
                        },
                        names::INVHDRSERVER::Fld::SIDATE(), date.date_value()))
                    continue;
                const Value customer = header->get(names::INVHDRSERVER::Fld::SISTOCKIST());
                const double no = tables::num(number);
                // The lines of one invoice carry its series and number: their
                // invoice number is made once, from the first line.
                Value invoice;
                auto invoice_of_line = [&]() -> const Value& {
                    if (invoice.is_nil())
                        invoice = Value(kind.letter + std::string(line.text(l_series)) +
                                        tables::six_digits(line.value(l_no)));
                    return invoice;
                };
                stock->seek(Value(kind.letter + series + six), false);
                core::Walk lines_of(*stock, false);
                for (; lines_of.on(); lines_of.next()) {
                    if (line.text(l_sr) != kind.letter || line.number(l_no) != no || line.text(l_series) != series)
                        break;
                    const Value day = line.value(l_date);
                    if (!numbers.takes(day)) continue;
                    LineMasters::ProductEntry& p = masters.product(line, l_code);
                    if (!p.second.taken) continue;
                    const double tax = masters.tax(line, l_tax);
                    const LineMasters::Batch& b = masters.batch(p, line, l_batch);
                    const double free = line.number(l_free);
                    const SalesRow row{.customer = &customer,
                                       .product = &p.second.code,
                                       .invoice = &invoice_of_line(),
                                       .batch = &b.number,
                                       .expiry = &b.expiry,
                                       .date = day,
                                 .qty = plain_ledger ? Value::number(kn_stock::charged_qty(line.number(l_in), free), 2)
                                                     : charged(),
                                 .free_qty = line.value_of(l_free, free),
                                 .discount = line.value(l_disc),
                                 .price = line.value(l_rate),
                                 .tax = tax,
                                 .product_named = &p.second.named};
                    if (!out.append(row)) ++run.unfit;
                    ++run.rows;
                }
                transfer::walk_ended(lines_of, *stock);
            }
            transfer::walk_ended(by_date, *header);
            numbers.close();
            header->CLOSE();
        }
        out.close(run.rows);
        trans->CLOSE();
        run.step(6, "Please Wait", "Adding Data in Product and Customer File...");
        run.listed = write_products_customers(r, run.month.suffix, groups, *product, *group, out, *run.writes);
        for (auto* t : {batch.get(), taxtype.get(), stock.get(), product.get(), group.get()}) t->CLOSE();
    });
}

}  // namespace vrq

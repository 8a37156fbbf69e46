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

// One row of the table that drives the sales run: the header table to read, the order its invoices
// are walked in, the order handed over for looking up numbers, the letter put in front of the
// printed number, and the setting whose text names the kind in the progress window.
struct InvoiceKind {
    rt::NameConstant header;
    core::Order date_order;
    core::Order number_order;
    const char* letter;
    rt::NameConstant caption_setting;
};

}  // namespace

// The body passed to run_sales_export reads the three invoice kinds one after the other, so the
// rows are in date order only within a kind: an "A" invoice of 15 March comes after an "S" invoice
// of 20 March.
bool export_sales_kn(const SalesRequest& r, int32_t& upto, const Steps& steps) {
    return run_sales_export(r, upto, steps, 7, [&](SalesRun& run) {
        rt::Ref<DBFSERVER> trans = output(::names::transfer::cls::VRQSST(), aside_name("S" + run.month.suffix), true);
        rt::Ref<DBFSERVER> stock = source(::names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no());
        MonthMasters masters(r, r.every_group);
        // The month's first day as yyyymmdd text, such as "20240301", the form the date orders are
        // searched with.
        const std::string from_text = rt::dtos(run.month.from);
        using ST = names::STOCK::Fld;
        SalesRows out(*trans, r, run.month.suffix, *run.writes);
        transfer::SourceRow line(*stock);
        const SalesLineFields f{.kind = line.field(ST::STSR()),
                                .number = line.field(ST::STSEQNO()),
                                .series = line.field(ST::STSERIES()),
                                .date = line.field(ST::STDATE()),
                                .product = line.field(ST::STPDCODE()),
                                .tax = line.field(ST::STTXSEQNO()),
                                .batch = line.field(ST::STBHNO()),
                                .free = line.field(ST::STFREEQTY()),
                                .discount = line.field(ST::STDISCOUNT()),
                                .rate = line.field(ST::STRATE())};
        const transfer::FieldRef l_in = line.field(ST::STQTYIN());
        // The charged quantity as the ledger's access gives it, worked out
        // from the line's fields read in place when the ledger is the plain
        // ledger class.
        transfer::Access charged(names::STOCK::Msg::STCHARGEDQTY(), *stock);
        // The classes are compared for identity, so a ledger of a derived class goes through the
        // access and keeps its own way of working out the charged quantity.
        const bool plain_ledger = &stock->rt_class() == &STOCK::static_class();
        // The order of these entries is the order of the rows in the file.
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
            // The soft seek matters when the month's first day has no invoice: it stops at the
            // next later date instead of at the end of the table.
            header->seek(Value(from_text), true);
            core::Walk by_date(*header, false);
            for (; by_date.on(); by_date.next()) {
                const Value date = header->get(names::INVHDRSERVER::Fld::SIDATE());
                // Leaving the loop is right only because the walk is by date: with `upto` at 31
                // March, an invoice of that day is taken and the first one of April ends the kind.
                // A header without a date ends it too.
                if (!date.is_date() || date.date_value() > upto) break;
                const std::string series = tables::field_text(*header, names::INVHDRSERVER::Fld::SISERIES());
                const Value number = header->get(names::INVHDRSERVER::Fld::SINO());
                const std::string number_key = series + tables::six_digits(number);
                // Two invoices of a month can bear the same series and number, as SB000007 does on
                // 10 and 20 March in the tests, so the date goes in with the key. An invoice
                // refused here adds no rows.
                if (!numbers.enter(
                        number_key,
                        [&](core::TableOf<INVHDRSERVER>& h) {
                            // Numbers are compared as numbers, so their padding plays no part in
                            // the match.
                            return tables::field_text(h, names::INVHDRSERVER::Fld::SISERIES()) == series &&
                                   tables::num(h.get(names::INVHDRSERVER::Fld::SINO())) == tables::num(number);
                        },
                        names::INVHDRSERVER::Fld::SIDATE(), date.date_value()))
                    continue;
                const Value customer = header->get(names::INVHDRSERVER::Fld::SISTOCKIST());
                append_invoice_lines(
                    run, out, masters.lines, *stock, line, f, numbers, {kind.letter, series, number, customer},
                    [&] {
                        // Built from the stock line's own fields, not the header's: letter "C",
                        // series "A" and number 1 give "CA000001".
                        return kind.letter + std::string(line.text(f.series)) +
                               tables::six_digits(line.value(f.number));
                    },
                    [&] {
                        const double free = line.number(f.free);
                        return std::pair{
                            plain_ledger ? Value::number(kn_stock::charged_qty(line.number(l_in), free), 2) : charged(),
                            line.value_of(f.free, free)};
                    });
            }
            // Reached after the early break as well as at the table's end; it needs the header, so
            // it comes before the CLOSE.
            transfer::walk_ended(by_date, *header);
            numbers.close();
            header->CLOSE();
        }
        // Comes after all three kinds, since the closing row must follow the last line; its count
        // includes itself, so five lines give 6.
        masters.finish(run, r, out, *trans, *stock);
    });
}

}  // namespace vrq

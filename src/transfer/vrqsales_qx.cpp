// The second edition's sales month: the lines of the wholesale invoices
// (C_INVHDR.DBF with their lines in C_STOCK) of the chosen product groups.
#include "core/companypath.h"
#include "core/context.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/names.cls.h"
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
        rt::Ref<DBFSERVER> trans = output(::names::transfer::cls::VRQSST(), aside_name("S" + run.month.suffix), true);
        rt::Ref<DBFSERVER> stock =
            source(::names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_no());
        MonthMasters masters(r, false);
        using ST = names::C_STOCK::Fld;
        SalesRows out(*trans, r, run.month.suffix, *run.writes);
        transfer::SourceRow line(*stock);
        const SalesLineFields f{.kind = line.field(ST::STSR()),
                                .number = line.field(ST::STSEQNO()),
                                .series = line.field(ST::STSEQSR()),
                                .date = line.field(ST::STDATE()),
                                .product = line.field(ST::PDCD()),
                                .tax = line.field(ST::TXCD()),
                                .batch = line.field(ST::BHNO()),
                                .free = line.field(ST::STFREEQTY()),
                                .discount = line.field(ST::DISCRT()),
                                .rate = line.field(ST::RATE())};
        const transfer::FieldRef l_qty = line.field(ST::TOTQTY1());
        const std::string invoices =
            DEFAULTDIR(core::CompanyFile::dbf(::names::tables_second_edition_sales::cls::C_INVHDR()));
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
                append_invoice_lines(
                    run, out, masters.lines, *stock, line, f, numbers, {"I", series, number, customer},
                    [&] { return qx_invoice_number(line, f.number, f.series); },
                    [&] {
                        return std::pair{line.value(l_qty), line.value(f.free)};
                    });
            }
            numbers.close();
            header->CLOSE();
        }
        masters.finish(run, r, out, *trans, *stock);
    });
}

}  // namespace vrq

// The OBRIX and Hestrel exports of one month on a large company of both
// editions (the company of vrq_bench: a year of 50,000 invoices of 20
// lines and 5,000 purchase entries in each edition, 500 products with a
// batch each, 1,000 customers in 20 localities, a scheme on every
// product). Each export runs over June; its files are read back first
// (unzip, the records unscrambled) and checked against the month's lines,
// and only then is its time given, with its ratio to the table engine's own
// ordered skip over the lines the export reads. A plain program: each
// figure is measured once and printed.
//   obrix_hestrel_bench [invoices] [lines per invoice] [--only LABEL ...] [--keep FOLDER] [--out FOLDER]
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "benchkit.h"
#include "exportbench.h"
#include "platform/runtime/strfuncs.h"
#include "trade/lastpurchase.h"
#include "transfer/obrixsales.h"
#include "transfer/rural.h"
#include "transfer/vrqnames.h"
#include "transfer/windows/hestrel.h"
#include "transfer/windows/obrix.h"
#include "transfer/windows/register.h"

using namespace exportbench;

namespace {

// The name of a file without its folder.
std::string base_name(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }

}  // namespace

int main(int argc, char** argv) {
    const Options opt(argc, argv);
    if (opt.memory_scale) return memory_check(opt);
    const Shape& s = opt.shape;
    if (!opt.index_keys.empty()) {
        rt::register_library();
        write_index_keys(opt.index_keys);
        return 0;
    }
    benchkit::Scratch scratch("obxbench", opt.keep);
    rt::register_library();
    transfer_windows::register_classes();
    settings(scratch.dir);
    transfer::set_stockist_code("BENCH1");
    const auto build = Clock::now();
    if (!company_ready(scratch.dir, s)) {
        masters(scratch.dir, s);
        first_edition(scratch.dir, s);
        second_edition(scratch.dir, s);
        mark_company(scratch.dir, s);
    }
    std::printf("company: %ld invoices and %ld purchases of %ld lines in each edition, made in %.1f s\n", s.invoices,
                s.purchases(), s.per_invoice, seconds_since(build));
    const Month m(s);
    const int32_t from = Shape::month_from(), upto = Shape::month_upto();
    const std::string out = scratch.file("OUT");
    fs::remove_all(out);
    fs::create_directories(out);
    const std::string out_win = os::to_windows(out);
    Report report;
    int failures = 0;

    auto measure = [&](const char* label, const std::function<bool()>& run,
                       const std::function<long(Report&)>& check, const std::function<long()>& walk_lines) {
        if (!opt.wanted(label)) return;
        for (const auto& e : fs::directory_iterator(out)) fs::remove_all(e.path());
        // The median of the rounds' times; the files checked are the last round's.
        bool ok = true;
        const Took took = median_of_runs(opt.rounds, run, std::string("export ") + label, ok);
        if (!ok) {
            std::printf("%-36s FAILED\n", label);
            ++failures;
            return;
        }
        for (const auto& e : fs::directory_iterator(out))
            if (e.is_regular_file()) opt.keep_output(label, e.path().string());
        const int wrong = report.wrong();
        const long written = check(report);
        if (report.wrong() != wrong) {
            ++failures;
            return;
        }
        long lines = 0;
        const Took walk = median_of_walks(walk_lines, std::string("walk ") + label, lines);
        report.figures(label, took, lines, walk, written);
    };

    auto stock = server("STOCK", Value(true));
    auto c_stock = server("C_STOCK", Value(true));
    auto notes_in = server("CRDRDTL", Value(true));
    auto notes_out = server("CR2DTL", Value(true));
    auto customers = server("CUSTOMER", Value(true));
    const rt::Symbol pd = "STPDCODE"_sym, qx_pd = "PDCD"_sym, cd_pd = "CDPDCODE"_sym, cu = "CUCODE"_sym;
    const std::string from_key = rt::dtos(from);
    auto product_code = [](long p) { return rt::padr(code("P", p), 12); };
    auto date_of = [](DBFSERVER& t, const char* f) {
        const Value v = t.get(rt::Symbol(f));
        return v.is_date() ? v.date_value() : 0;
    };
    // The lines of a product in a date order up to a day.
    auto product_lines = [&](DBFSERVER& t, const char* order, rt::Symbol field, const char* date, long p,
                             const std::string& start, int32_t last) {
        const std::string pcode = product_code(p);
        return walk_while(t, order, pcode + start, field, [&](DBFSERVER& r) {
            return rt::string_or_empty(r.get(field)) == pcode && date_of(r, date) <= last;
        });
    };
    // The month's lines of the sale invoices, the purchases, the returns to
    // suppliers and the customers' notes in number order.
    auto month_sales = [&] { return walk(*stock, "ST_NO", "CA" + tables::six_digits(Value(m.first_invoice)), m.sale_lines, pd); };
    auto month_purchases = [&] {
        return walk(*stock, "ST_NO", "PA" + tables::six_digits(Value(m.first_purchase)), m.purchase_lines, pd);
    };

    // ---- OBRIX sales: a T1 for every product of the groups, a T2 for its
    // batch, a T3 for every purchase entry of the month.
    auto obrix = [&](int kind) {
        auto w = rt::ref_cast<transfer::OBRIXEXPORTTXTSALESSEP>(rt::create("OBRIXEXPORTTXTSALESSEP"_sym));
        w->DATEFROM = Value::date(from);
        w->DATEUPTO = Value::date(upto);
        w->PATH = out_win;
        w->STKCODE = "BENCH1";
        w->MGLIST = Shape::group_list();
        switch (kind) {
            case 0: return w->EXPORTSALES();
            case 1: return w->EXPORTSALESOMBREL();
            case 2: return w->EXPORTSALESBRASK();
            case 3: return w->EXPORTSALESBRASKOMBREL();
            case 4: return w->EXPORTRURALSALES();
            default: return w->EXPORTRURALSALESBRASK();
        }
    };
    const std::string sales_name = transfer::obrix_sales_file_name(from, upto);
    const std::string sales_stem = sales_name.substr(0, sales_name.size() - 4);
    auto sales_file_check = [&](bool zipped) {
        return [&, zipped](Report& r) {
            const std::string text = zipped ? unscrambled(zip_member(out + "/" + sales_stem + ".zip", sales_name))
                                             : read_file(out + "/" + sales_stem + ".CSV");
            const long t1 = lines_of(text, "T1|"), t2 = lines_of(text, "T2|"), t3 = lines_of(text, "T3|");
            r.expect("product records", t1, Shape::products);
            r.expect("batch records", t2, Shape::products);
            r.expect("purchase records", t3, m.purchase_invoices);
            r.expect("closing record", lines_of(text, "FF|"), 1);
            return t1 + t2 + t3;
        };
    };
    // What the first edition's sales file reads: each product's lines from
    // its first to the month's end by date (the balance before the month and
    // each batch's at its end summed on the way), its notes of the month.
    auto kn_sales_walk = [&] {
        long lines = 0;
        for (long p = 1; p <= Shape::products; ++p) {
            lines += product_lines(*stock, "ST_DT", pd, "STDATE", p, "", upto);
            lines += product_lines(*notes_in, "CD_DT", cd_pd, "CDDATE", p, from_key, upto);
            lines += product_lines(*notes_out, "CD2_DT", cd_pd, "CDDATE", p, from_key, upto);
        }
        return lines;
    };
    // The second edition's: each product's lines from its first to the
    // month's end by date.
    auto qx_sales_walk = [&] {
        long lines = 0;
        for (long p = 1; p <= Shape::products; ++p)
            lines += product_lines(*c_stock, "ST_DT", qx_pd, "STDATE", p, "", upto);
        return lines;
    };
    measure("OBRIX sales, first edition, zipped", [&] { return obrix(0); }, sales_file_check(true), kn_sales_walk);
    measure("OBRIX sales, first edition, online", [&] { return obrix(1); }, sales_file_check(false), kn_sales_walk);
    measure("OBRIX sales, second edition, zipped", [&] { return obrix(2); }, sales_file_check(true), qx_sales_walk);
    measure("OBRIX sales, second edition, online", [&] { return obrix(3); }, sales_file_check(false), qx_sales_walk);

    // ---- OBRIX rural: every customer and product, a transaction line for
    // every line of the month.
    const transfer::RuralPeriod period = transfer::rural_period(out_win, from, upto);
    auto rural_check = [&](long transactions) {
        return [&, transactions](Report& r) {
            const std::string zip = out + "/" + period.code + ".zip";
            auto member = [&](const std::string& file) {
                return unscrambled(zip_member(zip, period.code + "/" + base_name(file)));
            };
            // A header, the records, and "COMPLETED" without a line end.
            const long c = lines_of(member(period.customer_file)) - 2, p = lines_of(member(period.product_file)) - 2,
                       t = lines_of(member(period.transaction_file)) - 2;
            r.expect("customer records", c, Shape::customers);
            r.expect("product records", p, Shape::products);
            r.expect("transaction records", t, transactions);
            return c + p + t;
        };
    };
    measure("OBRIX rural, first edition", [&] { return obrix(4); },
            rural_check(m.sale_lines + m.purchase_lines + m.note_lines + m.return_lines), [&] {
                // Every note line is read for its date.
                return month_sales() + month_purchases() + walk(*notes_in, "CD_NO", "", s.notes(), cd_pd) +
                       walk(*notes_out, "CD2_NO", "", s.returns() * Shape::return_lines, cd_pd) +
                       walk(*customers, "CU_CD", "", Shape::customers, cu);
            });
    measure("OBRIX rural, second edition", [&] { return obrix(5); }, rural_check(m.sale_lines + m.purchase_lines), [&] {
        return walk(*c_stock, "ST_NO", "IA" + tables::six_digits(Value(m.first_invoice)), m.sale_lines, qx_pd) +
               walk(*c_stock, "ST_NO", "PP" + tables::six_digits(Value(m.first_purchase)), m.purchase_lines, qx_pd) +
               walk(*customers, "CU_CD", "", Shape::customers, cu);
    });

    // ---- Hestrel: a sales line for every sale line of the month, an
    // inventory line for every product (each has stock at the month's end),
    // a line for every locality; a scheme line for every sale line of at
    // least the scheme's base quantity (every product has a general
    // scheme); the masters.
    auto hestrel = [&](int kind) {
        if (kind == 2) {
            auto w = rt::ref_cast<transfer::HESTRELEXPORTTXTMASTER>(rt::create("HESTRELEXPORTTXTMASTER"_sym));
            w->PATH = out_win;
            return w->EXPORTMASTERDATA();
        }
        auto w = rt::ref_cast<transfer::HESTRELEXPORTTXTSALES>(rt::create("HESTRELEXPORTTXTSALES"_sym));
        w->DATEFROM = Value::date(from);
        w->DATEUPTO = Value::date(upto);
        w->PATH = out_win;
        return kind == 1 ? w->EXPORTSCHEME() : w->EXPORTTRANSACTION();
    };
    auto text_lines = [&](const char* name) { return lines_of(read_file(out + "/" + name)); };
    measure(
        "Hestrel sales, inventory, DEM", [&] { return hestrel(0); },
        [&](Report& r) {
            const long sales = text_lines("Sales.TXT"), inventory = text_lines("Inventory.TXT"),
                       dem = text_lines("Disteffe.TXT");
            r.expect("sales lines", sales, m.sale_lines);
            r.expect("inventory lines", inventory, Shape::products);
            r.expect("distributor-effectiveness lines", dem, Shape::localities);
            return sales + inventory + dem;
        },
        [&] {
            // Each product's lines from its first to the month's end by date
            // (the month's sale lines kept there for the sales file), and
            // the customers once for every locality's line.
            long lines = 0;
            for (long p = 1; p <= Shape::products; ++p) lines += product_lines(*stock, "ST_DT", pd, "STDATE", p, "", upto);
            return lines + walk(*customers, "CU_CD", "", Shape::customers, cu);
        });
    measure(
        "Hestrel scheme", [&] { return hestrel(1); },
        [&](Report& r) {
            const long lines = text_lines("OrdSche.TXT");
            r.expect("scheme lines", lines, m.scheme_lines);
            return lines;
        },
        month_sales);
    measure(
        "Hestrel masters", [&] { return hestrel(2); },
        [&](Report& r) {
            const long c = text_lines("Custmast.TXT"), t = text_lines("SalesTeam.TXT"), l = text_lines("Routmast.TXT");
            r.expect("customer lines", c, Shape::customers);
            r.expect("sales-team lines", t, Shape::salesmen);
            r.expect("route lines", l, Shape::localities);
            return c + t + l;
        },
        [&] { return walk(*customers, "CU_CD", "", Shape::customers, cu); });
    for (auto* t : {stock.get(), c_stock.get(), notes_in.get(), notes_out.get(), customers.get()}) t->CLOSE();
    return failures ? 1 : 0;
}

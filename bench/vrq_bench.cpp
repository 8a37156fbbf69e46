// The VRQ files of one month on a large company of both editions: a year of
// wholesale invoices (50,000 invoices of 20 lines, 1,000,000 stock lines in
// each edition), 5,000 purchase entries of 20 lines and 1,000 returns to
// suppliers. Each export runs over June: the sales files of either
// edition, the purchase files, and the MRP/PTR price file of either
// edition. A run's files are read back first (python3-dbfread) and checked
// against the month's lines; only then is its time given, with its ratio to
// the table engine's own ordered skip over the lines the export reads. A
// plain program: each figure is measured once and printed.
//   vrq_bench [invoices] [lines per invoice] [--only LABEL ...] [--keep FOLDER] [--out FOLDER]
#include <stdlib.h>

#include <cstdio>
#include <string>

#include "benchkit.h"
#include "exportbench.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqrun.h"
#include "transfer/windows/mrpptr.h"
#include "transfer/windows/register.h"

using namespace exportbench;

int main(int argc, char** argv) {
    const Options opt(argc, argv);
    if (opt.memory_scale) return memory_check(opt);
    const Shape& s = opt.shape;
    if (!opt.index_keys.empty()) {
        rt::register_library();
        write_index_keys(opt.index_keys);
        return 0;
    }
    benchkit::Scratch scratch("vrqbench", opt.keep);
    rt::register_library();
    transfer_windows::register_classes();
    settings(scratch.dir);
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
    const std::string stockist = "1234";
    const std::string suffix = transfer::vrq_name(stockist, Shape::month_from());
    auto file = [&](const std::string& letter) { return scratch.file(letter + suffix); };
    Report report;
    int failures = 0;

    // Runs an export, checks its files, then gives its time against the
    // walk over what it read.
    auto measure = [&](const char* label, const std::vector<std::string>& letters, const std::function<bool()>& run,
                       const std::function<long(Report&)>& check, const std::function<long()>& walk_lines) {
        if (!opt.wanted(label)) return;
        // The median of the rounds' times; the files checked are the last round's.
        bool ok = true;
        const Took took = median_of_runs(opt.rounds, run, std::string("export ") + label, ok);
        if (!ok) {
            std::printf("%-36s FAILED\n", label);
            ++failures;
            return;
        }
        for (const std::string& l : letters) {
            opt.keep_output(label, file(l));
            const std::string cdx = file(l).substr(0, file(l).size() - 4) + ".CDX";
            opt.keep_output(label, cdx);
        }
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
    auto returns = server("CR2DTL", Value(true));
    const rt::Symbol pd = "STPDCODE"_sym, qx_pd = "PDCD"_sym, cd_pd = "CDPDCODE"_sym;

    // The sales files: every line of the month (every group chosen), each
    // product and customer once, each file with its closing row.
    auto sales_check = [&](Report& r) {
        const DbfCount t = dbf_count(file("S"), "STK_CODE", "CUST_CODE", "PROD_CODE");
        const DbfCount p = dbf_count(file("P"), "STK_CODE", "PROD_CODE", "PROD_CODE");
        const DbfCount c = dbf_count(file("C"), "STK_CODE", "CUST_CODE", "CUST_CODE");
        r.expect("transaction rows", t.rows, m.sale_lines);
        r.expect("transaction closing count", t.closing, m.sale_lines + 1);
        r.expect("products named by the transactions", t.distinct, static_cast<long>(m.sale_products.size()));
        r.expect("product rows", p.rows, static_cast<long>(m.sale_products.size()));
        r.expect("distinct product rows", p.distinct, p.rows);
        r.expect("customer rows", c.rows, static_cast<long>(m.sale_customers.size()));
        r.expect("distinct customer rows", c.distinct, c.rows);
        return t.rows + p.rows + c.rows;
    };
    const vrq::SalesRequest sales{stockist, Shape::month_from(), true, true, true, Shape::group_list()};
    measure(
        "VRQ sales, first edition", {"S", "P", "C"},
        [&] {
            int32_t upto = 0;
            return vrq::export_sales_kn(sales, upto, {});
        },
        sales_check, [&] { return walk(*stock, "ST_NO", "CA" + tables::six_digits(Value(m.first_invoice)), m.sale_lines, pd); });
    measure(
        "VRQ sales, second edition", {"S", "P", "C"},
        [&] {
            int32_t upto = 0;
            return vrq::export_sales_qx(sales, upto, {});
        },
        sales_check,
        [&] { return walk(*c_stock, "ST_NO", "IA" + tables::six_digits(Value(m.first_invoice)), m.sale_lines, qx_pd); });

    // The purchase files: each purchase and return line, each product once.
    long first_return = 0;
    for (long n = 1; n <= s.returns() && !first_return; ++n)
        if (Shape::in_month(s.return_day(n))) first_return = n;
    measure(
        "VRQ purchases", {"T", "D"},
        [&] { return vrq::export_purchase({stockist, Shape::month_from(), Shape::month_upto()}, {}); },
        [&](Report& r) {
            const DbfCount t = dbf_count(file("T"), "STKCODE", "PRODCD");
            const DbfCount d = dbf_count(file("D"), "STKCODE", "PRODCD", "PRODCD");
            const long lines = m.purchase_lines + m.return_lines;
            r.expect("transaction rows", t.rows, lines);
            r.expect("transaction closing count", t.closing, lines + 1);
            r.expect("product rows", d.rows, static_cast<long>(m.purchase_products.size()));
            r.expect("distinct product rows", d.distinct, d.rows);
            r.expect("product closing count", d.closing, d.rows + 1);
            return t.rows + d.rows;
        },
        [&] {
            return walk(*stock, "ST_NO", "PA" + tables::six_digits(Value(m.first_purchase)), m.purchase_lines, pd) +
                   walk(*returns, "CD2_NO", "t " + tables::six_digits(Value(first_return)), m.return_lines, cd_pd);
        });

    // The price files: a row for every purchase line of the month.
    auto mrpptr = [&](bool second) {
        auto w = rt::ref_cast<transfer::VRQMRPPTREXPORTSEP>(rt::create("VRQMRPPTREXPORTSEP"_sym));
        w->MSTKCODE = stockist;
        w->DATEFROM = Value::date(Shape::month_from());
        w->DATEUPTO = Value::date(Shape::month_upto());
        w->LPACKAGE = second ? "C" : "U";
        return rt::is_true(second ? w->EXPORTPURCHASEBRASK() : w->EXPORTPURCHASE());
    };
    auto price_check = [&](const char* letter) {
        return [&, letter](Report& r) {
            const DbfCount t = dbf_count(file(letter), "", "", "PROD_CODE");
            r.expect("price rows", t.rows, m.purchase_lines);
            r.expect("products of the price rows", t.distinct, static_cast<long>(m.bought.size()));
            return t.rows;
        };
    };
    measure(
        "MRP/PTR, first edition", {"M"}, [&] { return mrpptr(false); }, price_check("M"),
        [&] { return walk(*stock, "ST_NO", "PA" + tables::six_digits(Value(m.first_purchase)), m.purchase_lines, pd); });
    measure(
        "MRP/PTR, second edition", {"R"}, [&] { return mrpptr(true); }, price_check("R"),
        [&] {
            return walk(*c_stock, "ST_NO", "PP" + tables::six_digits(Value(m.first_purchase)), m.purchase_lines, qx_pd);
        });
    for (auto* t : {stock.get(), c_stock.get(), returns.get()}) t->CLOSE();
    return failures ? 1 : 0;
}

// The purchase import of a supplier's document export: 10,000 bill lines
// (by default) in bills of 20, over 1,000 linked products with a batch
// each, written by the importer (links, batches, then each bill whole
// through the undo log, numbered, stock and free quantities added, the
// tax engine's totals on the header), against the same stock lines and
// headers appended through the table engine directly (the same tables and
// indexes, no log, no stock update). Lines per second of both and their
// ratio; the reading of the export table into bills beside it. With fewer
// products than a group of bills has lines, bills of a group share batch
// and product rows (each such bill has the group's rows written first).
//   purchimport_bench [lines] [lines per bill] [products]
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchcompany.h"
#include "benchkit.h"
#include "core/dbfserver.h"
#include "exchange/purchimport/docpurchase.h"
#include "exchange/register.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/byname.h"

namespace {

using rt::Value;
using benchkit::Clock;
using benchkit::seconds_since;

rt::Ref<DBFSERVER> table(const char* cls, const char* order) {
    return tables::open_checked(rt::Symbol(cls), Value(order));
}

std::string product(long p) {
    char b[24];
    std::snprintf(b, sizeof b, "OWN%05ld", p);
    return b;
}
std::string sender(long p) {
    char b[24];
    std::snprintf(b, sizeof b, "S%05ld", p);
    return b;
}

// The masters: a purchase tax type, the supplier, the products with a
// batch and a link each.
void masters(long products) {
    auto tx = table("TAXTYPE", "TX_NO");
    tx->APPEND(Value());
    tx->put("TXSEQNO"_sym, Value("P5"));
    tx->put("TXFLAG"_sym, Value("P"));
    tx->put("TXRSTRATE"_sym, Value(5));
    tx->COMMITANDUNLOCK();
    tx->CLOSE();
    auto su = table("SUPPLIER", "SU_CD");
    su->APPEND(Value());
    su->put("SUCODE"_sym, Value("S1"));
    su->COMMITANDUNLOCK();
    su->CLOSE();
    auto pd = table("PRODUCT", "PD_CD"), bh = table("BATCH", "BH_BP"), ln = table("PDLINK", "PDL_SP");
    for (long p = 0; p < products; ++p) {
        pd->APPEND(Value());
        pd->put("PDCODE"_sym, Value(product(p)));
        pd->put("PDLOWUNIT"_sym, Value(10));
        pd->put("PDPTXSEQNO"_sym, Value("P5"));
        pd->COMMITANDUNLOCK();
        bh->APPEND(Value());
        bh->put("BHNO"_sym, Value("        B1"));
        bh->put("BHPDCODE"_sym, Value(product(p)));
        bh->COMMITANDUNLOCK();
        ln->APPEND(Value());
        ln->put("PDLSUPCODE"_sym, Value("S1"));
        ln->put("PDLSPDCODE"_sym, Value(sender(p)));
        ln->put("PDLMPDCODE"_sym, Value(product(p)));
        ln->COMMITANDUNLOCK();
    }
    for (auto* t : {&pd, &bh, &ln}) (*t)->CLOSE();
    for (const char* c : {"C_PIHDR", "C_STOCK", "C_CNHDR", "C_CNDTL", "C_FDDTL"})
        tables::open_checked(rt::Symbol(c), Value())->CLOSE();
}

// The export table of the bills, one row per value.
void export_table(long lines, long per_bill, long products) {
    auto t = tables::open_checked("DOCEXPO"_sym, Value("DOC_NO"));
    auto row = [&](long bill, long item, const char* caption, const std::string& value) {
        t->APPEND(Value());
        t->put("DOCSR"_sym, Value("A"));
        t->put("DOCSEQNO"_sym, Value(std::to_string(bill)));
        t->put("DOCISEQNO"_sym, Value(item));
        t->put("COLUMNID"_sym, Value(caption));
        t->put("VALUE"_sym, Value(value));
        t->COMMITANDUNLOCK();
    };
    for (long i = 0; i < lines; ++i) {
        const long bill = i / per_bill + 1, item = i % per_bill + 1;
        if (item == 1) row(bill, 0, "Invoice No.", "INV-" + std::to_string(bill));
        row(bill, item, "Product Code", sender(i % products));
        row(bill, item, "Batch No.", "B1");
        row(bill, item, "Charged Qty. ", std::to_string(1 + i % 9));
        row(bill, item, "Conversion Factor", "10");
        row(bill, item, "Rate", "12.50");
    }
    t->CLOSE();
}

// User and system time of the process so far, in seconds.
std::pair<double, double> cpu_times() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    auto sec = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return {sec(u.ru_utime), sec(u.ru_stime)};
}

// The same stock lines and headers appended straight through the tables.
double direct(const purchimport::Bills& b, long per_bill) {
    auto hdr = table("C_PIHDR", "PH_NO"), st = table("C_STOCK", "ST_NO");
    const auto t0 = Clock::now();
    long n = 0, number = 900000;
    for (const Value& lv : b.lines) {
        const rt::Array& l = lv.array_value();
        if (n % per_bill == 0) {
            hdr->APPEND(Value());
            hdr->put("PHSSR"_sym, Value("Z"));
            hdr->put("PHSEQNO"_sym, Value(++number));
            hdr->put("SUPCD"_sym, Value("S1"));
            hdr->put("BILLNO"_sym, Value("INV-" + std::to_string(number)));
            hdr->COMMITANDUNLOCK();
        }
        st->APPEND(Value());
        st->put("STSR"_sym, Value("P"));
        st->put("STSEQSR"_sym, Value("Z"));
        st->put("STSEQNO"_sym, Value(number));
        st->put("PDCD"_sym, l.get(6));
        st->put("BHNO"_sym, l.get(7));
        st->put("TOTQTY1"_sym, rt::Value(static_cast<double>(std::atof(rt::string_or_empty(l.get(8)).c_str()))));
        st->put("CONVFACTOR"_sym, Value(10));
        st->put("RATE"_sym, Value(12.5));
        st->put("STISEQNO"_sym, Value(std::string{static_cast<char>(128), static_cast<char>(128 + n % per_bill)}));
        st->COMMITANDUNLOCK();
        ++n;
    }
    const double s = seconds_since(t0);
    hdr->CLOSE();
    st->CLOSE();
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const long lines = argc > 1 ? std::atol(argv[1]) : 10000;
    const long per_bill = argc > 2 ? std::atol(argv[2]) : 20;
    const long products = argc > 3 ? std::atol(argv[3]) : 1000;
    exchange_data::register_classes();
    if (benchkit::company_folder("purchimport").empty()) return 1;
    benchkit::company_constants("QX", true);
    rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, Value::date(rt::ymd_to_day(2026, 12, 29)));
    rt::assign(GOGLOBALCONST, "MACHINEID"_sym, Value("ST1"));
    masters(products);
    export_table(lines, per_bill, products);

    std::string problem;
    const auto r0 = Clock::now();
    rt::Ref<DBFSERVER> ex = purchimport::open_document_export(problem);
    if (!ex) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    purchimport::Bills b = purchimport::read_bills(*ex, purchimport::caption_map());
    ex->CLOSE();
    rt::Array mapping;
    auto links = table("PDLINK", "PDL_SP"), pd = table("PRODUCT", "PD_CD");
    purchimport::collect_products(b, "S1", links.get(), pd.get(), mapping);
    links->CLOSE();
    pd->CLOSE();
    const double read_s = seconds_since(r0);
    purchimport::tick_all(b);

    // The line row's columns as the reader made them: the engine's append
    // takes the same values.
    rt::Array lines_for_direct;
    const size_t c_code = purchimport::column(b.line_fields, "PDCD"), c_bh = purchimport::column(b.line_fields, "BHNO"),
                 c_q = purchimport::column(b.line_fields, "TOTQTY1");
    for (const Value& lv : b.lines) {
        const rt::Array& l = lv.array_value();
        std::string own = "OWN" + rt::string_or_empty(l.get(c_code)).substr(1, 5);
        lines_for_direct.add(Value(rt::Array{Value(), Value(), Value(), Value(), Value(), Value(own),
                                             Value("        B1"), l.get(c_q)}));
        (void)c_bh;
    }
    purchimport::Bills d;
    d.lines = lines_for_direct;
    const auto c0 = cpu_times();
    const double direct_s = direct(d, per_bill);
    const auto c1 = cpu_times();

    purchimport::WriteRequest r;
    r.date = Value::date(rt::ymd_to_day(2026, 12, 29));
    r.supplier = "S1";
    r.series = "A";
    const auto w0 = Clock::now();
    purchimport::WriteOutcome o = purchimport::write_bills(r, b, mapping);
    const double write_s = seconds_since(w0);
    const auto c2 = cpu_times();
    if (!o.refused.empty() || static_cast<long>(o.written.size()) != (lines + per_bill - 1) / per_bill) {
        std::fprintf(stderr, "the import did not go through: %s (%zu bills)\n", o.refused.c_str(), o.written.size());
        return 1;
    }
    std::printf("%-52s %8ld lines %8.3f s %10.0f lines/s\n", "export table read into bills", lines, read_s,
                lines / read_s);
    std::printf("%-52s %8ld lines %8.3f s %10.0f lines/s\n", "stock lines and headers appended directly", lines,
                direct_s, lines / direct_s);
    std::printf("%-52s %8ld lines %8.3f s %10.0f lines/s\n", "purchase import (links, batches, bills, stock)", lines,
                write_s, lines / write_s);
    std::printf("import / direct: %.2f\n", write_s / direct_s);
    std::printf("user + system: direct %.3f + %.3f s, import %.3f + %.3f s\n", c1.first - c0.first,
                c1.second - c0.second, c2.first - c1.first, c2.second - c1.second);
    std::printf("links saved %ld, batches made %ld, bills %zu\n", o.links, o.batches, o.written.size());
    return 0;
}

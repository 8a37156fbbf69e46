// The first edition's VRQ sales month on a large company: a year of
// wholesale invoices (50,000 invoices of 20 lines, 1,000,000 stock lines)
// and the extraction of one month of it. The extraction reads the month's
// invoices by their date order and each invoice's lines by one seek, so its
// cost follows the month's lines, not the year's; the figure is its time as
// a ratio to the table engine's own ordered skip over the same lines of the
// stock ledger. A plain program: each figure is measured once and printed.
//   vrq_bench [invoices] [lines per invoice]   (default 50000 20)
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "benchkit.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "platform/dbf/table.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "tables/kit/docnumbers.h"
#include "transfer/vrqrun.h"
#include "transfer/windows/register.h"
#include "util/context.h"

namespace {

using Clock = std::chrono::steady_clock;
using rt::Value;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

struct Scratch : benchkit::Scratch {
    Scratch() : benchkit::Scratch("vrqbench") {}
};

rt::Ref<DBFSERVER> server(const char* cls, const Value& how) {
    return rt::ref_cast<DBFSERVER>(
        rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), how}));
}

// Creates the table of the class, fills it through the file layer (rows
// given field by field) and builds its indexes once at the end.
template <class Fill>
void table(const char* cls, const std::string& folder, Fill fill) {
    server(cls, Value(2))->CLOSE();
    std::string file = cls;
    auto t = dbf::Table::open(folder + "/" + file + ".DBF", false, false);
    std::string buf(t->record_length(), ' ');
    auto add = [&](std::initializer_list<std::pair<const char*, Value>> row) {
        t->blank_record(buf.data());
        for (const auto& [name, v] : row) t->put(buf.data(), t->field_pos(name) - 1, v);
        t->append_record(buf.data());
    };
    fill(add);
    t->commit();
    t->close();
    auto s = server(cls, Value(false));
    s->CREATEALLINDEX({Value("")});
    s->CLOSE();
}

std::string code(const char* letter, long n) {
    char b[16];
    std::snprintf(b, sizeof b, "%s%04ld", letter, n);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    const long invoices = argc > 1 ? std::atol(argv[1]) : 50000;
    const long per_invoice = argc > 2 ? std::atol(argv[2]) : 20;
    Scratch scratch;
    rt::register_library();
    transfer_windows::register_classes();
    rt::settings().default_dir = os::to_windows(scratch.dir) + "\\";
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
    auto global = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym));
    global->BHNOWIDTH = Value(10);
    global->STRATEWIDTH = Value(8);
    global->STQTYWIDTH = Value(5);
    global->PDBOXWIDTH = Value(3);
    global->PR3DECIMAL = Value(2);
    GOGLOBALCONST = Value(global);

    const int32_t year_start = rt::ymd_to_day(2023, 1, 1);
    auto invoice_day = [&](long i) { return year_start + static_cast<int32_t>((i - 1) * 365 / invoices); };
    const auto build = Clock::now();
    table("GROUP", scratch.dir, [](auto add) {
        for (long g = 1; g <= 5; ++g) add({{"GPCODE", Value(code("G", g))}, {"GPNAME", Value(code("GROUP ", g))}});
    });
    table("PRODUCT", scratch.dir, [](auto add) {
        for (long p = 1; p <= 500; ++p)
            add({{"PDCODE", Value(code("P", p))},
                 {"PDGPCODE", Value(code("G", 1 + p % 5))},
                 {"PDNAME", Value(code("PRODUCT ", p))}});
    });
    table("CUSTOMER", scratch.dir, [](auto add) {
        for (long c = 1; c <= 1000; ++c)
            add({{"CUCODE", Value(code("C", c))}, {"CUNAME", Value(code("CUSTOMER ", c))}});
    });
    table("TAXTYPE", scratch.dir, [](auto add) { add({{"TXSEQNO", Value("T1")}, {"TXRSTRATE", Value(5)}}); });
    table("BATCH", scratch.dir, [](auto) {});
    table("SIHDR", scratch.dir, [](auto) {});
    table("SI2HDR", scratch.dir, [](auto) {});
    table("CMHDR", scratch.dir, [&](auto add) {
        for (long i = 1; i <= invoices; ++i)
            add({{"CMSERIES", Value("A")},
                 {"CMNO", Value(i)},
                 {"CMDATE", Value::date(invoice_day(i))},
                 {"CMSTOCKIST", Value(code("C", 1 + i % 1000))}});
    });
    table("STOCK", scratch.dir, [&](auto add) {
        for (long i = 1; i <= invoices; ++i)
            for (long j = 0; j < per_invoice; ++j)
                add({{"STSR", Value("C")},
                     {"STSERIES", Value("A")},
                     {"STSEQNO", Value(i)},
                     {"STDATE", Value::date(invoice_day(i))},
                     {"STPDCODE", Value(code("P", 1 + (i * 7 + j) % 500))},
                     {"STQTYIN", Value(1 + j % 9)},
                     {"STRATE", Value(10.5)},
                     {"STTXSEQNO", Value("T1")}});
    });
    std::printf("company: %ld invoices, %ld stock lines, built in %.1f s\n", invoices, invoices * per_invoice,
                seconds_since(build));

    // The month: June 2023, every group chosen.
    const int32_t june = rt::ymd_to_day(2023, 6, 1), june_end = rt::ymd_to_day(2023, 6, 30);
    long first = 0, last = 0;
    for (long i = 1; i <= invoices; ++i)
        if (invoice_day(i) >= june && invoice_day(i) <= june_end) {
            if (!first) first = i;
            last = i;
        }
    const long month_lines = (last - first + 1) * per_invoice;

    const vrq::SalesRequest r{"1234", june, true, true, true, "/G01/G02/G03/G04/G05/"};
    int32_t upto = 0;
    auto t0 = Clock::now();
    const bool ok = vrq::export_sales_kn(r, upto, {});
    const double extract = seconds_since(t0);

    // The engine's ordered skip over the same lines: the ledger in its
    // number order from the month's first line, one field read per line.
    auto stock = server("STOCK", Value(true));
    stock->lib_setorder(Value("ST_NO"));
    t0 = Clock::now();
    stock->seek(Value("CA" + tables::six_digits(Value(first))), false);
    long walked = 0;
    for (; walked < month_lines && !stock->eof(); stock->skip(1), ++walked) (void)stock->get("STPDCODE"_sym);
    const double skip = seconds_since(t0);
    stock->CLOSE();

    std::printf("extraction of June: %s, %ld lines in %.3f s (%.0f lines/s)\n", ok ? "done" : "FAILED", month_lines,
                extract, month_lines / extract);
    std::printf("ordered skip over the same %ld lines: %.3f s\n", walked, skip);
    std::printf("ratio extraction / ordered skip: %.1f\n", extract / skip);
    return ok ? 0 : 1;
}

// The OBRIX and Hestrel exports of one month on a large first-edition
// company: a year of wholesale invoices (50,000 invoices of 20 lines,
// 1,000,000 stock lines), 500 products with a batch each, 1,000 customers
// in 20 localities. Each export runs over June; its cost per line it reads
// is given as a ratio to the table engine's own ordered skip over the same
// lines of the stock ledger. A plain program: each figure is measured once.
//   obrix_hestrel_bench [invoices] [lines per invoice] [only the look-up]   (default 50000 20)
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "benchkit.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "platform/dbf/table.h"
#include "platform/os/archive.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "tables/kit/docnumbers.h"
#include "trade/lastpurchase.h"
#include "transfer/vrqnames.h"
#include "transfer/windows/hestrel.h"
#include "transfer/windows/obrix.h"
#include "transfer/windows/register.h"
#include "util/context.h"

namespace {

using Clock = std::chrono::steady_clock;
using rt::Value;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

struct Scratch : benchkit::Scratch {
    Scratch() : benchkit::Scratch("obxbench") {}
};

rt::Ref<DBFSERVER> server(const char* cls, const Value& how) {
    return rt::ref_cast<DBFSERVER>(
        rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), how}));
}

// Creates the table of the class, fills it through the file layer and
// builds its indexes once at the end.
template <class Fill>
void table(const char* cls, const std::string& folder, Fill fill) {
    server(cls, Value(2))->CLOSE();
    auto t = dbf::Table::open(folder + "/" + std::string(cls) + ".DBF", false, false);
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
    char b[24];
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
    transfer::set_stockist_code("BENCH1");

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
                 {"PDNAME", Value(code("PRODUCT ", p))},
                 {"PDOPQTY", Value(1000)},
                 {"PDSTXSEQNO", Value("T1")}});
    });
    table("BATCH", scratch.dir, [](auto add) {
        for (long p = 1; p <= 500; ++p)
            add({{"BHPDCODE", Value(code("P", p))},
                 {"BHNO", Value("B1")},
                 {"BHOPQTY", Value(1000)},
                 {"BHPPRICE", Value(8.0)},
                 {"BHSPRICE", Value(10.5)}});
    });
    table("LOCALITY", scratch.dir, [](auto add) {
        for (long l = 1; l <= 20; ++l) add({{"LOCNAME", Value(code("AREA ", l))}});
    });
    table("STATION", scratch.dir, [](auto add) { add({{"SNNAME", Value("TOWN")}, {"SNSTATE", Value("STATE")}}); });
    table("CUSTOMER", scratch.dir, [](auto add) {
        for (long c = 1; c <= 1000; ++c)
            add({{"CUCODE", Value(code("C", c))},
                 {"CUNAME", Value(code("CUSTOMER ", c))},
                 {"CULOCALITY", Value(code("AREA ", 1 + c % 20))},
                 {"CUSTATION", Value("TOWN")}});
    });
    table("TAXTYPE", scratch.dir, [](auto add) {
        add({{"TXSEQNO", Value("T1")}, {"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5)}});
        add({{"TXSEQNO", Value("T2")}, {"TXFLAG", Value("P")}, {"TXRSTRATE", Value(5)}});
    });
    for (const char* empty : {"SIHDR", "SI2HDR", "TOHDR", "PIHDR", "TIHDR", "SUPPLIER", "CRDRDTL", "CR2DTL", "PORDER",
                              "SPMAS", "SCHMAS", "PURMAS"})
        table(empty, scratch.dir, [](auto) {});
    table("CMHDR", scratch.dir, [&](auto add) {
        for (long i = 1; i <= invoices; ++i)
            add({{"CMSERIES", Value("A")},
                 {"CMNO", Value(i)},
                 {"CMDATE", Value::date(invoice_day(i))},
                 {"CMSTOCKIST", Value(code("C", 1 + i % 1000))},
                 {"CMNETAMT", Value(210.0)}});
    });
    table("STOCK", scratch.dir, [&](auto add) {
        for (long i = 1; i <= invoices; ++i)
            for (long j = 0; j < per_invoice; ++j)
                add({{"STSR", Value("C")},
                     {"STSERIES", Value("A")},
                     {"STSEQNO", Value(i)},
                     {"STDATE", Value::date(invoice_day(i))},
                     {"STPDCODE", Value(code("P", 1 + (i * 7 + j) % 500))},
                     {"STBHNO", Value("B1")},
                     {"STSTOCKIST", Value(code("C", 1 + i % 1000))},
                     {"STQTYIN", Value(1 + j % 9)},
                     {"STRATE", Value(10.5)},
                     {"STTXSEQNO", Value("T1")}});
    });
    std::printf("company: %ld invoices, %ld stock lines, built in %.1f s\n", invoices, invoices * per_invoice,
                seconds_since(build));

    const int32_t june = rt::ymd_to_day(2023, 6, 1), june_end = rt::ymd_to_day(2023, 6, 30);
    long first = 0, last = 0;
    for (long i = 1; i <= invoices; ++i)
        if (invoice_day(i) >= june && invoice_day(i) <= june_end) {
            if (!first) first = i;
            last = i;
        }
    const long month_lines = (last - first + 1) * per_invoice;

    // The engine's ordered skip over the month's lines: the ledger in its
    // number order from the month's first line, one field read per line.
    auto stock = server("STOCK", Value(true));
    stock->lib_setorder(Value("ST_NO"));
    auto t0 = Clock::now();
    stock->seek(Value("CA" + tables::six_digits(Value(first))), false);
    long walked = 0;
    for (; walked < month_lines && !stock->eof(); stock->skip(1), ++walked) (void)stock->get("STPDCODE"_sym);
    const double skip = seconds_since(t0) / static_cast<double>(walked ? walked : 1);
    stock->CLOSE();
    std::printf("ordered skip: %ld lines, %.3f us a line\n", walked, skip * 1e6);

    // The last purchase rate of a batch, which the Hestrel sales file takes
    // once for each product and batch of the month.
    t0 = Clock::now();
    for (long p = 1; p <= 20; ++p) (void)trade::LASTPIDETAIL(Value(code("P", p)), Value("B1"), Value(false));
    std::printf("last purchase rate: %.1f ms a look-up\n", seconds_since(t0) / 20 * 1e3);
    if (argc > 3) return 0;

    const std::string out = os::to_windows(scratch.dir);
    int failures = 0;
    // The files of the folder with their times, to tell what a run wrote.
    namespace fs = std::filesystem;
    auto files_now = [&] {
        std::map<std::string, fs::file_time_type> m;
        for (const auto& e : fs::directory_iterator(scratch.dir))
            if (e.is_regular_file()) m[e.path().string()] = e.last_write_time();
        return m;
    };
    auto count_lines = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        long n = 0;
        for (char c; in.get(c);) n += c == '\n';
        return n;
    };
    // The text lines a run wrote: in the files it wrote, and inside the
    // archives it wrote.
    auto lines_written = [&](const std::map<std::string, fs::file_time_type>& before) {
        long lines = 0;
        for (const auto& [path, when] : files_now()) {
            auto it = before.find(path);
            if (it != before.end() && it->second == when) continue;
            std::string lower = path;
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (lower.ends_with(".dbf") || lower.ends_with(".cdx") || lower.ends_with(".rep")) continue;
            if (lower.ends_with(".zip")) {
                const std::string unz = scratch.dir + "/unzipped";
                fs::remove_all(unz);
                fs::create_directories(unz);
                (void)os::extract_zip(os::to_windows(path), os::to_windows(unz));
                for (const auto& e : fs::recursive_directory_iterator(unz))
                    if (e.is_regular_file()) lines += count_lines(e.path().string());
                fs::remove_all(unz);
            } else {
                lines += count_lines(path);
            }
        }
        return lines;
    };
    auto measure = [&](const char* what, const std::function<bool()>& run) {
        const auto before = files_now();
        const auto t = Clock::now();
        const bool ok = run();
        const double took = seconds_since(t);
        const double per_line = took / static_cast<double>(month_lines);
        const long written = lines_written(before);
        const double per_written = written ? took / static_cast<double>(written) : 0;
        if (!ok) ++failures;
        std::printf("%-34s %s  %8.2f us a line read  ratio %.1f;  %ld lines written, %8.2f us a line written  ratio %.1f\n",
                    what, ok ? "done  " : "FAILED", per_line * 1e6, per_line / skip, written, per_written * 1e6,
                    per_written / skip);
    };
    auto hestrel = [&](bool scheme) {
        auto w = rt::ref_cast<transfer::HESTRELEXPORTTXTSALES>(rt::create("HESTRELEXPORTTXTSALES"_sym));
        w->DATEFROM = Value::date(june);
        w->DATEUPTO = Value::date(june_end);
        w->PATH = out;
        return scheme ? w->EXPORTSCHEME() : w->EXPORTTRANSACTION();
    };
    auto obrix = [&](int kind) {
        auto w = rt::ref_cast<transfer::OBRIXEXPORTTXTSALESSEP>(rt::create("OBRIXEXPORTTXTSALESSEP"_sym));
        w->DATEFROM = Value::date(june);
        w->DATEUPTO = Value::date(june_end);
        w->PATH = out;
        w->STKCODE = "BENCH1";
        w->MGLIST = "/G0001/G0002/G0003/G0004/G0005/";
        return kind == 0 ? w->EXPORTSALES() : kind == 1 ? w->EXPORTSALESOMBREL() : w->EXPORTRURALSALES();
    };
    measure("Hestrel sales, inventory, DEM", [&] { return hestrel(false); });
    measure("Hestrel scheme", [&] { return hestrel(true); });
    measure("OBRIX sales, scrambled and zipped", [&] { return obrix(0); });
    measure("OBRIX sales for the online service", [&] { return obrix(1); });
    measure("OBRIX rural", [&] { return obrix(2); });
    return failures ? 1 : 0;
}

// What the export benchmarks share: a company of both editions with a year
// of documents (sale invoices, purchases, returns, notes and orders), the
// counts each export must write worked out from the way the company was
// made, the files read back (DBF rows by Debian's python3-dbfread, text
// lines, archives by unzip), and the engine's own ordered walk over the
// lines an export reads, which its time is given against.
//
// A bench first checks the rows its run wrote against the counts of the
// month, and gives a time only for a run that wrote them.
#pragma once

#include <linux/perf_event.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "benchkit.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "platform/dbf/cdx.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/os/archive.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "tables/kit/docnumbers.h"
#include "util/context.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define EXPORTBENCH_CALLGRIND 1
#else
#define EXPORTBENCH_CALLGRIND 0
#endif

namespace exportbench {

using rt::Value;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

inline double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// The processor time of the process (the machine is shared: a thread that
// waits for a core counts on the clock, not here).
inline double cpu_now() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The instructions the process runs in user mode, its threads included
// (those started while it counts, added as they end), counted by the
// processor's own counter where the machine has one (perf_event_open); a
// virtual machine without hardware counters has none, nor has a run under
// valgrind.
class Instructions {
public:
    static Instructions& counter() {
        static Instructions c;
        return c;
    }
    bool available() const { return fd_ >= 0; }
    void start() const {
        if (fd_ < 0) return;
        ioctl(fd_, PERF_EVENT_IOC_RESET, 0);
        ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
    }
    // The count since start(); -1 without a counter.
    double stop() const {
        if (fd_ < 0) return -1;
        ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
        long long n = 0;
        return ::read(fd_, &n, sizeof n) == static_cast<ssize_t>(sizeof n) ? static_cast<double>(n) : -1;
    }

private:
    Instructions() {
        perf_event_attr a{};
        a.type = PERF_TYPE_HARDWARE;
        a.size = sizeof a;
        a.config = PERF_COUNT_HW_INSTRUCTIONS;
        a.disabled = 1;
        a.exclude_kernel = 1;
        a.exclude_hv = 1;
        a.inherit = 1;
        fd_ = static_cast<int>(::syscall(SYS_perf_event_open, &a, 0, -1, -1, 0));
    }
    int fd_ = -1;
};

// A run's time on the clock and in processor time, and the instructions it
// ran where the processor counts them (Instructions; -1 otherwise). Under
// callgrind (bench/callgrind-counts), the instructions of each timed run are
// written as a profile of their own named `what` ("export LABEL", "walk
// LABEL"): its summary line is the count the run took, free of the
// machine's load. The rest of the bench runs uninstrumented.
struct Took {
    double wall = 0, cpu = 0, instructions = -1;
    // The memory of one more run of the export (untimed): how far its own
    // memory (anonymous resident, sampled every millisecond) and its
    // resident size (the kernel's high-water mark, mapped table pages
    // included) rose above what they were at its start, in KB.
    long own_kb = 0, resident_kb = 0;
    // How far the deflating of files rose above its start in that run
    // (os::DeflateAhead::held), its peak within what it may hold at most.
    long deflating_kb = 0;
};
template <class F>
Took timed(F&& f, const std::string& what = {}) {
#if EXPORTBENCH_CALLGRIND
    if (RUNNING_ON_VALGRIND && !what.empty()) {
        CALLGRIND_START_INSTRUMENTATION;
        CALLGRIND_ZERO_STATS;
    }
#endif
    const Instructions& counted = Instructions::counter();
    const auto w = Clock::now();
    const double c = cpu_now();
    counted.start();
    f();
    const double instructions = counted.stop();
    const Took took{seconds_since(w), cpu_now() - c, instructions};
#if EXPORTBENCH_CALLGRIND
    if (RUNNING_ON_VALGRIND && !what.empty()) {
        CALLGRIND_DUMP_STATS_AT(what.c_str());
        CALLGRIND_STOP_INSTRUMENTATION;
    }
#endif
    return took;
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// How far one run of an export raised the process's memory above what it
// held at the run's start: its own (anonymous) memory and its resident
// size, in KB. What earlier runs freed is given back first, so that the
// run's growth is not hidden by memory the heap still holds.
struct Memory {
    long own_kb = 0, resident_kb = 0, deflating_kb = 0;
};
template <class F>
Memory memory_of_run(F&& run, bool& ok) {
    benchkit::give_back_freed();
    benchkit::reset_peak();
    const long resident = benchkit::status_kb("VmRSS:");
    os::DeflateAhead::restart_peak();
    const size_t deflating = os::DeflateAhead::held().now;
    benchkit::AnonPeak own;
    ok = run();
    const long own_peak = own.finish();
    const size_t deflating_peak = os::DeflateAhead::held().peak;
    // The deflating's memory is bounded by design: a run past the bound is
    // a fault of the deflating, not of the machine.
    if (deflating_peak > os::DeflateAhead::most_held()) {
        std::printf("  WRONG: the deflating held %zu KB, more than its bound of %zu KB\n", deflating_peak >> 10,
                    os::DeflateAhead::most_held() >> 10);
        ok = false;
    }
    return {own_peak - own.start_kb(), benchkit::status_kb("VmHWM:") - resident,
            static_cast<long>((deflating_peak - std::min(deflating, deflating_peak)) >> 10)};
}

// Writes what earlier work left in memory to the disk, untimed, before an
// export's rounds (and before its walks), so that they pay only for their
// own writes (an export's own syncs stay in its time) and not for the
// writeback of the export before it. Its rounds follow one another
// without it.
inline void settle_disk() { ::sync(); }

// The median times of up to `rounds` runs of an export, stopping at the
// first that fails (`ok` then false), and the memory of one more run.
template <class F>
Took median_of_runs(int rounds, F&& run, const std::string& what, bool& ok) {
    std::vector<double> walls, cpus, counts;
    ok = true;
    settle_disk();
    for (int round = 0; round < rounds && ok; ++round) {
        const Took t = timed([&] { ok = run(); }, what);
        walls.push_back(t.wall);
        cpus.push_back(t.cpu);
        counts.push_back(t.instructions);
    }
    Took took{median(walls), median(cpus), median(counts)};
    if (ok) {
        const Memory m = memory_of_run(run, ok);
        took.own_kb = m.own_kb;
        took.resident_kb = m.resident_kb;
        took.deflating_kb = m.deflating_kb;
    }
    return took;
}

// The median times of five walks over the lines an export reads; `lines`
// is what the last walk counted.
template <class F>
Took median_of_walks(F&& walk, const std::string& what, long& lines) {
    std::vector<double> walls, cpus, counts;
    settle_disk();
    for (int round = 0; round < 5; ++round) {
        const Took w = timed([&] { lines = walk(); }, what);
        walls.push_back(w.wall);
        cpus.push_back(w.cpu);
        counts.push_back(w.instructions);
    }
    return {median(walls), median(cpus), median(counts)};
}

inline std::string code(const char* letter, long n) {
    char b[24];
    std::snprintf(b, sizeof b, "%s%04ld", letter, n);
    return b;
}

// The company's make: how many of each, and which product, customer or
// supplier each line names. Every document kind is spread evenly over
// 2023; the month of the runs is June.
struct Shape {
    long invoices = 50000;  // sale invoices of each edition
    long per_invoice = 20;  // lines of a sale or purchase invoice
    static constexpr long products = 500, customers = 1000, suppliers = 50, localities = 20, groups = 5,
                          salesmen = 10, return_lines = 5, scheme_base = 5;
    long purchases() const { return std::max(1L, invoices / 10); }  // purchase invoices of each edition
    long returns() const { return std::max(1L, invoices / 50); }    // returns to suppliers
    long notes() const { return std::max(1L, invoices / 25); }      // customer note lines
    long orders() const { return std::max(1L, invoices / 10); }     // order lines

    static int32_t year_start() { return rt::ymd_to_day(2023, 1, 1); }
    static int32_t month_from() { return rt::ymd_to_day(2023, 6, 1); }
    static int32_t month_upto() { return rt::ymd_to_day(2023, 6, 30); }
    static int32_t spread(long i, long n) { return year_start() + static_cast<int32_t>((i - 1) * 365 / n); }
    int32_t sale_day(long i) const { return spread(i, invoices); }
    int32_t purchase_day(long k) const { return spread(k, purchases()); }
    int32_t return_day(long n) const { return spread(n, returns()); }
    int32_t note_day(long n) const { return spread(n, notes()); }
    int32_t order_day(long n) const { return spread(n, orders()); }
    static bool in_month(int32_t d) { return d >= month_from() && d <= month_upto(); }

    static long sale_product(long i, long j) { return 1 + (i * 7 + j) % products; }
    static long sale_customer(long i) { return 1 + i % customers; }
    static long sale_qty(long j) { return 1 + j % 9; }
    static long purchase_product(long k, long j) { return 1 + (k * 11 + j) % products; }
    static long purchase_supplier(long k) { return 1 + k % suppliers; }
    static long return_product(long n, long j) { return 1 + (n * 13 + j) % products; }
    static long note_product(long n) { return 1 + (n * 17) % products; }
    static long order_customer(long n) { return 1 + (n * 3) % customers; }
    static long customer_locality(long c) { return 1 + c % localities; }
    static std::string group_list() { return "/G0001/G0002/G0003/G0004/G0005/"; }
};

// What the month holds, counted from the shape (not from any export).
struct Month {
    long sale_invoices = 0, sale_lines = 0, scheme_lines = 0, purchase_invoices = 0, purchase_lines = 0, return_lines = 0,
         note_lines = 0, expiry_note_lines = 0, order_lines = 0;
    // purchase_products: of the purchase and return lines; bought: of the
    // purchase lines alone.
    std::set<long> sale_products, sale_customers, purchase_products, bought, purchase_suppliers, ordering_customers;
    long first_invoice = 0, first_purchase = 0;

    explicit Month(const Shape& s) {
        for (long i = 1; i <= s.invoices; ++i) {
            if (!Shape::in_month(s.sale_day(i))) continue;
            if (!first_invoice) first_invoice = i;
            ++sale_invoices;
            sale_customers.insert(Shape::sale_customer(i));
            for (long j = 0; j < s.per_invoice; ++j) {
                ++sale_lines;
                scheme_lines += Shape::sale_qty(j) >= Shape::scheme_base;
                sale_products.insert(Shape::sale_product(i, j));
            }
        }
        for (long k = 1; k <= s.purchases(); ++k) {
            if (!Shape::in_month(s.purchase_day(k))) continue;
            if (!first_purchase) first_purchase = k;
            ++purchase_invoices;
            purchase_suppliers.insert(Shape::purchase_supplier(k));
            for (long j = 0; j < s.per_invoice; ++j) {
                ++purchase_lines;
                purchase_products.insert(Shape::purchase_product(k, j));
                bought.insert(Shape::purchase_product(k, j));
            }
        }
        for (long n = 1; n <= s.returns(); ++n)
            if (Shape::in_month(s.return_day(n)))
                for (long j = 0; j < Shape::return_lines; ++j) {
                    ++return_lines;
                    purchase_products.insert(Shape::return_product(n, j));
                }
        for (long n = 1; n <= s.notes(); ++n)
            if (Shape::in_month(s.note_day(n))) {
                ++note_lines;
                expiry_note_lines += n % 2 == 0;
            }
        for (long n = 1; n <= s.orders(); ++n)
            if (Shape::in_month(s.order_day(n))) {
                ++order_lines;
                ordering_customers.insert(Shape::order_customer(n));
            }
    }
};

inline rt::Ref<DBFSERVER> server(const char* cls, const Value& how) {
    return rt::ref_cast<DBFSERVER>(
        rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), how}));
}

// A row given by the table's stored field names.
using Row = std::initializer_list<std::pair<const char*, Value>>;

// Appends rows to a table file through the file layer (its indexes built
// after); a field the table does not have stops the bench.
class Filler {
public:
    explicit Filler(const std::string& file) : t_(dbf::Table::open(file, false, false)), buf_(t_->record_length(), ' ') {}
    void add(Row row) {
        t_->blank_record(buf_.data());
        for (const auto& [name, v] : row) {
            const size_t pos = t_->field_pos(name);
            if (pos == 0) {
                std::fprintf(stderr, "the table has no field %s\n", name);
                std::exit(2);
            }
            t_->put(buf_.data(), pos - 1, v);
        }
        t_->append_record(buf_.data());
    }
    void close() {
        t_->commit();
        t_->close();
    }

private:
    std::unique_ptr<dbf::Table> t_;
    std::string buf_;
};

// Creates the table of the class, fills it and builds its indexes once at
// the end.
template <class Fill>
void table(const char* cls, const std::string& folder, Fill fill) {
    server(cls, Value(2))->CLOSE();
    Filler f(folder + "/" + std::string(cls) + ".DBF");
    fill([&](Row row) { f.add(row); });
    f.close();
    auto s = server(cls, Value(false));
    s->CREATEALLINDEX({Value("")});
    s->CLOSE();
}

// A plain table (no class) of the fields ("NAME C 10 0"), filled, with the
// tags given (name, key) built over it.
template <class Fill>
void plain_table(const std::string& folder, const std::string& file, const std::vector<std::string>& fields,
                 const std::vector<std::pair<std::string, std::string>>& tags, Fill fill) {
    std::vector<dbf::FieldDef> defs;
    for (const std::string& f : fields) {
        char name[16] = {}, type = 'C';
        int len = 0, dec = 0;
        std::sscanf(f.c_str(), "%15s %c %d %d", name, &type, &len, &dec);
        defs.push_back({name, type, len, dec});
    }
    const std::string path = folder + "/" + file;
    dbf::Table::create(path, defs);
    Filler f(path);
    fill([&](Row row) { f.add(row); });
    f.close();
    const std::string win = os::to_windows(path);
    const std::string index = win.substr(0, win.rfind('.')) + ".CDX";
    auto s = rt::ref_cast<DBFSERVER>(rt::create("DBFSERVER"_sym, {Value(win), Value(false)}));
    for (const auto& [name, key] : tags) rt::send(*s, "CREATEORDER"_sym, {Value(name), Value(index), Value(key)});
    s->CLOSE();
}

// The settings objects of a first-edition company, the widths of a
// distributor's usual set-up, and the folder as the default folder.
inline void settings(const std::string& folder, const char* edition = "KN") {
    rt::settings().default_dir = os::to_windows(folder) + "\\";
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value(edition)}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
    auto global = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym));
    global->BHNOWIDTH = Value(10);
    global->STRATEWIDTH = Value(8);
    global->STQTYWIDTH = Value(5);
    global->PDBOXWIDTH = Value(3);
    global->PR3DECIMAL = Value(2);
    global->STARTFY = Value::date(Shape::year_start());
    GOGLOBALCONST = Value(global);
}

// The opening stock of each product and its batch: enough for the year's
// sales at every size, as at the default one (the sales of the first half
// year a fifth of it), so that every product has stock at June's end.
inline long opening_stock(const Shape& s) { return 20000 * std::max(1L, s.invoices / 50000); }

// The masters both editions share.
inline void masters(const std::string& dir, const Shape& s = Shape{}) {
    const long opening = opening_stock(s);
    table("GROUP", dir, [](auto add) {
        for (long g = 1; g <= Shape::groups; ++g)
            add({{"GPCODE", Value(code("G", g))}, {"GPNAME", Value(code("GROUP ", g))}});
    });
    table("PRODUCT", dir, [opening](auto add) {
        for (long p = 1; p <= Shape::products; ++p)
            add({{"PDCODE", Value(code("P", p))},
                 {"PDGPCODE", Value(code("G", 1 + p % Shape::groups))},
                 {"PDNAME", Value(code("PRODUCT ", p))},
                 {"PDPACKING", Value("10X10")},
                 {"PDOPQTY", Value(opening)},
                 {"PDSTXSEQNO", Value("T1")}});
    });
    table("BATCH", dir, [opening](auto add) {
        for (long p = 1; p <= Shape::products; ++p)
            add({{"BHPDCODE", Value(code("P", p))},
                 {"BHNO", Value("B1")},
                 {"BHEXPIRY", Value::date(rt::ymd_to_day(2025, 1 + p % 12, 1))},
                 {"BHOPQTY", Value(opening)},
                 {"BHPPRICE", Value(8.0)},
                 {"BHSPRICE", Value(10.5)},
                 {"BHMRP", Value(14.0)}});
    });
    table("LOCALITY", dir, [](auto add) {
        for (long l = 1; l <= Shape::localities; ++l) add({{"LOCNAME", Value(code("AREA ", l))}});
    });
    table("STATION", dir, [](auto add) { add({{"SNNAME", Value("TOWN")}, {"SNSTATE", Value("STATE")}}); });
    table("CUSTOMER", dir, [](auto add) {
        for (long c = 1; c <= Shape::customers; ++c)
            add({{"CUCODE", Value(code("C", c))},
                 {"CUNAME", Value(code("CUSTOMER ", c))},
                 {"CUADDRESS1", Value(code("STREET ", c))},
                 {"CULOCALITY", Value(code("AREA ", Shape::customer_locality(c)))},
                 {"CUSPCODE", Value(code("S", 1 + c % Shape::salesmen))},
                 {"CUCATEGORY", Value("A")},
                 {"CUSTATION", Value("TOWN")},
                 {"CUPINCODE", Value("682001")}});
    });
    table("TAXTYPE", dir, [](auto add) {
        add({{"TXSEQNO", Value("T1")}, {"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5)}});
        add({{"TXSEQNO", Value("T2")}, {"TXFLAG", Value("P")}, {"TXRSTRATE", Value(5)}});
    });
    table("SUPPLIER", dir, [](auto add) {
        for (long s = 1; s <= Shape::suppliers; ++s)
            add({{"SUCODE", Value(code("S", s))}, {"SUNAME", Value(code("SUPPLIER ", s))}});
    });
    table("ACCOUNT", dir, [](auto add) {
        for (long s = 1; s <= Shape::suppliers; ++s)
            add({{"ACISNO", Value(code("S", s))}, {"ACNAME", Value(code("SUPPLIER ", s))}});
    });
    table("PURMAS", dir, [](auto add) { add({{"PMNAME", Value("LOCAL")}}); });
    table("SPMAS", dir, [](auto add) {
        for (long s = 1; s <= Shape::salesmen; ++s)
            add({{"SPCODE", Value(code("S", s))}, {"SPNAME", Value(code("SALESMAN ", s))}});
    });
    // A general scheme on every product for the customers of categories A,
    // B and C: one free in five.
    table("SCHMAS", dir, [](auto add) {
        for (long p = 1; p <= Shape::products; ++p)
            add({{"SMSR", Value("S")},
                 {"SMPDCODE", Value(code("P", p))},
                 {"SMIDATE", Value::date(Shape::year_start())},
                 {"SMAUTO", Value(true)},
                 {"SMBASEQTY", Value(Shape::scheme_base)},
                 {"SMFREEQTY", Value(1)},
                 {"SMCATEGORY", Value("ABC")}});
    });
}

// The first edition's documents of the year.
inline void first_edition(const std::string& dir, const Shape& s) {
    for (const char* empty : {"SIHDR", "SI2HDR", "TOHDR", "TIHDR", "PORDER"}) table(empty, dir, [](auto) {});
    table("CMHDR", dir, [&](auto add) {
        for (long i = 1; i <= s.invoices; ++i)
            add({{"CMSERIES", Value("A")},
                 {"CMNO", Value(i)},
                 {"CMDATE", Value::date(s.sale_day(i))},
                 {"CMSTOCKIST", Value(code("C", Shape::sale_customer(i)))},
                 {"CMNETAMT", Value(210.0)}});
    });
    table("PIHDR", dir, [&](auto add) {
        for (long k = 1; k <= s.purchases(); ++k)
            add({{"PISERIES", Value("A")},
                 {"PISEQNO", Value(k)},
                 {"PIDATE", Value::date(s.purchase_day(k))},
                 {"PIINVNO", Value(code("BILL ", k))},
                 {"PIINVDATE", Value::date(s.purchase_day(k))},
                 {"PISPCD", Value(code("S", Shape::purchase_supplier(k)))},
                 {"PIPMNAME", Value("LOCAL")},
                 {"PINETAMT", Value(1600.0)}});
    });
    table("STOCK", dir, [&](auto add) {
        for (long i = 1; i <= s.invoices; ++i)
            for (long j = 0; j < s.per_invoice; ++j)
                add({{"STSR", Value("C")},
                     {"STSERIES", Value("A")},
                     {"STSEQNO", Value(i)},
                     {"STDATE", Value::date(s.sale_day(i))},
                     {"STPDCODE", Value(code("P", Shape::sale_product(i, j)))},
                     {"STBHNO", Value("B1")},
                     {"STSTOCKIST", Value(code("C", Shape::sale_customer(i)))},
                     {"STQTYIN", Value(Shape::sale_qty(j))},
                     {"STFREEQTY", Value(j % 4 == 0 ? 1.0 : 0.0)},
                     {"STDISCOUNT", Value(j % 3 == 0 ? 2.5 : 0.0)},
                     {"STRATE", Value(10.5)},
                     {"STTXSEQNO", Value("T1")}});
        for (long k = 1; k <= s.purchases(); ++k)
            for (long j = 0; j < s.per_invoice; ++j)
                add({{"STSR", Value("P")},
                     {"STSERIES", Value("A")},
                     {"STSEQNO", Value(k)},
                     {"STDATE", Value::date(s.purchase_day(k))},
                     {"STPDCODE", Value(code("P", Shape::purchase_product(k, j)))},
                     {"STBHNO", Value("B1")},
                     {"STSTOCKIST", Value(code("S", Shape::purchase_supplier(k)))},
                     {"STQTYIN", Value(10)},
                     {"STRATE", Value(8.0)},
                     {"STTXSEQNO", Value("T2")}});
    });
    table("CR2HDR", dir, [&](auto add) {
        for (long n = 1; n <= s.returns(); ++n)
            add({{"CHSERIES", Value("t")},
                 {"CHSEQNO", Value(n)},
                 {"CHDATE", Value::date(s.return_day(n))},
                 {"CHSTOCKIST", Value(code("S", 1 + n % Shape::suppliers))}});
    });
    table("CR2DTL", dir, [&](auto add) {
        for (long n = 1; n <= s.returns(); ++n)
            for (long j = 0; j < Shape::return_lines; ++j)
                add({{"CDSERIES", Value("t")},
                     {"CDSEQNO", Value(n)},
                     {"CDDATE", Value::date(s.return_day(n))},
                     {"CDTYPE", Value("N")},
                     {"CDPDCODE", Value(code("P", Shape::return_product(n, j)))},
                     {"CDBHNO", Value("B1")},
                     {"CDSTOCKIST", Value(code("S", 1 + n % Shape::suppliers))},
                     {"CDQTY", Value(2)},
                     {"CDPRICE", Value(8.0)}});
    });
    table("CRDRDTL", dir, [&](auto add) {
        for (long n = 1; n <= s.notes(); ++n)
            add({{"CDSERIES", Value("c")},
                 {"CDSEQNO", Value(n)},
                 {"CDDATE", Value::date(s.note_day(n))},
                 {"CDTYPE", Value(n % 2 == 0 ? "E" : "R")},
                 {"CDPDCODE", Value(code("P", Shape::note_product(n)))},
                 {"CDBHNO", Value("B1")},
                 {"CDSTOCKIST", Value(code("C", 1 + n % Shape::customers))},
                 {"CDQTY", Value(1)},
                 {"CDPRICE", Value(10.5)}});
    });
    table("PORDER", dir, [&](auto add) {
        for (long n = 1; n <= s.orders(); ++n)
            add({{"POCUCODE", Value(code("C", Shape::order_customer(n)))},
                 {"PODATE", Value::date(s.order_day(n))},
                 {"POPDCODE", Value(code("P", 1 + n % Shape::products))},
                 {"POORDQTY", Value(5)}});
    });
}

// The second edition's documents of the year: wholesale invoices
// (C_INVHDR.DBF) and purchase entries (C_PIHDR.DBF) with their lines in
// C_STOCK.
inline void second_edition(const std::string& dir, const Shape& s) {
    table("C_INVHDR", dir, [&](auto add) {
        for (long i = 1; i <= s.invoices; ++i)
            add({{"SISSR", Value("A")},
                 {"SISEQNO", Value(i)},
                 {"SIDATE", Value::date(s.sale_day(i))},
                 {"CUCD", Value(code("C", Shape::sale_customer(i)))}});
    });
    plain_table(dir, "C_PIHDR.DBF",
                {"PHSSR C 1 0", "PHSEQNO N 6 0", "PHDATE D 8 0", "SUPCD C 7 0", "BILLNO C 10 0", "BILLDT D 8 0",
                 "NETAMT N 12 2"},
                {{"PH_NO", "PHSSR+Padl(PHSEQNO,6,'0')"}, {"PH_DT", "DTOS(PHDATE)+PHSSR+Padl(PHSEQNO,6,'0')"}},
                [&](auto add) {
                    for (long k = 1; k <= s.purchases(); ++k)
                        add({{"PHSSR", Value("P")},
                             {"PHSEQNO", Value(k)},
                             {"PHDATE", Value::date(s.purchase_day(k))},
                             {"SUPCD", Value(code("S", Shape::purchase_supplier(k)))},
                             {"BILLNO", Value(code("B", k))},
                             {"BILLDT", Value::date(s.purchase_day(k))},
                             {"NETAMT", Value(1600.0)}});
                });
    table("C_STOCK", dir, [&](auto add) {
        for (long i = 1; i <= s.invoices; ++i)
            for (long j = 0; j < s.per_invoice; ++j)
                add({{"STSR", Value("I")},
                     {"STSEQSR", Value("A")},
                     {"STSEQNO", Value(i)},
                     {"STDATE", Value::date(s.sale_day(i))},
                     {"PDCD", Value(code("P", Shape::sale_product(i, j)))},
                     {"BHNO", Value("B1")},
                     {"TOTQTY1", Value(Shape::sale_qty(j))},
                     {"STFREEQTY", Value(j % 4 == 0 ? 1.0 : 0.0)},
                     {"DISCRT", Value(j % 3 == 0 ? 2.5 : 0.0)},
                     {"RATE", Value(10.5)},
                     {"TXCD", Value("T1")}});
        for (long k = 1; k <= s.purchases(); ++k)
            for (long j = 0; j < s.per_invoice; ++j)
                add({{"STSR", Value("P")},
                     {"STSEQSR", Value("P")},
                     {"STSEQNO", Value(k)},
                     {"STDATE", Value::date(s.purchase_day(k))},
                     {"PDCD", Value(code("P", Shape::purchase_product(k, j)))},
                     {"BHNO", Value("B1")},
                     {"TOTQTY1", Value(10)},
                     {"SCHBASEQTY", Value(10)},
                     {"RATE", Value(8.0)},
                     {"TXCD", Value("T2")}});
    });
}

// ---- Reading back what a run wrote

inline std::string output_of(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
    return out;
}

// The rows of a VRQ file as python3-dbfread reads them: the rows that are
// not the closing row, the count its closing row holds (-1 without one),
// and the distinct values of a field among the rows.
struct DbfCount {
    long rows = 0, closing = -1, distinct = 0;
};
inline DbfCount dbf_count(const std::string& path, const char* code_field, const char* count_field,
                          const char* distinct_field = nullptr) {
    const std::string script =
        "import sys, dbfread\n"
        "t = dbfread.DBF(sys.argv[1], char_decode_errors='replace')\n"
        "rows = 0; closing = -1; seen = set()\n"
        "for r in t:\n"
        "    if sys.argv[2] and str(r[sys.argv[2]]).strip() == '9999':\n"
        "        closing = int(str(r[sys.argv[3]]).strip() or 0); continue\n"
        "    rows += 1\n"
        "    if sys.argv[4]: seen.add(str(r[sys.argv[4]]).strip())\n"
        "print(rows, closing, len(seen))\n";
    const std::string out = output_of("/usr/bin/python3 -c \"" + script + "\" '" + path + "' '" + code_field + "' '" +
                                      count_field + "' '" + (distinct_field ? distinct_field : "") + "' 2>&1");
    DbfCount c;
    if (std::sscanf(out.c_str(), "%ld %ld %ld", &c.rows, &c.closing, &c.distinct) != 3) {
        std::fprintf(stderr, "%s could not be read: %s\n", path.c_str(), out.c_str());
        c.rows = -1;
    }
    return c;
}

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The bytes of a member of an archive, read by unzip.
inline std::string zip_member(const std::string& zip, const std::string& member) {
    return output_of("unzip -p '" + zip + "' '" + member + "' 2>/dev/null");
}

// A text with every byte the OBRIX scramble moved moved back.
inline std::string unscrambled(std::string s) {
    for (char& c : s)
        if (static_cast<unsigned char>(c) >= 128) c = static_cast<char>(static_cast<unsigned char>(c) - 128);
    return s;
}

// The lines of a text (CR LF or LF), and of them those that begin with the
// prefix.
inline long lines_of(const std::string& text, const std::string& prefix = "") {
    long n = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (text.compare(start, prefix.size(), prefix) == 0) ++n;
        start = end + 1;
    }
    return n;
}

// ---- The checks and the figures

// One export's run: what it wrote against what it should have, its time
// against the engine's ordered walk over the lines it reads.
class Report {
public:
    // A count the run wrote against the one the month gives.
    void expect(const std::string& what, long written, long wanted) {
        if (written == wanted) return;
        std::printf("  WRONG: %s: %ld written, %ld expected\n", what.c_str(), written, wanted);
        ++wrong_;
    }
    int wrong() const { return wrong_; }
    // The figures of a run that wrote what it should have: its time and the
    // walk's (medians), on the clock and in processor time, and their ratios.
    // With them, the memory the export's run took above its start (its own,
    // and resident); given a file of peaks (--peaks), a line of it there.
    void figures(const char* what, Took took, long lines_read, Took walk, long rows_written) const;

private:
    int wrong_ = 0;
};

// The engine's ordered skip over the lines of a table: from the key sought
// (soft), `count` lines or while `more` holds, one field read a line; the
// lines walked added to `lines`. Measured by the caller around all its walks.
inline long walk(DBFSERVER& t, const char* order, const std::string& key, long count, rt::Symbol field) {
    t.lib_setorder(Value(order));
    t.seek(Value(key), true);
    long walked = 0;
    for (; walked < count && !t.eof(); t.skip(1), ++walked) (void)t.get(field);
    return walked;
}
template <class More>
long walk_while(DBFSERVER& t, const char* order, const std::string& key, rt::Symbol field, More more) {
    t.lib_setorder(Value(order));
    t.seek(Value(key), true);
    long walked = 0;
    for (; !t.eof() && more(t); t.skip(1), ++walked) (void)t.get(field);
    return walked;
}

// The tags of every index file under a folder and the keys they hold, for
// the files of two builds to be compared: "<index>.keys" beside each, one
// line a tag and one a key (its bytes, its record), read by the engine. An
// index written by a run that held its file alone holds the same keys as
// one written row by row, laid out in other pages.
inline void write_index_keys(const std::string& folder) {
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (!e.is_regular_file() || name.size() < 4 || (name.substr(name.size() - 4) != ".CDX" &&
                                                        name.substr(name.size() - 4) != ".cdx"))
            continue;
        fs::path table;
        for (const char* ext : {".Dbf", ".DBF", ".dbf"}) {
            fs::path t = e.path();
            t.replace_extension(ext);
            if (fs::is_regular_file(t)) table = t;
        }
        if (table.empty()) continue;
        dbf::OpenOptions o;
        o.readonly = true;
        static int opened = 0;
        o.alias = "BENCHKEYS" + std::to_string(++opened);
        auto a = dbf::WorkArea::open(table.string(), o);
        std::ofstream out(e.path().string() + ".keys", std::ios::binary);
        for (size_t n = 1; n <= a->order_count(); ++n) {
            out << "tag " << a->order_name(n) << " key " << a->order_key(n) << " for " << a->order_for(n) << "\n";
            a->set_order(Value(static_cast<int64_t>(n)));
            for (a->go_top(); !a->eof(); a->skip(1)) {
                const Value key = a->order_key_value();
                out << "  " << (key.is_string() ? std::string(key.string_value()) : std::to_string(key.number_value()))
                    << " " << a->recno() << "\n";
            }
        }
        a->close();
    }
}

// The command line of an export bench: [invoices] [lines per invoice]
// [--only NAME ...] [--keep FOLDER] [--out FOLDER] [--rounds N]
// [--index-keys FOLDER]: only the exports named (part of their label), the
// company kept in a folder (made again only when it holds no company of the
// same shape), the files each run wrote copied into a folder of their own
// (to compare two builds' files; each index's keys written beside it), each
// export run N times (3; its median time given, the walk's median of five);
// or only the keys of the indexes under a folder written (write_index_keys).
//
// The memory's check: --memory-scale F runs the bench twice, each in a
// process of its own, at its size and at F times the invoices (the company
// of the larger size kept, when --keep is given, in FOLDER-xF), and fails
// when an export's own memory rose by more than kFixedMemory and
// --memory-bound bytes (kMemoryBound unless given) for each line it read
// beyond the smaller run's (one whose lines stay the same, by more than
// kFixedMemory). A run given --peaks FILE adds a line for each export to it.
// --build-memory BYTES gives the engine's index builds that much memory for
// their keys before they sort in runs on disk (8 MB unless given; the
// indexes are the same): what an export's output index holds while it is
// built then stops growing with the rows sooner. The memory's check gives
// both of its runs kCheckBuildMemory unless another is given (below).
// --index-cache BYTES lets each index file keep that much of the pages it
// read (64 MB unless given): a bounded cache that a small company does not
// fill and a large one does would else count as growth with the lines. The
// memory's check gives both of its runs kCheckIndexCache unless another is
// given.
struct Options {
    Shape shape;
    std::vector<std::string> only;
    std::string keep, out, index_keys, peaks;
    int rounds = 3;
    long memory_scale = 0;
    double memory_bound = -1;
    long build_memory = 0;
    long index_cache = 0;
    Options(int argc, char** argv) {
        int n = 0;
        for (int i = 1; i < argc; ++i) {
            const std::string a = argv[i];
            if (a == "--peaks" && i + 1 < argc)
                peaks = argv[++i];
            else if (a == "--memory-scale" && i + 1 < argc)
                memory_scale = std::max(2L, std::atol(argv[++i]));
            else if (a == "--memory-bound" && i + 1 < argc)
                memory_bound = std::atof(argv[++i]);
            else if (a == "--build-memory" && i + 1 < argc)
                build_memory = std::max(4096L, std::atol(argv[++i]));
            else if (a == "--index-cache" && i + 1 < argc)
                index_cache = std::max(4096L, std::atol(argv[++i]));
            else if (a == "--only" && i + 1 < argc)
                only.push_back(argv[++i]);
            else if (a == "--keep" && i + 1 < argc)
                keep = argv[++i];
            else if (a == "--out" && i + 1 < argc)
                out = argv[++i];
            else if (a == "--index-keys" && i + 1 < argc)
                index_keys = argv[++i];
            else if (a == "--rounds" && i + 1 < argc)
                rounds = std::max(1, std::atoi(argv[++i]));
            else if (n == 0 && ++n)
                shape.invoices = std::atol(a.c_str());
            else if (n == 1 && ++n)
                shape.per_invoice = std::atol(a.c_str());
        }
        peaks_file() = peaks;
        if (build_memory) dbf::set_cdx_build_memory(static_cast<size_t>(build_memory));
        if (index_cache) dbf::set_cdx_cache_limit(static_cast<size_t>(index_cache));
    }
    // Where the export's figures go besides the screen (--peaks).
    static std::string& peaks_file() {
        static std::string file;
        return file;
    }
    bool wanted(const std::string& label) const {
        if (only.empty()) return true;
        for (const std::string& o : only)
            if (label.find(o) != std::string::npos) return true;
        return false;
    }
    // Copies a file a run wrote into the output folder under `run`.
    void keep_output(const std::string& run, const std::string& file) const {
        if (out.empty() || !fs::exists(file)) return;
        const fs::path to = fs::path(out) / run;
        fs::create_directories(to);
        fs::copy_file(file, to / fs::path(file).filename(), fs::copy_options::overwrite_existing);
        if (fs::path(file).extension() == ".CDX") write_index_keys(to.string());
    }
};

// The company's folder: a kept folder that holds a company of this shape
// is taken as it is; otherwise the company is made.
// The stamp names an opening stock other than the first one, so that a
// larger company made before it scaled is made again.
inline std::string company_stamp(const Shape& s) {
    std::string stamp = std::to_string(s.invoices) + " " + std::to_string(s.per_invoice) + " 3";
    if (opening_stock(s) != opening_stock(Shape{})) stamp += " opening " + std::to_string(opening_stock(s));
    return stamp + "\n";
}
inline bool company_ready(const std::string& dir, const Shape& s) {
    return read_file(dir + "/bench-shape.txt") == company_stamp(s);
}
inline void mark_company(const std::string& dir, const Shape& s) {
    std::ofstream(dir + "/bench-shape.txt") << company_stamp(s);
}

inline void Report::figures(const char* what, Took took, long lines_read, Took walk, long rows_written) const {
    const double per_line = took.cpu / static_cast<double>(lines_read ? lines_read : 1);
    // The instruction counts beside the clock's ratio, where the processor
    // gives them; where it does not, said once, with where to count them.
    char counts[96] = "instructions -";
    if (took.instructions >= 0 && walk.instructions > 0)
        std::snprintf(counts, sizeof counts, "instructions %.1f M / %.1f M = %.1f", took.instructions / 1e6,
                      walk.instructions / 1e6, took.instructions / walk.instructions);
    static bool told = false;
    if (!Instructions::counter().available() && !told) {
        told = true;
        std::printf("(no hardware instruction counters here: the ratios below are the clock's; "
                    "bench/callgrind-counts counts each run's instructions)\n");
    }
    std::printf("%-36s %8.4f s (cpu %8.4f s)  %8ld lines read  %6.2f us a line  walk %7.4f s (cpu %7.4f s)  "
                "ratio %5.1f (cpu %5.1f)  %s  %8ld rows written  memory +%.1f MB (resident +%.1f MB)\n",
                what, took.wall, took.cpu, lines_read, per_line * 1e6, walk.wall, walk.cpu,
                walk.wall > 0 ? took.wall / walk.wall : 0.0, walk.cpu > 0 ? took.cpu / walk.cpu : 0.0, counts,
                rows_written, static_cast<double>(took.own_kb) / 1024.0,
                static_cast<double>(took.resident_kb) / 1024.0);
    std::fflush(stdout);
    if (Options::peaks_file().empty()) return;
    std::ofstream(Options::peaks_file(), std::ios::app)
        << what << '\t' << lines_read << '\t' << took.own_kb << '\t' << took.resident_kb << '\t'
        << took.deflating_kb << '\n';
}

// The bound of the memory's check, in bytes of an export's own memory for
// each line more that it reads. An export that keeps anything of each line
// (a code and a number in a list: 24 bytes and more with the list's own
// overhead) goes over it; the heap's and the sampler's noise (about 1 MB
// either way between runs) stays under it over the many lines a run of ten
// times the size adds.
constexpr double kMemoryBound = 8;

// What an export's own memory may rise by between the two runs whatever
// the lines: the heap's and the sampler's noise (about a megabyte either
// way), and a buffer that reaches its full size (a megabyte) only past the
// smaller run's lines. Over few lines such a step, shared out, would come
// to more than the bound a line (some 160 bytes over 7,400 lines), over
// many to less; held apart, the verdict is the same at every size. What
// a run of so few lines cannot tell apart from the step is printed beside
// it.
constexpr long kFixedMemory = 2048;  // KB

// The index builds' key memory in both runs of the memory's check. A build
// holds its keys up to the build memory and no more (8 MB by default, some
// 120,000 keys of an export's output), then sorts in runs on disk: its
// memory is a fixed number of bytes, but one that the bench's smaller size
// fills only in part, so that a run of ten times the lines would show the
// rest of it as growth. With a quarter of a megabyte the output indexes of
// both sizes already sort in runs (a few thousand keys), and what rises
// beyond that is the export's own.
constexpr long kCheckBuildMemory = 256L << 10;
// The index cache of each file in both runs of the memory's check: one
// megabyte, which both sizes fill, so that what rises is the export's own.
constexpr long kCheckIndexCache = 1L << 20;

// The memory's check (--memory-scale): the bench run at its size and at the
// scaled size, a process each, both given `run_args` besides (a bench's own
// settings of its caches); 0 when every export's own memory stayed within
// the bound, 1 when one went over it or a run failed.
inline int memory_check(const Options& opt, const std::vector<std::string>& run_args = {}) {
    const std::string dir = benchkit::temp_folder("peaks");
    if (dir.empty()) return 2;
    const double bound = opt.memory_bound >= 0 ? opt.memory_bound : kMemoryBound;
    const long build_memory = opt.build_memory ? opt.build_memory : kCheckBuildMemory;
    const long index_cache = opt.index_cache ? opt.index_cache : kCheckIndexCache;
    // One run of the bench in a process of its own, its figures in `peaks`.
    auto run = [&](long invoices, const std::string& keep, const std::string& peaks) {
        std::vector<std::string> args{"/proc/self/exe", std::to_string(invoices),
                                      std::to_string(opt.shape.per_invoice), "--rounds",
                                      std::to_string(opt.rounds), "--peaks", peaks};
        for (const std::string& o : opt.only) args.insert(args.end(), {"--only", o});
        if (!keep.empty()) args.insert(args.end(), {"--keep", keep});
        args.insert(args.end(), {"--build-memory", std::to_string(build_memory)});
        args.insert(args.end(), {"--index-cache", std::to_string(index_cache)});
        args.insert(args.end(), run_args.begin(), run_args.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::fflush(stdout);
        const pid_t child = ::fork();
        if (child == 0) {
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        int status = 0;
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    struct Figure {
        long lines = 0, own_kb = 0, resident_kb = 0, deflating_kb = 0;
    };
    auto read_peaks = [](const std::string& file) {
        std::map<std::string, Figure> figures;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            const size_t tab = line.find('\t');
            if (tab == std::string::npos) continue;
            Figure f;
            if (std::sscanf(line.c_str() + tab + 1, "%ld\t%ld\t%ld\t%ld", &f.lines, &f.own_kb, &f.resident_kb,
                            &f.deflating_kb) >= 3)
                figures[line.substr(0, tab)] = f;
        }
        return figures;
    };
    const long large = opt.shape.invoices * opt.memory_scale;
    const std::string small_peaks = dir + "/small", large_peaks = dir + "/large";
    const bool ran = run(opt.shape.invoices, opt.keep, small_peaks) &&
                     run(large, opt.keep.empty() ? std::string() : opt.keep + "-x" + std::to_string(opt.memory_scale),
                         large_peaks);
    const auto small = read_peaks(small_peaks), big = read_peaks(large_peaks);
    std::error_code ec;
    fs::remove_all(dir, ec);
    // A run that failed still gives the figures of the exports it measured.
    if (!ran) std::printf("memory check: a run failed; the exports it measured follow\n");
    std::printf("\nmemory of each export at %ld and %ld invoices (own memory above the run's start; resident)\n",
                opt.shape.invoices, large);
    int over = 0;
    for (const auto& [label, a] : small) {
        const auto it = big.find(label);
        if (it == big.end()) {
            std::printf("%-36s not measured at the larger size\n", label.c_str());
            ++over;
            continue;
        }
        const Figure& b = it->second;
        const long added = b.lines - a.lines;
        const double per_line =
            added > 0 ? static_cast<double>(b.own_kb - a.own_kb) * 1024.0 / static_cast<double>(added) : 0.0;
        // The rise allowed: the fixed part, what the file's deflating held
        // more in the larger run (bounded whatever the file, it is filled as
        // far as the threads fall behind the writer, which is the machine's
        // timing), and the bound for each line more (an export whose lines
        // do not grow with the invoices, the masters, is held to the fixed
        // part alone).
        const long deflating_more = std::max(0L, b.deflating_kb - a.deflating_kb);
        const double allowed = static_cast<double>(kFixedMemory + deflating_more) * 1024.0 +
                               (added > 0 ? bound * static_cast<double>(added) : 0.0);
        const bool ok = static_cast<double>(b.own_kb - a.own_kb) * 1024.0 <= allowed;
        // The least growth a line this run tells from the fixed part.
        const double finest = added > 0 ? allowed / static_cast<double>(added) : 0.0;
        std::printf(
            "%-36s %9ld -> %9ld lines  own %7.1f -> %7.1f MB  resident %7.1f -> %7.1f MB  "
            "%6.2f bytes a line more  %s",
            label.c_str(), a.lines, b.lines, a.own_kb / 1024.0, b.own_kb / 1024.0, a.resident_kb / 1024.0,
            b.resident_kb / 1024.0, per_line,
            added <= 0 ? (ok ? "the same lines, flat" : "THE SAME LINES, MORE MEMORY")
            : ok       ? "flat"
                       : "OVER THE BOUND");
        if (added > 0) std::printf(" (a growth of %.0f bytes a line or more shows)", finest);
        if (deflating_more > 0) std::printf(" (its deflating held %.1f MB more)", deflating_more / 1024.0);
        std::printf("\n");
        if (!ok) ++over;
    }
    std::printf(
        "bound: %ld KB and %.1f bytes of own memory a line more (index builds given %ld KB of key memory and "
        "each index file %ld KB of cached pages in both runs)\n",
        kFixedMemory, bound, build_memory >> 10, index_cache >> 10);
    return over || !ran ? 1 : 0;
}

}  // namespace exportbench

// Browse list speed over a large table, on the headless window model: how
// long a list takes to open over a table of a million rows against one of
// a hundred, and what paging through the whole list costs against the
// table engine's own walk over the same rows in the same order, on an
// exclusive and on a shared handle. A plain program that prints its
// figures:
//   browse_bench [rows [exclusive | shared [open | page | walk]]] [--cover N]
// (default 1000000 rows, both handles; open, page and walk only repeat
// that one part over the larger table, for a profiler).
// Opening: the list created and shown over a server opened beforehand,
// the small and the large table in turn, the median of 51 of each (the
// thread's processor time), with the read calls it made to the system and
// the page faults it took (a pass over the table would show as hundreds
// of reads or thousands of faults). The tables are first written through
// to the disk.
// Scrolling: Page Down from the first row to the last through the robot's
// keyboard path, each page read as the screen shows it (every cell of
// every shown row), against the engine's walk over the same table in the
// list's order (GOTOP, then SKIP until the end of file) reading the same
// three fields of every row; for scale, the walk reading no field and the
// walk through the table object's methods by name. Costs are the thread's
// processor time per row passed, each the median of seven rounds after a round that warms the
// caches, the walk and the paging run back to back in each round (the
// machine may be shared, and both then see the same load); the ratio is
// the median of the rounds' own ratios, with their range.
#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "benchkit.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/register.h"
#include "core/tabledecl.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/gridserver.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "ui/grid/browser.h"
#include "ui/register.h"
#include "ui/window/table.h"
#include "util/context.h"

namespace fsc = names::core::cls;

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// The processor time of this thread so far, in seconds: on a shared,
// busy machine the time a stretch waits for a processor says nothing of
// its own cost.
double thread_seconds() {
    timespec ts{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// ---- the table ---------------------------------------------------------------------------

namespace BENCHITEM_decl {
constexpr core::FieldDecl kFields[] = {
    {"CODE", "CODE", &fsc::CHARACTER10, "Code"},
    {"NAME", "NAME", &fsc::CHARACTER30, "Name"},
    {"AMT", "AMT", &fsc::NUMERIC12_2, "Amount"},
};
constexpr core::TagDecl kTags[] = {{"BI_CODE", "CODE"}};
constexpr core::IndexDecl kIndexes[] = {{"BENCHITEM.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};
}  // namespace BENCHITEM_decl

class BENCHITEM : public DBFSERVER {
    RT_CLASS(BENCHITEM)
};

const rt::Class& BENCHITEM::static_class() {
    static const rt::Class& c =
        core::table_class<BENCHITEM>("BENCHITEM", DBFSERVER::static_class(), BENCHITEM_decl::kTable).build();
    return c;
}

// A list over BENCHITEM in code order; the server is the third creation
// argument.
class BENCHLIST : public ui::TBTABLE {
    RT_CLASS(BENCHLIST)
public:
    rt::Value POSTINIT(rt::Args a) override {
        rt::Value s = a[2];
        rt::send(s, "SETORDER"_sym, {rt::Value("BI_CODE")});
        rt::send(s, "GOTOP"_sym);
        auto col = [](const char* caption, rt::Symbol field, int width) {
            return rt::Value(rt::Array{rt::Value(caption), rt::Value(field), rt::Value(width)});
        };
        grid()->USEWITHFS({s, rt::Value(), rt::Value(), rt::Value(),
                           rt::Value(rt::Array{col("Code", "CODE"_sym, 10), col("Name", "NAME"_sym, 30),
                                               col("Amount", "AMT"_sym, 12)})});
        rt::assign(rt::Value(this), "CAPTION"_sym, rt::Value("Items"));
        return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], a[3]});
    }
};

const rt::Class& BENCHLIST::static_class() {
    static const rt::Class& c = rt::ClassDef<BENCHLIST>("BENCHLIST", ui::TBTABLE::static_class()).creatable().build();
    return c;
}

struct Scratch : benchkit::Scratch {
    Scratch() : benchkit::Scratch("browsebench") {}
};

// A table of n rows in its own folder, written by the engine, with its tag;
// the codes come in no particular order, so the walk in code order jumps
// about the file.
void make_table(const std::string& folder, uint32_t rows) {
    std::filesystem::create_directories(folder);
    std::string path = folder + "/BENCHITEM.DBF";
    dbf::Table::create(path, {{"CODE", 'C', 10, 0}, {"NAME", 'C', 30, 0}, {"AMT", 'F', 12, 2}});
    dbf::OpenOptions o;
    o.shared = false;
    o.alias = "FILL";
    auto a = dbf::WorkArea::open(path, o);
    const rt::Value name("An item of some length");
    char buf[16];
    for (uint32_t i = 1; i <= rows; ++i) {
        std::snprintf(buf, sizeof buf, "I%08u", (i * 2654435761u) % 100000000u);
        a->append();
        a->put(1, rt::Value(buf));
        a->put(2, name);
        a->put(3, rt::Value::number((i % 100000) / 100.0, 2));
    }
    a->commit();
    a->create_order("BI_CODE", "", "CODE", rt::Value(), false);
    a->close();
}

rt::Value open_server(const std::string& folder, bool shared) {
    rt::settings().default_dir = folder;
    return rt::Value(rt::create("BENCHITEM"_sym, {rt::Value(), rt::Value(shared)}));
}

struct Opened {
    rt::Ref<BENCHLIST> list;
    double seconds = 0;
    long reads = 0;   // read calls to the system
    long faults = 0;  // page faults (a mapped file's first touches)
};

// The read calls this process has made so far (the system's own count): a
// pass over a table would show as thousands of them, or as faults on its
// mapping.
long read_calls() {
    FILE* f = std::fopen("/proc/self/io", "r");
    if (!f) return 0;
    char line[128];
    long n = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "syscr: %ld", &n) == 1) break;
    std::fclose(f);
    return n;
}

long faults() {
    rusage u{};
    ::getrusage(RUSAGE_THREAD, &u);
    return u.ru_minflt + u.ru_majflt;
}

// A list opened and shown over a server of its own.
Opened open_list(const std::string& folder, bool shared) {
    rt::Value server = open_server(folder, shared);
    Opened o;
    long reads = read_calls(), faulted = faults();
    double t = thread_seconds();
    rt::Ref<rt::Object> w = rt::create("BENCHLIST"_sym, {rt::Value(), rt::Value(), server});
    o.list = rt::Ref<BENCHLIST>(dynamic_cast<BENCHLIST*>(w.get()));
    rt::send(*o.list, "SHOW"_sym);
    o.seconds = thread_seconds() - t;
    o.faults = faults() - faulted;
    o.reads = read_calls() - reads - 1;  // less the count's own read
    return o;
}

void close_list(Opened& o) {
    if (o.list && o.list->alive()) rt::send(*o.list, "DESTROY"_sym);
    o.list = {};
}

// A measured stretch: the rows it passed and its seconds (summed over
// repeats).
struct Run {
    uint64_t rows = 0;
    double seconds = 0;
    double per_row() const { return rows ? seconds / static_cast<double>(rows) : 0; }
    void add(const Run& r) {
        rows += r.rows;
        seconds += r.seconds;
    }
};

// The last record in the list's order and the number of rows, as the
// engine finds them.
struct Extent {
    int last = 0;
    uint64_t rows = 0;
};

// The table opened by the engine in the list's order.
std::shared_ptr<dbf::WorkArea> open_in_code_order(const std::string& folder, bool shared, const char* alias) {
    dbf::OpenOptions o;
    o.shared = shared;
    o.alias = alias;
    auto a = dbf::WorkArea::open(folder + "/BENCHITEM.DBF", o);
    a->set_order(rt::Value("BI_CODE"));
    return a;
}

Extent list_extent(const std::string& folder) {
    auto a = open_in_code_order(folder, true, "EXTENT");
    Extent e;
    for (a->go_top(); !a->eof(); a->skip()) ++e.rows;
    a->go_bottom();
    e.last = static_cast<int>(a->recno());
    a->close();
    return e;
}

// Page Down through the whole list until its last row is current, every
// page read as the screen shows it (every cell of every shown row); the
// rows passed (each row of the list once) and the seconds. The open
// before and the close after are not timed.
Run page_through(gui::test::Robot& robot, const std::string& folder, bool shared, const Extent& extent) {
    Opened o = open_list(folder, shared);
    ui::TBBROWSER* g = o.list->grid();
    gui::test::Dialog d = robot.driver(*o.list);
    rt::send(*g, "SETFOCUS"_sym);
    Run r;
    size_t shown = 0;
    double t = thread_seconds();
    shown += g->shown_texts().size();
    for (int last = -1;;) {
        d.key(gui::VK_NEXT);
        int rec = g->server()->recno();
        if (rec == last) break;  // stuck short of the end: counted as far as it came
        last = rec;
        shown += g->shown_texts().size();
        if (rec == extent.last) break;
    }
    r.seconds = thread_seconds() - t;
    r.rows = std::min<uint64_t>(shown, extent.rows);
    close_list(o);
    return r;
}

// The engine's own walk in the list's order, GOTOP then SKIP to the end,
// reading no field or (with fields) the three the list shows; the open
// and close are not timed.
Run engine_walk(const std::string& folder, bool shared, bool fields) {
    auto a = open_in_code_order(folder, shared, "WALK");
    Run r;
    size_t strings = 0;
    double t = thread_seconds();
    for (a->go_top(); !a->eof(); a->skip()) {
        ++r.rows;
        if (fields)
            for (size_t f = 1; f <= 3; ++f) strings += a->get(f).is_string() ? 1 : 0;
    }
    r.seconds = thread_seconds() - t;
    a->close();
    if (fields && strings != 2 * r.rows) std::printf("  !! fields of unexpected types\n");
    return r;
}

// The same walk through the table object's methods by name, as a client
// that knows the server only by its protocol reads it: SKIP, EOF and
// FIELDGET of the three fields.
Run protocol_walk(const std::string& folder, bool shared) {
    rt::Value server = open_server(folder, shared);
    rt::send(server, "SETORDER"_sym, {rt::Value("BI_CODE")});
    Run r;
    double t = thread_seconds();
    rt::send(server, "GOTOP"_sym);
    while (!rt::is_true(rt::access(server, "EOF"_sym))) {
        for (int f = 1; f <= 3; ++f) rt::send(server, "FIELDGET"_sym, {rt::Value(f)});
        rt::send(server, "SKIP"_sym, {rt::Value(1)});
        ++r.rows;
    }
    r.seconds = thread_seconds() - t;
    rt::send(server, "CLOSE"_sym);
    return r;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One table size and sharing: each round times the walk with fields and
// the paging back to back (in turn which goes first), each repeated until
// it covers some 200,000 rows (--cover) so that a small table gives readable
// figures; after one round that warms the caches and is not counted. The
// medians of the rounds are printed, and the median of the rounds' ratios
// of cost per row.
// The rows each timing of the scrolling covers (--cover N).
uint32_t covered_rows = 200000;

void compare_scroll(gui::test::Robot& robot, const std::string& folder, uint32_t rows, bool shared, int rounds) {
    const char* how = shared ? "shared" : "exclusive";
    const int repeats = static_cast<int>(std::max<uint32_t>(1, covered_rows / std::max<uint32_t>(rows, 1)));
    auto repeated = [&](auto run) {
        Run total;
        for (int i = 0; i < repeats; ++i) total.add(run());
        return total;
    };
    const Extent extent = list_extent(folder);
    std::vector<double> walk_ns, read_ns, proto_ns, page_ns, ratios;
    for (int round = 0; round <= rounds; ++round) {
        Run read, page;
        if (round % 2) {
            page = repeated([&] { return page_through(robot, folder, shared, extent); });
            read = repeated([&] { return engine_walk(folder, shared, true); });
        } else {
            read = repeated([&] { return engine_walk(folder, shared, true); });
            page = repeated([&] { return page_through(robot, folder, shared, extent); });
        }
        Run walk = repeated([&] { return engine_walk(folder, shared, false); });
        Run proto = repeated([&] { return protocol_walk(folder, shared); });
        if (round == 0) continue;  // warming up
        walk_ns.push_back(walk.per_row() * 1e9);
        read_ns.push_back(read.per_row() * 1e9);
        proto_ns.push_back(proto.per_row() * 1e9);
        page_ns.push_back(page.per_row() * 1e9);
        ratios.push_back(page.per_row() / read.per_row());
    }
    std::printf(
        "  %-9s %8u rows   ns a row: walk %6.1f  walk+fields %6.1f  by name %6.1f  Page Down %6.1f"
        "   ratio to walk+fields %.2f (rounds %.2f..%.2f)\n",
        how, rows, median(walk_ns), median(read_ns), median(proto_ns), median(page_ns), median(ratios),
        *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
}

// Opens over each table in turn: the medians of the time in milliseconds,
// of the read calls and of the page faults.
struct OpenCost {
    double ms = 0, reads = 0, faults = 0;
};

std::vector<OpenCost> compare_open(const std::vector<std::string>& folders, bool shared, int times) {
    const size_t n = folders.size();
    std::vector<std::vector<double>> ms(n), reads(n), faulted(n);
    for (int i = 0; i <= times; ++i) {
        for (size_t k = 0; k < n; ++k) {
            Opened o = open_list(folders[k], shared);
            close_list(o);
            if (i == 0) continue;  // warming up
            ms[k].push_back(o.seconds * 1000);
            reads[k].push_back(static_cast<double>(o.reads));
            faulted[k].push_back(static_cast<double>(o.faults));
        }
    }
    std::vector<OpenCost> out;
    for (size_t k = 0; k < n; ++k) out.push_back({median(ms[k]), median(reads[k]), median(faulted[k])});
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    // --cover N, anywhere: the rows each timing of the scrolling covers.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--cover") {
            covered_rows = std::max<uint32_t>(1, static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10)));
            for (int k = i; k + 2 <= argc; ++k) argv[k] = argv[k + 2];
            argc -= 2;
            break;
        }
    uint32_t rows = argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 1000000u;
    rt::register_library();
    core::register_classes();
    ui::register_classes();
    BENCHITEM::static_class();
    BENCHLIST::static_class();
    rt::SettingsScope settings_scope;
    gui::test::Robot robot;
    GOGLOBALCONST = rt::Value(rt::create("GLOBALCONSTCLASS"_sym));
    rt::assign(GOGLOBALCONST, "LSETRESOLUTION"_sym, rt::Value(false));

    Scratch s;
    std::string small = s.dir + "/small", large = s.dir + "/large";
    auto t = Clock::now();
    make_table(small, 100);
    make_table(large, rows);
    // Tables between, for the opens: what an open costs stops growing once
    // the rows it shows lie scattered in the file.
    std::vector<uint32_t> sizes = {100};
    std::vector<std::string> folders = {small};
    for (uint32_t between : {10000u, 100000u})
        if (between < rows) {
            folders.push_back(s.dir + "/rows" + std::to_string(between));
            make_table(folders.back(), between);
            sizes.push_back(between);
        }
    folders.push_back(large);
    sizes.push_back(rows);
    ::sync();
    std::printf("browse list over BENCHITEM (code, name, amount; tag on the code), %u rows (made in %.1f s)\n", rows,
                seconds_since(t));

    std::string only = argc > 2 ? argv[2] : "";
    std::string mode = argc > 3 ? argv[3] : "";
    const int rounds = 7;
    for (bool shared : {false, true}) {
        if (!only.empty() && only != (shared ? "shared" : "exclusive")) continue;
        const char* how = shared ? "shared" : "exclusive";
        if (mode == "open") {
            // Opens only, many times over (for a profiler).
            std::printf("open and show, %s, %u rows, median of 500: %.3f ms\n", how, rows,
                        compare_open({small, large}, shared, 500).back().ms);
            continue;
        }
        if (mode == "page") {
            // Paging only, over some five million rows (for a profiler).
            const Extent extent = list_extent(large);
            for (uint64_t n = 0; n < 5000000;) n += page_through(robot, large, shared, extent).rows;
            continue;
        }
        if (mode == "walk") {
            for (uint64_t n = 0; n < 5000000;) n += engine_walk(large, shared, true).rows;
            continue;
        }
        std::vector<OpenCost> opens = compare_open(folders, shared, 51);
        std::printf("open and show, %s, medians of 51:\n", how);
        for (size_t k = 0; k < opens.size(); ++k)
            std::printf("  %-9s %8u rows %7.3f ms (%3.0f reads, %.0f faults)   ratio to 100 rows %.2f\n", how, sizes[k],
                        opens[k].ms, opens[k].reads, opens[k].faults, opens[k].ms / opens[0].ms);
        std::printf("scrolling, medians of %d rounds:\n", rounds);
        compare_scroll(robot, small, 100, shared, rounds);
        compare_scroll(robot, large, rows, shared, rounds);
    }
    GOGLOBALCONST = rt::Value();
    return 0;
}

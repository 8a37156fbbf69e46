// Browse list speed over a large table, on the headless window model: how
// long a list takes to open over a table of a million rows against one of
// a hundred, and what paging through the whole list costs against the
// table engine's own walk over the same rows in the same order, on an
// exclusive and on a shared handle. A plain program: each figure is the
// best of three runs on one core (the machine may be shared), printed.
//   browse_bench [rows [exclusive | shared [open]]]   (default 1000000 rows,
//                                                      both; open: opens only,
//                                                      500 times, for a profiler)
// Paging: Page Down from the first row to the last through the robot's
// keyboard path, each page read as the screen shows it (every cell of every
// shown row), and once more only moving. The engine's walk: GOTOP, then
// SKIP until the end of file in the list's order, reading no field (and
// once more reading the three fields); the same walk once more through the
// table object's methods by name, as the grid reads a server.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/dbfserver.h"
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

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// ---- the table ---------------------------------------------------------------------------

namespace BENCHITEM_decl {
constexpr core::FieldDecl kFields[] = {
    {"CODE", "CODE", "CHARACTER10", "Code"},
    {"NAME", "NAME", "CHARACTER30", "Name"},
    {"AMT", "AMT", "NUMERIC12_2", "Amount"},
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

struct Scratch {
    Scratch() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "browsebench-XXXXXX").string();
        dir = ::mkdtemp(tmpl.data()) ? tmpl : std::string("/tmp");
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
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
};

// A list opened and shown over a server of its own.
Opened open_list(const std::string& folder, bool shared) {
    rt::Value server = open_server(folder, shared);
    Opened o;
    auto t = Clock::now();
    rt::Ref<rt::Object> w = rt::create("BENCHLIST"_sym, {rt::Value(), rt::Value(), server});
    o.list = rt::Ref<BENCHLIST>(dynamic_cast<BENCHLIST*>(w.get()));
    rt::send(*o.list, "SHOW"_sym);
    o.seconds = seconds_since(t);
    return o;
}

void close_list(Opened& o) {
    if (o.list && o.list->alive()) rt::send(*o.list, "DESTROY"_sym);
    o.list = {};
}

// The best of a few opens, in milliseconds.
double open_ms(const std::string& folder, bool shared, int times = 5) {
    double best = 1e9;
    for (int i = 0; i < times; ++i) {
        Opened o = open_list(folder, shared);
        best = std::min(best, o.seconds);
        close_list(o);
    }
    return best * 1000;
}

// Page Down through the whole list, every page read as shown (or, without
// `read`, only moved through); the rows passed and the seconds.
std::pair<uint64_t, double> page_through(gui::test::Robot& robot, const std::string& folder, bool shared,
                                         bool read = true) {
    Opened o = open_list(folder, shared);
    ui::TBBROWSER* g = o.list->grid();
    gui::test::Dialog d = robot.driver(*o.list);
    rt::send(*g, "SETFOCUS"_sym);
    uint64_t shown = 0;
    int last = -1;
    const uint64_t page = static_cast<uint64_t>(g->visible_rows());
    auto t = Clock::now();
    shown += read ? g->shown_texts().size() : page;
    for (;;) {
        d.key(gui::VK_NEXT);
        int rec = g->server()->recno();
        if (rec == last) break;  // the last page
        last = rec;
        shown += read ? g->shown_texts().size() : page;
    }
    double secs = seconds_since(t);
    close_list(o);
    return {shown, secs};
}

// The engine's own walk in the list's order, reading no field or (with
// fields) the three the list shows.
std::pair<uint64_t, double> engine_walk(const std::string& folder, bool shared, bool fields = false) {
    dbf::OpenOptions o;
    o.shared = shared;
    o.alias = "WALK";
    auto a = dbf::WorkArea::open(folder + "/BENCHITEM.DBF", o);
    a->set_order(rt::Value("BI_CODE"));
    uint64_t n = 0;
    auto t = Clock::now();
    size_t bytes = 0;
    for (a->go_top(); !a->eof(); a->skip()) {
        ++n;
        if (fields)
            for (size_t f = 1; f <= 3; ++f) bytes += a->get(f).is_string() ? 1 : 0;
    }
    double secs = seconds_since(t);
    a->close();
    if (fields && bytes != 2 * n) std::printf("  !! fields of unexpected types\n");
    return {n, secs};
}

// The same walk through the table object's methods by name, as the grid
// reads a server: SKIP, EOF and FIELDGET of the three fields.
std::pair<uint64_t, double> protocol_walk(const std::string& folder, bool shared) {
    rt::Value server = open_server(folder, shared);
    rt::send(server, "SETORDER"_sym, {rt::Value("BI_CODE")});
    uint64_t n = 0;
    auto t = Clock::now();
    rt::send(server, "GOTOP"_sym);
    while (!rt::is_true(rt::access(server, "EOF"_sym))) {
        for (int f = 1; f <= 3; ++f) rt::send(server, "FIELDGET"_sym, {rt::Value(f)});
        rt::send(server, "SKIP"_sym, {rt::Value(1)});
        ++n;
    }
    double secs = seconds_since(t);
    rt::send(server, "CLOSE"_sym);
    return {n, secs};
}

}  // namespace

int main(int argc, char** argv) {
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
    std::printf("browse list over BENCHITEM (code, name, amount; tag on the code), %u rows (made in %.1f s)\n", rows,
                seconds_since(t));

    std::string only = argc > 2 ? argv[2] : "";
    for (bool shared : {false, true}) {
        if (!only.empty() && only != (shared ? "shared" : "exclusive")) continue;
        const char* how = shared ? "shared" : "exclusive";
        if (argc > 3 && std::string(argv[3]) == "open") {
            // Opens only, many times over (for a profiler).
            std::printf("open and show, %s, %u rows, best of 500: %.2f ms\n", how, rows, open_ms(large, shared, 500));
            continue;
        }
        double a = open_ms(small, shared), b = open_ms(large, shared);
        std::printf("open and show, %-9s      100 rows %8.2f ms   %u rows %8.2f ms   ratio %.2f\n", how, a, rows, b,
                    b / a);
        // Each the best of three: the machine may be shared.
        auto best = [](auto run) {
            std::pair<uint64_t, double> b = run();
            for (int i = 0; i < 2; ++i) {
                std::pair<uint64_t, double> r = run();
                if (r.second < b.second) b = r;
            }
            return b;
        };
        std::pair<uint64_t, double> walk = best([&] { return engine_walk(large, shared); });
        std::pair<uint64_t, double> read = best([&] { return engine_walk(large, shared, true); });
        std::pair<uint64_t, double> proto = best([&] { return protocol_walk(large, shared); });
        std::pair<uint64_t, double> page = best([&] { return page_through(robot, large, shared); });
        std::pair<uint64_t, double> moved = best([&] { return page_through(robot, large, shared, false); });
        std::printf("engine walk in code order, %-9s %9llu rows %8.3f s\n", how,
                    static_cast<unsigned long long>(walk.first), walk.second);
        std::printf("engine walk reading the three fields, %-9s %9llu rows %8.3f s\n", how,
                    static_cast<unsigned long long>(read.first), read.second);
        std::printf("the same walk through the table object by name, %-9s %9llu rows %8.3f s\n", how,
                    static_cast<unsigned long long>(proto.first), proto.second);
        std::printf(
            "Page Down through the list, %-9s %9llu rows shown %8.3f s   ratio to the walk %.2f"
            " (to the walk with fields %.2f)\n",
            how, static_cast<unsigned long long>(page.first), page.second, page.second / walk.second,
            page.second / read.second);
        std::printf("Page Down through the list, not read, %-9s %9llu rows passed %8.3f s   ratio to the walk %.2f\n",
                    how, static_cast<unsigned long long>(moved.first), moved.second, moved.second / walk.second);
    }
    GOGLOBALCONST = rt::Value();
    return 0;
}

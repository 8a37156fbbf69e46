// The DBF utility's browser against the program's browse list, opening
// over a table of 100 rows and one of a million (default; the first
// argument changes it): the processor time of the open and show (the
// thread's, median of 21 after one that warms the caches) and what the
// open adds to the resident memory (VmRSS, median), side by side. The
// utility opens its table exclusively (its entry: the table, its tags and
// fields) and shows the browser in table mode and in view mode (a second
// open table's fields beside each row); the program's list opens the same
// table shared, as the program's browse lists do. Flat means the million
// rows cost what the hundred do: an open that read the table through
// would show as time and memory that grow with the rows.
//   dbutil_browse_bench [rows]
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "admin/dbutil/entry.h"
#include "admin/dbutil/windows/browser.h"
#include "admin/dbutil/windows/register.h"
#include "benchkit.h"
#include "core/register.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/robot.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "ui/grid/browser.h"
#include "ui/register.h"
#include "ui/window/table.h"
#include "util/context.h"

namespace {

double thread_seconds() {
    timespec ts{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

long rss_kb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The program's browse list over a table given as its server.
class PROGRAMLIST : public ui::TBTABLE {
    RT_CLASS(PROGRAMLIST)
public:
    rt::Value POSTINIT(rt::Args a) override {
        rt::Value s = a[2];
        auto col = [](const char* caption, rt::Symbol field, int width) {
            return rt::Value(rt::Array{rt::Value(caption), rt::Value(field), rt::Value(width)});
        };
        grid()->USEWITHFS({s, rt::Value(), rt::Value(), rt::Value(),
                           rt::Value(rt::Array{col("Code", "CODE"_sym, 10), col("Name", "NAME"_sym, 30),
                                               col("Amount", "AMT"_sym, 12)})});
        return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], a[3]});
    }
};

const rt::Class& PROGRAMLIST::static_class() {
    static const rt::Class& c = rt::ClassDef<PROGRAMLIST>("PROGRAMLIST", ui::TBTABLE::static_class()).creatable().build();
    return c;
}

void make_table(const std::string& path, uint32_t rows) {
    dbf::Table::create(path, {{"CODE", 'C', 10, 0}, {"NAME", 'C', 30, 0}, {"AMT", 'N', 12, 2}});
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

struct Cost {
    double ms = 0;
    double rss_kb = 0;
};

// Median time and memory of `times` opens (after one not counted).
template <class Open>
Cost measure(int times, Open open) {
    std::vector<double> ms, kb;
    for (int i = 0; i <= times; ++i) {
        const long before = rss_kb();
        const double t = thread_seconds();
        auto close = open();
        const double spent = thread_seconds() - t;
        const long after = rss_kb();
        close();
        if (i == 0) continue;
        ms.push_back(spent * 1000);
        kb.push_back(static_cast<double>(after - before));
    }
    return {median(ms), median(kb)};
}

Cost program_list(const std::string& file, int times) {
    return measure(times, [&] {
        rt::Ref<DBSERVER> s(new DBSERVER());
        rt::send(*s, "INIT"_sym, {rt::Value(file), rt::Value(true), rt::Value(false)});
        rt::Ref<rt::Object> w = rt::create("PROGRAMLIST"_sym, {rt::Value(), rt::Value(), rt::Value(s)});
        rt::send(*w, "SHOW"_sym);
        return [w] { rt::send(*w, "DESTROY"_sym); };
    });
}

Cost utility_browser(const std::string& file, const std::string& other, bool view, int times) {
    return measure(times, [&] {
        rt::Array entry = dbutil::open_entry(file);
        rt::Array second = view ? dbutil::open_entry(other) : rt::Array();
        rt::Ref<rt::Object> w = rt::create("DBUBROWSER"_sym, {rt::Value(), rt::Value(), rt::Value(), rt::Value()});
        if (view) rt::assign(rt::Value(w), "AOTHERS"_sym, rt::Value(rt::Array{rt::Value(second)}));
        rt::send(*w, "SHOW"_sym, {rt::Value(), rt::Value(entry), rt::Value(view)});
        return [w, entry, second] {
            rt::send(*w, "DESTROY"_sym);
            dbutil::close_entry(entry);
            if (!second.empty()) dbutil::close_entry(second);
        };
    });
}

}  // namespace

int main(int argc, char** argv) {
    const uint32_t rows = argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 1000000u;
    rt::register_library();
    core::register_classes();
    ui::register_classes();
    dbutil_windows::register_classes();
    PROGRAMLIST::static_class();
    rt::SettingsScope settings_scope;
    gui::test::Robot robot;
    GOGLOBALCONST = rt::Value(rt::create("GLOBALCONSTCLASS"_sym));
    rt::assign(GOGLOBALCONST, "LSETRESOLUTION"_sym, rt::Value(false));

    // Removed whole at the end: never a folder this program did not make.
    const std::string dir = benchkit::temp_folder("dbubench");
    if (dir.empty()) return 1;
    const std::string small = dir + "/SMALL.DBF", large = dir + "/LARGE.DBF", town = dir + "/TOWN.DBF";
    make_table(small, 100);
    make_table(large, rows);
    make_table(town, 50);
    ::sync();
    const int times = 21;
    std::printf("open and show over a table of code, name, amount (tag on the code); medians of %d\n", times);
    std::printf("  %-28s %12s %12s   %12s %12s   %s\n", "", "100 rows ms", "RSS KB", "large ms", "RSS KB",
                "time ratio");
    auto line = [&](const char* what, Cost a, Cost b) {
        std::printf("  %-28s %12.3f %12.0f   %12.3f %12.0f   %.2f\n", what, a.ms, a.rss_kb, b.ms, b.rss_kb,
                    a.ms > 0 ? b.ms / a.ms : 0);
    };
    std::printf("  (large = %u rows)\n", rows);
    line("program's browse (shared)", program_list(small, times), program_list(large, times));
    line("utility browser, table", utility_browser(small, town, false, times), utility_browser(large, town, false, times));
    line("utility browser, view", utility_browser(small, town, true, times), utility_browser(large, town, true, times));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    GOGLOBALCONST = rt::Value();
    return 0;
}

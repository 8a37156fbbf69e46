// The company open as a user does it, through the real start road on the
// headless backend: the program started, the package chosen, a company
// picked from the list with its login and backup prompt, then round after
// round the sales transfer menu opened (with its stockist code) and its
// "&Change Company" item chosen and the other company picked, timed from
// that item until the main window is ready with the company current. Both company folders hold every table class of the
// program's file list built so far, with the first edition's constants, so each open runs the whole check of the
// company's data.
//   company_menu_open_bench [rounds]   (default 20)
// Printed: the tables per company and the best, median and mean time of
// one open, from the menu command to the main window ready.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "app/mainwindow.h"
#include "app/start.h"
#include "benchstart.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/gui/app.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/shell.h"
#include "platform/os/config.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knparam.names.h"
#include "settings/paramtable.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/helpers.h"

using gui::test::Dialog;
using gui::test::Match;
using gui::test::Robot;
using rt::Value;

namespace {

using Clock = std::chrono::steady_clock;

// The application object: the user's steps are queued as the event loop
// starts, so they run as the loop's first work.
class BENCHAPP : public gui::APP {
    RT_CLASS(BENCHAPP)
public:
    static std::function<void()> next;
    rt::Value EXEC(rt::Args a) override {
        if (next) gui::model().post_job(std::exchange(next, nullptr));
        return gui::APP::EXEC(a);
    }
};
std::function<void()> BENCHAPP::next;

const rt::Class& BENCHAPP::static_class() {
    static const rt::Class& c = rt::ClassDef<BENCHAPP>("BENCHAPP", gui::APP::static_class())
                                    .creatable()
                                    .method("EXEC", &BENCHAPP::EXEC)
                                    .build();
    return c;
}

std::filesystem::path g_root;

void keep_constants(const std::string& folder) {
    std::string before = rt::settings().default_dir;
    rt::settings().default_dir = folder;
    settings::create_knparam(names::KNPARAM::Tag::PP_FP());
    settings::ParamTable::open()->append("WUCONST.DBF", "1", "MULTIPCOMP", "F");
    rt::settings().default_dir = before;
}

// Every table of the program's file list that has a class, made in the
// folder; the number made.
int create_catalogue(const std::string& folder) {
    std::string saved = rt::settings().default_dir;
    rt::settings().default_dir = folder;
    rt::Ref<rt::Object> catalogue = rt::create("TBFILESYSTEM"_sym);
    Value all = rt::send(*catalogue, "FILELIST"_sym, {Value(), Value()});
    rt::Array built;
    for (size_t i = 1; i <= all.array_value().size(); ++i) {
        Value row = all.array_value().get(i);
        if (rt::is_class(rt::Symbol(rt::string_or_empty(row.array_value().get(1))))) built.add(row);
    }
    rt::Ref<rt::Object> runner = rt::create("TBFILESYSTEM"_sym, {Value(built)});
    rt::send(*runner, "SHOW"_sym, {Value("D"), Value(true), Value(false)});
    rt::settings().default_dir = saved;
    return static_cast<int>(built.size());
}

int add_companies() {
    const std::string program = os::to_windows((g_root / "program").string()) + "\\";
    rt::settings().default_dir = program;
    keep_constants(program);
    Value t(rt::create("COMPANY"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
    auto* s = dynamic_cast<DBFSERVER*>(t.object_value());
    int tables = 0;
    for (const char* firm : {"FIRM1", "FIRM2"}) {
        s->APPEND(Value());
        s->put("COISNO"_sym, Value(firm + 4));
        s->put("CONAME"_sym, Value(std::string("PHARMA ") + firm));
        s->put("CODIR"_sym, Value(firm));
        rt::Ymd y = rt::day_to_ymd(rt::today());
        int32_t start = rt::ymd_to_day(y.month < 4 ? y.year - 1 : y.year, 4, 1);
        s->put("COSTARTDT"_sym, Value::date(start));
        s->put("COENDDT"_sym, Value::date(rt::ymd_to_day(rt::day_to_ymd(start).year + 1, 3, 31)));
        s->put("COSUPERPWD"_sym, Value(ENCRYPT(Value(rt::padr("", 8)))));
        s->put("COPASSWORD"_sym, Value(ENCRYPT(Value(rt::padr("", 8)))));
        s->COMMITANDUNLOCK();
        std::filesystem::create_directories(g_root / "program" / firm);
        const std::string folder = program + firm + "\\";
        keep_constants(folder);
        tables = create_catalogue(folder);
    }
    s->CLOSE();
    rt::settings().default_dir.clear();
    return tables;
}

void answer_open(Robot& robot) {
    benchkit::answer_backup_prompt(robot);
    robot.on_modal(Match::cls("LOGINWINDOW"), [](Dialog& d) {
        d.set("MURNAME", "ADMIN");
        d.click("PBOK");
    });
}

std::string current_company() { return rt::alltrim(rt::string_or_empty(rt::access(GOCURCOMPANY, "ISNO"_sym))); }

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    g_root = std::filesystem::temp_directory_path() / ("vrq_menu_open_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(g_root);
    std::filesystem::create_directories(g_root / "program");
    std::filesystem::create_directories(g_root / "windows");
    std::filesystem::create_directories(g_root / "c");
    rt::register_library();
    app::register_start();
    BENCHAPP::static_class();
    Robot robot;
    ui::WindowBoxes boxes;
    os::set_drive('C', (g_root / "c").string());
    os::set_windows_dir((g_root / "windows").string());
    (void)os::change_dir((g_root / "program").string());
    const int tables = add_companies();

    std::vector<double> times;
    std::string failure, constants;
    bool with_constants = true;
    robot.on_modal(Match::cls("VRQFIRSTWIN"), [](Dialog& d) { d.click("PBSELECT"); });
    BENCHAPP::next = [&] {
        try {
            answer_open(robot);
            robot.find(Match::cls("COMPANYBROWSER")).double_click("BROWSER");
            if (current_company().empty()) throw std::runtime_error("the first company did not open");
            auto* main = dynamic_cast<MAINWINDOW*>(GOMAINWINDOW.object_value());
            // The first change writes the other company's archive of the
            // day (the back-up question asked as its work starts): it is
            // not timed.
            for (int i = 0; i <= rounds; ++i) {
                const std::string before = current_company();
                // The edition's first menu leads to a transfer menu, which
                // carries the company change.
                robot.on_modal(Match::cls("INPUTBOX").caption("Enter Stockist Code"), [](Dialog& d) {
                    d.set("CONTROL", "ST01");
                    d.click("PBOK");
                });
                robot.driver(*main).choose_menu("VRQ Data Transfer/Transfer &Sales Data");
                answer_open(robot);
                const Clock::time_point t0 = Clock::now();
                robot.driver(*main).choose_menu("S&ystem  /&Change Company");
                Dialog list = robot.find(Match::cls("COMPANYBROWSER"));
                Value server = rt::access(rt::access(Value(&list.window()), "ODCBROWSER"_sym), "SERVER"_sym);
                rt::send(server, "GOTOP"_sym);
                if (before == "1") rt::send(server, "SKIP"_sym, {Value(1)});
                list.double_click("BROWSER");
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                if (current_company() == before) throw std::runtime_error("the other company did not open");
                if (i > 0) times.push_back(ms);
            }
            constants = rt::alltrim(rt::string_or_empty(rt::access(GOKNCONST, "CONSTDBF"_sym)));
            for (const char* firm : {"FIRM1", "FIRM2"})
                with_constants = with_constants &&
                                 !os::find_case_insensitive((g_root / "program" / firm).string(), constants).empty();
            benchkit::answer_backup_prompt(robot);
            robot.driver(*main).close();
        } catch (const std::exception& e) {
            failure = e.what();
            if (GOMAINWINDOW.is_object()) rt::send(GOMAINWINDOW, "TBQUIT"_sym);
        }
    };
    app::run_program("BENCHAPP"_sym);
    std::error_code ec;
    std::filesystem::remove_all(g_root, ec);
    if (!failure.empty() || times.empty()) {
        std::fprintf(stderr, "company open failed: %s\n", failure.empty() ? "no round ran" : failure.c_str());
        for (const std::string& t : robot.transcript()) std::fprintf(stderr, "  %s\n", t.c_str());
        return 1;
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double t : times) sum += t;
    std::printf("tables per company: %d (constants file %s: %s)\nrounds: %zu\n", tables, constants.c_str(),
                with_constants ? "present" : "missing", times.size());
    std::printf("company open, menu command to main window ready: best %.1f ms, median %.1f ms, mean %.1f ms\n",
                sorted.front(), sorted[sorted.size() / 2], sum / static_cast<double>(times.size()));
    return 0;
}

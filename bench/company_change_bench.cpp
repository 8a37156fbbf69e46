// The company open, from the main window's "&Change Company" command to the
// main window ready with the company current: the company list over the
// program folder's company table, the choice, the company-selection hook,
// the edition start with the back-up question and the login (answered by
// the test robot) and the company-open sequence. Argument 0: a new company's folder; 1: a folder
// holding every table class of the program's file list built so far.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/mainwindow.h"
#include "app/start.h"
#include "benchstart.h"
#include "core/context.h"
#include "core/globaltable.h"
#include "platform/gui/robot.h"
#include "platform/gui/shell.h"
#include "platform/gui/window.h"
#include "platform/os/drives.h"
#include "platform/os/paths.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "ui/boxes.h"
#include "util/context.h"

using gui::test::Dialog;
using gui::test::Match;
using gui::test::Robot;
using rt::Value;

namespace {

struct Session {
    std::filesystem::path root;
    Robot robot;
    ui::WindowBoxes boxes;
    Value main;
    int tables = 0;

    explicit Session(bool with_tables) {
        root = std::filesystem::temp_directory_path() / ("vrq_open_bench_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "program" / "FIRM1");
        std::filesystem::create_directories(root / "program" / "FIRM2");
        std::filesystem::create_directories(root / "windows");
        os::set_windows_dir((root / "windows").string());
        (void)os::change_dir((root / "program").string());
        rt::register_library();
        app::register_start();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
        rt::assign(GOKNCONST, "VRQSALETRANSFER"_sym, Value(true));
        Value app(rt::create("APPLICATIONID"_sym));
        rt::assign(app, "CAPPNAME"_sym, Value("V.R.Q."));
        rt::assign(app, "CVERSION"_sym, Value("VRQ 14.1"));
        rt::assign(app, "CRDDNAME"_sym, Value("DBFCDX"));
        rt::assign(app, "CBRESCONSTFUN"_sym,
                   Value(rt::make_block(
                       [](rt::Args a) {
                           rt::send(a[0], "COMPANYTBSELECT"_sym, {Value(true)});
                           rt::send(a[0], "DEFINEKNQXMENU"_sym, {Value(true), Value("KN")});
                           return Value();
                       },
                       "{|o| RestoreBlockKN(o) }", 1)));
        Value starter(rt::create("APP"_sym));
        rt::send(starter, "MAINSETUP"_sym, {app, Value()});
        main = Value(rt::create("MAINWINDOW"_sym, {starter}));
        GOMAINWINDOW = main;
        Value companies(
            rt::create("COMPANY"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        for (const char* firm : {"FIRM1", "FIRM2"}) {
            rt::send(companies, "APPEND"_sym);
            rt::send(companies, "FIELDPUT"_sym, {Value("COISNO"), Value(firm + 3)});
            rt::send(companies, "FIELDPUT"_sym, {Value("CONAME"), Value(std::string("PHARMA ") + firm)});
            rt::send(companies, "FIELDPUT"_sym, {Value("CODIR"), Value(firm)});
            int32_t today = rt::today();
            rt::send(companies, "FIELDPUT"_sym, {Value("COSTARTDT"), Value::date(today - 100)});
            rt::send(companies, "FIELDPUT"_sym, {Value("COENDDT"), Value::date(today + 200)});
            rt::send(companies, "COMMITANDUNLOCK"_sym);
        }
        rt::send(companies, "CLOSE"_sym);
        if (with_tables)
            for (const char* firm : {"FIRM1", "FIRM2"}) create_catalogue(firm);
    }
    ~Session() {
        GLOBALCLOSE();
        GOMAINWINDOW = Value();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // Every table of the program's file list that has a class, created in
    // the company folder.
    void create_catalogue(const char* firm) {
        std::string saved = rt::settings().default_dir;
        rt::settings().default_dir = os::to_windows((root / "program" / firm).string()) + "\\";
        rt::Ref<rt::Object> catalogue = rt::create("TBFILESYSTEM"_sym);
        Value all = rt::send(*catalogue, "FILELIST"_sym, {Value(), Value()});
        rt::Array built;
        for (size_t i = 1; i <= all.array_value().size(); ++i) {
            Value row = all.array_value().get(i);
            if (rt::is_class(rt::Symbol(rt::string_or_empty(row.array_value().get(1))))) built.add(row);
        }
        tables = static_cast<int>(built.size());
        rt::Ref<rt::Object> runner = rt::create("TBFILESYSTEM"_sym, {Value(built)});
        rt::send(*runner, "SHOW"_sym, {Value("D"), Value(true), Value(false)});
        rt::settings().default_dir = saved;
    }

    gui::WINDOW* company_list() {
        auto* w = dynamic_cast<gui::SHELLWINDOW*>(main.object_value());
        for (gui::WINDOW* k : w->children_windows())
            if (rt::is_instance_of(*k, "COMPANYBROWSER"_sym)) return k;
        return nullptr;
    }
};

// Opens the first (even n) or the second company through the change-company
// command; an empty text when it opened as expected, else what went wrong.
std::string open_company(Session& s, int n) {
    benchkit::answer_backup_prompt(s.robot);
    s.robot.on_modal(Match::cls("LOGINWINDOW"), [](Dialog& d) {
        d.set("MURNAME", "ADMIN");
        d.click("PBOK");
    });
    rt::send(s.main, "CHANGECOMPANY"_sym);
    gui::WINDOW* list = s.company_list();
    if (list) {
        Value server = rt::access(rt::access(Value(list), "ODCBROWSER"_sym), "SERVER"_sym);
        rt::send(server, "GOTOP"_sym);
        if (n % 2) rt::send(server, "SKIP"_sym, {Value(1)});
    }
    if (!list || !rt::is_true(rt::send(Value(list), "TBSELECT"_sym))) return "the company did not open";
    if (!s.robot.all_expectations_met()) return "the company open did not go as expected: " + s.robot.unmet().front();
    return {};
}

void BM_CompanyOpen(benchmark::State& state) {
    Session s(state.range(0) != 0);
    state.counters["tables"] = s.tables;
    // The day's first open of each company writes its back-up; the opens
    // timed are those after it.
    for (int n = 0; n < 2; ++n)
        if (std::string fault = open_company(s, n); !fault.empty()) {
            state.SkipWithError(fault.c_str());
            return;
        }
    int n = 0;
    for (auto _ : state) {
        // The two companies in turn: each open moves to the other folder.
        if (std::string fault = open_company(s, n++); !fault.empty()) {
            state.SkipWithError(fault.c_str());
            break;
        }
    }
}
BENCHMARK(BM_CompanyOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The import from another company on the Qt backend: its parameter dialog
// for the accounts (source company, its folder, the schedule) and for the
// pending bills (voucher type and the date range), drawn whole at 1024 x 768
// and 1280 x 1024 and on a real X server.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "accounts/windows/transfer/importdata.h"
#include "core/appid.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/qtcompany_testkit.h"
#include "util/context.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace importdata_qt_test {

using rt::Value;

// Builds a small two-company installation in a temporary folder, shows the import's parameter
// window for each kind of import and checks what Qt has drawn. The test body runs only when this
// environment variable is set; the macro below names both the variable and the test for its runs
// on each screen. The window is modal, so a timer set beforehand inspects it and presses its exit
// button, which lets SHOW return. The global objects, the shell and the Qt backend are set up in
// that order of need and taken down at the end.
const char* const kScreenEnv = "VRQ_IMPORTDATA_SCREEN";

using screenkit::expect_drawn_whole;

using qtcompany::QuietUi;
using qtcompany::row;

// Wraps a calendar date as a runtime value, the form the tables and global objects are given.
Value day(int y, int m, int d) { return Value::date(rt::ymd_to_day(y, m, d)); }

// Creates a table server by its class name. The callers pass no file, so the folder used is the
// default_dir in force at the call.
rt::Ref<DBFSERVER> table(rt::Symbol cls, const Value& file = {}) {
    return rt::ref_cast<DBFSERVER>(
        rt::create(cls, {file, Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
}

// Finds the first parameter window that is alive and visible on the Qt side, or null when there is
// none. The alive test comes first, so a destroyed window still in the list is passed over.
gui::WINDOW* parameter_window() {
    for (gui::WINDOW* w : gui::model().top_windows())
        if (w->alive() && rt::is_instance_of(*w, "PARAMETERWINDOW"_sym) && qtgui::widget_visible(*w)) return w;
    return nullptr;
}

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(ImportDataOnQt, kScreenEnv, "ImportDataOnQt.DrawnWithTheCompanyList")

TEST(ImportDataOnQt, DrawnWithTheCompanyList) {
    // In an ordinary run of the test program the variable is unset and the test is skipped.
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    // The test changes the date format and the default folder. This object is made first and so is
    // destroyed last, after everything that works under those settings.
    rt::SettingsScope settings_scope;
    testkit::TempDir program;
    rt::register_library();
    qtcompany::register_classes();
    // The Qt backend has to be in place before the first window is created and before the screen
    // size is asked for below.
    gui::Model::reset(qtgui::make_qt_backend());
    QuietUi quiet;
    util::UiScope ui_scope(quiet);
    // These folders carry the names the company rows below give in CODIR.
    std::filesystem::create_directories(program.file("OM14"));
    std::filesystem::create_directories(program.file("OM13"));
    rt::settings().date_format = "DD/MM/YYYY";
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    auto appid = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
    appid->SET_EXECUTABLEDIR(Value(program.win()));
    rt::assign(GOGLOBALCONST, "APPID"_sym, Value(appid));
    // The size is taken from the running screen, so the same test serves each screen it is started
    // on.
    const gui::Size screen = gui::model().backend().screen_size();
    rt::assign(GOGLOBALCONST, "SCREENWIDTH"_sym, Value(screen.width));
    rt::assign(GOGLOBALCONST, "SCREENHEIGHT"_sym, Value(screen.height));
    rt::assign(GOGLOBALCONST, "MACHINEID"_sym, Value(""));
    rt::assign(GOGLOBALCONST, "STARTFY"_sym, day(2014, 4, 1));
    rt::assign(GOGLOBALCONST, "SDATE"_sym, day(2014, 4, 1));
    rt::assign(GOGLOBALCONST, "IDATE"_sym, day(2014, 4, 1));
    rt::assign(GOGLOBALCONST, "LDATE"_sym, day(2015, 3, 31));
    // Company 01 is the current one, which leaves 02, with the year before, as the other company
    // in the list.
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "NAME"_sym, Value("OM PHARMA"));
    rt::assign(GOCURCOMPANY, "ISNO"_sym, Value("01"));
    rt::assign(GOCURCOMPANY, "STARTDT"_sym, day(2014, 4, 1));
    {
        // The company table belongs in the program folder, the schedule and voucher type tables in
        // the company's own. The setting therefore has to change between them; the plain joining
        // with OM14 relies on win() ending in a separator.
        rt::settings().default_dir = program.win();
        auto c = table("COMPANY"_sym);
        row(*c, {{"COISNO", Value("01")},
                 {"CONAME", Value("OM PHARMA")},
                 {"CODIR", Value("OM14")},
                 {"COSTARTDT", day(2014, 4, 1)},
                 {"COENDDT", day(2015, 3, 31)}});
        row(*c, {{"COISNO", Value("02")},
                 {"CONAME", Value("OM PHARMA 2013-14")},
                 {"CODIR", Value("OM13")},
                 {"COSTARTDT", day(2013, 4, 1)},
                 {"COENDDT", day(2014, 3, 31)}});
        c->CLOSE();
        rt::settings().default_dir = program.win() + "OM14\\";
        auto s = table("SCHEDULE"_sym);
        row(*s, {{"SCISNO", Value(1)}, {"SCNAME", Value("SUNDRY DEBTORS")}, {"SCCODE", Value("B")}});
        s->CLOSE();
        auto v = table("VNTYPE"_sym);
        row(*v, {{"VTSERIES", Value("SI ")}, {"VTNAME", Value("SALES INVOICE")}});
        v->CLOSE();
    }
    auto shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("SHELLWINDOW"_sym));
    rt::assign(Value(shell), "SIZE"_sym, gui::make_dimension({screen.width, screen.height - 40}));
    rt::send(*shell, "SHOW"_sym);
    GOMAINWINDOW = Value(shell);

    // The keys are the controls that must be visible for a kind: accounts ask for a schedule
    // (MSCISNO), pending bills for a voucher type and two dates.
    struct Kind {
        const char *code, *caption, *title;
        std::vector<const char*> keys;
    } kinds[] = {
        {"A", "Accounts", "Import Accounts", {"MCOMPANY", "CDIR", "MSCISNO", "CCAPTION", "PUSHOKBUTTON"}},
        {"P",
         "Op.Bal(Pending Bills)",
         "Import Op.Bal(Pending Bills)",
         {"MCOMPANY", "CDIR", "MVTSERIES", "IDATE", "FDATE", "CCAPTION", "PUSHOKBUTTON"}},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.code);
        bool looked = false;
        // Set before SHOW, which does not return while the window is open. The captured locals are
        // still alive when the timer fires for the same reason.
        qtgui::after(300, [&] {
            gui::WINDOW* w = parameter_window();
            ASSERT_NE(w, nullptr);
            looked = true;
            const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
            expect_drawn_whole(d);
            EXPECT_EQ(d.title, k.title);
            std::map<std::string, qtgui::DrawnControl> by_key;
            for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
            // The count is tested before the lookup, since indexing a map with a missing key would
            // insert an empty control.
            for (const char* key : k.keys) EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
            rt::send(*w, "PUSHEXITBUTTON"_sym);
        });
        auto im = rt::create("IMPORTDATA"_sym);
        rt::send(*im, "SHOW"_sym, {Value(k.code), Value(k.caption), Value(shell)});
        // Fails when SHOW returned without the timer having found a window, in which case none of
        // the drawing checks ran.
        EXPECT_TRUE(looked);
    }

    // The streamed text is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
    // The shell is destroyed while the globals and the Qt backend still exist; then the globals
    // let go of their objects, and last the headless backend is put back for later tests.
    rt::send(*shell, "DESTROY"_sym);
    for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOCURCOMPANY, &GOMAINWINDOW}) *g = Value();
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace importdata_qt_test

// The road to the main window on a real X server: the test starts Xvfb,
// runs the program's start in a process of its own on it (the package
// dialog chosen through Qt's widgets, the main window with the company
// list of a company table), keeps a picture of the screen in the build
// folder as main-window-x11.png, and leaves the list, which ends the
// program.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/mainwindow.h"
#include "app/start.h"
#include "core/context.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/window.h"
#include "platform/os/drives.h"
#include "platform/os/paths.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

namespace mainwindow_x11_qt_test {

using rt::Value;

namespace {

const char* const kShot = "main-window-x11.png";
// Tells the run on the X server apart.
const char* const kMainChildFlag = "VRQ_X11_MAIN_CHILD";

gui::WINDOW* find_open(const char* cls) {
    for (gui::WINDOW* w : gui::model().top_windows())
        if (w->alive() && rt::is_instance_of(*w, rt::Symbol(cls))) return w;
    if (auto* main = dynamic_cast<gui::SHELLWINDOW*>(GOMAINWINDOW.is_object() ? GOMAINWINDOW.object_value() : nullptr))
        for (gui::WINDOW* k : main->children_windows())
            if (rt::is_instance_of(*k, rt::Symbol(cls))) return k;
    return nullptr;
}

// The test that runs: checks scheduled by a test stop when it ends, so that
// none reaches a later test's windows or this test's ended frame.
std::shared_ptr<bool> g_running = std::make_shared<bool>(false);

void when_shown(const char* cls, std::function<void(gui::WINDOW&)> step, int tries = 200) {
    qtgui::after(100, [cls, step, tries, running = g_running] {
        if (!*running) return;
        gui::WINDOW* w = find_open(cls);
        if (w && qtgui::widget_visible(*w))
            step(*w);
        else if (tries > 0)
            when_shown(cls, step, tries - 1);
    });
}

}  // namespace

TEST(MainWindowOnX, StartsIntoTheMainWindowAndKeepsAPicture) {
    if (std::getenv(kMainChildFlag)) GTEST_SKIP() << "the program's own process";
    ::unlink(kShot);
    x11kit::Xvfb x;
    ASSERT_TRUE(x.up()) << "Xvfb could not be started (scripts/setup installs it)";
    EXPECT_EQ(x11kit::run_child("MainWindowOnXServer.*", x.display(), kMainChildFlag), 0);
    qtgui::PngInfo shot = qtgui::read_png(kShot);
    ASSERT_TRUE(shot.ok) << "no screenshot " << kShot;
    EXPECT_EQ(shot.size, (gui::Size{1024, 768}));
    EXPECT_GT(shot.colors, 8);
}

// Runs in the process the test above starts, on its X server.
TEST(MainWindowOnXServer, Driven) {
    if (!std::getenv(kMainChildFlag)) GTEST_SKIP() << "runs on the X server the test above starts";
    testkit::TempDir program, windows, cdrive;
    std::string home = std::filesystem::current_path().string();
    std::string shot = home + "/" + kShot;
    rt::register_library();
    app::register_start();
    gui::Model::reset(qtgui::make_qt_backend());
    {
        ui::WindowBoxes boxes;
        g_running = std::make_shared<bool>(true);
        struct Stop {
            ~Stop() { *g_running = false; }
        } stop;
        cdrive.map_drive('C');
        os::set_windows_dir(windows.str());
        ASSERT_TRUE(os::change_dir(program.str()).ok());
        // One company, so that the list shows rather than the form for the first company.
        {
            rt::settings().default_dir = program.win();
            Value t(
                rt::create("COMPANY"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
            rt::send(t, "APPEND"_sym);
            rt::send(t, "FIELDPUT"_sym, {Value("COISNO"_sym), Value("01")});
            rt::send(t, "FIELDPUT"_sym, {Value("CONAME"_sym), Value("ACME PHARMA")});
            rt::send(t, "FIELDPUT"_sym, {Value("CODIR"_sym), Value("FIRM1")});
            rt::send(t, "COMMITANDUNLOCK"_sym);
            rt::send(t, "CLOSE"_sym);
            rt::settings().default_dir.clear();
        }
        bool seen = false;
        when_shown("VRQFIRSTWIN", [](gui::WINDOW& w) { qtgui::click(*w.control("PBSELECT"_sym)); });
        when_shown("COMPANYBROWSER", [&](gui::WINDOW& list) {
            qtgui::after(500, [&] {
                auto* main = dynamic_cast<MAINWINDOW*>(GOMAINWINDOW.object_value());
                EXPECT_TRUE(main && qtgui::widget_visible(*main));
                EXPECT_TRUE(qtgui::save_screen_png(shot));
                seen = true;
                rt::send(list, "TBEXIT"_sym);
            });
        });
        auto timed_out = std::make_shared<bool>(false);
        qtgui::after(30000, [running = g_running, timed_out] {
            if (!*running || !GOMAINWINDOW.is_object()) return;
            *timed_out = true;
            rt::send(GOMAINWINDOW, "TBQUIT"_sym);
        });
        app::run_program();
        EXPECT_TRUE(seen);
        EXPECT_FALSE(*timed_out);
        (void)os::change_dir(home);
        for (Value* g :
             {&GOMAINWINDOW, &GOGLOBALTABLE, &GOCURCOMPANY, &GOKNCONST, &GOQXCONST, &GOGLOBALCONST, &GOSYSCONST})
            *g = Value();
    }
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace mainwindow_x11_qt_test

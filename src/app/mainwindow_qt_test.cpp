// The road from the start to the main window on the Qt backend without a
// screen: the package dialog is clicked through Qt's widgets, the main
// window shows with its caption, status bar and the company list, a picture
// of it is taken, and leaving the company list ends the program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/mainwindow.h"
#include "app/start.h"
#include "core/context.h"
#include "platform/gui/backend.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/window.h"
#include "platform/os/drives.h"
#include "platform/os/paths.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "settings/inifile.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

namespace mainwindow_qt_test {

using rt::Value;

namespace {

gui::WINDOW* open_window(const char* cls) {
    for (gui::WINDOW* w : gui::model().top_windows()) {
        if (w->alive() && rt::is_instance_of(*w, rt::Symbol(cls))) return w;
        for (gui::WINDOW* k : w->owned_windows())
            if (k->alive() && rt::is_instance_of(*k, rt::Symbol(cls))) return k;
    }
    if (auto* main = dynamic_cast<gui::SHELLWINDOW*>(GOMAINWINDOW.is_object() ? GOMAINWINDOW.object_value() : nullptr))
        for (gui::WINDOW* k : main->children_windows())
            if (rt::is_instance_of(*k, rt::Symbol(cls))) return k;
    return nullptr;
}

// Runs step once a window of the class is open and on the screen
// (checked every 50 ms).
// The test that runs: checks scheduled by a test stop when it ends, so that
// none reaches a later test's windows or this test's ended frame.
std::shared_ptr<bool> g_running = std::make_shared<bool>(false);

void when_open(const char* cls, std::function<void(gui::WINDOW&)> step, int tries = 200) {
    qtgui::after(50, [cls, step, tries, running = g_running] {
        if (!*running) return;
        gui::WINDOW* w = open_window(cls);
        if (w && qtgui::widget_visible(*w))
            step(*w);
        else if (tries > 0)
            when_open(cls, step, tries - 1);
    });
}

}  // namespace

TEST(MainWindowOnQt, StartsIntoTheMainWindowWithTheCompanyList) {
    rt::SettingsScope settings_scope;
    testkit::TempDir program, windows, cdrive;
    std::string home = std::filesystem::current_path().string();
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
        std::string png = ::testing::TempDir() + "mainwindow-" + std::to_string(::getpid()) + ".png";
        bool seen = false;
        when_open("VRQFIRSTWIN", [](gui::WINDOW& w) { qtgui::click(*w.control("PBSELECT"_sym)); });
        when_open("COMPANYBROWSER", [&](gui::WINDOW& list) {
            auto* main = dynamic_cast<MAINWINDOW*>(GOMAINWINDOW.object_value());
            ASSERT_NE(main, nullptr);
            EXPECT_TRUE(qtgui::widget_visible(*main));
            EXPECT_EQ(main->caption(), "V.R.Q. : Merrowind (India) Pvt. Ltd.");
            EXPECT_EQ(main->status_bar->item_text("SBVERSION"_sym), "VRQ 14.1");
            EXPECT_TRUE(qtgui::save_png(*main, png));
            {
                // The company list stands in the top left corner of the
                // main window's canvas, half the screen less 80 pixels wide
                // or as wide as its toolbar needs, with the toolbar's narrow
                // buttons on this 800 pixel screen.
                auto number = [&](const char* n) {
                    return int(rt::access(Value(&list), rt::Symbol(n)).number_value());
                };
                EXPECT_EQ(number("TBTBWIDTH"), 37);
                // The buttons keep their width, 3 pixels more between each two.
                const int toolbar = number("NTBBUTTONS") * 37 + 60 + number("NTBGAPS") * number("TBTBGAPSIZE") +
                                    (number("NTBBUTTONS") - 1) * 3;
                const int width = std::max(gui::model().backend().screen_size().width / 2 - 80, toolbar);
                const gui::Rect shown = qtgui::widget_screen_rect(list), canvas = qtgui::widget_screen_rect(*main);
                const int frame = (width - shown.width) / 2;
                EXPECT_GE(frame, 0);
                EXPECT_LE(frame, 8);
                EXPECT_EQ(shown.x - frame, canvas.x);
                // Its title bar and frame above it, at the canvas's top.
                EXPECT_GT(shown.y, canvas.y);
                EXPECT_LE(shown.y - canvas.y, 40) << shown.y << " in " << canvas.y << "+" << canvas.height;
            }
            seen = true;
            rt::send(list, "TBEXIT"_sym);
        });
        // A program that does not end within twenty seconds fails.
        auto timed_out = std::make_shared<bool>(false);
        qtgui::after(20000, [running = g_running, timed_out] {
            if (!*running || !GOMAINWINDOW.is_object()) return;
            *timed_out = true;
            rt::send(GOMAINWINDOW, "TBQUIT"_sym);
        });
        app::run_program();
        EXPECT_TRUE(seen);
        EXPECT_FALSE(*timed_out);
        // No early return: the globals and the backend are put back below.
        qtgui::PngInfo info = qtgui::read_png(png);
        EXPECT_TRUE(info.ok);
        if (info.ok) {
            EXPECT_GT(info.colors, 2);
        }
        std::remove(png.c_str());
        (void)os::change_dir(home);
        for (Value* g : {&GOMAINWINDOW, &GOGLOBALTABLE, &GOCURCOMPANY, &GOKNCONST, &GOQXCONST, &GOGLOBALCONST,
                         &GOSYSCONST, &GOINIFILE})
            *g = Value();
    }
    gui::Model::reset(gui::make_headless_backend());
}

TEST(MainWindowOnQt, TheFirstCompanysPasswordIsTypedMaskedInCapitalsAfterAClickIntoItsBlanks) {
    rt::SettingsScope settings_scope;
    testkit::TempDir program, windows, cdrive;
    std::string home = std::filesystem::current_path().string();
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
        bool typed = false;
        when_open("VRQFIRSTWIN", [](gui::WINDOW& w) { qtgui::click(*w.control("PBSELECT"_sym)); });
        // No company yet: the form for the first one opens.
        when_open("COMPANYWINDOW", [&](gui::WINDOW& form) {
            gui::CONTROL* name = form.control("MCONAME"_sym);
            gui::CONTROL* pw = form.control("MCOSUPERPWD"_sym);
            ASSERT_TRUE(name && pw);
            auto type = [](const std::string& text) {
                for (char c : text) qtgui::key(c >= 'a' ? c - 32 : c, std::string(1, c));
            };
            qtgui::click(*name);
            qtgui::after(0, [&typed, name, pw, type] {
                type("alpha");
                qtgui::after(0, [&typed, name, pw, type] {
                    qtgui::click(*pw);
                    qtgui::after(0, [&typed, name, pw, type] {
                        type("boss1234");
                        qtgui::after(0, [&typed, name, pw] {
                            typed = true;
                            EXPECT_EQ(qtgui::widget_text(*pw), "BOSS1234");
                            std::string shown = qtgui::widget_display_text(*pw);
                            EXPECT_FALSE(shown.empty());
                            EXPECT_EQ(shown.find("BOSS"), std::string::npos) << shown;
                            EXPECT_EQ(qtgui::widget_display_text(*name), qtgui::widget_text(*name));
                            if (GOMAINWINDOW.is_object()) rt::send(GOMAINWINDOW, "TBQUIT"_sym);
                        });
                    });
                });
            });
        });
        auto timed_out = std::make_shared<bool>(false);
        qtgui::after(20000, [running = g_running, timed_out] {
            if (!*running || !GOMAINWINDOW.is_object()) return;
            *timed_out = true;
            rt::send(GOMAINWINDOW, "TBQUIT"_sym);
        });
        app::run_program();
        EXPECT_TRUE(typed);
        EXPECT_FALSE(*timed_out);
        (void)os::change_dir(home);
        for (Value* g : {&GOMAINWINDOW, &GOGLOBALTABLE, &GOCURCOMPANY, &GOKNCONST, &GOQXCONST, &GOGLOBALCONST,
                         &GOSYSCONST, &GOINIFILE})
            *g = Value();
    }
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace mainwindow_qt_test

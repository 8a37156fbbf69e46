// The company list on a real X server with a window manager, at the two
// screen sizes: over companies whose names, aliases and folders fill their
// fields with capitals, every caption and every cell of a column the
// list shows whole is drawn whole; the companies whose books hold today
// are tinted, and the chosen one stands apart from them. A picture of each screen is kept in the
// build folder as company-list-<width>.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "core/context.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/gui/window.h"
#include "platform/os/drives.h"
#include "platform/os/paths.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "app/roadscreen_testkit.h"
#include "app/start.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

namespace companylist_x11_qt_test {

using rt::Value;

namespace {

const char* const kChildFlag = "VRQ_X11_COMPANY_LIST_CHILD";

// Names, aliases and folders as long as their fields, in capitals.
struct Company {
    const char* alias;
    const char* name;
    const char* folder;
};
constexpr Company kCompanies[] = {
    {"MMMMM", "MAHAMAYA MEDICOS AND MARKETING COMPANY (MUMBAI) MMM", "MMMMMMMMMM"},
    {"NEWCO", "NEW LIFE MEDICAL AND SURGICAL DISTRIBUTORS PVT LTD", "NEWLIFE001"},
    {"NEWLI", "NEW WAVE HOMOEO WORLD MEDICAL AGENCIES MADHAVNAGAR", "NEWWAVEHMW"},
};

gui::WINDOW* find_open(const char* cls) {
    for (gui::WINDOW* w : gui::model().top_windows())
        if (w->alive() && rt::is_instance_of(*w, rt::Symbol(cls))) return w;
    if (auto* main = dynamic_cast<gui::SHELLWINDOW*>(GOMAINWINDOW.is_object() ? GOMAINWINDOW.object_value() : nullptr))
        for (gui::WINDOW* k : main->children_windows())
            if (rt::is_instance_of(*k, rt::Symbol(cls))) return k;
    return nullptr;
}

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

// The captions and cells of the columns the grid shows whole that are drawn
// narrower than their text, and how many captions it shows whole.
struct Cut {
    std::string texts;
    std::string whole_captions;  // each followed by "|"
};
Cut cut_texts(gui::Element& grid) {
    Cut out;
    std::ostringstream s;
    for (const qtgui::DrawnGridText& t : qtgui::grid_drawn_texts(grid)) {
        if (!t.column_whole) continue;
        if (t.caption) out.whole_captions += t.text + "|";
        if (t.need <= t.room) continue;
        s << (t.caption ? "caption" : "row " + std::to_string(t.row)) << " of column " << t.column + 1 << " '"
          << t.text << "' needs " << t.need << " px in " << t.room << "; ";
    }
    out.texts = s.str();
    return out;
}

}  // namespace

TEST(CompanyListOnX, ShowsItsCaptionsAndCellsWholeAtBothScreenSizes) {
    if (std::getenv(kChildFlag)) GTEST_SKIP() << "the program's own process";
    for (auto [width, height] : screenkit::kScreenSizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        x11kit::Xvfb x(width, height);
        ASSERT_TRUE(x.up()) << "Xvfb could not be started (scripts/setup installs it)";
        x11kit::WindowManager wm(x.display());
        ASSERT_TRUE(wm.up()) << "openbox did not start (scripts/setup installs it)";
        EXPECT_EQ(x11kit::run_child("CompanyListOnXServer.*", x.display(), kChildFlag), 0);
        const std::string shot = "company-list-" + std::to_string(width) + ".png";
        EXPECT_TRUE(qtgui::read_png(shot).ok) << "no picture " << shot;
    }
}

// Runs in the process the test above starts, on its X server.
TEST(CompanyListOnXServer, Driven) {
    if (!std::getenv(kChildFlag)) GTEST_SKIP() << "runs on the X server the test above starts";
    testkit::TempDir program, windows, cdrive;
    const std::string home = std::filesystem::current_path().string();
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
        {
            rt::settings().default_dir = program.win();
            Value t(
                rt::create("COMPANY"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
            // The first two companies' books hold today, the third's ended
            // a year ago.
            const int32_t today = util::current_date();
            int n = 0;
            for (const Company& c : kCompanies) {
                rt::send(t, "APPEND"_sym);
                rt::send(t, "FIELDPUT"_sym, {Value("COISNO"_sym), Value(c.alias)});
                rt::send(t, "FIELDPUT"_sym, {Value("CONAME"_sym), Value(c.name)});
                rt::send(t, "FIELDPUT"_sym, {Value("CODIR"_sym), Value(c.folder)});
                const int32_t from = ++n < 3 ? today - 100 : today - 730;
                rt::send(t, "FIELDPUT"_sym, {Value("COSTARTDT"_sym), Value::date(from)});
                rt::send(t, "FIELDPUT"_sym, {Value("COENDDT"_sym), Value::date(from + 364)});
                rt::send(t, "COMMITANDUNLOCK"_sym);
            }
            rt::send(t, "CLOSE"_sym);
            rt::settings().default_dir.clear();
        }
        const int screen_width = gui::model().backend().screen_size().width;
        const std::string shot = home + "/company-list-" + std::to_string(screen_width) + ".png";
        bool seen = false;
        when_shown("VRQFIRSTWIN", [](gui::WINDOW& w) { qtgui::click(*w.control("PBSELECT"_sym)); });
        when_shown("COMPANYBROWSER", [&](gui::WINDOW& list) {
            qtgui::after(500, [&] {
                gui::CONTROL* grid = list.control("BROWSER"_sym);
                ASSERT_NE(grid, nullptr);
                EXPECT_TRUE(qtgui::save_screen_png(shot));
                // The companies whose books hold today are tinted, and the
                // chosen one stands out from them all: none looks chosen
                // but it.
                EXPECT_EQ(qtgui::grid_cell_background(*grid, 1, 0), gui::rgb(163, 201, 209));
                EXPECT_NE(qtgui::grid_cell_background(*grid, 2, 0), gui::rgb(163, 201, 209));
                EXPECT_EQ(roadscreen::current_row_apart("COMPANYBROWSER", "BROWSER"), "");
                const Cut first = cut_texts(*grid);
                EXPECT_EQ(first.texts, "");
                EXPECT_EQ(first.whole_captions.rfind("Company|", 0), 0u) << first.whole_captions;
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

}  // namespace companylist_x11_qt_test

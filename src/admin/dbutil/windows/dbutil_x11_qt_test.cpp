// The DBF utility on a real X server, at 1024 x 768 and at 1280 x 1024: the
// test starts Xvfb and runs the windows in a process of its own on it. The
// main window's DBUSHOW opens the utility; with two tables open, the Down
// key in the file tree selects the first and fills its field and tag
// lists; the view browser shows the other table's field beside each row;
// the utility's window and the browser lie whole on the screen; the
// structure editor opens over the selected table with its fields and lies
// whole on the screen too. Pictures are kept in the build folder
// (dbutil-<width>-x11.png, datastru-<width>-x11.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "admin/dbutil/entry.h"
#include "admin/dbutil/windows/browser.h"
#include "admin/dbutil/windows/datastru.h"
#include "admin/dbutil/windows/dbuwindow.h"
#include "admin/dbutil/windows/register.h"
#include "core/register.h"
#include "platform/dbf/table.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/shell.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/boxes.h"
#include "ui/grid/browser.h"
#include "ui/register.h"
#include "util/testkit.h"

namespace dbutil_x11_qt_test {

using rt::Value;

namespace {

// Set in the environment of the child process. It makes the outer test skip there and the driven
// test skip everywhere else.
const char* const kChildFlag = "VRQ_X11_DBUTIL_CHILD";

// A bare shell window that stands in for the application's main window; its one addition is the
// utility's commands.
class DBUXMAIN : public gui::SHELLWINDOW {
    RT_CLASS(DBUXMAIN)
};
const rt::Class& DBUXMAIN::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        const rt::Class& k = rt::ClassDef<DBUXMAIN>("DBUXMAIN", gui::SHELLWINDOW::static_class()).creatable().build();
        // The commands are added inside the static's initialiser, so they go onto the class once,
        // however often static_class is called.
        dbutil_windows::add_commands(k);
        return k;
    }();
    return c;
}

std::string make_table(const testkit::TempDir& dir, const std::string& name, const std::vector<dbf::FieldDef>& fields,
                       const std::vector<std::vector<std::string>>& rows) {
    const std::string path = dir.file(name + ".DBF");
    dbf::Table::create(path, fields);
    // The table is written through a handle of its own and closed before the path is returned, so
    // that open_entry finds a complete file.
    auto t = dbf::Table::open(path, false, false);
    std::string buf(t->record_length(), ' ');
    for (const auto& row : rows) {
        t->blank_record(buf.data());
        for (size_t i = 0; i < row.size(); ++i) t->put(buf.data(), i, Value(row[i]));
        t->append_record(buf.data());
    }
    t->commit();
    t->close();
    return path;
}

}  // namespace

TEST(DbUtilOnX, TheUtilityAndItsBrowserAtTwoScreenSizes) {
    // Without this skip the child process would start X servers and children of its own.
    if (std::getenv(kChildFlag)) GTEST_SKIP() << "the windows' own process";
    screenkit::expect_shots_on_x_servers("dbutil", "VRQ_X11_DBUTIL_SIZE", "DbUtilOnXServer.*", kChildFlag);
}

// Runs in the process the test above starts, on its X server.
TEST(DbUtilOnXServer, Driven) {
    if (!std::getenv(kChildFlag)) GTEST_SKIP() << "runs on the X server the test above starts";
    const auto [width, height] = screenkit::child_screen("VRQ_X11_DBUTIL_SIZE");
    const std::string shot = "dbutil-" + std::to_string(width) + "-x11.png";
    testkit::TempDir dir;
    // The classes have to be known before a window is made by name. DBUXMAIN is registered last,
    // by calling static_class, because nothing else refers to it before rt::create.
    rt::register_library();
    ui::register_classes();
    core::register_classes();
    dbutil_windows::register_classes();
    DBUXMAIN::static_class();
    // The Qt backend must be in place before the first window is created.
    gui::Model::reset(qtgui::make_qt_backend());
    {
        // The inner block ends before the model is reset below, so the frame and the boxes are let
        // go while the Qt backend still exists.
        ui::WindowBoxes boxes;
        rt::settings().default_dir = dir.win();
        const std::string party = make_table(dir, "PARTY", {{"CODE", 'C', 4, 0}, {"TOWN", 'C', 4, 0}},
                                             {{"P1", "T1"}, {"P2", "T1"}});
        const std::string town = make_table(dir, "TOWN", {{"TOWN", 'C', 4, 0}, {"TNAME", 'C', 10, 0}}, {{"T1", "Pune"}});
        rt::Ref<rt::Object> frame = rt::create("DBUXMAIN"_sym);
        rt::send(*frame, "SHOW"_sym);
        rt::send(*frame, "DBUSHOW"_sym);
        DBUWINDOW* dbu = nullptr;
        // DBUSHOW hands back no window here, so the utility is looked up among the frame's
        // children.
        for (gui::WINDOW* c : dynamic_cast<gui::SHELLWINDOW*>(frame.get())->children_windows())
            if (auto* w = dynamic_cast<DBUWINDOW*>(c)) dbu = w;
        ASSERT_NE(dbu, nullptr);
        dbu->add_entry(dbutil::open_entry(party));
        dbu->add_entry(dbutil::open_entry(town));
        // The items are the root (1), PARTY (2) and TOWN (3). From the root, one Down has to land
        // on PARTY.
        dbu->tree()->select(1);
        // A failed ASSERT leaves just the step it stands in, so this flag tells whether the last
        // step was reached.
        bool finished = false;
        std::function<void(std::function<bool()>, std::function<void()>, int)> when;
        // Tries `ready` every 100 ms and runs `then` 200 ms later. It runs `then` when the tries
        // are used up as well, so the next step's own checks report what is missing; 50 tries wait
        // about five seconds.
        when = [&](std::function<bool()> ready, std::function<void()> then, int tries) {
            if (tries > 0 && !ready()) {
                // The two functions are copied because the timer fires after this call has
                // returned. `when` is taken by reference and lives until the main loop has ended.
                qtgui::after(100, [=, &when] { when(ready, then, tries - 1); });
                return;
            }
            qtgui::after(200, then);
        };
        auto field_rows = [&] {
            return dynamic_cast<gui::LISTVIEW*>(ui::control(*dbu, "ODCFIELDLIST"_sym).object_value())->rows;
        };
        // Declared together so that each step can refer to the next one before it is defined.
        std::function<void()> down, browse, done;
        down = [&] {
            EXPECT_TRUE(qtgui::widget_visible(*dbu));
            EXPECT_TRUE(screenkit::inside(qtgui::widget_screen_rect(*dbu), width, height));
            // The click gives the tree the keyboard focus, without which the Down key would go
            // elsewhere.
            qtgui::click(*dbu->tree());
            qtgui::after(200, [&] {
                dbu->tree()->select(1);
                qtgui::key(gui::VK_DOWN);
                // Item 2 is PARTY, which has two fields, so both the selection and the refilled
                // list are waited for.
                when([&] { return dbu->tree()->selected == 2 && field_rows().size() == 2; }, browse, 50);
            });
        };
        browse = [&] {
            ASSERT_EQ(field_rows().size(), 2u);
            EXPECT_EQ(field_rows()[0][0], "CODE");
            rt::send(Value(dbu), "BROWSEVIEW"_sym);
            when([&] { return gui::model().focus() != nullptr; }, done, 30);
        };
        done = [&] {
            DBUBROWSER* b = nullptr;
            // The browser may be a top window or a child of the frame, so both lists are searched.
            for (gui::WINDOW* w : gui::model().top_windows())
                if (auto* x = dynamic_cast<DBUBROWSER*>(w)) b = x;
            for (gui::WINDOW* c : dynamic_cast<gui::SHELLWINDOW*>(frame.get())->children_windows())
                if (auto* x = dynamic_cast<DBUBROWSER*>(c)) b = x;
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(qtgui::widget_visible(*b));
            EXPECT_TRUE(screenkit::inside(qtgui::widget_screen_rect(*b), width, height));
            auto rows = b->grid()->shown_texts();
            ASSERT_FALSE(rows.empty());
            // Two fields of PARTY and two of TOWN; index 3 is TNAME, which shows the town that
            // belongs to code T1.
            ASSERT_EQ(rows[0].size(), 4u);
            EXPECT_EQ(rt::alltrim(rows[0][3]), "Pune");
            EXPECT_TRUE(qtgui::save_screen_png(shot));
            rt::send(*b, "DESTROY"_sym);
            // The structure editor, modal: looked at from inside its loop.
            bool seen = false;
            // The timer has to be set before DATABASECREATE is sent, since that call does not
            // return until the dialog closes. The callback runs inside the dialog's own loop and
            // closes it with PBCANCEL.
            qtgui::after(500, [&] {
                DATASTRUWINDOW* e = nullptr;
                for (gui::WINDOW* x : gui::model().top_windows())
                    if (auto* y = dynamic_cast<DATASTRUWINDOW*>(x)) e = y;
                // When no editor is found, `seen` stays false and the check after DATABASECREATE
                // reports it.
                if (!e) return;
                seen = true;
                EXPECT_TRUE(qtgui::widget_visible(*e));
                EXPECT_TRUE(screenkit::inside(qtgui::widget_screen_rect(*e), width, height));
                auto shown = e->grid()->shown_texts();
                EXPECT_EQ(shown.size(), 2u);
                if (!shown.empty()) {
                    EXPECT_EQ(rt::alltrim(shown[0][0]), "CODE");
                }
                EXPECT_TRUE(qtgui::save_screen_png("datastru-" + std::to_string(width) + "-x11.png"));
                rt::send(Value(e), "PBCANCEL"_sym);
            });
            rt::send(Value(dbu), "DATABASECREATE"_sym);
            EXPECT_TRUE(seen) << "the structure editor was not shown";
            finished = true;
            rt::send(Value(dbu), "DESTROY"_sym);
            gui::model().backend().quit_main_loop();
        };
        // Starts the chain. `down` is copied into the call, so this has to come after the steps
        // are defined.
        when([&] { return qtgui::widget_visible(*dbu); }, down, 100);
        // Ends the loop after 30 seconds if a step stopped early; `finished` is then still false
        // and the test fails instead of hanging.
        qtgui::after(30000, [] { gui::model().backend().quit_main_loop(); });
        gui::model().backend().run_main_loop();
        EXPECT_TRUE(finished) << "the steps did not come to their end";
    }
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace dbutil_x11_qt_test

// The exported document list on a real X server, at 1024 x 768 and at
// 1280 x 1024: the test starts Xvfb and runs the window in a process of its
// own on it. The path, series, date and party are typed into the window;
// a click on "Show Details" lists the sender's three documents, a click on
// "Select &All" ticks them, the window lies whole on the screen, and Esc
// with Ctrl held leaves it open while Esc alone closes it. Pictures are kept
// in the build folder (invoiceselection-<width>-x11.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "admin/register.h"
#include "core/register.h"
#include "exchange/windows/invoiceselection.h"
#include "exchange/windows/register.h"
#include "platform/dbf/table.h"
#include "platform/gui/control.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/shell.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/register.h"
#include "ui/boxes.h"
#include "ui/grid/browser.h"
#include "ui/register.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/testkit.h"

namespace invoiceselection_x11_qt_test {

using rt::Value;

namespace {

// Set only in the child process. It makes the two tests exclude each other: the first skips in the
// child, so that the child does not start children of its own, and the second skips without it.
const char* const kChildFlag = "VRQ_X11_INVSEL_CHILD";

// A real shell window to serve as the frame on the X server; it also answers the request for the
// per-user parameter sets.
class INVSELXMAIN : public gui::SHELLWINDOW {
    RT_CLASS(INVSELXMAIN)
public:
    Value GETURFILETABLE(rt::Args) { return Value(rt::create("URFILESERVER"_sym)); }
};
const rt::Class& INVSELXMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<INVSELXMAIN>("INVSELXMAIN", gui::SHELLWINDOW::static_class())
                                    .creatable()
                                    .method("GETURFILETABLE", &INVSELXMAIN::GETURFILETABLE)
                                    .build();
    return c;
}

// Writes two records for each of three documents. Each record has "Detail" as its TRNTYPE; the
// header record of a document is marked here by item number 0. FIELDID is left blank.
void sender_table(const std::string& path) {
    dbf::Table::create(path, {{"DOCSR", 'C', 1, 0},
                              {"DOCSEQNO", 'C', 10, 0},
                              {"DOCISEQNO", 'N', 5, 0},
                              {"TRNTYPE", 'C', 20, 0},
                              {"COLUMNID", 'C', 20, 0},
                              {"VALUE", 'C', 50, 0},
                              {"FIELDID", 'C', 10, 0}});
    auto t = dbf::Table::open(path, false, false);
    std::string buf(t->record_length(), ' ');
    for (int d = 1; d <= 3; ++d)
        for (int item = 0; item <= 1; ++item) {
            t->blank_record(buf.data());
            const Value cells[] = {Value("A"), Value(std::to_string(d)), Value(item), Value("Detail"),
                                   Value(item ? "Product Code" : "Net Amount"), Value(item ? "P1" : "100")};
            for (size_t i = 0; i < 6; ++i) t->put(buf.data(), i, cells[i]);
            t->append_record(buf.data());
        }
    t->commit();
    t->close();
}

}  // namespace

TEST(InvoiceSelectionOnX, TheExportedDocumentListAtTwoScreenSizes) {
    if (std::getenv(kChildFlag)) GTEST_SKIP() << "the window's own process";
    // Starts the second test in a process of its own and tells it the screen's size through the
    // named variable, which child_screen reads there; both places must use the same name.
    screenkit::expect_shots_on_x_servers("invoiceselection", "VRQ_X11_INVSEL_SIZE", "InvoiceSelectionOnXServer.*", kChildFlag);
}

// Runs in the process the test above starts, on its X server.
TEST(InvoiceSelectionOnXServer, Driven) {
    if (!std::getenv(kChildFlag)) GTEST_SKIP() << "runs on the X server the test above starts";
    const auto [width, height] = screenkit::child_screen("VRQ_X11_INVSEL_SIZE");
    const std::string shot = "invoiceselection-" + std::to_string(width) + "-x11.png";
    testkit::TempDir dir;
    // The child runs without a fixture, so it registers itself each library whose classes are
    // created by name below.
    rt::register_library();
    ui::register_classes();
    core::register_classes();
    tables::register_classes();
    admin::register_classes();
    exchange_windows::register_classes();
    INVSELXMAIN::static_class();
    // The Qt backend has to be in place before the first window is created.
    gui::Model::reset(qtgui::make_qt_backend());
    {
        // The block around this and all that follows ends the life of the boxes, the frame and the
        // window before the backend is exchanged at the end.
        ui::WindowBoxes boxes;
        // The company's folder is the parent of SENDER: the window refuses a DOCEXPO.DBF that lies
        // in the current folder itself.
        rt::settings().default_dir = dir.win();
        std::filesystem::create_directories(dir.file("SENDER"));
        sender_table(dir.file("SENDER/DOCEXPO.DBF"));
        rt::Ref<rt::Object> frame = rt::create("INVSELXMAIN"_sym);
        GOMAINWINDOW = Value(frame);
        rt::send(*frame, "SHOW"_sym);
        auto w = rt::ref_cast<exchange_windows::INVOICESELECTIONWINDOW>(
            rt::create("INVOICESELECTIONWINDOW"_sym, {Value(frame), Value(), Value(), Value("O")}));
        ASSERT_TRUE(w);
        rt::send(*w, "SHOW"_sym);
        auto ctl = [&](const char* m) -> gui::Element& {
            return *dynamic_cast<gui::Element*>(ui::control(*w, rt::Symbol(m)).object_value());
        };
        rt::assign(ui::control(*w, "ODCPATH"_sym), gui::msg::TEXTVALUE(), Value(dir.win() + "SENDER\\DOCEXPO.DBF"));
        rt::assign(ui::control(*w, "ODCINVSR"_sym), gui::msg::TEXTVALUE(), Value("B"));
        rt::assign(ui::control(*w, "ODCINVDATE"_sym), gui::msg::VALUE(),
                   Value::date(rt::ymd_to_day(2026, 1, 12)));
        rt::assign(ui::control(*w, "ODCSUPCODE"_sym), gui::msg::TEXTVALUE(), Value("PT0042"));
        auto* grid = dynamic_cast<ui::TBBROWSER*>(ui::control(*w, "ODCINVOICESELECTIONBROWSER"_sym).object_value());
        ASSERT_NE(grid, nullptr);
        bool finished = false;
        std::function<void(std::function<bool()>, std::function<void()>, int)> when;
        // Asks ready() every 100 ms, at most `tries` times, and then runs the step 200 ms later.
        // It goes on even when the tries are used up, so each step must check for itself that its
        // condition holds; 50 tries make about five seconds.
        when = [&](std::function<bool()> ready, std::function<void()> then, int tries) {
            if (tries > 0 && !ready()) {
                // The conditions and steps are copied into the timer's function, since this call
                // has returned when it runs. `when` is taken by reference, which holds because the
                // main loop runs while it is still in scope.
                qtgui::after(100, [=, &when] { when(ready, then, tries - 1); });
                return;
            }
            qtgui::after(200, then);
        };
        auto ticked = [&] {
            int n = 0;
            for (const Value& r : w->AHEADDATA) n += rt::is_true(r.array_value().get(1));
            return n;
        };
        // Declared together before they are filled, because each step names the next one; none
        // runs until the main loop does.
        std::function<void()> show, tick, esc, done;
        show = [&] {
            EXPECT_TRUE(screenkit::inside(qtgui::widget_screen_rect(*w), width, height));
            qtgui::click(ctl("OCCPBSHOWDETAILS"));
            when([&] { return grid->shown_texts().size() == 3; }, tick, 50);
        };
        tick = [&] {
            const auto rows = grid->shown_texts();
            ASSERT_EQ(rows.size(), 3u);
            EXPECT_EQ(rt::alltrim(rows[0][1]), "A");
            EXPECT_EQ(rt::alltrim(rows[2][2]), "3");
            // The fourth column shows the party typed into the window, which the exported table
            // does not contain.
            EXPECT_EQ(rt::alltrim(rows[0][3]), "PT0042");
            qtgui::click(ctl("OCCPBSELECTALL"));
            when([&] { return ticked() == 3; }, esc, 50);
        };
        esc = [&] {
            EXPECT_EQ(ticked(), 3);
            EXPECT_TRUE(qtgui::save_screen_png(shot));
            // Puts the grid in front of the keys that follow, so that Esc is tried from within the
            // list.
            qtgui::click(*grid);
            qtgui::key_hold(gui::VK_CONTROL, true);
            qtgui::key(gui::VK_ESCAPE);
            // Ctrl must be released again, or the Esc that should close the window would count as
            // Ctrl+Esc too.
            qtgui::key_hold(gui::VK_CONTROL, false);
            // Leaves 300 ms in which a wrongly closed window would have gone, before it is asked
            // whether it is alive.
            qtgui::after(300, [&] {
                EXPECT_TRUE(w->alive()) << "Ctrl+Esc closed the window";
                qtgui::key(gui::VK_ESCAPE);
                when([&] { return !w->alive(); }, done, 30);
            });
        };
        done = [&] {
            EXPECT_FALSE(w->alive()) << "Esc did not close the window";
            finished = true;
            gui::model().backend().quit_main_loop();
        };
        when([&] { return qtgui::widget_visible(*w); }, show, 100);
        // Ends the loop after 30 seconds whatever happens; `finished` is then still false and the
        // test fails instead of hanging.
        qtgui::after(30000, [] { gui::model().backend().quit_main_loop(); });
        gui::model().backend().run_main_loop();
        EXPECT_TRUE(finished) << "the steps did not come to their end";
        // Lets go of the global reference to the frame, which would otherwise outlast the backend
        // it was made with.
        GOMAINWINDOW = Value();
    }
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace invoiceselection_x11_qt_test

// The first edition's VAT work data rebuild on the Qt backend, at 1024 x
// 768 and 1280 x 1024 and on a real X server: the sales series picker it
// opens lies on the screen under its caption with every text in its room,
// its list offers the distributor's sales series of the work blocks, and
// the series ticked by clicking its buttons are the ones built and saved.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/context.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/window.h"
#include "platform/runtime/strfuncs.h"
#include "reports/tbwinreport.h"
#include "ui/boxes.h"
#include "ui/dialogs/selection.h"
#include "ui/qtcompany_testkit.h"
#include "util/params.h"
#include "util/ui.h"

namespace vatdata_qt_test {

using rt::Value;

// The test body skips itself unless this variable is set. The same name goes to the macro below
// together with the test's full name, so the three must stay in step.
const char* const kScreenEnv = "VRQ_VATDATA_SCREEN";

// The picker on the toolkit; the questions and boxes kept.
class PickerUi : public ui::WindowUi {
public:
    // Every box in the order shown, as "caption:text" or "error:text". The test compares the whole
    // list, so an unexpected box fails it too.
    std::vector<std::string> boxes;
    void error_box(const Value&, const std::string& text) override { boxes.push_back("error:" + text); }
    void info_box(const Value&, const std::string& caption, const std::string& text) override {
        boxes.push_back(caption + ":" + text);
    }
    // Answers no at once, without a window to click, so the rebuild runs with non-posted invoices
    // left out.
    bool yes_no_box(const Value&, const std::string& caption, const std::string& text, bool) override {
        boxes.push_back(caption + ":" + text);
        return false;
    }
    // The qualified call goes straight to util::Ui's version, past any that ui::WindowUi has.
    void run_progress(const Value& owner, const std::string& caption, bool quit_allowed,
                      const std::function<void(util::Progress&)>& work) override {
        util::Ui::run_progress(owner, caption, quit_allowed, work);
    }
};

// The first picker still alive, or null. The test uses it to find the picker, to clear away one
// left open and to prove at the end that none remains.
ui::SELECTIONWINDOW* open_picker() {
    for (gui::WINDOW* w : gui::model().top_windows())
        if (auto* s = dynamic_cast<ui::SELECTIONWINDOW*>(w); s && s->alive()) return s;
    return nullptr;
}

using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(VatDataOnQt, kScreenEnv, "VatDataOnQt.SalesPickerPickedByClicks")

TEST(VatDataOnQt, SalesPickerPickedByClicks) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    Company company;
    PickerUi boxes;
    util::UiScope scope(boxes);
    rt::assign(GOKNCONST, "PCOMP"_sym, Value("1"));
    {
        auto vn = table("VNTYPE"_sym);
        // Sales series of the work blocks, a purchase series, and a sales
        // series without a work block.
        row(*vn, {{"VTSERIES", Value("1SA")}, {"VTNAME", Value("Distribution Sales")}, {"VTWBLOCK", Value("A")}});
        row(*vn, {{"VTSERIES", Value("1CA")}, {"VTNAME", Value("Wholesale Cash Memo")}, {"VTWBLOCK", Value("A")}});
        row(*vn, {{"VTSERIES", Value("1PA")}, {"VTNAME", Value("Purchase Invoice")}, {"VTWBLOCK", Value("A")}});
        row(*vn, {{"VTSERIES", Value("1SB")}, {"VTNAME", Value("Sales Branch")}, {"VTWBLOCK", Value("")}});
        vn->CLOSE();
    }
    auto report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym));
    // An ASSERT in a callback leaves only that callback, so this flag is what tells the test body
    // that the picker was really reached.
    bool seen = false;
    // The timer for the clicks must be set before the rebuild is sent: the send does not return
    // while the picker waits for an answer, so the clicks have to arrive during it.
    qtgui::after(0, [&] {
        qtgui::after(300, [&] {
            ui::SELECTIONWINDOW* w = open_picker();
            ASSERT_NE(w, nullptr);
            seen = true;
            const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
            ASSERT_TRUE(d.ok);
            EXPECT_EQ(d.title, "Select Sales Series");
            EXPECT_LE(d.title_need, d.title_room);
            EXPECT_GE(d.frame.x, 0);
            EXPECT_GE(d.frame.y, 0);
            EXPECT_LE(d.frame.x + d.frame.width, company.screen.width);
            EXPECT_LE(d.frame.y + d.frame.height, company.screen.height);
            for (const qtgui::DrawnControl& c : d.controls)
                if (c.visible && c.kind == qtgui::DrawnControl::Button) {
                    EXPECT_LE(c.need_width, c.room_width) << c.key << " \"" << c.text << "\"";
                }
            gui::Element* list = w->control("SELECTIONLIST"_sym);
            ASSERT_NE(list, nullptr);
            // Each name in its full width, then the series.
            std::vector<std::string> offered;
            for (const std::vector<std::string>& r : qtgui::grid_texts(*list))
                if (!r.empty()) offered.push_back(rt::rtrim(r.back()));
            // Names are padded to a common width: 18 characters and three blanks, or 19 and two,
            // put both codes after 21 characters.
            EXPECT_EQ(offered, (std::vector<std::string>{"Distribution Sales   1SA", "Wholesale Cash Memo  1CA"}));
            // Holds the window pointer by value because the OK timer runs after this callback has
            // ended. A missing button is passed over here and shows up in the checks on the
            // result.
            auto click = [w](const char* b) {
                if (gui::Element* e = w->control(rt::Symbol(b))) qtgui::click(*e);
            };
            click("PBSELECTALL");
            qtgui::after(200, [click] { click("PBOK"); });
            // Should the OK click not close the picker, it is destroyed after three seconds so
            // that the send can return.
            qtgui::after(3000, [] {
                if (ui::SELECTIONWINDOW* left = open_picker()) rt::send(*left, "DESTROY"_sym);
            });
        });
        // Of the four kinds only sales is asked for, so a single picker opens; the last argument
        // turns the building on.
        const Value r = rt::send(*report, "KNTRNDATATOVATHDR"_sym,
                                 {day(2024, 5, 1), day(2024, 5, 31), Value(true), Value(false), Value(false),
                                  Value(false), Value(true), Value(true), Value(true)});
        EXPECT_TRUE(rt::is_true(r));
        gui::model().backend().quit_main_loop();
    });
    // The 15-second timer ends a hung loop but can outlive this test. It shares this flag, cleared
    // once the loop returns, so a late firing does not stop a later test's loop.
    auto current = std::make_shared<bool>(true);
    qtgui::after(15000, [current] {
        if (*current) gui::model().backend().quit_main_loop();
    });
    gui::model().backend().run_main_loop();
    *current = false;
    EXPECT_TRUE(seen);
    EXPECT_EQ(open_picker(), nullptr);
    EXPECT_EQ(report->TRNVATSERIES, "1SA/1CA/");
    EXPECT_EQ(boxes.boxes, (std::vector<std::string>{"Include:Do You Want to Include Non-Posted Invoices",
                                                     "Regenerate Data:Completed"}));
    // Five saved texts: the choice of each of the four kinds, sales first, then the list of series
    // built.
    Value saved[5];
    ASSERT_TRUE(RESTPARAMSREP(Value("VatFrmSR.REP"), {&saved[0], &saved[1], &saved[2], &saved[3], &saved[4]}));
    EXPECT_EQ(rt::string_or_empty(saved[0]), "1SA/1CA/");
}

}  // namespace vatdata_qt_test

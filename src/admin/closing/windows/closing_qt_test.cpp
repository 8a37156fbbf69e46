// The year closing's options window on the Qt backend: "Close Financial
// Year" with its closing date, ten options (the sales persons' row shown)
// and the two progress lines drawn whole at 1024 x 768 and at 1280 x 1024,
// offscreen and on a real X server; Exit closes it and writes nothing. The
// second edition's window likewise, with its twelve rows of a company that
// keeps the first edition's wholesale tables; the second edition's closing
// progress window with its two bars and its longest texts; the windows of
// the opening balance imports. (The main window's commands that open them
// are the program's, tested there.)
#include <gtest/gtest.h>

#include <memory>

#include "admin/closing/windows/closedata.h"
#include "admin/closing/windows/importbalances.h"
#include "admin/closing/windows/qxclosedata.h"
#include "admin/register.h"
#include "core/register.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/window.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/register.h"
#include "ui/qtcompany_testkit.h"
#include "ui/register.h"
#include "util/context.h"

// The qtcompany kit declares this function and this program defines it, with the classes its
// windows need. closing_windows registers the ui classes again, so registering must bear
// repetition.
void qtcompany::register_classes() {
    ui::register_classes();
    core::register_classes();
    tables::register_classes();
    admin::register_classes();
    closing_windows::register_classes();
}

namespace closing_qt_test {

using rt::Value;

// The tests that draw run only when this variable is set and are skipped otherwise;
// VRQ_AT_TWO_SCREEN_SIZES below is given the same name.
const char* const kScreenEnv = "VRQ_CLOSING_SCREEN";

using screenkit::expect_drawn_whole;

// Finds the first living parameter window, or null. It goes by the window's class and not by its
// caption, so it serves the closings of both editions and the balance imports; the tests open
// these one at a time.
gui::WINDOW* options_window() {
    for (gui::WINDOW* w : gui::model().top_windows())
        if (w->alive() && rt::is_instance_of(*w, "PARAMETERWINDOW"_sym)) return w;
    return nullptr;
}

using namespace qtcompany;

// The last argument is the name of the test below as text. Renaming the test means changing it
// here too, as the compiler does not compare the two.
VRQ_AT_TWO_SCREEN_SIZES(ClosingOnQt, kScreenEnv, "ClosingOnQt.OptionsWindowDrawnWhole")

TEST(ClosingOnQt, OptionsWindowDrawnWhole) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    company.set("ENDFY"_sym, day(2026, 3, 31));
    company.set("STARTFY"_sym, day(2025, 4, 1));
    // Brings in the row for the sales persons' bills, so the window is measured at its fullest.
    rt::assign(GOSYSCONST, "SPOUTSTANDING"_sym, Value(true));
    closing_windows::register_classes();
    bool seen = false;
    // Shared and not a plain local, because the timer of 15 seconds can outlive the test: its copy
    // of the pointer keeps the flag alive. seen can be a local, as it is used by the timer that
    // runs within SHOW.
    auto late = std::make_shared<bool>(false);
    // SHOW blocks until the window closes, so the checks are queued beforehand and run from the
    // event loop once the window is up.
    qtgui::after(0, [&] {
        gui::WINDOW* w = options_window();
        // In a lambda a failed ASSERT leaves just the lambda. seen then stays false, and the check
        // after SHOW reports it.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->caption(), "Close Financial Year");
        seen = true;
        // Lets waiting events be handled before the drawing is measured.
        pump();
        expect_drawn_whole(qtgui::drawn_window(*w));
        Value self(w);
        for (const char* name : {"MCLOSINGDATE", "LRECALCPRODBAL", "MDELPACK", "MTRANSUNPAIDBILLS", "MPROGRESS1"})
            EXPECT_TRUE(rt::send(self, "GETCONTROL"_sym, {Value(rt::Symbol(name))}).is_object()) << name;
        // Exit ends the modal window, and with it the SHOW call below.
        rt::send(self, "PUSHEXITBUTTON"_sym);
    });
    // A way out if Exit does not work: after 15 seconds the window is destroyed, so the test fails
    // through late instead of hanging.
    qtgui::after(15000, [late] {
        if (gui::WINDOW* w = options_window()) {
            *late = true;
            rt::send(*w, "DESTROY"_sym);
        }
    });
    rt::Ref<rt::Object> c = rt::create("CLOSEDATA"_sym);
    rt::send(*c, "SHOW"_sym, {GOMAINWINDOW});
    EXPECT_TRUE(seen);
    EXPECT_FALSE(*late) << "the window did not close";
    EXPECT_TRUE(company.quiet.boxes.empty());
}

VRQ_AT_TWO_SCREEN_SIZES(QxClosingOnQt, kScreenEnv, "QxClosingOnQt.OptionsWindowDrawnWhole")

TEST(QxClosingOnQt, OptionsWindowDrawnWhole) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    company.set("ENDFY"_sym, day(2026, 3, 31));
    company.set("STARTFY"_sym, day(2025, 4, 1));
    company.set("COMDATAKNQX"_sym, Value(true));
    closing_windows::register_classes();
    bool seen = false;
    auto late = std::make_shared<bool>(false);
    qtgui::after(0, [&] {
        gui::WINDOW* w = options_window();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->caption(), "Close Financial Year");
        seen = true;
        pump();
        expect_drawn_whole(qtgui::drawn_window(*w));
        Value self(w);
        // A sample of the second edition's fields; they have other names than the first edition's,
        // though the caption is the same.
        for (const char* name : {"MDATE", "NEGATIVEBAL", "TRANSFERWHCHLN", "TRANSFERWHRTN", "LUPDATEBALANCES"})
            EXPECT_TRUE(rt::send(self, "GETCONTROL"_sym, {Value(rt::Symbol(name))}).is_object()) << name;
        rt::send(self, "PUSHEXITBUTTON"_sym);
    });
    // The same way out as in the first edition's test, with a flag of its own that outlives the
    // function.
    qtgui::after(15000, [late] {
        if (gui::WINDOW* w = options_window()) {
            *late = true;
            rt::send(*w, "DESTROY"_sym);
        }
    });
    rt::Ref<rt::Object> c = rt::create("CCLOSEDATA"_sym);
    // This class opens its window with DRAWWINDOW, which takes no owner here and also blocks until
    // Exit.
    rt::send(*c, "DRAWWINDOW"_sym);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(*late) << "the window did not close";
    EXPECT_TRUE(company.quiet.boxes.empty());
}

VRQ_AT_TWO_SCREEN_SIZES(QxClosingProgressOnQt, kScreenEnv, "QxClosingProgressOnQt.TwoBarsDrawnWhole")

TEST(QxClosingProgressOnQt, TwoBarsDrawnWhole) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    // Unlike the options windows this one does not block when shown. The test therefore drives it
    // directly, without timers, and destroys it itself at the end.
    rt::Ref<gui::WINDOW> w = rt::ref_cast<gui::WINDOW>(rt::create("MULTISCROLLBARWINDOW"_sym, {GOMAINWINDOW}));
    ASSERT_TRUE(w);
    rt::assign(Value(w), "CAPTION"_sym, Value("Close Financial Year . . ."));
    rt::send(*w, "SHOW"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(true)});
    // The longest texts of the closing's steps and of a step's records.
    rt::send(*w, "UPDATEMAINVALUE"_sym, {Value(11), Value(21), Value("Updating Pending Wholesale Challans...")});
    rt::send(*w, "UPDATEVALUE"_sym,
             {Value(640), Value(1000), Value("Updating Product Balances...  PARACETAMOL 500 MG TAB")});
    pump();
    EXPECT_EQ(w->caption(), "Close Financial Year . . .");
    expect_drawn_whole(qtgui::drawn_window(*w));
    rt::send(*w, "DESTROY"_sym);
}

VRQ_AT_TWO_SCREEN_SIZES(ImportBalancesOnQt, kScreenEnv, "ImportBalancesOnQt.WindowsDrawnWhole")

TEST(ImportBalancesOnQt, WindowsDrawnWhole) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    company.set("SDATE"_sym, day(2014, 4, 1));
    rt::assign(GOSYSCONST, "PTPRMPT"_sym, Value("Patient "));
    rt::assign(GOSYSCONST, "BHPRMPT"_sym, Value("Batch "));
    rt::assign(GOSYSCONST, "CONTROLSTOCK"_sym, Value("3"));
    closing_windows::register_classes();
    qtcompany::table("COMPANY"_sym)->CLOSE();
    // What differs between the import windows: the class to create, the caption expected and the
    // controls that must be there.
    struct Case {
        const char* cls;
        const char* caption;
        std::vector<const char*> controls;
    };
    const Case cases[] = {
        {"IMPPTBAL", "Import Patient Balance", {"MCOMPANY", "LUPDATE"}},
        {"CIMPPDBAL", "Import Product Op. Balance", {"MCOMPANY", "MZEROBALANCE", "MNEGATIVEBAL"}},
    };
    // Each pass has its own seen and late, so a timer still waiting from the pass before cannot
    // set the flag of this one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        bool seen = false;
        auto late = std::make_shared<bool>(false);
        qtgui::after(0, [&] {
            gui::WINDOW* w = options_window();
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->caption(), c.caption);
            seen = true;
            pump();
            expect_drawn_whole(qtgui::drawn_window(*w));
            Value self(w);
            // A missing control is reported with its name, and the loop goes on to the next one.
            for (const char* name : c.controls)
                EXPECT_TRUE(rt::send(self, "GETCONTROL"_sym, {Value(rt::Symbol(name))}).is_object()) << name;
            rt::send(self, "PUSHEXITBUTTON"_sym);
        });
        qtgui::after(15000, [late] {
            if (gui::WINDOW* w = options_window()) {
                *late = true;
                rt::send(*w, "DESTROY"_sym);
            }
        });
        rt::Ref<rt::Object> o = rt::create(rt::Symbol(c.cls));
        // Blocks like the closing's SHOW, so one window is closed before the next case opens its
        // own.
        rt::send(*o, "SHOW"_sym, {GOMAINWINDOW});
        EXPECT_TRUE(seen);
        EXPECT_FALSE(*late) << "the window did not close";
    }
    // Checked once after both cases: opening and leaving the windows must not bring up a message.
    EXPECT_TRUE(company.quiet.boxes.empty());
}

}  // namespace closing_qt_test

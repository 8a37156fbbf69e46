// The balance inquiry window on the Qt backend over a distributor's chart:
// the query edits above the grid, the accounts a station query lists with
// their totals below, drawn whole at 1024 x 768 and at 1280 x 1024, and on
// a real X server: every text in its room, no control over another, the
// window on the screen.
#include <gtest/gtest.h>

#include <map>

#include "accounts/windows/inquiry/balancewindow.h"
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
#include "ui/grid/browser.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace inquirebalance_qt_test {

using rt::Value;

// Opens the balance inquiry over three accounts, asks for the station DELHI and checks the drawn
// window and the rows listed. As the body needs a prepared screen, it runs only with this
// environment variable set, which the macro below is given together with the test's name. The
// window is opened without a modal loop, so the test works in a straight line and calls pump to
// let Qt catch up before it looks at the result.
const char* const kScreenEnv = "VRQ_INQBAL_SCREEN";

using screenkit::expect_drawn_whole;

using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(InquireBalanceOnQt, kScreenEnv, "InquireBalanceOnQt.DrawnWithItsAccounts")

TEST(InquireBalanceOnQt, DrawnWithItsAccounts) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    // Sets up the installation, shell and quiet message sink in one object. The references below
    // point into it, so it has to live to the end of the test.
    qtcompany::Company company;
    auto& quiet = company.quiet;
    auto& shell = company.shell;
    [[maybe_unused]] const gui::Size screen = company.screen;
    [[maybe_unused]] auto& folder = company.folder;
    {
        auto s = table("SCHEDULE"_sym);
        row(*s, {{"SCISNO", Value(3)}, {"SCNAME", Value("SUNDRY DEBTORS")}, {"SCCODE", Value("B")}});
        s->CLOSE();
        // The three stations try the comparison: "Delhi" and " delhi " differ from the query in
        // case and outer blanks only, while "NEW DELHI" merely contains it.
        auto a = table("ACCOUNT"_sym);
        row(*a, {{"ACISNO", Value("S12")},
                 {"ACNAME", Value("SHARMA MEDICAL STORES")},
                 {"ACSTATION", Value("Delhi")},
                 {"ACSCISNO", Value(3)},
                 {"ACOPBAL", Value(-500.0)},
                 {"ACCURBAL", Value(-1200.5)}});
        row(*a, {{"ACISNO", Value("B 4")},
                 {"ACNAME", Value("BALAJI MEDICOS")},
                 {"ACSTATION", Value(" delhi ")},
                 {"ACSCISNO", Value(3)},
                 {"ACOPBAL", Value(250.0)},
                 {"ACCURBAL", Value(0.0)}});
        row(*a, {{"ACISNO", Value("S7")},
                 {"ACNAME", Value("NEW DELHI PHARMA")},
                 {"ACSTATION", Value("NEW DELHI")},
                 {"ACSCISNO", Value(3)},
                 {"ACCURBAL", Value(800.0)}});
        a->CLOSE();
        // Opened and closed without adding a row, so the inquiry works with these tables empty.
        for (const char* t : {"ACADDRES", "GRLEDGER", "GLPART"}) table(rt::Symbol(t))->CLOSE();
    }
    auto w = rt::ref_cast<INQUIREBALANCEWINDOW>(
        rt::create("INQUIREBALANCEWINDOW"_sym, {Value(shell), Value(), Value(), Value()}));
    rt::send(*w, "SHOW"_sym);
    // Assigned directly to the station edit; the query runs only when SHOWDETAILS is sent.
    rt::assign(rt::access(Value(w), "ODCMSTATION"_sym), "VALUE"_sym, Value("DELHI"));
    rt::send(*w, "SHOWDETAILS"_sym);
    // Lets pending Qt events run, so that the window is laid out and painted before its drawn
    // state is read.
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
        expect_drawn_whole(d, {"MACISNO", "MSCISNO"});
        EXPECT_EQ(d.title, "Inquire Account Balance");
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        for (const char* key : {"MACNAME", "MSCNAME", "MSTATION", "MDRBAL1", "MCROPBAL2", "SHOWDETAILS", "INQUIRE",
                                "PBPRINT", "DESTROY", "ACCOUNTDETAIL"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        // Passes both when the edit is not drawn at all and when it is present but hidden.
        EXPECT_FALSE(by_key.count("MACISNO") && by_key["MACISNO"].visible);
        // The window knows the grid by its member name, with ODC in front, while the drawn
        // controls above are keyed without it. The cast gives null if the control is of another
        // class.
        auto* grid = dynamic_cast<ui::TBBROWSER*>(ui::control(*w, "ODCACCOUNTDETAIL"_sym).object_value());
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->shown_texts().size(), 2u);  // Delhi and " delhi ", not NEW DELHI
        // The query above the grid.
        EXPECT_LE(by_key["MDRBAL2"].rect.y + by_key["MDRBAL2"].rect.height, by_key["ACCOUNTDETAIL"].rect.y);
    }
    // The message check comes after the window is destroyed and events have run, so a message
    // raised while closing is caught too.
    rt::send(*w, "DESTROY"_sym);
    pump();
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
}

}  // namespace inquirebalance_qt_test

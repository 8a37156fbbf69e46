// The bank reconciliation list on the Qt backend over a bank account's
// lines: the strip of parameters above the grid, the balances below it and
// the line form opened at the top of the list, drawn whole at 1024 x 768
// and at 1280 x 1024, and on a real X server: every text in its room, no
// control over another, the window on the screen.
#include <gtest/gtest.h>

#include <map>

#include "accounts/windows/bank/bankreconcile.h"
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
#include "util/context.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace bankreconcile_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_BANKRECO_SCREEN";

using screenkit::expect_drawn_whole;

using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(BankReconcileOnQt, kScreenEnv, "BankReconcileOnQt.DrawnWithItsLines")

TEST(BankReconcileOnQt, DrawnWithItsLines) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    auto& quiet = company.quiet;
    auto& shell = company.shell;
    [[maybe_unused]] const gui::Size screen = company.screen;
    [[maybe_unused]] auto& folder = company.folder;
    rt::assign(GOGLOBALCONST, "STARTFY"_sym, day(2012, 4, 1));
    rt::assign(GOGLOBALCONST, "SDATE"_sym, day(2012, 4, 1));

    // The bank account and its lines: deposits and cheques of a distributor.
    {
        auto a = table("ACCOUNT"_sym);
        row(*a, {{"ACISNO", Value("SBI")}, {"ACNAME", Value("STATE BANK OF INDIA")}, {"ACOPBAL", Value(-5000.0)}});
        a->CLOSE();
        for (const char* t : {"GRLEDGER", "GLPART"}) table(rt::Symbol(t))->CLOSE();
        auto b = table("BLEDGER"_sym);
        row(*b, {{"GLVTSERIES", Value("DP ")},
                 {"GLVHNO", Value("000001")},
                 {"GLACISNO", Value("SBI")},
                 {"GLDATE", day(2012, 4, 5)},
                 {"GLBDATE", day(2012, 4, 7)},
                 {"GLAMOUNT", Value(-1250.5)},
                 {"GLPART", Value("Cash deposited by Shree Balaji Medicos")}});
        row(*b, {{"GLVTSERIES", Value("WD ")},
                 {"GLVHNO", Value("000001")},
                 {"GLACISNO", Value("SBI")},
                 {"GLDATE", day(2012, 4, 9)},
                 {"GLAMOUNT", Value(800.0)},
                 {"GLREFVNO", Value("CHQ 104512")},
                 {"GLPART", Value("Cheque to Om Distributors")}});
        b->CLOSE();
    }

    auto list = rt::ref_cast<BANKRECONCILEBROWSER>(
        rt::create("BANKRECONCILEBROWSER"_sym, {Value(shell), Value(), Value(), Value()}));
    rt::send(*list, "SHOW"_sym);
    rt::assign(rt::access(Value(list), "ODCMACISNO"_sym), "VALUE"_sym, Value("SBI"));
    rt::assign(rt::access(Value(list), "ODCMTODATE"_sym), "VALUE"_sym, day(2012, 4, 30));
    list->MACOPBAL = -5000;
    ASSERT_TRUE(list->PBOK(false));
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*list);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Bank Reconcile Information");
        ASSERT_NE(list->grid(), nullptr);
        EXPECT_EQ(list->grid()->shown_texts().size(), 2u);
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        for (const char* key :
             {"MFROMDATE", "MTODATE", "MACISNO", "MACNAME", "PBOK", "PBUPDATE", "PBINTCALC", "MBANKBAL", "MLEDGERBAL"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        // The parameters above the grid, the balances below it.
        EXPECT_LE(by_key["MTODATE"].rect.y + by_key["MTODATE"].rect.height, by_key["BROWSER"].rect.y);
        EXPECT_GE(by_key["MBANKBAL"].rect.y, by_key["BROWSER"].rect.y + by_key["BROWSER"].rect.height);
    }

    // The line form on the first line, at the top of the list.
    rt::send(list->server(), "GOTOP"_sym);
    rt::send(*list, "TBMODIFY"_sym);
    auto* form = dynamic_cast<BANKRECONCILEWINDOW*>(list->TBWINDOW.object_value());
    ASSERT_NE(form, nullptr);
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*form);
        // The form's close box is the toolkit's small title-bar glyph.
        expect_drawn_whole(d, {"TBCANCEL"});
        // Laid on the list and as wide as it.
        const qtgui::DrawnWindow dl = qtgui::drawn_window(*list);
        EXPECT_GE(d.frame.x, dl.frame.x);
        EXPECT_LE(d.frame.x + d.frame.width, dl.frame.x + dl.frame.width);
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        for (const char* key : {"MGLVHNO", "MGLBDATE", "MGLAMOUNT", "MVDTLPART"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
    }
    rt::send(*form, "TBCANCEL"_sym);
    pump();
    rt::send(*list, "TBEXIT"_sym);

    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
}

}  // namespace bankreconcile_qt_test

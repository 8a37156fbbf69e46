// The transaction inquiry on the Qt backend over a distributor's ledger: the
// query with the lines of one account below it, then the balance grid with
// the account's daily balances, drawn whole at 1024 x 768 and at
// 1280 x 1024, and on a real X server: every text in its room, no control
// over another, the window on the screen.
#include <gtest/gtest.h>

#include <map>

#include "accounts/windows/inquiry/inquirytran.h"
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

namespace inquirytran_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_INQUIRETRAN_SCREEN";

using screenkit::expect_drawn_whole;

using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(InquireTranOnQt, kScreenEnv, "InquireTranOnQt.DrawnWithItsViews")

TEST(InquireTranOnQt, DrawnWithItsViews) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    auto& quiet = company.quiet;
    auto& shell = company.shell;
    [[maybe_unused]] const gui::Size screen = company.screen;
    [[maybe_unused]] auto& folder = company.folder;
    rt::assign(GOGLOBALCONST, "STARTFY"_sym, day(2012, 4, 1));
    rt::assign(GOGLOBALCONST, "SDATE"_sym, day(2012, 4, 1));
    rt::assign(GOGLOBALCONST, "CASH"_sym, Value("CASH"));

    // A party's sale, its receipt in cash and a journal.
    {
        auto a = table("ACCOUNT"_sym);
        row(*a, {{"ACISNO", Value("P 1")}, {"ACNAME", Value("SHREE BALAJI MEDICOS")}, {"ACOPBAL", Value(-2000.0)}});
        row(*a, {{"ACISNO", Value("SAL")}, {"ACNAME", Value("SALES A/C")}});
        row(*a, {{"ACISNO", Value("CASH")}, {"ACNAME", Value("CASH A/C")}});
        a->CLOSE();
        for (const char* t : {"GLPART", "SCHEDULE"}) table(rt::Symbol(t))->CLOSE();
        auto v = table("VNTYPE"_sym);
        row(*v, {{"VTSERIES", Value("SI ")}, {"VTNAME", Value("Sales Invoice")}});
        v->CLOSE();
        auto l = table("GRLEDGER"_sym);
        struct Line {
            const char *series, *no, *isno, *account;
            int m, d;
            double amount;
        } lines[] = {{"SI ", "000001", "01", "P 1", 4, 5, -1250.5}, {"SI ", "000001", "02", "SAL", 4, 5, 1250.5},
                     {"CB ", "120410", "01", "P 1", 4, 10, 600},    {"CB ", "120410", "02", "CASH", 4, 10, -600},
                     {"JV ", "000001", "01", "P 1", 5, 2, -400},    {"JV ", "000001", "02", "SAL", 5, 2, 400}};
        for (const Line& x : lines)
            row(*l, {{"GLVTSERIES", Value(x.series)},
                     {"GLVHNO", Value(x.no)},
                     {"GLISNO", Value(x.isno)},
                     {"GLACISNO", Value(x.account)},
                     {"GLDATE", day(2012, x.m, x.d)},
                     {"GLAMOUNT", Value(x.amount)},
                     {"GLREFVNO", Value("BILL/12")}});
        l->CLOSE();
    }

    auto w =
        rt::ref_cast<INQUIRETRANWINDOW>(rt::create("INQUIRETRANWINDOW"_sym, {Value(shell), Value(), Value(), Value()}));
    ASSERT_TRUE(w);
    rt::send(*w, "SHOW"_sym);
    rt::assign(rt::access(Value(w), "ODCMACISNO"_sym), "VALUE"_sym, Value("P 1    "));
    rt::send(*w, "SHOWDETAILS"_sym);
    pump();
    auto keyed = [](const qtgui::DrawnWindow& d) {
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        return by_key;
    };
    int lines_y = -1;
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
        // 'Ref. V. No.' (284,28 48x12) reaches a dialog unit into the rule
        // of underscores under it (4,39), as its layout has it.
        expect_drawn_whole(d, {"FTREFVNO"});
        EXPECT_EQ(d.title, "Inquire Transaction");
        auto by_key = keyed(d);
        for (const char* key : {"MACISNO", "MACNAME", "MDATE1", "MNARRATION", "CHANGEPARAM", "TRANSACTIONDETAIL",
                                "PBDAILYBAL", "PBGPWISE", "DESTROY"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        EXPECT_FALSE(by_key["BALANCEDETAIL"].visible);
        EXPECT_FALSE(by_key["SHOWDETAILS"].visible);
        lines_y = by_key["TRANSACTIONDETAIL"].rect.y;
        // The query above the grid, the buttons below it.
        EXPECT_LE(by_key["MNARRATION"].rect.y + by_key["MNARRATION"].rect.height, by_key["TRANSACTIONDETAIL"].rect.y);
        EXPECT_GE(by_key["PBDAILYBAL"].rect.y,
                  by_key["TRANSACTIONDETAIL"].rect.y + by_key["TRANSACTIONDETAIL"].rect.height);
    }
    auto* lines = dynamic_cast<ui::TBBROWSER*>(rt::access(Value(w), "ODCTRANSACTIONDETAIL"_sym).object_value());
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->shown_texts().size(), 3u);

    rt::send(*w, "PBDAILYBAL"_sym);
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
        expect_drawn_whole(d, {"FTREFVNO"});
        auto by_key = keyed(d);
        EXPECT_TRUE(by_key["BALANCEDETAIL"].visible);
        EXPECT_FALSE(by_key["TRANSACTIONDETAIL"].visible);
        // In the place the lines had.
        EXPECT_EQ(by_key["BALANCEDETAIL"].rect.y, lines_y);
    }
    auto* balances = dynamic_cast<ui::TBBROWSER*>(rt::access(Value(w), "ODCBALANCEDETAIL"_sym).object_value());
    ASSERT_NE(balances, nullptr);
    EXPECT_EQ(balances->shown_texts().size(), 3u);
    rt::send(*w, "DESTROY"_sym);
    pump();

    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
}

}  // namespace inquirytran_qt_test

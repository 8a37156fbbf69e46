// The conversion of post-dated cheques into vouchers on the Qt backend: the
// deposit and the clearing windows opened by the main window's commands,
// drawn whole at 1024 x 768 and at 1280 x 1024 and on a real X server, and
// a deposit of the cheques due run from the window to its vouchers.
#include <gtest/gtest.h>

#include <map>

#include "accounts/windows/bank/pdcvoucher.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globaltable.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/qtcompany_testkit.h"
#include "util/context.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace pdcvoucher_qt_test {

using rt::Value;

// Environment variable that switches the drawing test on. The test body skips itself when it is
// unset, so a plain run of the binary does not open Qt windows here.
const char* const kScreenEnv = "VRQ_PDCVOUCHER_SCREEN";

using screenkit::expect_drawn_whole;

using qtcompany::QuietUi;
using qtcompany::day;
using qtcompany::table;
using qtcompany::row;
using qtcompany::pump;

// Indexes the drawn controls by key so the checks can ask for one by field name. If two controls
// share a key, the later one in the drawing replaces the earlier.
std::map<std::string, qtgui::DrawnControl> controls_of(const qtgui::DrawnWindow& d) {
    std::map<std::string, qtgui::DrawnControl> by_key;
    for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
    return by_key;
}

// The quoted name has to stay equal to the suite and test name of the TEST below, since the run on
// each screen picks the test by it.
VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(PdcVoucherOnQt, kScreenEnv, "PdcVoucherOnQt.DrawnAndRun")

TEST(PdcVoucherOnQt, DrawnAndRun) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    rt::SettingsScope settings_scope;
    testkit::TempDir folder;
    // The runtime library and the classes are registered before the first rt::create, which looks
    // classes up by name.
    rt::register_library();
    qtcompany::register_classes();
    // The Qt backend goes in before any window is created and before the screen size is read from
    // it.
    gui::Model::reset(qtgui::make_qt_backend());
    // Message boxes are collected in quiet.boxes instead of waiting for a user; the steps below
    // read their texts there and clear the list after each use.
    QuietUi quiet;
    util::UiScope ui_scope(quiet);
    rt::settings().default_dir = folder.win();
    rt::settings().date_format = "DD/MM/YYYY";
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    const gui::Size screen = gui::model().backend().screen_size();
    rt::assign(GOGLOBALCONST, "SCREENWIDTH"_sym, Value(screen.width));
    rt::assign(GOGLOBALCONST, "SCREENHEIGHT"_sym, Value(screen.height));
    rt::assign(GOGLOBALCONST, "MACHINEID"_sym, Value(rt::padr("PC1", 15)));
    // A fixed working date, one day after the later cheque, keeps the outcome independent of the
    // machine's clock.
    rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, day(2012, 5, 12));
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "NAME"_sym, Value("Om Pharma"));
    auto shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("SHELLWINDOW"_sym));
    // The shell spans the full width but is 40 less than the screen in height: 1024 x 768 gives a
    // shell of 1024 x 728.
    rt::assign(Value(shell), "SIZE"_sym, gui::make_dimension({screen.width, screen.height - 40}));
    rt::send(*shell, "SHOW"_sym);
    GOMAINWINDOW = Value(shell);

    {
        auto a = table("ACCOUNT"_sym);
        for (auto [code, name] : {std::pair{"HDFC", "HDFC BANK, FORT"}, std::pair{"C1", "MEHTA MEDICAL STORES"},
                                  std::pair{"REB", "REBATE ALLOWED"}, std::pair{"INT", "INTEREST RECEIVED"}})
            row(*a, {{"ACISNO", Value(code)}, {"ACNAME", Value(name)}, {"ACSCISNO", Value(1)}});
        a->CLOSE();
        for (const char* t :
             {"GRLEDGER", "GLPART", "VHEADER", "LINK", "PDCDTL", "CHQISSUE", "ACADDRES", "STDPART", "SCHEDULE"})
            table(rt::Symbol(t))->CLOSE();
        auto v = table("VNTYPE"_sym);
        // The series code is padded to three characters, and the same "BR " is chosen in the
        // window later. The voucher numbers reported at the end begin with it.
        row(*v, {{"VTSERIES", Value("BR ")}, {"VTNAME", Value("BANK RECEIPT")}, {"VTACISNO", Value("HDFC")}});
        v->CLOSE();
        auto h = table("PDCHDR"_sym);
        // Two open cheques from one party: number 100201 for 1000.00 dated 10 May 2012, and number
        // 100202 for 2000.00 dated 11 May 2012.
        for (int e : {1, 2})
            row(*h, {{"PDCSR", Value("Rp ")},
                     {"PDCSEQNO", Value(e)},
                     {"PDCDATE", day(2012, 5, 2)},
                     {"PDCACISNO", Value("C1")},
                     {"PDCAMTRECD", Value(1000.0 * e)},
                     {"PDCCHQNO", Value(std::to_string(100200 + e))},
                     {"PDCCHQDT", day(2012, 5, 9 + e)},
                     {"PDCBANK", Value("Canara Bank, Fort")},
                     {"PDCTYPE", Value("O")}});
        h->CLOSE();
    }

    // The clearing window: the note on editing amounts and "Modify PDC", no bank.
    {
        auto w = rt::ref_cast<PDCVOUCHER>(rt::create("PDCVOUCHER"_sym, {Value(shell), Value(false), Value(false)}));
        // The series passed to SHOW decides between the two windows: "Ip " opens the clearing with
        // MFACTOR at -1, while "Rp " below opens the deposit.
        rt::send(*w, "SHOW"_sym, {Value(shell), Value("Ip "), Value("PDC Clear")});
        pump();
        auto* win = dynamic_cast<gui::WINDOW*>(w->OPARAMWINDOW.object_value());
        ASSERT_NE(win, nullptr);
        const qtgui::DrawnWindow d = qtgui::drawn_window(*win);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "PDC Clear");
        auto by_key = controls_of(d);
        // count() is asked before the index operator, because indexing a std::map with a missing
        // key would add an empty control and hide the absence from later checks.
        for (const char* key : {"F2EDIT", "LMODIFY", "REBATEACNAME", "INTRACNAME", "VTSERIES"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        EXPECT_FALSE(by_key.count("BANKNAME"));
        EXPECT_EQ(w->MFACTOR, -1);
        // The clearing window is destroyed and its events are pumped through before the deposit
        // window opens, so the two never stand on the shell together.
        rt::send(*w, "DESTROY"_sym, {w->OPARAMWINDOW});
        pump();
    }

    // The deposit window.
    auto w = rt::ref_cast<PDCVOUCHER>(rt::create("PDCVOUCHER"_sym, {Value(shell), Value(false), Value(false)}));
    rt::send(*w, "SHOW"_sym, {Value(shell), Value("Rp "), Value("PDC Deposit")});
    pump();
    auto* win = dynamic_cast<gui::WINDOW*>(w->OPARAMWINDOW.object_value());
    ASSERT_NE(win, nullptr);
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*win);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "PDC Deposit");
        auto by_key = controls_of(d);
        for (const char* key : {"VPDCDATE", "PDCDATE", "SHOWALL", "PDCLIST", "BANKNAME", "REBATEACNAME", "INTRACNAME",
                                "VTSERIES", "VHNO", "PRINTPDC"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        // The reverse of the clearing window: the deposit has a bank to choose but no button for
        // modifying a cheque.
        EXPECT_FALSE(by_key.count("LMODIFY"));
        // The dates first, the voucher type below the accounts.
        EXPECT_LT(by_key["VPDCDATE"].rect.y, by_key["PDCDATE"].rect.y);
        // The y coordinate grows downwards, so the smaller value is the control placed higher.
        EXPECT_LT(by_key["INTRACNAME"].rect.y, by_key["VTSERIES"].rect.y);
    }

    // OK without cheques: refused, the window stays.
    EXPECT_FALSE(rt::is_true(rt::send(*w, "UPDATEPARAM"_sym, {w->OPARAMWINDOW})));
    ASSERT_EQ(quiet.boxes.size(), 1u);
    EXPECT_EQ(quiet.boxes.front(), "Please Select Cheques");
    // Emptied so that the count of one after the next OK covers that OK alone.
    quiet.boxes.clear();

    // The cheques due listed (the selection dialog's marks as the user
    // leaves them: all), the voucher type chosen.
    auto set = [&](const char* field, const Value& v) {
        // Looks the control up by field name and gives it the value a user's choice would return.
        // A missing control fails the check before the assignment can touch it; the ASSERT leaves
        // only this lambda.
        Value c = rt::send(w->OPARAMWINDOW, "GETCONTROL"_sym, {Value(rt::Symbol(field))});
        ASSERT_TRUE(c.is_object()) << field;
        rt::assign(c, "RETURNVALUE"_sym, v);
    };
    rt::assign(rt::send(w->OPARAMWINDOW, "GETCONTROL"_sym, {Value("VTSERIES"_sym)}), "DISPLAYVALUE"_sym, Value("BR "));
    Value print = rt::send(w->OPARAMWINDOW, "GETCONTROL"_sym, {Value("PRINTPDC"_sym)});
    rt::assign(print, "VALUE"_sym, Value(false));
    // Takes the place of the selection dialog. Both cheques, dated 10 and 11 May, fall due by 12
    // May, hence the two entries expected next.
    w->fill_cheques(day(2012, 5, 12), false, "HDFC");
    ASSERT_EQ(w->PDCRNGARRAY.size(), 2u);
    set("BANKNAME", Value("HDFC"));
    set("REBATEACNAME", Value("REB"));
    set("INTRACNAME", Value("INT"));
    // The bank can be named only where the account list class is registered, so the test settles
    // here which of two outcomes to expect, and holds for programs with and without it.
    const bool account_list = rt::is_class("ACCOUNTBROWSER"_sym);
    // FALSE is expected in both outcomes, because the window stays open even after a successful
    // conversion. The message box and the cheque array tell the outcomes apart.
    EXPECT_FALSE(rt::is_true(rt::send(*w, "UPDATEPARAM"_sym, {w->OPARAMWINDOW})));
    pump();
    ASSERT_EQ(quiet.boxes.size(), 1u) << quiet.boxes.front();
    if (!account_list) {
        // A program without the account list cannot name the bank: refused,
        // nothing written.
        EXPECT_EQ(quiet.boxes.front(), "Please Select Bank");
        EXPECT_EQ(w->PDCRNGARRAY.size(), 2u);
    } else {
        EXPECT_EQ(quiet.boxes.front(), "Converted to Voucher No(s)\r\nBR -000001\r\nBR -000002\r\n");
        // The window stays, its lists emptied for the next conversion.
        EXPECT_TRUE(w->PDCRNGARRAY.empty());
    }
    quiet.boxes.clear();
    EXPECT_TRUE(qtgui::widget_visible(*win));
    {
        auto h = table("VHEADER"_sym);
        int n = 0;
        // Counts the voucher headers on disk: one for each cheque converted, so two, or none when
        // the bank was refused.
        for (h->go_top(); !h->eof(); h->skip(1)) ++n;
        EXPECT_EQ(n, account_list ? 2 : 0);
        h->CLOSE();
    }
    rt::send(*w, "DESTROY"_sym, {w->OPARAMWINDOW});
    pump();

    // Catches a message raised while the window was being destroyed.
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
    GLOBALCLOSE();
    rt::send(*shell, "DESTROY"_sym);
    // These globals outlive the test, so they are emptied to keep later tests in the process from
    // finding this shell or company. The headless backend follows only after the shell is
    // destroyed.
    for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOCURCOMPANY, &GOMAINWINDOW}) *g = Value();
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace pdcvoucher_qt_test

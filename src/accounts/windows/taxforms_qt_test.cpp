// The VAT payment form and the fringe-benefit tax head form on the Qt
// backend over a company's entries: drawn whole at 1024 x 768 and at
// 1280 x 1024, and on a real X server: every text in its room, no control
// over another, the window on the screen.
#include <gtest/gtest.h>

#include <map>

#include "accounts/windows/tax/fbt.h"
#include "accounts/windows/tax/vatpayment.h"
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

namespace taxforms_qt_test {

using rt::Value;

// The name of the environment variable that gates the test. The screen-size macro and the skip
// check both take it from here, so the two can't drift apart.
const char* const kScreenEnv = "VRQ_TAXFORMS_SCREEN";

using screenkit::expect_drawn_whole;

using namespace qtcompany;

// The string is the suite and test name of the TEST below. Renaming the test means changing it
// here too, since the compiler does not tie the two together.
VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(TaxFormsOnQt, kScreenEnv, "TaxFormsOnQt.DrawnWithTheirEntries")

TEST(TaxFormsOnQt, DrawnWithTheirEntries) {
    // A plain run of the test program skips here. The check is for the variable's presence, so one
    // set to an empty text counts as set.
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    auto& quiet = company.quiet;
    auto& shell = company.shell;
    [[maybe_unused]] const gui::Size screen = company.screen;
    [[maybe_unused]] auto& folder = company.folder;
    // The working date lies inside the financial year of 1 April 2008 to 31 March 2009 and after
    // the deposit of 20 May entered below.
    rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, day(2008, 5, 31));
    rt::assign(GOGLOBALCONST, "STARTFY"_sym, day(2008, 4, 1));
    rt::assign(GOGLOBALCONST, "ENDFY"_sym, day(2009, 3, 31));

    // A deposit of April with its voucher, and two heads with their accounts.
    {
        // These six tables get no rows of their own. They are opened and closed before the windows
        // are made.
        for (const char* t : {"GRLEDGER", "GLPART", "VHEADER", "VNTYPE", "ACADDRES", "STDPART"})
            table(rt::Symbol(t))->CLOSE();
        auto a = table("ACCOUNT"_sym);
        // The two accounts are the targets of the links below: SBI is the deposit's VPBACISNO, and
        // CONV is the account tied to head 1.
        row(*a, {{"ACISNO", Value("SBI")}, {"ACNAME", Value("STATE BANK OF INDIA")}});
        row(*a, {{"ACISNO", Value("CONV")}, {"ACNAME", Value("CONVEYANCE EXPENSES")}});
        a->CLOSE();
        auto v = table("VATPAY"_sym);
        // The figures agree with each other because they are typed that way, not computed here:
        // due on 15 May and deposited on 20 May gives the delay of 5 days, and the 50000 due
        // equals the 50000 deposited. Change one date and VPDELAY must be changed by hand.
        row(*v, {{"VPSEQNO", Value(1)},
                 {"VPFRDATE", day(2008, 4, 1)},
                 {"VPTODATE", day(2008, 4, 30)},
                 {"VPDUEDATE", day(2008, 5, 15)},
                 {"VPDPDATE", day(2008, 5, 20)},
                 {"VPDELAY", Value(5)},
                 {"VPTAXDUE", Value(50000.0)},
                 {"VPDPAMT", Value(50000.0)},
                 {"VPLTFEE", Value(100.0)},
                 {"VPINTPAY", Value(250.0)},
                 {"VPBACISNO", Value("SBI")},
                 {"VPBRANCH", Value("CAMP, PUNE")},
                 {"VPTNAME", Value("PUNE TREASURY")},
                 {"VPCHLNNO", Value("CH 0411")},
                 {"VPREMARK", Value("VAT of April deposited")},
                 {"VPVHVTSR", Value("JV ")},
                 {"VPVHNO", Value("000001")}});
        v->CLOSE();
        auto h = table("FBTMAST"_sym);
        row(*h, {{"FBTCODE", Value(1)}, {"FBTDESC", Value("CONVEYANCE, TOUR AND TRAVEL")}, {"FBTRATE", Value(6.0)}});
        row(*h, {{"FBTCODE", Value(2)}, {"FBTDESC", Value("SALES PROMOTION")}, {"FBTRATE", Value(20.0)}});
        h->CLOSE();
        auto ac = table("FBTAC"_sym);
        // FBTCODE 1 joins this row to the first head. Head 2 stays without an account row.
        row(*ac, {{"FBTCODE", Value(1)}, {"FBTACISNO", Value("CONV")}});
        ac->CLOSE();
    }

    auto vats = rt::ref_cast<VATPAYMENTBROWSER>(rt::create("VATPAYMENTBROWSER"_sym, {Value(shell)}));
    rt::send(*vats, "SHOW"_sym);
    pump();
    {
        SCOPED_TRACE("the VAT payment list");
        expect_drawn_whole(qtgui::drawn_window(*vats));
    }
    // The list's server is put on its first row before TBMODIFY, so that the edit starts from a
    // known record, here the single deposit.
    rt::send(vats->server(), "GOTOP"_sym);
    rt::send(*vats, "TBMODIFY"_sym);
    // TBWINDOW holds the window that TBMODIFY opened. The cast gives null for a window of another
    // class, and the assertion then ends the test before the pointer is used.
    auto* vat = dynamic_cast<VATPAYMENTWINDOW*>(vats->TBWINDOW.object_value());
    ASSERT_NE(vat, nullptr);
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*vat);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "VAT Payment");
        // The drawn controls are indexed by key, so the lookup below does not depend on the order
        // in which they were drawn.
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        // The count comes first because indexing the map with an unknown key would insert a blank
        // control. A key that was not drawn fails with its name in the message.
        for (const char* key :
             {"MENTRYNO", "MCHALLANNO", "MDELAY", "MACISNO", "MACNAME", "MREMARK", "PBCREATEVOUCHER", "MVTNO"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
    }
    // The edit window is cancelled before its list is left, and the deposit's list is closed
    // before the heads' list opens.
    rt::send(*vat, "TBCANCEL"_sym);
    pump();
    rt::send(*vats, "TBEXIT"_sym);

    auto heads = rt::ref_cast<FBTMASTBROWSER>(rt::create("FBTMASTBROWSER"_sym, {Value(shell)}));
    rt::send(*heads, "SHOW"_sym);
    pump();
    {
        SCOPED_TRACE("the heads' list");
        expect_drawn_whole(qtgui::drawn_window(*heads));
    }
    // The same path as for the deposit: first row, TBMODIFY, then the window taken from TBWINDOW
    // and checked for its class.
    rt::send(heads->server(), "GOTOP"_sym);
    rt::send(*heads, "TBMODIFY"_sym);
    auto* head = dynamic_cast<FBTMASTWINDOW*>(heads->TBWINDOW.object_value());
    ASSERT_NE(head, nullptr);
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*head);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Fringe Benefit Tax Information");
    }
    rt::send(*head, "TBCANCEL"_sym);
    pump();
    rt::send(*heads, "TBEXIT"_sym);

    // No message box may have come up during the run. The text after the check is evaluated on
    // failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
}

}  // namespace taxforms_qt_test

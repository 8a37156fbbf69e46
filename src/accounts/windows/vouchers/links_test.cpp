// The link windows on a receipt line of a small company: the list opens
// straight into a new link when the line has none, the bill lookup fills
// the amount the bill and the line allow, saving posts the link and the
// caption follows, removal gives the amount back, a change waits for the
// balances' turn with its link row free, and the adjustment dialog opens
// its lists and closes with them.
#include "accounts/windows/vouchers/links.h"

#include "accounts/ledgerpost.h"
#include "accounts/testkit.h"
#include "accounts/vouchers/billlinks.h"
#include "accounts/windows/vouchers/voucherlines.h"
#include "core/testkit.h"
#include "platform/dbf/claim.h"
#include "platform/dbf/table.h"
#include "platform/gui/element.h"
#include "platform/gui/robot.h"
#include "platform/runtime/object.h"

using namespace accountstest;
using accounts::vouchers::LineKey;
using gui::test::Match;

namespace {

class LinkWindows : public PostingFixture {
protected:
    gui::test::Robot robot;

    void SetUp() override {
        PostingFixture::SetUp();
        GOMAINWINDOW = Value();
        for (const char* c : {"P01", "BANK", "SALES", "DISC"}) account(c);
        post("SA ", "1", "P01", -600, "SALES");
        post("SA ", "2", "P01", -1500, "SALES");
        post("RC ", "7", "P01", 1000, "BANK");
    }
    void post(const char* series, const char* no, const char* party, double amount, const char* other) {
        ASSERT_TRUE(
            LEDGERPOST({Value(series), Value(no), date(2024, 5, 2), Value(rt::Array{Value(party), Value(other)}),
                        Value(rt::Array{Value(amount), Value(-amount)}), Value(std::string("Bill ") + no), Value(),
                        Value(), Value(), Value(), Value(), Value()}));
    }
    double available(const char* series, const char* no) {
        auto l = open("GRLEDGER");
        const double a =
            accounts::vouchers::read_line(*l, LineKey::of(Value(series), Value(no), Value(serial(128, 129))))
                .available();
        l->CLOSE();
        return a;
    }
    rt::Ref<LINKBROWSER> receipt_list(bool entry = true) {
        return rt::ref_cast<LINKBROWSER>(
            rt::create("LINKBROWSER"_sym, {Value(), Value(), Value(), Value(), Value("RC "), Value("7"),
                                           Value(serial(128, 129)), Value(entry), Value(), Value(true)}));
    }
    static std::string caption(rt::Object& w) { return rt::string_or_empty(rt::access(Value(&w), "CAPTION"_sym)); }
    // The bill chosen in the form's lookup as a user picks it from the list.
    void choose(gui::test::Dialog& d, const char* bill_no) {
        Value edit = rt::access(Value(&d.window()), "ODCMLINKEDNUMBER"_sym);
        rt::assign(edit, "VALUE"_sym, Value(rt::padr(std::string("SA -") + bill_no, 13) + serial(128, 129)));
        d.focus("MLINKEDNUMBER");
        d.type("\t");
        robot.run_until_idle();
    }
};

}  // namespace

TEST_F(LinkWindows, AnEmptyListOpensANewLinkAndSavingSettlesTheBills) {
    auto list = receipt_list();
    EXPECT_EQ(caption(*list), "Enter Adjstments/Links  Total Adj.:        0.00 Cr  ,  Available :     1000.00 Cr");
    rt::send(Value(list.get()), "SHOW"_sym);
    robot.run_until_idle();
    gui::test::Dialog d = robot.find(Match::cls("LINKWINDOW"));
    auto& form = dynamic_cast<LINKWINDOW&>(d.window());
    EXPECT_TRUE(form.LAPPENDMODE);

    // A bill of 600 against a receipt of 1,000: the whole bill.
    choose(d, "000001");
    EXPECT_EQ(d.peek("MDRAMOUNT").number_value(), 600);
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(d.peek("MDUEAMT"))), "       600.00 Dr");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(d.peek("MREMARK"))), "Bill 1");
    rt::send(Value(&form), "TBOK"_sym);
    robot.run_until_idle();
    EXPECT_EQ(available("SA ", "1"), 0);
    EXPECT_EQ(available("RC ", "7"), 400);
    EXPECT_EQ(caption(*list), "Enter Adjstments/Links  Total Adj.:      600.00 Dr  ,  Available :      400.00 Cr");

    // The next bill: no more than the receipt has left.
    ASSERT_TRUE(form.LAPPENDMODE);
    choose(d, "000002");
    EXPECT_EQ(d.peek("MDRAMOUNT").number_value(), 400);
    d.set("MDRAMOUNT", "1200");
    d.type("\t");
    robot.run_until_idle();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Maximum Amount for Adjustment is     400.000");
    ui.shown.clear();
    EXPECT_EQ(d.focus_name(), "MDRAMOUNT");
    d.set("MDRAMOUNT", "400");
    rt::send(Value(&form), "TBOK"_sym);
    robot.run_until_idle();
    EXPECT_EQ(available("SA ", "2"), -1100);
    EXPECT_EQ(available("RC ", "7"), 0);
    // Nothing is left to adjust: the form closed and Add does nothing.
    EXPECT_FALSE(form.visible());
    EXPECT_FALSE(rt::is_true(rt::send(Value(list.get()), "TBADD"_sym)));
    EXPECT_EQ(ledger_faults(), "");

    // Removing the second link gives 400 back to both lines.
    rt::send(list->LINKTBL, "GOBOTTOM"_sym);
    ui.yes_no_answers.push_back(true);
    rt::send(Value(list.get()), "TBREMOVE"_sym);
    robot.run_until_idle();
    if (form.visible()) rt::send(Value(&form), "TBDEL"_sym);
    robot.run_until_idle();
    ui.shown.clear();
    EXPECT_EQ(available("SA ", "2"), -1500);
    EXPECT_EQ(available("RC ", "7"), 400);
    EXPECT_EQ(caption(*list), "Enter Adjstments/Links  Total Adj.:      600.00 Dr  ,  Available :      400.00 Cr");
    rt::send(Value(list.get()), "DESTROY"_sym);
}

TEST_F(LinkWindows, AnAccountAdjustmentSplitsTheLineAndClosesTheForm) {
    auto list = receipt_list();
    rt::send(Value(list.get()), "SHOW"_sym);
    robot.run_until_idle();
    gui::test::Dialog d = robot.find(Match::cls("LINKWINDOW"));
    auto& form = dynamic_cast<LINKWINDOW&>(d.window());
    // A code longer than six characters does not fit the link row.
    rt::assign(rt::access(Value(&form), "ODCMLINKEDACISNO"_sym), "VALUE"_sym, Value("DISC123"));
    EXPECT_FALSE(rt::is_true(rt::send(Value(&form), "TbSLEValid_MLINKEDACISNO"_sym)));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Length of Account Code Must be 1 to 6");
    ui.shown.clear();
    // A discount of 25 allowed on the receipt.
    rt::assign(rt::access(Value(&form), "ODCMLINKEDACISNO"_sym), "VALUE"_sym, Value("DISC   "));
    EXPECT_TRUE(rt::is_true(rt::send(Value(&form), "TbSLEValid_MLINKEDACISNO"_sym)));
    rt::assign(rt::access(Value(&form), "ODCMDRAMOUNT"_sym), "VALUE"_sym, Value(25.0));
    rt::assign(rt::access(Value(&form), "ODCMREMARK"_sym), "VALUE"_sym, Value("Cash discount"));
    rt::send(Value(&form), "TBOK"_sym);
    robot.run_until_idle();
    EXPECT_TRUE(ui.shown.empty()) << ui.shown[0].text;
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(available("RC ", "7"), 1025);
    EXPECT_EQ(balance("DISC"), -25);
    EXPECT_NE(ledger_text().find("RC |000007|254,128|DISC|-25.00|Cash discount|"), std::string::npos) << ledger_text();
    EXPECT_EQ(caption(*list), "Enter Adjstments/Links  Total Adj.:        0.00 Cr  ,  Available :     1025.00 Cr");
    EXPECT_EQ(ledger_faults(), "");
    rt::send(Value(list.get()), "DESTROY"_sym);
}

TEST_F(LinkWindows, ChangingALinkCountsItsOwnAmountBackIntoTheBill) {
    auto list = receipt_list();
    rt::send(Value(list.get()), "SHOW"_sym);
    robot.run_until_idle();
    gui::test::Dialog d = robot.find(Match::cls("LINKWINDOW"));
    auto& form = dynamic_cast<LINKWINDOW&>(d.window());
    choose(d, "000001");
    rt::send(Value(&form), "TBOK"_sym);
    robot.run_until_idle();
    rt::send(Value(&form), "TBCANCEL"_sym);
    robot.run_until_idle();
    ASSERT_EQ(available("SA ", "1"), 0);

    // The bill chosen again: its due is the 600 the row holds.
    rt::send(list->LINKTBL, "GOTOP"_sym);
    rt::send(Value(list.get()), "TBMODIFY"_sym);
    robot.run_until_idle();
    ASSERT_TRUE(form.visible());
    EXPECT_FALSE(form.LAPPENDMODE);
    choose(d, "000001");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(d.peek("MDUEAMT"))), "       600.00 Dr");
    EXPECT_EQ(d.peek("MDRAMOUNT").number_value(), 600);
    d.set("MDRAMOUNT", "500");
    rt::send(Value(&form), "TBOK"_sym);
    robot.run_until_idle();
    EXPECT_TRUE(ui.shown.empty()) << ui.shown[0].text;
    EXPECT_EQ(available("SA ", "1"), -100);
    EXPECT_EQ(available("RC ", "7"), 500);
    EXPECT_EQ(GETLINKSTR(Value("RC "), Value("000007"), Value(serial(128, 129))),
              "SA 000001" + serial(128, 129) + "-500.00\\");
    EXPECT_EQ(ledger_faults(), "");
    rt::send(Value(list.get()), "DESTROY"_sym);
}

// The form takes the balances' turn before it locks its link row. A
// station recounting them holds the turn alone and locks link rows inside
// it (a voucher's number changed walks the voucher's links), so while the
// clerk's change waits at the turn's door the row stays free for it; once
// the recount is over the change is saved.
TEST_F(LinkWindows, AChangeWaitingForTheBalancesTurnLeavesItsLinkRowFree) {
    auto list = receipt_list();
    rt::send(Value(list.get()), "SHOW"_sym);
    robot.run_until_idle();
    gui::test::Dialog d = robot.find(Match::cls("LINKWINDOW"));
    auto& form = dynamic_cast<LINKWINDOW&>(d.window());
    // A discount of 25 on the receipt.
    rt::assign(rt::access(Value(&form), "ODCMLINKEDACISNO"_sym), "VALUE"_sym, Value("DISC   "));
    ASSERT_TRUE(rt::is_true(rt::send(Value(&form), "TbSLEValid_MLINKEDACISNO"_sym)));
    rt::assign(rt::access(Value(&form), "ODCMDRAMOUNT"_sym), "VALUE"_sym, Value(25.0));
    rt::send(Value(&form), "TBOK"_sym);
    robot.run_until_idle();
    ASSERT_EQ(balance("DISC"), -25);

    // Changed to 40 while another station recounts the balances.
    rt::send(list->LINKTBL, "GOTOP"_sym);
    const auto row = static_cast<uint32_t>(rt::send(list->LINKTBL, "RECNO"_sym).number_value());
    rt::send(Value(list.get()), "TBMODIFY"_sym);
    robot.run_until_idle();
    ASSERT_TRUE(form.visible());
    ASSERT_FALSE(form.LAPPENDMODE);
    rt::assign(rt::access(Value(&form), "ODCMDRAMOUNT"_sym), "VALUE"_sym, Value(40.0));
    testkit::StationHolding recount([] {
        // Kept until the child exits.
        auto* turn = new accounts::BalanceTurn(accounts::BalanceTurn::Kind::Recount);
        return turn->held();
    });
    ASSERT_TRUE(recount.took());
    // The clerk is asked after the first round of a second.
    struct LockWait {
        const unsigned was = dbf::lock_wait_ms();
        LockWait() { dbf::set_lock_wait_ms(1000); }
        ~LockWait() { dbf::set_lock_wait_ms(was); }
    } lock_wait;
    struct AskingUi : testkit::RecordingUi {
        std::function<bool()> on_question;
        bool yes_no_box(const Value& owner, const std::string& caption, const std::string& text,
                        bool no_first) override {
            RecordingUi::yes_no_box(owner, caption, text, no_first);
            return on_question && on_question();
        }
    } asking;
    int row_free = -1;
    asking.on_question = [&] {
        // A third station locks the row, as the recount would.
        const std::string path = dir.file("LINK.DBF");
        row_free = testkit::wait_for(testkit::spawn([&] {
                       auto t = dbf::Table::open(path, true, false);
                       return t && t->lock_record(row, 1) ? 0 : 1;
                   })) == 0;
        recount.end();
        return true;  // the clerk waits on
    };
    {
        core::UiScope scope{asking};
        rt::send(Value(&form), "TBOK"_sym);
        robot.run_until_idle();
    }
    EXPECT_EQ(row_free, 1) << "the form held its link row while it waited for the balances' turn";
    ASSERT_EQ(asking.count("yesno"), 1u);
    EXPECT_EQ(asking.shown[0].text, "The balances are being set at another station.\r\nKeep waiting?");
    EXPECT_EQ(balance("DISC"), -40);
    EXPECT_EQ(available("RC ", "7"), 1040);
    EXPECT_EQ(ledger_faults(), "");
    rt::send(Value(list.get()), "DESTROY"_sym);
}

TEST_F(LinkWindows, TheDisplayListShowsTheLinksMadeToABill) {
    {
        auto links = open("LINK");
        auto ledger = open("GRLEDGER");
        ASSERT_TRUE(links->APPEND(Value()));
        std::string error;
        ASSERT_TRUE(accounts::vouchers::save_bill_link(
            *links, *ledger, LineKey::of(Value("RC "), Value("7"), Value(serial(128, 129))),
            LineKey::of(Value("SA "), Value("1"), Value(serial(128, 129))), -250, "part", &error))
            << error;
        links->COMMITANDUNLOCK();
        links->CLOSE();
        rt::send(Value(ledger.get()), "PUTNARRATION"_sym,
                 {Value("RC "), Value("000007"), Value(serial(128, 129)),
                  Value("Cheque 4411 of P01, drawn on the party's own bank")});
        ledger->CLOSE();
    }
    auto bill = rt::ref_cast<LINKBROWSER>(
        rt::create("LINKBROWSER"_sym, {Value(), Value(), Value(), Value(), Value("SA "), Value("000001"),
                                       Value(serial(128, 129)), Value(false), Value(), Value(true)}));
    EXPECT_EQ(caption(*bill), "View Adjstments/Links  Total Adj.:      250.00 Cr  ,  Available :      350.00 Dr");
    EXPECT_FALSE(bill->LADDALLOWED || bill->LMODIFYALLOWED || bill->LREMOVEALLOWED);
    Value rows = bill->LINKTBL;
    rt::send(rows, "GOTOP"_sym);
    EXPECT_EQ(rt::string_or_empty(rt::access(rows, "LINKNO"_sym)), "RC -000007");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(rows, "LINKPART"_sym))), "Cheque 4411 of P01, drawn on the pa");
    EXPECT_EQ(rt::access(rows, "LINKDATE"_sym).date_value(), date(2024, 5, 2).date_value());
    rt::send(Value(bill.get()), "DESTROY"_sym);
}

TEST_F(LinkWindows, TheDialogOpensOneListAtATimeAndComesBackWhenItCloses) {
    auto dialog = rt::ref_cast<LINKADJWINDOW>(rt::create("LINKADJWINDOW"_sym, {Value()}));
    Value list;
    robot.on_modal(Match::cls("LINKADJWINDOW"), [&](gui::test::Dialog& d) {
        const gui::Point before = gui::to_point(rt::access(Value(dialog.get()), "ORIGIN"_sym));
        d.click("ENTERADJUSTMENT");
        robot.run_until_idle();
        list = dialog->OLINKEBROWSER;
        ASSERT_TRUE(list.is_object());
        EXPECT_EQ(gui::to_point(rt::access(Value(dialog.get()), "ORIGIN"_sym)).x, -1000);
        // The list of a line without links opened its new link at once.
        auto* form = dynamic_cast<LINKWINDOW*>(rt::access(list, "TBWINDOW"_sym).object_value());
        ASSERT_NE(form, nullptr);
        rt::send(Value(form), "TBCANCEL"_sym);
        // Asked again while it is open: the same list.
        rt::send(Value(dialog.get()), "ENTERADJUSTMENT"_sym);
        EXPECT_EQ(dialog->OLINKEBROWSER.object_value(), list.object_value());
        rt::send(list, "DESTROY"_sym);
        robot.run_until_idle();
        EXPECT_EQ(gui::to_point(rt::access(Value(dialog.get()), "ORIGIN"_sym)), before);
        d.click("PBEXIT");
    });
    // The voucher number reaches the list padded to six places.
    EXPECT_TRUE(rt::is_true(
        rt::send(Value(dialog.get()), "SHOW"_sym, {Value(), Value("RC "), Value("7"), Value(serial(128, 129))})));
    EXPECT_EQ(dialog->MGLVHNO, "000007");
    EXPECT_TRUE(robot.all_expectations_met());
}

TEST_F(LinkWindows, TheCallersCaptionsReachTheAdjustmentButtons) {
    robot.on_modal(Match::cls("LINKADJWINDOW"), [&](gui::test::Dialog& d) {
        EXPECT_EQ(d.text("ENTERADJUSTMENT"), "&Enter Bills");
        EXPECT_EQ(d.text("DISPLAYADJUSTMENT"), "&Show Bills");
        d.click("PBEXIT");
    });
    LINKADJWINDOWDISPLAY({Value(), Value("RC "), Value("7"), Value(serial(128, 129)), Value(0), Value("&Enter Bills"),
                          Value("&Show Bills"), Value(true)});
    EXPECT_TRUE(robot.all_expectations_met());
}

TEST_F(LinkWindows, ADirectOptionNeverShowsTheButtonsAndEndsWithTheList) {
    auto dialog = rt::ref_cast<LINKADJWINDOW>(rt::create("LINKADJWINDOW"_sym, {Value()}));
    robot.on_modal(Match::cls("LINKADJWINDOW"), [&](gui::test::Dialog&) {
        EXPECT_EQ(gui::to_point(rt::access(Value(dialog.get()), "ORIGIN"_sym)).x, -1000);
        Value list = dialog->OLINKDBROWSER;
        ASSERT_TRUE(list.is_object());
        EXPECT_FALSE(rt::is_true(rt::access(list, "LADDALLOWED"_sym)));
        // Without Cancel, Exit stands alone in the middle of its row.
        auto* cancel = dynamic_cast<gui::Element*>(rt::access(Value(dialog.get()), "OCCPBCANCEL"_sym).object_value());
        auto* exit = dynamic_cast<gui::Element*>(rt::access(Value(dialog.get()), "OCCPBEXIT"_sym).object_value());
        ASSERT_TRUE(cancel && exit);
        EXPECT_FALSE(cancel->visible());
        const int width = gui::to_size(rt::access(Value(dialog.get()), "SIZE"_sym)).width;
        EXPECT_EQ(exit->origin().x, (width - exit->size().width) / 2);
        rt::send(list, "DESTROY"_sym);
    });
    EXPECT_FALSE(rt::is_true(
        rt::send(Value(dialog.get()), "SHOW"_sym,
                 {Value(), Value("RC "), Value("7"), Value(serial(128, 129)), Value(2), Value(true), Value(false)})));
    EXPECT_TRUE(robot.all_expectations_met());
}

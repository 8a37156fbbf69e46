// The opening bills of an account on the headless robot: the list opened
// for an account (also by a ledger line's drill-down), bills entered in the
// strip over it with their defaults, taken numbers, refused dates and the
// footers; the account's opening balance following the bills; Exit on an
// account with a typed balance and no bills; removal of a bill that a
// receipt settles.
#include "accounts/windows/masters/openingbills.h"

#include "accounts/masters/openingbills.h"
#include "accounts/testkit.h"
#include "accounts/windows/masters/masters_testkit.h"
#include "accounts/windows/masters/openingbillform.h"
#include "core/order.h"
#include "platform/gui/robot.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.h"
#include "ui/grid/browser.h"
#include "ui/lookups/tablesle.h"

using namespace accountstest;
using gui::test::Dialog;

namespace {

using Texts = std::vector<std::string>;

// The tests open the list themselves, through open_list or a ledger line, and keep it in `list` so
// that TearDown can close it. The entry form is never stored: form() takes it from the list's
// TBWINDOW. Balances are read through a newly opened table, so a test sees what was written, not
// what a window still holds.
class OpeningBillList : public PostingFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<BILLBYBILLOPBALBROWSER> list;

    // The year runs from 01/04/2024, so opening bills belong to 31/03/2024 or earlier, and that
    // day is the form's default date. Amounts are signed, with Dr negative: C001 starts with -450,
    // which the header shows as 450.00 Dr. VTSTDPART of the SL series comes back as the narration
    // of bills saved without one typed.
    void SetUp() override {
        PostingFixture::SetUp();
        GOMAINWINDOW = Value();
        set_global("LSETRESOLUTION"_sym, Value(false));
        set_global("STARTFY"_sym, date(2024, 4, 1));
        set_global("ENDFY"_sym, date(2025, 3, 31));
        set_global("SDATE"_sym, date(2024, 4, 1));
        check("VNTYPE");
        auto types = open("VNTYPE");
        add(*types, {{"VTSERIES", Value("SL ")}, {"VTNAME", Value("SALES")}, {"VTSTDPART", Value("OPENING BILL")}});
        add(*types, {{"VTSERIES", Value("CB ")}, {"VTNAME", Value("CASH BOOK ENTRIES")}});
        types->CLOSE();
        check("STDPART");
        account("CASH", 1000);
        account("C001", -450);
        account("C02 A");
        MASTERSPICKLIST::static_class();
    }
    // A test may already have closed the list by Exit, hence the alive() check. An open form is
    // hidden before its list is destroyed, and the reference is dropped before the base fixture
    // takes its own parts down.
    void TearDown() override {
        if (list && list->alive()) {
            if (auto* f = dynamic_cast<gui::WINDOW*>(list->TBWINDOW.object_value()))
                if (f->alive()) rt::send(*f, "HIDE"_sym);
            rt::send(*list, "DESTROY"_sym);
        }
        list = {};
        PostingFixture::TearDown();
    }
    // A null code opens the list with no account, the case where the user picks one in the header.
    // The account is the fourth creation argument, as POSTINIT expects. The robot then runs until
    // idle, so that work queued by SHOW is done before a test looks at the window.
    void open_list(const char* code) {
        list = rt::ref_cast<BILLBYBILLOPBALBROWSER>(
            rt::create("BILLBYBILLOPBALBROWSER"_sym, {Value(), Value(), Value(), code ? Value(code) : Value()}));
        rt::send(*list, "SHOW"_sym);
        robot.run_until_idle();
    }
    // Throws when the list has no form, so that a test stops here and not on a null reference. The
    // table name is copied into the lambda because the loop's own variable ends with its turn.
    BILLBYBILLOPBALWINDOW& form() {
        auto* f = dynamic_cast<BILLBYBILLOPBALWINDOW*>(list->TBWINDOW.object_value());
        if (!f) throw std::runtime_error("the list has no bill form");
        // The lookups' lists, once.
        for (auto [member, table] : {std::pair{"ODCMGLVTSERIES", "VNTYPE"}, std::pair{"ODCMVDTLPART", "STDPART"}})
            masterstest::give_list(*f, member, [&, t = table] { return Value(open(t)); });
        return *f;
    }
    // The key must be complete and laid out as the order stores it, blanks included. A key that is
    // not found is reported with its text.
    double field(const char* table, const core::Order& order, const std::string& key, const char* name) {
        auto t = open(table);
        t->lib_setorder(order.value());
        EXPECT_TRUE(t->seek(Value(key), false)) << key;
        const double v = number(*t, name);
        t->CLOSE();
        return v;
    }
    // Account keys are seven characters wide, so C001 is sought with three blanks after it.
    double opening(const char* code) {
        return field("ACCOUNT", names::ACCOUNT::Tag::AC_SR(), rt::padr(code, 7), "ACOPBAL");
    }
    // One text per open column, in the grid's order. The tests rely on the positions: 2 is the Dr
    // total, 3 the Cr total and 6 the net with its Dr or Cr.
    Texts footers() {
        Texts out;
        ui::TBBROWSER* g = list->grid();
        for (gui::BDATACOLUMN* c : g->open_columns()) out.push_back(g->footer_text(*c));
        return out;
    }
    // Types one bill into the form and saves it.
    void enter(Dialog& d, const char* series, const char* number, const char* day, const char* amount, bool credit,
               const char* due = nullptr) {
        // The tab after a field makes the edit lose the focus, as it would under a user's hands,
        // before the next field is filled.
        d.set("MGLVTSERIES", series);
        d.type("\t");
        d.set("MGLVHNO", number);
        d.type("\t");
        d.set("MGLDATE", day);
        d.type("\t");
        d.set("MGLAMOUNT", amount);
        d.type("\t");
        d.click(credit ? "MCRDRFLAGCR" : "MCRDRFLAGDR");
        // With no due date given the form's own stands: the first bill of the entry test, dated
        // 15/03/2024, is stored as due on 20240315, while the second keeps the 30/04/2024 typed
        // here.
        if (due) d.set("MGLDUEDATE", due);
        ok();
    }
    // Sent to the form directly, not through a button, and run until idle so that the list's
    // footers and the account have caught up before they are compared.
    void ok() {
        rt::send(form(), "TBOK"_sym);
        robot.run_until_idle();
    }
    void cancel() {
        rt::send(form(), "TBCANCEL"_sym);
        robot.run_until_idle();
    }
    // Writes the ledger row directly, past the form, so the account's opening balance does not
    // follow. A test that needs the two to agree calls settle_opening_balance afterwards. The
    // number is given as stored, six characters with a leading blank, and a negative amount is a
    // Dr bill.
    void bill(const char* number, const std::string& item, const char* code, double amount) {
        auto l = open("GRLEDGER");
        add(*l, {{"GLVTSERIES", Value("SL ")},
                 {"GLVHNO", Value(number)},
                 {"GLISNO", Value(item)},
                 {"GLACISNO", Value(code)},
                 {"GLAMOUNT", Value(amount)},
                 {"GLDATE", date(2024, 3, 1)},
                 {"GLDUEDATE", date(2024, 3, 1)}});
        l->CLOSE();
    }
};

}  // namespace

TEST_F(OpeningBillList, BillsEnteredForAnAccountMakeItsOpeningBalance) {
    open_list("C001");
    // The day before STARTFY, 01/04/2024.
    EXPECT_EQ(list->caption(), "Opening Balance as on 31/03/2024");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(list->ODCMACNAME, "VALUE"_sym))), "Account C001");
    EXPECT_EQ(rt::string_or_empty(rt::access(list->ODCMACOPBAL, "VALUE"_sym)), "      450.00 Dr");
    // With an account given by the opener the code edit is closed; "C&hange" is the way to another
    // account.
    EXPECT_FALSE(dynamic_cast<gui::Element*>(list->ODCMACISNO.object_value())->enabled());
    EXPECT_TRUE(list->LADDALLOWED && list->LMODIFYALLOWED && list->LREMOVEALLOWED);
    rt::send(*list, "TBADD"_sym);
    robot.run_until_idle();
    BILLBYBILLOPBALWINDOW& f = form();
    ASSERT_TRUE(f.visible());
    EXPECT_EQ(f.caption(), "Opening Balance Window");
    Dialog d = robot.driver(f);
    // A new bill: Dr, dated the day before the year, the lowest item number.
    EXPECT_EQ(rt::string_or_empty(rt::access(ui::control(f, "ODCMCRDRFLAG"_sym), "VALUE"_sym)), "Dr");
    EXPECT_EQ(rt::dtos(rt::date_or_zero(rt::access(ui::control(f, "ODCMGLDATE"_sym), "VALUE"_sym))), "20240331");
    EXPECT_EQ(f.MGLISNO, serial(127, 127));

    enter(d, "SL", "12", "15/03/2024", "100", false);
    EXPECT_TRUE(ui.shown.empty());
    // The form stays for the next bill; the same number is taken: it gets the next item number.
    ASSERT_TRUE(f.visible() && f.LAPPENDMODE);
    enter(d, "SL", "12", "20/03/2024", "30", true, "30/04/2024");
    // The message about the taken number informs and does not refuse: the bill is saved all the
    // same, under item 127,128 instead of 127,127.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Bill No.");
    EXPECT_EQ(ui.shown[0].text, "Bill No. Already Exist");
    ui.shown.clear();
    EXPECT_EQ(ledger_text(),
              "SL | 00012|127,127|C001|-100.00|OPENING BILL|20240315\n"
              "SL | 00012|127,128|C001|30.00|OPENING BILL|20240430\n");
    {
        auto l = open("GRLEDGER");
        // The reference holds the number filled with zeros, 000012, while the voucher number
        // itself is stored with a blank in front, as " 00012".
        EXPECT_EQ(column(*l, "GLREFVNO"), "SL000012    |SL000012    ");
        l->CLOSE();
    }
    // 100.00 Dr less 30.00 Cr leaves a net of 70.00 Dr.
    EXPECT_EQ(footers(), (Texts{"", "", "      100.00", "       30.00", "", "", "Total Amt.->       70.00 Dr"}));
    // The account follows the bills at once: -450 typed, -70 now; the current balance by as much.
    EXPECT_DOUBLE_EQ(opening("C001"), -70);
    // Nothing is posted within the year, so the current balance equals the opening one: both moved
    // from -450 to -70.
    EXPECT_DOUBLE_EQ(balance("C001"), -70);
    EXPECT_EQ(ledger_faults(), "");

    // A bill dated on the first day of the year is refused, nothing written.
    d.set("MGLVTSERIES", "SL");
    d.type("\t");
    d.set("MGLVHNO", "14");
    d.type("\t");
    // The first day of the year is already too late for an opening bill; the default, 31/03/2024,
    // is the day before it.
    d.set("MGLDATE", "01/04/2024");
    d.set("MGLAMOUNT", "5");
    ok();
    ASSERT_FALSE(ui.shown.empty());
    // The first letter is left out so that the test accepts the word with a capital or without.
    EXPECT_NE(ui.shown.back().text.find("nvalid"), std::string::npos) << ui.shown.back().text;
    ui.shown.clear();
    EXPECT_EQ(accounts::opening_bills("C001").count, 2);
    // The form stays open after a refusal, so it is cancelled before the list is told to exit.
    cancel();

    // Exit with the balance already the bills' net: nothing written, nothing asked.
    rt::send(*list, "TBEXIT"_sym);
    robot.run_until_idle();
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_FALSE(list->alive());
}

TEST_F(OpeningBillList, ExitAsksBeforeClearingATypedBalanceOfAnAccountWithoutBills) {
    // No comes first because it leaves the -450 in place for the second pass. With Yes first the
    // balance would be 0 by then, and there would be nothing to clear.
    for (bool yes : {false, true}) {
        ui.yes_no_answers = {yes};
        open_list("C001");
        // A net of zero is shown as Cr.
        EXPECT_EQ(footers().back(), "Total Amt.->        0.00 Cr");
        rt::send(*list, "TBEXIT"_sym);
        robot.run_until_idle();
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown[0].caption, "Information");
        EXPECT_EQ(ui.shown[0].text, "Change Op.Bal of A/c Master");
        if (yes) {
            // The question is the first message and the confirmation the last, so a Yes is checked
            // at both ends.
            EXPECT_EQ(ui.shown.back().text, "Op.Balance Is Updated");
        }
        ui.shown.clear();
        // No voucher touches C001 here, so its current balance moves with the opening one, from
        // -450 to 0 on a Yes.
        EXPECT_DOUBLE_EQ(opening("C001"), yes ? 0 : -450);
        EXPECT_DOUBLE_EQ(balance("C001"), yes ? 0 : -450);
    }
}

TEST_F(OpeningBillList, RemovingABillThatAReceiptSettlesGivesTheReceiptItsAmountBack) {
    // The bill is written past the form, so the account is brought to its net, -500, by the next
    // call. Without that step the ledger and the account would disagree before the test begins.
    bill(" 00012", serial(127, 127), "C02 A", -500);
    ASSERT_TRUE(accounts::settle_opening_balance("C02 A"));
    // The receipt credits C02 A with 200 and debits CASH with the same amount, so the voucher adds
    // up to zero.
    rt::Array codes{Value("C02 A"), Value("CASH")}, amounts{Value(200.0), Value(-200.0)};
    ASSERT_TRUE(LEDGERPOST({Value("RC "), Value("1"), date(2024, 4, 7), Value(codes), Value(amounts)}));
    // The item number of the receipt's first line, the one for C02 A. It is part of both the link
    // row and the key by which that line is sought.
    const std::string first = accounts::first_serial();
    {
        auto links = rt::ref_cast<LINK>(open("LINK"));
        // The settlement is recorded in three places that have to agree: this link row, GLLINK on
        // the receipt's line and GLLINKED on the bill. The two fields have the sign opposite to
        // their row's amount: -200 against the receipt's 200, and 200 against the bill's -500.
        links->UPDATERECORD({Value(true), Value("RC "), Value("000001"), Value(first), Value("SL "), Value(" 00012"),
                             Value(serial(127, 127)), Value(-200.0)});
        links->CLOSE();
        auto l = open("GRLEDGER");
        // The key in this order is the series in three characters, the number in six and then the
        // item.
        l->lib_setorder(Value("GL_SR"));
        for (auto [key, name, v] : {std::tuple{"RC 000001" + first, "GLLINK", -200.0},
                                    std::tuple{"SL  00012" + serial(127, 127), "GLLINKED", 200.0}}) {
            ASSERT_TRUE(l->seek(Value(key), false));
            ASSERT_TRUE(l->RECLOCK(Value()));
            l->put(rt::Symbol(name), Value(v));
            l->COMMITANDUNLOCK();
        }
        l->CLOSE();
    }
    EXPECT_EQ(ledger_faults(), "");
    open_list("C02 A");
    // The footer totals the full bill, not the 300.00 still unsettled.
    EXPECT_EQ(footers()[2], "      500.00");
    // Changing the settled bill to less than its links is refused.
    rt::send(*list, "TBMODIFY"_sym);
    robot.run_until_idle();
    Dialog d = robot.driver(form());
    // 150 is below the 200 already settled, so saving it would leave the bill adjusted for more
    // than its amount.
    d.set("MGLAMOUNT", "150");
    ok();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Bill Already Adjusted for 200.00, Amount can not be less");
    ui.shown.clear();
    cancel();
    // Removal: the framework's question, then the adjusted bill's; No keeps it.
    for (bool yes : {false, true}) {
        rt::send(*list, "TBREMOVE"_sym);
        robot.run_until_idle();
        // The strip over the list asks "Delete this Entry" first.
        ui.yes_no_answers = {yes};
        // With no toolbar height of its own the form works as a strip and the framework's question
        // comes first. Its Yes goes to the front of the queue, giving {true, yes}, so the answer
        // under test still reaches the question about the adjusted bill.
        if (form().TBTBHEIGHT == 0) ui.yes_no_answers.push_front(true);
        rt::send(form(), "TBDEL"_sym);
        robot.run_until_idle();
        bool asked = false;
        for (const auto& b : ui.shown)
            asked |= b.caption == "Voucher Already Adjusted" && b.text == "!!!  Delete This Entry  !!!";
        EXPECT_TRUE(asked);
        ui.shown.clear();
        EXPECT_EQ(accounts::opening_bills("C02 A").count, yes ? 0 : 1);
        // After a No the form is still up, and it is closed before the next pass sends TBREMOVE
        // again.
        if (form().visible()) cancel();
    }
    EXPECT_DOUBLE_EQ(field("GRLEDGER", names::GRLEDGER::Tag::GL_SR(), "RC 000001" + first, "GLLINK"), 0);
    EXPECT_DOUBLE_EQ(opening("C02 A"), 0);
    // Before the removal the balance was -500 + 200 = -300. With the bill gone the receipt's 200
    // Cr is what remains, and its GLLINK is back at 0.
    EXPECT_DOUBLE_EQ(balance("C02 A"), 200);
    EXPECT_EQ(ledger_faults(), "");
    auto links = open("LINK");
    EXPECT_EQ(column(*links, "LINKGLSR"), "") << "the link rows go with the bill";
    links->CLOSE();
}

TEST_F(OpeningBillList, AnOpeningBillLineOpensItsAccountsBills) {
    // C001 gets one Cr and one Dr bill, and C02 A a bill between them that must not appear in the
    // totals: 1000.50 - 300.25 = 700.25 Cr.
    bill(" 00013", serial(127, 127), "C001", 1000.5);
    bill(" 00015", serial(127, 127), "C02 A", -80);
    bill(" 00012", serial(127, 127), "C001", -300.25);
    auto ledger = open("GRLEDGER");
    ledger->lib_setorder(Value("GL_SR"));
    // The key stops after series and number, without the item, so this seek passes true where the
    // seeks for a whole key pass false.
    ASSERT_TRUE(ledger->seek(Value("SL  00012"), true));
    ASSERT_TRUE(rt::is_true(rt::send(*ledger, "OPENBROWSER"_sym, {Value()})));
    ledger->CLOSE();
    gui::test::Dialog shown = robot.find(gui::test::Match::cls("BILLBYBILLOPBALBROWSER"));
    // The ledger line created this list, not open_list, so it is stored here for TearDown to
    // close.
    list = rt::Ref<BILLBYBILLOPBALBROWSER>(dynamic_cast<BILLBYBILLOPBALBROWSER*>(&shown.window()));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->MACISNO, "C001   ");
    EXPECT_EQ(footers(), (Texts{"", "", "      300.25", "     1000.50", "", "", "Total Amt.->      700.25 Cr"}));
    // C001 has -450 typed while its bills come to 700.25 Cr. Opening the list says nothing about
    // the difference.
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(OpeningBillList, WithoutAGivenAccountTheUserPicksOneAndChangeReturnsToNone) {
    bill(" 00012", serial(127, 127), "C02 A", -250);
    open_list(nullptr);
    auto enabled = [](const Value& c) { return dynamic_cast<gui::Element*>(c.object_value())->enabled(); };
    // No account: an empty grid, the header open, the entry commands off.
    EXPECT_EQ(footers()[6], "Total Amt.->        0.00 Cr");
    EXPECT_TRUE(enabled(list->ODCMACISNO) && enabled(list->ODCMACNAME));
    EXPECT_FALSE(list->toolbar_active("TBADD"_sym) || list->toolbar_active("PBCHANGEAC"_sym));
    // An account picked by name: its bills, the header closed, the commands on.
    rt::assign(list->ODCMACNAME, "VALUE"_sym, Value("Account C02 A"));
    // Calls the header's validator as the lookup edit would after accepting a name. The code edit
    // is then filled from the account found by that name.
    EXPECT_TRUE(rt::is_true(rt::send(*list, "TbSLEValid_MACNAME"_sym, {Value("ACCOUNT C02 A"), list->ODCMACNAME})));
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(list->ODCMACISNO, "VALUE"_sym))), "C02 A");
    EXPECT_EQ(footers()[2], "      250.00");
    EXPECT_FALSE(enabled(list->ODCMACISNO));
    EXPECT_TRUE(list->toolbar_active("TBADD"_sym) && list->toolbar_active("PBCHANGEAC"_sym));
    // Change: the balance made the bills' net, and back to no account.
    rt::send(*list, "PBCHANGEAC"_sym);
    // One message and no question: the account has a bill, so its balance is set to the net, from
    // 0 to -250, without asking. The question belongs to accounts without bills.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Op.Balance Is Updated");
    ui.shown.clear();
    EXPECT_DOUBLE_EQ(opening("C02 A"), -250);
    EXPECT_DOUBLE_EQ(balance("C02 A"), -250);
    EXPECT_TRUE(list->alive());
    EXPECT_TRUE(enabled(list->ODCMACISNO));
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(list->ODCMACISNO, "VALUE"_sym))), "");
    // Exit with no account closes the list.
    rt::send(*list, "TBEXIT"_sym);
    robot.run_until_idle();
    EXPECT_FALSE(list->alive());
}

// The strip opened on a bill that another station then removes, giving
// its series, number and item to a bill of another account with a receipt
// settling it: Remove, or OK, from the stale strip refuses in words and
// leaves the other bill, its narration and its link as they are.
namespace {

class StaleOpeningBill : public OpeningBillList {
protected:
    // Opens the strip on a bill, swaps that bill for another with the same key behind its back,
    // then removes or saves from the strip. Series, number and item all still match, so a check by
    // key alone would find a record and hit the wrong account's bill.
    void stale_strip(bool removal) {
    const std::string first = accounts::first_serial();
    // A receipt of `code` settling `amount` of the bill SL- 00012.
    auto settle = [&](const char* receipt, const char* code, double amount) {
        rt::Array codes{Value(code), Value("CASH")}, amounts{Value(amount), Value(-amount)};
        EXPECT_TRUE(LEDGERPOST({Value("RC "), Value(receipt), date(2024, 4, 7), Value(codes), Value(amounts)}));
        auto links = rt::ref_cast<LINK>(open("LINK"));
        links->UPDATERECORD({Value(true), Value("RC "), Value(rt::padl(receipt, 6, '0')), Value(first), Value("SL "),
                             Value(" 00012"), Value(serial(127, 127)), Value(-amount)});
        links->CLOSE();
        auto l = open("GRLEDGER");
        l->lib_setorder(Value("GL_SR"));
        for (auto [key, name, v] : {std::tuple{"RC " + rt::padl(receipt, 6, '0') + first, "GLLINK", -amount},
                                    std::tuple{"SL  00012" + serial(127, 127), "GLLINKED", amount}}) {
            EXPECT_TRUE(l->seek(Value(key), false)) << key;
            EXPECT_TRUE(l->RECLOCK(Value()));
            l->put(rt::Symbol(name), Value(v));
            l->COMMITANDUNLOCK();
        }
        l->CLOSE();
    };
    {
        bill(" 00012", serial(127, 127), "C02 A", -500);
        ASSERT_TRUE(accounts::settle_opening_balance("C02 A"));
        settle("1", "C02 A", 200);
        ASSERT_EQ(ledger_faults(), "");
        open_list("C02 A");
        rt::send(*list, removal ? "TBREMOVE"_sym : "TBMODIFY"_sym);
        robot.run_until_idle();
        Dialog d = robot.driver(form());
        // Another station removes the bill and enters one of the same key
        // for another account, which a receipt settles.
        EXPECT_EQ(testkit::wait_for(testkit::spawn([&] {
                      // The links are removed while the bill still exists, and then the bill
                      // itself with its narration.
                      if (!DELETEGLLINKS(Value("SL "), Value(" 00012"), Value(serial(127, 127)))) return 1;
                      auto l = rt::ref_cast<GRLEDGER>(open("GRLEDGER"));
                      l->lib_setorder(Value("GL_SR"));
                      if (!l->seek(Value("SL  00012" + serial(127, 127)), false) || !l->RECLOCK(Value())) return 2;
                      l->DELETEWITHPART(Value(false));
                      l->CLOSE();
                      bill(" 00012", serial(127, 127), "C001", -300);
                      l = rt::ref_cast<GRLEDGER>(open("GRLEDGER"));
                      l->lib_setorder(Value("GL_SR"));
                      if (!l->seek(Value("SL  00012" + serial(127, 127)), false) || !l->RECLOCK(Value())) return 3;
                      // A narration of its own marks the new bill, so that the test would notice
                      // if the stale strip overwrote it.
                      l->SET_GLNARRATION(Value("The other clerk's bill"));
                      l->COMMITANDUNLOCK();
                      l->CLOSE();
                      settle("2", "C001", 100);
                      return accounts::settle_opening_balance("C02 A") && accounts::settle_opening_balance("C001")
                                 ? 0
                                 : 4;
                  })),
                  0);
        ASSERT_EQ(ledger_faults(), "");
        const std::string before = ledger_text();
        if (removal) {
            // Yes to whatever is asked, so that a No cannot be the reason the bill is still there.
            ui.yes_no_answers = {true, true, true};
            rt::send(form(), "TBDEL"_sym);
            robot.run_until_idle();
            EXPECT_TRUE(ui.showed("error", "The bill was changed or removed at another station: it was not deleted."));
        } else {
            // 450 is above both settled amounts, 200 and 100, so the refusal cannot come from the
            // check against what is already adjusted.
            d.set("MGLAMOUNT", "450");
            ok();
            EXPECT_TRUE(ui.showed("error", "The bill was changed or removed at another station: it was not saved."));
        }
        ui.shown.clear();
        ui.yes_no_answers.clear();
        if (form().visible()) cancel();
        EXPECT_EQ(ledger_text(), before);
        auto l = rt::ref_cast<GRLEDGER>(open("GRLEDGER"));
        l->lib_setorder(Value("GL_SR"));
        ASSERT_TRUE(l->seek(Value("SL  00012" + serial(127, 127)), false));
        EXPECT_EQ(text(*l, "GLACISNO"), "C001   ");
        EXPECT_EQ(rt::rtrim(l->GLNARRATION()), "The other clerk's bill");
        l->CLOSE();
        auto links = open("LINK");
        // Receipt 1's link went with the first bill; the link of receipt 2 has to survive.
        EXPECT_EQ(column(*links, "LINKGLVN"), "000002");
        links->CLOSE();
        EXPECT_DOUBLE_EQ(opening("C001"), -300);
        EXPECT_DOUBLE_EQ(opening("C02 A"), 0);
        EXPECT_EQ(ledger_faults(), "");
    }
    }
};

}  // namespace

TEST_F(StaleOpeningBill, RemoveFromAStaleStripTouchesNoOtherBillOfTheSameKey) { stale_strip(true); }
TEST_F(StaleOpeningBill, OkFromAStaleStripTouchesNoOtherBillOfTheSameKey) { stale_strip(false); }

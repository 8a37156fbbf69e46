// The bank reconciliation list and its line form driven as a user does:
// the empty list, the refusals of OK, Update with its question, the lines
// of the period with the balances worked out by hand, the order switch, a
// bank date recorded on a line from the books and a bank-only line added
// with the running balances following.
#include "accounts/windows/bank/bankreconcile.h"

#include "accounts/bank/bankreco.h"
#include "accounts/testkit.h"
#include "platform/gui/element.h"
#include "platform/gui/messages.h"
#include "platform/gui/robot.h"
#include "tables/accounts/books.h"
#include "ui/grid/browser.h"

using namespace accountstest;

namespace {

int32_t day(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

class BankReconcileList : public PostingFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<BANKRECONCILEBROWSER> list;

    void SetUp() override {
        PostingFixture::SetUp();
        check("BLEDGER");
        GOMAINWINDOW = Value();
        rt::settings().date_format = "DD/MM/YYYY";
        set_global("STARTFY"_sym, Value::date(day(2012, 4, 1)));
        set_global("SDATE"_sym, Value::date(day(2012, 4, 1)));
        account("SBI", -1000);
        account("P 1");
        // Two deposits and a cheque issued in April; a deposit of May.
        post("DP ", "000001", day(2012, 4, 5), -500);
        post("DP ", "000002", day(2012, 4, 20), -300);
        post("WD ", "000001", day(2012, 4, 25), 200);
        post("DP ", "000003", day(2012, 5, 3), -50);
        list = rt::ref_cast<BANKRECONCILEBROWSER>(rt::create("BANKRECONCILEBROWSER"_sym));
        ASSERT_TRUE(list);
        rt::send(*list, gui::msg::SHOW());
    }
    void TearDown() override {
        if (list && list->alive()) rt::send(*list, "TBEXIT"_sym);
        list = nullptr;
        PostingFixture::TearDown();
    }
    void post(const char* series, const char* number, int32_t d, double bank_amount) {
        ASSERT_TRUE(
            LEDGERPOST({Value(series), Value(number), Value::date(d), Value(rt::Array{Value("SBI"), Value("P 1")}),
                        Value(rt::Array{Value(bank_amount), Value(-bank_amount)}), Value("Entry")}));
    }
    Value control(const char* m) { return rt::access(Value(list.get()), rt::Symbol(m)); }
    std::string shown_text(const char* m) { return rt::string_or_empty(rt::access(control(m), gui::msg::VALUE())); }
    void set(const char* m, const Value& v) { rt::assign(control(m), gui::msg::VALUE(), v); }
    // The grid's lines: "series number amount bank date" each.
    Texts lines() {
        Texts out;
        Value s = list->server();
        auto* t = dynamic_cast<DBFSERVER*>(s.object_value());
        for (t->go_top(); !t->eof(); t->skip(1))
            out.push_back(rt::rtrim(shown(t->get("GLVTSERIES"_sym))) + " " + shown(t->get("GLVHNO"_sym)) + " " +
                          shown(t->get("GLAMOUNT"_sym)) + " " + shown(t->get("GLBDATE"_sym)));
        return out;
    }
    // April for the bank, its opening 1000 Dr, with OK and Update answered Yes.
    bool april_updated() {
        set("ODCMACISNO", Value("SBI"));
        list->MACOPBAL = -1000;
        set("ODCMFROMDATE", Value::date(day(2012, 4, 1)));
        set("ODCMTODATE", Value::date(day(2012, 4, 30)));
        ui.yes_no_answers.push_back(true);
        return list->PBOK(true);
    }
    bool toolbar_on(const char* command) {
        return rt::is_true(rt::send(Value(list.get()), "TBTOOLBARISACTIVE"_sym, {Value(rt::Symbol(command))}));
    }
};

}  // namespace

TEST_F(BankReconcileList, OkRefusesWithoutDateOrAccountAndUpdateAsksFirst) {
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(list.get()), gui::msg::CAPTION())), "Bank Reconcile Information");
    EXPECT_TRUE(lines().empty());
    EXPECT_FALSE(toolbar_on("TBADD"));
    EXPECT_EQ(shown_text("ODCMBANKOPBAL"), "        0.00 Cr");
    set("ODCMTODATE", Value::date(0));
    EXPECT_FALSE(list->PBOK(false));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "BankWin");
    EXPECT_EQ(ui.shown[0].text, "Enter Date");
    set("ODCMTODATE", Value::date(day(2012, 4, 30)));
    EXPECT_FALSE(list->PBOK(false));
    EXPECT_EQ(ui.shown.back().text, "Blank Account");
    EXPECT_FALSE(toolbar_on("TBADD"));
    // Update answered No copies nothing.
    set("ODCMACISNO", Value("SBI"));
    list->MACOPBAL = -1000;
    ui.yes_no_answers.push_back(false);
    EXPECT_TRUE(rt::is_true(rt::send(Value(list.get()), "PBUPDATE"_sym)));
    EXPECT_EQ(ui.shown.back().caption, "Update");
    EXPECT_EQ(ui.shown.back().text, "Update Data From Bank Vouchers");
    EXPECT_TRUE(lines().empty());
    EXPECT_TRUE(toolbar_on("TBADD"));
    ui.shown.clear();
}

TEST_F(BankReconcileList, TheUpdatedPeriodShowsItsLinesAndBalances) {
    ASSERT_TRUE(april_updated());
    ASSERT_EQ(ui.count("yesno"), 1);
    ui.shown.clear();
    // April's lines; May's deposit was neither copied nor listed.
    EXPECT_EQ(lines(), (Texts{"DP 000001 -500.00 ", "DP 000002 -300.00 ", "WD 000001 200.00 "}));
    // Books: 1000 Dr + 800 Dr - 200 = 1600 Dr; nothing cleared yet, so the
    // bank shows the opening 1000 (Cr in the bank's view).
    EXPECT_EQ(shown_text("ODCMLEDGERBAL"), "     1600.00 Dr");
    EXPECT_EQ(shown_text("ODCMACOPBAL"), "     1000.00 Dr");
    EXPECT_EQ(shown_text("ODCMBANKBAL"), "     1000.00 Cr");
    EXPECT_EQ(rt::string_or_empty(rt::access(control("ODCTXTBANKBAL"), gui::msg::CAPTION())),
              "Balance as per Bank Statement:");

    // The bank date of the first deposit, through the line form.
    Value s = list->server();
    auto* t = dynamic_cast<DBFSERVER*>(s.object_value());
    for (t->go_top(); !t->eof() && rt::rtrim(shown(t->get("GLVHNO"_sym))) != "000001"; t->skip(1)) {
    }
    rt::send(Value(list.get()), "TBMODIFY"_sym);
    auto* form = dynamic_cast<BANKRECONCILEWINDOW*>(list->TBWINDOW.object_value());
    ASSERT_NE(form, nullptr);
    Value f(form);
    auto fc = [&](const char* m) { return rt::access(f, rt::Symbol(m)); };
    auto enabled = [&](const char* m) {
        auto* e = dynamic_cast<gui::Element*>(fc(m).object_value());
        return e && e->enabled();
    };
    // A line from the books: only its bank date can change.
    EXPECT_FALSE(enabled("ODCMGLAMOUNT"));
    EXPECT_TRUE(enabled("ODCMGLBDATE"));
    EXPECT_EQ(rt::string_or_empty(rt::access(fc("ODCMCRDRFLAG"), gui::msg::VALUE())), "Dr");
    rt::assign(fc("ODCMGLBDATE"), gui::msg::VALUE(), Value::date(day(2012, 4, 9)));
    rt::send(f, "TBOK"_sym);
    EXPECT_EQ(lines()[0], "DP 000001 -500.00 20120409");
    EXPECT_EQ(shown_text("ODCMBANKBAL"), "     1500.00 Cr");
    EXPECT_EQ(shown_text("ODCMLEDGERBAL"), "     1600.00 Dr");
    EXPECT_EQ(ui.count("error"), 0);

    // A bank-only line: bank charges of 25 cleared on the 30th, no voucher date.
    rt::send(Value(list.get()), "TBADD"_sym);
    form = dynamic_cast<BANKRECONCILEWINDOW*>(list->TBWINDOW.object_value());
    ASSERT_NE(form, nullptr);
    f = Value(form);
    EXPECT_EQ(rt::string_or_empty(rt::access(fc("ODCMGLVHNO"), gui::msg::VALUE())), "000001");
    rt::assign(fc("ODCMGLAMOUNT"), gui::msg::VALUE(), Value(25.0));
    EXPECT_EQ(rt::string_or_empty(rt::send(f, "TBVALIDATERECORD"_sym)), "Both Voucher Date can not be Blank");
    rt::assign(fc("ODCMGLBDATE"), gui::msg::VALUE(), Value::date(day(2012, 4, 30)));
    rt::assign(fc("ODCMCRDRFLAG"), gui::msg::VALUE(), Value("Cr"));
    EXPECT_EQ(rt::string_or_empty(rt::send(f, "TBVALIDATERECORD"_sym)), "");
    rt::send(f, "TBOK"_sym);
    rt::send(f, "TBCANCEL"_sym);
    // Saved with a blank before its number, adding nothing until the next OK.
    auto bank = open("BLEDGER");
    bank->lib_setorder(Value("BGL_SR"));
    ASSERT_TRUE(bank->seek(Value(accounts::bank::extra_series() + " "), true));
    EXPECT_EQ(text(*bank, "GLVHNO"), " 00001");
    EXPECT_EQ(number(*bank, "GLAMOUNT"), 25);
    bank->CLOSE();
    EXPECT_EQ(shown_text("ODCMBANKBAL"), "     1500.00 Cr");
    ASSERT_TRUE(list->PBOK(false));
    // The charges reduce what the bank holds.
    EXPECT_EQ(shown_text("ODCMBANKBAL"), "     1475.00 Cr");

    // Bank-date order: the uncleared lines (empty bank date) first.
    rt::send(Value(list.get()), "TBORDER"_sym);
    EXPECT_EQ(rt::string_or_empty(rt::access(control("ODCGBDATE"), gui::msg::CAPTION())), "Bank Date");
    EXPECT_EQ(lines().front(), "DP 000002 -300.00 ");
    EXPECT_EQ(lines().back(), accounts::bank::extra_series() + " 00001 25.00 20120430");
    rt::send(Value(list.get()), "TBORDER"_sym);
    EXPECT_EQ(rt::string_or_empty(rt::access(control("ODCGBDATE"), gui::msg::CAPTION())), "Voucher Date");
}

// Lines the update cannot bring up to date while another station holds
// their bank rows (one to refresh, one whose voucher left the books) or
// the bank ledger's appends (a new voucher): one box after it names each
// line and why; the lines it could reach are updated.
TEST_F(BankReconcileList, TheUpdateNamesEachLineItCouldNotUpdateAndWhy) {
    ASSERT_TRUE(april_updated());
    ASSERT_EQ(lines(), (Texts{"DP 000001 -500.00 ", "DP 000002 -300.00 ", "WD 000001 200.00 "}));
    ui.shown.clear();
    // The books change: the first deposit grows, the second is corrected,
    // the cheque is removed, a fourth deposit comes.
    post("DP ", "000001", day(2012, 4, 5), -550);
    post("DP ", "000002", day(2012, 4, 20), -350);
    ASSERT_TRUE(DELETEGLVOUCHER(Value("WD "), Value("000001")));
    post("DP ", "000004", day(2012, 4, 28), -40);
    {
        HeldRow second(dir.file("BLEDGER.DBF"), 2), cheque(dir.file("BLEDGER.DBF"), 3);
        testkit::OtherStation appending(dir.file("BLEDGER.DBF"), true);
        ASSERT_TRUE(second.ready() && cheque.ready() && appending.ready());
        const int tries = rt::settings().lock_tries;
        rt::settings().lock_tries = 1;
        ui.yes_no_answers.push_back(true);
        EXPECT_TRUE(list->PBOK(true));
        rt::settings().lock_tries = tries;
    }
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().kind, "error");
    EXPECT_EQ(ui.shown.back().text,
              "The bank ledger was updated but for 3 lines:\r\n"
              "Voucher DP-000002 of 20/04/2012, 350.00 Dr: another station holds its row of the bank ledger, which "
              "was not updated\r\n"
              "Voucher DP-000004 of 28/04/2012, 40.00 Dr: another station holds the bank ledger, which was not updated "
              "for it\r\n"
              "Voucher WD-000001 of 25/04/2012, 200.00 Cr: no longer in the account's books, but another station "
              "holds its row of the bank ledger, which was not removed\r\n"
              "Run the update again to bring them up to date.");
    EXPECT_EQ(lines(), (Texts{"DP 000001 -550.00 ", "DP 000002 -300.00 ", "WD 000001 200.00 "}));
    // Once the other station is done, the update brings them up to date.
    ui.shown.clear();
    ui.yes_no_answers.push_back(true);
    ASSERT_TRUE(list->PBOK(true));
    EXPECT_EQ(ui.count("error"), 0);
    EXPECT_EQ(lines(), (Texts{"DP 000001 -550.00 ", "DP 000002 -350.00 ", "DP 000004 -40.00 "}));
    ui.shown.clear();
}

// Amounts that binary fractions do not add up exactly: balances that come
// to nothing show as 0.00 Cr, worked out on OK and kept while bank dates
// are entered line by line.
TEST_F(BankReconcileList, BalancesOfNothingShowAsCredit) {
    auto post_to = [](const char* bank, const char* series, const char* number, int32_t d, double amount) {
        ASSERT_TRUE(LEDGERPOST({Value(series), Value(number), Value::date(d),
                                Value(rt::Array{Value(bank), Value("P 1")}),
                                Value(rt::Array{Value(amount), Value(-amount)}), Value("Entry")}));
    };
    auto open_period = [&](const char* bank) {
        set("ODCMACISNO", Value(bank));
        list->MACOPBAL = 0;
        set("ODCMFROMDATE", Value::date(day(2012, 4, 1)));
        set("ODCMTODATE", Value::date(day(2012, 4, 30)));
        ui.yes_no_answers.push_back(true);
        ASSERT_TRUE(list->PBOK(true));
        ui.shown.clear();
    };
    // The books: 0.30 - 0.10 - 0.20.
    account("HDFC");
    post_to("HDFC", "WD ", "000011", day(2012, 4, 2), 0.30);
    post_to("HDFC", "DP ", "000011", day(2012, 4, 3), -0.10);
    post_to("HDFC", "DP ", "000012", day(2012, 4, 4), -0.20);
    open_period("HDFC");
    EXPECT_EQ(lines().size(), 3u);
    EXPECT_EQ(shown_text("ODCMLEDGERBAL"), "        0.00 Cr");
    EXPECT_EQ(shown_text("ODCMBANKBAL"), "        0.00 Cr");

    // The bank: -0.30 + 0.10 + 0.20, each bank date entered in the line form.
    account("ICICI");
    post_to("ICICI", "DP ", "000021", day(2012, 4, 2), -0.30);
    post_to("ICICI", "WD ", "000021", day(2012, 4, 3), 0.10);
    post_to("ICICI", "WD ", "000022", day(2012, 4, 4), 0.20);
    open_period("ICICI");
    auto* t = dynamic_cast<DBFSERVER*>(list->server().object_value());
    ASSERT_NE(t, nullptr);
    t->go_top();
    for (int i = 0; i < 3; ++i) {
        rt::send(Value(list.get()), "TBMODIFY"_sym);
        auto* form = dynamic_cast<BANKRECONCILEWINDOW*>(list->TBWINDOW.object_value());
        ASSERT_NE(form, nullptr);
        rt::assign(rt::access(Value(form), "ODCMGLBDATE"_sym), gui::msg::VALUE(), Value::date(day(2012, 4, 10 + i)));
        rt::send(Value(form), "TBOK"_sym);
        t->skip(1);
    }
    EXPECT_EQ(lines(), (Texts{"DP 000021 -0.30 20120410", "WD 000021 0.10 20120411", "WD 000022 0.20 20120412"}));
    EXPECT_EQ(shown_text("ODCMBANKBAL"), "        0.00 Cr");
    EXPECT_EQ(shown_text("ODCMLEDGERBAL"), "        0.00 Cr");
    EXPECT_EQ(ui.count("error"), 0);
}

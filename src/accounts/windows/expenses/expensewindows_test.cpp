// The daily-expense templates' windows driven as a user would: the list
// with the template account's current name, a template entered with its
// lines (its number proposed and held in the number table, its total the
// sum of its lines), and the generator dialog's runs (daily dates, the day
// check of a monthly run).
#include "accounts/windows/expenses/expensewindows.h"

#include "accounts/expenses/generator.h"
#include "accounts/testkit.h"
#include "core/globaltable.h"
#include "platform/gui/robot.h"
#include "platform/runtime/date.h"
#include "tables/kit/values.h"
#include "ui/grid/browser.h"

using namespace accountstest;
using rt::Value;

namespace {

// Runs the expense windows against a small set of tables that holds one template, number 4, which
// credits CASH and has a single TEA line of 100. The tests work through messages sent to the
// windows and values assigned to their controls, then check both the controls and the stored
// records. The generator is modal, so its handler is registered with the robot before the command
// that opens it; the list and the forms are looked up after they open. Messages shown to the user
// gather in ui.shown, which each test clears before it leaves the list.
class ExpenseWindows : public PostingFixture {
protected:
    gui::test::Robot robot;

    void SetUp() override {
        PostingFixture::SetUp();
        GOMAINWINDOW = Value();
        rt::settings().date_format = "DD/MM/YYYY";
        // The voucher type's and narration's pick lists read their tables.
        for (const char* cls : {"VHEADER", "DLYEXHDR", "DLYEXDTL", "VNTYPE", "STDPART"}) check(cls);
        // The helper gives each account a name made from its code; the first test expects "Account
        // CASH" for CASH.
        for (const char* c : {"CASH", "TEA", "PETROL"}) account(c);
        // The dates fix what the generator proposes: 20 January 2026 gives 31/01/2026 as its last
        // date, and the year from April 2025 to March 2026 gives twelve months to tick.
        set_global("CURRENTDATE"_sym, date(2026, 1, 20));
        set_global("STARTFY"_sym, date(2025, 4, 1));
        set_global("ENDFY"_sym, date(2026, 3, 31));
        set_global("LSETRESOLUTION"_sym, Value(false));
        auto h = open("DLYEXHDR");
        // The total repeats the sum of the lines, here the one line of 100, and the number 4 makes
        // 5 the next one proposed. DLYCRDR "C" puts the template account on the credit side, which
        // the ledger shows as a positive amount.
        add(*h, {{"DLYENTRYNO", Value(4)},
                 {"DLYENTRYDT", date(2025, 4, 1)},
                 {"DLYACISNO", Value("CASH")},
                 {"DLYTOTAMT", Value(100.0)},
                 {"DLYCRDR", Value("C")},
                 {"DLYREMARK", Value("Office tea")}});
        h->CLOSE();
        auto d = open("DLYEXDTL");
        // EXENTRYNO ties the line to the template whose DLYENTRYNO is 4.
        add(*d, {{"EXENTRYNO", Value(4)}, {"EXACISNO", Value("TEA")}, {"EXAMOUNT", Value(100.0)}});
        d->CLOSE();
    }
    // Closes the global tables before the base fixture takes its own state down. It runs after
    // every test, also those that never called GLOBALOPEN.
    void TearDown() override {
        GLOBALCLOSE();
        PostingFixture::TearDown();
    }
    rt::Ref<DLYBROWSER> list() {
        return rt::ref_cast<DLYBROWSER>(rt::create("DLYBROWSER"_sym, {Value(), Value(), Value(), Value()}));
    }
    static Value ctl(gui::test::Dialog& d, const char* member) { return ui::control(d.window(), rt::Symbol(member)); }
};

}  // namespace

TEST_F(ExpenseWindows, TheGeneratorMakesTheVouchersOfTheDaysAsked) {
    auto l = list();
    rt::send(*l, "SHOW"_sym);
    ASSERT_NE(l->grid(), nullptr);
    // The stored template has only the code CASH and no name, so the name found here has to come
    // from the account.
    EXPECT_EQ(rt::alltrim(rt::string_or_text(rt::access(l->server(), "DLYACNAME"_sym))), "Account CASH");
    int runs = 0;
    // The click that opens the dialog returns only after the dialog has closed, so all work inside
    // it is done by this handler.
    robot.on_modal(gui::test::Match::cls("CREATEVOUCHERWIN"), [&](gui::test::Dialog& d) {
        ++runs;
        EXPECT_EQ(rt::string_or_empty(rt::access(ctl(d, "ODCMBASIS"), "VALUE"_sym)), "M");
        EXPECT_EQ(rt::dtoc(rt::access(ctl(d, "ODCMDATEUPTO"), "VALUE"_sym).date_value(), "DD/MM/YYYY"), "31/01/2026");
        // Monthly without a day: refused before anything is opened.
        d.click("PBCREATEVOUCHER");
        EXPECT_TRUE(ui.showed("info", "Days Should Be Greater Than 0"));
        rt::assign(ctl(d, "ODCMVHVTSERIES"), "VALUE"_sym, Value("PY "));
        d.select("MBASIS", "Daily");
        // Four days are asked for, the 24th to the 27th, but the 25th is a Sunday and the 26th a
        // holiday. The ledger checks below therefore expect vouchers 000001 and 000002 and no
        // 000003.
        rt::assign(ctl(d, "ODCMDATEFROM"), "VALUE"_sym, date(2026, 1, 24));
        rt::assign(ctl(d, "ODCMDATEUPTO"), "VALUE"_sym, date(2026, 1, 27));
        d.click("PBCREATEVOUCHER");
        EXPECT_TRUE(ui.showed("info", "Completed"));
        // A completed run moves "Date From" to the day after "Upto", 27 to 28 January, so the same
        // days are not made twice.
        EXPECT_EQ(rt::dtoc(rt::access(ctl(d, "ODCMDATEFROM"), "VALUE"_sym).date_value(), "DD/MM/YYYY"), "28/01/2026");
        // Pressed again as it stands, "Date From" after "Upto": no day, no
        // voucher, and it says so.
        ui.shown.clear();
        d.click("PBCREATEVOUCHER");
        EXPECT_TRUE(ui.showed("info", "No voucher was made: the dates chosen hold no day to make one for."));
        EXPECT_FALSE(ui.showed("info", "Completed"));
        d.click("PBEXIT");
    });
    // The list's own button opens the generator.
    gui::test::Dialog shown = robot.find(gui::test::Match::cls("DLYBROWSER"));
    ASSERT_TRUE(shown.has("CREATEVOUCHER"));
    shown.click("CREATEVOUCHER");
    // Without this count the test could pass with the handler never called, and none of the checks
    // inside it made.
    EXPECT_EQ(runs, 1);
    const std::string text = ledger_text();
    // Credit is positive and debit negative: CASH gets 100 and TEA gets -100, so a voucher adds up
    // to zero.
    EXPECT_NE(text.find("PY |000001|128,128|CASH|100.00|"), std::string::npos) << text;
    EXPECT_NE(text.find("PY |000002|128,129|TEA|-100.00|"), std::string::npos) << text;
    EXPECT_EQ(text.find("000003"), std::string::npos) << text;
    EXPECT_EQ(ledger_faults(), "");
    ui.shown.clear();
    rt::send(*l, "TBEXIT"_sym);
}

TEST_F(ExpenseWindows, ATemplateIsEnteredWithItsLines) {
    ASSERT_TRUE(GLOBALOPEN());
    auto l = list();
    rt::send(*l, "SHOW"_sym);
    rt::send(*l, "TBADD"_sym);
    gui::test::Dialog form = robot.find(gui::test::Match::cls("DLYHDRWINDOW"));
    auto* f = dynamic_cast<DLYHDRWINDOW*>(&form.window());
    ASSERT_NE(f, nullptr);
    // One past the stored template 4.
    EXPECT_EQ(f->number(), 5);
    auto set = [](rt::Object& w, const char* m, Value v) { rt::assign(ui::control(w, rt::Symbol(m)), "VALUE"_sym, v); };
    set(*f, "ODCDLYACISNO", Value("CASH   "));
    set(*f, "ODCDLYREMARK", Value("Petrol and tea"));
    // The values were assigned straight to the controls, not typed and left one by one, so the
    // flag for the last control is set by hand.
    rt::assign(Value(f), "LASTCONTROLOK"_sym, Value(true));
    for (auto [code, amount] : {std::pair{"TEA", 150.0}, std::pair{"PETROL", 250.0}}) {
        // The form keeps the line window it opens in TBDETAILWINDOW, so the pointer is fetched
        // afresh for each line.
        rt::send(Value(f), "TBADD"_sym);
        auto* line = dynamic_cast<DLYDTLWINDOW*>(f->TBDETAILWINDOW.object_value());
        ASSERT_NE(line, nullptr);
        set(*line, "ODCEXACISNO", Value(rt::padr(code, 7)));
        set(*line, "ODCEXAMOUNT", Value(amount));
        set(*line, "ODCEXREMARK", Value(std::string("Daily ") + code));
        rt::send(ui::control(*line, "ODCEXAMOUNT"_sym), "SETFOCUS"_sym);
        rt::assign(Value(line), "LASTCONTROLOK"_sym, Value(true));
        rt::send(Value(line), "TBOK"_sym);
        // Cancelling after TBOK closes the line form without undoing the saved line: the total
        // below still counts both, 150 + 250 = 400.
        rt::send(Value(line), "TBCANCEL"_sym);
    }
    EXPECT_DOUBLE_EQ(tables::num(rt::access(ui::control(*f, "ODCDLYTOTAMT"_sym), "VALUE"_sym)), 400);
    rt::assign(Value(f), "LASTCONTROLOK"_sym, Value(true));
    rt::send(Value(f), "TBOK"_sym);
    accounts::expenses::Template t;
    // Reads the template back from the tables, so the checks cover what was stored and not what
    // the form shows.
    ASSERT_TRUE(accounts::expenses::read_template(5, t));
    EXPECT_DOUBLE_EQ(t.total, 400);
    ASSERT_EQ(t.lines.size(), 2u);
    EXPECT_EQ(rt::rtrim(t.lines[1].account), "PETROL");
    EXPECT_EQ(accounts::expenses::next_template_number(), 6);
    // Entering a correct template should raise no message at all, so each one found is reported as
    // a failure with its text.
    for (auto& s : ui.shown) ADD_FAILURE() << s.kind << ": " << s.text;
    ui.shown.clear();
    rt::send(*l, "TBEXIT"_sym);
}

TEST_F(ExpenseWindows, AMonthlyRunTakesTheTickedMonths) {
    // Only January is left ticked: its 26th is a holiday, the 25th a Sunday.
    ui.on_select = [](const rt::Array&, const rt::Array& rows) {
        // Rows count from 1, with the month's caption in column 1 and its tick in column 2. The
        // tick is written through a local array, so it reaches the dialog only because array
        // copies share their elements.
        for (size_t i = 1; i <= rows.size(); ++i) {
            rt::Array row = rows.get(i).array_value();
            row.at(2) = Value(rt::string_or_empty(row.get(1)) == "JAN 2026");
        }
        return true;
    };
    auto l = list();
    rt::send(*l, "SHOW"_sym);
    robot.on_modal(gui::test::Match::cls("CREATEVOUCHERWIN"), [&](gui::test::Dialog& d) {
        rt::assign(ctl(d, "ODCMVHVTSERIES"), "VALUE"_sym, Value("JV "));
        d.click("PBMONTHLIST");
        auto* w = dynamic_cast<CREATEVOUCHERWIN*>(&d.window());
        // The ranges of all twelve months are kept, though only one month is ticked.
        ASSERT_EQ(w->MNTHRNGARRAY.size(), 12u);
        EXPECT_EQ(rt::string_or_empty(w->MNTHARRAY.get(1).array_value().get(1)), "APR 2025");
        // Day 26 falls on the holiday and the 25th on a Sunday, so the voucher is expected on the
        // 24th.
        rt::assign(ctl(d, "ODCMDAY"), "VALUE"_sym, Value(26));
        // Overrides the template's own 100, so the voucher and the TEA balance below come to 60.
        rt::assign(ctl(d, "ODCMAMOUNT"), "VALUE"_sym, Value(60.0));
        d.click("PBCREATEVOUCHER");
        d.click("PBEXIT");
    });
    rt::send(*l, "CREATEVOUCHER"_sym);
    auto h = open("VHEADER");
    // The comma runs go_top first and tests only eof, so this stops the test when no voucher was
    // made.
    ASSERT_FALSE((h->go_top(), h->eof()));
    EXPECT_EQ(rt::dtoc(h->get("VHDATE"_sym).date_value(), "DD/MM/YYYY"), "24/01/2026");
    EXPECT_EQ(text(*h, "VHREFVNO"), "ACV-000004");
    EXPECT_DOUBLE_EQ(number(*h, "VHAMOUNT"), 60);
    // Reaching the end after one step proves that exactly one voucher exists.
    h->skip(1);
    EXPECT_TRUE(h->eof());
    h->CLOSE();
    EXPECT_DOUBLE_EQ(balance("TEA"), -60);
    ui.shown.clear();
    rt::send(*l, "TBEXIT"_sym);
}

TEST_F(ExpenseWindows, ATypedNumberOfAnotherTemplateIsRefusedAndALineLeftUnsavedKeepsTheTotal) {
    auto l = list();
    rt::send(*l, "SHOW"_sym);
    rt::send(*l, "TBADD"_sym);
    gui::test::Dialog form = robot.find(gui::test::Match::cls("DLYHDRWINDOW"));
    auto* f = dynamic_cast<DLYHDRWINDOW*>(&form.window());
    ASSERT_NE(f, nullptr);
    // Types the stored template's number over the proposed 5. The validation hands its refusal
    // back as text, which is compared whole.
    rt::assign(ui::control(*f, "ODCDLYENTRYNO"_sym), "VALUE"_sym, Value(4));
    rt::assign(ui::control(*f, "ODCDLYACISNO"_sym), "VALUE"_sym, Value("CASH   "));
    EXPECT_EQ(rt::string_or_empty(rt::send(Value(f), "TBVALIDATERECORD"_sym, {Value(true)})),
              "Duplicate Template No\r\nNot Allowed");
    rt::send(Value(f), "TBCANCEL"_sym);
    // The stored template: a line read into the line form and left.
    rt::send(l->server(), "GOTOP"_sym);
    // Opens the form on the list's current row, which is why the list's server was first sent to
    // the top.
    rt::send(*l, "TBMODIFY"_sym);
    gui::test::Dialog again = robot.find(gui::test::Match::cls("DLYHDRWINDOW"));
    f = dynamic_cast<DLYHDRWINDOW*>(&again.window());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->number(), 4);
    rt::assign(Value(f), "LASTCONTROLOK"_sym, Value(true));
    rt::send(Value(f), "TBMODIFY"_sym);
    auto* line = dynamic_cast<DLYDTLWINDOW*>(f->TBDETAILWINDOW.object_value());
    ASSERT_NE(line, nullptr);
    EXPECT_DOUBLE_EQ(f->PHDRAMT, 0);  // the line's amount is out while it is open
    // Leaving the line unsaved has to add its amount back, 0 + 100 = 100, both in PHDRAMT and in
    // the total edit. Otherwise a mere look at a line would lower the template's total.
    rt::send(Value(line), "TBCANCEL"_sym);
    EXPECT_DOUBLE_EQ(f->PHDRAMT, 100);
    EXPECT_DOUBLE_EQ(tables::num(rt::access(ui::control(*f, "ODCDLYTOTAMT"_sym), "VALUE"_sym)), 100);
    rt::send(Value(f), "TBCANCEL"_sym);
    ui.shown.clear();
    rt::send(*l, "TBEXIT"_sym);
}

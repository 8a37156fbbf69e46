// The VAT credit list and form, the depreciation chart lists and forms and
// the VAT summary drill-down, driven over a company's tables: an entry's
// monthly amount and range worked out as the focus leaves its fields and
// saved; a chart entered with a line fetched from the ledger; the lists of
// the two series; the drill-down's month, date and voucher lists.
#include <unistd.h>

#include "accounts/testkit.h"
#include "accounts/windows/tax/depreciation.h"
#include "accounts/windows/tax/vatcredit.h"
#include "accounts/windows/tax/vatsumlink.h"
#include "core/globaltable.h"
#include "platform/gui/element.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "tables/accounts/returns.h"
#include "ui/classdef.h"
#include "ui/grid/browser.h"

using namespace accountstest;

namespace vatreturns_test {

// Calendar dates become the day numbers that Value::date takes, so the cases can be written as
// year, month, day.
int32_t vrday(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

// Fixture for the tests that drive windows by message, with no keyboard. A window is reached
// through its list: TBADD or TBMODIFY sent to the list leaves the form in the list's TBWINDOW, and
// a form's own entry window is in its TBDETAILWINDOW. Lists stored in the members are closed by
// TearDown; a window created outside them has to be closed by its test.
class VatReturnWindows : public PostingFixture {
protected:
    // The base fixture goes first, as the table and settings calls after it build on what it
    // prepares. The year is fixed at 1 April 2005 to 31 March 2006, and the expected dates in the
    // tests follow from it; a test that needs another year or working date sets the globals again
    // before it opens a window.
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* t : {"VATSUM", "DEPHDR", "DEPDTL", "GLHDR", "GLDTL"}) check(t);
        GOMAINWINDOW = Value();
        // The tests compare dates as text such as "31/03/2008", so they depend on this order of
        // day, month and year.
        rt::settings().date_format = "DD/MM/YYYY";
        set_global("LSETRESOLUTION"_sym, Value(false));
        set_global("CURRENTDATE"_sym, Value::date(vrday(2005, 4, 1)));
        set_global("STARTFY"_sym, Value::date(vrday(2005, 4, 1)));
        set_global("ENDFY"_sym, Value::date(vrday(2006, 3, 31)));
    }
    // Windows are closed from the inside out: the detail window, then its form, then the list. A
    // list that was not opened, or is no longer alive, is passed over, so this also works after a
    // test that stopped early at an ASSERT.
    void TearDown() override {
        for (rt::Ref<ui::TBTABLE>* l : {&list, &other})
            if (*l && (*l)->alive()) {
                if (auto* f = ui::as<ui::TBFORM>((*l)->TBWINDOW)) {
                    if (auto* d = ui::as<gui::Element>(f->TBDETAILWINDOW)) rt::send(Value(d), "HIDE"_sym);
                    rt::send(Value(f), "HIDE"_sym);
                }
                (*l)->TBEXIT({});
            }
        // The references are dropped while the base fixture is still up, so no window object is
        // held past its TearDown.
        list = other = {};
        PostingFixture::TearDown();
    }
    // Creates a list by its class name with four empty arguments and shows it. Keep the result in
    // list or other, since TearDown closes only those two.
    rt::Ref<ui::TBTABLE> open_list(const char* cls) {
        auto l = rt::ref_cast<ui::TBTABLE>(rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value()}));
        rt::send(*l, gui::msg::SHOW());
        return l;
    }
    // Takes the control's full name, with the ODC prefix: "ODCMVSMONTHS", where the hook passed to
    // leave is "MVSMONTHS".
    static Value get(rt::Object& w, const char* m) { return rt::access(ui::control(w, rt::Symbol(m)), "VALUE"_sym); }
    // Assigns the value directly and moves no focus, so the field's hook does not run. A test
    // calls leave afterwards when it wants the dependent fields worked out, and omits it to show
    // that they stay as they were.
    static void set(rt::Object& w, const char* m, const Value& v) {
        rt::assign(ui::control(w, rt::Symbol(m)), "VALUE"_sym, v);
    }
    // Stands in for the focus leaving an edit by sending the hook itself: "MVSTYPE" sends
    // TBValid_MVSTYPE.
    static void leave(rt::Object& w, const char* hook) { rt::send(w, rt::Symbol(std::string("TBValid_") + hook)); }
    // An empty date, day number 0, and a value that is no date both give "", so a test can check
    // for a blank field with one comparison.
    static std::string date_of(rt::Object& w, const char* m) {
        const Value v = get(w, m);
        return v.is_date() && v.date_value() != 0 ? rt::dtoc(v.date_value()) : "";
    }
    // Posts a voucher through the ledger session, so that the ledger is updated as by a real
    // posting. The amounts are signed, and the callers pass lines that sum to zero. The ASSERT
    // inside ends only this helper: the calling test goes on, though it is marked as failed.
    void voucher(const std::string& series, const std::string& no, int32_t date,
                 std::vector<std::pair<const char*, double>> lines) {
        accounts::PostVoucher v;
        v.series = series;
        v.number = no;
        v.date = Value::date(date);
        v.serials_given = true;
        int k = 0;
        // The second number goes up by one with each line, so the lines of one voucher have
        // different serials. They are set here because serials_given is true.
        for (const auto& [account, amount] : lines) v.lines.push_back({serial(128, 128 + k++), account, amount});
        accounts::LedgerSession s;
        ASSERT_TRUE(s.post(v)) << series << no;
    }
    // The second reference is for tests that keep two lists open at once.
    rt::Ref<ui::TBTABLE> list, other;
};

// The same with the robot typing as a user: the hooks run as the focus
// leaves each edit.
class VatReturnKeys : public VatReturnWindows {
protected:
    // Made before the base SetUp and released after the base TearDown, so the robot is there for
    // as long as the fixture's windows are.
    std::unique_ptr<gui::test::Robot> robot;
    void SetUp() override {
        robot = std::make_unique<gui::test::Robot>();
        VatReturnWindows::SetUp();
    }
    void TearDown() override {
        VatReturnWindows::TearDown();
        robot.reset();
    }
};

}  // namespace vatreturns_test

using namespace vatreturns_test;

// Follows one entry from its proposed values through the hooks, validation and saving to its
// reopening. The steps build on each other: the total of 360 and the range set early on are still
// in the form when the row is saved.
TEST_F(VatReturnWindows, ACreditEntryWorksOutItsMonthlyAmountAndRange) {
    list = open_list("VATCREDITBROWSER");
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(list.get()), gui::msg::CAPTION())), "VAT Credit Data List");
    rt::send(*list, "TBADD"_sym);
    auto* f = ui::as<VATCREDITWINDOW>(list->TBWINDOW);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(date_of(*f, "ODCMVSDATE"), "01/04/2005");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(get(*f, "ODCMVSTYPE"))), "CG");
    EXPECT_EQ(get(*f, "ODCMVSMONTHS").number_value(), 36);
    EXPECT_EQ(date_of(*f, "ODCMVSDATEUPTO"), "");
    set(*f, "ODCMVSTOTALAMT", Value(360.0));
    // 360 over the proposed 36 months gives 10 a month.
    leave(*f, "MVSTOTALAMT");
    EXPECT_DOUBLE_EQ(get(*f, "ODCMVSMONTHAMT").number_value(), 10);
    // The range covers whole months and ends the day before the next would begin: 36 months from
    // 01/04/2005 end on 31/03/2008.
    leave(*f, "MVSDATEFROM");
    EXPECT_EQ(date_of(*f, "ODCMVSDATEUPTO"), "31/03/2008");
    // Computed once: changing the months leaves the range as it is.
    set(*f, "ODCMVSMONTHS", Value(6));
    // The amount does follow the months, 360 / 6 = 60, while the end date is already filled and is
    // kept. Six months from 01/04/2005 would have ended on 30/09/2005.
    leave(*f, "MVSMONTHS");
    leave(*f, "MVSDATEFROM");
    EXPECT_EQ(date_of(*f, "ODCMVSDATEUPTO"), "31/03/2008");
    EXPECT_DOUBLE_EQ(get(*f, "ODCMVSMONTHAMT").number_value(), 60);

    // A kind changed with months set changes nothing; with months cleared
    // it proposes its own and spreads the total over them.
    set(*f, "ODCMVSTYPE", Value("IC"));
    leave(*f, "MVSTYPE");
    EXPECT_EQ(get(*f, "ODCMVSMONTHS").number_value(), 6);
    set(*f, "ODCMVSMONTHS", Value(0));
    // Zero months give an amount of zero instead of a division by zero, and that zero is what lets
    // the next change of kind fill the amount in.
    leave(*f, "MVSMONTHS");
    EXPECT_DOUBLE_EQ(get(*f, "ODCMVSMONTHAMT").number_value(), 0);
    // Validation returns its message as text; an empty text means that the record may be saved.
    EXPECT_EQ(rt::string_or_empty(rt::send(*f, "TBVALIDATERECORD"_sym)), "Empty Description");
    // The kind is still IC, which proposes 1 month, so the amount becomes 360 / 1 = 360.
    leave(*f, "MVSTYPE");
    EXPECT_EQ(get(*f, "ODCMVSMONTHS").number_value(), 1);
    EXPECT_DOUBLE_EQ(get(*f, "ODCMVSMONTHAMT").number_value(), 360);
    // A monthly amount typed by hand stays when the kind proposes months.
    set(*f, "ODCMVSTYPE", Value("OS"));
    set(*f, "ODCMVSMONTHS", Value(0));
    set(*f, "ODCMVSMONTHAMT", Value(50.0));
    // OS proposes 6 months, which would give 60; the 50 is kept because the amount was not zero
    // when the hook ran.
    leave(*f, "MVSTYPE");
    EXPECT_EQ(get(*f, "ODCMVSMONTHS").number_value(), 6);
    EXPECT_DOUBLE_EQ(get(*f, "ODCMVSMONTHAMT").number_value(), 50);

    set(*f, "ODCMVSDESC", Value("   "));
    // A description of blanks alone counts as empty.
    EXPECT_EQ(rt::string_or_empty(rt::send(*f, "TBVALIDATERECORD"_sym)), "Empty Description");
    set(*f, "ODCMVSDESC", Value("Opening stock credit, godown 2"));
    EXPECT_EQ(rt::string_or_empty(rt::send(*f, "TBVALIDATERECORD"_sym)), "");
    rt::send(*f, "TBOK"_sym);
    // Message boxes are collected in ui.shown instead of waiting for an answer. A save that should
    // succeed must leave none, so each one found is reported with its text, and the list is then
    // cleared for the next step.
    for (const auto& b : ui.shown) ADD_FAILURE() << b.caption << ": " << b.text;
    ui.shown.clear();
    auto t = rt::ref_cast<VATSUM>(open("VATSUM"));
    t->go_top();
    ASSERT_FALSE(t->eof());
    EXPECT_EQ(text(*t, "VSTYPE"), "OS");
    EXPECT_EQ(rt::rtrim(text(*t, "VSDESC")), "Opening stock credit, godown 2");
    EXPECT_EQ(number(*t, "VSTOTALAMT"), 360);
    EXPECT_EQ(number(*t, "VSMONTHS"), 6);
    EXPECT_EQ(number(*t, "VSMONTHAMT"), 50);
    // The saved range is still the one worked out for 36 months, although the row now holds 6.
    EXPECT_EQ(t->VSDATERNG(), "01/04/2005-31/03/2008");
    t->CLOSE();
    // Opened again for change, the row reads back whole.
    if (f->visible()) rt::send(*f, "TBCANCEL"_sym);
    ui.shown.clear();
    // Puts the list on the saved row, which is the one TBMODIFY opens.
    rt::send(list->server(), "GOTOP"_sym);
    rt::send(*list, "TBMODIFY"_sym);
    // The form is taken from the list again, because the earlier pointer need not be the window
    // that TBMODIFY opened.
    f = ui::as<VATCREDITWINDOW>(list->TBWINDOW);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(get(*f, "ODCMVSTYPE"))), "OS");
    EXPECT_EQ(get(*f, "ODCMVSMONTHS").number_value(), 6);
    EXPECT_EQ(date_of(*f, "ODCMVSDATEUPTO"), "31/03/2008");
    rt::send(*f, "TBCANCEL"_sym);
    ui.shown.clear();
}

// Checks the path from ledger balances and vouchers, through the detail window's arithmetic, to
// the chart's header and line tables, and then that the BK and IT series number their charts
// apart. The dates are built from today's, so the test holds in whichever year it runs.
TEST_F(VatReturnWindows, AChartIsEnteredWithALineFetchedFromTheLedger) {
    // The year that holds today: a new chart is dated today.
    const rt::Ymd now = rt::day_to_ymd(rt::today());
    // The financial year begins in April: a day in February 2024 belongs to y = 2023, a day in May
    // 2024 to y = 2024.
    const int y = now.month >= 4 ? now.year : now.year - 1;
    set_global("CURRENTDATE"_sym, Value::date(rt::today()));
    set_global("STARTFY"_sym, Value::date(vrday(y, 4, 1)));
    set_global("ENDFY"_sym, Value::date(vrday(y + 1, 3, 31)));
    // Balances of assets are negative in the ledger: -100000 here appears as 100000 in the form's
    // opening balance. The depreciation gathered so far, 40000, has the opposite sign.
    account("FURN", -100000);
    account("DEPFUR", 40000);
    account("BANK");
    // A positive amount on the asset is a deduction, a negative one an addition. The additions lie
    // on both sides of the half-year, since the rate applied to them differs. The vouchers count
    // for the whole year, even those dated after today.
    voucher("JV ", "000001", vrday(y, 5, 2), {{"BANK", -10000}, {"FURN", 10000}});
    voucher("PV ", "000001", vrday(y, 6, 15), {{"FURN", -20000}, {"BANK", 20000}});
    voucher("PV ", "000002", vrday(y, 11, 5), {{"FURN", -5000}, {"BANK", 5000}});
    voucher("PV ", "000003", vrday(y + 1, 1, 10), {{"FURN", -8000}, {"BANK", 8000}});
    // An income-tax chart numbered 4 already exists.
    auto h = open("DEPHDR");
    // Placed in the other series on purpose: the books' list has to stay empty and its first
    // number has to be 1, not 5.
    add(*h, {{"DPHSR", Value("IT")}, {"DPHNO", Value(4)}, {"DPHDATE", Value::date(vrday(y, 4, 1))}});
    h->CLOSE();

    list = open_list("DEPBOOKSBROWSER");
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(list.get()), gui::msg::CAPTION())), "Depreciation Window");
    EXPECT_TRUE(rt::is_true(rt::access(list->server(), "EOF"_sym))) << "the books' list shows no IT chart";
    rt::send(*list, "TBADD"_sym);
    auto* f = ui::as<DEPWINDOW>(list->TBWINDOW);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->MSR, "BK");
    EXPECT_EQ(get(*f, "ODCMDPSEQNO").number_value(), 1);
    EXPECT_EQ(date_of(*f, "ODCMDPFROMDATE"), rt::dtoc(vrday(y, 4, 1)));
    EXPECT_EQ(date_of(*f, "ODCMDPTODATE"), rt::dtoc(vrday(y + 1, 3, 31)));
    EXPECT_EQ(date_of(*f, "ODCMDPDATE"), rt::dtoc(rt::today()));

    // Sent to the form and not to the list, TBADD opens the window for one line of the chart.
    rt::send(*f, "TBADD"_sym);
    auto* d = ui::as<DEPDETAILWINDOW>(f->TBDETAILWINDOW);
    ASSERT_NE(d, nullptr);
    // Each code as its edit accepts it: found in the accounts, the hook
    // fetches the balances and the year's movements.
    for (auto [edit, code] : {std::pair{"ODCMASACISNO", "FURN   "}, std::pair{"ODCMDPACISNO", "DEPFUR "}}) {
        set(*d, edit, Value(code));
        EXPECT_TRUE(rt::is_true(rt::send(ui::control(*d, rt::Symbol(edit)), "SLEVALIDATION"_sym))) << edit;
    }
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(get(*d, "ODCMDPACNAME"))), "Account DEPFUR");
    EXPECT_DOUBLE_EQ(get(*d, "ODCMOPBAL").number_value(), 100000);
    EXPECT_DOUBLE_EQ(get(*d, "ODCMIT").number_value(), 40000);
    // The three purchases, 20,000 + 5,000 + 8,000; the 10,000 of the JV voucher is the deduction.
    EXPECT_DOUBLE_EQ(get(*d, "ODCMADDITION").number_value(), 33000);
    EXPECT_DOUBLE_EQ(get(*d, "ODCMDEDUCTION").number_value(), 10000);
    set(*d, "ODCMDEPRATE", Value(15.0));
    leave(*d, "MDEPRATE");
    // The opening 100,000 less 10,000 deducted and 40,000 depreciated leaves 50,000, at 15 %
    // 7,500. The June addition of 20,000 bears the full rate, 3,000, and the 13,000 of November
    // and January half of it, 975. Together 11,475.
    EXPECT_DOUBLE_EQ(get(*d, "ODCMDEPAMT").number_value(), 11475);
    // 100,000 + 33,000 - 10,000 = 123,000. The total depreciation is 40,000 + 11,475 = 51,475, and
    // the written-down value is the difference, 71,525.
    EXPECT_DOUBLE_EQ(get(*d, "ODCMBALAMT").number_value(), 123000);
    EXPECT_DOUBLE_EQ(get(*d, "ODCMDEPTOTAMT").number_value(), 51475);
    EXPECT_DOUBLE_EQ(get(*d, "ODCMCURWDV").number_value(), 71525);
    // A typed depreciation is worked out again at a rate of 15 ...
    set(*d, "ODCMDEPAMT", Value(9000.0));
    leave(*d, "MDEPAMT");
    EXPECT_DOUBLE_EQ(get(*d, "ODCMDEPAMT").number_value(), 11475);
    // ... and stays at 0, the totals following it; the depreciation up to
    // enters only at the next recomputation.
    set(*d, "ODCMDEPRATE", Value(0.0));
    set(*d, "ODCMDEPAMT", Value(9000.0));
    leave(*d, "MDEPAMT");
    EXPECT_DOUBLE_EQ(get(*d, "ODCMDEPAMT").number_value(), 9000);
    // 40,000 up to now and the typed 9,000.
    EXPECT_DOUBLE_EQ(get(*d, "ODCMDEPTOTAMT").number_value(), 49000);
    set(*d, "ODCMIT", Value(30000.0));
    // The field was assigned without its hook, so the total still rests on the earlier 40,000.
    EXPECT_DOUBLE_EQ(get(*d, "ODCMDEPTOTAMT").number_value(), 49000);
    set(*d, "ODCMDEPRATE", Value(15.0));
    leave(*d, "MDEPRATE");
    EXPECT_DOUBLE_EQ(get(*d, "ODCMDEPAMT").number_value(), 12975);  // 60,000 at 15 % and 3,975
    rt::send(*d, "TBOK"_sym);
    // The detail window may still be up after OK; cancelling it must not add a second line, which
    // the check of the saved lines confirms.
    if (d->visible()) rt::send(*d, "TBCANCEL"_sym);
    // The footer shows the line under the grid's cursor.
    EXPECT_DOUBLE_EQ(get(*f, "ODCMBALAMT").number_value(), 123000);
    // 30,000 + 12,975, the figures of the last recomputation.
    EXPECT_DOUBLE_EQ(get(*f, "ODCMDEPTOTAMT").number_value(), 42975);
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(get(*f, "ODCMDEPACNAME"))), "Account DEPFUR");
    rt::send(*f, "TBOK"_sym);
    for (const auto& b : ui.shown) ADD_FAILURE() << b.caption << ": " << b.text;
    ui.shown.clear();
    if (f->visible()) rt::send(*f, "TBCANCEL"_sym);

    auto saved = open("DEPHDR");
    saved->lib_setorder(Value("DPH_NO"));
    // The key is the series followed by the number, padded with zeros to six digits.
    EXPECT_TRUE(saved->seek(Value("BK000001"), false));
    saved->CLOSE();
    auto lines = open("DEPDTL");
    lines->lib_setorder(Value("DPD_NO"));
    ASSERT_TRUE(lines->seek(Value("BK000001"), false));
    EXPECT_EQ(rt::rtrim(text(*lines, "DPDACISNO")), "FURN");
    EXPECT_EQ(number(*lines, "DPDDPPROV"), 12975);
    EXPECT_EQ(number(*lines, "DPDTDPAMT"), 42975);
    // 123,000 less the total depreciation of 42,975.
    EXPECT_EQ(number(*lines, "DPDCURBAL"), 80025);
    // One step past the line reaches the end of the table, so exactly one line was saved.
    lines->skip(1);
    EXPECT_TRUE(lines->eof());
    lines->CLOSE();

    // The income-tax list numbers its next chart after its own 4.
    other = open_list("DEPITBROWSER");
    rt::send(*other, "TBADD"_sym);
    auto* it = ui::as<DEPWINDOW>(other->TBWINDOW);
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->MSR, "IT");
    EXPECT_EQ(get(*it, "ODCMDPSEQNO").number_value(), 5);
    // A number is unique within its own series only.
    const Value number_edit = ui::control(*it, "ODCMDPSEQNO"_sym);
    // 4 is refused because the IT series has it. 1 is free here although the books' chart just
    // saved uses it, and 5, the number this form itself proposes, must not be refused as its own
    // duplicate.
    EXPECT_FALSE(rt::is_true(rt::send(*it, "GLOBALUNIQUECHECK"_sym, {Value(4), number_edit, Value(false)})));
    EXPECT_TRUE(rt::is_true(rt::send(*it, "GLOBALUNIQUECHECK"_sym, {Value(1), number_edit, Value(false)})));
    EXPECT_TRUE(rt::is_true(rt::send(*it, "GLOBALUNIQUECHECK"_sym, {Value(5), number_edit, Value(false)})));
    rt::send(*it, "TBCANCEL"_sym);
    ui.shown.clear();
}

// The window has three linked lists: a month chosen in the first fills the second with its dates,
// and a date chosen there fills the third with its vouchers. The rows are chosen so that grouping,
// a net of zero and the working date each show in the result.
TEST_F(VatReturnWindows, TheDrillDownListsMonthsDatesAndVouchers) {
    auto h = open("GLHDR");
    auto d = open("GLDTL");
    struct V {
        const char* series;
        const char* no;
        int32_t date;
        double vat;
    } vouchers[] = {
        {"1C1", "000010", vrday(2005, 5, 3), 40},
        {"1C1", "000011", vrday(2005, 5, 3), 60},
        {"1C1", "000012", vrday(2005, 6, 9), 25},
        {"1S1", "000123", vrday(2005, 4, 15), 400},
        // After the working date.
        {"1S1", "000124", vrday(2005, 7, 5), 70},
    };
    // Each voucher gets a header and two lines that balance, the tax on VAT4 and its opposite on
    // the party's account. The drill-down should count the VAT4 line only; with both, each sum
    // would be zero.
    for (const V& v : vouchers) {
        add(*h, {{"GLVTSERIES", Value(v.series)},
                 {"GLVHNO", Value(v.no)},
                 {"GLACISNO", Value("C 01")},
                 {"GLDATE", Value::date(v.date)}});
        add(*d, {{"GLVTSERIES", Value(v.series)},
                 {"GLVHNO", Value(v.no)},
                 {"GLACISNO", Value("VAT4")},
                 {"GLAMOUNT", Value(v.vat)}});
        add(*d, {{"GLVTSERIES", Value(v.series)},
                 {"GLVHNO", Value(v.no)},
                 {"GLACISNO", Value("C 01")},
                 {"GLAMOUNT", Value(-v.vat)}});
    }
    // A voucher of August whose VAT lines net off.
    add(*h, {{"GLVTSERIES", Value("1S1")},
             {"GLVHNO", Value("000130")},
             {"GLACISNO", Value("C 01")},
             {"GLDATE", Value::date(vrday(2005, 8, 1))}});
    // Two lines on the same tax account that cancel out: the month is still listed, with 0.00.
    for (double a : {30.0, -30.0})
        add(*d, {{"GLVTSERIES", Value("1S1")},
                 {"GLVHNO", Value("000130")},
                 {"GLACISNO", Value("VAT4")},
                 {"GLAMOUNT", Value(a)}});
    h->CLOSE();
    d->CLOSE();
    // The middle of the data: July and August come after it. The months are listed all the same,
    // but July's dates are not.
    set_global("CURRENTDATE"_sym, Value::date(vrday(2005, 6, 30)));
    // The clicked row of the summary: its tax class and account.
    rt::Array row{Value("SI 4%"), Value("VAT4")};
    // An array server of one row stands in for the summary's table, with the two columns for the
    // tax class and the account.
    const Value source(rt::create(
        "BARRAYSERVER"_sym, {Value(rt::Array{Value(rt::Array{Value("TAXVARCOL"), Value("C"), Value(20), Value(0)}),
                                             Value(rt::Array{Value("ACISNOCOL"), Value("C"), Value(10), Value(0)})}),
                             Value(rt::Array{Value(row)})}));
    auto w = rt::ref_cast<VATSUMLINKWIN>(rt::create(
        "VATSUMLINKWIN"_sym,
        {Value(), Value(), Value(),
         Value(rt::Array{source, Value("1"), Value::date(vrday(2005, 4, 1)), Value::date(vrday(2006, 3, 31))})}));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->MACSR, "SI");
    // Returns the rows of the n-th list as text, the first four fields joined by "|". A grid with
    // no server gives an empty result, the same as one without rows.
    auto rows_of = [&](int n) {
        const Value g = ui::control(*w, rt::Symbol("ODCVATSUMBROWSER" + std::to_string(n)));
        const Value s = rt::access(g, gui::msg::SERVER());
        std::vector<std::string> out;
        if (!s.is_object()) return out;
        // The walk moves the record pointer that the grid itself uses. It is put back at the end,
        // because a later CELLSELECT acts on the row the server stands on.
        const Value keep = rt::access(s, "RECNO"_sym);
        for (rt::send(s, "GOTOP"_sym); !rt::is_true(rt::access(s, "EOF"_sym)); rt::send(s, "SKIP"_sym, {Value(1)})) {
            std::string r;
            for (int i = 1; i <= 4; ++i)
                r += (i > 1 ? "|" : "") + rt::rtrim(shown(rt::send(s, "FIELDGET"_sym, {Value(i)})));
            out.push_back(r);
        }
        rt::send(s, "GOTO"_sym, {keep});
        return out;
    };
    // The rows go by series and then by month, so April of 1S1 comes after June of 1C1. May is one
    // row, 40 + 60 = 100. The GOTO calls below count on this order: 3 is April, 4 July, 5 August.
    EXPECT_EQ(rows_of(1), (std::vector<std::string>{"May-      2005|100.00|5|1C1", "June-      2005|25.00|6|1C1",
                                                    "April-      2005|400.00|4|1S1", "July-      2005|70.00|7|1S1",
                                                    "August-      2005|0.00|8|1S1"}));
    // On opening, the first row of each list already drives the next one: May gives its one date,
    // and that date its two vouchers.
    EXPECT_EQ(rows_of(2), (std::vector<std::string>{"20050503|100.00||1C1"}));
    EXPECT_EQ(rows_of(3),
              (std::vector<std::string>{"1C1-000010|20050503|C 01|40.00", "1C1-000011|20050503|C 01|60.00"}));

    // April chosen: its one date and that date's voucher.
    const Value g1 = ui::control(*w, "ODCVATSUMBROWSER1"_sym);
    const Value months = rt::access(g1, gui::msg::SERVER());
    rt::Ref<gui::CONTROLEVENT> ev(new gui::CONTROLEVENT);
    ev->control = g1;
    // August's net nothing leaves the dates as they were; July lies after
    // the working date, so its dates are none.
    rt::send(months, "GOTO"_sym, {Value(5)});
    // The event names only the grid; which month was chosen comes from the position of that grid's
    // server, set just before.
    rt::send(*w, "CELLSELECT"_sym, {Value(ev)});
    EXPECT_EQ(rows_of(2), (std::vector<std::string>{"20050503|100.00||1C1"}));
    rt::send(months, "GOTO"_sym, {Value(4)});
    rt::send(*w, "CELLSELECT"_sym, {Value(ev)});
    EXPECT_TRUE(rows_of(2).empty());
    rt::send(months, "GOTO"_sym, {Value(3)});
    rt::send(*w, "CELLSELECT"_sym, {Value(ev)});
    EXPECT_EQ(rows_of(2), (std::vector<std::string>{"20050415|400.00||1S1"}));
    ev->control = ui::control(*w, "ODCVATSUMBROWSER2"_sym);
    // The same message with the second grid as its control fills the vouchers from the date that
    // grid stands on.
    rt::send(*w, "CELLSELECT"_sym, {Value(ev)});
    EXPECT_EQ(rows_of(3), (std::vector<std::string>{"1S1-000123|20050415|C 01|400.00"}));
    // The distribution list is no class of these tests: nothing opens.
    EXPECT_TRUE(rt::is_true(rt::send(*w, "CELLDOUBLECLICK"_sym, {Value(ev)})));
    // This window is in neither of the fixture's references, so it is closed here.
    rt::send(*w, gui::msg::DESTROY());
}

// The second character of the voucher's series selects the list. The key is the third character
// followed by the number padded to six digits: "1C2-45" gives "2" and "000045". Blanks around the
// voucher are ignored, and a voucher without a number, "1j1", gets zeros: "1000000".
TEST(VatSumLinkDocuments, AVoucherOpensTheListOfItsDocumentLetter) {
    struct Case {
        const char* voucher;
        const char* list;
        const char* key;
    } cases[] = {
        {"1S1-000123", "DISTRIBUTIONBROWSER", "1000123"}, {" 1s1-000123 ", "DISTRIBUTIONBROWSER", "1000123"},
        {"1C2-45", "WHOLESALEBROWSER", "2000045"},        {"1P1-000001", "PURCHASEBROWSER", "1000001"},
        {"1o1-000007", "CRDRNOTEBROWSER", "1000007"},     {"1m1-000008", "REPLNOTEBROWSER", "1000008"},
        {"1T1-000009", "RETURNTOSUPBROWSER", "1000009"},  {"1p1-000003", "CHLNHDRBROWSER", "1000003"},
        {"1b1-000004", "THIRDINVOICEBROWSER", "1000004"}, {"1v1-000005", "TRANSFEROUTBROWSER", "1000005"},
        {"1l1-000006", "PKHDRBROWSER", "1000006"},        {"1j1", "TRANSFERINBROWSER", "1000000"},
    };
    for (const Case& c : cases) {
        const auto d = accounts_windows::vatsumlink::document_of(c.voucher);
        // An ASSERT, because the lines after it read the result.
        ASSERT_TRUE(d.has_value()) << c.voucher;
        EXPECT_EQ(d->list.name(), c.list) << c.voucher;
        EXPECT_EQ(d->key, c.key) << c.voucher;
    }
    // Letters keep their case: "P" is a purchase, "p" a challan, "q" none.
    EXPECT_FALSE(accounts_windows::vatsumlink::document_of("1q1-000001").has_value());
    EXPECT_FALSE(accounts_windows::vatsumlink::document_of("1X1-000001").has_value());
    // S is a known letter, but after trimming there is no third character to begin the key with.
    EXPECT_FALSE(accounts_windows::vatsumlink::document_of(" 1S ").has_value());
    EXPECT_FALSE(accounts_windows::vatsumlink::document_of("").has_value());
}

// A second process plays another machine on the same tables. The pipe done tells this one that the
// entry and the chart number are held, and go tells the other to let them go. The checks in
// between therefore run while both are held, without relying on timing.
TEST_F(VatReturnWindows, TwoStationsShareTheEntriesAndTheChartNumbers) {
    auto v = open("VATSUM");
    add(*v, {{"VSTYPE", Value("CG")},
             {"VSDATE", Value::date(vrday(2005, 4, 10))},
             {"VSDESC", Value("Cold room compressor")},
             {"VSTOTALAMT", Value(36000.0)},
             {"VSMONTHS", Value(36)},
             {"VSMONTHAMT", Value(1000.0)},
             {"VSDATEFROM", Value::date(vrday(2005, 4, 1))},
             {"VSDATEUPTO", Value::date(vrday(2008, 3, 31))}});
    v->CLOSE();
    set_global("MACHINEID"_sym, Value(rt::padr("PC1", 15)));
    ASSERT_TRUE(GLOBALOPEN());
    int go[2], done[2];
    // Both pipes have to exist before the process is started, so that the two sides share them.
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(done), 0);
    // The other station has the entry open for change and a new chart of
    // the books on its screen.
    const pid_t station = testkit::spawn([&] {
        // The station gives up the session it took over from its parent and opens one under its
        // own machine name, so that its holds count as another machine's.
        GLOBALCLOSE();
        set_global("MACHINEID"_sym, Value(rt::padr("PC2", 15)));
        // Failed expectations in this process would not reach the test, so each step that can fail
        // returns its own number, which the wait at the end compares with 0.
        if (!GLOBALOPEN()) return 1;
        list = open_list("VATCREDITBROWSER");
        rt::send(list->server(), "GOTOP"_sym);
        rt::send(*list, "TBMODIFY"_sym);
        auto* f = ui::as<VATCREDITWINDOW>(list->TBWINDOW);
        if (!f || !f->visible()) return 2;
        other = open_list("DEPBOOKSBROWSER");
        rt::send(*other, "TBADD"_sym);
        auto* c = ui::as<DEPWINDOW>(other->TBWINDOW);
        if (!c) return 3;
        // The number travels as a single byte, enough for the 1 expected here.
        const char n = static_cast<char>(get(*c, "ODCMDPSEQNO").number_value());
        if (::write(done[1], &n, 1) != 1) return 4;
        char g;
        // Waits here with both windows open; the entry and the number stay held until the test
        // writes to the pipe.
        if (::read(go[0], &g, 1) != 1) return 5;
        rt::send(*c, "TBCANCEL"_sym);
        rt::send(*f, "TBCANCEL"_sym);
        GLOBALCLOSE();
        return 0;
    });
    char theirs = 0;
    // Blocks until the other station has opened both windows; opening the list earlier could win
    // the entry for this side.
    ASSERT_EQ(::read(done[0], &theirs, 1), 1);
    EXPECT_EQ(theirs, 1);

    list = open_list("VATCREDITBROWSER");
    rt::send(list->server(), "GOTOP"_sym);
    rt::send(*list, "TBMODIFY"_sym);
    auto* held = ui::as<VATCREDITWINDOW>(list->TBWINDOW);
    EXPECT_TRUE(!held || !held->visible()) << "an entry open on another station is not opened here";
    ASSERT_FALSE(ui.shown.empty());
    // The refusal names the machine that holds the entry, from the MACHINEID set in the other
    // process.
    EXPECT_NE(ui.shown[0].text.find("PC2"), std::string::npos) << ui.shown[0].text;
    ui.shown.clear();
    // A new entry may be added meanwhile.
    rt::send(*list, "TBADD"_sym);
    auto* added = ui::as<VATCREDITWINDOW>(list->TBWINDOW);
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->visible());
    rt::send(*added, "TBCANCEL"_sym);

    other = open_list("DEPBOOKSBROWSER");
    rt::send(*other, "TBADD"_sym);
    auto* chart = ui::as<DEPWINDOW>(other->TBWINDOW);
    ASSERT_NE(chart, nullptr);
    // No chart is saved yet, so the table alone would give 1 again.
    EXPECT_EQ(get(*chart, "ODCMDPSEQNO").number_value(), 2) << "the number the other station holds is passed over";
    // Whatever byte arrives releases the other station, so the checks that need its holds must
    // come before this line.
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    EXPECT_EQ(testkit::wait_for(station), 0);
    rt::send(*chart, "TBCANCEL"_sym);
    ui.shown.clear();
    GLOBALCLOSE();
}

// Covers what the direct messages cannot show: that the Tab key really runs the hooks, that a
// refusal moves the focus, and that a refused save leaves the table empty and the form ready for
// correction.
TEST_F(VatReturnKeys, LeavingTheFieldsWorksOutTheEntryAndTheDateRulesHold) {
    list = open_list("VATCREDITBROWSER");
    rt::send(*list, "TBADD"_sym);
    auto* f = ui::as<VATCREDITWINDOW>(list->TBWINDOW);
    ASSERT_NE(f, nullptr);
    gui::test::Dialog d = robot->driver(*f);
    d.set("MVSTOTALAMT", "100000");
    // Leaving the edit runs its hook: 100,000 / 36 = 2,777.77..., kept unrounded in the control.
    d.key(gui::VK_TAB);
    // Not rounded by the form; stored with the field's two decimals.
    EXPECT_NEAR(get(*f, "ODCMVSMONTHAMT").number_value(), 2777.7778, 1e-4);
    // A refused entry puts the focus on the edit of the field it is refused for.
    d.focus("MVSTOTALAMT");
    EXPECT_EQ(rt::string_or_empty(rt::send(*f, "TBVALIDATERECORD"_sym)), "Empty Description");
    ASSERT_NE(gui::model().focus(), nullptr);
    EXPECT_EQ(gui::model().focus()->name_symbol().name(), "MVSDESC");
    d.set("MVSDESC", "Delivery van body");
    d.focus("MVSDATEFROM");
    d.key(gui::VK_TAB);
    EXPECT_EQ(date_of(*f, "ODCMVSDATEUPTO"), "31/03/2008");
    // Dated before the financial year: the first-date rule refuses on OK.
    set(*f, "ODCMVSDATE", Value::date(vrday(2005, 3, 31)));
    // 31/03/2005 is one day before STARTFY.
    rt::send(*f, "TBOK"_sym);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown[0].text, "Invalid Date. Date out of financial year.");
    ui.shown.clear();
    auto t = open("VATSUM");
    t->go_top();
    // The refusal came before anything was written.
    EXPECT_TRUE(t->eof());
    t->CLOSE();
    set(*f, "ODCMVSDATE", Value::date(vrday(2005, 4, 2)));
    // The same form, with only the date corrected, now saves.
    rt::send(*f, "TBOK"_sym);
    for (const auto& b : ui.shown) ADD_FAILURE() << b.caption << ": " << b.text;
    ui.shown.clear();
    t = open("VATSUM");
    t->go_top();
    ASSERT_FALSE(t->eof());
    EXPECT_EQ(number(*t, "VSMONTHAMT"), 2777.78);
    EXPECT_EQ(rt::dtoc(t->get("VSDATEUPTO"_sym).date_value()), "31/03/2008");
    t->CLOSE();
}

// The window is created with an empty row source, so this also checks that it opens and closes
// without data.
TEST_F(VatReturnKeys, TheDrillDownClosesOnEscapeButNotWithAModifier) {
    auto w = rt::ref_cast<VATSUMLINKWIN>(rt::create(
        "VATSUMLINKWIN"_sym,
        {Value(), Value(), Value(),
         Value(rt::Array{Value(), Value("1"), Value::date(vrday(2005, 4, 1)), Value::date(vrday(2006, 3, 31))})}));
    ASSERT_TRUE(w);
    rt::send(*w, gui::msg::SHOW());
    ASSERT_TRUE(w->visible());
    // No row source: no class, no series, empty lists.
    EXPECT_TRUE(w->MINVSR.array_value().empty());
    gui::test::Dialog d = robot->driver(*w);
    // With the focus in a grid, Escape has to reach the window from one of its controls.
    d.focus("VATSUMBROWSER1");
    d.key(gui::VK_ESCAPE, gui::test::kShift);
    EXPECT_TRUE(w->alive() && w->visible());
    d.key(gui::VK_ESCAPE);
    // Either outcome counts as closed, a destroyed window or a hidden one.
    EXPECT_FALSE(w->alive() && w->visible());
}

// The balance inquiry's print options: the lists handed to the reports and
// the "Account Balances" report of the chosen accounts, printed to DOS text.
#include "accounts/windows/inquiry/inqbalprint.h"

#include <fstream>
#include <sstream>

#include "accounts/inquiry/balanceprint.h"
#include "accounts/testkit.h"
#include "platform/gui/messages.h"
#include "platform/gui/robot.h"

using namespace accountstest;

namespace inqbalprint_test {

// Gives each test an ACCOUNT table of two accounts, opened in the AC_SR order, and a robot that
// runs the window's pending events.
class BalancePrintOptions : public PostingFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<DBFSERVER> accounts;

    void SetUp() override {
        PostingFixture::SetUp();
        GOMAINWINDOW = Value();
        for (const auto& [k, v] : std::initializer_list<std::pair<const char*, Value>>{{"PRINTMODE", Value("D")},
                                                                                       {"MACHINEID", Value("")},
                                                                                       {"PRINTERPORT", Value("")},
                                                                                       {"F2PRINTERPORT", Value("")}})
            set_global(rt::Symbol(k), v);
        auto a = open("ACCOUNT");
        // The two accounts cover both forms of a printed name. This one has a print name of 37
        // characters and a station, so it is cut and joined; the next has a short print name and
        // no station. Negative balances are debits.
        add(*a, {{"ACISNO", Value("RAM K")},
                 {"ACNAME", Value("RAM KUMAR")},
                 {"ACPNAME", Value("RAM KUMAR PHARMACEUTICAL DISTRIBUTORS")},
                 {"ACSTATION", Value("PUNE")},
                 {"ACOPBAL", Value(-1500.0)},
                 {"ACCURBAL", Value(-2250.5)}});
        add(*a, {{"ACISNO", Value("SHAH")},
                 {"ACNAME", Value("SHAH MEDICALS")},
                 {"ACPNAME", Value("Shah Medicals")},
                 {"ACOPBAL", Value(300.0)},
                 {"ACCURBAL", Value(120.0)}});
        // The server that wrote the rows is closed and the table opened afresh, so the tests read
        // stored data.
        a->CLOSE();
        accounts = open("ACCOUNT");
        accounts->lib_setorder(Value("AC_SR"));
    }
    void TearDown() override {
        // The server may still be null if SetUp stopped early. It is closed before the base
        // fixture is torn down.
        if (accounts) accounts->CLOSE();
        PostingFixture::TearDown();
    }
};

}  // namespace inqbalprint_test

using namespace inqbalprint_test;

TEST_F(BalancePrintOptions, TheListsCarryEveryListedAccount) {
    const auto lists = accounts::inquiry::print_lists(Value(accounts));
    // Stops the test here when the count is wrong, since the lines below fetch rows 1 and 2.
    // Arrays count from 1.
    ASSERT_EQ(lists.names.size(), 2u);
    // Cut to 30, then the station as stored; no station, no comma.
    EXPECT_EQ(rt::string_or_empty(lists.names.get(1).array_value().get(1)),
              "RAM KUMAR PHARMACEUTICAL DISTR," + rt::padr("PUNE", 20));
    EXPECT_EQ(rt::string_or_empty(lists.names.get(2).array_value().get(1)), "Shah Medicals");
    // An account's row is its code, a true flag, the opening balance, the current balance and the
    // name, in that order.
    const rt::Array first = lists.accounts.get(1).array_value();
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(first.get(1))), "RAM K");
    EXPECT_TRUE(rt::is_true(first.get(2)));
    EXPECT_EQ(first.get(3).number_value(), -1500);
    EXPECT_EQ(first.get(4).number_value(), -2250.5);
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(first.get(5))), "RAM KUMAR");
    // The walk leaves the caller's server at its end, so code that needs the old position has to
    // restore it.
    EXPECT_TRUE(accounts->eof());
    // An empty set gives empty lists.
    rt::send(Value(accounts), "SETFILTER"_sym, {Value(), Value(".F.")});
    const auto none = accounts::inquiry::print_lists(Value(accounts));
    EXPECT_EQ(none.accounts.size(), 0u);
    EXPECT_EQ(none.names.size(), 0u);
}

TEST_F(BalancePrintOptions, BalancesIsChosenAtFirstAndPrintsEachAccountUnderTheHeading) {
    auto w = rt::ref_cast<INQBALPRINT>(rt::create("INQBALPRINT"_sym, {Value()}));
    rt::send(Value(w.get()), gui::msg::SHOW(), {Value(accounts), Value("Balances as on 31/03/2013")});
    robot.run_until_idle();
    // Only the defaults laid out by SHOW are in play: nothing has been clicked yet.
    EXPECT_TRUE(rt::is_true(rt::send(Value(w.get()), "GETPARAMVALUE"_sym, {Value("BAL"_sym)})));
    EXPECT_FALSE(rt::is_true(rt::send(Value(w.get()), "GETPARAMVALUE"_sym, {Value("LEDGER"_sym)})));
    // The report the options start, run here to a file.
    auto r = rt::ref_cast<ACBAL>(rt::create("ACBAL"_sym, {Value(w.get()), Value(false), Value(false)}));
    const auto lists = accounts::inquiry::print_lists(Value(accounts));
    // This is the same list that OK hands to the report, set directly so that the test can run the
    // report to a file itself.
    r->ACARRAY = lists.accounts;
    r->HEADERLINE = "Balances as on 31/03/2013";
    r->PAGELENGTH = 66;
    ASSERT_TRUE(reports::run_to(*r, 3, "ACBAL.TXT"));
    std::ostringstream s;
    // Read as binary, so the text is searched as the report wrote it, without line end
    // translation.
    s << std::ifstream(dir.file("ACBAL.TXT"), std::ios::binary).rdbuf();
    const std::string text = s.str();
    // The current balance is printed before the opening one. The totals add the signed amounts:
    // -2250.50 + 120.00 = -2130.50, shown as 2130.50Dr, and -1500.00 + 300.00 = -1200.00, shown as
    // 1200.00Dr.
    for (const char* want : {"Account Balances", "Balances as on 31/03/2013",
                             // Account amounts, a debit below zero in the accounts table, and their totals.
                             "RAM KUMAR                                          2250.50Dr          1500.00Dr",
                             "SHAH MEDICALS                                       120.00Cr           300.00Cr",
                             "                                                   2130.50Dr          1200.00Dr"})
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
    // An empty list prints neither the heading nor the totals.
    auto empty = rt::ref_cast<ACBAL>(rt::create("ACBAL"_sym, {Value(w.get()), Value(false), Value(false)}));
    // ACARRAY is left as the new report has it, while the heading is set, so a missing heading in
    // the output comes from the empty list.
    empty->HEADERLINE = "Balances as on 31/03/2013";
    empty->PAGELENGTH = 66;
    reports::run_to(*empty, 3, "EMPTY.TXT");
    std::ostringstream e;
    e << std::ifstream(dir.file("EMPTY.TXT"), std::ios::binary).rdbuf();
    // "Dr" stands for any debit amount, so its absence also rules out a total line.
    for (const char* absent : {"Account Name", "Balances as on", "Dr"})
        EXPECT_EQ(e.str().find(absent), std::string::npos) << absent << "\n" << e.str();
    rt::send(Value(w.get()), "PUSHEXITBUTTON"_sym);
}

TEST_F(BalancePrintOptions, OkStartsTheBalancesReportWithTheListAndHeading) {
    auto w = rt::ref_cast<INQBALPRINT>(rt::create("INQBALPRINT"_sym, {Value()}));
    rt::send(Value(w.get()), gui::msg::SHOW(), {Value(accounts), Value("")});
    robot.run_until_idle();
    // OK is pushed with no choice touched, so the default has to lead to the balances report.
    rt::send(Value(w.get()), "PUSHOKBUTTON"_sym);
    robot.run_until_idle();
    // OREPORT is nil when no report was created, and the cast fails for one of another class; the
    // assertion below catches both.
    auto* r = w->OREPORT.is_object() ? dynamic_cast<ACBAL*>(w->OREPORT.object_value()) : nullptr;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->ACARRAY.size(), 2u);
    // An empty heading is passed on as it is.
    EXPECT_EQ(r->HEADERLINE, "");
    EXPECT_EQ(w->REPTYPE, "B");
    // The report started by OK is still held in OREPORT, so the test ends it itself.
    rt::send(w->OREPORT, "DESTROY"_sym);
}

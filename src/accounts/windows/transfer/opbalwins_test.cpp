/*
 * Drives the opening-balance window and its missing-schedule dialog through a robot, against real
 * tables in two folders: the current company's and a temporary one for last year. The fixture
 * fills both with a few schedules and accounts whose balances differ, and each test then clicks or
 * types as a user would. Results are read back from the tables, not just from the screen. Modal
 * handlers have to be registered before the action that opens the dialog, since that action
 * returns only when the dialog has closed.
 */
#include "accounts/windows/transfer/opbalwins.h"

#include <string>

#include "accounts/windows/register.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/element.h"
#include "platform/gui/grid.h"
#include "platform/gui/messages.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "trade/windows/testkit.h"
#include "ui/windecl.h"
#include "util/testkit.h"

using namespace tradewintest;

namespace opbalwinstest {

class UpdateOpBalance : public TradeWindowFixture {
protected:
    // Holds last year's company; its tables go into this folder, and source is the path text that
    // the tests enter as the source directory.
    testkit::TempDir last_year;
    std::string source;

    void SetUp() override {
        TradeWindowFixture::SetUp();
        accounts_windows::register_classes();
        source = last_year.win();
        set_global("STARTFY"_sym, date(2007, 4, 1));
        set_global("SDATE"_sym, date(2007, 4, 1));
        // 14 is the number of the "Opening Stock" schedule added below, which ties account OS1 to
        // the stock step.
        set_global("OPSTKSNO"_sym, Value(14));
        set_global("CLSTKSNO"_sym, Value(15));
        set_global("SUSOB"_sym, Value("ZZZZZZZ"));
        auto last_sc = in_source("SCHEDULE");
        auto cur_sc = open("SCHEDULE");
        add(*last_sc, {{"SCISNO", Value(5)}, {"SCNAME", Value("Sundry Debtors")}});  // no code yet
        add(*last_sc, {{"SCISNO", Value(14)},
                       {"SCNAME", Value("Opening Stock")},
                       {"SCCODE", Value("T")},
                       {"SCREPBAL", Value(0)}});
        // The current year has code B for schedule 5 while last year has none, so only last year's
        // row is reported as missing.
        add(*cur_sc, {{"SCISNO", Value(5)}, {"SCNAME", Value("Sundry Debtors")}, {"SCCODE", Value("B")}});
        add(*cur_sc, {{"SCISNO", Value(14)}, {"SCNAME", Value("Opening Stock")}, {"SCCODE", Value("T")}});
        last_sc->CLOSE();
        cur_sc->CLOSE();
        auto last = in_source("ACCOUNT");
        // D1 opens at -1000 in both years but ends last year at -2500, so its opening needs
        // correcting. K 7 exists only in last year's table, so it needs adding.
        account(*last, "D1", "Alpha Pharma", 5, -1000, -2500);
        account(*last, "K 7", "Kumar Medical Hall", 5, 0, -640);
        account(*last, "OS1", "Opening Stock", 14, 0, 0);
        last->CLOSE();
        auto cur = open("ACCOUNT");
        account(*cur, "D1", "Alpha Pharma", 5, -1000, -1000);
        account(*cur, "OS1", "Opening Stock", 14, 0, 0);
        cur->CLOSE();
        auto cl = in_source("CLDTL");
        // The stock value is dated 31 March 2007, the day before STARTFY. Its 8250 is the figure
        // expected as OS1's opening once the window has closed.
        add(*cl, {{"ACDATE", date(2007, 3, 31)}, {"ACISNO", Value("OS1")}, {"ACBAL", Value(8250)}});
        cl->CLOSE();
        taxes->CLOSE();
        batches->CLOSE();
    }
    // Opens a table in last year's folder, which is the last argument; open() gives the current
    // company's table of the same class. The caller closes it.
    rt::Ref<DBFSERVER> in_source(const char* cls) {
        return tables::open_table(rt::Symbol(cls), {Value(), Value(), Value(false), Value(), Value(), Value(), Value(),
                                                    Value(2), Value(source)});
    }
    static void account(DBFSERVER& t, const char* no, const char* name, int sc, double op, double cur) {
        add(t, {{"ACISNO", Value(no)},
                {"ACNAME", Value(name)},
                {"ACSCISNO", Value(sc)},
                {"ACOPBAL", Value(op)},
                {"ACCURBAL", Value(cur)}});
    }
    // A value that holds no array server also counts as 0 rows.
    static size_t rows(const Value& server) {
        auto* s = dynamic_cast<gui::BARRAYSERVER*>(server.object_value());
        return s ? s->rows().size() : 0;
    }
    // A control that is absent or is not an Element reads as disabled, so a false result does not
    // prove that the button exists.
    static bool on(UPDATEOPBAL& w, const char* member) {
        auto* e = dynamic_cast<gui::Element*>(ui::control(w, rt::Symbol(member)).object_value());
        return e && e->enabled();
    }
    // Lists every account as number=opening in AC_SR order, with fractions cut off and a space
    // after each entry, for example "D1=-1000 OS1=0 ". The table is opened afresh, so the text
    // shows what was stored.
    std::string openings() {
        auto t = open("ACCOUNT");
        t->lib_setorder(Value("AC_SR"));
        std::string out;
        for (t->go_top(); !t->eof(); t->skip(1))
            out += rt::alltrim(rt::string_or_empty(t->get("ACISNO"_sym))) + "=" +
                   std::to_string(static_cast<long>(tables::num(t->get("ACOPBAL"_sym)))) + " ";
        t->CLOSE();
        return out;
    }
};

// Follows the full path: a refused check, the check with its schedule dialog, the update, then the
// close. Each step enables the button for the next one, and the two openings() texts show which
// step writes which balance.
TEST_F(UpdateOpBalance, CheckClassifyUpdateAndCloseCarryTheBalances) {
    auto w = make<UPDATEOPBAL>("UPDATEOPBAL", {Value(), Value(), Value(), Value()});
    rt::send(*w, "SHOW"_sym);
    EXPECT_EQ(w->caption(), "Update Op Balance");
    Dialog d = robot->driver(*w);
    EXPECT_FALSE(on(*w, "OCCPBUPDATE"));
    EXPECT_FALSE(on(*w, "OCCDESTROY"));
    // Checking without a source company.
    robot->answer_box(Match::cls("TBINFOBOX").caption("Error").text("Please Select Any Company"), "&Ok");
    d.click("PBCHECKACCOUNT");
    EXPECT_TRUE(robot->all_expectations_met());
    rt::assign(ui::control(*w, "ODCMDIR"_sym), gui::msg::TEXTVALUE(), Value(source));
    // Last year's Sundry Debtors has no code: classified as balance sheet
    // when nothing is chosen.
    robot->on_modal(Match::cls("MISSINGSCHWIN").caption("Missing Schedule"), [&](Dialog& m) {
        EXPECT_EQ(m.text("SC_SOURCECOMPANY"), "Last Year Missing Schedule Information");
        m.click("PBUPDATE");
    });
    d.click("PBCHECKACCOUNT");
    EXPECT_EQ(rows(w->OARRSERVER), 2u);  // D1's closing balance, K 7 to be added
    EXPECT_FALSE(on(*w, "OCCPBCHECKACCOUNT"));
    EXPECT_TRUE(on(*w, "OCCPBUPDATE"));
    d.click("PBUPDATE");
    EXPECT_EQ(rows(w->OARRSERVER), 0u);
    EXPECT_EQ(rows(w->OARRSERVER1), 1u);
    EXPECT_TRUE(on(*w, "OCCDESTROY"));
    // The update has carried D1's closing -2500 into its opening, but OS1 is still 0, because the
    // stock value is written only on closing.
    EXPECT_EQ(openings(), "D1=-2500 K 7=0 OS1=0 ");
    d.click("DESTROY");
    EXPECT_FALSE(w->alive());
    EXPECT_EQ(openings(), "D1=-2500 K 7=0 OS1=8250 ");
}

// Leaving the dialog with DESTROY stores no code, so schedule 5 does not count as balance sheet
// and neither D1 nor K 7 is listed. D1 therefore keeps its -1000 and K 7 is never added.
TEST_F(UpdateOpBalance, ExitFromTheScheduleDialogLeavesNoBalanceSheetAccountsAndTheUpdateRunsAtOnce) {
    auto w = make<UPDATEOPBAL>("UPDATEOPBAL", {Value(), Value(), Value(), Value()});
    rt::send(*w, "SHOW"_sym);
    Dialog d = robot->driver(*w);
    rt::assign(ui::control(*w, "ODCMDIR"_sym), gui::msg::TEXTVALUE(), Value(source));
    robot->on_modal(Match::cls("MISSINGSCHWIN"), [&](Dialog& m) { m.click("DESTROY"); });
    d.click("PBCHECKACCOUNT");
    auto last_sc = in_source("SCHEDULE");
    last_sc->lib_setorder(Value("SC_SR"));
    // An assertion rather than an expectation, since the read below needs the table to stand on
    // schedule 5.
    ASSERT_TRUE(last_sc->seek(Value(5), false));
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(last_sc->get("SCCODE"_sym))), "");  // still without a code
    last_sc->CLOSE();
    // Nothing to list: the update and the stock check ran without a press.
    EXPECT_EQ(rows(w->OARRSERVER), 0u);
    EXPECT_EQ(rows(w->OARRSERVER1), 1u);
    EXPECT_FALSE(on(*w, "OCCPBUPDATE"));
    EXPECT_TRUE(on(*w, "OCCDESTROY"));
    EXPECT_EQ(openings(), "D1=-1000 OS1=0 ");
    // Alt+O closes the window with the same effect as the DESTROY click in the test above: OS1
    // receives 8250.
    d.key('O', gui::test::kAlt);
    EXPECT_FALSE(w->alive());
    EXPECT_EQ(openings(), "D1=-1000 OS1=8250 ");
}

// The check never ran here, so even the stock value stays behind and OS1 keeps 0.
TEST_F(UpdateOpBalance, ClosingWithoutASourceWritesNothing) {
    auto w = make<UPDATEOPBAL>("UPDATEOPBAL", {Value(), Value(), Value(), Value()});
    rt::send(*w, "SHOW"_sym);
    Dialog d = robot->driver(*w);
    d.key(gui::VK_ESCAPE);
    EXPECT_FALSE(w->alive());
    EXPECT_EQ(openings(), "D1=-1000 OS1=0 ");
}

}  // namespace opbalwinstest

namespace opbalwinstest {

// The missing schedules' codes chosen from the code column's drop-down list
// of both grids: the list's texts, a click on one, a letter typed on
// another; a row left alone is stored as a balance-sheet schedule.
TEST_F(UpdateOpBalance, TheScheduleCodesAreChosenFromTheirDropDownLists) {
    auto cur_sc = open("SCHEDULE");
    add(*cur_sc, {{"SCISNO", Value(7)}, {"SCNAME", Value("Misc Expenses")}});
    add(*cur_sc, {{"SCISNO", Value(8)}, {"SCNAME", Value("Stock In Trade")}});
    cur_sc->CLOSE();
    // Builds one grid row with an empty code. The mark decides which company's table takes the
    // chosen code: 'O' last year's, 'N' the current one.
    auto row = [](const char* name, int no, char year) {
        return Value(rt::Array{Value(name), Value(""), Value(no), Value(std::string(1, year))});
    };
    rt::Array rows{row("Sundry Debtors", 5, 'O'), row("Misc Expenses", 7, 'N'), row("Stock In Trade", 8, 'N')};
    auto w = make<MISSINGSCHWIN>("MISSINGSCHWIN", {Value(), Value(rt::Array{Value(rt::Array{}), Value(rows)})});
    std::vector<std::string> offered, shown_after;
    robot->on_modal(Match::cls("MISSINGSCHWIN"), [&](Dialog& m) {
        auto& upper = dynamic_cast<gui::BBROWSER&>(m.control("OPBALBROWSER"));
        auto& lower = dynamic_cast<gui::BBROWSER&>(m.control("OPBALBROWSER1"));
        m.focus("OPBALBROWSER");
        m.key(gui::VK_HOME);
        // Columns count from 1 here but from 0 in shown_texts(), so column 2 and index [0][1] are
        // the same code cell of the first row.
        upper.set_column(2);
        m.key(gui::VK_F2);
        offered = upper.edit_choices();
        m.select("OPBALBROWSER", "Profit And Loss A/C");
        shown_after.push_back(upper.shown_texts()[0][1]);
        m.focus("OPBALBROWSER1");
        m.key(gui::VK_HOME);
        lower.set_column(2);
        // The letter picks "Trading A/c" in the list, and Return commits it before the shown text
        // is read.
        m.type("t");
        m.key(gui::VK_RETURN);
        shown_after.push_back(lower.shown_texts()[0][1]);
        m.click("PBUPDATE");
    });
    rt::send(*w, "SHOW"_sym, {Value(), Value(true), Value(source)});
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(offered, (std::vector<std::string>{"Balance Sheet", "Trading A/c", "Profit And Loss A/C"}));
    EXPECT_EQ(shown_after, (std::vector<std::string>{"Profit And Loss A/C", "Trading A/c"}));
    // Lists number=code pairs in SC_SR order and closes the table it was given, so each call needs
    // a newly opened one.
    auto codes = [](DBFSERVER& t) {
        t.lib_setorder(Value("SC_SR"));
        std::string out;
        for (t.go_top(); !t.eof(); t.skip(1))
            out += std::to_string(static_cast<int>(tables::num(t.get("SCISNO"_sym)))) + "=" +
                   rt::alltrim(rt::string_or_empty(t.get("SCCODE"_sym))) + " ";
        t.CLOSE();
        return out;
    };
    // Profit And Loss was stored as P for schedule 5; schedule 14 was not in the rows and keeps
    // its T.
    EXPECT_EQ(codes(*in_source("SCHEDULE")), "5=P 14=T ");
    // Schedule 7 got T from the typed letter, and 8, left alone, got B. Schedule 5 had its B from
    // SetUp, so last year's choice of P did not reach this table.
    EXPECT_EQ(codes(*open("SCHEDULE")), "5=B 7=T 8=B 14=T ");
}

}  // namespace opbalwinstest

// The year closing's options window: its rows as the user sees them (the
// closing date proposed from the year's end, the options at their
// defaults, the sales persons' row only where their bills are kept), Exit
// writing nothing, OK asking "Continue" and then closing the year with its
// steps on the progress window and the window's line, the end summary and
// reminders; a Quit on the progress window leaving the old year as it was;
// a second OK during a run starting nothing. Read back by dbfread.
#include "admin/closing/windows/closedata.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "admin/closing/closing_testkit.h"
#include "admin/closing/yearclosing.h"
#include "admin/register.h"
#include "core/testkit.h"
#include "platform/gui/robot.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "tables/accountsfixture.h"
#include "tables/testkit.h"
#include "util/context.h"

using namespace tablestest;
using gui::test::Dialog;
using gui::test::Match;

namespace {

// Gives each test an old company S0109 with the year 1 April 2009 to 31 March 2010, one document
// on each side of the year's end, and a credit note that has to be carried over. The tests compare
// both companies' tables before and after a closing.
class ClosingWindow : public AccountsFixture {
protected:
    std::string prog;
    std::unique_ptr<gui::test::Robot> robot;

    void SetUp() override {
        AccountsFixture::SetUp();
        // The classes must be registered before the rt::create calls below, which find them by
        // name.
        admin::register_classes();
        closing_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        // New companies are made under PROG, while the old company's tables lie in dir itself, so
        // the two sets of files never mix.
        prog = dir.file("PROG");
        os::make_dir(prog);
        set_program_folder(prog);
        Value company(rt::create("CURCOMPANYCLASS"_sym));
        rt::assign(company, "NAME"_sym, Value("Sunrise Traders"));
        rt::assign(company, "ISNO"_sym, Value("S0109"));
        rt::assign(company, "STARTDT"_sym, date(2009, 4, 1));
        rt::assign(company, "ENDDT"_sym, date(2010, 3, 31));
        GOCURCOMPANY = company;
        // SHOW takes the date it proposes from ENDFY, not from the company object, so the year is
        // set in both places.
        set_global("STARTFY"_sym, date(2009, 4, 1));
        set_global("ENDFY"_sym, date(2010, 3, 31));
        // Remembered while the COMPANY table is in use and put back after it is closed, so that
        // SIHDR and the tables after it are opened in the old company's folder.
        const std::string keep = rt::settings().default_dir;
        auto companies = rt::ref_cast<DBFSERVER>(rt::create("COMPANY"_sym, {Value(), Value(), Value(), Value(),
                                                                             Value(), Value(), Value(), Value(2)}));
        ASSERT_TRUE(companies && companies->used());
        add(*companies, {{"COISNO", Value("S0109")}, {"CONAME", Value("Sunrise Traders")}, {"CODIR", Value("S0109")},
                         {"COSTARTDT", date(2009, 4, 1)}, {"COENDDT", date(2010, 3, 31)}});
        companies->CLOSE();
        rt::settings().default_dir = keep;
        auto inv = open("SIHDR");
        // Number 1 is dated on the closing day itself and has to stay; number 2 is one day later
        // and has to move. The pair pins the boundary down to a day.
        add(*inv, {{"SISERIES", Value("A")}, {"SINO", Value(1)}, {"SIDATE", date(2010, 3, 31)}});
        add(*inv, {{"SISERIES", Value("A")}, {"SINO", Value(2)}, {"SIDATE", date(2010, 4, 1)}});
        inv->CLOSE();
        auto notes = open("CRDRHDR");
        // The header and the line below share series o, A and number 5. Both are carried into the
        // new year, where the number reads -5.
        add(*notes, {{"CHSERIES", Value("o")}, {"CHSSR", Value("A")}, {"CHSEQNO", Value(5)},
                     {"CHDATE", date(2010, 2, 1)}, {"CHADJ", Value(true)}});
        notes->CLOSE();
        auto lines = open("CRDRDTL");
        add(*lines, {{"CDSERIES", Value("o")}, {"CDSSR", Value("A")}, {"CDSEQNO", Value(5)}, {"CDPDCODE", Value("P1")}});
        lines->CLOSE();
        // The closing refuses to start when a table of its lists is missing, so the rest are made
        // here. An empty text means that this worked.
        ASSERT_EQ(closingtest::make_listed_tables(dir, ""), "");
        // The classes of libraries this program does not link say so.
        ui.shown.clear();
    }
    // The robot is released first, while what the base fixture set up still exists.
    void TearDown() override {
        robot.reset();
        AccountsFixture::TearDown();
    }
    // Reads a table with dbfread, so the check does not lean on the code that wrote it. The rows
    // are sorted, which makes their order in the file irrelevant, and several fields are joined by
    // a bar, as in "o|-5". Without dbfread the single row returned makes the comparison fail with
    // its reason.
    std::vector<std::string> rows(const std::string& folder, const char* table, const char* fields) {
        auto r = testkit::rows_by_dbfread(os::resolve(os::join_path(folder, table)), fields);
        if (!r) return {"no dbfread"};
        std::sort(r->begin(), r->end());
        return *r;
    }
    // The company made from S0109 gets the next code, S0110.
    std::string newdir() const { return os::join_path(prog, "S0110"); }
    rt::Ref<closing_windows::CLOSEDATA> command() {
        return rt::ref_cast<closing_windows::CLOSEDATA>(rt::create("CLOSEDATA"_sym));
    }
};

TEST_F(ClosingWindow, TheRowsAsTheUserSeesThemAndExitWritesNothing) {
    // Runs once with the setting off and once with it on; the sales persons' row must follow it,
    // and the other rows must be there both times.
    for (bool bills : {false, true}) {
        SCOPED_TRACE(bills);
        set_sys("SPOUTSTANDING"_sym, Value(bills));
        auto c = command();
        // Has to be set up before SHOW is sent, since SHOW does not return until the window
        // closes. The click on Exit at the end is what lets it return.
        robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
            EXPECT_EQ(rt::string_or_empty(rt::access(d.window(), "CAPTION"_sym)), "Close Financial Year");
            const Value day = d.peek("MCLOSINGDATE");
            EXPECT_TRUE(day.is_date() && day.date_value() == date(2010, 3, 31).date_value()) << "the year's end";
            for (const char* on : {"MTRANSSTOCK", "MTRANSHOLD"}) EXPECT_TRUE(rt::is_true(d.peek(on))) << on;
            for (const char* off : {"LRECALCPRODBAL", "MDISCONTINUED", "MTRANSPKSLIP", "MTRANSPRET", "MTRANSCRNOTE",
                                    "MDELPACK"})
                EXPECT_FALSE(rt::is_true(d.peek(off))) << off;
            EXPECT_EQ(d.has("MTRANSUNPAIDBILLS"), bills);
            EXPECT_TRUE(d.has("MPROGRESS1") && d.has("MPROGRESS2"));
            d.click("PUSHEXITBUTTON");
        });
        rt::send(*c, "SHOW"_sym, {GOMAINWINDOW});
        EXPECT_TRUE(robot->all_expectations_met());
    }
    EXPECT_TRUE(ui.shown.empty());
    // The name with kBuildSuffix is looked for as well, so that a folder left half made would also
    // fail the test.
    EXPECT_FALSE(os::exists(newdir()) || os::exists(newdir() + closing::kBuildSuffix));
    EXPECT_EQ(rows(dir.str(), "SIHDR.DBF", "SINO"), (std::vector<std::string>{"1", "2"}));
}

TEST_F(ClosingWindow, OkAsksThenClosesTheYearAndSaysWhatItDid) {
    auto c = command();
    // The answer is queued in advance, because the question comes up while SHOW is still running.
    ui.yes_no_answers = {true};
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        // The option is off by default, so this click turns it on; the challan reminder checked
        // below depends on it.
        d.click("MTRANSPKSLIP");
        d.click("PUSHOKBUTTON");
    });
    rt::send(*c, "SHOW"_sym, {GOMAINWINDOW});
    EXPECT_TRUE(robot->all_expectations_met());
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.front().kind, "yesno");
    EXPECT_EQ(ui.shown.front().caption, "Continue");
    EXPECT_EQ(ui.shown.front().text,
              "This Process Will Transfer Data,It Will take Quiet some time.\r\nDo You want to Continue ?");
    // Searched for anywhere among the texts, so steps before and after it may change freely.
    EXPECT_NE(std::find(ui.progress_texts.begin(), ui.progress_texts.end(), "Deleting Record From File SIHDR"),
              ui.progress_texts.end());
    EXPECT_TRUE(ui.showed("info", "Please Run Challan Integrity After Closing"));
    const testkit::Shown& last = ui.shown.back();
    EXPECT_EQ(last.caption, "Information");
    // The one document moved is SIHDR number 2; the two carried are the note's header and its
    // line. Only the beginning is compared, because the count of files that follows is not fixed
    // here.
    EXPECT_EQ(last.text.rfind("Completed\r\n1 documents moved, 2 pending documents and lines carried\r\n0 balances opened, ", 0),
              0u)
        << last.text;
    EXPECT_NE(last.text.find(" files copied into S0110"), std::string::npos) << last.text;
    EXPECT_TRUE(c->LREINIT);
    // The document has left the old company and stands in the new one, so it is neither lost nor
    // doubled.
    EXPECT_EQ(rows(dir.str(), "SIHDR.DBF", "SINO"), (std::vector<std::string>{"1"}));
    EXPECT_EQ(rows(newdir(), "SIHDR.DBF", "SINO"), (std::vector<std::string>{"2"}));
    // Header and line must change their number together: with -5 in one and 5 in the other the
    // line would no longer belong to its note.
    EXPECT_EQ(rows(newdir(), "CRDRHDR.DBF", "CHSERIES,CHSEQNO"), (std::vector<std::string>{"o|-5"}));
    EXPECT_EQ(rows(newdir(), "CRDRDTL.DBF", "CDPDCODE,CDSEQNO"), (std::vector<std::string>{"P1|-5"}));
    ui.shown.clear();
}

// A file of the lists the old company lacks: the closing stops before
// anything is made, and the user is shown the file, then what to do.
TEST_F(ClosingWindow, AFileTheOldCompanyLacksIsNamedInABoxAndNothingIsMade) {
    // Removed after SetUp has made the lists complete, so that this is the one file missing.
    os::erase_file(dir.file("FREE.DBF"));
    auto c = command();
    // SHOW is not called here, so the date it would propose is set by hand. OPARAMWIN stays empty,
    // and the run also goes through the code for a missing progress line.
    c->MCLOSINGDATE = date(2010, 3, 31);
    EXPECT_FALSE(c->CLOSEFINANCIALYEAR());
    // Exactly two: the boxes replace the single error message, and no question comes before them.
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].kind, "info");
    EXPECT_EQ(ui.shown[0].caption, "Some Files Does not exist in Source Directory.");
    EXPECT_EQ(ui.shown[0].text, "FREE\r\n");
    EXPECT_EQ(ui.shown[1].kind, "info");
    EXPECT_EQ(ui.shown[1].caption, "Information");
    EXPECT_EQ(ui.shown[1].text, "Please rectify the above problem and repeat the Process.");
    EXPECT_FALSE(os::exists(newdir()) || os::exists(newdir() + closing::kBuildSuffix));
    EXPECT_EQ(rows(dir.str(), "SIHDR.DBF", "SINO"), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(c->LREINIT);
    ui.shown.clear();
}

TEST_F(ClosingWindow, AQuitOnTheProgressWindowLeavesTheOldYearAndASecondOkDuringARunStartsNothing) {
    auto c = command();
    c->MCLOSINGDATE = date(2010, 3, 31);
    // Makes the progress window report a Quit after the first steps.
    ui.progress_ok_rows = 3;
    EXPECT_FALSE(c->CLOSEFINANCIALYEAR());
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().kind, "error");
    // Just the one word is checked, not the whole message.
    EXPECT_NE(ui.shown.back().text.find("cancelled"), std::string::npos) << ui.shown.back().text;
    EXPECT_FALSE(os::exists(newdir()) || os::exists(newdir() + closing::kBuildSuffix));
    EXPECT_EQ(rows(dir.str(), "SIHDR.DBF", "SINO"), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(c->LREINIT) << "a stopped closing can be run again";
    ui.shown.clear();
    // Stands for a run in progress without starting one. A yes is queued so that, should
    // UPDATEPARAM get as far as the question, the closing would really run and the checks below
    // would fail.
    c->LREINIT = false;
    ui.yes_no_answers = {true};
    rt::send(*c, "UPDATEPARAM"_sym, {Value()});
    EXPECT_TRUE(ui.shown.empty()) << "no question, no run";
    EXPECT_FALSE(os::exists(newdir()));
}

// The old company holds a stock line of the new year: the closing asks, and
// No stops it with what to do, before anything is made.
TEST_F(ClosingWindow, NewYearStockInTheOldCompanyIsAskedAboutAndNoStopsTheClosing) {
    auto stock = open("STOCK");
    // Dated 2 April 2010, two days after the closing date, which is what makes the closing ask.
    add(*stock, {{"STDATE", date(2010, 4, 2)}, {"STPDCODE", Value("P1")}});
    stock->CLOSE();
    auto c = command();
    c->MCLOSINGDATE = date(2010, 3, 31);
    ui.yes_no_answers = {false};
    EXPECT_FALSE(c->CLOSEFINANCIALYEAR());
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].kind, "yesno");
    EXPECT_EQ(ui.shown[0].caption, "Continue");
    EXPECT_EQ(ui.shown[0].text, "Transaction Exist for New Financial Year in Old Company \r\nIt Will take Quiet some "
                                "time.\r\nDO You want To Continue ?");
    // A No leaves no list of boxes but a message, so it is shown as an error.
    EXPECT_EQ(ui.shown[1].kind, "error");
    // The expected date is formatted with rt::dtoc too, so the test holds under whichever date
    // format is set.
    EXPECT_EQ(ui.shown[1].text, "Please Delete Transactions\r\nFor Date > " + rt::dtoc(date(2010, 3, 31).date_value()) +
                  "\r\nFrom Existing Data\r\nand Run Closing again");
    EXPECT_FALSE(os::exists(newdir()) || os::exists(newdir() + closing::kBuildSuffix));
    EXPECT_EQ(rows(dir.str(), "SIHDR.DBF", "SINO"), (std::vector<std::string>{"1", "2"}));
    ui.shown.clear();
    // Yes goes on: the line moves into the new year.
    ui.yes_no_answers = {true};
    // The same object is used again, which shows that the refused run left nothing behind that
    // hinders the next.
    EXPECT_TRUE(c->CLOSEFINANCIALYEAR());
    EXPECT_EQ(rows(newdir(), "STOCK.DBF", "STPDCODE,STDATE"), (std::vector<std::string>{"P1|2010-04-02"}));
    ui.shown.clear();
}

}  // namespace

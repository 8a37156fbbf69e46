// The second edition's closing window: its rows as the user sees them (ten,
// or twelve where the company keeps the first edition's wholesale tables;
// the negative batches kept by default, as the closing's own default),
// Exit writing nothing, OK asking and then closing the year under the
// progress window, the end summary; a closing that stops says why and no
// "Completed". Read back by dbfread.
#include "admin/closing/windows/qxclosedata.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "admin/closing/qxclosing.h"
#include "admin/closing/windows/closedata.h"
#include "admin/register.h"
#include "core/testkit.h"
#include "platform/gui/robot.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/settings.h"
#include "tables/accountsfixture.h"
#include "tables/testkit.h"
#include "util/windowhooks.h"

using namespace tablestest;
using gui::test::Dialog;
using gui::test::Match;

namespace {

using V = std::vector<std::string>;

// Puts a company whose year runs from 1 April 2013 to 31 March 2014 on disk and in the globals, so
// that a test can close it through the window or by calling the command directly. What was written
// is then read from the files, and what the user was told from the recorded boxes and progress
// texts.
class SecondEditionClosingWindow : public AccountsFixture {
protected:
    std::string prog;
    std::unique_ptr<gui::test::Robot> robot;

    void SetUp() override {
        AccountsFixture::SetUp();
        admin::register_classes();
        closing_windows::register_classes();
        second_edition();
        robot = std::make_unique<gui::test::Robot>();
        prog = dir.file("PROG");
        os::make_dir(prog);
        // The COMPANY table and the new year's folder are looked for under this folder, so it has
        // to be set before the company row is added.
        set_program_folder(prog);
        Value company(rt::create("CURCOMPANYCLASS"_sym));
        rt::assign(company, "NAME"_sym, Value("Sunrise Pharma"));
        rt::assign(company, "ISNO"_sym, Value("S0113"));
        rt::assign(company, "STARTDT"_sym, date(2013, 4, 1));
        rt::assign(company, "ENDDT"_sym, date(2014, 3, 31));
        // The same year stands in the company object, the globals and the COMPANY row below;
        // change them together. CURRENTDATE is the closing date the window offers.
        GOCURCOMPANY = company;
        set_global("STARTFY"_sym, date(2013, 4, 1));
        set_global("ENDFY"_sym, date(2014, 3, 31));
        set_global("CURRENTDATE"_sym, date(2014, 3, 31));
        set_sys("BHPRMPT"_sym, Value("Batch "));
        set_sys("PTPRMPT"_sym, Value(" Patient "));
        // The default folder is kept and put back around the COMPANY table, so that the tables
        // opened after it are the old year's whatever that opening did to the setting.
        const std::string keep = rt::settings().default_dir;
        auto companies = rt::ref_cast<DBFSERVER>(
            rt::create("COMPANY"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        ASSERT_TRUE(companies && companies->used());
        add(*companies, {{"COISNO", Value("S0113")},
                         {"CONAME", Value("Sunrise Pharma")},
                         {"CODIR", Value("S0113")},
                         {"COSTARTDT", date(2013, 4, 1)},
                         {"COENDDT", date(2014, 3, 31)}});
        companies->CLOSE();
        rt::settings().default_dir = keep;
        auto products = open("PRODUCT");
        add(*products, {{"PDCODE", Value("P1")}, {"PDLOWUNIT", Value(10)}, {"PDCURQTY", Value(3)}});
        products->CLOSE();
        auto batches = open("BATCH");
        add(*batches, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHCURQTY", Value(3)}});
        // A batch below zero, to show whether NEGATIVEBAL carries it.
        add(*batches, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B2")}, {"BHCURQTY", Value(-1)}});
        batches->CLOSE();
        auto patients = open("C_PATMST");
        // A discontinued patient who still has a balance, so that a missing row in the new year
        // comes from the option and not from a nil balance.
        add(*patients, {{"PTCD", Value("PT01")}, {"PTSTATUS", Value("D")}, {"CURBAL", Value(700)}});
        patients->CLOSE();
    }
    void TearDown() override {
        robot.reset();
        AccountsFixture::TearDown();
    }
    // Rows come back as "B1|3", fields joined by a bar, and sorted, so record order does not
    // matter. Without dbfread the one odd row returned fails every comparison, even one that
    // expects no rows.
    std::vector<std::string> rows(const std::string& folder, const char* table, const char* fields) {
        auto r = testkit::rows_by_dbfread(os::resolve(os::join_path(folder, table)), fields);
        if (!r) return {"no dbfread"};
        std::sort(r->begin(), r->end());
        return *r;
    }
    // The code is the company name's first letter, 01 as the first free number, and the closing
    // year's two digits: S, 01 and 14.
    std::string newdir() const { return os::join_path(prog, "S0114"); }
    rt::Ref<closing_windows::CCLOSEDATA> command() {
        return rt::ref_cast<closing_windows::CCLOSEDATA>(rt::create("CCLOSEDATA"_sym));
    }
};

TEST_F(SecondEditionClosingWindow, TheRowsAsTheUserSeesThemAndExitWritesNothing) {
    for (bool wholesale : {false, true}) {
        SCOPED_TRACE(wholesale);
        set_global("COMDATAKNQX"_sym, Value(wholesale));
        auto c = command();
        // The handler is set before DRAWWINDOW is sent, because the window is modal and the send
        // returns after it has closed.
        robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
            EXPECT_EQ(rt::string_or_empty(rt::access(d.window(), "CAPTION"_sym)), "Close Financial Year");
            const Value day = d.peek("MDATE");
            EXPECT_TRUE(day.is_date() && day.date_value() == date(2014, 3, 31).date_value()) << "the working date";
            // The last four of these start as false in the class, so finding them ticked shows
            // that the window sets its own defaults.
            for (const char* on : {"ZEROBALANCE", "NEGATIVEBAL", "TRANSFERSTOCK", "TRANSFERPTBAL",
                                   "TRANSFERDISCONTCUST", "TRANSFERDISCONTPROD"})
                EXPECT_TRUE(rt::is_true(d.peek(on))) << on;
            // The control is LUPDATEBALANCES, spelt with one E fewer than the class's field
            // LUPDATEBALANCEES.
            for (const char* off : {"TRANSFERPHCHLN", "TRANSFERPHRTN", "LUPDATEBALANCES"})
                EXPECT_FALSE(rt::is_true(d.peek(off))) << off;
            EXPECT_EQ(d.has("TRANSFERWHCHLN"), wholesale);
            EXPECT_EQ(d.has("TRANSFERWHRTN"), wholesale);
            // Batch and Patient here are the words SetUp stores in BHPRMPT and PTPRMPT.
            EXPECT_TRUE(d.has("Transfer Nil balance Batch"));
            EXPECT_TRUE(d.has("Transfer Patient Opening Balance"));
            d.click("PUSHEXITBUTTON");
        });
        rt::send(*c, "DRAWWINDOW"_sym);
        EXPECT_TRUE(robot->all_expectations_met());
    }
    // No box at all means that the OK/Cancel question was not reached either.
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_FALSE(os::exists(newdir()) || os::exists(newdir() + closing::kBuildSuffix));
}

TEST_F(SecondEditionClosingWindow, OkAsksThenClosesTheYearAndSaysWhatItDid) {
    auto c = command();
    ui.ok_cancel_answers = {true};
    // Static, so that the hook below can write to it without a capture; it is cleared because a
    // static keeps its text when the test is repeated in one process.
    static std::string listed;
    listed.clear();
    util::set_text_window([](const Value&, const Value&, const std::string& text, const std::string& caption) {
        listed = caption + "\n" + text;
    });
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        // The row starts ticked, so one click turns it off.
        d.click("TRANSFERDISCONTCUST");
        d.click("PUSHOKBUTTON");
    });
    rt::send(*c, "DRAWWINDOW"_sym);
    // The hook is global: it is removed before the first ASSERT, which could leave the test early.
    util::set_text_window(nullptr);
    EXPECT_TRUE(robot->all_expectations_met());
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.front().kind, "okcancel");
    EXPECT_EQ(ui.shown.front().caption, "Close Financial Year");
    EXPECT_EQ(ui.shown.front().text,
              "This Process Will Transfer Data,It Will take Quite some time.\r\nDo You want to Continue ?");
    EXPECT_NE(std::find(ui.progress_texts.begin(), ui.progress_texts.end(), "Copying Master Files... "),
              ui.progress_texts.end());
    const testkit::Shown& last = ui.shown.back();
    EXPECT_EQ(last.caption, "Information");
    // Comparing rfind from position 0 with 0 tests how the text begins. The file count and the
    // time taken are left out, as they vary.
    EXPECT_EQ(last.text.rfind("Completed\r\n0 pending documents and lines carried\r\n", 0), 0u) << last.text;
    EXPECT_NE(last.text.find(" files copied into S0114\r\nTime taken: "), std::string::npos) << last.text;
    EXPECT_NE(last.text.find(" sec"), std::string::npos) << last.text;
    // Two bars: the steps of the whole closing above, from the first to the
    // last of their number.
    EXPECT_TRUE(ui.progress_two_bars);
    // Asserted first because front and back need a list that is not empty. The texts hold both
    // step number and total, so a step added to the closing changes the expectations below.
    ASSERT_GE(ui.progress_main.size(), 20u);
    EXPECT_EQ(ui.progress_main.front(), "1/20 Creating New Directory...");
    EXPECT_EQ(ui.progress_main.back(), "20/20 Marking the old year closed");
    EXPECT_NE(std::find(ui.progress_main.begin(), ui.progress_main.end(), "6/20 Copying Master Files... "),
              ui.progress_main.end());
    // The lists' files the old company lacks (the new folder held none).
    EXPECT_EQ(listed.rfind("Close Financial Year - Files\nFiles not found in the old company (", 0), 0u) << listed;
    EXPECT_NE(listed.find("\r\n    PCOMPANY.DBF\r\n"), std::string::npos) << listed;
    // The closed company becomes the new one's last year, its years written from 1 April 2013 and
    // 31 March 2014 as 2013-2014.
    EXPECT_EQ(c->LASTYEARCOIS, "S0113");
    EXPECT_EQ(c->SLASTYEARCO, "2013-2014");
    // The negative batch kept (the default), the discontinued patient not.
    EXPECT_EQ(rows(newdir(), "BATCH.DBF", "BHNO,BHOPQTY"), (V{"B1|3", "B2|-1"}));
    EXPECT_EQ(rows(newdir(), "C_PATMST.DBF", "PTCD"), (V{}));
    // The old row's name gains the two digits of its starting year, 2013, and the new row takes
    // the plain name.
    EXPECT_EQ(rows(prog, "COMPANY.DBF", "COISNO,CONAME"), (V{"S0113|Sunrise Pharma 13", "S0114|Sunrise Pharma"}));
    ui.shown.clear();
}

TEST_F(SecondEditionClosingWindow, AClosingThatStopsSaysWhyAndNotCompleted) {
    auto c = command();
    // Two months past the year's end on 31 March 2014. Calling the closing directly skips the
    // window and its question, so the error is the one box expected.
    c->MDATE = date(2014, 5, 31);
    EXPECT_FALSE(c->CLOSEFINANCIALYEAR());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, "error");
    EXPECT_NE(ui.shown[0].text.find("outside the company's financial year"), std::string::npos) << ui.shown[0].text;
    EXPECT_FALSE(os::exists(newdir()) || os::exists(newdir() + closing::kBuildSuffix));
    ui.shown.clear();
    // A Quit on the progress window: the half-made year goes.
    c->MDATE = date(2014, 3, 31);
    ui.progress_ok_rows = 3;
    // The same object runs again, so a refused closing must not leave it marked as running: a
    // second call that started nothing would not say "cancelled".
    EXPECT_FALSE(c->CLOSEFINANCIALYEAR());
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_NE(ui.shown.back().text.find("cancelled"), std::string::npos) << ui.shown.back().text;
    EXPECT_FALSE(os::exists(newdir()) || os::exists(newdir() + closing::kBuildSuffix));
    // The Quit comes before the company row is added, so the old company is still alone in the
    // table.
    EXPECT_EQ(rows(prog, "COMPANY.DBF", "COISNO"), (V{"S0113"}));
    ui.shown.clear();
}

}  // namespace

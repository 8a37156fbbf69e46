// The multi-column day book's parameter window on the robot, as a clerk
// uses it: a summary form clears and disables the page skip and Detail
// gives it back; the form and the page skip chosen reach the run, over the
// period the reports last used.
#include "accounts/windows/daybooks/multicolumnprint.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "accounts/ledgerpost.h"
#include "accounts/testkit.h"
#include "platform/gui/control.h"
#include "platform/gui/messages.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"

using namespace accountstest;
using gui::test::Dialog;

namespace {

// The vouchers, the financial year and the report period all use this one year, so the dates
// expected in the printed text are fixed.
int32_t book_day(int m, int d) { return rt::ymd_to_day(2026, m, d); }

// Fixture with one day book, "07", and two sales vouchers on different dates in April 2026. Tests
// call expose to open the window, click through the Dialog it returns, and use run to print to a
// file and get the text back.
class MultiColumnFace : public PostingFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    // Kept after the run so that a test can look at the worker's MBKMODE and MPAGEBREAK; empty
    // until expose is called.
    rt::Ref<BK_PRINTCOL> face;

    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* cls : {"VHEADER", "VNTYPE", "BKTYPE", "BKDETAIL"}) check(cls);
        robot = std::make_unique<gui::test::Robot>();
        GOMAINWINDOW = Value();
        // The heading and the date range tests compare dates as day, month, year text, so the
        // format is set here.
        rt::settings().date_format = "DD/MM/YYYY";
        // IDATE and LDATE are what EXPOSE reads as the starting period: 1 April to 31 May, which
        // takes in both vouchers.
        for (const auto& [k, v] :
             std::initializer_list<std::pair<const char*, Value>>{{"STARTFY", Value::date(book_day(4, 1))},
                                                                  {"PRINTMODE", Value("D")},
                                                                  {"MACHINEID", Value("")},
                                                                  {"PGMARGIN", Value(0)},
                                                                  {"IDATE", Value::date(book_day(4, 1))},
                                                                  {"LDATE", Value::date(book_day(5, 31))},
                                                                  {"CURRENTDATE", Value::date(book_day(5, 31))}})
            set_global(rt::Symbol(k), v);
        party("C01", "Party One");
        party("SALES", "Sales");
        // Each voucher balances, -1000 against 1000 and -500 against 500. Two separate dates are
        // needed: they give the two rows of the daily summary and the two pages of the page skip
        // test.
        voucher("S  ", "000001", book_day(4, 5), {{"C01", -1000}, {"SALES", 1000}});
        voucher("S  ", "000002", book_day(4, 9), {{"C01", -500}, {"SALES", 500}});
        auto b = open("BKTYPE");
        add(*b, {{"BKISNO", Value("07")},
                 {"BKNAME", Value("Sales Book")},
                 {"BKTYPE", Value("M")},
                 {"BKVTSERIES", Value("S  /")},
                 {"BKPRNDATE", Value(true)},
                 {"BKPRNVNO", Value(true)},
                 {"BKPRNACNM", Value(true)},
                 {"BKDTCD", Value("Date")},
                 {"BKVNOCD", Value("V.No.")},
                 {"BKACCD", Value("Party")}});
        b->CLOSE();
        auto d = open("BKDETAIL");
        // BDBKISNO ties this column to book "07" above, and BDACISNO points it at the SALES
        // account that both vouchers post to.
        add(*d, {{"BDBKISNO", Value("07")},
                 {"BDISNO", Value("01")},
                 {"BDTYPE", Value("A")},
                 {"BDACISNO", Value("SALES")},
                 {"BDDRFLAG", Value("B")},
                 {"BDCRFLAG", Value("Y")},
                 {"BDCOLDESC", Value("Sales")},
                 {"BDCOLWIDTH", Value(10)}});
        d->CLOSE();
    }
    void TearDown() override {
        // A test that failed before expose has no window to stop. The report is stopped and
        // released while the robot and the base fixture still exist.
        if (face) rt::send(*face, "STOPREPORT"_sym, {Value(false)});
        face = nullptr;
        robot.reset();
        PostingFixture::TearDown();
    }
    void party(const char* code, const char* name) {
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value(code)}, {"ACNAME", Value(name)}, {"ACPNAME", Value(name)}, {"ACSCISNO", Value(1)}});
        a->CLOSE();
    }
    void voucher(const std::string& series, const std::string& no, int32_t date,
                 std::vector<std::pair<const char*, double>> lines) {
        accounts::PostVoucher v;
        v.series = series;
        v.number = no;
        v.date = Value::date(date);
        v.serials_given = true;
        int k = 0;
        // The number passed to serial goes up by one per line, so the two lines of a voucher carry
        // different serials.
        for (const auto& [acc, amt] : lines)
            v.lines.push_back({serial(128, 128 + k++), acc, amt, "", "", Value(), false});
        accounts::LedgerSession s;
        // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
        // function that returns void.
        ASSERT_TRUE(s.post(v));
    }
    // The window as BK_PRINT makes it from the book's row.
    Dialog expose() {
        face = rt::ref_cast<BK_PRINTCOL>(rt::create("BK_PRINTCOL"_sym, {Value(), Value(false), Value(false)}));
        // The values stand in the order EXPOSE reads them: both headings are blank, other accounts
        // are not included and the last one asks for its own window.
        rt::send(*face, "EXPOSE"_sym,
                 {Value("07"), Value("Sales Book"), Value("M"), Value("S  /"), Value(""), Value(""), Value(false),
                  Value(true)});
        return robot->driver(*dynamic_cast<gui::WINDOW*>(face->PARAMWINDOW().object_value()));
    }
    std::string run(Dialog& d, const char* file) {
        d.click("ZZONFILE");
        // The file name is queued before OK is clicked, because the save dialog is answered in the
        // course of that click.
        robot->answer_save_file(dir.win() + file);
        d.click("PUSHREPOKBUTTON");
        expect_report_written(dir.win() + file);
        std::ostringstream s;
        // Binary mode keeps the bytes as the report wrote them, without line end conversion.
        s << std::ifstream(dir.file(file), std::ios::binary).rdbuf();
        return s.str();
    }
};

}  // namespace

TEST_F(MultiColumnFace, ASummaryTakesNoPageSkipAndPrintsOneRowADate) {
    Dialog d = expose();
    // The book name is 10 characters with 10 spaces on either side, 30 in all.
    EXPECT_EQ(face->worker()->MBKNAME, std::string(10, ' ') + "Sales Book" + std::string(10, ' '));
    d.click("MPAGEBREAK");
    EXPECT_TRUE(rt::is_true(d.peek("MPAGEBREAK")));
    d.click("MDSUMMARY");
    EXPECT_FALSE(rt::is_true(d.peek("MPAGEBREAK")));
    EXPECT_FALSE(d.control("MPAGEBREAK").enabled());
    d.click("MDETAIL");
    EXPECT_TRUE(d.control("MPAGEBREAK").enabled());
    // Detail only enables the box again; the tick that the summary cleared stays off.
    EXPECT_FALSE(rt::is_true(d.peek("MPAGEBREAK")));

    d.click("MDSUMMARY");
    const std::string text = run(d, "DAILY.TXT");
    // Daily Summary is the second button, so its mode is 2.
    EXPECT_EQ(face->worker()->MBKMODE, 2);
    EXPECT_NE(text.find("Sales Book (From 01/04/2026 Upto 31/05/2026)"), std::string::npos) << text;
    EXPECT_NE(text.find("Apr  5"), std::string::npos) << text;
    EXPECT_NE(text.find("Apr  9"), std::string::npos) << text;
    EXPECT_EQ(text.find("Party One"), std::string::npos) << text;  // no voucher rows
    // The run must not have put up a message.
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(MultiColumnFace, DetailWithPageSkipPrintsEachDateOnAPageOfItsOwn) {
    Dialog d = expose();
    d.click("MPAGEBREAK");
    const std::string text = run(d, "DETAIL.TXT");
    EXPECT_EQ(face->worker()->MBKMODE, 1);
    EXPECT_TRUE(face->worker()->MPAGEBREAK);
    size_t pages = 0;
    // Counts page headings, starting each search one character past the last hit. Two voucher
    // dates with the page skip on must give exactly 2.
    for (size_t at = text.find("Page No."); at != std::string::npos; at = text.find("Page No.", at + 1)) ++pages;
    EXPECT_EQ(pages, 2u) << text;
    // The series is three characters wide, "S" and two spaces, and the number follows it directly.
    EXPECT_NE(text.find("S  000001 Party One"), std::string::npos) << text;
    EXPECT_NE(text.find("S  000002 Party One"), std::string::npos) << text;
}

TEST_F(MultiColumnFace, TheWindowAsksTheDateRangeStartingAsTheLastPeriod) {
    Dialog d = expose();
    // These boxes are there because DRAWWINDOW switches the date range on; the checks stop the
    // test before peek is tried on a missing one.
    ASSERT_TRUE(d.has("ZZDATEFROM"));
    ASSERT_TRUE(d.has("ZZDATEUPTO"));
    EXPECT_EQ(rt::dtoc(d.peek("ZZDATEFROM").date_value()), "01/04/2026");
    EXPECT_EQ(rt::dtoc(d.peek("ZZDATEUPTO").date_value()), "31/05/2026");
}

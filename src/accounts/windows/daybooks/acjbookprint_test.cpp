// The day books' parameter window on the robot, as a clerk uses it: an
// account book that names no account asks it in the accounts' name lookup
// and refuses OK without one; the account chosen prints its book; a named
// book asks no account, a series book no station, and the window's
// "Print Separate Entry" reaches the run.
#include "accounts/windows/daybooks/acjbookprint.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "accounts/ledgerpost.h"
#include "accounts/testkit.h"
#include "platform/gui/messages.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"

using namespace accountstest;
using gui::test::Dialog;

namespace {

// Each test starts with a small ledger of one party, cash, sales and tax, with one voucher in
// April and one in May, and drives the window through the robot.
class DayBookFace : public PostingFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<BK_PRINTACJ> face;

    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* t : {"VHEADER", "ACADDRES"}) check(t);
        robot = std::make_unique<gui::test::Robot>();
        GOMAINWINDOW = Value();
        // The dates typed in run() are day first, so "01/04/2012" has to be read as 1 April.
        rt::settings().date_format = "DD/MM/YYYY";
        for (const auto& [k, v] :
             std::initializer_list<std::pair<const char*, Value>>{{"STARTFY", date(2012, 4, 1)},
                                                                  {"SDATE", date(2012, 4, 1)},
                                                                  {"PRINTMODE", Value("D")},
                                                                  {"PRINTVNO", Value(true)},
                                                                  {"CASH", Value("CASH")},
                                                                  {"MACHINEID", Value("")},
                                                                  {"PGMARGIN", Value(2)},
                                                                  {"CURRENTDATE", date(2012, 5, 31)}})
            set_global(rt::Symbol(k), v);
        party("C1", "MEHTA MEDICALS", "Mehta Medicals", -100);
        party("CASH", "CASH", "Cash in Hand", -500);
        party("SALES", "SALES", "Sales  A/c", 0);
        party("TAX", "VAT", "Output VAT 4%", 0);
        // Each voucher's amounts sum to zero: 30 and -30 here, then -50, 40 and 10. The second has
        // two contra accounts, which is what lets the tests tell a summarised entry from separate
        // ones.
        post("RC ", "1", date(2012, 4, 10), {Value("C1"), Value("CASH")}, {Value(30.0), Value(-30.0)});
        post("JV ", "2", date(2012, 5, 15), {Value("C1"), Value("SALES"), Value("TAX")},
             {Value(-50.0), Value(40.0), Value(10.0)});
    }
    // The report is stopped and the window's object released before the robot and the base fixture
    // go. The check on face covers a test that ended before making a window.
    void TearDown() override {
        if (face) rt::send(*face, "STOPREPORT"_sym, {Value(false)});
        face = nullptr;
        robot.reset();
        PostingFixture::TearDown();
    }
    // The opening figure is stored as the current balance too, since nothing has been posted to
    // the account yet.
    void party(const char* code, const char* name, const char* print, double opening) {
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value(code)},
                 {"ACNAME", Value(name)},
                 {"ACPNAME", Value(print)},
                 {"ACOPBAL", Value(opening)},
                 {"ACCURBAL", Value(opening)},
                 {"ACSCISNO", Value(1)}});
        a->CLOSE();
    }
    // Codes and amounts pair up by position. A failed assertion leaves this helper only, so the
    // calling code carries on after it.
    void post(const char* series, const char* no, const Value& day, rt::Array codes, rt::Array amounts) {
        ASSERT_TRUE(LEDGERPOST({Value(series), Value(no), day, Value(codes), Value(amounts), Value(""), Value(""),
                                Value(), Value(), Value(), Value(), Value()}));
    }
    // The window as BK_PRINT makes it from a book's row.
    Dialog expose(const char* type, const char* link, const char* book = "Party Ledger") {
        face = rt::ref_cast<BK_PRINTACJ>(rt::create("BK_PRINTACJ"_sym, {Value(), Value(false), Value(false)}));
        // The order is the one EXPOSE reads: code, name, type, link, the two headings, page skip
        // and ask flag.
        const Value args[] = {Value("P1"),         Value(book),         Value(type),  Value(link),
                              Value("Dr. Amount"), Value("Cr. Amount"), Value(false), Value(true)};
        rt::send(*face, "EXPOSE"_sym, rt::Args(args, 8));
        // The cast is to a reference, so a parameter window of another type throws here instead of
        // giving a null pointer.
        return robot->driver(*dynamic_cast<gui::WINDOW*>(face->PARAMWINDOW().object_value()));
    }
    // Gives an empty string when the window has no such control, so a comparison with a class name
    // fails plainly.
    std::string class_of(const char* field) {
        const Value c = rt::send(*face, "GETCONTROL"_sym, {Value(rt::Symbol(field))});
        return c.is_object() ? std::string(c.object_value()->rt_class().name().name()) : std::string();
    }
    // Runs the report to a file from the window over the whole range.
    std::string run(Dialog& d, const char* file) {
        // The range takes in both vouchers, 10 April and 15 May.
        d.set("ZZDATEFROM", "01/04/2012");
        d.set("ZZDATEUPTO", "31/05/2012");
        d.click("ZZONFILE");
        // The file name is supplied before OK is pressed, so the answer is ready when the report
        // asks for it.
        robot->answer_save_file(dir.win() + file);
        d.click("PUSHREPOKBUTTON");
        expect_report_written(dir.win() + file);
        std::ostringstream s;
        // Read as binary so that the text compared holds the file's bytes without any translation
        // of line ends.
        s << std::ifstream(dir.file(file), std::ios::binary).rdbuf();
        return s.str();
    }
};

}  // namespace

TEST_F(DayBookFace, AnAccountBookWithoutAnAccountAsksItAndPrintsTheBookOfTheOneChosen) {
    Dialog d = expose("A", "");
    EXPECT_EQ(face->MBKNAME, rt::padc("Party Ledger", 30));
    EXPECT_EQ(class_of("MACNAME"), "EACCOUNTNAMESLE");
    for (const char* row : {"PRINTSEPARATE", "PRINTCODESTATION", "LPRINTBLANKLINE"}) EXPECT_TRUE(d.has(row)) << row;
    EXPECT_TRUE(rt::is_true(d.peek("LPRINTBLANKLINE")));

    // OK without an account: told, nothing run, the window stays.
    d.click("ZZONFILE");
    d.click("PUSHREPOKBUTTON");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Empty Account");
    // Emptied so that the check at the end of the test sees only messages shown after the refusal.
    ui.shown.clear();
    EXPECT_TRUE(d.is_open());

    // The account by its name: its book, the contras of May in one entry.
    d.set("MACNAME", "MEHTA MEDICALS");
    // Moves the focus off the name field before OK, as a clerk going on to the next row would.
    d.focus("PRINTSEPARATE");
    const std::string text = run(d, "BOOK.TXT");
    // The name was typed, yet the link holds the code C1: this shows that UPDATEPARAM took the
    // control's return value and not its text.
    EXPECT_EQ(rt::alltrim(face->MBKLINK), "C1");
    EXPECT_NE(text.find("Party Ledger (From 01/04/2012 Upto 31/05/2012)"), std::string::npos) << text;
    EXPECT_NE(text.find("MEHTA MEDICALS"), std::string::npos) << text;
    EXPECT_NE(text.find("By Cash in Hand"), std::string::npos) << text;
    // The May voucher puts -50 on the party against 40 for sales and 10 for tax. With separate
    // entries off, the contras are listed under one entry with their own amounts, hence 40.00
    // beside the sales account.
    EXPECT_NE(text.find("Sales  A/c                           40.00 Cr"), std::string::npos) << text;
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(DayBookFace, ANamedBookAsksNoAccountAndItsSeparateEntryReachesTheRun) {
    Dialog d = expose("A", "C1");
    EXPECT_FALSE(d.has("MACNAME"));
    EXPECT_TRUE(d.has("PRINTCODESTATION"));
    // The box starts unticked, so one click turns it on; the member is checked after the run, once
    // the request has been taken.
    d.click("PRINTSEPARATE");
    const std::string text = run(d, "SEP.TXT");
    EXPECT_TRUE(face->PRINTSEPARATE);
    // The same sales contra now stands as an entry of its own, with voucher number 2 shown as
    // 000002.
    EXPECT_NE(text.find("JV -000002      To Sales  A/c"), std::string::npos) << text;
    EXPECT_EQ(text.find("40.00 Cr"), std::string::npos) << text;  // no summary of the contras
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(DayBookFace, ASeriesBookAsksNoStationAndItsListIsEvened) {
    Dialog d = expose("J", "1SA");
    EXPECT_FALSE(d.has("MACNAME") || d.has("PRINTCODESTATION"));
    EXPECT_TRUE(d.has("PRINTSEPARATE"));
    // Three characters gain one space to make four. The second list below has eight already, so it
    // must come through unchanged.
    EXPECT_EQ(face->MBKLINK, "1SA ");
    // Closed before the next expose(), which puts a new object in face and so lets go of this one.
    d.close();
    Dialog other = expose("O", "JV ,SA ,");
    EXPECT_EQ(face->MBKLINK, "JV ,SA ,");
    other.close();
}

// The first edition's purchase export window: its refusals, the series by
// the document type, the folder by the drive, what Ok says when files
// cannot be written; and the mail message window's Send, which writes one
// document's file and mails it only when that file was written now.
#include "exchange/windows/exportinv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "admin/register.h"
#include "exchange/csv/csv_testkit.h"
#include "exchange/windows/register.h"
#include "mail/register.h"
#include "mail/windows/register.h"
#include "platform/gui/control.h"
#include "platform/gui/messages.h"
#include "platform/gui/robot.h"
#include "tables/testkit.h"
#include "ui/windecl.h"

namespace {

using namespace tablestest;
using exchange_windows::EXPORTINV;
using gui::test::Dialog;
using gui::test::Match;
using csvtest::day;

// Each test starts with one supplier, S1, orders A 12, A 13 and I 12, and one purchase invoice, P
// 12. Exports from the window go to a temporary folder reached as drive O.
class PurchaseExportWindow : public TablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    // Must stay above drive_o: members are initialised in the order of declaration, and the drive
    // letter is made from this folder's path.
    TempDir out;
    // The export folder as a clerk reaches it, by a drive of its own.
    testkit::DriveLetter drive_o{'O', out.str()};
    void SetUp() override {
        TablesFixture::SetUp();
        // The window classes are registered before any test creates one by name through
        // rt::create.
        admin::register_classes();
        mail::register_classes();
        mail_windows::register_classes();
        exchange_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        csvtest::current_company();
        set_global("LACTIVECONNECTION"_sym, Value(false));  // the queue is read here, nothing is sent
        auto a = open("ACCOUNT", Value(2));
        add(*a, {{"ACISNO", Value("S1")}, {"ACSTATION", Value("PUNE")}});
        a->CLOSE();
        auto ad = open("ACADDRES", Value(2));
        add(*ad, {{"ACISNO", Value("S1")}, {"ACEMAIL", Value("orders@mehta.example.test")}});
        ad->CLOSE();
        auto h = open("FRFMHDR", Value(2));
        // Number 12 exists in both series A and I, so a file name shows which series was used:
        // XA000012 or XI000012. There is no number 14, which the mail test relies on.
        for (auto [series, no] : {std::pair{"A", 12L}, std::pair{"A", 13L}, std::pair{"I", 12L}})
            add(*h, {{"FHSR", Value("O")}, {"FHSERIES", Value(series)}, {"FHSEQNO", Value(no)},
                     {"FHDATE", day(2026, 4, 2)}, {"FHSPCD", Value("S1")}});
        h->CLOSE();
        auto pi = open("PIHDR", Value(2));
        add(*pi, {{"PISERIES", Value("P")}, {"PISEQNO", Value(12L)}, {"PIDATE", day(2026, 4, 2)},
                  {"PISPCD", Value("S1")}});
        pi->CLOSE();
    }
    void TearDown() override { robot.reset(); }

    // The script is registered before SHOW, because SHOW is modal: the script runs inside it and
    // has to close the window for the call to return. The result is SHOW's own answer, true after
    // an accepted Ok and false after Exit.
    bool show(std::function<void(Dialog&)> script) {
        robot->on_modal(Match::cls("EXPORTINV"), std::move(script));
        auto w = rt::ref_cast<EXPORTINV>(rt::create("EXPORTINV"_sym, {GOMAINWINDOW}));
        const bool ok = rt::is_true(rt::send(*w, "SHOW"_sym));
        EXPECT_TRUE(robot->all_expectations_met());
        // Keeps the window object after it closes, so a test can still read the fields the export
        // left.
        last = w;
        return ok;
    }
    // Empties the list as it reads, so a later call returns only the boxes shown since this one.
    std::vector<std::string> boxes() {
        std::vector<std::string> b;
        for (const auto& s : ui.shown) b.push_back(s.caption + ": " + s.text);
        ui.shown.clear();
        return b;
    }
    // Sorted because directory iteration has no fixed order.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(out.str())) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    rt::Ref<EXPORTINV> last;
};

TEST_F(PurchaseExportWindow, OkRefusesAReversedRangeAndAnEmptyFolderThenExports) {
    std::vector<std::string> seen;
    EXPECT_TRUE(show([&](Dialog& d) {
        seen.push_back(d.window().caption());
        // The opening state comes from FILLDRIVEL, "A" and "A:", not from the field default "C".
        // Trimmed on the right so that blank padding does not count.
        seen.push_back(rt::rtrim(d.text("DRIVEL")) + "|" + rt::rtrim(d.text("PATH")));
        d.set("FIRST", "13");
        d.set("LAST", "12");
        d.click("PUSHOKBUTTON");
        seen.push_back(d.is_open() ? "open" : "closed");
        // A fixed drive opens the folder for typing.
        d.select("DRIVEL", "O");
        seen.push_back(rt::rtrim(d.text("PATH")));
        // Assigned through TEXTVALUE because that is what PUSHOKBUTTON reads for the folder.
        rt::assign(Value(&d.control("PATH")), gui::msg::TEXTVALUE(), Value(""));
        // The range is put right first: the folder check comes after the range check and would not
        // be reached with 13 to 12.
        d.set("FIRST", "12");
        d.set("LAST", "13");
        d.click("PUSHOKBUTTON");
        seen.push_back(d.is_open() ? "open" : "closed");
        // With both faults corrected the third Ok goes through and closes the window, which ends
        // the script.
        d.set("PATH", drive_o.win());
        d.click("PUSHOKBUTTON");
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"Export Purchase ", "A|A:", "open", "O:\\KNEXPORT", "open"}));
    // Exactly two boxes, one for each refusal; the successful export adds none.
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Error: Last  No Must be >= First  No", "Error: Enter Path"}));
    // Without several series an order is of series A whatever was typed.
    EXPECT_EQ(files(), (std::vector<std::string>{"XA000012.CSV", "XA000013.CSV"}));
    EXPECT_EQ(last->MSERIES, "A");
    EXPECT_EQ(last->PATH, drive_o.win());
}

TEST_F(PurchaseExportWindow, TheSeriesFollowsTheTypeAndFilesNotWrittenKeepTheWindowOpen) {
    // Has to be set before the window is shown, since SHOW decides by it whether there is an
    // MSERIES row.
    set_sys("MULTISERIES"_sym, Value(true));
    std::vector<std::string> seen;
    EXPECT_FALSE(show([&](Dialog& d) {
        seen.push_back(d.text("MSERIES"));
        d.select("INVSR", "Transfer In");
        seen.push_back(d.text("MSERIES"));
        d.select("INVSR", "Purchase Order");
        seen.push_back(d.text("MSERIES"));
        // Typed after the last type choice, because each choice rewrites the series. The drive is
        // likewise picked before the path is typed, or it would put O:\KNEXPORT there.
        d.set("MSERIES", "I");
        d.select("DRIVEL", "O");
        // The folder GONE is not made by this test, so the file cannot be written and the failure
        // path runs.
        d.set("PATH", drive_o.win("GONE"));
        d.set("FIRST", "12");  // orders: from the first number, which must exist
        d.set("LAST", "99");
        d.click("LSENDMAIL");
        d.click("PUSHOKBUTTON");
        seen.push_back(d.is_open() ? "open" : "closed");
        // The failed export left the window open; without this click SHOW would not return.
        // Leaving by Exit is also why show() answers false.
        d.click("PUSHEXITBUTTON");
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "I", "A", "open"}));
    const auto b = boxes();
    // The failed files and the mail that was not queued are reported together in one box.
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].rfind("Error: These files could not be written:\r\n", 0), 0u) << b[0];
    EXPECT_NE(b[0].find("GONE\\XI000012.CSV"), std::string::npos) << b[0];
    EXPECT_NE(b[0].find("No mail was queued for:\r\nXI000012.CSV to orders@mehta.example.test"), std::string::npos);
    EXPECT_EQ(b[0].find("Export Completed"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(out.str()));
}

// The mail message window's Send over an order: the file is written into
// the company folder and attached; a document whose file was not written now
// (no such order, an old file of its name lying there) is mailed to no one.
TEST_F(PurchaseExportWindow, TheMailWindowsSendMailsOnlyTheFileWrittenNow) {
    // Fills in the mail window as a clerk would: the document goes in as an array, the e-mail and
    // attachment boxes are ticked, address and file name are entered, then Send is pressed.
    auto send = [&](const char* no) {
        Value w(rt::create("MAILMESSAGEWIN"_sym,
                           {Value(), Value(), Value(),
                            Value(rt::Array{Value("3301"), Value("orders@mehta.example.test"), Value("S1"),
                                            Value("MEHTA"), Value(no), day(2026, 4, 2), Value(0.0), Value(),
                                            Value(""), Value("Purchase Order")})}));
        for (const char* box : {"ODCCHKEMAIL", "ODCCHKATTACH"})
            rt::assign(ui::control(*w.object_value(), rt::Symbol(box)), "CHECKED"_sym, Value(true));
        rt::assign(ui::control(*w.object_value(), "ODCMTO"_sym), gui::msg::TEXTVALUE(),
                   Value("orders@mehta.example.test"));
        // The name is the one the export gives the document's file, in the company folder.
        rt::assign(ui::control(*w.object_value(), "ODCMATTACH"_sym), gui::msg::TEXTVALUE(),
                   Value(dir.win() + no + ".CSV"));
        rt::send(w, "PBSEND"_sym);
    };
    send("XA000012");
    EXPECT_TRUE(boxes().empty());
    ASSERT_TRUE(std::filesystem::exists(dir.file("XA000012.CSV")));
    EXPECT_EQ(csvtest::read_by_python(dir.file("XA000012.CSV"))[0][2], "KNORDER000012");

    // A file of the right name already lies there, so this shows that Send goes by what the export
    // wrote just now and not by the file's existence.
    std::FILE* f = std::fopen(dir.file("XA000014.CSV").c_str(), "w");
    std::fputs("an old file", f);
    std::fclose(f);
    send("XA000014");
    EXPECT_EQ(boxes(), (std::vector<std::string>{
                           "Error: The file of document XA000014 could not be written: the e-mail is not sent."}));

    // The queue must hold the first document only; the second Send may leave no row.
    auto q = open("MRWLMAIL", Value(true), Value(1));
    std::vector<std::string> rows;
    for (q->go_top(); !q->eof(); q->skip(1))
        rows.push_back(rt::rtrim(text(*q, "SUBJECT")) + "|" + rt::rtrim(text(*q, "ATTACH")));
    q->CLOSE();
    EXPECT_EQ(rows, (std::vector<std::string>{"Purchase Order|" + dir.win() + "XA000012.CSV"}));
}

}  // namespace

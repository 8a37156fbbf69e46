// The receipt link check over a distributor's receipts, invoices and
// returns: the received amounts, the returns' receipt numbers and the
// advances adjusted rebuilt from the receipt lines, the lines of returns
// no receipt may settle removed; under the maintenance lock, whole or
// absent after kill -9. Read back by dbfread.
#include "admin/validation/receiptlinks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

#include "admin/validation/register.h"
#include "admin/validation/testkit.h"
#include "core/testkit.h"
#include "core/tooltrials.h"

namespace {

using namespace validationtest;

class ReceiptLinkCheck : public SecondEdition {
protected:
    void SetUp() override {
        SecondEdition::SetUp();
        auto i = open("C_SIHDR", Value(2));
        auto invoice = [&](const char* ssr, int no, double net, double cash, double paid) {
            add(*i, {{"SHSSR", Value(ssr)}, {"SHINVNO", Value(no)}, {"NETAMT", Value(net)},
                     {"CASHRECD", Value(cash)}, {"PYMTRECD", Value(paid)}});
        };
        invoice("A", 1, 1000, 0, 5);     // two receipts: 300 + 200
        invoice("A", 2, 100, 100, 50);   // paid in cash: 0 although a line names it
        invoice("B", 12, 700, 0, 700);   // no receipt names it
        i->CLOSE();
        auto r = open("C_SRHDR", Value(2));
        auto ret = [&](const char* series, int no, const char* flag, const char* inv_ssr, int inv_no, int rcno) {
            add(*r, {{"SRSERIES", Value(series)}, {"SRSSR", Value("A")}, {"SRNO", Value(no)},
                     {"POSTFLAG", Value(flag)}, {"SHSSR", Value(inv_ssr)}, {"SHINVNO", Value(inv_no)},
                     {"RCNO", Value(rcno)}});
        };
        ret("R", 5, "C", "", 0, 3);   // posted as a credit: its line goes
        ret("R", 6, "", "A", 1, 3);   // adjusted against an invoice: its line goes
        ret("R", 7, "", "", 0, 0);    // settled by receipt 4
        ret("R", 8, "", "", 0, 9);    // no line names it
        ret("X", 9, "C", "", 0, 5);   // another series letter: never touched
        r->CLOSE();
        auto d = open("C_RCDTL", Value(2));
        auto line = [&](int rcno, const char* sr, const char* ssr, int no, double amount) {
            add(*d, {{"RCNO", Value(rcno)}, {"SR", Value(sr)}, {"SRSSR", Value(ssr)}, {"SRNO", Value(no)},
                     {"AMOUNT", Value(amount)}});
        };
        line(1, "S", "A", 1, 300);
        line(2, "S", "A", 1, 200);
        line(2, "S", "A", 2, 40);
        line(3, "R", "A", 5, 50);
        line(3, "R", "A", 6, 60);
        line(4, "R", "A", 7, 70);
        d->CLOSE();
        auto h = open("C_RCHDR", Value(2));
        auto receipt = [&](int no, double adv, double adjusted) {
            add(*h, {{"RCNO", Value(no)}, {"ADVAMT", Value(adv)}, {"ADVADJAMT", Value(adjusted)}});
        };
        receipt(1, 0, 10);  // no advance: 0
        receipt(2, 500, 0);
        receipt(3, 100, 110);  // its lines are removed
        receipt(4, 100, 0);
        h->CLOSE();
    }
    std::vector<std::string> all() {
        std::vector<std::string> rows;
        for (auto [file, fields] : {std::pair{"C_SIHDR.DBF", "SHSSR,SHINVNO,PYMTRECD"},
                                    std::pair{"C_SRHDR.DBF", "SRSERIES,SRNO,RCNO"},
                                    std::pair{"C_RCDTL.DBF", "RCNO,SR,SRNO,AMOUNT"},
                                    std::pair{"C_RCHDR.DBF", "RCNO,ADVADJAMT"}})
            for (const std::string& r : read(file, fields)) rows.push_back(r);
        return rows;
    }
};

TEST_F(ReceiptLinkCheck, FiguresAreRebuiltFromTheReceiptLines) {
    const validation::ReceiptLinks r = validation::CHKRECPTBYINV();
    ASSERT_TRUE(r.done) << r.error;
    EXPECT_EQ(read("C_SIHDR.DBF", "SHSSR,SHINVNO,PYMTRECD"),
              (std::vector<std::string>{"A|1|500.0", "A|2|0.0", "B|12|0.0"}));
    EXPECT_EQ(read("C_SRHDR.DBF", "SRSERIES,SRNO,RCNO"),
              (std::vector<std::string>{"R|5|0", "R|6|0", "R|7|4", "R|8|0", "X|9|5"}));
    EXPECT_EQ(read("C_RCDTL.DBF", "RCNO,SR,SRNO,AMOUNT"),
              (std::vector<std::string>{"1|S|1|300.0", "2|S|1|200.0", "2|S|2|40.0", "4|R|7|70.0"}));
    EXPECT_EQ(read("C_RCHDR.DBF", "RCNO,ADVADJAMT"),
              (std::vector<std::string>{"1|0.0", "2|240.0", "3|0.0", "4|70.0"}));
    EXPECT_EQ(r.removed, 2);
    EXPECT_EQ(ui.count("warning"), 0u);
    // The window of two bars: the three steps above, each document with
    // its title and what is updated under it below.
    EXPECT_TRUE(ui.progress_two_bars);
    EXPECT_EQ(ui.progress_caption, "Validating Receipt Links . . .");
    EXPECT_EQ(ui.progress_main, (std::vector<std::string>{"1/3 Updating Sales Invoices...",
                                                          "2/3 Updating Sales Returns...", "3/3 Updating Receipts..."}));
    EXPECT_EQ(ui.progress_subtitles,
              (std::vector<std::string>{"Updating Sales Invoice No. A-000001 | Updating Payments...",
                                        "Updating Sales Invoice No. A-000002 | Updating Payments...",
                                        "Updating Sales Invoice No. B-000012 | Updating Payments...",
                                        "Updating Sales Return No. A-000005 | Updating Receipts...",
                                        "Updating Sales Return No. A-000006 | Updating Receipts...",
                                        "Updating Sales Return No. A-000007 | Updating Receipts...",
                                        "Updating Sales Return No. A-000008 | Updating Receipts...",
                                        "Updating Receipt No. 000001 | Updating Amounts...",
                                        "Updating Receipt No. 000002 | Updating Amounts...",
                                        "Updating Receipt No. 000003 | Updating Amounts...",
                                        "Updating Receipt No. 000004 | Updating Amounts..."}));

    const auto after = all();
    const validation::ReceiptLinks again = validation::CHKRECPTBYINV();
    EXPECT_EQ(again.invoices + again.returns + again.receipts + again.removed, 0) << "a second run finds nothing";
    EXPECT_EQ(all(), after);
}

// The class the main window's repairs are forwarded to.
class RECEIPTCOMMANDS : public rt::Object {
    RT_CLASS(RECEIPTCOMMANDS)
};
const rt::Class& RECEIPTCOMMANDS::static_class() {
    static const rt::Class& c = rt::ClassDef<RECEIPTCOMMANDS>("RECEIPTCOMMANDS").creatable().build();
    return c;
}

// The main window's command asks in an OK/Cancel box first: Cancel leaves
// every figure, OK runs the check; the command answers nothing either way.
// The invoices or the returns cut short by 60 bytes (a copy broken off):
// the index still names the last row, which the file no longer holds. The
// check ends at the move it cannot make and is given back whole, naming the
// table and Indexing; it never stays on one row.
TEST_F(ReceiptLinkCheck, ATableCutShortGivesTheCheckBackNamingIt) {
    for (const char* cut : {"C_SIHDR.DBF", "C_SRHDR.DBF"}) {
        SCOPED_TRACE(cut);
        const std::string file = dir.file(cut);
        const std::string whole = testkit::read_file(file);
        std::filesystem::resize_file(file, whole.size() - 60);
        const auto before = all();
        errors.clear();
        ui.shown.clear();
        ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
        const validation::ReceiptLinks r = validation::CHKRECPTBYINV();
        ::alarm(0);
        EXPECT_FALSE(r.done);
        EXPECT_EQ(r.error, "The receipt links were not validated: " + std::string(cut) +
                               ": the index does not fit the table; run Indexing. The receipts and documents are as "
                               "they were.");
        EXPECT_TRUE(ui.showed("error", r.error));
        EXPECT_EQ(all(), before);
        // The damage told at the open, a write the table refuses before the
        // walk meets the lost row and the one failed move; never once a turn.
        for (const rt::Error& e : errors) EXPECT_NE(e.text().find("Corrupt"), std::string::npos) << e.text();
        EXPECT_LE(errors.size(), 6u);
        errors.clear();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << whole;
    }
}

TEST_F(ReceiptLinkCheck, TheMainWindowsCommandAsksOkOrCancelFirst) {
    validation::add_validation_commands(TESTMAINWINDOW::static_class(), RECEIPTCOMMANDS::static_class());
    const auto before = all();
    ui.ok_cancel_answers = {false};
    EXPECT_TRUE(rt::send(GOMAINWINDOW, "CHKRECPTBYINV"_sym).is_nil());
    EXPECT_EQ(all(), before);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind + ": " + ui.shown[0].caption + ": " + ui.shown[0].text,
              "okcancel: Receipt Links: Validate Receipt Links ?");
    ui.ok_cancel_answers = {true};
    EXPECT_TRUE(rt::send(GOMAINWINDOW, "CHKRECPTBYINV"_sym).is_nil());
    EXPECT_EQ(read("C_SIHDR.DBF", "SHSSR,SHINVNO,PYMTRECD"),
              (std::vector<std::string>{"A|1|500.0", "A|2|0.0", "B|12|0.0"}));
}

// The closing box counts what changed in each table, beside figures that
// are right already; run again, it says nothing needed changing.
TEST_F(ReceiptLinkCheck, TheClosingBoxCountsWhatChangedInEachTable) {
    for (auto [cls, recno, row] :
         {std::tuple{"C_SIHDR", 1L, Row{{"PYMTRECD", Value(500)}}}, std::tuple{"C_SRHDR", 3L, Row{{"RCNO", Value(4)}}},
          std::tuple{"C_RCHDR", 4L, Row{{"ADVADJAMT", Value(70)}}}}) {
        auto t = open(cls, Value(2));
        t->go_to(recno);
        edit(*t, row);
        t->CLOSE();
    }
    ASSERT_TRUE(validation::CHKRECPTBYINV().done);
    ASSERT_TRUE(ui.showed_only("info", "Receipt Links",
                               "2 sales invoice(s) given a new amount received by receipts.\r\n"
                               "3 sales return(s) given a new receipt number.\r\n"
                               "2 receipt line(s) of returns no receipt may settle removed.\r\n"
                               "3 receipt(s) given a new advance adjusted."));
    EXPECT_EQ(read("C_SIHDR.DBF", "SHSSR,SHINVNO,PYMTRECD"),
              (std::vector<std::string>{"A|1|500.0", "A|2|0.0", "B|12|0.0"}));
    EXPECT_EQ(read("C_SRHDR.DBF", "SRSERIES,SRNO,RCNO"),
              (std::vector<std::string>{"R|5|0", "R|6|0", "R|7|4", "R|8|0", "X|9|5"}));
    EXPECT_EQ(read("C_RCHDR.DBF", "RCNO,ADVADJAMT"), (std::vector<std::string>{"1|0.0", "2|240.0", "3|0.0", "4|70.0"}));

    ui.shown.clear();
    ASSERT_TRUE(validation::CHKRECPTBYINV().done);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Nothing needed changing.");
}

TEST_F(ReceiptLinkCheck, NothingChangesWhileAnotherStationEntersDocuments) {
    const auto before = all();
    testkit::StationEnteringDocuments entering;
    ASSERT_TRUE(entering.took());
    EXPECT_FALSE(validation::CHKRECPTBYINV().done);
    EXPECT_EQ(ui.count("warning"), 1u);
    EXPECT_EQ(all(), before);
}

TEST_F(ReceiptLinkCheck, ACheckKilledHalfWayIsUndoneWhole) {
    const auto before = all();
    ASSERT_TRUE(killed_at("Updating Receipts...", [] { validation::CHKRECPTBYINV(); }));
    EXPECT_NE(all(), before) << "the kill came after the invoices and returns were written";
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(all(), before);
}

}  // namespace

// Killed at each of its steps and at its writes, and given a full disk
// from its writes on: once the company is opened the invoices, returns and
// receipts are as before the check or as one whole check leaves them, and
// the check done again ends whole.
TEST_F(ReceiptLinkCheck, KilledAtEachStepOrOnAFullDiskTheCheckIsWholeOrAbsent) {
    tooltrials::Tool tool;
    tool.folder = dir.str();
    tool.run = [] { return validation::CHKRECPTBYINV().done; };
    tool.books = [&] {
        std::string out;
        for (const std::string& r : all()) out += r + "\n";
        return out;
    };
    tool.cuts = 20;
    const tooltrials::Counts n = tooltrials::run_trials(tool);
    EXPECT_GT(n.kills + n.fulls, 5);
    testkit::report_random_trials(n.steps + n.kills + n.fulls, n.faulty);
    ui.shown.clear();
    errors.clear();
}

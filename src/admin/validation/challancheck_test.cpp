// The purchase challan check over a distributor's challans and stock
// ledger: header data copied into the lines, references completed, invoice
// lists brought to one form, missing purchase lines made and printed,
// pending quantities recalculated from both purchase lines of a challan
// line, pending-challan lines made, removed and deduplicated; nothing of
// that with the recalculation off; the report's lines; under the
// maintenance lock, whole or absent after kill -9. Read back by dbfread.
#include "admin/validation/challancheck.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "admin/validation/register.h"
#include "admin/validation/testkit.h"
#include "core/testkit.h"
#include "core/tooltrials.h"
#include "reports/kit.h"
#include "reports/register.h"

namespace {

using namespace validationtest;

class ChallanCheck : public SecondEdition {
protected:
    void SetUp() override {
        SecondEdition::SetUp();
        validation::register_validation();
        reports::register_classes();
        // The batch master is there, as in a company in use.
        open("BATCH", Value(2))->CLOSE();
        auto h = open("C_PKHDR", Value(2));
        add(*h, {{"LHSSR", Value("A")}, {"LHSEQNO", Value(1)}, {"LHDATE", date(2026, 5, 2)},
                 {"CHALANNO", Value("CH-77")}, {"SUPCD", Value("S01")}});
        add(*h, {{"LHSSR", Value("A")}, {"LHSEQNO", Value(2)}, {"LHDATE", date(2026, 5, 3)},
                 {"CHALANNO", Value("CH 78")}, {"SUPCD", Value("S02")}});
        h->CLOSE();
        auto d = open("C_PKDTL", Value(2));
        auto line = [&](int no, const char* is, const char* pd, const char* bh, int qty, const char* list, int pend) {
            add(*d, {{"LDSSR", Value("A")}, {"LDSEQNO", Value(no)}, {"LDISEQNO", Value(is)}, {"PDCD", Value(pd)},
                     {"BHNO", Value(bh)}, {"TOTQTY1", Value(qty)}, {"TOTQTY2", Value(0)}, {"PHSEQNO", Value(list)},
                     {"PENDQTY1", Value(pend)}, {"PENDQTY2", Value(0)}});
        };
        line(1, "01", "P1", "B1", 10, "P12345,P12346", 3);  // billed twice, letter and five digits
        line(1, "02", "P2", "B2", 5, "P123", 5);             // a letter and three digits
        line(2, "01", "P1", "B3", 8, "", 0);                 // not invoiced, no "K" line
        line(2, "02", "P3", "B4", 4, "", 4);                 // not invoiced, two "K" lines
        line(2, "03", "P4", "B5", 3, "P000200", 3);          // its purchase line is missing
        d->CLOSE();
        auto s = open("C_STOCK", Value(2));
        auto st = [&](const char* sr, const char* ssr, int no, const char* is, const char* ref, const char* pd,
                      int qty) {
            add(*s, {{"STSR", Value(sr)}, {"STSEQSR", Value(ssr)}, {"STSEQNO", Value(no)}, {"STISEQNO", Value(is)},
                     {"STOSEQNO", Value(ref)}, {"PDCD", Value(pd)}, {"BHNO", Value("B1")}, {"TOTQTY1", Value(qty)},
                     {"TOTQTY2", Value(0)}, {"STDATE", date(2026, 5, 10)}});
        };
        st("P", "P", 12345, "01", "A00000101", "P1", 6);
        st("P", "P", 12346, "01", "A00000101", "P1", 4);
        st("K", "A", 1, "01", "", "P1", 10);  // fully invoiced: goes
        add(*s, {{"STSR", Value("P")}, {"STSEQSR", Value("P")}, {"STSEQNO", Value(123)}, {"STISEQNO", Value("01")},
                 {"STOSEQNO", Value("A000001")}, {"PDCD", Value("P2")}, {"BHNO", Value("B2")}, {"TOTQTY1", Value(5)},
                 {"TOTQTY2", Value(0)}});  // only series and number
        st("K", "A", 2, "02", "", "P3", 4);
        st("K", "A", 2, "02", "", "P3", 4);  // the second for the same line: goes
        s->CLOSE();
    }
    std::vector<std::string> challan_lines() {
        return read("C_PKDTL.DBF", "LDSEQNO,LDISEQNO,LDDATE,CHALANNO,SUPCD,PHSEQNO,PENDQTY1");
    }
    std::vector<std::string> stock_lines() {
        // (The line number of a line the check makes is the ledger's own
        // next serial: not compared.)
        return read("C_STOCK.DBF", "STSR,STSEQSR,STSEQNO,STOSEQNO,PDCD,TOTQTY1");
    }
};

TEST_F(ChallanCheck, LinksAreRepairedAndTheProblemsPrinted) {
    const validation::ChallanCheck c = validation::check_purchase_challans({});
    ASSERT_TRUE(c.done) << c.error;
    EXPECT_EQ(c.lines, (std::vector<std::string>{"Please Check following Entries",
                                                 "Purchase Entry No.P000200 & Challan Entry No A000002",
                                                 "Please Check above entries and rerun this option",
                                                 "to Recalculate pending challans",
                                                 "Purchase Challan Entry No.A000001"}));
    EXPECT_EQ(challan_lines(), (std::vector<std::string>{
                                   "1|01|2026-05-02|CH-77|S01|P012345,P012346|0",
                                   "1|02|2026-05-02|CH-77|S01|P000123|0",
                                   "2|01|2026-05-03|CH 78|S02||8",
                                   "2|02|2026-05-03|CH 78|S02||4",
                                   "2|03|2026-05-03|CH 78|S02|P000200|0",
                               }));
    EXPECT_EQ(stock_lines(), (std::vector<std::string>{
                                 "P|P|12345|A00000101|P1|6",
                                 "P|P|12346|A00000101|P1|4",
                                 "P|P|123|A00000102|P2|5",  // completed by product, batch and quantity
                                 "K|A|2||P3|4",
                                 "P|P|200|A00000203|P4|3",  // made for the list's entry
                                 "K|A|2||P1|8",             // the pending line of the uninvoiced one
                             }));
    // Run again, the check finds nothing to say.
    const auto after = stock_lines();
    EXPECT_EQ(validation::check_purchase_challans({}).lines, (std::vector<std::string>{"Please Check following Entries"}));
    EXPECT_EQ(stock_lines(), after);
}

// The challan headers cut short by 60 bytes (a copy broken off): the index
// still names the last header, which the file no longer holds. The check
// ends at the move it cannot make and is given back whole, naming the
// table and Indexing; it never stays on one header.
TEST_F(ChallanCheck, AHeaderTableCutShortGivesTheCheckBackNamingIt) {
    const std::string file = dir.file("C_PKHDR.DBF");
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 60);
    const auto lines_before = challan_lines(), stock_before = stock_lines();
    errors.clear();
    ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
    const validation::ChallanCheck c = validation::check_purchase_challans({});
    ::alarm(0);
    EXPECT_FALSE(c.done);
    EXPECT_EQ(c.error,
              "The purchase challans were not checked: C_PKHDR.DBF: the index does not fit the table; run "
              "Indexing. Nothing was changed.");
    EXPECT_TRUE(ui.showed("error", c.error));
    EXPECT_EQ(challan_lines(), lines_before);
    EXPECT_EQ(stock_lines(), stock_before);
    for (const rt::Error& e : errors) EXPECT_NE(e.text().find("Corrupt"), std::string::npos) << e.text();
    EXPECT_LE(errors.size(), 6u) << "the damage told, never once a turn of a walk";
    errors.clear();
}

TEST_F(ChallanCheck, WithoutRecalculationNoPendingQuantityOrPendingLineIsTouched) {
    const validation::ChallanCheck c = validation::check_purchase_challans({.recalculate = false});
    ASSERT_TRUE(c.done);
    for (const std::string& l : challan_lines()) EXPECT_NE(l.find("|"), std::string::npos);
    EXPECT_EQ(read("C_PKDTL.DBF", "PENDQTY1"), (std::vector<std::string>{"3", "5", "0", "4", "3"}));
    const auto k = read("C_STOCK.DBF", "STSR");
    EXPECT_EQ(std::count(k.begin(), k.end(), "K"), 3);
}

TEST_F(ChallanCheck, UnlistedPurchaseLinesAreAddedToTheirChallanOrLoseTheirReference) {
    auto s = open("C_STOCK", Value(true));
    add(*s, {{"STSR", Value("P")}, {"STSEQSR", Value("P")}, {"STSEQNO", Value(777)}, {"STISEQNO", Value("01")},
             {"STOSEQNO", Value("A00000102")}, {"PDCD", Value("P2")}, {"TOTQTY1", Value(0)}});
    add(*s, {{"STSR", Value("P")}, {"STSEQSR", Value("P")}, {"STSEQNO", Value(778)}, {"STISEQNO", Value("01")},
             {"STOSEQNO", Value("B00000901")}, {"PDCD", Value("P9")}, {"TOTQTY1", Value(1)}});
    s->CLOSE();
    const validation::ChallanCheck c = validation::check_purchase_challans({.recalculate = false, .update_lists = true});
    ASSERT_TRUE(c.done);
    EXPECT_EQ(std::count(c.lines.begin(), c.lines.end(), "Purchase Entry No.P000777 & Challan Entry No A000001"), 1);
    EXPECT_EQ(std::count(c.lines.begin(), c.lines.end(), "Purchase Entry No.P000778 & Challan Entry No B000009"), 1);
    EXPECT_EQ(read("C_PKDTL.DBF", "PHSEQNO")[1], "P000123,P000777");
    const auto refs = read("C_STOCK.DBF", "STSEQNO,STOSEQNO");
    EXPECT_EQ(std::count(refs.begin(), refs.end(), "778|"), 1) << "no challan line of its reference";
    EXPECT_EQ(std::count(refs.begin(), refs.end(), "777|A00000102"), 1);
}

TEST_F(ChallanCheck, TheReportPrintsTheLinesAndSaysWhenItCannotBeWritten) {
    auto r = rt::ref_cast<validation::CHALLANCHECKREPORT>(rt::create("CHALLANCHECKREPORT"_sym, {GOMAINWINDOW}));
    ASSERT_TRUE(r);
    r->take({});
    ASSERT_TRUE(reports::run_to(*r, 3, "CHLN.TXT"));
    std::ifstream in(os::find_case_insensitive(dir.str(), "CHLN.TXT"));
    const std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(out.find("Check Purchase Challan"), std::string::npos) << out;
    EXPECT_NE(out.find("Purchase Entry No.P000200 & Challan Entry No A000002"), std::string::npos) << out;
    auto again = rt::ref_cast<validation::CHALLANCHECKREPORT>(rt::create("CHALLANCHECKREPORT"_sym, {GOMAINWINDOW}));
    again->take({});
    EXPECT_FALSE(reports::run_to(*again, 3, dir.str() + "/no such folder/CHLN.TXT"));
    EXPECT_FALSE(ui.shown.empty()) << "the failed report is said";
}

TEST_F(ChallanCheck, NothingIsCheckedWhileAnotherStationEntersDocuments) {
    const auto before = stock_lines();
    testkit::StationEnteringDocuments entering;
    ASSERT_TRUE(entering.took());
    EXPECT_FALSE(validation::check_purchase_challans({}).done);
    EXPECT_EQ(stock_lines(), before);
}

TEST_F(ChallanCheck, ACheckKilledHalfWayIsUndoneWhole) {
    const auto lines = challan_lines();
    const auto stock = stock_lines();
    ASSERT_TRUE(killed_at_step("challan check#6", [] { validation::check_purchase_challans({}); }));
    EXPECT_NE(challan_lines(), lines);
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(challan_lines(), lines);
    EXPECT_EQ(stock_lines(), stock);
}

}  // namespace

// Killed at each of its steps and at its writes, and given a full disk
// from its writes on: once the company is opened the challans and stock
// lines are as before the check or as one whole check leaves them, and the
// check done again ends whole.
TEST_F(ChallanCheck, KilledAtEachStepOrOnAFullDiskTheCheckIsWholeOrAbsent) {
    tooltrials::Tool tool;
    tool.folder = dir.str();
    tool.run = [] { return validation::check_purchase_challans({}).done; };
    tool.books = [&] {
        std::string out;
        for (const std::string& r : challan_lines()) out += r + "\n";
        for (const std::string& r : stock_lines()) out += r + "\n";
        return out;
    };
    tool.cuts = 20;
    const tooltrials::Counts n = tooltrials::run_trials(tool);
    if (testkit::random_trials() == 0) {
        EXPECT_GT(n.steps, 3);
    }
    EXPECT_GT(n.kills + n.fulls, 10);
    testkit::report_random_trials(n.steps + n.kills + n.fulls, n.faulty);
    ui.shown.clear();
    errors.clear();
}

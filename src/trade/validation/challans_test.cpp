// The purchase-challan reposting on a distributor's folder: open challans
// with more, fewer and interleaved "p" rows, billed lines whose "P" rows
// are wrong, too full or missing, rows without their line; a run killed
// half-way; a second station entering documents.
#include "trade/validation/challans.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/testkit.h"
#include "core/undolog.h"
#include "trade/validation/testkit.h"

using namespace validationtest;

namespace {

class PurchaseChallans : public StockRepairs {
protected:
    rt::Ref<DBFSERVER> challans, lines;

    void SetUp() override {
        StockRepairs::SetUp();
        challans = open("CHLNHDR", Value(2));
        lines = open("CHLNDTL", Value(2));
        ASSERT_TRUE(challans->used() && lines->used());
    }
    void challan(double no) {
        add(*challans, {{"LHSERIES", Value("A")}, {"LHSEQNO", Value(no)}, {"LHDATE", date(2026, 5, 1)},
                        {"LHSPCD", Value("S 1")}});
    }
    // A line of challan A/no; billed when `bill` is above 0 (series B).
    void line(double no, double detail, double qty, double free, double mrp, double bill = 0,
              Value day = date(2026, 5, 1)) {
        add(*lines, {{"LDSERIES", Value("A")},   {"LDSEQNO", Value(no)},      {"LDISEQNO", Value(detail)},
                     {"LDDATE", day},            {"LDSPCODE", Value("S 1")},  {"LDPDCODE", Value("P1")},
                     {"LDBHNO", Value("B 1")},   {"LDQTY", Value(qty)},       {"LDFREEQTY", Value(free)},
                     {"LDMRP", Value(mrp)},      {"LDBOXSIZE", Value(1)},     {"LDLOCCODE", Value("01")},
                     {"LDPSERIES", Value(bill > 0 ? "B" : "")}, {"LDPSEQNO", Value(bill)}});
    }
    void row(const char* sr, const char* series, double no, double detail, Value day, double qty, double free,
             double mrp, double slip = 0) {
        add(*stock, {{"STSR", Value(sr)},          {"STSERIES", Value(series)},  {"STSEQNO", Value(no)},
                     {"STOSEQNO", Value(detail)},  {"STDATE", day},              {"STPDCODE", Value("P1")},
                     {"STBHNO", Value("B 1")},     {"STQTYIN", Value(qty)},      {"STFREEQTY", Value(free)},
                     {"STQTYOUT", Value(qty + free)}, {"STMRP", Value(mrp)},  {"STRATE", Value(0)},
                     {"STCHSERIES", Value(slip > 0 ? "A" : "")}, {"STCHSEQNO", Value(slip)}});
    }
    void company() {
        batch_row("P1", "B 1", {{"BHPPRICE", Value(12.5)}, {"BHPTXSEQNO", Value("P5")}, {"BHMRP", Value(30)}});
        for (double no : {1, 2, 3, 4, 5}) challan(no);
        // A/1: three open lines, five "p" rows (the last one older).
        line(1, 1, 10, 0, 0);  // no MRP: the batch's
        line(1, 2, 20, 0, 28);
        line(1, 3, 10, 2.5, 28);
        for (int i = 0; i < 4; ++i) row("p", "A", 1, 9, date(2026, 5, 1), 1 + i, 0, 28);
        row("p", "A", 1, 9, date(2026, 3, 1), 5, 0, 28);
        // A/2: three open lines, one row.
        line(2, 1, 4, 0, 28);
        line(2, 2, 5, 0, 28);
        line(2, 3, 6, 0, 28);
        row("p", "A", 2, 9, date(2026, 5, 1), 1, 0, 28);
        // A/3: a billed and an older line between two open ones.
        line(3, 1, 7, 0, 28);
        line(3, 2, 1, 0, 28, 20);
        line(3, 3, 2, 0, 28, 0, date(2026, 3, 5));
        line(3, 4, 8, 0, 28);
        row("p", "A", 3, 9, date(2026, 5, 1), 1, 0, 28);
        row("p", "A", 3, 9, date(2026, 5, 1), 1, 0, 28);
        // A/4 billed into B/7: the first line's row has no detail number, a
        // wrong date and MRP and two free too many; the second has none.
        line(4, 1, 10, 1, 31, 7, date(2026, 6, 1));
        line(4, 2, 12, 0, 29, 7, date(2026, 6, 1));
        row("P", "B", 7, 0, date(2026, 6, 5), 10, 2, 33, 4);
        // A/5 billed into B/8 with 12: two rows of 10 (one entry).
        line(5, 1, 12, 0, 30, 8, date(2026, 6, 1));
        row("P", "B", 8, 1, date(2026, 6, 1), 10, 0, 30, 5);
        row("P", "B", 8, 1, date(2026, 6, 1), 10, 0, 30, 5);
        // A/6 lost its header: a "p" row beside its billed line; A/7 is a
        // row without any line.
        line(6, 1, 1, 0, 28, 9);
        row("p", "A", 6, 1, date(2026, 5, 1), 1, 0, 28);
        row("p", "A", 7, 3, date(2026, 5, 1), 1, 0, 28);
        commit_all();
        challans->commit();
        lines->commit();
    }
    std::vector<std::string> rows() {
        return read("STOCK.DBF", "STSR,STSERIES,STSEQNO,STOSEQNO,STDATE,STQTYIN,STFREEQTY,STQTYOUT,STMRP,STRATE");
    }
    std::vector<std::string> line_rows() {
        return read("CHLNDTL.DBF", "LDSEQNO,LDISEQNO,LDMRP,LDPSERIES,LDPSEQNO");
    }
    trade::RepostResult repost() {
        return trade::repost_purchase_challans(date(2026, 4, 1).date_value(), date(2027, 3, 31).date_value());
    }
};

const std::vector<std::string> kChallanRowsAfter{
    "p|A|1|1|2026-05-01|10|0.0|10|30.0|12.5",   // from A/1's first line, the batch's MRP and price
    "p|A|1|2|2026-05-01|20|0.0|20|28.0|12.5",
    "p|A|1|3|2026-05-01|10|2.5|12|28.0|12.5",   // the whole free goods in the order quantity
    "p|A|1|9|2026-03-01|5|0.0|5|28.0|0.0",     // surplus, but older than the range
    "p|A|2|1|2026-05-01|4|0.0|4|28.0|12.5",
    "p|A|3|1|2026-05-01|7|0.0|7|28.0|12.5",
    "p|A|3|4|2026-05-01|8|0.0|8|28.0|12.5",     // the second open line
    "P|B|7|1|2026-06-01|10|1.0|11|33.0|0.0",   // detail, date; cut to its line
    "P|B|8|1|2026-06-01|10|0.0|10|30.0|0.0",   // holds less than its line: listed
    "P|B|8|1|2026-06-01|10|0.0|10|30.0|0.0",
    "p|A|6|1|2026-05-01|1|0.0|1|28.0|0.0",
    "p|A|7|3|2026-05-01|1|0.0|1|28.0|0.0",     // listed
    "p|A|2|2|2026-05-01|5|0.0|5|28.0|12.5",     // appended for A/2
    "p|A|2|3|2026-05-01|6|0.0|6|28.0|12.5",
    "P|B|20|2|2026-05-01|1|0.0|1|28.0|12.5",    // missing billed rows appended
    "P|B|7|2|2026-06-01|12|0.0|12|29.0|12.5",
    "P|B|9|1|2026-05-01|1|0.0|1|28.0|12.5",
};
const std::vector<std::string> kChallanLinesAfter{
    "1|1|0.0||0",   "1|2|28.0||0",  "1|3|28.0||0",  "2|1|28.0||0",  "2|2|28.0||0", "2|3|28.0||0",
    "3|1|28.0||0",  "3|2|28.0|B|20", "3|3|28.0||0", "3|4|28.0||0",
    "4|1|33.0|B|7",  // the bill's MRP
    "4|2|29.0|B|7", "5|1|30.0|B|8",
    "6|1|28.0||0",  // a line with a "p" row names no bill
};

}  // namespace

TEST_F(PurchaseChallans, RowsAreRewrittenFromTheirLinesAndWhatDisagreesIsListed) {
    company();
    const trade::RepostResult r = repost();
    ASSERT_TRUE(r.done);
    EXPECT_EQ(rows(), kChallanRowsAfter);
    EXPECT_EQ(line_rows(), kChallanLinesAfter);
    EXPECT_EQ(r.errors, (std::vector<std::string>{"P-B-000008-000001", "p-A-000007-000003"}));
    EXPECT_TRUE(ui.shown.empty());
}

// The challan headers cut short by 60 bytes (a copy broken off): the index
// still names the last header, which the file no longer holds. The
// reposting ends at the move it cannot make and is given back, naming the
// table and Indexing; it never stays on one challan.
TEST_F(PurchaseChallans, AHeaderTableCutShortGivesTheRepostingBackNamingIt) {
    company();
    for (auto* t : {&products, &batches, &stock, &headers, &challans, &lines}) (*t)->CLOSE();
    const std::string file = path("CHLNHDR.DBF");
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 60);
    const auto rows_before = rows(), lines_before = line_rows();
    errors.clear();
    ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
    EXPECT_FALSE(repost().done);
    ::alarm(0);
    EXPECT_TRUE(ui.showed("error",
                          "The purchase challans were not reposted: CHLNHDR.DBF: the index does not fit the "
                          "table; run Indexing. The stock lines and the challans are as they were."));
    EXPECT_EQ(rows(), rows_before);
    EXPECT_EQ(line_rows(), lines_before);
    for (const rt::Error& e : errors) EXPECT_NE(e.text().find("Corrupt"), std::string::npos) << e.text();
    EXPECT_LE(errors.size(), 6u) << "the damage told, never once a turn of a walk";
    errors.clear();
}

TEST_F(PurchaseChallans, AReversedRangeChangesNothing) {
    company();
    const auto before = rows();
    const auto lines_before = line_rows();
    const trade::RepostResult r =
        trade::repost_purchase_challans(date(2027, 3, 31).date_value(), date(2026, 4, 1).date_value());
    EXPECT_TRUE(r.done && r.errors.empty());
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(line_rows(), lines_before);
}

TEST_F(PurchaseChallans, ARepostingKilledHalfWayIsUndone) {
    company();
    const auto before = rows();
    const auto lines_before = line_rows();
    for (const char* at : {"challan repost#2", "challan repost#9", "challan repost#16"}) {
        testkit::StoppedWriter w(at, [this] { return repost().done ? 0 : 1; });
        ASSERT_TRUE(w.stopped()) << at;
        w.kill();
        EXPECT_NE(rows(), before) << at;
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 1) << at;
        EXPECT_EQ(rows(), before) << at;
        EXPECT_EQ(line_rows(), lines_before) << at;
    }
    testkit::StoppedWriter w("challan repost#5", [this] { return repost().done ? 0 : 1; });
    ASSERT_TRUE(w.stopped());
    EXPECT_EQ(w.go_on(), 0);
    EXPECT_EQ(rows(), kChallanRowsAfter);
}

// Documents open on another station keep the reposting from starting; a
// reposting under way keeps another station from entering documents.
TEST_F(PurchaseChallans, ItAndDocumentEntryOnAnotherStationKeepEachOtherOut) {
    company();
    const auto before = rows();
    const auto lines_before = line_rows();
    {
        testkit::StationEnteringDocuments other;
        ASSERT_TRUE(other.took());
        EXPECT_FALSE(repost().done);
        ASSERT_TRUE(ui.showed_only("warning", testkit::documents_open_warning("Repost Purchase Challan")));
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(line_rows(), lines_before);
        EXPECT_EQ(other.end(), 0);
    }
    // Stopped part way: the entry is refused and named.
    testkit::StoppedWriter w("challan repost#3", [this] { return repost().done ? 0 : 1; });
    ASSERT_TRUE(w.stopped());
    EXPECT_TRUE(testkit::entry_refused_for("Repost Purchase Challan"));
    EXPECT_EQ(w.go_on(), 0);
    EXPECT_EQ(rows(), kChallanRowsAfter);
    EXPECT_EQ(line_rows(), kChallanLinesAfter);
}

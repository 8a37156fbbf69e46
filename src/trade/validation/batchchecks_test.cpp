// The batch repairs of the item balance validation on a distributor's
// folder: duplicate batches merged, missing batches added, stock lines
// without quantity removed; each whole or undone after kill -9, the batches
// added many at a time included; each of them, and the credit notes'
// reposting, kept out while another station enters documents.
#include "trade/validation/batchchecks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

#include "core/testkit.h"
#include "core/undolog.h"
#include "trade/validation/crnotes.h"
#include "trade/validation/itemchecks.h"
#include "trade/validation/testkit.h"

using namespace validationtest;

namespace {

class BatchChecks : public StockRepairs {
protected:
    rt::Ref<DBFSERVER> expired;

    void SetUp() override {
        StockRepairs::SetUp();
        expired = open("EXBATCH", Value(2));
        ASSERT_TRUE(expired->used());
    }
    void expired_row(const char* code, const char* no, double opening, Value stocked) {
        add(*expired, {{"BHPDCODE", Value(code)},
                       {"BHNO", Value(no)},
                       {"BHOPQTY", Value(opening)},
                       {"BHOPFRQTY", Value(0)},
                       {"BHSTOCKDT", stocked}});
    }
    void stock_line(const char* sr, double no, const char* code, const char* batch, Value day, Row quantities) {
        Row row{{"STSR", Value(sr)},        {"STSERIES", Value("A")}, {"STSEQNO", Value(no)},
                {"STDATE", day},            {"STPDCODE", Value(code)}, {"STBHNO", Value(batch)},
                {"STQTYIN", Value(0)},      {"STFREEQTY", Value(0)},   {"STREPLQTY", Value(0)},
                {"STQTYOUT", Value(0)},     {"STMRP", Value(12)},      {"STBOXSIZE", Value(10)}};
        row.insert(row.end(), quantities.begin(), quantities.end());
        add(*stock, row);
    }
    std::vector<std::string> batch_file() { return read("BATCH.DBF", "BHPDCODE,BHNO,BHOPQTY,BHOPFRQTY"); }
    std::vector<std::string> expired_file() { return read("EXBATCH.DBF", "BHPDCODE,BHNO,BHOPQTY,BHSTOCKDT"); }
    std::vector<std::string> stock_file() { return read("STOCK.DBF", "STSR,STSEQNO,STPDCODE,STBHNO,STLOTNO"); }
    void commit() {
        commit_all();
        expired->commit();
    }
    // Three records of one batch, two of a blank batch number of a code
    // with an inner blank, and expired batches apart by their dates.
    void duplicated() {
        product("P1", "Para 500");
        product("A B", "Zinc");
        batch_row("P1", "B1", {{"BHOPQTY", Value(10)}, {"BHOPFRQTY", Value(1)}});
        batch_row("P1", "B2", {{"BHOPQTY", Value(7)}});
        batch_row("A B", "", {{"BHOPQTY", Value(2)}});
        batch_row("P1", "B1", {{"BHOPQTY", Value(5)}, {"BHOPFRQTY", Value(0.5)}});
        batch_row("A B", "", {{"BHOPQTY", Value(4)}});
        batch_row("P1", "B1", {{"BHOPQTY", Value(3)}});
        expired_row("P1", "B1", 1, date(2027, 1, 31));
        expired_row("P1", "B1", 5, date(2027, 6, 30));
        expired_row("P1", "B1", 2, date(2027, 1, 31));
        commit();
    }
};

}  // namespace

TEST_F(BatchChecks, AdjacentDuplicatesAreMergedIntoTheFirstWithTheirOpeningsSummed) {
    duplicated();
    int merged = 0, merged_expired = 0;
    ASSERT_TRUE(trade::CHECKDUPLICATEBH(&merged, &merged_expired));
    EXPECT_EQ(merged, 3);
    EXPECT_EQ(merged_expired, 1);
    // 10 + 5 + 3, and the free quantities 1 + 0.5.
    EXPECT_EQ(batch_file(), (std::vector<std::string>{"P1|B1|18|1.5", "P1|B2|7|0.0", "A B||6|0.0"}));
    // Apart by their stock dates in the order by date: the later one stays.
    EXPECT_EQ(expired_file(), (std::vector<std::string>{"P1|B1|3|2027-01-31", "P1|B1|5|2027-06-30"}));
    EXPECT_TRUE(ui.shown.empty());
    // Nothing left to merge.
    ASSERT_TRUE(trade::CHECKDUPLICATEBH(&merged, &merged_expired));
    EXPECT_EQ(merged + merged_expired, 0);
}

// Merged openings leave the current quantities behind: a run without the
// balance steps says to run them, once for each kind of batch merged.
// The batch table cut short by 60 bytes (a copy broken off): its index
// still names the last duplicate of P1 B1, which the file no longer holds.
// The merge ends at the move it cannot make and is given back, naming the
// table and Indexing; it never stays on one batch.
TEST_F(BatchChecks, ABatchTableCutShortGivesTheMergeBackNamingIt) {
    duplicated();
    for (auto* t : {&products, &batches, &stock, &headers, &expired}) (*t)->CLOSE();
    const std::string file = path("BATCH.DBF");
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 60);
    const auto batches_before = batch_file(), expired_before = expired_file();
    errors.clear();
    ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
    EXPECT_FALSE(trade::CHECKDUPLICATEBH(nullptr, nullptr));
    ::alarm(0);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text,
              "The duplicate batches were not done: BATCH.DBF: the index does not fit the "
              "table; run Indexing. The batches are as they were.");
    EXPECT_EQ(batch_file(), batches_before);
    EXPECT_EQ(expired_file(), expired_before);
    for (const rt::Error& e : errors) EXPECT_NE(e.text().find("Corrupt"), std::string::npos) << e.text();
    EXPECT_LE(errors.size(), 6u) << "the damage told, never once a turn of a walk";
    errors.clear();
}

TEST_F(BatchChecks, AMergeWithoutTheBalanceStepsAsksForThem) {
    duplicated();
    trade::ItemChecks checks;
    checks.duplicates = true;
    ASSERT_TRUE(trade::validate_items(checks, [](const std::string&) {}));
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].caption, "Balance Validation");
    EXPECT_EQ(ui.shown[0].text, "Please Run validation again with 'Item Balance validation' option Checked.");
    EXPECT_EQ(ui.shown[1].text, "Please Run validation again with 'Exp.Breakage Balance validation' option Checked.");
    // Nothing merged the second time: nothing to say.
    ui.shown.clear();
    ASSERT_TRUE(trade::validate_items(checks, [](const std::string&) {}));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(BatchChecks, AMergeKilledHalfWayIsUndoneByTheNextRun) {
    duplicated();
    const auto batches_before = batch_file(), expired_before = expired_file();
    for (const char* at : {"duplicate batch#1", "duplicate batch#3", "duplicate batch#4"}) {
        SCOPED_TRACE(at);
        testkit::StoppedWriter w(at, [] { return trade::CHECKDUPLICATEBH() ? 0 : 1; });
        ASSERT_TRUE(w.stopped());
        w.kill();
        EXPECT_TRUE(batch_file() != batches_before || expired_file() != expired_before);
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
        EXPECT_EQ(batch_file(), batches_before);
        EXPECT_EQ(expired_file(), expired_before);
    }
}

// Each repair run on its own, not from the validation's window, while
// another station has documents open for entry: refused with the reason,
// nothing written; once the station lets go it runs. The folder carries
// what each of them repairs: a credit note without its stock line, a sale
// of a batch no master has (of a code with an inner blank), a batch twice.
TEST_F(BatchChecks, EachRepairOnItsOwnWaitsForAStationEnteringDocuments) {
    auto notes = open("CRDRHDR", Value(2)), note_lines = open("CRDRDTL", Value(2));
    for (const char* cls : {"CR2HDR", "CR2DTL"}) open(cls, Value(2))->CLOSE();
    product("P1", "Para 500");
    product("A B", "Zinc");
    batch_row("P1", "B1", {{"BHOPQTY", Value(10)}, {"BHBOXSIZE", Value(1)}});
    batch_row("P1", "B1", {{"BHOPQTY", Value(5)}, {"BHBOXSIZE", Value(1)}});
    batch_row("A B", "E 3", {{"BHOPQTY", Value(2)}, {"BHBOXSIZE", Value(1)}});
    stock_line("S", 1, "P1", "B1", date(2026, 5, 1), {{"STQTYIN", Value(4)}});
    stock_line("S", 2, "A B", "N 7", date(2026, 5, 2), {{"STQTYIN", Value(1)}});
    add(*notes, {{"CHSERIES", Value("c")},
                 {"CHSSR", Value("A")},
                 {"CHSEQNO", Value(1)},
                 {"CHDATE", date(2026, 6, 1)},
                 {"CHSTOCKIST", Value("C 01")}});
    add(*note_lines, {{"CDSERIES", Value("c")},
                      {"CDSSR", Value("A")},
                      {"CDSEQNO", Value(1)},
                      {"CDDATE", date(2026, 6, 1)},
                      {"CDTYPE", Value("R")},
                      {"CDSTOCKIST", Value("C 01")},
                      {"CDPDCODE", Value("P1")},
                      {"CDBHNO", Value("B1")},
                      {"CDQTY", Value(3)},
                      {"CDBASEQTY", Value(0)},
                      {"CDFREEQTY", Value(0)},
                      {"CDPRICE", Value(10)},
                      {"CDMRP", Value(12)}});
    commit();
    notes->commit();
    note_lines->commit();
    auto books = [&] {
        auto rows = read("BATCH.DBF", "BHPDCODE,BHNO,BHOPQTY");
        for (const std::string& r : read("STOCK.DBF", "STSR,STSEQNO,STPDCODE,STBHNO,STQTYIN")) rows.push_back(r);
        for (const std::string& r : expired_file()) rows.push_back(r);
        return rows;
    };
    struct Repair {
        const char* name;
        std::function<bool()> run;
        std::vector<std::string> after;  // worked out from the rows the one before left
    };
    const Repair repairs[] = {
        {"Repost Cr. Notes In Stock",
         [] { return trade::repost_credit_notes({}); },
         {"P1|B1|10", "P1|B1|5", "A B|E 3|2",  //
          "S|1|P1|B1|4", "S|2|A B|N 7|1", "c|1|P1|B1|3"}},
        {"Batch Check",
         [] { return trade::CHECKBHNO(); },
         {"P1|B1|10", "P1|B1|5", "A B|E 3|2", "A B|N 7|None",  // the sale's batch made, no opening
          "S|1|P1|B1|4", "S|2|A B|N 7|1", "c|1|P1|B1|3"}},
        {"Duplicate Batch Check",
         [] { return trade::CHECKDUPLICATEBH(); },
         {"P1|B1|15", "A B|E 3|2", "A B|N 7|None",  // 10 + 5
          "S|1|P1|B1|4", "S|2|A B|N 7|1", "c|1|P1|B1|3"}},
    };
    for (const Repair& r : repairs) {
        SCOPED_TRACE(r.name);
        const auto before = books();
        testkit::StationEnteringDocuments other;
        ASSERT_TRUE(other.took());
        ui.shown.clear();
        EXPECT_FALSE(r.run());
        ASSERT_TRUE(ui.showed_only("warning", testkit::documents_open_warning(r.name)));
        EXPECT_EQ(books(), before);
        EXPECT_EQ(other.end(), 0);
        ui.shown.clear();
        EXPECT_TRUE(r.run());
        EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
        EXPECT_EQ(books(), r.after);
    }
}

namespace {

// The batch check's two walks of the lines: in record order beside every
// batch held in memory, and by product (masters of more batches than it
// holds).
class BatchCheckWalks : public BatchChecks, public ::testing::WithParamInterface<size_t> {
protected:
    bool check() { return trade::CHECKBHNO(GetParam()); }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(InRecordOrderAndByProduct, BatchCheckWalks, ::testing::Values(size_t(500000), size_t(0)),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             return std::string(i.param ? "InRecordOrder" : "ByProduct");
                         });

TEST_P(BatchCheckWalks, StockLinesGetTheirBatchesAndLinesWithoutQuantityGo) {
    product("P1", "Para 500");
    product("P2", "Zinc");
    batch_row("P1", "B1", {{"LOTNO", Value(7)}, {"BHPPRICE", Value(4)}, {"BHMRP", Value(12)}, {"BHBOXSIZE", Value(1)}});
    const Value in_year = date(2026, 5, 1), before = date(2026, 3, 1);
    stock_line("S", 1, "P1", "B1", in_year, {{"STQTYIN", Value(5)}, {"STLOTNO", Value(0)}});      // lot number from its batch
    stock_line("P", 2, "P1", "N 9", in_year, {{"STFREEQTY", Value(4)}});   // a batch no master has
    stock_line("B", 3, "P2", "E1", in_year, {{"STQTYIN", Value(1)}});      // breakage: in both masters
    stock_line("S", 4, "P1", "B1", in_year, {});                           // nothing at all: removed
    stock_line("S", 5, "P1", "B1", before, {});                            // before the year: stays
    stock_line("O", 6, "P1", "B1", in_year, {{"STQTYOUT", Value(3)}});     // an order quantity: stays
    stock_line("S", 7, "P1", "X 1", before, {{"STQTYIN", Value(2)}});      // before the year: no batch made
    commit();
    ASSERT_TRUE(check());
    EXPECT_EQ(stock_file(), (std::vector<std::string>{"S|1|P1|B1|7.0", "P|2|P1|N 9|None", "B|3|P2|E1|None",
                                                      "S|5|P1|B1|None", "O|6|P1|B1|7.0", "S|7|P1|X 1|None"}));
    EXPECT_EQ(read("BATCH.DBF", "BHPDCODE,BHNO"),
              (std::vector<std::string>{"P1|B1", "P2|E1", "P1|N 9"}));
    EXPECT_EQ(read("EXBATCH.DBF", "BHPDCODE,BHNO"), (std::vector<std::string>{"P2|E1"}));
    // The new batch of P1 is priced from P1's own batch.
    EXPECT_EQ(read("BATCH.DBF", "BHNO,BHPPRICE")[2], "N 9|4.0");
    EXPECT_TRUE(ui.shown.empty());

    // Killed after removing a line: the next run puts it back.
    stock_line("S", 8, "P2", "E1", in_year, {});
    commit();
    const auto stock_before = stock_file(), batches_before = read("BATCH.DBF", "BHPDCODE,BHNO");
    testkit::StoppedWriter w("empty stock line#1", [this] { return check() ? 0 : 1; });
    ASSERT_TRUE(w.stopped());
    w.kill();
    EXPECT_NE(stock_file(), stock_before);
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(stock_file(), stock_before);
}

// Two lines of one missing batch whose order by document is not their
// order by date: the batch takes the box size of the first by document.
TEST_P(BatchCheckWalks, AMissingBatchIsMadeFromItsFirstLineByDocument) {
    product("P1", "Para 500");
    batch_row("P1", "B1", {{"BHBOXSIZE", Value(1)}});
    stock_line("S", 2, "P1", "N 5", date(2026, 5, 1), {{"STQTYIN", Value(3)}, {"STBOXSIZE", Value(20)}});
    stock_line("S", 1, "P1", "N 5", date(2026, 5, 10), {{"STQTYIN", Value(2)}, {"STBOXSIZE", Value(10)}});
    commit();
    ASSERT_TRUE(check());
    EXPECT_EQ(read("BATCH.DBF", "BHPDCODE,BHNO,BHBOXSIZE"), (std::vector<std::string>{"P1|B1|1", "P1|N 5|10"}));
}

// Breakage lines whose batches the expired master lacks, one batch that
// neither master has (added to the batches first, then to the expired
// batches priced from it) and a sale of a batch missing from the batches:
// the new batches are added many at a time after one flush; killed between
// two of them, the next run takes out those added.
TEST_P(BatchCheckWalks, BatchesAddedManyAtATimeAreWholeOrUndone) {
    product("P1", "Para 500");
    product("A B", "Zinc");
    batch_row("P1", "B1", {{"BHPPRICE", Value(4)}, {"BHMRP", Value(12)}, {"BHBOXSIZE", Value(1)}, {"LOTNO", Value(9)}});
    batch_row("P1", "B 2", {{"BHPPRICE", Value(5)}, {"BHMRP", Value(12)}, {"BHBOXSIZE", Value(1)}});
    batch_row("A B", "E1", {{"BHPPRICE", Value(2)}, {"BHMRP", Value(6)}, {"BHBOXSIZE", Value(1)}});
    batch_row("A B", "E 3", {{"BHPPRICE", Value(3)}, {"BHMRP", Value(6)}, {"BHBOXSIZE", Value(1)}});
    const Value day = date(2026, 5, 1);
    stock_line("B", 1, "P1", "B1", day, {{"STQTYIN", Value(1)}});
    stock_line("B", 2, "A B", "E1", day, {{"STQTYIN", Value(2)}});
    stock_line("B", 3, "A B", "E 3", day, {{"STQTYIN", Value(1)}});
    stock_line("B", 4, "P1", "B 2", day, {{"STQTYIN", Value(1)}});
    stock_line("B", 5, "P1", "N 7", day, {{"STQTYIN", Value(3)}});
    stock_line("S", 6, "A B", "X 2", day, {{"STQTYIN", Value(4)}});
    commit();
    const auto batches_before = read("BATCH.DBF", "BHPDCODE,BHNO,BHPPRICE");
    const auto expired_before = read("EXBATCH.DBF", "BHPDCODE,BHNO,BHPPRICE");
    for (const char* at : {"staged append#1", "staged append#3"}) {
        SCOPED_TRACE(at);
        testkit::StoppedWriter w(at, [this] { return check() ? 0 : 1; });
        ASSERT_TRUE(w.stopped());
        w.kill();
        EXPECT_NE(read("EXBATCH.DBF", "BHPDCODE,BHNO,BHPPRICE"), expired_before);
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
        EXPECT_EQ(read("BATCH.DBF", "BHPDCODE,BHNO,BHPPRICE"), batches_before);
        EXPECT_EQ(read("EXBATCH.DBF", "BHPDCODE,BHNO,BHPPRICE"), expired_before);
    }
    ASSERT_TRUE(check());
    // N 7 is priced from P1's last batch, and its expired twin from it (per
    // unit of its box of 10).
    EXPECT_EQ(read("BATCH.DBF", "BHPDCODE,BHNO,BHPPRICE"),
              (std::vector<std::string>{"P1|B1|4.0", "P1|B 2|5.0", "A B|E1|2.0", "A B|E 3|3.0", "P1|N 7|5.0",
                                        "A B|X 2|3.0"}));
    EXPECT_EQ(read("EXBATCH.DBF", "BHPDCODE,BHNO,BHPPRICE"),
              (std::vector<std::string>{"P1|B1|4.0", "A B|E1|2.0", "A B|E 3|3.0", "P1|B 2|5.0", "P1|N 7|0.5"}));
    // The breakage line of B1 takes its batch's lot number; the others have none.
    EXPECT_EQ(stock_file(), (std::vector<std::string>{"B|1|P1|B1|9.0", "B|2|A B|E1|None", "B|3|A B|E 3|None",
                                                      "B|4|P1|B 2|None", "B|5|P1|N 7|None", "S|6|A B|X 2|None"}));
    EXPECT_TRUE(ui.shown.empty());
    // A second run finds nothing to add.
    ASSERT_TRUE(check());
    EXPECT_EQ(read("EXBATCH.DBF", "BHPDCODE,BHNO").size(), 5u);
    EXPECT_EQ(read("BATCH.DBF", "BHPDCODE,BHNO").size(), 6u);
}

// A sale of a batch that only the expired batches hold, next to a sale of
// a batch neither master holds: the first is priced from its expired twin,
// the second from the product's last batch.
TEST_P(BatchCheckWalks, ABatchOnlyTheExpiredBatchesHoldIsPricedFromThere) {
    product("P1", "Para 500");
    batch_row("P1", "B1", {{"BHPPRICE", Value(4)}, {"BHMRP", Value(12)}, {"BHBOXSIZE", Value(1)}});
    add(*expired, {{"BHPDCODE", Value("P1")},
                   {"BHNO", Value("E 9")},
                   {"BHPPRICE", Value(8)},
                   {"BHMRP", Value(12)},
                   {"BHBOXSIZE", Value(1)},
                   {"BHSTOCKDT", date(2026, 4, 30)}});
    const Value day = date(2026, 5, 1);
    stock_line("S", 2, "P1", "E 9", day, {{"STQTYIN", Value(2)}});
    stock_line("S", 1, "P1", "N 4", day, {{"STQTYIN", Value(1)}});
    commit();
    ASSERT_TRUE(check());
    EXPECT_EQ(read("BATCH.DBF", "BHPDCODE,BHNO,BHPPRICE"),
              (std::vector<std::string>{"P1|B1|4.0", "P1|N 4|4.0", "P1|E 9|8.0"}));
    EXPECT_EQ(read("EXBATCH.DBF", "BHPDCODE,BHNO").size(), 1u);
}

// New batches of two products in turn, several of each: every new batch
// takes its own product's tax types and group (a product found for its
// first new batch is gone to again for the later ones).
TEST_P(BatchCheckWalks, NewBatchesTakeTheirOwnProductsTaxTypesAndGroup) {
    for (const auto& [code, tax, group] : {std::tuple{"P1", "S5", "G1"}, std::tuple{"P2", "S12", "G2"}})
        add(*products, {{"PDCODE", Value(code)},
                        {"PDNAME", Value(code)},
                        {"PDSTXSEQNO", Value(tax)},
                        {"PDPTXSEQNO", Value(std::string("P") + (tax + 1))},
                        {"PDGPCODE", Value(group)},
                        {"PDOPQTY", Value(0)},
                        {"PDOPFRQTY", Value(0)},
                        {"PDCURQTY", Value(0)},
                        {"PDCURFRQTY", Value(0)},
                        {"PDPRINTORD", Value(0)}});
    batch_row("P1", "B1", {{"BHBOXSIZE", Value(1)}});
    batch_row("P2", "B1", {{"BHBOXSIZE", Value(1)}});
    const Value day = date(2026, 5, 1);
    stock_line("S", 1, "P1", "N1", day, {{"STQTYIN", Value(1)}});
    stock_line("S", 2, "P2", "N1", day, {{"STQTYIN", Value(1)}});
    stock_line("S", 3, "P1", "N2", day, {{"STQTYIN", Value(1)}});
    stock_line("S", 4, "P2", "N2", day, {{"STQTYIN", Value(1)}});
    stock_line("S", 5, "P1", "N3", day, {{"STQTYIN", Value(1)}});
    commit();
    ASSERT_TRUE(check());
    EXPECT_EQ(read("BATCH.DBF", "BHPDCODE,BHNO,BHSTXSEQNO,BHPTXSEQNO,BHMFGCD"),
              (std::vector<std::string>{"P1|B1|||", "P2|B1|||", "P1|N1|S5|P5|G1", "P2|N1|S12|P12|G2", "P1|N2|S5|P5|G1",
                                        "P2|N2|S12|P12|G2", "P1|N3|S5|P5|G1"}));
}

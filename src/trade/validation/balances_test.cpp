// The recomputation of product and batch balances from the stock ledger, on
// a small distributor's folder built here, read back by dbfread.
#include "trade/validation/balances.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <tuple>
#include <utility>

#include "core/testkit.h"
#include "core/undolog.h"
#include "platform/dbf/table.h"
#include "platform/runtime/checked.h"
#include "platform/runtime/functions.h"
#include "tables/kn-stock/stockcheck.h"
#include "trade/validation/testkit.h"

using namespace validationtest;

namespace {

class Balances : public StockRepairs {
protected:
    bool run(bool auto_adjust, const char* only = "") {
        commit_all();
        return trade::VALIDATEBALANCES(Value(auto_adjust), Value(false), Value(only));
    }
    // Short codes, a code with an inner blank, a blank batch number and one
    // with an inner blank; balances that drifted from the ledger.
    void drifted_company() {
        product("P1", "Para 500");
        product("A B", "zinc tab");
        product("P12", "9 Lives");
        batch_row("P1", "B1", {{"BHOPQTY", Value(100)}, {"BHOPFRQTY", Value(4)}, {"BHCURQTY", Value(55)}});
        batch_row("P1", "B 2", {{"BHOPQTY", Value(20)}, {"BHCURQTY", Value(0)}});
        batch_row("A B", "", {{"BHOPQTY", Value(7)}, {"BHCURQTY", Value(70)}});
        line("P1", "B1", "S", 10, date(2026, 5, 1), 2.5);  // an issue of 12, 2.5 of it free
        line("P1", "B1", "P", 30, date(2026, 5, 2));       // a receipt
        line("P1", "B1", "P", 50, date(2026, 3, 1));       // before the year: not counted
        line("P1", "B1", "c", 5, date(2026, 6, 1));        // a sales return comes in
        line("P1", "B 2", "H", 3, date(2026, 6, 2));       // a shortage goes out
        line("P1", "B 2", "U", 1, date(2026, 6, 3));       // a surplus comes in
        line("A B", "", "e", 2, date(2026, 7, 1));         // a purchase return goes out
    }
};

}  // namespace

TEST_F(Balances, BatchesAndProductsAreRebuiltFromTheLedgerOfTheYear) {
    drifted_company();
    line("P1", "B1", "X", 99, date(2026, 5, 3));  // a letter in neither set
    line("P1", "B0", "S", 7, date(2026, 5, 4));   // a line of no batch, between two batches: not counted
    ASSERT_TRUE(run(false));
    // B1: 100 - 12 + 30 + 5, free 4 - 2.5; B 2: 20 - 3 + 1; A B: 7 - 2.
    EXPECT_EQ(batch_rows(), (std::vector<std::string>{"P1|B1|123|1.5", "P1|B 2|18|0.0", "A B||5|0.0"}));
    // Print orders from the names: P 16, z 26, a digit 1.
    EXPECT_EQ(product_rows(), (std::vector<std::string>{"P1|120|4.0|141|1.5|16|2026-09-15",
                                                         "A B|7|0.0|5|0.0|26|2026-09-15",
                                                         "P12|0|0.0|0|0.0|1|2026-09-15"}));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Undefined Series : X");
    EXPECT_EQ(stock_rows().size(), 9u);
    EXPECT_TRUE(header_rows().empty());

    // Only one product when its code is given without its blanks.
    batches->lib_setorder(Value(0));
    for (batches->go_top(); !batches->eof(); batches->skip(1)) edit(*batches, {{"BHCURQTY", Value(1)}});
    batches->lib_setorder(Value("BH_PB"));
    ui.shown.clear();
    ASSERT_TRUE(run(false, "A B"));
    EXPECT_EQ(batch_rows(), (std::vector<std::string>{"P1|B1|1|1.5", "P1|B 2|1|0.0", "A B||5|0.0"}));
}

TEST_F(Balances, AutoAdjustKeepsTheRecordedStockAndBooksTheDifferences) {
    product("P1", "Para 500");
    product("P2", "Zinc");
    product("P3", "Even");
    batch_row("P1", "B1", {{"BHCURQTY", Value(10)}, {"BHPPRICE", Value(2.5)}, {"BHMRP", Value(4)}});
    batch_row("P1", "B2", {{"BHCURQTY", Value(5)}, {"BHPPRICE", Value(3)}, {"BHMRP", Value(5)}});
    batch_row("P2", "L 1", {{"BHCURQTY", Value(12)}, {"BHPPRICE", Value(1)}, {"BHMRP", Value(2)}});
    batch_row("P3", "E1", {{"BHCURQTY", Value(4)}, {"BHOPQTY", Value(4)}});
    line("P1", "B1", "P", 7, date(2026, 5, 1));
    line("P1", "B2", "P", 8, date(2026, 5, 1));
    line("P2", "L 1", "P", 10, date(2026, 5, 1));
    // The last surplus of the default series is 11, another series' 40.
    add(*headers, {{"ADSR", Value("U")}, {"ADSERIES", Value("A")}, {"ADSEQNO", Value(11)}});
    add(*headers, {{"ADSR", Value("U")}, {"ADSERIES", Value("B")}, {"ADSEQNO", Value(40)}});
    ASSERT_TRUE(run(true));
    EXPECT_TRUE(ui.shown.empty());
    // The recorded quantities stand.
    EXPECT_EQ(batch_rows(), (std::vector<std::string>{"P1|B1|10|0.0", "P1|B2|5|0.0", "P2|L 1|12|0.0", "P3|E1|4|0.0"}));
    // B1 is 3 over (surplus at 2.50), B2 3 short (at 3), L 1 2 over; dated
    // the working date (before the year's end), numbered after the last
    // surplus of the series and as the first shortage.
    const std::vector<std::string> lines = stock_rows();
    const std::vector<std::string> booked(lines.begin() + 3, lines.end());
    EXPECT_EQ(booked, (std::vector<std::string>{"U|12|2026-09-15|P1|B1|A|01|3|7.5|4.0",
                                                "H|1|2026-09-15|P1|B2|A|01|3|9.0|5.0",
                                                "U|12|2026-09-15|P2|L 1|A|01|2|2.0|2.0"}));
    EXPECT_EQ(header_rows(), (std::vector<std::string>{"U|A|11|None|None", "U|B|40|None|None",
                                                       "U|A|12|2026-09-15|9.5", "H|A|1|2026-09-15|9.0"}));
    // P1: 0 + 15 moved + 3 - 3.
    EXPECT_EQ(product_rows()[0], "P1|0|0.0|15|0.0|16|2026-09-15");
    EXPECT_EQ(product_rows()[1], "P2|0|0.0|12|0.0|26|2026-09-15");

    // Run again: nothing differs, nothing is booked.
    ASSERT_TRUE(run(true));
    EXPECT_EQ(stock_rows().size(), 6u);
    EXPECT_EQ(header_rows().size(), 4u);
}

// Several batches of a product whose order differs from the ledger's (the
// batches' keys right-align the number, the ledger's left-align it), a
// duplicate batch, a blank number, a line of no batch between them: each
// batch sums exactly its own lines, a duplicate as its twin, and a letter in
// neither list is said for each batch that has it, in the batches' order.
TEST_F(Balances, EachOfSeveralBatchesOfAProductSumsItsOwnLines) {
    product("P1", "Para 500");
    product("P2", "Zinc");
    batch_row("P1", "B9", {{"BHOPQTY", Value(10)}});
    batch_row("P1", "B10", {{"BHOPQTY", Value(20)}});
    batch_row("P1", "B 2", {{"BHOPQTY", Value(30)}});
    batch_row("P1", "", {{"BHOPQTY", Value(5)}});
    batch_row("P1", "B9", {{"BHOPQTY", Value(1)}});  // a duplicate
    batch_row("P2", "B9", {{"BHOPQTY", Value(2)}});
    line("P1", "B9", "P", 4, date(2026, 5, 1));
    line("P1", "B10", "S", 2, date(2026, 5, 1));
    line("P1", "B9", "S", 1, date(2026, 5, 2), 0.5);
    line("P1", "B 2", "P", 6, date(2026, 5, 2));
    line("P1", "B5", "X", 9, date(2026, 5, 3));  // no such batch: neither counted nor said
    line("P1", "", "S", 1, date(2026, 5, 3));
    line("P1", "B10", "Y", 3, date(2026, 5, 4));
    line("P1", "B9", "Z", 7, date(2026, 5, 4));
    line("P2", "B9", "P", 8, date(2026, 5, 4));
    line("P2", "B90", "P", 50, date(2026, 5, 4));
    ASSERT_TRUE(run(false));
    EXPECT_EQ(batch_rows(), (std::vector<std::string>{"P1|B9|13|-0.5", "P1|B10|18|0.0", "P1|B 2|36|0.0", "P1||4|0.0",
                                                       "P1|B9|4|-0.5", "P2|B9|10|0.0"}));
    // 66 opening + 3 + 3 (the duplicate) - 2 + 6 - 1.
    EXPECT_EQ(product_rows()[0], "P1|66|0.0|75|-1.0|16|2026-09-15");
    std::vector<std::string> said;
    for (const auto& b : ui.shown) said.push_back(b.text);
    EXPECT_EQ(said, (std::vector<std::string>{"Undefined Series : Z", "Undefined Series : Z", "Undefined Series : Y"}));
}

// With the recorded stock kept, a duplicate batch counts the adjustment
// booked for its twin as a line of the ledger: one difference, booked once.
TEST_F(Balances, AutoAdjustBooksADuplicateBatchsDifferenceOnce) {
    product("P1", "Para 500");
    batch_row("P1", "B9", {{"BHCURQTY", Value(10)}, {"BHPPRICE", Value(1)}});
    batch_row("P1", "B9", {{"BHCURQTY", Value(10)}, {"BHPPRICE", Value(1)}});
    line("P1", "B9", "P", 7, date(2026, 5, 1));
    ASSERT_TRUE(run(true));
    EXPECT_TRUE(ui.shown.empty());
    const std::vector<std::string> lines = stock_rows();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "U|1|2026-09-15|P1|B9|A|01|3|3.0|0.0");
}

// A clerk's books: several batches of one product with sales, purchases, a
// sales return and a shortage, a purchase return of another product, a line
// before the year. Rebuilt plainly and then with the recorded stock kept,
// every batch ends in step with its lines and every product with its
// batches (the checked build watches each run for the same).
TEST_F(Balances, TheRebuiltBooksAreInStepWithTheirLines) {
    drifted_company();
    const std::set<kn_stock::BatchRef> all{{"P1", "B1"}, {"P1", "B 2"}, {"A B", ""}};
    auto faults = [&](const kn_stock::StockDrift& d) {
        std::string out;
        for (const auto& [key, drift] : d.batches)
            if (drift) out += "batch " + key + " ";
        for (const auto& [key, drift] : d.products)
            if (drift) out += "product " + key + " ";
        return out;
    };
    EXPECT_EQ(faults(kn_stock::stock_drift(*stock, *batches, *products, all)),
              "batch A B/ batch P1/B 2 batch P1/B1 product A B product P1 ");
    ASSERT_TRUE(run(false));
    EXPECT_EQ(faults(kn_stock::stock_drift(*stock, *batches, *products, all)), "");

    batches->lib_setorder(Value(0));
    for (batches->go_top(); !batches->eof(); batches->skip(1)) edit(*batches, {{"BHCURQTY", Value(40)}});
    batches->lib_setorder(Value("BH_PB"));
    ASSERT_TRUE(run(true));
    EXPECT_EQ(batch_rows(), (std::vector<std::string>{"P1|B1|40|1.5", "P1|B 2|40|0.0", "A B||40|0.0"}));
    EXPECT_EQ(faults(kn_stock::stock_drift(*stock, *batches, *products, all)), "");
}

// A batch row held on another station cannot take its rebuilt balance while
// its product takes the sum of all: the run is undone whole and says so.
TEST_F(Balances, ABatchRowHeldOnAnotherStationUndoesTheRun) {
    drifted_company();
    commit_all();
    const auto batches_before = batch_rows(), products_before = product_rows();
    const std::string file = path("BATCH.DBF");
    testkit::StationHolding other([&] {
        static dbf::Table* held = dbf::Table::open(file, true, false).release();
        return held->lock_record(2, 1);
    });
    ASSERT_TRUE(other.took());
    EXPECT_FALSE(run(false));
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text,
              "The balances were not validated: 1 row is in use on another station. The products and batches are as "
              "they were.");
    EXPECT_EQ(batch_rows(), batches_before);
    EXPECT_EQ(product_rows(), products_before);
    EXPECT_EQ(other.end(), 0);
    ui.shown.clear();
    EXPECT_TRUE(run(false));
    EXPECT_NE(batch_rows(), batches_before);
}

// The batch table or the stock ledger cut short by 60 bytes (a copy broken
// off): its index still names the last row, which the file no longer
// holds. The run ends at the move it cannot make and is undone, naming the
// table and Indexing; it never stays on one row (the ledger's walk, which
// writes nothing, stayed on its row for ever).
TEST_F(Balances, ATableCutShortUndoesTheRunNamingIt) {
    for (const char* cut : {"BATCH.DBF", "STOCK.DBF"}) {
        SCOPED_TRACE(cut);
        drifted_company();
        product("Z9", "zeta");
        batch_row("Z9", "B1", {{"BHOPQTY", Value(3)}});
        batch_row("Z9", "B2", {{"BHOPQTY", Value(4)}});
        line("Z9", "B1", "P", 2, date(2026, 5, 1));
        line("Z9", "B1", "S", 1, date(2026, 5, 2));
        commit_all();
        for (auto* t : {&products, &batches, &stock, &headers}) (*t)->CLOSE();
        const std::string file = path(cut);
        std::filesystem::resize_file(file, std::filesystem::file_size(file) - 60);
        const auto batches_before = batch_rows(), products_before = product_rows();
        ASSERT_FALSE(batches_before.empty());
        errors.clear();
        ui.shown.clear();
        ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
        EXPECT_FALSE(trade::VALIDATEBALANCES(Value(false), Value(false), Value("")));
        ::alarm(0);
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown.back().text, "The balances were not validated: " + std::string(cut) +
                                            ": the index does not fit the table; run Indexing. The products and "
                                            "batches are as they were.");
        EXPECT_EQ(batch_rows(), batches_before);
        EXPECT_EQ(product_rows(), products_before);
        // The table's count at the open and the one failed move (in the
        // checked build the watch over the run meets that move too).
        EXPECT_LE(errors.size(), 3u VRQ_CHECKED_ONLY(+1u));
        errors.clear();
        for (const char* f : {"PRODUCT", "BATCH", "STOCK", "ADJHDR"})
            for (const char* ext : {".DBF", ".CDX"}) std::filesystem::remove(path((std::string(f) + ext).c_str()));
        products = open("PRODUCT", Value(2));
        batches = open("BATCH", Value(2));
        stock = open("STOCK", Value(2));
        headers = open("ADJHDR", Value(2));
    }
}

#ifdef VRQ_CHECKED
// A fault made on purpose: a line of a product the run has rebuilt already
// is written while it rebuilds the next (by a writer the run does not know
// of). That batch ends out of step with its lines and the checked build
// stops there.
TEST_F(Balances, TheCheckedBuildStopsARunThatLeavesABatchOutOfStep) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    drifted_company();
    line("P1", "B1", "X", 99, date(2026, 5, 3));  // said while P1's batches are rebuilt, after A B's
    struct WritingUi : testkit::RecordingUi {
        std::function<void()> then;
        void error_box(const Value& owner, const std::string& text) override {
            RecordingUi::error_box(owner, text);
            if (auto f = std::exchange(then, {})) f();
        }
    } writing;
    writing.then = [&] {
        line("A B", "", "P", 4, date(2026, 7, 2));
        stock->commit();
    };
    core::UiScope scope{writing};
    EXPECT_DEATH(run(false), "invariant 'stock' broken at .*\nbatch A B/ balance moved -69 apart from its lines\n");
}
#endif

TEST_F(Balances, DocumentsOpenOnAnotherStationKeepTheRunFromStarting) {
    drifted_company();
    const auto before = batch_rows();
    testkit::StationEnteringDocuments other;
    ASSERT_TRUE(other.took());
    EXPECT_FALSE(run(false));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, "warning");
    EXPECT_EQ(ui.shown[0].text.rfind("Documents are open for entry on another station", 0), 0u);
    EXPECT_EQ(batch_rows(), before);
    EXPECT_EQ(other.end(), 0);
    EXPECT_TRUE(run(false));
    EXPECT_NE(batch_rows(), before);
}

TEST_F(Balances, ARunKilledHalfWayIsUndoneByTheNextRun) {
    drifted_company();
    batch_row("P12", "Z9", {{"BHCURQTY", Value(3)}, {"BHPPRICE", Value(1)}});
    const auto batches_before = batch_rows(), products_before = product_rows(), stock_before = stock_rows();
    for (const char* at : {"balance batch#2", "balance product#2", "balance batch#4"}) {
        SCOPED_TRACE(at);
        commit_all();
        testkit::StoppedWriter w(at, [&] { return trade::VALIDATEBALANCES(Value(true), Value(false), Value()) ? 0 : 1; });
        ASSERT_TRUE(w.stopped());
        w.kill();
        // Half written: the batches or products already differ.
        EXPECT_TRUE(batch_rows() != batches_before || product_rows() != products_before ||
                    stock_rows() != stock_before);
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
        EXPECT_EQ(batch_rows(), batches_before);
        EXPECT_EQ(product_rows(), products_before);
        EXPECT_EQ(stock_rows(), stock_before);
        EXPECT_TRUE(header_rows().empty());
    }
    // A whole run afterwards: the four batches that differ are booked once.
    ASSERT_TRUE(run(true));
    EXPECT_EQ(stock_rows().size(), stock_before.size() + 4);
    EXPECT_EQ(header_rows().size(), 2u);
}

TEST_F(Balances, ARunKilledWhileItWritesTheRowsItLoggedIsUndoneByTheNextRun) {
    // The batches and products are written after their changes were logged
    // together: killed between two of those rows, the rows written already
    // are given back.
    drifted_company();
    const auto batches_before = batch_rows(), products_before = product_rows();
    for (const char* at : {"staged row#1", "staged row#4"}) {
        SCOPED_TRACE(at);
        commit_all();
        testkit::StoppedWriter w(at, [&] { return trade::VALIDATEBALANCES(Value(false), Value(false), Value()) ? 0 : 1; });
        ASSERT_TRUE(w.stopped());
        w.kill();
        EXPECT_TRUE(batch_rows() != batches_before || product_rows() != products_before);
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
        EXPECT_EQ(batch_rows(), batches_before);
        EXPECT_EQ(product_rows(), products_before);
    }
    ASSERT_TRUE(run(false));
    EXPECT_EQ(batch_rows(), (std::vector<std::string>{"P1|B1|123|1.5", "P1|B 2|18|0.0", "A B||5|0.0"}));
}

TEST_F(Balances, APrincipalsRunKilledWhileItWritesItsRowsIsUndoneOnThatPrincipalsFiles) {
    set_sys("MULTIGODOWN"_sym, Value(false));
    set_sys("MULTIPCOMP"_sym, Value(true));
    set_kn("PCOMP"_sym, Value("2"));
    {
        auto pd = open("PRODUCT", Value(2)), bh = open("BATCH", Value(2)), st = open("STOCK", Value(2));
        open("ADJHDR", Value(2))->CLOSE();
        add(*pd, {{"PDCODE", Value("Q1")}, {"PDNAME", Value("Cough syrup")}});
        add(*pd, {{"PDCODE", Value("Q 2")}, {"PDNAME", Value("Balm")}});
        add(*bh, {{"BHPDCODE", Value("Q1")}, {"BHNO", Value("L1")}, {"BHOPQTY", Value(5)}, {"BHCURQTY", Value(1)}});
        add(*bh, {{"BHPDCODE", Value("Q 2")}, {"BHNO", Value("")}, {"BHOPQTY", Value(7)}, {"BHCURQTY", Value(2)}});
        for (auto* t : {&pd, &bh, &st}) (*t)->CLOSE();
    }
    const auto own = [&] { return read("2BATCH.DBF", "BHPDCODE,BHNO,BHCURQTY"); };
    const auto before = own(), main_before = batch_rows();
    ASSERT_EQ(before, (std::vector<std::string>{"Q1|L1|1", "Q 2||2"}));
    commit_all();
    testkit::StoppedWriter w("staged row#1", [&] { return trade::VALIDATEBALANCES(Value(false), Value(false), Value()) ? 0 : 1; });
    ASSERT_TRUE(w.stopped());
    w.kill();
    EXPECT_NE(own(), before);
    // Back at the main principal, the next start undoes principal 2's rows.
    set_kn("PCOMP"_sym, Value("1"));
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(own(), before);
    EXPECT_EQ(batch_rows(), main_before);
}

TEST_F(Balances, TheSecondEditionsLedgerCountsInStripsAndTabsAndCarriesTheExpiry) {
    set_global("ISKNRUNNING"_sym, Value(false));
    set_global("ISQXRUNNING"_sym, Value(true));
    auto second = open("C_STOCK", Value(2));
    ASSERT_TRUE(second->used());
    add(*products, {{"PDCODE", Value("Q1")}, {"PDNAME", Value("Amox 250")}, {"PDLOWUNIT", Value(10)}});
    batch_row("Q1", "L1", {{"BHOPQTY", Value(2)}, {"BHOPQTY2", Value(9)}, {"BHEXPIRY", date(2028, 6, 30)}});
    const Value own = date(2027, 1, 31);
    auto cline = [&](const char* sr, const char* iseqsr, double q1, double q2, Value day, std::string seqsr = "",
                     std::string ref = "") {
        add(*second, {{"STSR", Value(sr)},
                      {"STSEQSR", Value(seqsr)},
                      {"STISEQSR", Value(iseqsr)},
                      {"STOSEQNO", Value(ref)},
                      {"STDATE", day},
                      {"PDCD", Value("Q1")},
                      {"BHNO", Value("L1")},
                      {"TOTQTY1", Value(q1)},
                      {"TOTQTY2", Value(q2)},
                      {"EXPIRY", own}});
    };
    cline("P", "", 3, 8, date(2026, 5, 1));                             // a receipt
    cline("S", "S", 1, 5, date(2026, 5, 2));                            // a sale goes out
    cline("I", "", 9, 9, date(2026, 5, 3), "", std::string("\xC8") + "12");  // made from a challan: not counted
    cline("T", "e", 9, 9, date(2026, 5, 4));                            // neither way
    cline("S", "S", 9, 9, date(2026, 5, 5), "\x82");                    // a converted line: passed over
    cline("R", "", 9, 9, date(2026, 3, 5));                             // before the year
    second->commit();
    ASSERT_TRUE(run(false));
    EXPECT_TRUE(ui.shown.empty());
    // 2 strips 9 tabs + (3 - 1) strips (8 - 5) tabs = 4 strips 12 tabs = 5
    // strips 2 tabs of 10.
    EXPECT_EQ(read("BATCH.DBF", "BHNO,BHCURQTY,BHCURQTY2"), (std::vector<std::string>{"L1|5|2"}));
    EXPECT_EQ(read("PRODUCT.DBF", "PDCODE,PDOPQTY,PDOPQTY2,PDCURQTY,PDCURQTY2"),
              (std::vector<std::string>{"Q1|2|9|4|12"}));
    EXPECT_EQ(read("C_STOCK.DBF", "STSR,EXPIRY"),
              (std::vector<std::string>{"P|2028-06-30", "S|2028-06-30", "I|2028-06-30", "T|2028-06-30",
                                        "S|2027-01-31", "R|2027-01-31"}));
}

// The second edition's ledger with several batches of a product: each
// batch its own lines and its own expiry on them.
TEST_F(Balances, TheSecondEditionsBatchesOfAProductEachTakeTheirOwnLines) {
    set_global("ISKNRUNNING"_sym, Value(false));
    set_global("ISQXRUNNING"_sym, Value(true));
    auto second = open("C_STOCK", Value(2));
    ASSERT_TRUE(second->used());
    add(*products, {{"PDCODE", Value("Q1")}, {"PDNAME", Value("Amox 250")}, {"PDLOWUNIT", Value(10)}});
    add(*products, {{"PDCODE", Value("Q2")}, {"PDNAME", Value("Balm")}, {"PDLOWUNIT", Value(10)}});
    batch_row("Q1", "L9", {{"BHOPQTY", Value(2)}, {"BHEXPIRY", date(2028, 6, 30)}});
    batch_row("Q1", "L10", {{"BHOPQTY", Value(0)}, {"BHEXPIRY", date(2029, 1, 31)}});
    batch_row("Q2", "L9", {{"BHOPQTY", Value(4)}, {"BHEXPIRY", date(2027, 5, 31)}});
    auto cline = [&](const char* pd, const char* bh, const char* sr, double q1, Value expiry) {
        add(*second, {{"STSR", Value(sr)},
                      {"STISEQSR", Value(std::string(sr) == "S" ? "S" : "")},
                      {"STDATE", date(2026, 5, 1)},
                      {"PDCD", Value(pd)},
                      {"BHNO", Value(bh)},
                      {"TOTQTY1", Value(q1)},
                      {"TOTQTY2", Value(0)},
                      {"EXPIRY", expiry}});
    };
    cline("Q1", "L10", "P", 3, date(2029, 1, 31));
    cline("Q1", "L9", "S", 1, Value::empty_date());
    cline("Q1", "L10", "S", 1, date(2026, 1, 1));
    cline("Q1", "L1", "P", 40, date(2026, 1, 1));  // no such batch
    cline("Q2", "L9", "P", 5, date(2027, 5, 31));
    second->commit();
    ASSERT_TRUE(run(false));
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(read("BATCH.DBF", "BHPDCODE,BHNO,BHCURQTY"), (std::vector<std::string>{"Q1|L9|1", "Q1|L10|2", "Q2|L9|9"}));
    EXPECT_EQ(read("C_STOCK.DBF", "PDCD,BHNO,EXPIRY"),
              (std::vector<std::string>{"Q1|L10|2029-01-31", "Q1|L9|2028-06-30", "Q1|L10|2029-01-31",
                                        "Q1|L1|2026-01-01", "Q2|L9|2027-05-31"}));
}

TEST_F(Balances, ExpiredAndBrokenBatchesCountBreakageLinesAndNotes) {
    product("P1", "Para 500");
    auto expired = open("EXBATCH", Value(2));
    auto credit = open("CRDRDTL", Value(2));
    auto debit = open("CR2DTL", Value(2));
    add(*expired, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B 1")}, {"BHOPQTY", Value(1)}, {"BHOPFRQTY", Value(0)},
                   {"BHCURQTY", Value(0)}, {"BHCURFRQTY", Value(0)}});
    auto note = [](DBFSERVER& t, const char* series, const char* batch) {
        add(t, {{"CDSERIES", Value(series)}, {"CDPDCODE", Value("P1")}, {"CDBHNO", Value(batch)},
                {"CDDATE", date(2026, 5, 1)}, {"CDQTY", Value(2.05)}, {"CDLOWUNIT", Value(10)},
                {"CDBASEQTY", Value(10)}, {"CDFREEQTY", Value(1)}});
    };
    note(*credit, "E", "B 1");  // 2 strips 5 tabs of 10: 2.5, free 2.5 x 1/11 = 0.2
    note(*credit, "B", "B 1");
    note(*credit, "S", "B 1");  // another series: nothing
    note(*credit, "E", "B 2");  // another batch: nothing
    note(*debit, "E", "B 1");   // a debit note takes it off
    line("P1", "B 1", "B", 3, date(2026, 2, 1), 1.5);  // breakage, whatever its date: 3 + 1, free 1.5
    line("P1", "B 1", "S", 9, date(2026, 5, 1));       // a sale: nothing
    commit_all();
    for (auto* t : {&expired, &credit, &debit}) (*t)->commit();
    credit->CLOSE();
    debit->CLOSE();
    expired->lib_setorder(Value("BH_PB"));
    products->lib_setorder(Value("PD_CD"));
    stock->lib_setorder(Value("ST_PB"));
    std::vector<std::string> shown;
    ASSERT_TRUE(trade::validate_expired_balances(*products, *expired, *stock,
                                                 [&](const std::string& t) { shown.push_back(t); }));
    // 1 + 4 + 2.5 + 2.5 - 2.5 = 7.5, kept whole as 8; free 1.5 + 0.2 + 0.2 - 0.2.
    EXPECT_EQ(read("EXBATCH.DBF", "BHNO,BHCURQTY,BHCURFRQTY"), (std::vector<std::string>{"B 1|8|1.7"}));
    EXPECT_EQ(shown.front(), "Validate Exp./Brk. Balances");
    EXPECT_EQ(rt::rtrim(shown.back()), "Validate Exp./Brk. Balances for P1");
}

// Several expired batches of a product, their breakage lines and notes
// interleaved: each batch adds up its own.
TEST_F(Balances, EachOfSeveralExpiredBatchesCountsItsOwnBreakageAndNotes) {
    product("P1", "Para 500");
    product("P2", "Zinc");
    auto expired = open("EXBATCH", Value(2));
    auto credit = open("CRDRDTL", Value(2));
    auto debit = open("CR2DTL", Value(2));
    for (auto [code, no, opening] : {std::tuple{"P1", "B 1", 1}, {"P1", "B10", 0}, {"P1", "B2", 2}, {"P2", "B2", 5}})
        add(*expired, {{"BHPDCODE", Value(code)}, {"BHNO", Value(no)}, {"BHOPQTY", Value(opening)},
                       {"BHOPFRQTY", Value(0)}, {"BHCURQTY", Value(0)}, {"BHCURFRQTY", Value(0)}});
    auto note = [](DBFSERVER& t, const char* code, const char* series, const char* batch, double strips) {
        add(t, {{"CDSERIES", Value(series)}, {"CDPDCODE", Value(code)}, {"CDBHNO", Value(batch)},
                {"CDDATE", date(2026, 5, 1)}, {"CDQTY", Value(strips)}, {"CDLOWUNIT", Value(10)},
                {"CDBASEQTY", Value(10)}, {"CDFREEQTY", Value(0)}});
    };
    line("P1", "B10", "B", 4, date(2026, 5, 1));
    line("P1", "B 1", "B", 1, date(2026, 5, 2));
    line("P1", "B2", "B", 2, date(2026, 5, 3));
    line("P1", "B2", "S", 9, date(2026, 5, 4));
    line("P2", "B2", "B", 6, date(2026, 5, 4));
    note(*credit, "P1", "E", "B2", 3);
    note(*credit, "P1", "B", "B10", 1);
    note(*credit, "P1", "S", "B 1", 5);  // another series: nothing
    note(*debit, "P1", "E", "B10", 2);
    note(*credit, "P2", "E", "B2", 1);
    commit_all();
    for (auto* t : {&expired, &credit, &debit}) (*t)->commit();
    credit->CLOSE();
    debit->CLOSE();
    expired->lib_setorder(Value("BH_PB"));
    products->lib_setorder(Value("PD_CD"));
    stock->lib_setorder(Value("ST_PB"));
    ASSERT_TRUE(trade::validate_expired_balances(*products, *expired, *stock, {}));
    // B 1: 1 + 1; B10: 4 + 1 - 2; B2: 2 + 2 + 3; P2's B2: 5 + 6 + 1.
    EXPECT_EQ(read("EXBATCH.DBF", "BHPDCODE,BHNO,BHCURQTY"),
              (std::vector<std::string>{"P1|B 1|2", "P1|B10|3", "P1|B2|7", "P2|B2|12"}));
}

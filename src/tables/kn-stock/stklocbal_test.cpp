// The rebuild of the stock per location from batches, the stock ledger and
// the transfers, on small company folders built here.
#include <map>

#include "platform/runtime/settings.h"
#include "tables/kit/numbertext.h"
#include "tables/kn-stock/location.h"
#include "tables/kn-stock/stock.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

// Fixture of one product, two locations and six tables in a company folder. A test adds batches,
// rows, ledger lines and transfers through the helpers, calls rebuild(), and compares table() with
// the expected text. Every helper writes product p1, so location and batch are enough to tell rows
// apart.
class StockByLocation : public CheckedTablesFixture {
protected:
    rt::Ref<DBFSERVER> products, batches, stock, rows, transfers, places;
    // Padded to the 12 characters of the product code column, so that comparisons and key lookups
    // see the code as it is stored.
    const Value p1{rt::padr("P1", 12)};

    void SetUp() override {
        CheckedTablesFixture::SetUp();
        set_sys("MULTIGODOWN"_sym, Value(true));
        set_sys("DEFLOCATION"_sym, Value("01"));
        // Ledger lines without a number dated before STARTFY are left out of the rebuild. With
        // CNFFLAG on, SDATE takes its place as the threshold.
        set_global("STARTFY"_sym, date(2026, 4, 1));
        set_global("SDATE"_sym, date(2026, 1, 1));
        products = open("PRODUCT");
        batches = open("BATCH");
        stock = open("STOCK");
        rows = open("STKLOC");
        transfers = open("STTFDTL");
        places = open("LOCATION");
        for (auto* t : {&products, &batches, &stock, &rows, &transfers, &places}) ASSERT_TRUE((*t)->used());
        // 02 goes in before 01, so record order and code order differ; the default location is the
        // second record.
        add(*places, {{"LOCCODE", Value("02")}, {"LOCNAME", Value("Godown")}});
        add(*places, {{"LOCCODE", Value("01")}, {"LOCNAME", Value("Shop")}});
        add(*products, {{"PDCODE", p1}, {"PDNAME", Value("Para 500")}});
    }
    // The MRP of 120 is for a box of 10, so the rows rebuilt from such a batch show 12 per unit
    // and box size 10.
    void batch(const char* no, double opening, double opening_free = 0) {
        add(*batches, {{"BHPDCODE", p1},
                       {"BHNO", Value(no)},
                       {"BHOPQTY", Value(opening)},
                       {"BHOPFRQTY", Value(opening_free)},
                       {"BHMRP", Value(120)},
                       {"BHBOXSIZE", Value(10)},
                       {"BHEXPIRY", date(2028, 6, 30)}});
    }
    // Free quantities, MRP and box size are not filled in, so a row made here reads "0 0" at its
    // end until a rebuild rewrites it.
    void row(const char* loc, const char* no, double opening, double current = 0) {
        add(*rows, {{"LCLOCCODE", Value(loc)},
                    {"LCPDCODE", p1},
                    {"LCBHNO", Value(no)},
                    {"OPQTY", Value(opening)},
                    {"CURQTY", Value(current)}});
    }
    // The quantity goes into STQTYIN for issues as well as receipts; the direction comes from the
    // letter in `sr`. The product and batch are fixed to P1 and B1.
    void line(const char* sr, const char* loc, double qty, Value day, double seq = 1, double free = 0,
              const char* series = "A", const char* challan = "") {
        add(*stock, {{"STSR", Value(sr)},
                     {"STSERIES", Value(series)},
                     {"STCHSERIES", Value(challan)},
                     {"STSEQNO", Value(seq)},
                     {"STDATE", day},
                     {"STPDCODE", p1},
                     {"STBHNO", Value("B1")},
                     {"STLOCCODE", Value(loc)},
                     {"STQTYIN", Value(qty)},
                     {"STFREEQTY", Value(free)}});
    }
    // Writes the transfer line alone and leaves STKLOC as it is. A test that wants the rows to
    // follow must also call UPDSTKLOCWISE.
    void transfer(const char* from, const char* to, double qty, const char* no = "B1") {
        add(*transfers, {{"STKSERIES", Value("A")},
                         {"STKSEQNO", Value(1)},
                         {"STKFRLOCCD", Value(from)},
                         {"STKLOCCODE", Value(to)},
                         {"STKPDCODE", p1},
                         {"STKBHNO", Value(no)},
                         {"STKTRNQTY", Value(qty)}});
    }
    // Every row of STKLOC: "loc batch op/opfree cur/curfree mrp box", sorted.
    std::map<std::string, std::string> table() {
        // Keyed by location and batch, so two rows with the same pair would show as one, the later
        // record winning.
        std::map<std::string, std::string> out;
        // Whole numbers come out bare and fractions with four decimals, as in "90/1.5000".
        auto n = [&](const char* f) { return tables::number_text(rows->get(rt::Symbol(f))); };
        // Order 0 walks the records without an index. STK_LC is put back after the loop, because
        // the same open table is used further by the tests.
        rows->lib_setorder(Value(0));
        for (rows->go_top(); !rows->eof(); rows->skip(1))
            out[rt::rtrim(text(*rows, "LCLOCCODE")) + " " + rt::alltrim(text(*rows, "LCBHNO"))] =
                n("OPQTY") + "/" + n("OPFRQTY") + " " + n("CURQTY") + "/" + n("CURFRQTY") + " " + n("LCBHMRP") + " " +
                n("LCBBOXSIZE");
        rows->lib_setorder(Value("STK_LC"));
        return out;
    }
    // The tables are closed while the rebuild runs, as at a company's checks.
    bool rebuild() {
        // Only `rows` is opened again below. A test that adds to another table after a rebuild has
        // to open that table first.
        for (auto* t : {&products, &batches, &stock, &rows, &transfers, &places}) (*t)->CLOSE();
        const bool ok = tables::STKLOCBALVALID();
        // Opened again after a failed run too, so that table() can show whether the rows were left
        // alone.
        rows = open("STKLOC");
        return ok;
    }
    using Table = std::map<std::string, std::string>;
};

}  // namespace

// Adds one line for each rule on which ledger lines count. The lines to be skipped carry 99 or 50,
// so counting one by mistake shifts the result visibly.
TEST_F(StockByLocation, RebuildCountsOpeningsLedgerLinesAndTransfers) {
    batch("B1", 100, 4);
    // The issue takes 10 charged plus the whole part of 2.5 free, which is 12, from the current
    // quantity. The free balance goes down by the full 2.5.
    line("S", "01", 10, date(2026, 5, 1), 5, 2.5);          // issue: 12 and 2.5 free
    line("P", "02", 30, date(2026, 5, 2));                  // receipt
    line("P", "01", 50, date(2026, 3, 1), 0);               // before the year, no number: in the opening
    line("P", "01", 7, date(2026, 3, 1), 1);                // before the year with a number: counted
    line("S", "01", 99, date(2026, 5, 3), 1, 0, "1");       // series beginning with a digit
    line("S", "01", 99, date(2026, 5, 3), 1, 0, "A", "2");  // challan series beginning with a digit
    line("S", "09", 99, date(2026, 5, 3));                  // a location not in the list
    line("X", "01", 99, date(2026, 5, 3));                  // a letter in neither set
    transfer("01", "02", 5);
    EXPECT_TRUE(rebuild());
    // 01: 100 - 12 + 7 - 5; free 4 - 2.5. 02: 30 + 5. MRP per unit 120 / 10.
    const Table expected{{"01 B1", "100/4 90/1.5000 12 10"}, {"02 B1", "0/0 35/0 12 10"}};
    EXPECT_EQ(table(), expected);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(status_log().front(), "0:Please Wait...Updating Product - Para 500-B1");

    // A second run over the same data changes nothing.
    EXPECT_TRUE(rebuild());
    EXPECT_EQ(table(), expected);
}

// Both lines are unnumbered. The one of 1 March 2026 lies after SDATE and counts its 50, though
// STARTFY would have shut it out; the one of 1 December 2025 lies before SDATE and is skipped.
TEST_F(StockByLocation, ThresholdIsTheStartOfTheDataForACAndFCompany) {
    set_kn("CNFFLAG"_sym, Value(true));  // threshold 01/01/2026 instead of 01/04/2026
    batch("B1", 0);
    line("P", "01", 50, date(2026, 3, 1), 0);
    line("P", "01", 8, date(2025, 12, 1), 0);
    EXPECT_TRUE(rebuild());
    EXPECT_EQ(table().at("01 B1"), "0/0 50/0 12 10");
}

// The default location's opening is its own row plus whatever the batch opening exceeds the sum of
// the rows by, held at 0 or above. Other locations keep their row's figure, and a location without
// a row gives 0.
TEST_F(StockByLocation, DefaultLocationTakesUpWhatTheRowsOpeningsMiss) {
    struct Case {
        double batch_opening, op01, op02, want01, want02;
    };
    // In the third case 100 - (10 + 120) is -30, and 10 - 30 would be -20, so 01 stops at 0. The
    // two locations then add up to 120 and not to the batch's 100.
    const Case cases[] = {
        {100, 60, 30, 70, 30},   // 10 short: to the default location
        {100, 60, 50, 50, 50},   // 10 over: taken off the default location
        {100, 10, 120, 0, 120},  // the default location would go below 0
        {100, 40, 60, 40, 60},   // adds up: as they are
    };
    for (const Case& c : cases) {
        // The sums 190, 210, 230 and 200 differ, so the trace tells which case failed.
        SCOPED_TRACE(c.batch_opening + c.op01 + c.op02);
        add(*batches, {{"BHPDCODE", p1}, {"BHNO", Value("B1")}, {"BHOPQTY", Value(c.batch_opening)}});
        row("01", "B1", c.op01);
        row("02", "B1", c.op02);
        EXPECT_EQ(tables::GETLOCOPSTK("01", *rows, *batches, p1, Value("B1")).quantity, c.want01);
        EXPECT_EQ(tables::GETLOCOPSTK("02", *rows, *batches, p1, Value("B1")).quantity, c.want02);
        EXPECT_EQ(tables::GETLOCOPSTK("03", *rows, *batches, p1, Value("B1")).quantity, 0);
        // Both tables are emptied so that the next case starts with its own batch and two rows.
        // The file lock is taken before the deletions, which run in record order, and the first
        // index order is set again afterwards.
        for (DBFSERVER* t : {rows.get(), batches.get()}) {
            ASSERT_TRUE(t->flock());
            t->lib_setorder(Value(0));
            for (t->go_top(); !t->eof(); t->skip(1)) t->delete_record();
            t->unlock();
            t->lib_setorder(Value(1));
        }
    }
}

// Reaches the same stock by two routes: rows kept up to date by single postings, then rows
// computed afresh from batches, ledger and transfers. The two must agree, so a change to the
// counting rules of one route has to be made in the other.
TEST_F(StockByLocation, RebuildEqualsTheTableKeptByPostings) {
    check("EXBATCH");
    check("CRDRDTL");
    batch("B1", 50);
    batch("B2", 8);
    // Gives the postings their starting rows, with both openings in the default location.
    EXPECT_TRUE(rebuild());
    EXPECT_EQ(table().at("01 B1"), "50/0 50/0 12 10");
    // Postings as the program makes them: transfers out and back, and a
    // sale return received at 02 (its ledger line and its stock move).
    transfers = open("STTFDTL");
    transfer("01", "02", 20);
    // Arguments are source, destination, product, batch and quantity. The pair of transfer line
    // and row change has to carry the same figures, or the later rebuild would differ.
    EXPECT_TRUE(tables::UPDSTKLOCWISE({Value("01"), Value("02"), p1, Value("B1"), Value(20)}));
    transfer("02", "01", 4);
    EXPECT_TRUE(tables::UPDSTKLOCWISE({Value("02"), Value("01"), p1, Value("B1"), Value(4)}));
    transfer("01", "02", 3, "B2");
    EXPECT_TRUE(tables::UPDSTKLOCWISE({Value("01"), Value("02"), p1, Value("B2"), Value(3)}));
    auto lines = open("CRDRDTL");
    add(*lines, {{"CDSERIES", Value("c")},
                 {"CDSSR", Value("A")},
                 {"CDSEQNO", Value(3)},
                 {"CDTYPE", Value("R")},
                 {"CDDATE", date(2026, 6, 2)},
                 {"CDPDCODE", p1},
                 {"CDBHNO", Value("B1")},
                 {"CDQTY", Value(6)},
                 {"CDBOXSIZE", Value(10)},
                 {"CDLOCCODE", Value("02")}});
    stock = open("STOCK");
    rt::Array none;
    size_t pos = 1;
    EXPECT_TRUE(dynamic_cast<STOCK&>(*stock).UPDATESTCD(*lines, Value("c"), Value(3), none, pos, Value("A")));
    // The rebuild closed these two, so they are opened again, now with the tag for finding the
    // product and the batch.
    products = open("PRODUCT", Value(true), Value("PD_CD"));
    batches = open("BATCH", Value(true), Value("BH_PB"));
    auto expired = open("EXBATCH", Value(true), Value("BH_PB"));
    lines->go_top();
    EXPECT_TRUE(
        rt::is_true(rt::send(*lines, "UPDATESTOCKFORONEREC"_sym,
                             {Value(false), Value(1), Value(products), Value(batches), Value(expired), Value("02")})));
    // rebuild() closes the fixture's own tables but knows nothing of these two, so they are closed
    // here.
    for (DBFSERVER* t : {lines.get(), expired.get()}) t->CLOSE();
    const Table kept = table();
    EXPECT_EQ(kept.at("01 B1"), "50/0 34/0 12 10");  // 50 - 20 + 4
    EXPECT_EQ(kept.at("02 B1"), "0/0 22/0 12 10");   // 20 - 4 + 6
    EXPECT_EQ(kept.at("02 B2"), "0/0 3/0 12 10");
    EXPECT_TRUE(rebuild());
    EXPECT_EQ(table(), kept);
}

// With MULTIGODOWN off, both the rebuild and a stock move report success and make no rows. Callers
// need not ask for the setting first.
TEST_F(StockByLocation, OffTouchesNothing) {
    set_sys("MULTIGODOWN"_sym, Value(false));
    batch("B1", 10);
    EXPECT_TRUE(rebuild());
    EXPECT_TRUE(table().empty());
    EXPECT_TRUE(tables::UPDSTKLOCWISE({Value(), Value("01"), p1, Value("B1"), Value(5)}));
    EXPECT_TRUE(table().empty());
}

TEST_F(StockByLocation, MissingOrBusyTablesChangeNothing) {
    batch("B1", 10);
    // The current quantity 77 does not follow from the batch, which would give 10. A run that
    // wrote the row in spite of the failure would therefore show.
    row("01", "B1", 10, 77);
    const Table before = table();
    // Another user holds a row of STKLOC.
    {
        // One try makes the held lock fail at once instead of being waited for.
        rt::settings().lock_tries = 1;
        auto other = open("STKLOC");
        other->go_top();
        ASSERT_TRUE(other->RECLOCK(Value()));
        EXPECT_FALSE(rebuild());
        ASSERT_EQ(ui.count("error"), 1u);
        EXPECT_NE(ui.shown.back().text.find("STKLOC.DBF is in use on another computer"), std::string::npos)
            << ui.shown.back().text;
        other->CLOSE();
    }
    EXPECT_EQ(table(), before);
    // The stock ledger is missing.
    stock->CLOSE();
    ASSERT_EQ(std::remove(dir.file("STOCK.DBF").c_str()), 0);
    EXPECT_FALSE(rebuild());
    EXPECT_EQ(ui.shown.back().text, "Stock by location was not rebuilt: STOCK.DBF could not be opened.");
    EXPECT_EQ(table(), before);
}

// The failure comes after part of the work is written, so the rebuild must put back rows it has
// already changed, not merely stop.
TEST_F(StockByLocation, ARowThatCannotBeAddedHalfWayTakesTheRunBack) {
    batch("B1", 10);
    batch("B2", 20);
    // Current quantities 3 and 4 are not what the rebuild gives, which is 8 and 0, so a
    // half-restored table would differ from `before`.
    row("01", "B1", 10, 3);
    row("02", "B1", 0, 4);
    line("S", "01", 2, date(2026, 5, 1));
    const Table before = table();
    rows->CLOSE();
    // Another station is adding a row: B1's rows are rewritten, then B2 needs new rows.
    rt::settings().lock_tries = 1;
    testkit::OtherStation station(dir.file("STKLOC.DBF"), true);
    ASSERT_TRUE(station.ready());
    EXPECT_FALSE(rebuild());
    EXPECT_EQ(ui.count("yesno"), 1u);  // keep trying? No
    EXPECT_NE(ui.shown.back().text.find("The table is as it was before."), std::string::npos) << ui.shown.back().text;
    EXPECT_EQ(station.release(), 0);
    EXPECT_EQ(table(), before);
    // Once the other station is done the rebuild goes through.
    EXPECT_TRUE(rebuild());
    EXPECT_EQ(table().at("01 B1"), "10/0 8/0 12 10");
    // The rebuild gives B2 a row at 02 although nothing is held there, unlike a stock move, which
    // makes no row for a quantity of 0.
    EXPECT_EQ(table().at("02 B2"), "0/0 0/0 12 10");
}

// The whole table is compared at the end, so a row made for 02 or 03 fails the test. Location 01
// goes from 10 to 7 though the 3 units get no row at 02.
TEST_F(StockByLocation, MovingStockMakesARowOnlyWhenItHasSomethingToHold) {
    batch("B1", 10);
    row("01", "B1", 10, 10);
    // Asked not to make a row: the source is lowered all the same.
    EXPECT_TRUE(
        tables::UPDSTKLOCWISE({Value("01"), Value("02"), p1, Value("B1"), Value(3), Value(), Value(), Value(true)}));
    // Nothing to hold: no row.
    EXPECT_TRUE(tables::UPDSTKLOCWISE({Value(""), Value("03"), p1, Value("B1"), Value(0)}));
    EXPECT_EQ(table(), (Table{{"01 B1", "10/0 7/0 0 0"}}));
}

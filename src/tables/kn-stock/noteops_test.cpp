// The credit/debit-note line queries and stock moves.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "platform/os/test_cpu.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/stored.h"
#include "tables/common/batch.h"
#include "tables/common/crdrarray.h"
#include "tables/kn-stock/location.h"
#include "tables/kn-stock/notes.h"
#include "tables/kn-stock/stock.h"
#include "tables/testkit.h"
#include "trade/register.h"
#include "trade/sales.h"

using namespace tablestest;
using rt::Value;

// Fixture for the note-line tests. Each test starts with CRDRDTL open under CD_DT, adds rows
// through line() and then asks the table about them. Tables that a test opens for itself are
// closed by that test before it ends; the fixture closes only this one.
class NoteLines : public TablesFixture {
protected:
    // Held under its concrete class so that tests can call C++ members such as is_pending, while
    // methods reached by name go through rt::send.
    rt::Ref<CRDRDTLSERVER> lines;

    // The base fixture comes first, then the classes, then the table. CD_DT is the order left
    // active, so a test that needs note-number order has to set it.
    void SetUp() override {
        TablesFixture::SetUp();
        trade::register_classes();  // the note lines are valued by the trade calculations
        check("CRDRDTL");
        lines = rt::ref_cast<CRDRDTLSERVER>(open("CRDRDTL", Value(true), Value("CD_DT")));
    }
    // The table is closed before the base fixture tears down the surroundings it was opened in.
    void TearDown() override {
        lines->CLOSE();
        TablesFixture::TearDown();
    }
    // A line of note S/A/number: category, invoice number it was adjusted in (0: pending), more.
    void line(int number, const char* kind, int invoice, Row more = {}, const char* sub = "A") {
        // A zero invoice also blanks the invoice's series and sub-series, as on a line not yet
        // adjusted. With invoice 14 the three columns hold "S", "A" and 14, which the invoice key
        // joins to "SA000014".
        Row row{{"CDSERIES", Value("s")},
                {"CDSSR", Value(sub)},
                {"CDSEQNO", Value(number)},
                {"CDTYPE", Value(kind)},
                {"CDSICMNO", Value(invoice)},
                {"CDSICMSR", Value(invoice ? "S" : "")},
                {"CDSICMSERI", Value(invoice ? "A" : "")}};
        // The test's own columns follow the fixed ones, so a caller names just what its case
        // needs, such as product, batch and quantity.
        row.insert(row.end(), more.begin(), more.end());
        add(*lines, row);
    }
    // The result tells whether the note has a line without an invoice. Whether it also has
    // adjusted lines comes back in partly, and the adjusted invoices are written to invoices.
    bool pending(int number, Value& partly, std::string& invoices, const char* sub = "A") {
        return lines->is_pending(Value("s"), Value(number), Value(sub), &partly, invoices, false);
    }
};

// Note 1 is wholly adjusted and note 2 only in part. The sub-series B line of note 2 belongs to
// another note, so it must not affect the answers for sub-series A.
TEST_F(NoteLines, PendingNotesAndTheirInvoices) {
    line(1, "R", 12);
    line(1, "R", 12);
    line(1, "E", 12);
    line(2, "R", 0);
    line(2, "R", 14);
    line(2, "R", 0, {}, "B");
    const long record = lines->recno();
    Value partly(false);
    std::string invoices;
    EXPECT_FALSE(pending(1, partly, invoices));
    EXPECT_FALSE(rt::is_true(partly));
    // Three lines name invoice 12, yet it is listed once. Each number is followed by a comma, the
    // last one included.
    EXPECT_EQ(invoices, "SA000012,");
    EXPECT_TRUE(pending(2, partly, invoices));
    EXPECT_TRUE(rt::is_true(partly));
    EXPECT_EQ(invoices, "SA000014,");
    // Without the partly argument the scan stops at the first pending line.
    Value none;
    // The first line of note 2 is the pending one, so the scan ends before it reaches the line on
    // invoice 14 and the list stays empty.
    EXPECT_TRUE(pending(2, none, invoices));
    EXPECT_EQ(invoices, "");
    EXPECT_FALSE(rt::is_true(none));
    // A note without lines is not pending.
    EXPECT_FALSE(pending(3, partly, invoices));
    // CD_DT is the second tag of the table, so 2 shows that the queries put back the order they
    // found.
    EXPECT_EQ(shown(rt::send(*lines, "INDEXORD"_sym)), "2");
    (void)record;

    // The replacement query is asked under the note-number order. The "M" line of note 5 stands
    // between two returns, so it has to be found past the first line.
    lines->SETORDER(Value("CD_NO"), Value());
    line(5, "R", 0);
    line(5, "M", 0);
    line(5, "R", 0);
    EXPECT_FALSE(lines->ISPENDINGREPL(Value("s"), Value(5), Value("A")));
    // Note 1 has lines but no "M" among them, and note 9 has no lines at all; both count as still
    // waiting for a replacement.
    EXPECT_TRUE(lines->ISPENDINGREPL(Value("s"), Value(1), Value("A")));
    EXPECT_TRUE(lines->ISPENDINGREPL(Value("s"), Value(9), Value("A")));
}

// Invoice 12 is adjusted by notes of two sub-series, and invoice 13 by a goods line alone, which
// separates the list of notes from the list of posting rows.
TEST_F(NoteLines, NotesAndPostingRowsOfAnInvoice) {
    line(1, "R", 12);
    line(1, "E", 12);
    line(1, "C", 12, {{"CDPOSTAC", Value("AC1")}, {"CDAMOUNT", Value(50)}});
    line(2, "D", 12, {{"CDPOSTAC", Value("AC2")}, {"CDAMOUNT", Value(20)}}, "B");
    line(3, "R", 13);
    // The position is taken from a known record so that the check after the query can tell whether
    // the query moved the table.
    lines->go_top();
    const long record = lines->recno();
    rt::Array notes = lines->ALLCRDRNOARRAYOFINVOICE(Value("S"), Value(12), Value("A"));
    // Five lines were added, four of them on invoice 12. Three of those belong to note 1, so two
    // keys remain.
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(shown(notes.at(1)), "sA000001");
    EXPECT_EQ(shown(notes.at(2)), "sB000002");
    EXPECT_EQ(lines->recno(), record);

    // Only the "C" and "D" lines give rows here, each holding account, amount and category in that
    // order. The goods lines of the same invoice are left out.
    rt::Array rows = lines->GETCDACARRAYINVOICE(Value("S"), Value(12), Value(), Value("A"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(shown(rows.at(1).array_value().get(1)), "AC1");
    EXPECT_EQ(rows.at(2).array_value().get(2).number_value(), 20);
    EXPECT_EQ(shown(rows.at(2).array_value().get(3)), "D");
    // Invoice 13 has one goods line and no money line, so its posting list is empty.
    EXPECT_TRUE(lines->GETCDACARRAYINVOICE(Value("S"), Value(13), Value(), Value("A")).empty());

    // The tax feed's note keys carry no sub-series.
    line(2, "R", 12, {}, "C");
    // Filled by tax_feed with the money lines, beside the note keys it returns.
    rt::Array posting;
    // Ten slots as CDTOTAXSYSINVOICE takes them: series at index 4, number at 5 and sub-series at
    // 9. The slots left unset are Nil, so this call runs with no tax engine.
    std::vector<Value> args(10);
    args[4] = Value("S");
    args[5] = Value(12);
    args[9] = Value("A");
    notes = lines->tax_feed(rt::Args(args), posting);
    // Note 2 now exists in sub-series B and C. Without the sub-series both give "s000002", so the
    // three notes make two keys.
    EXPECT_EQ(notes.size(), 2u);
    EXPECT_EQ(shown(notes.at(2)), "s000002");
    EXPECT_EQ(posting.size(), 2u);

    // The note series that belongs to an invoice series: the same pairs, "u" with "O" and "s" with
    // "S", that the structure upgrade of the notes uses the other way round.
    EXPECT_EQ(GETCDSR(Value("O")), "u");
    EXPECT_EQ(GETCDSR(Value("S")), "s");
}

// Four lines of one batch, of which two should count: the return is not among the categories "BE"
// asked for, and the March line lies outside January.
TEST_F(NoteLines, PerBatchTotalsOfAProduct) {
    check("BATCH");
    auto batches = open("BATCH", Value(true), Value("BH_PB"));
    // Padded to the 12 characters of CDPDCODE, since the CD_DT key joins the product code to the
    // date and a shorter code would not line up with it.
    const Value p1(rt::padr("P1", 12));
    line(1, "B", 0,
         {{"CDPDCODE", p1},
          {"CDBHNO", Value("B1")},
          {"CDQTY", Value(2.05)},
          {"CDPRICE", Value(10)},
          {"CDBOXSIZE", Value(1)},
          {"CDAMOUNT", Value(20)},
          {"CDDATE", date(2026, 1, 5)}});
    line(1, "E", 0,
         {{"CDPDCODE", p1},
          {"CDBHNO", Value("B1")},
          {"CDQTY", Value(1)},
          {"CDPRICE", Value(12)},
          {"CDBOXSIZE", Value(1)},
          {"CDAMOUNT", Value(12)},
          {"CDDATE", date(2026, 1, 6)}});
    line(1, "R", 0,
         {{"CDPDCODE", p1},
          {"CDBHNO", Value("B1")},
          {"CDQTY", Value(4)},
          {"CDPRICE", Value(10)},
          {"CDBOXSIZE", Value(1)},
          {"CDAMOUNT", Value(40)},
          {"CDDATE", date(2026, 1, 7)}});
    // Falls after the last day asked for. Were it counted, the breakage would be 11.5 and not 2.5.
    line(1, "B", 0, {{"CDPDCODE", p1}, {"CDBHNO", Value("B1")}, {"CDQTY", Value(9)}, {"CDDATE", date(2026, 3, 1)}});
    // CD_DT sorts by product and then date, which puts the lines of the asked range next to each
    // other.
    lines->SETORDER(Value("CD_DT"), Value());
    rt::Array rows;
    EXPECT_TRUE(lines->GETPDCRDRARRAY({Value(batches), p1, Value("Syrup"), date(2026, 1, 1), date(2026, 1, 31),
                                       Value(rows), Value("C"), Value(false), Value(10), Value("BE"), Value(false)}));
    ASSERT_EQ(rows.size(), 1u);
    auto* row = dynamic_cast<CRDRARRAY*>(rows.at(1).object_value());
    // 2.05 means 2 whole and 5 loose. With the 10 passed to the call the loose part is 5/10, so
    // the quantity is 2.5.
    EXPECT_DOUBLE_EQ(row->BRKGQTY.number_value(), 2.5);
    EXPECT_DOUBLE_EQ(row->BRKGAMT.number_value(), 20);
    EXPECT_DOUBLE_EQ(row->EXPQTY.number_value(), 1);
    EXPECT_DOUBLE_EQ(row->RATE.number_value(), 10);  // the first line's
    EXPECT_DOUBLE_EQ(row->SLRETQTY.number_value(), 0);
    // The categories met, in line order, each followed by a slash.
    EXPECT_EQ(shown(row->TYPE), "B/E/");
    EXPECT_FALSE(rt::is_true(row->GDEXPBRK));
    batches->CLOSE();
}

// A product on note lines of many batches, its rows asked for by a format
// line within the run's time bound: each batch's row was sought among all
// the rows before it, which took 60,000 batches far past the bound.
TEST_F(NoteLines, TheRowsOfAProductOfManyBatchesAreGatheredWithinTheRunsTimeBound) {
    constexpr int kBatches = 60000;
    check("BATCH");
    auto batches = open("BATCH", Value(true), Value("BH_PB"));
    const Value p1(rt::padr("P1", 12));
    for (int i = 0; i < kBatches; ++i) {
        char bh[16];
        // Gives K000000 to K059999, all different, so no two lines can share a row. Seven
        // characters and the end mark fit the buffer.
        std::snprintf(bh, sizeof bh, "K%06d", i);
        // Each line is a note of its own, numbered from 1. The last number, 60000, still fits the
        // six digits of CDSEQNO.
        line(i + 1, "B", 0,
             {{"CDPDCODE", p1},
              {"CDBHNO", Value(bh)},
              {"CDQTY", Value(2)},
              {"CDPRICE", Value(10)},
              {"CDBOXSIZE", Value(1)},
              {"CDAMOUNT", Value(20)},
              {"CDDATE", date(2026, 1, 5)}});
    }
    lines->SETORDER(Value("CD_DT"), Value());
    rt::Array rows;
    // The compiled text refers to the tables and the list by these names. AROWS is the same array
    // as rows, so what the text adds can be counted below.
    rt::dyn::PrivateFrame frame;
    frame.declare("OLINES"_sym, Value(lines));
    frame.declare("OBATCH"_sym, Value(batches));
    frame.declare("AROWS"_sym, Value(rows));
    constexpr std::chrono::milliseconds kBound{6000};  // of the processor, not the clock: load slows no verdict
    // The run itself may use 256 MiB and two minutes. That is far wider than the six seconds
    // asserted, so a slow gathering shows up as a failed expectation rather than as a run cut
    // short.
    rt::StoredBoundsScope bounds({.memory = size_t(256) << 20, .time = std::chrono::minutes(2)});
    rt::CompileOptions o;
    // Marks the text as coming from a stored print format, so it runs as such text does, under the
    // bounds set above.
    o.stored = rt::stored_origin("print format 19, block Lines");
    rt::StoredRunScope run;  // the rows it adds to the program's list hold for the run
    // Taken after the lines have been added, so only compiling and running the expression is
    // measured.
    const auto started = os::test::thread_cpu_time();
    rt::compile("oLines:GetPdCrDrArray(oBatch, PadR('P1', 12), 'Syrup', SToD('20260101'), SToD('20260131'), aRows, "
                "'C', .F., 10, 'BE', .F.)",
                o)
        ->eval({});
    EXPECT_LT(os::test::thread_cpu_time() - started, kBound);
    ASSERT_EQ(rows.size(), size_t(kBatches));
    double broken = 0;
    for (const Value& r : rows) broken += dynamic_cast<CRDRARRAY*>(r.object_value())->BRKGQTY.number_value();
    // Two whole units for each of 60,000 batches, 120,000 in all. A lost or doubled row would
    // change the sum.
    EXPECT_DOUBLE_EQ(broken, kBatches * 2);
    batches->CLOSE();
}

// One note line is edited from category to category and moved again, so each expectation builds on
// the stock that the step before left behind.
TEST_F(NoteLines, StockMovesOfNoteLines) {
    for (const char* t : {"BATCH", "EXBATCH", "PRODUCT"}) check(t);
    auto batches = open("BATCH", Value(true), Value("BH_PB"));
    auto expired = open("EXBATCH", Value(true), Value("BH_PB"));
    auto products = open("PRODUCT", Value(true), Value("PD_CD"));
    const Value p1(rt::padr("P1", 12));
    add(*products, {{"PDCODE", p1}, {"PDCURQTY", Value(10)}});
    add(*batches, {{"BHPDCODE", p1}, {"BHNO", Value("B1")}, {"BHCURQTY", Value(10)}});
    // The expired-stock table holds the same batch with no quantity of its own; breakage and
    // expiry are kept apart from the saleable stock.
    add(*expired, {{"BHPDCODE", p1}, {"BHNO", Value("B1")}});
    // Calls the method by name, with the direction first and the mode second. The modes tried are
    // 1, 2 and 4.
    auto move = [&](bool reverse, int mode) {
        return rt::is_true(rt::send(*lines, "UPDATESTOCKFORONEREC"_sym,
                                    {Value(reverse), Value(mode), Value(products), Value(batches), Value(expired)}));
    };
    // Batch quantity, batch free quantity and product quantity as one text. The cuts suit
    // two-digit stock and one-digit free quantities: 21.000000 becomes "21.0" and 1.000000 becomes
    // "1.0".
    auto stock = [&] {
        return std::to_string(batches->get("BHCURQTY"_sym).number_value()).substr(0, 4) + "/" +
               std::to_string(batches->get("BHCURFRQTY"_sym).number_value()).substr(0, 3) + "/" +
               std::to_string(products->get("PDCURQTY"_sym).number_value()).substr(0, 4);
    };
    // A sale return of 11 with a 10 + 1 scheme, and its reversal.
    line(1, "R", 0,
         {{"CDPDCODE", p1},
          {"CDBHNO", Value("B1")},
          {"CDQTY", Value(11)},
          {"CDBASEQTY", Value(10)},
          {"CDFREEQTY", Value(1)}});
    EXPECT_TRUE(move(false, 1));
    // 10 + 11 in the batch and in the product. The 11 already includes the free unit, which is
    // counted once more in the free column alone.
    EXPECT_EQ(stock(), "21.0/1.0/21.0");
    move(true, 1);
    EXPECT_EQ(stock(), "10.0/0.0/10.0");
    // Mode 2: a return not adjusted in an invoice moves nothing; "T" does.
    move(false, 2);
    EXPECT_EQ(stock(), "10.0/0.0/10.0");
    edit(*lines, {{"CDTYPE", Value("T")}});
    move(false, 2);
    EXPECT_EQ(stock(), "21.0/1.0/21.0");
    // A replacement issue of 5 without a scheme; a converted line moves nothing.
    edit(*lines, {{"CDTYPE", Value("M")}, {"CDQTY", Value(5)}, {"CDBASEQTY", Value(0)}, {"CDFREEQTY", Value(0)}});
    // Goods go out: 21 - 5 = 16 in both places. The free quantity stays at 1 because the line now
    // has no scheme.
    move(false, 1);
    EXPECT_EQ(stock(), "16.0/1.0/16.0");
    // A converted entry number on the line means that another entry carries the goods, so the same
    // issue leaves the stock alone.
    edit(*lines, {{"CDPHSEQNO", Value(3)}});
    move(false, 1);
    EXPECT_EQ(stock(), "16.0/1.0/16.0");
    // Expiry of 2 strips and 5 loose of 5 a strip: 3 into the expired batch (whose
    // quantity column keeps whole units), out again in mode 4.
    edit(*lines, {{"CDTYPE", Value("E")}, {"CDQTY", Value(2.05)}, {"CDLOWUNIT", Value(5)}});
    move(false, 1);
    EXPECT_DOUBLE_EQ(expired->get("BHCURQTY"_sym).number_value(), 3);
    move(false, 4);
    EXPECT_DOUBLE_EQ(expired->get("BHCURQTY"_sym).number_value(), 0);
    // Neither the expiry nor its way out touched the saleable batch or the product.
    EXPECT_EQ(stock(), "16.0/1.0/16.0");
    // No stock control: nothing moves.
    set_sys("STOCKCTRL"_sym, Value("3"));
    move(false, 1);
    EXPECT_DOUBLE_EQ(expired->get("BHCURQTY"_sym).number_value(), 0);

    // Removing a note that brought 12 into a batch holding 10 is refused once.
    set_sys("STOCKCTRL"_sym, Value("1"));
    // The batch table is put on B1 first, because edit changes the record the table stands on.
    rt::send(*batches, "SEEKBATCH"_sym, {p1, Value("B1")});
    edit(*batches, {{"BHCURQTY", Value(10)}});
    // Both lines of note 7 exceed the 10 in stock, 12 and 13, yet one message is expected. Note 8
    // issued goods, so removing it brings stock back and passes even with 99.
    line(7, "R", 0, {{"CDPDCODE", p1}, {"CDBHNO", Value("B1")}, {"CDQTY", Value(12)}});
    line(7, "R", 0, {{"CDPDCODE", p1}, {"CDBHNO", Value("B1")}, {"CDQTY", Value(13)}});
    line(8, "M", 0, {{"CDPDCODE", p1}, {"CDBHNO", Value("B1")}, {"CDQTY", Value(99)}});
    auto guard = [&](int number) {
        return rt::is_true(
            rt::send(*lines, "CHECKNEWSTOCK"_sym,
                     {Value("s"), Value(number), Value(products), Value(batches), Value("L1"), Value("A")}));
    };
    // Cleared so that the counts below are of messages from the guard alone.
    ui.shown.clear();
    EXPECT_FALSE(guard(7));
    EXPECT_EQ(ui.shown.size(), 1u);
    EXPECT_TRUE(guard(8));
    // Under this setting the same note may be removed and no further message appears.
    set_sys("STOCKCTRL"_sym, Value("4"));
    EXPECT_TRUE(guard(7));
    EXPECT_EQ(ui.shown.size(), 1u);
    for (auto& t : {batches, expired, products}) t->CLOSE();
}

// Follows one batch through the per-location stock: a row made, emptied, shared with a second
// location, and left alone once the setting is off.
TEST_F(NoteLines, NoteLinesMoveTheStockOfTheirLocation) {
    for (const char* t : {"BATCH", "EXBATCH", "PRODUCT", "STKLOC"}) check(t);
    set_sys("MULTIGODOWN"_sym, Value(true));
    auto batches = open("BATCH", Value(true), Value("BH_PB"));
    auto products = open("PRODUCT", Value(true), Value("PD_CD"));
    const Value p1(rt::padr("P1", 12));
    add(*products, {{"PDCODE", p1}, {"PDCURQTY", Value(10)}});
    add(*batches, {{"BHPDCODE", p1},
                   {"BHNO", Value("B1")},
                   {"BHCURQTY", Value(10)},
                   {"BHBOXSIZE", Value(10)},
                   {"BHMRP", Value(125)},
                   {"BHEXPIRY", date(2027, 6, 30)},
                   {"BHOPFRQTY", Value(2)}});
    line(1, "R", 0,
         {{"CDPDCODE", p1},
          {"CDBHNO", Value("B1")},
          {"CDQTY", Value(11)},
          {"CDBASEQTY", Value(10)},
          {"CDFREEQTY", Value(1)}});
    // The location goes in as the sixth argument. The expired table is Nil, since these are
    // returns and do not need it.
    auto move = [&](bool reverse, const char* location) {
        return rt::is_true(
            rt::send(*lines, "UPDATESTOCKFORONEREC"_sym,
                     {Value(reverse), Value(1), Value(products), Value(batches), Value(), Value(location)}));
    };
    // The location table is opened afresh for each look, so the rows are read as stored. A row
    // reads as location:quantity/opening free/current free.
    auto rows = [&] {
        auto s = open("STKLOC", Value(true), Value("STK_LC"));
        std::vector<std::string> out;
        for (s->go_top(); !s->eof(); s->skip(1))
            out.push_back(shown(s->get("LCLOCCODE"_sym)) + ":" + shown(s->get("CURQTY"_sym)) + "/" +
                          shown(s->get("OPFRQTY"_sym)) + "/" + shown(s->get("CURFRQTY"_sym)));
        s->CLOSE();
        return out;
    };
    using V = std::vector<std::string>;
    // The first move into a location makes its row from the batch.
    EXPECT_TRUE(move(false, "01"));
    // The quantity is the 11 moved, not the batch's own 10 added to it. The opening free quantity
    // 2 is copied from the batch, and the last 1 is the free unit of the line.
    EXPECT_EQ(rows(), (V{"01:11/2.0000/1.0000"}));
    {
        auto s = open("STKLOC", Value(true), Value("STK_LC"));
        EXPECT_EQ(shown(s->get("LCPDCODE"_sym)), "P1");
        EXPECT_EQ(shown(s->get("LCBHNO"_sym)), "B1");
        EXPECT_DOUBLE_EQ(s->get("LCBBOXSIZE"_sym).number_value(), 10);
        // The batch price of 125 is for a box of 10, and the location row keeps the price of one
        // unit: 125 / 10 = 12.5.
        EXPECT_DOUBLE_EQ(s->get("LCBHMRP"_sym).number_value(), 12.5);
        EXPECT_EQ(shown(s->get("LCBHEXPIRY"_sym)), "20270630");
        s->CLOSE();
    }
    // Reversed, the row keeps its place with nothing in it; a reversal never makes a row.
    EXPECT_TRUE(move(true, "01"));
    EXPECT_TRUE(move(true, "02"));
    EXPECT_EQ(rows(), (V{"01:0/2.0000/1.0000"}));
    // A move between locations: off the old row, onto the new one.
    EXPECT_TRUE(tables::UPDSTKLOCWISE({Value("01"), Value("03"), p1, Value("B1"), Value(4)}));
    EXPECT_EQ(rows(), (V{"01:-4/2.0000/1.0000", "03:4/0.0000/0.0000"}));
    // Stock not kept per location: nothing moves.
    set_sys("MULTIGODOWN"_sym, Value(false));
    // The call still reports success; only the location rows stay as they were.
    EXPECT_TRUE(move(false, "03"));
    EXPECT_EQ(rows(), (V{"01:-4/2.0000/1.0000", "03:4/0.0000/0.0000"}));
    for (auto& t : {batches, products}) t->CLOSE();
}

// Goods and money lines take different roads. A goods line is priced and taxed, while a "C" or "D"
// line passes its stored amount, and both meet in the tax engine.
TEST_F(NoteLines, NoteLinesAreValuedIntoTheTaxEngine) {
    trade::register_classes();
    check("TAXTYPE");
    auto taxes = open("TAXTYPE", Value(true), Value("TX_NO"));
    add(*taxes, {{"TXSEQNO", Value("R4")}, {"TXRSTRATE", Value(4)}, {"TXFLAG", Value("S")}});
    check("CRDRHDR");
    auto headers = open("CRDRHDR", Value(true), Value("CH_NO"));
    // Note 2 is added before note 1, but CH_NO sorts by number, so the first header in order is
    // note 1.
    add(*headers, {{"CHSERIES", Value("s")}, {"CHSSR", Value("A")}, {"CHSEQNO", Value(2)}});
    add(*headers, {{"CHSERIES", Value("s")}, {"CHSSR", Value("A")}, {"CHSEQNO", Value(1)}});
    line(2, "R", 7,
         {{"CDPDCODE", Value("P1")},
          {"CDQTY", Value(10)},
          {"CDPRICE", Value(12)},
          {"CDBOXSIZE", Value(1)},
          {"CDTXSEQNO", Value("R4")},
          {"CDTXMETHOD", Value("T")}});
    line(2, "C", 7, {{"CDAMOUNT", Value(250.5)}, {"CDTXSEQNO", Value("R4")}, {"CDPOSTAC", Value("AC1")}});
    line(2, "D", 7, {{"CDAMOUNT", Value(-30)}});

    // Values the line the table stands on, so the caller positions the lines first.
    auto valued = [&](const Value& engine) {
        return tables::CALCCDRECAMT({Value(lines), Value(headers), Value(taxes), Value(), Value(), engine, Value()});
    };
    auto number = [](const Value& info, const char* member) {
        return rt::access(info, rt::Symbol(member)).number_value();
    };
    // The money lines: their amount as stored, no tax, whatever tax type they name.
    lines->go_to(3);
    Value d = valued(Value());
    EXPECT_DOUBLE_EQ(number(d, "MAMT"), -30);
    EXPECT_EQ(shown(rt::access(d, "CDTXMETHOD"_sym)), "N");
    EXPECT_EQ(shown(rt::access(d, "CDTYPE"_sym)), "D");
    lines->go_to(2);
    Value c = valued(Value());
    EXPECT_DOUBLE_EQ(number(c, "MAMT"), 250.5);
    EXPECT_DOUBLE_EQ(number(c, "MTAXAMT"), 0);
    EXPECT_FALSE(rt::is_true(rt::access(c, "MRPTOMRPFLAG"_sym)));
    // A goods line: valued by the note calculation, the header moved onto its note.
    lines->go_to(1);
    // The header starts on the wrong note on purpose, so that finding note 2 afterwards shows that
    // the valuation moved it.
    headers->go_top();
    ASSERT_EQ(headers->get("CHSEQNO"_sym).as_int(), 1);
    Value r = valued(Value());
    // 10 at 12 gives 120, and 4 percent of that is 4.80 tax.
    EXPECT_DOUBLE_EQ(number(r, "MAMT"), 120);
    EXPECT_DOUBLE_EQ(number(r, "MTAXAMT"), 4.8);
    EXPECT_EQ(headers->get("CHSEQNO"_sym).as_int(), 2);

    // The invoice's notes fed to a sale tax engine: one tax item per tax type.
    Value engine(rt::create("SITAXSYSTEM"_sym, {Value(taxes)}));
    rt::Array rows;
    // The same argument places as the direct tax_feed call in the earlier test, here with a real
    // engine.
    rt::Array notes = lines->CDTOTAXSYSINVOICE({engine, Value(headers), Value(taxes), Value(), Value("S"), Value(7),
                                                Value(), Value(), Value(rows), Value("A")});
    // Three lines feed the engine, but they are all of note 2, so one key comes back.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(shown(notes.at(1)), "s000002");
    auto* system = dynamic_cast<SITAXSYSTEM*>(engine.object_value());
    ASSERT_NE(system, nullptr);
    const uint32_t n = system->SCANCURITEM(Value("R4"));
    // Items are counted from 1, so a result of zero could not be used with item() below.
    ASSERT_GE(n, 1u);
    EXPECT_DOUBLE_EQ(system->item(n)->CDVAL, 120);      // the goods line's value
    // 250.50 - 30 = 220.50: the stored signs are kept when the money lines are added up.
    EXPECT_DOUBLE_EQ(system->item(n)->CDACAMT, 220.5);  // the money lines, under the first tax type
    for (auto& t : {taxes, headers}) t->CLOSE();
}

TEST_F(NoteLines, ASupplierNoteMovesTheBatchAndTheLedgerTheSameWay) {
    // A return to a supplier (category "N") takes goods out and a
    // replacement received ("T") brings them in, in the batch and in the
    // stock ledger alike: the ledger's letters of series "t" are "E", an
    // issue, and "T", a receipt.
    for (const char* t : {"BATCH", "EXBATCH", "PRODUCT", "STOCK"}) check(t);
    auto batches = open("BATCH", Value(true), Value("BH_PB"));
    auto expired = open("EXBATCH", Value(true), Value("BH_PB"));
    auto products = open("PRODUCT", Value(true), Value("PD_CD"));
    auto ledger = rt::ref_cast<STOCK>(open("STOCK", Value(true), Value("ST_NO")));
    const Value p1(rt::padr("P1", 12));
    add(*products, {{"PDCODE", p1}, {"PDCURQTY", Value(10)}});
    add(*batches, {{"BHPDCODE", p1}, {"BHNO", Value("B1")}, {"BHCURQTY", Value(10)}});
    const Value day = date(2024, 5, 2);
    // One category with its quantity, the signed change expected in the batch, and the letter
    // expected in the ledger.
    struct Case {
        const char* kind;
        double qty, batch_change;
        const char* letter;
    };
    const Case cases[] = {{"N", 4, -4, "E"}, {"T", 3, 3, "T"}};
    for (const Case& c : cases)
        add(*lines, {{"CDSERIES", Value("t")},
                     {"CDSSR", Value("A")},
                     {"CDSEQNO", Value(9)},
                     {"CDTYPE", Value(c.kind)},
                     {"CDDATE", day},
                     {"CDPDCODE", p1},
                     {"CDBHNO", Value("B1")},
                     {"CDQTY", Value(c.qty)}});
    // Both lines have the same CD_NO key and so stand next to each other, which lets skip(1) step
    // from the "N" line to the "T" line.
    lines->SETORDER(Value("CD_NO"), Value());
    ASSERT_TRUE(lines->seek(Value("tA000009"), false));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The batch is sought again for each line, so that the before and after readings come from
        // the same record.
        rt::send(*batches, "SEEKBATCH"_sym, {p1, Value("B1")});
        const double before = batches->get("BHCURQTY"_sym).number_value();
        rt::send(*lines, "UPDATESTOCKFORONEREC"_sym,
                 {Value(false), Value(1), Value(products), Value(batches), Value(expired)});
        EXPECT_DOUBLE_EQ(batches->get("BHCURQTY"_sym).number_value() - before, c.batch_change);
        EXPECT_EQ(ledger->STSROFCDTYPE(Value("t"), Value(c.kind)), c.letter);
        lines->skip(1);
    }
    rt::Array records;
    // The position in the record list starts at 1, as the runtime's arrays count.
    size_t pos = 1;
    ASSERT_TRUE(ledger->UPDATESTCD(*lines, Value("t"), Value(9), records, pos, Value("A")));
    // The ledger's balance moved as the batch's did: 10 - 4 + 3 in the batch,
    // -4 + 3 in a ledger with no earlier rows.
    rt::send(*batches, "SEEKBATCH"_sym, {p1, Value("B1")});
    EXPECT_DOUBLE_EQ(batches->get("BHCURQTY"_sym).number_value(), 9);
    EXPECT_DOUBLE_EQ(ledger->STOCKASON(p1, Value("B1"), day), -1);
    for (auto& t : {batches, expired, products}) t->CLOSE();
    ledger->CLOSE();
}

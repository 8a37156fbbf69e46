// The credit/debit-note line queries and stock moves.
#include <gtest/gtest.h>

#include "tables/common/batch.h"
#include "tables/common/crdrarray.h"
#include "tables/kn-stock/notes.h"
#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

class NoteLines : public TablesFixture {
protected:
    rt::Ref<CRDRDTLSERVER> lines;

    void SetUp() override {
        TablesFixture::SetUp();
        check("CRDRDTL");
        lines = rt::ref_cast<CRDRDTLSERVER>(open("CRDRDTL", Value(true), Value("CD_DT")));
    }
    void TearDown() override {
        lines->CLOSE();
        TablesFixture::TearDown();
    }
    // A line of note S/A/number: category, invoice number it was adjusted in (0: pending), more.
    void line(int number, const char* kind, int invoice, Row more = {}, const char* sub = "A") {
        Row row{{"CDSERIES", Value("s")},
                {"CDSSR", Value(sub)},
                {"CDSEQNO", Value(number)},
                {"CDTYPE", Value(kind)},
                {"CDSICMNO", Value(invoice)},
                {"CDSICMSR", Value(invoice ? "S" : "")},
                {"CDSICMSERI", Value(invoice ? "A" : "")}};
        row.insert(row.end(), more.begin(), more.end());
        add(*lines, row);
    }
    bool pending(int number, Value& partly, std::string& invoices, const char* sub = "A") {
        return lines->is_pending(Value("s"), Value(number), Value(sub), &partly, invoices, false);
    }
};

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
    EXPECT_EQ(invoices, "SA000012,");
    EXPECT_TRUE(pending(2, partly, invoices));
    EXPECT_TRUE(rt::is_true(partly));
    EXPECT_EQ(invoices, "SA000014,");
    // Without the partly argument the scan stops at the first pending line.
    Value none;
    EXPECT_TRUE(pending(2, none, invoices));
    EXPECT_EQ(invoices, "");
    EXPECT_FALSE(rt::is_true(none));
    EXPECT_FALSE(pending(3, partly, invoices));
    EXPECT_EQ(shown(rt::send(*lines, "INDEXORD"_sym)), "2");
    (void)record;

    lines->SETORDER(Value("CD_NO"), Value());
    line(5, "R", 0);
    line(5, "M", 0);
    line(5, "R", 0);
    EXPECT_FALSE(lines->ISPENDINGREPL(Value("s"), Value(5), Value("A")));
    EXPECT_TRUE(lines->ISPENDINGREPL(Value("s"), Value(1), Value("A")));
    EXPECT_TRUE(lines->ISPENDINGREPL(Value("s"), Value(9), Value("A")));
}

TEST_F(NoteLines, NotesAndPostingRowsOfAnInvoice) {
    line(1, "R", 12);
    line(1, "E", 12);
    line(1, "C", 12, {{"CDPOSTAC", Value("AC1")}, {"CDAMOUNT", Value(50)}});
    line(2, "D", 12, {{"CDPOSTAC", Value("AC2")}, {"CDAMOUNT", Value(20)}}, "B");
    line(3, "R", 13);
    lines->go_top();
    const long record = lines->recno();
    rt::Array notes = lines->ALLCRDRNOARRAYOFINVOICE(Value("S"), Value(12), Value("A"));
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(shown(notes.at(1)), "sA000001");
    EXPECT_EQ(shown(notes.at(2)), "sB000002");
    EXPECT_EQ(lines->recno(), record);

    rt::Array rows = lines->GETCDACARRAYINVOICE(Value("S"), Value(12), Value(), Value("A"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(shown(rows.at(1).array_value().get(1)), "AC1");
    EXPECT_EQ(rows.at(2).array_value().get(2).number_value(), 20);
    EXPECT_EQ(shown(rows.at(2).array_value().get(3)), "D");
    EXPECT_TRUE(lines->GETCDACARRAYINVOICE(Value("S"), Value(13), Value(), Value("A")).empty());

    // The tax feed's note keys carry no sub-series.
    line(2, "R", 12, {}, "C");
    rt::Array posting;
    std::vector<Value> args(10);
    args[4] = Value("S");
    args[5] = Value(12);
    args[9] = Value("A");
    notes = lines->tax_feed(rt::Args(args), posting);
    EXPECT_EQ(notes.size(), 2u);
    EXPECT_EQ(shown(notes.at(2)), "s000002");
    EXPECT_EQ(posting.size(), 2u);

    EXPECT_EQ(GETCDSR(Value("O")), "u");
    EXPECT_EQ(GETCDSR(Value("S")), "s");
}

TEST_F(NoteLines, PerBatchTotalsOfAProduct) {
    check("BATCH");
    auto batches = open("BATCH", Value(true), Value("BH_PB"));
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
    line(1, "B", 0, {{"CDPDCODE", p1}, {"CDBHNO", Value("B1")}, {"CDQTY", Value(9)}, {"CDDATE", date(2026, 3, 1)}});
    lines->SETORDER(Value("CD_DT"), Value());
    rt::Array rows;
    EXPECT_TRUE(lines->GETPDCRDRARRAY({Value(batches), p1, Value("Syrup"), date(2026, 1, 1), date(2026, 1, 31),
                                       Value(rows), Value("C"), Value(false), Value(10), Value("BE"), Value(false)}));
    ASSERT_EQ(rows.size(), 1u);
    auto* row = dynamic_cast<CRDRARRAY*>(rows.at(1).object_value());
    EXPECT_DOUBLE_EQ(row->BRKGQTY.number_value(), 2.5);
    EXPECT_DOUBLE_EQ(row->BRKGAMT.number_value(), 20);
    EXPECT_DOUBLE_EQ(row->EXPQTY.number_value(), 1);
    EXPECT_DOUBLE_EQ(row->RATE.number_value(), 10);  // the first line's
    EXPECT_DOUBLE_EQ(row->SLRETQTY.number_value(), 0);
    EXPECT_EQ(shown(row->TYPE), "B/E/");
    EXPECT_FALSE(rt::is_true(row->GDEXPBRK));
    batches->CLOSE();
}

TEST_F(NoteLines, StockMovesOfNoteLines) {
    for (const char* t : {"BATCH", "EXBATCH", "PRODUCT"}) check(t);
    auto batches = open("BATCH", Value(true), Value("BH_PB"));
    auto expired = open("EXBATCH", Value(true), Value("BH_PB"));
    auto products = open("PRODUCT", Value(true), Value("PD_CD"));
    const Value p1(rt::padr("P1", 12));
    add(*products, {{"PDCODE", p1}, {"PDCURQTY", Value(10)}});
    add(*batches, {{"BHPDCODE", p1}, {"BHNO", Value("B1")}, {"BHCURQTY", Value(10)}});
    add(*expired, {{"BHPDCODE", p1}, {"BHNO", Value("B1")}});
    auto move = [&](bool reverse, int mode) {
        return rt::is_true(rt::send(*lines, "UPDATESTOCKFORONEREC"_sym,
                                    {Value(reverse), Value(mode), Value(products), Value(batches), Value(expired)}));
    };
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
    move(false, 1);
    EXPECT_EQ(stock(), "16.0/1.0/16.0");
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
    EXPECT_EQ(stock(), "16.0/1.0/16.0");
    // No stock control: nothing moves.
    set_sys("STOCKCTRL"_sym, Value("3"));
    move(false, 1);
    EXPECT_DOUBLE_EQ(expired->get("BHCURQTY"_sym).number_value(), 0);

    // Removing a note that brought 12 into a batch holding 10 is refused once.
    set_sys("STOCKCTRL"_sym, Value("1"));
    rt::send(*batches, "SEEKBATCH"_sym, {p1, Value("B1")});
    edit(*batches, {{"BHCURQTY", Value(10)}});
    line(7, "R", 0, {{"CDPDCODE", p1}, {"CDBHNO", Value("B1")}, {"CDQTY", Value(12)}});
    line(7, "R", 0, {{"CDPDCODE", p1}, {"CDBHNO", Value("B1")}, {"CDQTY", Value(13)}});
    line(8, "M", 0, {{"CDPDCODE", p1}, {"CDBHNO", Value("B1")}, {"CDQTY", Value(99)}});
    auto guard = [&](int number) {
        return rt::is_true(
            rt::send(*lines, "CHECKNEWSTOCK"_sym,
                     {Value("s"), Value(number), Value(products), Value(batches), Value("L1"), Value("A")}));
    };
    ui.shown.clear();
    EXPECT_FALSE(guard(7));
    EXPECT_EQ(ui.shown.size(), 1u);
    EXPECT_TRUE(guard(8));
    set_sys("STOCKCTRL"_sym, Value("4"));
    EXPECT_TRUE(guard(7));
    EXPECT_EQ(ui.shown.size(), 1u);
    for (auto& t : {batches, expired, products}) t->CLOSE();
}

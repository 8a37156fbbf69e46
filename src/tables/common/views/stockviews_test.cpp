// The computed columns of the stock-line, note-line and batch views over
// the related tables their creator assigns, and the last supplier of a batch.
#include <gtest/gtest.h>

#include "tables/common/views/batchviews.h"
#include "tables/common/views/lastsupplier.h"
#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

// Gives the tests one product, one batch and one tax type that belong together: product P1 names
// tax type SV1, and batch B1 belongs to P1. The expected amounts come from these numbers, so
// changing one here shifts results in several tests. For example, the MRP of 200 over a box of 10
// makes a unit MRP of 20.
class StockViews : public TablesFixture {
protected:
    // Shared by the views a test creates. The views get them by assignment, and TearDown closes
    // them, so a test closes its own view and the extra tables it opened but leaves these three
    // alone.
    rt::Ref<DBFSERVER> products, batches, taxes;

    void SetUp() override {
        TablesFixture::SetUp();
        for (const char* t : {"PRODUCT", "BATCH", "TAXTYPE", "C_STOCK", "C_CNDTL"}) check(t);
        // The tags chosen here set the order of each related table, which the creator of a view
        // has to supply along with the open server.
        products = open("PRODUCT", Value(true), Value("PD_CD"));
        batches = open("BATCH", Value(true), Value("BH_PB"));
        taxes = open("TAXTYPE", Value(true), Value("TX_NO"));
        add(*products, {{"PDCODE", Value("P1")},
                        {"PDNAME", Value("Syrup")},
                        {"PDPACKING", Value("100ML")},
                        {"PDLOWUNIT", Value(10)},
                        {"PDGPCODE", Value("G1")},
                        {"PDSTXSEQNO", Value("SV1")}});
        add(*batches, {{"BHPDCODE", Value("P1")},
                       {"BHNO", Value("B1")},
                       {"BHMRP", Value(200)},
                       {"BHBOXSIZE", Value(10)},
                       {"BHSPRICE", Value(150)},
                       {"LOTNO", Value(42)}});
        add(*taxes, {{"TXSEQNO", Value("SV1")}, {"TXPROMORT", Value(10)}});
    }
    void TearDown() override {
        // The related tables are closed before the base fixture tears down, in the reverse sense
        // of SetUp, where the base comes first.
        for (auto& t : {products, batches, taxes}) t->CLOSE();
        TablesFixture::TearDown();
    }
    // Creates a stock-line view in St_no order and does the creator's part by assigning the three
    // related tables. The classes passed in must have all three variables. C_CNDTLSTOCK declares
    // no TAXTBL, so its test makes the server itself.
    rt::Ref<DBFSERVER> view(const char* cls) {
        auto v = make_server(cls, Value(true), Value("St_no"));
        rt::assign(Value(v), "PD1MSTTBL"_sym, Value(products));
        rt::assign(Value(v), "BATCHTBL"_sym, Value(batches));
        rt::assign(Value(v), "TAXTBL"_sym, Value(taxes));
        return v;
    }
    // A value that is not a number becomes -1, which no test here expects. A column that returns
    // blank text or nothing therefore fails the comparison and cannot pass as 0.
    static double n(const Value& v) { return v.is_number() ? v.number_value() : -1; }
};

// Reads the columns of one stock line three times: as a plain line, after a scheme is put on it,
// and after its product code is changed to one that does not exist. The edits build on each other,
// so their order matters.
TEST_F(StockViews, StockLineColumnsFromProductBatchAndTaxType) {
    auto v = view("STOCKEXTENDED");
    // The view has its own class name but opens the file of the class it derives from.
    EXPECT_EQ(rt::upper(rt::string_or_empty(v->CNAME)), "C_STOCK.DBF");
    add(*v, {{"STSR", Value("S")},
             {"STSEQSR", Value("A")},
             {"STSEQNO", Value(1)},
             {"STISEQNO", Value("01")},
             {"PDCD", Value("P1")},
             {"BHNO", Value("B1")},
             {"TOTQTY1", Value(12)},
             {"TOTQTY2", Value(3)},
             {"CONVFACTOR", Value(10)},
             {"RATE", Value(15)},
             {"NETRT", Value(10)},
             {"TXCD", Value("SV1")},
             {"EXPIRY", date(2027, 3, 31)}});
    EXPECT_EQ(shown(access(*v, "PDNAME")), "Syrup");
    EXPECT_EQ(shown(access(*v, "PACKING")), "100ML");
    EXPECT_EQ(text(access(*v, "STRIPBASEQTY")), "      12-3");
    EXPECT_EQ(n(access(*v, "LOTNO")), 42);
    EXPECT_EQ(n(access(*v, "MRP")), 200);
    EXPECT_EQ(n(access(*v, "SALRT")), 150);
    // The rate of 15 for a strip, divided by 10 tablets, gives 1.5 for a loose one.
    EXPECT_EQ(n(access(*v, "RATELOOSE")), 1.5);
    EXPECT_EQ(n(access(*v, "STAMOUNT")), 123);  // 12.3 x 10
    EXPECT_EQ(text(access(*v, "EXPDT")), "03/27");
    // No free goods: no promotion; the amount is the charged quantity at the rate.
    EXPECT_EQ(n(access(*v, "PROMOAMT")), 0);
    // Twelve strips and 3 tablets of 10 are 12.3 strips, and 12.3 x 15 = 184.5. STAMOUNT above
    // uses the same quantity with NETRT instead of RATE.
    EXPECT_EQ(n(access(*v, "AMOUNT")), 184.5);
    // A 10 + 2 scheme on 12 strips: 2 free at 10% of the unit MRP 20.
    edit(*v, {{"TOTQTY2", Value(0)}, {"SCHBASEQTY", Value(10)}, {"SCHFREEQTY", Value(2)}});
    // One full set of 10 + 2 fits into 12 strips, so 2 are free and 10 are charged. The promotion
    // is 2 x 20 x 10% = 4.
    EXPECT_EQ(n(access(*v, "PROMOAMT")), 4);
    EXPECT_EQ(n(access(*v, "AMOUNT")), 154);  // 10 x 15 + 4
    // Once the line has a scheme, the column shows the scheme's base quantity in place of strips
    // and tablets.
    EXPECT_EQ(text(access(*v, "STRIPBASEQTY")), "      10.00");
    // An unknown product: blank name, the rate as it stands.
    edit(*v, {{"PDCD", Value("P9")}});
    EXPECT_EQ(shown(access(*v, "PDNAME")), "");
    // The line still has its own CONVFACTOR of 10, yet the rate is not divided, so the division
    // depends on finding the product.
    EXPECT_EQ(n(access(*v, "RATELOOSE")), 15);
    v->CLOSE();
}

// On an adjustment line RATE and NETRT also serve as the current strips and tablets, TOTQTY1 and
// TOTQTY2 hold the adjustment, and STISEQSR gives its direction. The note line is found through
// the same series, sub-series, number and item: S, A, 7 and 01 in both tables.
TEST_F(StockViews, StockAdjustmentColumnsAndTheNoteLine) {
    auto notes = open("C_CNDTL", Value(true), Value("CD_NO"));
    add(*notes, {{"CNSERIES", Value("S")},
                 {"CDSSR", Value("A")},
                 {"CDSEQNO", Value(7)},
                 {"CDISEQNO", Value("01")},
                 {"AMOUNT", Value(-55.5)},
                 {"CDINVNO", Value(12)},
                 {"BASEQTY", Value(10)},
                 {"FREEQTY", Value(1)}});
    auto v = view("STOCKDETAILSERVER");
    rt::assign(Value(v), "CDTBL"_sym, Value(notes));
    // Current 3 strips 4 tablets; reduced by 1 strip 6 tablets.
    add(*v, {{"STSR", Value("S")},
             {"STSEQSR", Value("A")},
             {"STSEQNO", Value(7)},
             {"STISEQNO", Value("01")},
             {"PDCD", Value("P1")},
             {"BHNO", Value("B1")},
             {"STISEQSR", Value("-")},
             {"RATE", Value(3)},
             {"NETRT", Value(4)},
             {"TOTQTY1", Value(1)},
             {"TOTQTY2", Value(6)},
             {"CONVFACTOR", Value(10)}});
    EXPECT_EQ(n(access(*v, "CURQTY1")), 3);
    EXPECT_EQ(n(access(*v, "ADJQTY2")), 6);
    EXPECT_EQ(n(access(*v, "ACTQTY1")), 1);  // 34 - 16 = 18 tablets
    EXPECT_EQ(n(access(*v, "ACTQTY2")), 8);
    EXPECT_EQ(n(access(*v, "AMOUNT")), 4.8);  // 1.6 x 3
    // These are the adjusted strips and tablets, not the actual quantity of 1 and 8.
    EXPECT_EQ(text(access(*v, "STRIPTABQTY")), "     1+   6");
    // The billing rate is the batch's sale price, or its MRP with BILLRT "S".
    EXPECT_EQ(n(access(*v, "MADJAMT")), -240);
    EXPECT_EQ(n(access(*v, "MHOLDAMT")), 240);
    set_sys("BILLRT"_sym, Value("S"));
    EXPECT_EQ(n(access(*v, "MHOLDAMT")), 320);
    // The note line stores -55.5, and the column shows it with the sign turned.
    EXPECT_EQ(n(access(*v, "CDAMOUNT")), 55.5);
    EXPECT_EQ(n(access(*v, "CDINVNO")), 12);
    EXPECT_EQ(text(access(*v, "CDSCHEMEQTY")), "   10.00+1.00");
    // The assigns write the fields the columns read.
    ASSERT_TRUE(v->RECLOCK(Value()));
    rt::assign(Value(v), "ADJQTY1"_sym, Value(2));
    rt::assign(Value(v), "CURQTY2"_sym, Value(0));
    v->COMMITANDUNLOCK();
    EXPECT_EQ(n(v->get("TOTQTY1"_sym)), 2);
    // CURQTY2 is stored in NETRT, so setting the current tablets to 0 clears that field.
    EXPECT_EQ(n(v->get("NETRT"_sym)), 0);
    // An addition line, and a conversion factor of 0: all in tablets, with a box.
    edit(*v, {{"STISEQSR", Value("+")}, {"CONVFACTOR", Value(0)}});
    EXPECT_EQ(n(access(*v, "ACTQTY1")), 0);
    // The line now has 3 strips and 0 tablets, plus 2 strips and 6 tablets. With a factor of 0 the
    // strips contribute no tablets, which leaves 6.
    EXPECT_EQ(n(access(*v, "ACTQTY2")), 6);
    // Checked with ASSERT because calling back() on an empty list is undefined.
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text, "Convfactor Factor    0is negative or zero.");
    EXPECT_EQ(n(access(*v, "AMOUNT")), 6);  // 2 strips at the rate 3; the tablets count for nothing
    v->CLOSE();
    notes->CLOSE();
}

// Each note line finds its stock line by the shared document key. The product name takes one step
// more, from the stock line's PDCD to the product table.
TEST_F(StockViews, NoteLinesShowTheirStockLine) {
    auto stock = open("C_STOCK", Value(true), Value("St_no"));
    add(*stock, {{"STSR", Value("C")},
                 {"STSEQSR", Value("N")},
                 {"STSEQNO", Value(3)},
                 {"STISEQNO", Value("02")},
                 {"PDCD", Value("P1")},
                 {"BHNO", Value("B1")},
                 {"RATE", Value(9.5)},
                 {"TOTQTY1", Value(4)},
                 {"TOTQTY2", Value(2)},
                 {"EXPIRY", date(2026, 12, 31)}});
    auto v = make_server("C_CNDTLSTOCK", Value(true), Value("CD_NO"));
    rt::assign(Value(v), "STOCK"_sym, Value(stock));
    rt::assign(Value(v), "PD1MSTTBL"_sym, Value(products));
    add(*v, {{"CNSERIES", Value("C")},
             {"CDSSR", Value("N")},
             {"CDSEQNO", Value(3)},
             {"CDISEQNO", Value("02")},
             {"BASEQTY", Value(5)},
             {"FREEQTY", Value(0.5)}});
    add(*v, {{"CNSERIES", Value("C")}, {"CDSSR", Value("N")}, {"CDSEQNO", Value(4)}, {"CDISEQNO", Value("01")}});
    // Goes to note 3, which has a stock line. In CD_NO order note 4 follows it, so the skip
    // further down reaches the line without one.
    v->go_top();
    EXPECT_EQ(shown(access(*v, "PDCD")), "P1");
    EXPECT_EQ(n(access(*v, "RATE")), 9.5);
    EXPECT_EQ(shown(access(*v, "PDNAME")), "Syrup");
    EXPECT_EQ(text(access(*v, "EXPDT")), "12/26");
    EXPECT_EQ(text(access(*v, "STRIPTABQTY")), "     4+   2");
    EXPECT_EQ(text(access(*v, "CDSCHEMEQTY")), "    5.00+0.50");
    v->skip(1);  // its stock line is missing: blanks
    EXPECT_EQ(shown(access(*v, "PDCD")), "");
    // A missing stock line gives a numeric 0 here, not an absent value, which n() would turn into
    // -1.
    EXPECT_EQ(n(access(*v, "RATE")), 0);
    EXPECT_EQ(shown(access(*v, "PDNAME")), "");
    v->CLOSE();
    stock->CLOSE();
}

// Batch B1 has a purchase and a later sale, B2 has a challan, and B3 has no stock line. The
// supplier must come from the purchase or challan behind the batch, even when a newer line of
// another kind exists.
TEST_F(StockViews, BatchViewsAndTheLastSupplier) {
    for (const char* t : {"C_PIHDR", "C_PKHDR", "SUPPLIER"}) check(t);
    auto stock = open("C_STOCK", Value(true), Value("St_pb"));
    auto purchases = open("C_PIHDR", Value(true), Value("PH_NO"));
    auto challans = open("C_PKHDR", Value(true), Value("LH_NO"));
    auto suppliers = open("SUPPLIER", Value(true), Value("SU_CD"));
    add(*suppliers, {{"SUCODE", Value("S1")}, {"SUNAME", Value("First Supplier")}});
    add(*suppliers, {{"SUCODE", Value("S2")}, {"SUNAME", Value("Second Supplier")}});
    add(*purchases, {{"PHSSR", Value("A")}, {"PHSEQNO", Value(1)}, {"SUPCD", Value("S1")}});
    add(*challans, {{"LHSSR", Value("B")}, {"LHSEQNO", Value(2)}, {"SUPCD", Value("S2")}});
    // The product code is padded to 12 characters here and the batch numbers to 10 below, so the
    // lookups get full-width values.
    const Value p1(rt::padr("P1", 12));
    add(*stock, {{"STSR", Value("P")},
                 {"STSEQSR", Value("A")},
                 {"STSEQNO", Value(1)},
                 {"PDCD", p1},
                 {"BHNO", Value("B1")},
                 {"STDATE", date(2026, 1, 1)}});
    add(*stock, {{"STSR", Value("S")},
                 {"STSEQSR", Value("A")},
                 {"STSEQNO", Value(9)},
                 {"PDCD", p1},
                 {"BHNO", Value("B1")},
                 {"STDATE", date(2026, 3, 1)}});
    add(*stock, {{"STSR", Value("K")},
                 {"STSEQSR", Value("B")},
                 {"STSEQNO", Value(2)},
                 {"PDCD", p1},
                 {"BHNO", Value("B2")},
                 {"STDATE", date(2026, 2, 1)}});
    const Value b1(rt::padr("B1", 10)), b2(rt::padr("B2", 10)), b3(rt::padr("B3", 10));
    EXPECT_EQ(rt::rtrim(GETLASTSUPPLIER(Value(purchases), Value(challans), Value(stock), Value(suppliers), p1, b1)),
              "First Supplier");
    EXPECT_EQ(rt::rtrim(GETLASTSUPPLIER(Value(purchases), Value(challans), Value(stock), Value(suppliers), p1, b2)),
              "Second Supplier");
    // Without a stock line for the batch the result is an empty string.
    EXPECT_EQ(GETLASTSUPPLIER(Value(purchases), Value(challans), Value(stock), Value(suppliers), p1, b3), "");

    // Both batch views must give the same columns from the same related tables. The class name is
    // added to the failure messages to show which of them failed.
    for (const char* cls : {"BATCHPD", "C_BATCHPD"}) {
        auto v = make_server(cls, Value(true), Value("BH_PB"));
        rt::assign(Value(v), "PD1MSTTBL"_sym, Value(products));
        rt::assign(Value(v), "PIHDRTBL"_sym, Value(purchases));
        rt::assign(Value(v), "PKHDRTBL"_sym, Value(challans));
        rt::assign(Value(v), "STOCKTBL"_sym, Value(stock));
        rt::assign(Value(v), "SUPMSTTBL"_sym, Value(suppliers));
        // The BH_PB key has the batch number padded on the left, unlike the right-padded value
        // passed to GETLASTSUPPLIER above.
        ASSERT_TRUE(v->seek(Value(rt::padr("P1", 12) + rt::padl("B1", 10)), false)) << cls;
        // Puts the product table on P1, so the product columns below are read with the matching
        // row current.
        ASSERT_TRUE(products->seek(Value("P1"), false));
        EXPECT_EQ(shown(access(*v, "PDNAME")), "Syrup") << cls;
        EXPECT_EQ(shown(access(*v, "GPCD")), "G1") << cls;
        EXPECT_EQ(shown(access(*v, "TXSCD")), "SV1") << cls;
        EXPECT_EQ(n(access(*v, "CONVFACTOR")), 10) << cls;
        EXPECT_EQ(rt::rtrim(rt::string_or_empty(access(*v, "SUPPLIERNAME"))), "First Supplier") << cls;
        v->CLOSE();
    }
    for (auto& t : {stock, purchases, challans, suppliers}) t->CLOSE();
}

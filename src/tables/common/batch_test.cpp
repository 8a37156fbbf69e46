/*
 * Checks batch tables through their index keys, computed text columns and upgrades from older
 * layouts, then the scheme text, credit and debit totals and box.loose arithmetic these rest on.
 * Upgrade tests share one path: old_table writes a DBF that lacks columns, check brings it to the
 * present layout, and column reads back what was filled in. Source rows (products, stock lines,
 * batches) must therefore exist before check runs, since the upgrade takes its values from them.
 * The last two tests use no fixture and touch no tables.
 */
#include <gtest/gtest.h>

#include "tables/common/crdrarray.h"
#include "tables/kit/quantities.h"
#include "tables/kn-masters/schemetext.h"
#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

class BatchTable : public TablesFixture {
protected:
    // Appends one row, writes the given fields and releases the lock. The new row stays current,
    // so callers read computed columns from it straight away. A failed ASSERT_TRUE here returns
    // from this helper only; the calling test carries on.
    static void add_batch(DBFSERVER& b, std::vector<std::pair<const char*, Value>> fields) {
        ASSERT_TRUE(b.APPEND(Value()));
        for (const auto& [f, v] : fields) b.put(rt::Symbol(f), v);
        ASSERT_TRUE(b.COMMITANDUNLOCK());
    }
    // The products an upgrade of the batches reads their tax types and groups from.
    void products() {
        check("PRODUCT");
        auto p = open("PRODUCT");
        // Each purchase tax type is the sales one with a P in front (SV1 gives PSV1), so a test
        // can tell which of the two columns a value came from.
        for (auto [code, group, stx] : {std::tuple{"P1", "G1", "SV1"}, std::tuple{"P2", "G2", "SV2"}}) {
            ASSERT_TRUE(p->APPEND(Value()));
            p->put("PDCODE"_sym, Value(code));
            p->put("PDGPCODE"_sym, Value(group));
            p->put("PDSTXSEQNO"_sym, Value(stx));
            p->put("PDPTXSEQNO"_sym, Value(std::string("P") + stx));
            ASSERT_TRUE(p->COMMITANDUNLOCK());
        }
    }
};

// The array holds one entry per tag, counted from 1, with the tag name in place 1 and the key
// expression in place 2. It is worked out on each call: the same open table gives new expressions
// once the settings change.
TEST_F(BatchTable, KeysFollowTheBatchWidthAndTheStockBasis) {
    auto b = open("BATCH", Value(false));
    rt::Array keys = b->LISINDEXVIEW();
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_EQ(shown(keys.at(2).array_value().get(2)), "BHPDCODE+PADL(ALLTRIM(BHNO),10)");
    EXPECT_EQ(shown(keys.at(1).array_value().get(2)), "BHPDCODE+DTOS(BHSTOCKDT)+PADL(ALLTRIM(BHNO),10)");
    // A stock basis of 1 puts the expiry date where the stock date stood in the first key. The
    // second key has no date, so only the width changes there.
    set_sys("STOCKBASIS"_sym, Value(1));
    global->BHNOWIDTH = Value(12);
    keys = b->LISINDEXVIEW();
    EXPECT_EQ(shown(keys.at(1).array_value().get(2)), "BHPDCODE+DTOS(BHEXPIRY)+PADL(ALLTRIM(BHNO),12)");
    EXPECT_EQ(shown(keys.at(2).array_value().get(2)), "BHPDCODE+PADL(ALLTRIM(BHNO),12)");

    auto ex = open("EXBATCH", Value(false));
    Texts tags;
    for (const Value& t : ex->LISINDEXVIEW()) tags.push_back(shown(t.array_value().get(1)));
    // The expired-stock table has its own tag, EXBH_BP, in fourth place. The order matters because
    // tags are also addressed by number, as INDEXORD reports them.
    EXPECT_EQ(tags, (Texts{"BH_PX", "BH_PB", "BH_NO", "EXBH_BP", "BH_LN"}));
    EXPECT_EQ(rt::upper(ex->INDEXFILENAME()), "EXBATCH.CDX");
}

TEST_F(BatchTable, BatchNumbersAreFoundWhateverTheirOuterBlanks) {
    check("BATCH");
    // The tag must be BH_PB: the keys sought below are its expression written out, the product
    // code padded right to 12 and the trimmed number padded left to 10.
    auto b = open("BATCH", Value(true), Value("BH_PB"));
    add_batch(*b, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("  B7 ")}});
    add_batch(*b, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B70")}});
    EXPECT_TRUE(b->seek(Value(rt::padr("P1", 12) + rt::padl("B7", 10)), false));
    EXPECT_EQ(shown(b->get("BHNO"_sym)), "B7");
    // Right alignment keeps B7 and B70 apart. Padded on the left, "B7" is no longer the beginning
    // of "B70", so a key for one can't match the other by its first characters.
    EXPECT_TRUE(b->seek(Value(rt::padr("P1", 12) + rt::padl("B70", 10)), false));
    EXPECT_FALSE(b->seek(Value(rt::padr("P1", 12) + rt::padl("B8", 10)), false));
}

TEST_F(BatchTable, DateQuantityAndRateTexts) {
    check("BATCH");
    auto b = open("BATCH");
    add_batch(*b, {{"BHEXPIRY", date(2015, 3, 31)},
                   {"BHMFG", date(2014, 4, 1)},
                   {"BHMRP", Value(120)},
                   {"BHPPRICE", Value(80)},
                   {"BHBOXSIZE", Value(10)},
                   {"BHOPQTY", Value(11)},
                   {"BHOPFRQTY", Value(1.5)},
                   {"BHCURQTY", Value(25)},
                   {"BHCURQTY2", Value(4)},
                   {"BHCURFRQTY", Value(2.5)}});
    EXPECT_EQ(text(access(*b, "EXPDT")), "03/15");
    EXPECT_EQ(text(access(*b, "BHCEXPIRY")), "03/2015");
    EXPECT_EQ(text(access(*b, "BHCEXPIRYDD")), "31/03/15");
    EXPECT_EQ(text(access(*b, "MFGDT")), "04/14");
    EXPECT_EQ(text(access(*b, "BHCMFG")), "04/2014");
    EXPECT_EQ(text(access(*b, "BHCMFGDD")), "01/04/14");
    // The two quantities stand either side of the dash, the first right-aligned in six places and
    // the second left-aligned in six. OPQTY below shows 0 for its second quantity because the row
    // never set one.
    EXPECT_EQ(text(access(*b, "CURQTY")), "    25 - 4     ");
    EXPECT_EQ(text(access(*b, "OPQTY")), "    11 - 0     ");
    // Loose rates are the box rate divided by the box size: 120 / 10 = 12 and 80 / 10 = 8.
    EXPECT_DOUBLE_EQ(access(*b, "BHLOOSEMRP").number_value(), 12);
    EXPECT_DOUBLE_EQ(access(*b, "BHLOOSEPPRICE").number_value(), 8);
    EXPECT_DOUBLE_EQ(access(*b, "BHLOOSEOCQTY").number_value(), 10);
    EXPECT_EQ(text(access(*b, "BHBOXLOOSEFLAG")), "*");
    EXPECT_EQ(text(access(*b, "BHBOXLOOSECTQTY")), "          25");
    // With this setting a quantity is split by the box size of 10: 25 becomes 2 boxes and 5 loose,
    // 11 becomes 1 and 1. Before it, the same column shows the plain 25 in the same twelve places.
    // Free quantities keep two decimals in the loose part.
    set_sys("PURCHINBOX"_sym, Value(true));
    EXPECT_EQ(text(access(*b, "BHBOXLOOSECTQTY")), "     2+     5");
    EXPECT_EQ(text(access(*b, "BHBOXLOOSECFQTY")), "     0+  2.50");
    EXPECT_EQ(text(access(*b, "BHBOXLOOSEOTQTY")), "     1+     1");
    EXPECT_EQ(text(access(*b, "BHBOXLOOSEOFQTY")), "     0+  1.50");
    EXPECT_EQ(text(access(*b, "BHBOXLOOSEOCQTY")), "     1+     0");

    // Box sizes of 0 and 1 count as one unit; empty dates keep their separators.
    add_batch(*b, {{"BHMRP", Value(120)}, {"BHBOXSIZE", Value(0)}});
    EXPECT_DOUBLE_EQ(access(*b, "BHLOOSEMRP").number_value(), 120);
    EXPECT_EQ(text(access(*b, "BHBOXLOOSEFLAG")), " ");
    EXPECT_EQ(text(access(*b, "EXPDT")), "  /  ");
    EXPECT_EQ(text(access(*b, "BHCEXPIRY")), "  /    ");
    EXPECT_EQ(text(access(*b, "BHCEXPIRYDD")), "  /  /  ");
    // add_batch released the row, so it has to be locked again before a field is written.
    ASSERT_TRUE(b->RECLOCK(Value()));
    b->put("BHBOXSIZE"_sym, Value(1));
    b->COMMITANDUNLOCK();
    EXPECT_EQ(text(access(*b, "BHBOXLOOSEFLAG")), " ");
}

// BHMFGCD is missing from the old table and is filled from the product's group. BHSTXSEQNO and
// BHPART are already there, so even their blank values stay blank, although P2 has a tax type to
// offer.
TEST_F(BatchTable, UpgradeFillsOnlyWhatTheOldLayoutLacked) {
    products();
    old_table(
        "BATCH.DBF",
        {"BHNO C 10 0", "BHPDCODE C 12 0", "BHSTOCKDT D 8 0", "BHSTXSEQNO C 7 0", "BHPTXSEQNO C 7 0", "BHPART C 20 0"},
        {{{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHSTXSEQNO", Value("OLD")}, {"BHPART", Value("9+1")}},
         {{"BHPDCODE", Value("P2")}, {"BHNO", Value("B2")}},
         {{"BHPDCODE", Value("P9")}, {"BHNO", Value("B9")}}});
    check("BATCH");
    // P9 has no product row, so its group stays empty and the status log has no line for it. The
    // two lines logged carry the code at its full width of 12.
    EXPECT_EQ(column("BATCH", "BHMFGCD"), (Texts{"G1", "G2", ""}));
    EXPECT_EQ(column("BATCH", "BHSTXSEQNO"), (Texts{"OLD", "", ""}));
    EXPECT_EQ(column("BATCH", "BHPART"), (Texts{"9+1", "", ""}));
    EXPECT_EQ(status_log(),
              (Texts{"4:Update GpCode of Product P1          ", "4:Update GpCode of Product P2          "}));
}

TEST_F(BatchTable, UpgradeTakesTaxTypesFromTheProductsAndSchemesFromThePurchases) {
    products();
    // P1 has two purchase lines for the batch, and the later one by date comes first in the table.
    // The expected 5+1 is the 10 + 2 of 1 May divided by 2, not the 20 + 1 of 1 April. P2's newest
    // line is a sale with 5 free, there to show that sales are passed over.
    old_table("STOCK.DBF",
              {"STSR C 1 0", "STPDCODE C 12 0", "STBHNO C 10 0", "STDATE D 8 0", "STQTYIN N 8 0", "STFREEQTY N 8 2",
               "STSDISCTYP C 1 0", "STSDISCOUN N 7 2"},
              {{{"STSR", Value("P")},
                {"STPDCODE", Value("P1")},
                {"STBHNO", Value("B1")},
                {"STDATE", date(2024, 5, 1)},
                {"STQTYIN", Value(10)},
                {"STFREEQTY", Value(2)}},
               {{"STSR", Value("p")},
                {"STPDCODE", Value("P1")},
                {"STBHNO", Value(" B1")},
                {"STDATE", date(2024, 4, 1)},
                {"STQTYIN", Value(20)},
                {"STFREEQTY", Value(1)}},
               {{"STSR", Value("S")},
                {"STPDCODE", Value("P2")},
                {"STBHNO", Value("B2")},
                {"STDATE", date(2024, 6, 1)},
                {"STQTYIN", Value(10)},
                {"STFREEQTY", Value(5)}},
               {{"STSR", Value("P")},
                {"STPDCODE", Value("P2")},
                {"STBHNO", Value("B2")},
                {"STDATE", date(2024, 3, 1)},
                {"STQTYIN", Value(10)},
                {"STSDISCTYP", Value("%")},
                {"STSDISCOUN", Value(5)}}});
    old_table("BATCH.DBF", {"BHNO C 10 0", "BHPDCODE C 12 0"},
              {{{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}},
               {{"BHPDCODE", Value("P2")}, {"BHNO", Value("B2")}},
               {{"BHPDCODE", Value("P2")}, {"BHNO", Value("B3")}}});
    check("BATCH");
    // Both tax columns are new here, so they are filled from the product. B2 and B3 share product
    // P2 and get the same types.
    EXPECT_EQ(column("BATCH", "BHSTXSEQNO"), (Texts{"SV1", "SV2", "SV2"}));
    EXPECT_EQ(column("BATCH", "BHPTXSEQNO"), (Texts{"PSV1", "PSV2", "PSV2"}));
    // The latest purchase with a scheme writes the batch's scheme text (a
    // percentage scheme is written without its discount: empty); sales lines
    // and batches without a purchase leave it empty.
    EXPECT_EQ(column("BATCH", "BHPART"), (Texts{"5+1", "", ""}));
}

TEST_F(BatchTable, SecondEditionUpgradeReadsNoStockLines) {
    // Set before check, because the upgrade runs inside it. The purchase of 10 + 2 below would
    // otherwise give the batch the text 5+1, as in the test above.
    set_sys("PACKAGE"_sym, Value("QX"));
    old_table("STOCK.DBF",
              {"STSR C 1 0", "STPDCODE C 12 0", "STBHNO C 10 0", "STDATE D 8 0", "STQTYIN N 8 0", "STFREEQTY N 8 2",
               "STSDISCTYP C 1 0", "STSDISCOUN N 7 2"},
              {{{"STSR", Value("P")},
                {"STPDCODE", Value("P1")},
                {"STBHNO", Value("B1")},
                {"STQTYIN", Value(10)},
                {"STFREEQTY", Value(2)}}});
    old_table("BATCH.DBF", {"BHNO C 10 0", "BHPDCODE C 12 0"}, {{{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}}});
    check("BATCH");
    EXPECT_EQ(column("BATCH", "BHPART"), (Texts{""}));
}

TEST_F(BatchTable, ExpiredStockUpgradeTakesOnlyTheTaxTypes) {
    products();
    old_table("EXBATCH.DBF", {"BHNO C 10 0", "BHPDCODE C 12 0"}, {{{"BHPDCODE", Value("P2")}, {"BHNO", Value("X")}}});
    check("EXBATCH");
    EXPECT_EQ(column("EXBATCH", "BHSTXSEQNO"), (Texts{"SV2"}));
    // Product P2 does have the group G2, so an empty column shows that the group step is left out
    // for expired stock. The empty log agrees: that step writes the messages.
    EXPECT_EQ(column("EXBATCH", "BHMFGCD"), (Texts{""}));
    EXPECT_TRUE(status_log().empty());
}

// The latest batch is chosen by stock date, not by position: for P1, batch A of June is appended
// before B of April, and A's true wins. P2 has no batch and P3's batch has no local tax, so both
// end as F.
TEST_F(BatchTable, ProductUpgradeTakesTheLocalTaxOfTheLatestBatch) {
    check("BATCH");
    {
        auto b = open("BATCH");
        add_batch(
            *b,
            {{"BHPDCODE", Value("P1")}, {"BHNO", Value("A")}, {"BHSTOCKDT", date(2024, 6, 1)}, {"BHLTI", Value(true)}});
        add_batch(*b, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B")}, {"BHSTOCKDT", date(2024, 4, 1)}});
        add_batch(*b, {{"BHPDCODE", Value("P3")}, {"BHNO", Value("C")}, {"BHSTOCKDT", date(2024, 4, 1)}});
        b->CLOSE();
    }
    old_table("PRODUCT.DBF", {"PDCODE C 12 0", "PDBOXSIZE N 3 0"},
              {{{"PDCODE", Value("P1")}, {"PDBOXSIZE", Value(1)}},
               {{"PDCODE", Value("P2")}, {"PDBOXSIZE", Value(1)}},
               {{"PDCODE", Value("P3")}, {"PDBOXSIZE", Value(1)}}});
    check("PRODUCT");
    EXPECT_EQ(column("PRODUCT", "PDLTI"), (Texts{"T", "F", "F"}));
    EXPECT_TRUE(dir.exists("BH_PXN.CDX"));
}

// The text functions (TRANSFORM among them) are registered by the fixture.
class SchemeText : public TablesFixture {};

// Quantity and free quantity are divided by their common divisor: 10 and 2 by 2 give 5+1, while 12
// and 3.5 by 0.5 give 24+7. Without free goods a "%" discount gives the 100+5.00 form, and a
// discount of type "R" gives no text. Missing discount arguments are accepted.
TEST_F(SchemeText, ReducesByTheCommonDivisor) {
    struct Case {
        Value q, f, d, t;
        const char* text;
    } cases[] = {
        {Value(10), Value(2), Value(0), Value("%"), "     5+1"},
        {Value(12), Value(3.5), Value(0), Value("%"), "    24+7"},
        {Value(10), Value(0), Value(5), Value("%"), "100+5.00"},
        {Value(10), Value(0), Value(5), Value("R"), ""},
        {Value(10), Value(0), Value(0), Value("%"), ""},
        {Value(0), Value(0), Value(0), Value("%"), "     0+0"},
        {Value(20), Value(3), Value(), Value(), "    20+3"},
    };
    for (const Case& c : cases) EXPECT_EQ(GETSCHEMESTRING(c.q, c.f, c.d, c.t), c.text) << c.text;
    EXPECT_DOUBLE_EQ(GETBASEOFSCH(12, 3.5), 0.5);
    // With nothing free the quantity itself is the base, and two zeros give 0, so a caller that
    // divides by the result has to handle that case.
    EXPECT_DOUBLE_EQ(GETBASEOFSCH(7, 0), 7);
    EXPECT_DOUBLE_EQ(GETBASEOFSCH(0, 0), 0);
}

TEST(CreditDebitTotals, AddUpPerKindAndStartAgainOnInit) {
    // Registers the class, so that rt::create can find it by name on the next line.
    CRDRARRAY::static_class();
    auto r = rt::ref_cast<CRDRARRAY>(rt::create("CRDRARRAY"_sym));
    EXPECT_EQ(text(r->TYPE), "");
    EXPECT_TRUE(r->INITVALUES(
        {Value("P1"), Value("Name"), Value("B1"), date(2025, 1, 31), Value(10.7), Value(5), Value(true), Value(120)}));
    // A fractional box size is cut, not rounded: 10.7 becomes 10.
    EXPECT_EQ(r->BOXSIZE.as_int(), 10);
    EXPECT_TRUE(r->UPDATEVALUES(Value("B"), Value(5), Value(100)));
    EXPECT_TRUE(r->UPDATEVALUES(Value("B"), Value(5), Value(100)));
    // Kind C is accepted and returns true, but it adds no letter to TYPE and leaves the breakage
    // and sales return totals alone.
    EXPECT_TRUE(r->UPDATEVALUES(Value("C"), Value(1), Value(1)));
    EXPECT_TRUE(r->UPDATEVALUES(Value("R"), Value(-2), Value(40.5)));
    EXPECT_DOUBLE_EQ(r->BRKGQTY.number_value(), 10);
    EXPECT_DOUBLE_EQ(r->BRKGAMT.number_value(), 200);
    EXPECT_DOUBLE_EQ(r->SLRETQTY.number_value(), -2);
    EXPECT_DOUBLE_EQ(r->SLRETAMT.number_value(), 40.5);
    // One letter and a slash per B or R call, repeats included: TYPE is a record of calls, not a
    // set of kinds.
    EXPECT_EQ(text(r->TYPE), "B/B/R/");
    EXPECT_EQ(text(rt::access(*r, "PDCODE"_sym)), "P1");
    EXPECT_TRUE(rt::is_true(r->GDEXPBRK));

    // Setting the values again clears the totals and TYPE, so one object can serve for another
    // batch.
    r->INITVALUES(
        {Value("P2"), Value(""), Value("B2"), Value::empty_date(), Value(1), Value(0), Value(false), Value(0)});
    EXPECT_DOUBLE_EQ(r->BRKGQTY.number_value(), 0);
    EXPECT_DOUBLE_EQ(r->SLRETAMT.number_value(), 0);
    EXPECT_EQ(text(r->TYPE), "");
}

TEST(BoxLoose, DecimalBoxesOfAQuantityRoundedAsItsDecimalsRead) {
    // boxes.loose with the loose units in two decimals, first rounded to two
    // decimals half up: 1.005 is 1 box and 1 loose of 10, held in binary
    // just below the half.
    struct Case {
        double qty, units, boxes;
    };
    // 2.05 is 2 boxes and 5 loose of 10, so 2.5. Units of 0 leave the quantity as it is. 3.124
    // rounds to 3.12, and 12 loose of 8 make 1.5 boxes, so 4.5: the loose part may exceed a box.
    // Negative quantities mirror positive ones.
    for (const Case c : {Case{1.005, 10, 1.1}, Case{2.05, 10, 2.5}, Case{2.05, 0, 2.05}, Case{3.124, 8, 4.5},
                         Case{-1.005, 10, -1.1}}) {
        SCOPED_TRACE(c.qty);
        EXPECT_DOUBLE_EQ(tables::boxes_of_box_loose(Value(c.qty), Value(c.units)), c.boxes);
    }
}

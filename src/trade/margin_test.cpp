/*
 * Checks CALCBHMARGIN through both margins and, above all, through the three build-up texts, which
 * show each term that was or was not applied. The fixture holds one tax type for each way a tax
 * can be treated, and the_batch() lays the tested batch over common prices. The tables are passed
 * as they stand, so the row added last to product or stock is the one the calculation reads.
 */
#include "trade/margin.h"

#include "platform/runtime/byref.h"
#include "platform/runtime/functions.h"
#include "trade/testkit.h"

using namespace tradetest;

namespace {

class BatchMargin : public TradeFixture {
protected:
    rt::Ref<DBFSERVER> product, stock;

    void SetUp() override {
        TradeFixture::SetUp();
        set_sys("SALEPRMPT"_sym, Value("Sale Rate "));
        // PT and ST have a posting account and no tax account, so their tax counts in the rate. SX
        // sends its tax to an account that differs from its empty posting account, and PV and SV
        // are VAT types, so theirs stays out.
        tax("PT", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(4)}, {"TXPOSTAC", Value("PUR")}});
        tax("PV", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(4)}, {"TXVATFLAG", Value(true)}});
        tax("ST", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5)}, {"TXPOSTAC", Value("SAL")}});
        tax("SX", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5)}, {"TXTAXAC", Value("OUTPUT")}});
        tax("SV", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5)}, {"TXVATFLAG", Value(true)}});
        product = open("PRODUCT");
        // This row supplies the 5% discount for costs taken from the batch, and SV as the sale
        // code for a batch that has none.
        add(*product, {{"PDPDISC", Value(5)}, {"PDSTXSEQNO", Value("SV")}});
        stock = open("STOCK");
    }
    // The test's own fields follow the common ones, so a field named twice, such as BHSPRICE 0 in
    // the SX test, ends up with the test's value.
    void the_batch(Row row) {
        Row base{{"BHPPRICE", Value(10.5)},
                 {"BHSPRICE", Value(12)},
                 {"BHMRP", Value(15)},
                 {"BHBOXSIZE", Value(1)},
                 {"BHPTXSEQNO", Value("PT")}};
        base.insert(base.end(), row.begin(), row.end());
        batch("P1", "B1", base);
    }
    // The order is that of CALCBHMARGIN's positions. The product code is padded to 12 because it
    // forms the front of the batch key.
    double margin(trade::MarginDetail& d, bool from_purchase) {
        const std::vector<Value> a{Value(taxes),
                                   Value(stock),
                                   Value(product),
                                   Value(batches),
                                   Value(rt::create("PMINFO"_sym)),
                                   Value(rt::padr("P1", 12)),
                                   Value("B1"),
                                   Value(),
                                   Value(0),
                                   Value(from_purchase)};
        return trade::CALCBHMARGIN(rt::Args(a), &d);
    }
};

}  // namespace

TEST_F(BatchMargin, PurchaseCostSaleRateAndMrpTermByTerm) {
    the_batch({{"BHSTXSEQNO", Value("ST")}});
    trade::MarginDetail d;
    // Cost 10.5 less 5% plus 4% tax on 9.975; sale 12 plus 5% tax.
    EXPECT_DOUBLE_EQ(margin(d, false), 17.6667);  // 2.226 / 12.6
    // 5% of 10.5 is 0.525, and 4% of the remaining 9.975 is 0.399.
    EXPECT_EQ(d.purchase, "Purchase Rate(10.500) - Detail Disc(0.525) + Tax(0.399)=10.374");
    EXPECT_EQ(d.sale, "Sale Rate(12.000)+ tax(0.600)=12.600- Sales Tax (12.000)");
    // The batch has no LTI flag, so no tax comes out of the MRP.
    EXPECT_EQ(d.mrp, "Mrp Rate(15.000)=15.000");
    // Measured against the sale rate without tax: (15 - 12) / 15.
    EXPECT_DOUBLE_EQ(d.mrp_margin, 20);
    // By name the MRP margin and the three texts go to the arguments passed
    // by reference.
    std::vector<Value> a{Value(taxes),
                         Value(stock),
                         Value(product),
                         Value(batches),
                         Value(rt::create("PMINFO"_sym)),
                         Value(rt::padr("P1", 12)),
                         Value("B1"),
                         Value(),
                         Value(0),
                         Value(false),
                         Value(""),
                         Value(""),
                         Value("")};
    rt::ByRefCall call(a, {7, 10, 11, 12});
    EXPECT_DOUBLE_EQ(rt::call_function("CALCBHMARGIN"_sym, call.args()).number_value(), 17.6667);
    EXPECT_DOUBLE_EQ(a[7].number_value(), 20);
    EXPECT_EQ(rt::string_or_empty(a[10]), d.sale);
    EXPECT_EQ(rt::string_or_empty(a[11]), d.purchase);
    EXPECT_EQ(rt::string_or_empty(a[12]), d.mrp);
}

TEST_F(BatchMargin, VatTypesKeepTaxOutAndTakeTprOffTheSaleRate) {
    // No sale code on the batch: the product's VAT type.
    the_batch({{"BHPTXSEQNO", Value("PV")}, {"BHTPR", Value(0.5)}, {"BHLTI", Value(true)}});
    trade::MarginDetail d;
    EXPECT_DOUBLE_EQ(margin(d, false), 13.2609);  // (11.5 - 9.975) / 11.5
    // PV is a VAT type, so neither its 4% nor the TPR of 0.5 enters the cost; the TPR comes off
    // the sale rate below instead.
    EXPECT_EQ(d.purchase, "Purchase Rate(10.500) - Detail Disc(0.525)=9.975");
    EXPECT_EQ(d.sale, "Sale Rate(12.000) - TPR(0.500)=11.500- Sales Tax (11.500)");
    // 15 less its VAT 15 x 5 / 105 and the TPR.
    EXPECT_EQ(d.mrp, "Mrp Rate(15.000)- Sales Tax (Reverse Calculation)(0.714) - TPR(0.500)=13.786");
    // (13.786 - 11.5) / 13.786, worked out from the unrounded figures.
    EXPECT_DOUBLE_EQ(d.mrp_margin, 16.5803);
}

TEST_F(BatchMargin, TaxPostedToItsOwnAccountIsNotPartOfTheRate) {
    the_batch({{"BHSTXSEQNO", Value("SX")}, {"BHSPRICE", Value(0)}});
    trade::MarginDetail d;
    // The cost is still above 0; it is the division by a sale rate of 0 that yields 0.
    EXPECT_DOUBLE_EQ(margin(d, false), 0);  // no sale rate
    // A counted tax would appear as "+ tax(0.000)" even on a rate of 0, so the missing term shows
    // that SX was left out.
    EXPECT_EQ(d.sale, "Sale Rate(0.000)=0.000- Sales Tax (0.000)");
}

TEST_F(BatchMargin, FromThePurchaseLineWithItsCargoQuantities) {
    the_batch({{"BHSTXSEQNO", Value("ST")}});
    // The cargo text is looked at only when this width is above 0.
    set_sys("CARGOWIDTH"_sym, Value(9));
    add(*stock, {{"STPDCODE", Value("P1")},
                 {"STBHNO", Value("B1")},
                 {"STTXSEQNO", Value("PT")},
                 {"STRATE", Value(100)},
                 {"STBOXSIZE", Value(10)},
                 {"STDISCOUNT", Value(5)},
                 {"STCARGO", Value("   10   1")},
                 {"STQTYIN", Value(10)}});
    trade::MarginDetail d;
    // 10 + 1 in the cargo: 100 x 11 / 10 per box of 10 = 11 a unit.
    EXPECT_NE(margin(d, true), 0);
    // 5% of 11 is 0.55, and 4% of the remaining 10.45 is 0.418.
    EXPECT_EQ(d.purchase, "Purchase Rate(11.000) - Detail Disc(0.550) + Tax(0.418)=10.868");
    // A line without a batch number gives nothing.
    add(*stock, {{"STPDCODE", Value("P1")}, {"STRATE", Value(100)}});
    // The row just added is now the current one, and d still holds the texts of the call before,
    // so the empty texts below also prove that the detail is reset.
    EXPECT_DOUBLE_EQ(margin(d, true), 0);
    EXPECT_EQ(d.purchase, "");
    EXPECT_EQ(d.sale, "");
    EXPECT_EQ(d.mrp, "");
}

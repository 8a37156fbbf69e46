// Landed purchase rates worked out by hand on a distributor's products and
// batches: a batch's price less a discount with the purchase tax and its
// surcharge (on the price, or on the MRP less its abatement), per box or
// per unit; a product's latest batch found past the codes that begin like
// it, priced with its own tax type, or the batch the table stands on when
// asked; a product without batches, reported when asked; the caller's
// tables put back as they stood.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/functions/linefunctions.h"
#include "formats/register.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/object.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/batchkey.h"
#include "tables/testkit.h"

using rt::Value;

namespace purchaserates_test {

using namespace tablestest;

class PurchaseRates : public TablesFixture {
protected:
    rt::dyn::PrivateFrame frame;
    rt::Ref<DBFSERVER> products, batches, taxes;

    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
        set_sys("BTNAME"_sym, Value("Batch"));
        set_sys("STOCKBASIS"_sym, Value(2));
        for (const char* t : {"PRODUCT", "BATCH", "TAXTYPE"}) check(t);
        products = open("PRODUCT", Value(true), Value("PD_CD"));
        add(*products, {{"PDCODE", Value("P01")}, {"PDNAME", Value("AMOXY 250 CAP")}, {"PDKTSRATE", Value(9.5)}});
        add(*products, {{"PDCODE", Value("P010")}, {"PDNAME", Value("AMOXY 500 CAP")}});
        add(*products, {{"PDCODE", Value("P 2")}, {"PDNAME", Value("ORS SACHET")}});
        add(*products, {{"PDCODE", Value("P3")}, {"PDNAME", Value("GAUZE ROLL")}});
        taxes = open("TAXTYPE", Value(true), Value("TX_NO"));
        add(*taxes,
            {{"TXSEQNO", Value("VAT4")}, {"TXRSTRATE", Value(4)}, {"TXSCHRG", Value(10)}, {"TXSCON", Value("T")}});
        add(*taxes, {{"TXSEQNO", Value("MRP5")},
                     {"TXRSTRATE", Value(5)},
                     {"TXMRPFLAG", Value(true)},
                     {"TXABATERT", Value(40)}});
        batches = open("BATCH");
        batch("P01", "B1", date(2024, 1, 10), 80, 10, "VAT4");
        batch("P01", "B2", date(2024, 3, 5), 100, 10, "MRP5");
        batch("P010", "B9", date(2025, 1, 1), 500, 10, "VAT4");
        batch("P3", "G1", date(2024, 2, 1), 50, 0, "VAT4");
        frame.declare("BATCHTBL"_sym, Value(batches));
        frame.declare("TAXTBL"_sym, Value(taxes));
        frame.declare("PRODTBL"_sym, Value(products));
        for (const char* v : {"NRATE", "NKTS", "NBOX"}) frame.declare(rt::Symbol(v), Value(-1));
    }
    void TearDown() override {
        for (auto& t : {products, batches, taxes}) t->CLOSE();
        TablesFixture::TearDown();
    }
    void batch(const char* code, const char* no, const Value& stock_date, double price, double box, const char* tax) {
        add(*batches, {{"BHPDCODE", Value(code)},
                       {"BHNO", Value(no)},
                       {"BHSTOCKDT", stock_date},
                       {"BHPPRICE", Value(price)},
                       {"BHBOXSIZE", Value(box)},
                       {"BHMRP", Value(150)},
                       {"BHPTXSEQNO", Value(tax)}});
    }
    static Value line(const std::string& text) { return rt::compile(text)->eval({}); }
    static double var(const char* name) { return rt::dyn::get(rt::Symbol(name)).as_number(); }
    void on_batch(const char* code, const char* no) {
        batches->lib_setorder(Value("BH_PB"));
        ASSERT_TRUE(batches->seek(Value(tables::batch_key(rt::padr(code, 12), Value(no))), false));
    }
};

TEST_F(PurchaseRates, BatchPriceLessDiscountWithItsPurchaseTaxes) {
    on_batch("P01", "B1");
    taxes->go_to(2);
    // 80 less 10 % is 72; tax 4 % = 2.88 and 10 % surcharge on it 0.288.
    EXPECT_NEAR(line("GetBhNetPurchRt(BATCHTBL, TAXTBL, 10, 'VAT4', , @nBox)").as_number(), 75.168, 1e-9);
    EXPECT_DOUBLE_EQ(var("NBOX"), 10);
    // The tax table stands where it stood.
    EXPECT_EQ(taxes->recno(), 2);
    EXPECT_NEAR(line("GetBhNetPurchRt(BATCHTBL, TAXTBL, 10, 'VAT4', .F.)").as_number(), 7.5168, 1e-9);

    // Tax on the MRP: whatever the discount, on 150; less 40 % abatement
    // when the batch or the tax type has local tax included.
    EXPECT_DOUBLE_EQ(line("GetBhNetPurchRt(BATCHTBL, TAXTBL, 10, 'MRP5')").as_number(), 72 + 7.5);
    edit(*batches, {{"BHLTI", Value(true)}});
    EXPECT_DOUBLE_EQ(line("GetBhNetPurchRt(BATCHTBL, TAXTBL, 10, 'MRP5')").as_number(), 72 + 4.5);
    edit(*batches, {{"BHLTI", Value(false)}});
    ASSERT_TRUE(taxes->seek(Value("MRP5"), false));
    edit(*taxes, {{"TXLTEFLAG", Value(true)}});
    EXPECT_DOUBLE_EQ(line("GetBhNetPurchRt(BATCHTBL, TAXTBL, 0, 'MRP5')").as_number(), 80 + 4.5);
    // A tax code without a tax type: no taxes.
    EXPECT_DOUBLE_EQ(line("GetBhNetPurchRt(BATCHTBL, TAXTBL, 0, 'CST2')").as_number(), 80);
}

TEST_F(PurchaseRates, ProductsLatestBatchPricedPerUnitWithItsOwnTaxType) {
    // The table stands on the product's other batch, of another tax type.
    on_batch("P01", "B1");
    const long before = batches->recno();
    const Value order = rt::send(*batches, "INDEXORD"_sym);
    products->lib_setorder(Value(0));
    products->go_to(3);
    // B2 (5 March), not P010's batch: 100 with 5 % on the MRP of 150, per unit of 10.
    EXPECT_TRUE(rt::is_true(line("GetPdPurchRate(PRODTBL, BATCHTBL, TAXTBL, 'P01', @nRate, @nKts, , @nBox)")));
    EXPECT_DOUBLE_EQ(var("NRATE"), 10.75);
    EXPECT_DOUBLE_EQ(var("NKTS"), 9.5);
    EXPECT_DOUBLE_EQ(var("NBOX"), 10);
    // Both tables put back.
    EXPECT_EQ(batches->recno(), before);
    EXPECT_TRUE(rt::exact_equal(rt::send(*batches, "INDEXORD"_sym), order));
    EXPECT_EQ(rt::send(*products, "INDEXORD"_sym).as_long(), 0);
    EXPECT_EQ(products->recno(), 3);

    // Asked to keep the batch it stands on: B1, 80 with 4 % and the surcharge, per unit.
    EXPECT_TRUE(rt::is_true(line("GetPdPurchRate(PRODTBL, BATCHTBL, TAXTBL, 'P01', @nRate, @nKts, , @nBox, .T.)")));
    EXPECT_NEAR(var("NRATE"), 8.352, 1e-9);
    // Standing on another product's batch, the latest of this one.
    on_batch("P010", "B9");
    line("GetPdPurchRate(PRODTBL, BATCHTBL, TAXTBL, 'P01', @nRate, @nKts, , @nBox, .T.)");
    EXPECT_DOUBLE_EQ(var("NRATE"), 10.75);
    // A code as stored, padded to its field.
    line("GetPdPurchRate(PRODTBL, BATCHTBL, TAXTBL, 'P01         ', @nRate, @nKts)");
    EXPECT_DOUBLE_EQ(var("NRATE"), 10.75);
    // A box size of 0 counts as 1.
    line("GetPdPurchRate(PRODTBL, BATCHTBL, TAXTBL, 'P3', @nRate, @nKts, , @nBox)");
    EXPECT_DOUBLE_EQ(var("NRATE"), 52.2);
    EXPECT_DOUBLE_EQ(var("NBOX"), 1);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(PurchaseRates, AProductWithoutBatchesIsReportedOnlyWhenAsked) {
    for (const char* flag : {"", ".F."}) {
        line(std::string("GetPdPurchRate(PRODTBL, BATCHTBL, TAXTBL, 'P 2', @nRate, @nKts, ") + flag + ", @nBox)");
        EXPECT_DOUBLE_EQ(var("NRATE"), 0);
        EXPECT_DOUBLE_EQ(var("NBOX"), 1);
    }
    EXPECT_TRUE(ui.shown.empty());
    line("GetPdPurchRate(PRODTBL, BATCHTBL, TAXTBL, 'P 2', @nRate, @nKts, .T., @nBox)");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, "error");
    EXPECT_EQ(ui.shown[0].text, "No Batch found for Product P 2");
    // An unknown product: no KTS rate either.
    line("GetPdPurchRate(PRODTBL, BATCHTBL, TAXTBL, 'Z9', @nRate, @nKts)");
    EXPECT_DOUBLE_EQ(var("NRATE"), 0);
    EXPECT_DOUBLE_EQ(var("NKTS"), 0);
}

}  // namespace purchaserates_test

/*
 * Tests the billing rate under its system settings, and the defaults that opening an old C_ADJHDR
 * file fills in. The second test also checks C_STOCK, because the same upgrade writes the entry
 * series of its lines.
 */
#include "tables/second-edition-stock/adjust.h"

#include "tables/testkit.h"

using namespace tablestest;

namespace {

class StockAdjustments : public CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
};

}  // namespace

TEST_F(StockAdjustments, BillingRateIsTheSalesPriceOrTheDiscountedMrpAndTpr) {
    set_sys("COMPOSITION"_sym, Value(false));
    EXPECT_DOUBLE_EQ(GETSBILLRATE(Value(100), Value(20), Value(12.5), Value(0.63)).number_value(), 12.5);
    set_sys("COMPOSITION"_sym, Value(true));
    set_sys("INCLUDEVAT"_sym, Value(true));
    // Without a discount the rate is 12.5 + 0.63 = 13.13; with 10 percent it is (100 + 20) * 0.9 =
    // 108.
    EXPECT_NEAR(GETSBILLRATE(Value(100), Value(20), Value(12.5), Value(0.63), Value(0)).number_value(), 13.13, 1e-9);
    EXPECT_DOUBLE_EQ(GETSBILLRATE(Value(100), Value(20), Value(12.5), Value(0.63), Value(10)).number_value(), 108);
}

TEST_F(StockAdjustments, UpgradeFillsHeaderDefaultsAndTheLedgersEntrySeries) {
    auto stock = open("C_STOCK");
    add(*stock, {{"STSR", Value("U")}});
    add(*stock, {{"STSR", Value("S")}});
    stock->CLOSE();
    // A numbered header without a series becomes "U", number 0 stays blank, and "H" is kept. URCD
    // and ADJAMT are absent here, so the upgrade must supply them.
    old_file("C_ADJHDR.DBF", {C("ADSR", 1), C("ADSSR", 1), N("ADSEQNO", 6), D("ADDATE")},
             {{{"ADSEQNO", Value(4)}}, {{"ADSEQNO", Value(0)}}, {{"ADSR", Value("H")}, {"ADSEQNO", Value(5)}}});
    auto h = open("C_ADJHDR");
    ASSERT_TRUE(h->used());
    EXPECT_EQ(texts(*h, "ADSR"), (std::vector<std::string>{"U", "", "H"}));
    EXPECT_EQ(texts(*h, "ADSSR"), (std::vector<std::string>{"A", "A", "A"}));
    EXPECT_EQ(texts(*h, "URCD"), (std::vector<std::string>{"ADMIN", "ADMIN", "ADMIN"}));
    EXPECT_EQ(numbers(*h, "ADJAMT"), (std::vector<double>{0, 0, 0}));  // no lines
    EXPECT_EQ(texts(*open("C_STOCK"), "STSEQSR"), (std::vector<std::string>{"A", ""}));
}

#include "tables/second-edition-stock/challan.h"
#include "tables/second-edition-stock/smallstock.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

class StockLookups : public CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    static std::string name(const Value& v) { return rt::rtrim(rt::string_or_empty(v)); }
};

}  // namespace

TEST_F(StockLookups, PrintedQuantityIsPacksAndLooseUnitsInEleven) {
    struct Case {
        double qty, factor;
        const char* text;
    };
    const Case cases[] = {
        {12.5, 10, "     12.005"},  {7, 10, "      7.000"},          {12.5, 0, "     12.000"},
        {2.999, 10, "      3.000"}, {-0.5, 10, "     -0.005"},       {0, 10, "      0.000"},
        {-3.2, 10, "     -3.002"},  {12345678.5, 10, "12345678.05"}, {1234567890, 10, "1234567890 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qty);
        EXPECT_EQ(PRNQTY(Value(c.qty), Value(c.factor)), c.text);
    }
}

TEST_F(StockLookups, ShortItemsAreRecorded) {
    auto t = open("C_SRTSTK");
    auto& s = static_cast<C_SRTSTK&>(*t);
    EXPECT_TRUE(
        s.SHORTITEM({Value("S"), Value("A"), Value("123"), date(2024, 5, 1), Value("P1"), Value(10), Value(4)}));
    EXPECT_TRUE(s.SHORTITEM({Value("S"), Value("A"), Value(123), date(2024, 5, 1), Value("P1"), Value(3), Value(0)}));
    EXPECT_EQ(numbers(*t, "SSTINVNO"), (std::vector<double>{123, 123}));
    EXPECT_EQ(numbers(*t, "INVQTY"), (std::vector<double>{10, 3}));
    EXPECT_EQ(numbers(*t, "STOCKQTY"), (std::vector<double>{4, 0}));

    // Another station holds the append lock: TRUE, and no row.
    testkit::OtherStation station(dir.file("C_SRTSTK.DBF"), true);
    ASSERT_TRUE(station.ready());
    EXPECT_TRUE(s.SHORTITEM({Value("S"), Value("A"), Value(124), date(2024, 5, 1), Value("P1"), Value(1), Value(0)}));
    EXPECT_EQ(station.release(), 0);
    EXPECT_EQ(numbers(*t, "SSTINVNO").size(), 2u);
}

TEST_F(StockLookups, ViewsNameProductsAndParties) {
    old_table("PRODUCT.DBF", {"PDCODE C 12 0", "PDNAME C 40 0", "PDPACKING C 10 0", "PDLOWUNIT N 4 0"},
              {{{"PDCODE", Value("P1")},
                {"PDNAME", Value("Paracip")},
                {"PDPACKING", Value("10x10")},
                {"PDLOWUNIT", Value(10)}}});
    make_tag("PRODUCT.DBF", "PD_CD", "PDCODE");
    old_table("SUPPLIER.DBF", {"SUCODE C 7 0", "SUNAME C 40 0", "SUSTATION C 20 0", "SUSTNO C 20 0"},
              {{{"SUCODE", Value("S1")},
                {"SUNAME", Value("Star Pharma")},
                {"SUSTATION", Value("Pune")},
                {"SUSTNO", Value("ST-9")}}});
    make_tag("SUPPLIER.DBF", "SU_CD", "SUCODE");
    auto products = make_server("DBFSERVER", Value(true), Value("PD_CD"), Value(dir.win() + "PRODUCT.DBF"));
    auto suppliers = make_server("DBFSERVER", Value(true), Value("SU_CD"), Value(dir.win() + "SUPPLIER.DBF"));

    auto op = open("OPSTK_PDSUP");
    ASSERT_TRUE(op->used());
    auto& v = static_cast<OPSTK_PDSUP&>(*op);
    v.PD1MSTTBL = Value(products);
    v.SUPMSTTBL = Value(suppliers);
    add(*op, {{"PDCD", Value("P1")}, {"SUPCD", Value("S1")}});
    EXPECT_EQ(name(access(*op, "PDNAME")), "Paracip");
    EXPECT_EQ(name(access(*op, "PACKING")), "10x10");
    EXPECT_EQ(name(access(*op, "SUPNAME")), "Star Pharma");
    EXPECT_EQ(name(access(*op, "STATION")), "Pune");
    EXPECT_EQ(name(access(*op, "STREGNO")), "ST-9");
    edit(*op, {{"PDCD", Value("P9")}, {"SUPCD", Value("S9")}});
    EXPECT_EQ(name(access(*op, "PDNAME")), "");
    EXPECT_EQ(name(access(*op, "SUPNAME")), "");

    // The valuation lines print their quantity with their factor or the product's.
    products->go_top();
    auto l1 = open("CSVHDRDETAIL_SVDTL1");
    static_cast<CSVHDRDETAIL_SVDTL1&>(*l1).PD1MSTTBL = Value(products);
    add(*l1, {{"QTY", Value(12.5)}, {"CONVFACTOR", Value(10)}});
    EXPECT_EQ(rt::string_or_empty(access(*l1, "SV1PRNQTY")), "     12.005");
    EXPECT_EQ(name(access(*l1, "SV1PDNAME")), "Paracip");
    auto l2 = open("CSVDTL1DETAIL_SVDTL2");
    static_cast<CSVDTL1DETAIL_SVDTL2&>(*l2).PD1MSTTBL = Value(products);
    add(*l2, {{"QTY", Value(3.5)}});
    EXPECT_EQ(rt::string_or_empty(access(*l2, "SV2PRNQTY")), "      3.005");
}

TEST_F(StockLookups, OrderFormAndChallanPartyNames) {
    auto suppliers = open("C_SUPMST");
    add(*suppliers, {{"SUPCD", Value("S1")}, {"SUNAME", Value("Star Pharma")}});
    suppliers->SETORDER(Value("SU_CD"), Value());
    auto forms = open("FHHDR_SUPMST");
    static_cast<FHHDR_SUPMST&>(*forms).SUPMSTTBL = Value(suppliers);
    add(*forms, {{"SUPCD", Value("S1")}});
    EXPECT_EQ(name(access(*forms, "SUPNAME")), "Star Pharma");
    rt::Array cols = static_cast<C_FHHDR&>(*forms).PURCHORDERBROWSERCOLS();
    ASSERT_EQ(cols.size(), 23u);
    EXPECT_EQ(shown(cols.get(1).array_value().get(2)), "FHSSR");  // the entry series under "Series"
    EXPECT_EQ(shown(cols.get(15).array_value().get(1)), "%/Rs.");

    auto customers = open("C_CUMST");
    add(*customers, {{"CUCD", Value("C1")}, {"CUNAME", Value("City Chemists")}});
    customers->SETORDER(Value("CU_CD"), Value());
    auto challans = open("SPKHDR_CUMST");
    static_cast<SPKHDR_CUMST&>(*challans).CUMSTTBL = Value(customers);
    add(*challans, {{"CUCD", Value("C1")}});
    EXPECT_EQ(name(access(*challans, "PARTYNAME")), "City Chemists");
    edit(*challans, {{"CUCD", Value("C2")}});
    EXPECT_EQ(name(access(*challans, "PARTYNAME")), "");
}

// The purchase order window's price and UPC lists over a company's online
// service tables, supplier and product masters and discount master: landing
// costs with each supplier's own discount, the shortfall and staleness
// marks, and the offers of a service answer stored in EORDER.
#include "exchange/online/pricelist.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/date.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;
using namespace exchange_online;

const int32_t kToday = rt::ymd_to_day(2026, 12, 29);

TEST(StaleStock, WorkingHoursFromNoonToSeven) {
    struct Case {
        const char* stamp;
        int now;
        const char* want;
    } cases[] = {
        {"28/12/2026 18:10:00", 16, "NU"},  // (19 - 18) + (16 - 12) = 5
        {"28/12/2026 18:10:00", 15, ""},    // 4
        {"01/11/2026 23:00:00", 17, "NU"},  // a late hour counts as 19: 0 + 5, days apart or not
        {"29/12/2026 09:00:00", 17, "NU"},  // before noon counts from 12
        {"29/12/2026 09:00:00", 16, ""},
        {"29/12/2026 14:00:00", 19, "NU"},
        {"29/12/2026 14:00:00", 18, ""},
        {"30/12/2026 01:00:00", 23, ""},  // a later day is never stale
        {"", 23, ""},
        {"31/02/2026 10:00", 23, ""},  // no such date
        {"29/12/2026", 17, "NU"},      // no hour: 0, taken as 12
        {"29/12/2026", 16, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stamp) + " at " + std::to_string(c.now));
        EXPECT_EQ(CHECKUPDATETIME(c.stamp, kToday, c.now), c.want);
    }
}

TEST(LandingCost, SchemeQuantityOrTheItemsOwn) {
    EXPECT_DOUBLE_EQ(cost_before_discount(100, 10, 5, 3), 1000.0 / 15);
    EXPECT_DOUBLE_EQ(cost_before_discount(12.5, 10, 0, 4), 12.5);
    EXPECT_DOUBLE_EQ(cost_before_discount(12.5, 0, 0, 0), 0);
    EXPECT_EQ(availability_text(" 1"), "Available");
    EXPECT_EQ(availability_text("-1"), "Not Applicable");
    EXPECT_EQ(availability_text("0"), "Not Available");
    EXPECT_EQ(availability_text(""), "Not Available");
}

class PriceLists : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        auto sup = open("SUPPLIER", Value(2), Value("SU_CD"));
        add(*sup, {{"SUCODE", Value("S01")}, {"SUNAME", Value("  MEHTA PHARMA ")}, {"ESUP", Value("OMB-MEHTA")},
                   {"SUCREDITDY", Value(30)}});
        add(*sup, {{"SUCODE", Value("S02")}, {"SUNAME", Value("CASH AGENCIES")}, {"ESUP", Value("OMB-CASH")},
                   {"SUCREDITDY", Value(0)}});
        sup->CLOSE();
        auto pd = open("PRODUCT", Value(2), Value("PD_CD"));
        add(*pd, {{"PDCODE", Value("P000017")}, {"PDNAME", Value("PARACETAMOL 500")}, {"PDGPCODE", Value("GRP01")},
                  {"UPC", Value("8901234567890")}});
        pd->CLOSE();
        auto ds = open("C_DISMST", Value(2), Value("DS_CD"));
        // Mehta: 10 % on credit, less by 2, for every group (blank group).
        add(*ds, {{"SUPCD", Value("S01")}, {"GPCD", Value("")}, {"TXPCD", Value("")}, {"CASH", Value(4)},
                  {"CREDIT", Value(10)}, {"LESS", Value(2)}});
        // Another supplier's row for the group must not reach Cash Agencies.
        add(*ds, {{"SUPCD", Value("S09")}, {"GPCD", Value("GRP01")}, {"CASH", Value(7)}, {"CREDIT", Value(8)}});
        ds->CLOSE();
        auto eo = open("EORDER", Value(2), Value("OD_UPC"));
        offer(*eo, "OMB-MEHTA", "8901234567890", 100, 10, 5, 20, "1", "28/12/2026 18:00:00");
        offer(*eo, "OMB-OTHER", "8901234567891", 50, 0, 0, 100, "1", "");
        offer(*eo, "OMB-CASH", "8901234567890 ", 100, 0, 0, 5, "-1", "29/12/2026 14:00:00");
        offer(*eo, "OMB-GONE", "8901234567890", 80, 0, 0, 6, "0", "bad");
        eo->CLOSE();
    }
    static void offer(DBFSERVER& t, const char* sup, const char* upc, double rate, double base, double free,
                      double stock, const char* in, const char* stamp) {
        add(t, {{"ESUP", Value(sup)}, {"UPC", Value(upc)}, {"SUPCODE", Value("X1")}, {"SUPPDNAME", Value("PCM 500")},
                {"RATE", Value(rate)}, {"SCHBASEQTY", Value(base)}, {"SCHFREEQTY", Value(free)},
                {"STOCKQTY", Value(stock)}, {"STOCKIN", Value(in)}, {"UPDDTTM", Value(stamp)}});
    }
};

TEST_F(PriceLists, EachSupplierWithItsOwnDiscountAndMarks) {
    const PriceItem item{"8901234567890", 4, 2};
    const auto rows = offers_for_upc("8901234567890 ", item, kToday, 16);
    ASSERT_EQ(rows.size(), 3u);  // table order, the other UPC left out
    const PriceRow& mehta = rows[0];
    EXPECT_EQ(mehta.supplier, "MEHTA PHARMA");
    EXPECT_EQ(rt::alltrim(mehta.supplier_code), "S01");
    EXPECT_DOUBLE_EQ(mehta.credit_days, 30);
    // 1000 / 15, less the credit rate 10 %, then the less-by 2 %.
    EXPECT_NEAR(mehta.landing_cost, 1000.0 / 15 * 0.9 * 0.98, 1e-9);
    EXPECT_EQ(mehta.insufficient, "");  // 20 in stock for 4 + 2
    EXPECT_EQ(mehta.update_status, "NU");
    EXPECT_EQ(mehta.availability, "Available");

    const PriceRow& cash = rows[1];
    EXPECT_EQ(cash.supplier, "CASH AGENCIES");
    EXPECT_DOUBLE_EQ(cash.landing_cost, 100);  // no discount row of its own
    EXPECT_EQ(cash.insufficient, "I");         // 5 for 4 + 2
    EXPECT_EQ(cash.availability, "Not Applicable");
    EXPECT_EQ(cash.update_status, "");

    const PriceRow& gone = rows[2];
    EXPECT_EQ(gone.supplier, "");
    EXPECT_DOUBLE_EQ(gone.credit_days, 0);
    EXPECT_EQ(gone.supplier_code, "");
    EXPECT_EQ(gone.insufficient, "");  // 6 covers 4 + 2
    EXPECT_EQ(gone.update_status, "");
    EXPECT_EQ(gone.availability, "Not Available");
    EXPECT_EQ(gone.values().size(), 23u);

    // By seek: the exact UPC in the index's supplier order, the scheme
    // percentage (none here) as second reduction, "-1" and "0" read as text.
    const auto sought = offers_by_seek(item, kToday, 16);
    ASSERT_EQ(sought.size(), 3u);
    EXPECT_EQ(sought[0].availability, "Not Applicable");
    EXPECT_EQ(sought[1].availability, "Not Available");
    EXPECT_EQ(rt::alltrim(sought[2].supplier_id), "OMB-MEHTA");
    EXPECT_NEAR(sought[2].landing_cost, 1000.0 / 15 * 0.9, 1e-9);
    EXPECT_TRUE(offers_for_upc("", item, kToday, 16).empty());
}

TEST_F(PriceLists, DiscountLookupFromParticularToGeneral) {
    struct Case {
        const char* party;
        const char* group;
        bool cash;
        double disc_in, less_in, disc, less;
    } cases[] = {
        {"S01    ", "GRP01  ", false, 0, 0, 10, 2},  // supplier + blank group
        {"S01    ", "GRP01  ", true, 0, 0, 4, 2},    // cash rate
        {"S01    ", "GRP01  ", false, 3, 0, 3, 2},   // a discount given stays
        {"S02    ", "GRP01  ", false, 0, 0, 0, 0},   // no row: none
        {"", "GRP01  ", false, 0, 0, 0, 0},          // S09's row of the group is no blank party's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.party) + (c.cash ? "/cash" : "/credit"));
        double d = c.disc_in, l = c.less_in;
        GETMDDISC("", c.group, c.party, c.cash, d, l);
        EXPECT_DOUBLE_EQ(d, c.disc);
        EXPECT_DOUBLE_EQ(l, c.less);
    }
}

TEST_F(PriceLists, AnswerLinesStoredWholeAndNamedWhenNot) {
    const std::vector<std::string> lines = {
        "OMB-NEW|8901234567899|SUPPCODE12|Cough Syrup|100ml|45.5|10|2|1|5|01/12/2026|31/03/2027|10+2|1|"
        "28/12/2026 14:05:00|60|30||0",
        "OMB-BAD|8901234567899|Z7|Cough Syrup | Sugar Free|100ml|45|0|0|0|0|||||01/12/2026|60|3||0",
    };
    const StoredOffers s = store_offers(lines);
    EXPECT_EQ(s.stored, 1);
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_NE(s.errors[0].find("Line 2"), std::string::npos) << s.errors[0];
    auto eo = open("EORDER", Value(true), Value("OD_UPC"));
    ASSERT_TRUE(eo->seek(Value("8901234567899"), false));
    EXPECT_EQ(rt::alltrim(text(*eo, "ESUP")), "OMB-NEW");
    EXPECT_EQ(rt::alltrim(text(*eo, "SUPCODE")), "SUPPCOD");  // cut to its 7 characters
    EXPECT_DOUBLE_EQ(number(*eo, "RATE"), 45.5);
    EXPECT_EQ(eo->get("SCHENDDT"_sym).date_value(), rt::ymd_to_day(2027, 3, 31));
    EXPECT_EQ(rt::alltrim(text(*eo, "UPDDTTM")), "28/12/2026 14:05:00");
    EXPECT_EQ(eo->get("STOCKUPDDT"_sym).date_value(), rt::ymd_to_day(2026, 12, 28));
    EXPECT_EQ(rt::alltrim(text(*eo, "STOCKIN")), "1");
    eo->skip(1);
    EXPECT_TRUE(eo->eof() || rt::alltrim(text(*eo, "UPC")) != "8901234567899");
    eo->CLOSE();
}

TEST_F(PriceLists, UpcRowsOfTheProductNameAsStored) {
    auto eu = open("EUPC", Value(2), Value("EU_NM"));
    add(*eu, {{"ITEMCODE", Value("I1")}, {"UPC", Value("U1")}, {"SKU", Value("PCM 500 10S")},
              {"PDNAME", Value("PARACETAMOL 500")}});
    add(*eu, {{"ITEMCODE", Value("I2")}, {"UPC", Value("U2")}, {"SKU", Value("PCM 500 15S")},
              {"PDNAME", Value("PARACETAMOL 500")}});
    add(*eu, {{"ITEMCODE", Value("I3")}, {"UPC", Value("U3")}, {"PDNAME", Value("PARACETAMOL 5000")}});
    eu->CLOSE();
    const auto rows = upcs_for_name("PARACETAMOL 500");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rt::alltrim(rows[1].upc), "U2");
    EXPECT_TRUE(upcs_for_name("DOLO 650").empty());
}

}  // namespace

// The purchase order window's price and UPC lists over a company's online
// service tables, supplier and product masters and discount master: landing
// costs with each supplier's own discount, the shortfall and staleness
// marks, and the offers of a service answer stored in EORDER, or none of a
// malformed one.
#include "exchange/online/pricelist.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/net/test_servers.h"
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
        // The supplier of the service's new offers; "OMB-NE" is another.
        add(*sup, {{"SUCODE", Value("S03")}, {"SUNAME", Value("NEW DISTRIBUTORS")}, {"ESUP", Value("OMB-NEW")}});
        add(*sup, {{"SUCODE", Value("S04")}, {"SUNAME", Value("NE AGENCIES")}, {"ESUP", Value("OMB-NE")}});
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

const char* kNewOffer =
    "OMB-NEW|8901234567899|SUPPCODE12|Cough Syrup|100ml|45.5|10|2|1|5|01/12/2026|31/03/2027|10+2|1|"
    "28/12/2026 14:05:00|60|30||0";

TEST_F(PriceLists, AnswerLinesStoredWhole) {
    const StoredOffers s = store_offers({kNewOffer, "", "  "}, {"8901234567899       "});
    EXPECT_EQ(s.stored, 1);
    EXPECT_TRUE(s.errors.empty());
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

// Hostile answers of the service, each a whole offer and then one line
// with one field wrong, from the HTTPS test server through the call that
// stores them: nothing reaches EORDER, and one message names the operation,
// the line and the field.
TEST_F(PriceLists, AMalformedAnswerStoresNothingAndNamesItsField) {
    const auto with_all = [](std::vector<std::pair<size_t, std::string>> changes) {
        std::vector<std::string> f;
        const std::string line = kNewOffer;
        for (size_t at = 0;;) {
            const size_t bar = line.find('|', at);
            f.push_back(line.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
            if (bar == std::string::npos) break;
            at = bar + 1;
        }
        for (const auto& [field, value] : changes) f.at(field - 1) = value;
        std::string out;
        for (size_t i = 0; i < f.size(); ++i) out += (i ? "|" : "") + f[i];
        return out;
    };
    const auto with = [&](size_t field, const std::string& value) { return with_all({{field, value}}); };
    // Another known supplier's offer, so that it is no repeat of line 1.
    const auto other = [&](size_t field, const std::string& value) {
        return with_all({{1, "OMB-NE"}, {field, value}});
    };
    struct Case {
        std::string line, fault;
    } cases[] = {
        {with(1, std::string(21, 'S')), "field 1 (the supplier's id) holds 21 characters, more than the 20 of ESUP"},
        {with(3, std::string(21, 'C')),
         "field 3 (the supplier's product code) holds 21 characters, more than the 20 of SUPPDCODE"},
        {with(4, std::string(41, 'N')),
         "field 4 (the supplier's product name) holds 41 characters, more than the 40 of SUPPDNAME"},
        {with(4, "Cough\x01Syrup"), "field 4 (the supplier's product name) holds a control character"},
        {with(5, "100ml x 10 bottles"),
         "field 5 (the supplier's pack) holds 18 characters, more than the 10 of SUPPDPACK"},
        {with(6, "1234567890"), "field 6 (the price) is 1234567890 and RATE holds at most 999999999.99"},
        {with(6, "abc"), "field 6 (the price) is no number"},
        {with(7, std::string(400, '9')),
         "field 7 (the scheme quantity) is " + std::string(24, '9') + "... and SCHBASEQTY holds at most 9999999.99"},
        {with(10, "1000"), "field 10 (the scheme percentage) is 1000 and SCHPERCENT holds at most 999.99"},
        {with(11, "31/04/2026"), "field 11 (the scheme start) is no date (dd/mm/yyyy)"},
        {with(12, "2027-03-31"), "field 12 (the scheme end) is no date (dd/mm/yyyy)"},
        {with(13, std::string(51, 'r')),
         "field 13 (the scheme remarks) holds 51 characters, more than the 50 of SCHREMARK"},
        {with(14, "100"), "field 14 (the stock availability) holds 3 characters, more than the 2 of STOCKIN"},
        {with(15, "28/12/2026 14:05:00" + std::string(12, 'x')),
         "field 15 (the stock update) holds 31 characters, more than the 30 of UPDDTTM"},
        {with(15, "99/99/9999 10:00"), "field 15 (the stock update) is no date (dd/mm/yyyy)"},
        {with(16, "-99999999999"), "field 16 (the MRP) is -99999999999 and MRP holds at most 999999999.99"},
        // A number in exponent form is read whole: past its column, refused.
        {with(17, "12.5e99"), "field 17 (the stock quantity) is 12.5e99 and STOCKQTY holds at most 9999999.99"},
        {std::string(kNewOffer).substr(0, std::string(kNewOffer).rfind('|')), "holds 17 fields, not 19"},
        // What a column may hold beyond its width: no amount, quantity or
        // percentage below 0, a percentage at most 100, no empty key.
        {with(6, "-45.5"), "field 6 (the price) is -45.5 and cannot be below 0"},
        {with(17, "-3"), "field 17 (the stock quantity) is -3 and cannot be below 0"},
        {with(10, "-5"), "field 10 (the scheme percentage) is -5 and cannot be below 0"},
        {with(10, "150"), "field 10 (the scheme percentage) is 150 and a percentage is at most 100"},
        {with(8, "-1"), "field 8 (the free quantity) is -1 and cannot be below 0"},
        {with(16, "-60"), "field 16 (the MRP) is -60 and cannot be below 0"},
        {with(1, ""), "field 1 (the supplier's id) is empty"},
        {with(2, "   "), "field 2 (the UPC) is empty"},
        // A scheme's dates within the program's, its end not before its start.
        {with_all({{11, "31/12/9999"}, {12, "01/01/0001"}}),
         "field 11 (the scheme start) is 31/12/9999, outside the dates 01/01/1900 to 31/12/2099"},
        {with(12, "01/01/0001"), "field 12 (the scheme end) is 01/01/0001, outside the dates 01/01/1900 to 31/12/2099"},
        {with_all({{11, "31/03/2027"}, {12, "01/12/2026"}}),
         "field 12 (the scheme end) is 01/12/2026, before the scheme start 31/03/2027"},
        {with(15, "01/01/0001 10:00"),
         "field 15 (the stock update) is 01/01/0001, outside the dates 01/01/1900 to 31/12/2099"},
        // Offers for what was asked, from known suppliers, once each.
        {with(2, "8901234567800"), "field 2 (the UPC) is 8901234567800, a product not asked for"},
        {with(1, "OMB-NOBODY"),
         "field 1 (the supplier's id) is OMB-NOBODY, the id of no supplier of the supplier master"},
        {with(1, "OMB-NEW "), "repeats the offer of line 1 (OMB-NEW for 8901234567899)"},
        {with(6, "40"), "repeats the offer of line 1 (OMB-NEW for 8901234567899)"},
        // An exponent cut short is no number; one written whole is read whole.
        {other(6, "4.55e"), "field 6 (the price) is no number"},
        {other(6, "4.55e1"), ""},
    };
    std::string json = "{";
    for (size_t i = 0; i < std::size(cases); ++i)
        json += (i ? ", " : "") + nettest::json_text("/c" + std::to_string(i) + "/COMPARESUPPLIERSSTR") +
                ": {\"body\": " + nettest::json_text(std::string(kNewOffer) + "\r\n" + cases[i].line + "\r\n") + "}";
    json += ", \"/many/COMPARESUPPLIERSSTR\": {\"size\": 400004, \"announce\": false, \"line\": \"x\"}}";
    nettest::Certificate::trust();
    nettest::HttpServer server;
    server.start_https(json);
    const auto rows = [&] {
        auto eo = open("EORDER", Value(true));
        int n = 0;
        for (eo->go_top(); !eo->eof(); eo->skip(1)) ++n;
        eo->CLOSE();
        return n;
    };
    const int before = rows();
    int stored = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.line);
        const OrderService svc{server.url("/c" + std::to_string(i))};
        const StoredOffers s = FILLDATAINTABLE(svc, "STORE0042", "pw", {"8901234567899"});
        if (c.fault.empty()) {
            EXPECT_EQ(s.stored, 2);
            EXPECT_TRUE(s.errors.empty());
            stored += 2;
            auto eo = open("EORDER", Value(true), Value("OD_UPC"));
            ASSERT_TRUE(eo->seek(Value(std::string("8901234567899       OMB-NE  ")), false));
            EXPECT_EQ(rt::alltrim(text(*eo, "ESUP")), "OMB-NE");
            EXPECT_DOUBLE_EQ(number(*eo, "RATE"), 45.5);
            eo->CLOSE();
            continue;
        }
        EXPECT_EQ(s.stored, 0);
        ASSERT_EQ(s.errors.size(), 1u);
        EXPECT_EQ(s.errors[0],
                  "COMPARESUPPLIERSSTR: the online service's answer was refused, nothing of it was taken: line 2 " + c.fault);
        EXPECT_EQ(rows(), before + stored);
    }
    // More lines than any answer holds: refused before they are read.
    const StoredOffers many = FILLDATAINTABLE(OrderService{server.url("/many")}, "STORE0042", "pw", {"8901234567899"});
    EXPECT_EQ(many.stored, 0);
    ASSERT_EQ(many.errors.size(), 1u);
    EXPECT_NE(many.errors[0].find("COMPARESUPPLIERSSTR: the online service's answer was refused"), std::string::npos);
    EXPECT_NE(many.errors[0].find("more than 200000 lines"), std::string::npos) << many.errors[0];
    EXPECT_EQ(rows(), before + stored);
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

// A product's recent purchases over this year's company and last year's
// (its own folder Y2023): the best supplier of the last three purchase
// lines and the rows of the last-receipts grid, with figures worked out by
// hand.
#include "trade/inquiryqx/lastpurchases.h"

#include <filesystem>

#include "admin/register.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "trade/testkit.h"

using namespace tradetest;

namespace lastpurchases_test {

// One purchase-side line of the stock ledger with its header.
struct Buy {
    const char* series;  // P invoice, K challan, Q cash purchase, I a sale
    int number;
    Value day;
    const char* supplier;  // nullptr: no header written
    double rate;
    double base = 0, free = 0;
    double qty1 = 10;
};

class LastPurchases : public TradeFixture {
protected:
    const char* edition() const override { return "QX"; }
    const std::string am01 = rt::padr("AM01", 12);

    void SetUp() override {
        TradeFixture::SetUp();
        admin::register_classes();
        set_global("APPID"_sym, Value());  // company folders lie under the default folder
        set_sys("PILAST3HIST"_sym, Value(false));
        std::filesystem::create_directories(dir.file("Y2023"));
        auto list = open("COMPANY", Value(2));
        add(*list, {{"COISNO", Value("7")},
                    {"CONAME", Value("Sai Pharma 2023-24")},
                    {"CODIR", Value("Y2023")},
                    {"COSTARTDT", date(2023, 4, 1)},
                    {"COENDDT", date(2024, 3, 31)}});
        list->CLOSE();
        suppliers({{"S1", "SAI AGENCIES"}, {"S2", "MEHTA DISTRIBUTORS"}, {"S3", "RAJ PHARMA"}, {"B 7", "B SEVEN CO"}});
        batch("AM01", "B 01", {{"BHMRP", Value(25.50)}, {"BHNPRICE", Value(11.25)}});
        // 5 % tax booked to its own account: the net rate leaves it out.
        tax("PV",
            {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(5)}, {"TXPOSTAC", Value("PUR")}, {"TXTAXAC", Value("VAT")}});
    }

    void last_year(bool on) {
        set_global("LASTYEARCOIS"_sym, Value(on ? "7" : ""));
        set_sys("LASTYEARCOIS"_sym, Value(on ? "7" : ""));
    }
    void suppliers(std::initializer_list<std::pair<const char*, const char*>> list) {
        auto t = open("SUPPLIER", Value(2));
        for (const auto& [code, name] : list) add(*t, {{"SUCODE", Value(code)}, {"SUNAME", Value(name)}});
        t->CLOSE();
    }
    // Writes the lines (and their headers) into the folder: "" this year's.
    void year(const std::string& folder, std::initializer_list<Buy> buys) {
        const std::string here = rt::settings().default_dir;
        if (!folder.empty()) rt::settings().default_dir = dir.win() + folder + "\\";
        auto stock = open("C_STOCK");
        auto invoices = open("C_PIHDR");
        auto challans = open("C_PKHDR");
        for (const Buy& b : buys) {
            const std::string sr = b.series;
            add(*stock, {{"STSR", Value(b.series)},
                         {"STSEQSR", Value("A")},
                         {"STSEQNO", Value(b.number)},
                         {"STISEQNO", Value("01")},
                         {"STDATE", b.day},
                         {"PDCD", Value("AM01")},
                         {"BHNO", Value("B 01")},
                         {"TOTQTY1", Value(b.qty1)},
                         {"TOTQTY2", Value(0)},
                         {"CONVFACTOR", Value(10)},
                         {"SCHBASEQTY", Value(b.base)},
                         {"SCHFREEQTY", Value(b.free)},
                         {"TXCD", Value("PV")},
                         {"RATE", Value(b.rate)}});
            if (!b.supplier) continue;
            if (sr == "P")
                add(*invoices, {{"SUPCD", Value(b.supplier)},
                                {"PHSSR", Value("A")},
                                {"PHSEQNO", Value(b.number)},
                                {"PHDATE", b.day}});
            else if (sr == "K" || sr == "Q")
                add(*challans, {{"SUPCD", Value(b.supplier)},
                                {"LHSSR", Value("A")},
                                {"LHSEQNO", Value(b.number)},
                                {"LHDATE", b.day}});
        }
        for (auto* t : {&stock, &invoices, &challans}) (*t)->CLOSE();
        rt::settings().default_dir = here;
    }
    std::string best(Value day) {
        Value d(rt::create("LASTPURCHASEDETAIL"_sym, {Value(), Value(), Value(), Value(taxes), Value(batches)}));
        const std::string s = rt::string_or_empty(rt::send(d, "GETBESTSUPPLIERST"_sym, {Value(am01), day}));
        rt::send(d, "DESTROY"_sym, {Value(true), Value(true), Value(true), Value(false), Value(false)});
        // The caller's own tables stay open.
        EXPECT_TRUE(taxes->used() && batches->used());
        return s;
    }
    // Each row as "entry|date|qty1|base|free|rate|mrp|net|supplier".
    static std::vector<std::string> shown(const rt::Array& rows) {
        std::vector<std::string> out;
        for (size_t i = 1; i <= rows.size(); ++i) {
            const rt::Array r = rows.get(i).array_value();
            auto n = [&](size_t k) { return rt::alltrim(rt::str(r.get(k))); };
            out.push_back(rt::string_or_empty(r.get(11)) + "|" + rt::dtos(r.get(12).date_value()) + "|" + n(1) + "|" +
                          n(3) + "|" + n(4) + "|" + n(7) + "|" + n(8) + "|" + n(10) + "|" +
                          rt::rtrim(rt::string_or_empty(r.get(13))));
        }
        return out;
    }
    rt::Array receipts(bool free_only = false, const char* caller = "P") {
        auto stock = open("C_STOCK");
        auto invoices = open("C_PIHDR");
        auto challans = open("C_PKHDR");
        auto sups = open("SUPPLIER");
        invoices->SETORDER(Value("PH_NO"), Value());
        challans->SETORDER(Value("LH_NO"), Value());
        sups->SETORDER(Value("SU_CD"), Value());
        stock->SETORDER(Value("ST_NO"), Value());
        stock->go_to(2);
        invoices->go_to(1);
        const Value order = rt::send(*stock, "INDEXORD"_sym);
        const rt::Array rows = trade::GETLASTPIDTL({Value(am01), Value(caller), Value(invoices), Value(challans),
                                                    Value(stock), Value(sups), Value(free_only)});
        // The caller's tables stand where they stood.
        EXPECT_EQ(stock->recno(), 2);
        EXPECT_EQ(rt::str(rt::send(*stock, "INDEXORD"_sym)), rt::str(order));
        EXPECT_EQ(invoices->recno(), 1);
        for (auto* t : {&stock, &invoices, &challans, &sups}) (*t)->CLOSE();
        return rows;
    }
};

}  // namespace lastpurchases_test

using namespace lastpurchases_test;

// 1 April rate 10 (S1), 5 May rate 9 (S2), 9 June rate 9 (S3), a sale on
// 20 May between them: the cheapest of the three, the newest of equal rates.
TEST_F(LastPurchases, BestSupplierIsTheNewestOfTheCheapestOfTheLastThree) {
    last_year(false);
    year("", {{"P", 1, date(2024, 4, 1), "S1", 10},
              {"K", 2, date(2024, 5, 5), "S2", 9},
              {"I", 3, date(2024, 5, 20), nullptr, 7},
              {"P", 4, date(2024, 6, 9), "S3", 9}});
    struct Case {
        Value day;
        const char* supplier;
    } cases[] = {
        {date(2024, 6, 30), "S3     "},  // 9 June, 5 May tie at 9: the newer wins
        {date(2024, 6, 9), "S3     "},   // a purchase on the date counts
        {date(2024, 6, 8), "S2     "},   // one the day after does not
        {date(2024, 5, 4), "S1     "},   // only 1 April
        {date(2024, 3, 31), "       "},  // nothing on or before
    };
    for (const Case& c : cases) EXPECT_EQ(best(c.day), c.supplier) << rt::dtos(c.day.date_value());
}

// Only three purchase lines are compared: a cheaper fourth one back does
// not count, and a scheme's free goods lower the net rate (10 charged + 2
// free at 12 cost 120 for 12 units: 10 each, below 10.50).
TEST_F(LastPurchases, BestSupplierComparesThreeLinesAtTheirNetRate) {
    last_year(false);
    year("", {{"P", 1, date(2024, 4, 2), "S1", 5},
              {"P", 2, date(2024, 4, 10), "S2", 12, 10, 2, 12},
              {"P", 3, date(2024, 5, 1), "S3", 10.50},
              {"K", 4, date(2024, 6, 1), "B 7", 11}});
    EXPECT_EQ(best(date(2024, 6, 30)), "S2     ");
}

// A purchase whose header names no supplier (or has none) gives blanks when
// it is the cheapest.
TEST_F(LastPurchases, BestSupplierOfABlankSupplierCodeIsBlank) {
    last_year(false);
    year("", {{"P", 1, date(2024, 4, 2), "S1", 12}, {"P", 2, date(2024, 5, 2), "", 8}});
    EXPECT_EQ(best(date(2024, 6, 30)), "       ");
    year("", {{"P", 3, date(2024, 6, 2), nullptr, 7}});
    EXPECT_EQ(best(date(2024, 6, 30)), "       ");
}

// One purchase this year: last year's two newest are compared with it, the
// cheapest (10.50 from "B 7") wins; its older 5.00 is a fourth line. With
// two purchases this year last year is not read.
TEST_F(LastPurchases, BestSupplierLooksBackIntoLastYearForTooFewLines) {
    last_year(true);
    year("Y2023", {{"P", 40, date(2023, 5, 1), "S2", 5},
                   {"K", 41, date(2023, 9, 1), "B 7", 10.50},
                   {"P", 42, date(2024, 2, 1), "S3", 12}});
    year("", {{"P", 1, date(2024, 4, 20), "S1", 11}});
    EXPECT_EQ(best(date(2024, 6, 30)), "B 7    ");
    year("", {{"P", 2, date(2024, 5, 20), "S2", 11.50}});
    EXPECT_EQ(best(date(2024, 6, 30)), "S1     ");
    EXPECT_EQ(rt::settings().default_dir, dir.win());
}

// A configured last year without its ledger: the box at creation, this
// year alone after it.
TEST_F(LastPurchases, MissingLastYearDataIsSaidOnceAndThisYearServes) {
    last_year(true);
    std::filesystem::remove_all(dir.file("Y2023"));
    year("", {{"P", 1, date(2024, 4, 20), "S1", 11}});
    EXPECT_EQ(best(date(2024, 6, 30)), "S1     ");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Data for Last year Co. not available");
    ui.shown.clear();
}

// Five purchases, a sale and a return among them: the two (or three) newest
// purchases, newest first, with the batch's MRP and net price and the
// supplier's name; a cash purchase's supplier comes from the challans.
TEST_F(LastPurchases, ReceiptsListTheNewestPurchasesOnly) {
    last_year(false);
    year("", {{"P", 1, date(2024, 4, 2), "S1", 12},
              {"K", 2, date(2024, 4, 10), "S2", 11, 10, 2, 12},
              {"P", 42, date(2024, 5, 1), "S3", 10.50},
              {"Q", 4, date(2024, 6, 1), "B 7", 11.25},
              {"I", 5, date(2024, 6, 5), nullptr, 14},
              {"T", 6, date(2024, 6, 7), nullptr, 11},
              {"P", 7, date(2024, 6, 9), "S9", 12.75}});
    EXPECT_EQ(shown(receipts()),
              (std::vector<std::string>{"P-A000007|20240609|10|0.00|0.00|12.75|25.50|11.25|",
                                        "Q-A000004|20240601|10|0.00|0.00|11.25|25.50|11.25|B SEVEN CO"}));
    set_sys("PILAST3HIST"_sym, Value(true));
    const auto three = shown(receipts(false, "K"));
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[2], "P-A000042|20240501|10|0.00|0.00|10.50|25.50|11.25|RAJ PHARMA");
    // Free lines only: the scheme line of 10 April alone.
    EXPECT_EQ(shown(receipts(true)),
              (std::vector<std::string>{"K-A000002|20240410|12|10.00|2.00|11.00|25.50|11.25|MEHTA DISTRIBUTORS"}));
}

// One purchase this year: the list goes on with last year's newest, whose
// names and batches come from last year's tables (a batch it lacks: 0).
TEST_F(LastPurchases, ReceiptsGoOnIntoLastYear) {
    last_year(true);
    year("Y2023", {{"P", 40, date(2023, 5, 1), "S2", 5}, {"K", 41, date(2023, 9, 1), "S1", 10.50}});
    const std::string here = rt::settings().default_dir;
    rt::settings().default_dir = dir.win() + "Y2023\\";
    suppliers({{"S1", "SAI AGENCIES 2023"}});
    rt::settings().default_dir = here;
    year("", {{"P", 1, date(2024, 4, 20), "S1", 11}});
    EXPECT_EQ(shown(receipts()),
              (std::vector<std::string>{"P-A000001|20240420|10|0.00|0.00|11.00|25.50|11.25|SAI AGENCIES",
                                        "K-A000041|20230901|10|0.00|0.00|10.50|0.00|0.00|SAI AGENCIES 2023"}));
    EXPECT_EQ(rt::settings().default_dir, here);
}

TEST_F(LastPurchases, ReceiptsOfAProductNeverBoughtAreNone) {
    last_year(false);
    year("", {{"I", 1, date(2024, 4, 20), nullptr, 11}});
    EXPECT_EQ(receipts().size(), 0u);
}

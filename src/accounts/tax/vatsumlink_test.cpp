// The VAT summary drill-down's sums over a company's voucher headers and
// lines: months in the order they are first met, code by code; the same
// month of two years in one row; debits and credits of a voucher netted;
// the document list a voucher opens.
#include "accounts/tax/vatsumlink.h"

#include <gtest/gtest.h>

#include "accounts/testkit.h"
#include "platform/runtime/date.h"

namespace vatsumlinktest {

using namespace accountstest;
namespace vs = accounts::vatsumlink;

int32_t vslday(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

// A small company in which VAT4 is the account being summed. Each VAT4 amount is chosen so that a
// voucher wrongly taken in or left out changes a total, and the tests' expected figures are sums
// of these amounts: change one here and they must change too.
class VatSumLink : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* t : {"GLHDR", "GLDTL"}) check(t);
        // Sales of principal 1: series 1C1 in May and June, 1S1 in April of
        // two years; a purchase and a voucher of no document letter.
        voucher("1C1", "000010", vslday(2008, 5, 3), "C 01", {{"VAT4", 40}, {"SALES", 1000}, {"C 01", -1040}});
        voucher("1C1", "000011", vslday(2008, 5, 20), "C 02", {{"VAT4", 80}, {"C 02", -80}});
        voucher("1C1", "000012", vslday(2008, 6, 1), "C 01", {{"VAT4", 20}, {"C 01", -20}});
        // Two lines on the account in one voucher, 400 and -100, which must come out as 300 in a
        // single row.
        voucher("1S1", "000123", vslday(2008, 4, 15), "D1", {{"VAT4", 400}, {"VAT4", -100}, {"D1", -300}});
        // The same day as 000123, so the two share a row by date but not by voucher.
        voucher("1S1", "000124", vslday(2008, 4, 15), "D2", {{"VAT4", 50}, {"D2", -50}});
        // A second April, a year later, to show that months are matched without their year.
        voucher("1S1", "000200", vslday(2009, 4, 2), "D1", {{"VAT4", 10}, {"D1", -10}});
        voucher("1P1", "000001", vslday(2008, 5, 4), "S1", {{"VAT4", -999}, {"S1", 999}});
        voucher("1X1", "000001", vslday(2008, 5, 4), "S1", {{"VAT4", 777}, {"S1", -777}});
        // Same document letter, number and date as the first voucher, but of principal 2: its 555
        // must never reach a sum, since rows() asks for principal 1.
        voucher("2C1", "000010", vslday(2008, 5, 3), "C 01", {{"VAT4", 555}, {"C 01", -555}});
    }
    void voucher(const char* series, const char* no, int32_t date, const char* party,
                 std::vector<std::pair<const char*, double>> lines) {
        auto h = open("GLHDR");
        double total = 0;
        // The header's amount is the total of the negative lines, made positive: 1040 for the
        // first voucher. summed_rows does not read it.
        for (const auto& l : lines) total += l.second < 0 ? -l.second : 0;
        add(*h, {{"GLVTSERIES", Value(series)},
                 {"GLVHNO", Value(no)},
                 {"GLACISNO", Value(party)},
                 {"GLAMOUNT", Value(total)},
                 {"GLDATE", Value::date(date)}});
        h->CLOSE();
        auto d = open("GLDTL");
        for (const auto& [account, amount] : lines)
            add(*d, {{"GLVTSERIES", Value(series)},
                     {"GLVHNO", Value(no)},
                     {"GLACISNO", Value(account)},
                     {"GLAMOUNT", Value(amount)}});
        d->CLOSE();
    }
    // Opens both tables afresh for each call, because summed_rows changes their order and
    // position, and closes them before the rows are checked.
    std::vector<vs::Row> rows(vs::Kind kind, const std::string& tax_class, int32_t from, int32_t to,
                              const char* account = "VAT4") {
        auto h = open("GLHDR");
        auto d = open("GLDTL");
        auto out = vs::summed_rows(kind, account, vs::series_codes(tax_class, "1"), *h, *d, from, to);
        h->CLOSE();
        d->CLOSE();
        return out;
    }
};

}  // namespace vatsumlinktest

using namespace vatsumlinktest;

TEST_F(VatSumLink, SeriesCodesByTaxClass) {
    // What follows the first two letters of the class, here the rate, has no effect on the codes.
    EXPECT_EQ(vs::series_codes("SI 4%", "1"), (std::vector<std::string>{"1C", "1S", "1A", "1O", "1o", "1m"}));
    EXPECT_EQ(vs::series_codes("PI 12.5%", "K"), (std::vector<std::string>{"KP", "KI", "Kt"}));
    // "CST" is cut to "CS", which has no document letters; an empty class is handled the same way.
    EXPECT_TRUE(vs::series_codes("CST", "1").empty());
    EXPECT_TRUE(vs::series_codes("", "1").empty());
}

TEST_F(VatSumLink, MonthsComeInTheOrderMetAndTwoAprilsShareARow) {
    // Code 1C is walked to its end before 1S, so May and June come ahead of April although April
    // is earlier.
    const auto m = rows(vs::Kind::Month, "SI", vslday(2008, 4, 1), vslday(2009, 4, 30));
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].month, 5);
    EXPECT_EQ(m[0].label, "May-      2008");
    // 40 from voucher 000010 and 80 from 000011.
    EXPECT_DOUBLE_EQ(m[0].amount, 120);
    EXPECT_EQ(m[0].series, "1C1");
    EXPECT_EQ(m[1].label, "June-      2008");
    EXPECT_DOUBLE_EQ(m[1].amount, 20);
    // April 2008 (300 netted, 50) and April 2009 (10), under the year met first.
    EXPECT_EQ(m[2].label, "April-      2008");
    EXPECT_DOUBLE_EQ(m[2].amount, 360);
    EXPECT_EQ(m[2].series, "1S1");

    // Ends on 31 May, which leaves out the June voucher and the second April. The dates of 1C come
    // first, then the one of 1S.
    const auto d = rows(vs::Kind::Date, "SI", vslday(2008, 4, 1), vslday(2008, 5, 31));
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(rt::dtoc(d[0].date), "03/05/2008");
    EXPECT_EQ(rt::dtoc(d[1].date), "20/05/2008");
    EXPECT_EQ(rt::dtoc(d[2].date), "15/04/2008");
    // 400 - 100 from voucher 000123 and 50 from 000124.
    EXPECT_DOUBLE_EQ(d[2].amount, 350);

    // `from` and `to` are the same day, so both bounds must be inclusive for any row to appear.
    const auto v = rows(vs::Kind::Voucher, "SI", vslday(2008, 4, 15), vslday(2008, 4, 15));
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].voucher, "1S1-000123");
    EXPECT_DOUBLE_EQ(v[0].amount, 300);
    // The party comes from the header's account field, not from a line, and is trimmed of the
    // field's padding.
    EXPECT_EQ(rt::rtrim(v[0].party), "D1");
    EXPECT_EQ(v[1].voucher, "1S1-000124");
}

TEST_F(VatSumLink, PurchasesOtherClassesAndOtherAccounts) {
    const auto p = rows(vs::Kind::Voucher, "PI", vslday(2008, 4, 1), vslday(2009, 3, 31));
    // Only 1P1 has a purchase letter: the sales series of the same principal and 1X1 stay out.
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].voucher, "1P1-000001");
    // The sign is kept, so a purchase shows as a negative sum.
    EXPECT_DOUBLE_EQ(p[0].amount, -999);
    // A class without codes gives no rows, as no header is walked.
    EXPECT_TRUE(rows(vs::Kind::Month, "ZZ", vslday(2008, 4, 1), vslday(2009, 3, 31)).empty());
    // Here the sales vouchers do match, but none has a line on VAT12, so no row is begun.
    EXPECT_TRUE(rows(vs::Kind::Month, "SI", vslday(2008, 4, 1), vslday(2009, 3, 31), "VAT12").empty());
    // The period's bounds hold: nothing after June 2008.
    EXPECT_EQ(rows(vs::Kind::Month, "SI", vslday(2008, 5, 4), vslday(2008, 5, 31)).size(), 1u);
}

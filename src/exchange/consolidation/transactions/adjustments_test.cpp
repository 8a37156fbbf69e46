// The adjustment documents: the stock-ledger direction of every series,
// the charged quantity and amounts of a line, and the four documents of a
// branch's year up to the last day.
#include "exchange/consolidation/transactions/adjustments.h"

#include <gtest/gtest.h>

#include "exchange/consolidation/transactions/exporttest.h"
#include "exchange/consolidation/transactions/workfiles.h"
#include "exchange/register.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

// The quantity 2.5 is exact in binary, so the results can be compared without a tolerance.
TEST(AdjustmentRows, TheDirectionOfEachSeries) {
    struct Case {
        char series, sequence;
        double in, out;
    };
    // Each letter stands with the sequence letters that change its outcome. The rows of zeros
    // matter as much as the others: 'U' with 'A', 'm' with 'P' and the lower-case 't' and 'r' must
    // move nothing.
    const Case cases[] = {{'P', 'A', 2.5, 0}, {'K', ' ', 2.5, 0},  {'Q', 'A', 2.5, 0},   {'U', '+', 2.5, 0},
                          {'U', '-', 0, 2.5}, {'U', 'A', 0, 0},    {'M', 'M', 2.5, 0},   {'m', 'P', 0, 0},
                          {'M', 'A', 0, 2.5}, {'N', 'M', 0, 2.5},  {'n', 'e', 0, 0},     {'N', 'A', 2.5, 0},
                          {'T', 'M', 0, 2.5}, {'T', 'P', 0, 0},    {'T', 'A', -2.5, 0},  {'C', 'A', 0, 2.5},
                          {'S', 'b', 0, 2.5}, {'o', 'M', 0, 2.5},  {'i', 'b', 0, 0},     {'o', 'A', 0, -2.5},
                          {'R', 'M', 0, -2.5}, {'t', 'A', 0, 0},   {'r', 'A', 0, 0}};
    for (const Case& c : cases) {
        const consolidation::Direction d = consolidation::adjustment_direction(c.series, c.sequence, 2.5);
        EXPECT_EQ(d.in, c.in) << c.series << c.sequence;
        EXPECT_EQ(d.out, c.out) << c.series << c.sequence;
    }
    // 10 + 2 with 12 moved: 12 * 10 / 12 = 10. The two calls after it have no scheme, so the whole
    // quantity comes back.
    EXPECT_EQ(consolidation::GETCHARGEQTYRETURN(12, 0, 10, 2, 0, "S"), 10);
    EXPECT_EQ(consolidation::GETCHARGEQTYRETURN(2, 5, 0, 0, 0, "P"), 2);  // no factor: the second unit counts 0
    EXPECT_EQ(consolidation::GETCHARGEQTYRETURN(2, 5, 0, 0, 10, "P"), 2.5);
}

class AdjustmentExport : public exporttest::BranchExport {
protected:
    // Every line shares product P1, batch B1, sequence letter A and factor 10. A is a plain
    // letter, so K lines count in and C lines count out; `more` brings the quantities and rates of
    // the single case.
    static void line(DBFSERVER& st, const char* sr, const char* seqsr, int no, const char* item, Value day,
                     std::initializer_list<Cell> more) {
        Row r{{"STSR", Value(sr)},     {"STSEQSR", Value(seqsr)}, {"STSEQNO", Value(no)}, {"STISEQNO", Value(item)},
              {"STDATE", day},         {"PDCD", Value("P1")},     {"BHNO", Value("B1")},  {"STISEQSR", Value("A")},
              {"CONVFACTOR", Value(10)}};
        r.insert(r.end(), more.begin(), more.end());
        add(st, r);
    }
};

TEST_F(AdjustmentExport, TheFourDocumentsOfTheYearUpToTheLastDay) {
    auto products = open("PRODUCT", Value(2));
    // Adjusted by 2 + 5 / 10 = 2.5, the same as its batch B1 below, which is the quantity expected
    // in T1.
    add(*products, {{"PDCODE", Value("P1")}, {"PDNAME", Value("Tablet")}, {"PDPACKING", Value("10")},
                    {"PDLOWUNIT", Value(10.0)}, {"ADJQTY1", Value(2)}, {"ADJQTY2", Value(5)}});
    // The counts 1 and -1 cancel out, so batch B9 must stay out of T1 although it carries an
    // adjustment of 3.
    add(*products, {{"PDCODE", Value("P2")}, {"PDLOWUNIT", Value(10.0)}, {"ADJQTY1", Value(1)}, {"ADJQTY2", Value(-1)}});
    products->CLOSE();
    auto batches = open("BATCH", Value(2));
    add(*batches, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHMRP", Value(60.0)}, {"BHNPRICE", Value(40.0)},
                   {"ADJQTY1", Value(2)}, {"ADJQTY2", Value(5)}});
    add(*batches, {{"BHPDCODE", Value("P2")}, {"BHNO", Value("B9")}, {"ADJQTY1", Value(3)}});
    batches->CLOSE();
    auto taxes = open("TAXTYPE", Value(2));
    // Not on MRP, so the 5% is expected in V.
    add(*taxes, {{"TXSEQNO", Value("V5")}, {"TXRSTRATE", Value(5.0)}, {"TXMRPFLAG", Value(false)}});
    taxes->CLOSE();
    auto challans = open("C_PKHDR", Value(2));
    add(*challans, {{"LHSSR", Value("A")}, {"LHSEQNO", Value(7)}, {"LHDATE", date(2023, 3, 31)}});  // last year
    add(*challans, {{"LHSSR", Value("A")}, {"LHSEQNO", Value(8)}, {"LHDATE", date(2023, 4, 30)}});  // the last day
    challans->CLOSE();
    auto stock = open("C_STOCK", Value(2));
    // Belongs to the challan before the year; if it were counted, the header would show 650
    // instead of 600.
    line(*stock, "K", "A", 7, "01", date(2023, 3, 31), {{"TOTQTY1", Value(5)}, {"RATE", Value(10.0)}});
    // Rate 50, scheme 10% and 2% net discount on 12 of which 2 free: 441.
    line(*stock, "K", "A", 8, "01", date(2023, 4, 30),
         {{"TOTQTY1", Value(12)}, {"RATE", Value(50.0)}, {"SDISCTYPE", Value("%")}, {"SDISCRT", Value(10.0)},
          {"NETDISCRT", Value(2.0)}, {"SCHBASEQTY", Value(10.0)}, {"SCHFREEQTY", Value(2.0)}, {"TXCD", Value("V5")}});
    // Counter sales: one of last year is still reported, one after the last day is not.
    line(*stock, "C", "A", 1, "01", date(2023, 3, 2), {{"TOTQTY1", Value(1)}, {"NETRT", Value(20.0)}});
    // Lies between numbers 1 and 3, so it also shows that a late line is skipped and does not end
    // the series.
    line(*stock, "C", "A", 2, "01", date(2023, 5, 2), {{"TOTQTY1", Value(1)}, {"NETRT", Value(99.0)}});
    // 2 + 5 / 10 = 2.5 at 8 gives a net of 20.
    line(*stock, "C", "A", 3, "01", date(2023, 4, 10), {{"TOTQTY1", Value(2)}, {"TOTQTY2", Value(5)}, {"NETRT", Value(8.0)}});
    stock->CLOSE();

    // The second pass must leave the same rows as the first, which fails if T1 or M3 is not
    // emptied at the start.
    for (int pass = 0; pass < 2; ++pass) ASSERT_EQ(consolidation::EXPORT_ADJUSTMENT(date(2023, 4, 30)), "");
    // In the challan row Q holds all 12 units while S = 5 * 10, U = 0.9 * 10 and A = 441 rest on
    // the 10 charged. D is the last day throughout the dated rows and A2 the line's own date; the
    // batch row has neither.
    EXPECT_EQ(rows("T1", {"C", "D", "P", "B", "Q", "O", "S", "U", "A", "V", "A2", "E3", "E5", "C5"}),
              (std::vector<std::string>{
                  "Ad00002|20230430|P1|B1|12.0000|0.0000|50.00|9.00|441.00|5.00|20230430|K|8|Tablet(10        )",
                  "Ad00003|20230430|P1|B1|0.0000|1.0000|0.00|0.00|20.00|0.00|20230302|C|1|Tablet(10        )",
                  "Ad00003|20230430|P1|B1|0.0000|2.5000|0.00|0.00|20.00|0.00|20230410|C|3|Tablet(10        )",
                  "Ad00005||P1|B1|2.5000|0.0000|0.00|0.00|0.00|0.00||||"}));
    // 600 is 12 * 50 before discounts, 40 the two counter sales of 20 each. Ad00004 is absent
    // because there are no Q lines, and Ad00005 has a header with amount 0 and no letter.
    EXPECT_EQ(rows("M3", {"Z", "C", "D", "Y", "A", "C1"}),
              (std::vector<std::string>{"01|Ad00002|20230430|Purchase Challan|600.00|K",
                                        "01|Ad00003|20230430|Counter Sales|40.00|K",
                                        "01|Ad00005|20230430|Adj.Qty|0.00|"}));
}

// An empty branch is no error: the answer is "" and no header is written for a total of 0.
TEST_F(AdjustmentExport, NothingToReportLeavesBothTablesEmpty) {
    ASSERT_EQ(consolidation::EXPORT_ADJUSTMENT(date(2023, 4, 30)), "");
    EXPECT_TRUE(rows("T1", {"C"}).empty());
    EXPECT_TRUE(rows("M3", {"C"}).empty());
}

}  // namespace

// The opening stock export: one T1 line per batch with an opening
// quantity, the second unit counted through the strip size.
#include "exchange/consolidation/transactions/openingstock.h"

#include <gtest/gtest.h>

#include "exchange/consolidation/transactions/exporttest.h"
#include "exchange/consolidation/transactions/workfiles.h"
#include "exchange/register.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

class OpeningStock : public exporttest::BranchExport {};

// Four batches go in and three lines must come out. Each batch shows a different case of the
// quantity rule, and the products differ in whether their group and category exist.
TEST_F(OpeningStock, OneLinePerBatchWithAnOpeningQuantity) {
    auto groups = open("GROUP", Value(2));
    add(*groups, {{"GPCODE", Value("G1")}, {"GPNAME", Value("Sun & Moon's")}});
    groups->CLOSE();
    auto cats = open("CATMST", Value(2));
    add(*cats, {{"PDCATCD", Value("TAB")}, {"PDCATNAME", Value("Tablets")}});
    cats->CLOSE();
    auto products = open("PRODUCT", Value(2));
    // The name and the packing in brackets make 40 + 12 = 52 characters, which puts the cut of C5
    // inside the packing.
    add(*products, {{"PDCODE", Value("P1")}, {"PDNAME", Value(std::string(40, 'N'))}, {"PDPACKING", Value("10X10 STRP")},
                    {"PDLOWUNIT", Value(10.0)}, {"PDGPCODE", Value("G1")}, {"PDCATCD", Value("TAB")}});
    // The group code NONE has no row and the category is not given at all, so both names must come
    // out blank.
    add(*products, {{"PDCODE", Value("P2")}, {"PDNAME", Value("Syrup ")}, {"PDPACKING", Value("100ML")},
                    {"PDLOWUNIT", Value(3.0)}, {"PDGPCODE", Value("NONE")}});
    add(*products, {{"PDCODE", Value("P3")}, {"PDNAME", Value("Loose")}, {"PDLOWUNIT", Value(0.0)}});
    products->CLOSE();
    auto batches = open("BATCH", Value(2));
    add(*batches, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHOPQTY", Value(5.0)}, {"BHOPQTY2", Value(5.0)},
                   {"BHNPRICE", Value(8.0)}, {"BHMRP", Value(12.0)}, {"PURRTINCTX", Value(true)}});
    // 3 and -3 add up to 0, so B2 must leave no line.
    add(*batches, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B2")}, {"BHOPQTY", Value(3.0)}, {"BHOPQTY2", Value(-3.0)}});
    add(*batches, {{"BHPDCODE", Value("P2")}, {"BHNO", Value("B3")}, {"BHOPQTY2", Value(1.0)}, {"BHNPRICE", Value(10.0)}});
    // With a strip size of 0 the 4 loose units count as quantity 0.0000, yet the line stays and A4
    // still shows 4.
    add(*batches, {{"BHPDCODE", Value("P3")}, {"BHNO", Value("B4")}, {"BHOPQTY2", Value(4.0)}, {"BHNPRICE", Value(1.0)}});
    batches->CLOSE();

    // The second run has to empty T1 first; if it only added, six rows would be read back instead
    // of three.
    for (int pass = 0; pass < 2; ++pass) ASSERT_EQ(consolidation::EXPORT_PRODUCT(), "");
    auto t1 = open("T1");
    std::vector<std::string> rows;
    for (t1->go_top(); !t1->eof(); t1->skip(1)) {
        std::string line;
        for (const char* f : {"Z", "C", "D", "A2", "P", "B", "Q", "A", "A3", "A4", "E8", "B2", "F1", "F2"})
            line += (line.empty() ? "" : "|") + shown(t1->get(rt::Symbol(f)));
        rows.push_back(line);
    }
    t1->go_top();
    EXPECT_EQ(text(*t1, "C5"), std::string(40, 'N') + "(10X10 STR");  // 52 characters, 50 kept
    t1->CLOSE();
    // B1 is 5 + 5/10 = 5.5 at 8, so 44.00; B3 is 1/3 rounded to 0.3333 at 10, so 3.33 as shown.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "01|Op00001|20230331|20230331|P1|B1|5.5000|44.00|5|5|10|1|Tablets|Sun & Moon's",
                        "01|Op00001|20230331|20230331|P2|B3|0.3333|3.33|0|1|3|0||",
                        "01|Op00001|20230331|20230331|P3|B4|0.0000|0.00|0|4|0|0||"}));
    // The product code is shown as the field holds it, with its trailing blanks.
    EXPECT_EQ(status_log().back(), "4:Generating Product P3          ");
}

}  // namespace

// The first edition's stock entries printed end to end through their
// default formats to DOS text: a sample distribution to a party, a
// shortage adjustment long enough for two pages, and the other adjustments
// (surplus, breakage/expiry, hold) that share the shortage's format.
#include <gtest/gtest.h>

#include "formats/defaults/printedtrade_testkit.h"

using rt::Value;

namespace printedstockentries_test_cpp {

using namespace docprint_kit;
using namespace printeddocs_kit;
using printedtrade_kit::entry_run;
using printedtrade_kit::EntryLine;

class PrintedStockEntry : public PrintedDocFixture {
protected:
    void SetUp() override {
        PrintedDocFixture::SetUp();
        rt::assign(GOCURCOMPANY, "FAX"_sym, Value("2571299"));
    }
};

const std::vector<EntryLine> kLines = {
    {.product = "P1", .pack = "10x10", .batch = "B2301", .expiry = "06/25", .qty = "5+1", .mrp = 18.5, .value = 71.0},
    {.product = "CGH 12", .pack = "100ML", .batch = "", .expiry = "", .qty = "2", .mrp = 65, .value = 103.0},
    {.product = "VITB", .pack = "1x10", .batch = "VB 12", .expiry = "03/24", .qty = "3", .mrp = 42, .value = 100.8}};

// A sample distribution to a party with its reference document: the boxed
// heading with the title of series "L", the party, the rows with their
// expiry, the tax added and the totals.
TEST_F(PrintedStockEntry, ASampleDistributionToAParty) {
    const int32_t id = create_format("SL", kPlain, {});
    const Pages pages = print_dos(id, "SL", {Document{}}, 79, 36,
                                  entry_run(kLines, {{"STKSR", Value("L")},
                                                     {"MSSERIES", Value("L")},
                                                     {"mseqno", Value("27")},
                                                     {"mDATE", tablestest::date(2024, 5, 14)},
                                                     {"maname", Value("DR. S.  KULKARNI")},
                                                     {"maadd1", Value("Clinic 2, College Road")},
                                                     {"maadd2", Value("Near Bus Stand")},
                                                     {"mastation", Value("Nashik")},
                                                     {"mDocNo", Value("SMP/9")},
                                                     {"mDocdate", tablestest::date(2024, 5, 10)},
                                                     {"madtaxamt", Value(13.7)},
                                                     {"mtotqty", Value(10)}}));
    expect_dos(pages, {page(R"~(
┌─────────────────────────────────────────────────────────────────────────────┐
│C.S.T.  : 27/1234/C          Sample Distribution      PHONE:(O) 2571234      │
│LST No: 27/1234/V                                           (R) 2579876      │
│D.L.No. : 20B-NSK-101                                 FAX NO.2571299         │
│      SHREE GANESH DISTRIBUTORS        │
│                         12, Main Road,Canada Corner                         │
│                                Nashik-422005                                │
├─────────────────────────────────────────┬───────────────────────────────────┤
│M/s DR. S.  KULKARNI                     │No.         L27                    │
│    Clinic 2, College Road               │Date        14/05/2024             │
│    Near Bus Stand Nashik                │Doc No.  SMP/9      Dt. 10/05/2024 │
├─────────────────────────────────────────┴───────────────────────────────────┤
│Sno PRODUCT.                      Packing Batch No.    M.R.P.      Expiry Qty.+F/R │
└─────────────────────────────────────────────────────────────────────────────┘
 1   PARACET 500 TAB               10x10   B2301         18.50       06/25   5+1
 2   COUGH SYRUP 100ML             100ML                 65.00                2
 3   VIT B  COMPLEX CAP            1x10    VB 12         42.00       03/24    3
|
 Add Tax Amount         13.70
Total Items:  3 Total Qty:    10.00)~")});
}

// A shortage of twenty rows on the page of 36 lines that the format sets:
// the header and the footer on both pages, the rows' values and the total
// amount in the footer, no party and no reference.
TEST_F(PrintedStockEntry, AShortageAdjustmentOverTwoPages) {
    const int32_t id = create_format("HR", kPlain, {});
    std::vector<EntryLine> lines;
    double total = 0, qty = 0;
    for (int i = 0; i < 20; ++i) {
        lines.push_back(kLines[i % 3]);
        total += lines.back().value;
    }
    // The charged quantity, free goods left out.
    for (const EntryLine& l : lines) qty += std::stod(l.qty);
    const Pages pages = print_dos(id, "HR", {Document{}}, 79, 36,
                                  entry_run(lines, {{"STKSR", Value("H")},
                                                    {"MSSERIES", Value("H")},
                                                    {"mseqno", Value("4")},
                                                    {"mDATE", tablestest::date(2024, 5, 31)},
                                                    {"madtaxamt", Value(-8.25)},
                                                    {"mtotqty", Value(qty)},
                                                    {"mtotamt", Value(round2(total))}}));
    expect_dos(pages, {page(R"~(
┌─────────────────────────────────────────────────────────────────────────────┐
│C.S.T.  : 27/1234/C               Shortage            PHONE:(O) 2571234      │
│LST No: 27/1234/V                                           (R) 2579876      │
│D.L.No. : 20B-NSK-101                                 FAX NO.2571299         │
│      SHREE GANESH DISTRIBUTORS        │
│                         12, Main Road,Canada Corner                         │
│                                Nashik-422005                                │
├─────────────────────────────────────────┬───────────────────────────────────┤
│                                         │No.         H4                     │
│                                         │Date        31/05/2024             │
│                                         │                                   │
├─────────────────────────────────────────┴───────────────────────────────────┤
│Sno PRODUCT.                      Packing Batch No.    M.R.P. Qty.+F/R  A M O U N T│
└─────────────────────────────────────────────────────────────────────────────┘
 1   PARACET 500 TAB               10x10   B2301         18.50   5+1           71.00
 2   COUGH SYRUP 100ML             100ML                 65.00    2           103.00
 3   VIT B  COMPLEX CAP            1x10    VB 12         42.00    3           100.80
 4   PARACET 500 TAB               10x10   B2301         18.50   5+1           71.00
 5   COUGH SYRUP 100ML             100ML                 65.00    2           103.00
 6   VIT B  COMPLEX CAP            1x10    VB 12         42.00    3           100.80
 7   PARACET 500 TAB               10x10   B2301         18.50   5+1           71.00
 8   COUGH SYRUP 100ML             100ML                 65.00    2           103.00
 9   VIT B  COMPLEX CAP            1x10    VB 12         42.00    3           100.80
 10  PARACET 500 TAB               10x10   B2301         18.50   5+1           71.00
 11  COUGH SYRUP 100ML             100ML                 65.00    2           103.00
 12  VIT B  COMPLEX CAP            1x10    VB 12         42.00    3           100.80
 13  PARACET 500 TAB               10x10   B2301         18.50   5+1           71.00
 14  COUGH SYRUP 100ML             100ML                 65.00    2           103.00
 15  VIT B  COMPLEX CAP            1x10    VB 12         42.00    3           100.80
 16  PARACET 500 TAB               10x10   B2301         18.50   5+1           71.00
|
Less Tax Amount          8.25
Total Items: 20 Total Qty:    67.00 Total Amount :     1822.80)~"),
                       page(R"~(
┌─────────────────────────────────────────────────────────────────────────────┐
│C.S.T.  : 27/1234/C               Shortage            PHONE:(O) 2571234      │
│LST No: 27/1234/V                                           (R) 2579876      │
│D.L.No. : 20B-NSK-101                                 FAX NO.2571299         │
│      SHREE GANESH DISTRIBUTORS        │
│                         12, Main Road,Canada Corner                         │
│                                Nashik-422005                                │
├─────────────────────────────────────────┬───────────────────────────────────┤
│                                         │No.         H4                     │
│                                         │Date        31/05/2024             │
│                                         │                                   │
├─────────────────────────────────────────┴───────────────────────────────────┤
│Sno PRODUCT.                      Packing Batch No.    M.R.P. Qty.+F/R  A M O U N T│
└─────────────────────────────────────────────────────────────────────────────┘
 17  COUGH SYRUP 100ML             100ML                 65.00    2           103.00
 18  VIT B  COMPLEX CAP            1x10    VB 12         42.00    3           100.80
 19  PARACET 500 TAB               10x10   B2301         18.50   5+1           71.00
 20  COUGH SYRUP 100ML             100ML                 65.00    2           103.00
|
Less Tax Amount          8.25
Total Items: 20 Total Qty:    67.00 Total Amount :     1822.80)~")});
}

// Surplus, breakage/expiry and hold print through the shortage's format;
// the title follows the entry's series letter (centred in its 19 columns),
// and a tax added shows as such.
TEST_F(PrintedStockEntry, TheOtherAdjustmentsPrintTheirOwnTitleThroughTheSharedFormat) {
    struct Case {
        const char* type;
        const char* letter;
        const char* title;  // the 19 columns of the title cell
    };
    const Case cases[] = {{"SU", "U", "      Surplus      "},
                          {"EB", "B", "  Brk/Exp.Details  "},
                          {"HD", "D", "   Hold-Release    "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const int32_t id = create_format(c.type, kPlain, {});
        const Pages pages = print_dos(id, c.type, {Document{}}, 79, 36,
                                      entry_run({kLines[0]}, {{"STKSR", Value(c.letter)},
                                                              {"MSSERIES", Value(c.letter)},
                                                              {"mseqno", Value("12")},
                                                              {"mDATE", tablestest::date(2024, 6, 3)},
                                                              {"madtaxamt", Value(3.55)},
                                                              {"mtotqty", Value(5)},
                                                              {"mtotamt", Value(71.0)}}));
        const std::string number = std::string(c.letter) + "12    ";
        expect_dos(pages, {page(std::string(R"~(
┌─────────────────────────────────────────────────────────────────────────────┐
│C.S.T.  : 27/1234/C          )~") + c.title + R"~(      PHONE:(O) 2571234      │
│LST No: 27/1234/V                                           (R) 2579876      │
│D.L.No. : 20B-NSK-101                                 FAX NO.2571299         │
│      SHREE GANESH DISTRIBUTORS        │
│                         12, Main Road,Canada Corner                         │
│                                Nashik-422005                                │
├─────────────────────────────────────────┬───────────────────────────────────┤
│                                         │No.         )~" + number + R"~(                │
│                                         │Date        03/06/2024             │
│                                         │                                   │
├─────────────────────────────────────────┴───────────────────────────────────┤
│Sno PRODUCT.                      Packing Batch No.    M.R.P. Qty.+F/R  A M O U N T│
└─────────────────────────────────────────────────────────────────────────────┘
 1   PARACET 500 TAB               10x10   B2301         18.50   5+1           71.00
|
 Add Tax Amount          3.55
Total Items:  1 Total Qty:     5.00 Total Amount :       71.00)~")});
    }
}

}  // namespace printedstockentries_test_cpp

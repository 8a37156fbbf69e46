// Credit/debit notes printed end to end: a note of the kit's company
// through the default format of its kind to DOS text, the pages as they
// come out (the app's Qt tests print the same note to a PDF).
#include <gtest/gtest.h>

#include "formats/defaults/printeddocs_samples.h"

using rt::Value;

namespace printednotes_test_cpp {

using namespace docprint_kit;
using namespace printeddocs_kit;
using namespace printeddocs_samples;

class PrintedNote : public PrintedDocFixture {
protected:
    void SetUp() override {
        PrintedDocFixture::SetUp();
        note_tables();
    }
};

// A credit note on plain stationery: the framed header with the party, the
// number with the principal's alias, the reference; goods returned, expired
// and of a price difference with a money line; totals with the other
// adjustment and the tax; the legend and the signature.
TEST_F(PrintedNote, APlainCreditNotePrintsItsFramedHeaderLinesAndTotals) {
    set_sys("USEEXPIRY"_sym, Value(true));
    const int32_t id = create_format("SR", kPlain, {"Cr/Dr Note"});
    const Pages pages = print_dos(id, "SR", {Document{}}, 96, 48, note_run(note_lines(), note_values()));
    expect_dos(pages, {page(kPlainCreditNote)});
}

// A return to the supplier on pre-printed stationery that comes out as a
// debit: no frame and no captions, the number with its series letter, the
// supplier's sales-tax number, goods issued, the blanked note name.
TEST_F(PrintedNote, APrePrintedReturnToSupplierPrintsOnlyItsValues) {
    set_sys("USEEXPIRY"_sym, Value(true));
    const int32_t id = create_format("PR", kPrePrinted, {});
    auto v = note_values();
    v["mCHNETAMT"] = Value(-429.9);
    v["mCHSSR"] = Value("N");
    v["mPartySTNO"] = Value("27/5566/V");
    v["mCHREPLDATE"] = tablestest::date(2024, 5, 20);
    auto lines = note_lines();
    lines[0].type = "N";
    const Pages pages = print_dos(id, "PR", {Document{}}, 96, 48, note_run(lines, v));
    expect_dos(pages, {page(R"~(





    SHAH  MEDICAL STORES                  27/5566/V                     GDN7
Shop 4, Station Road Nashik Road Nashik                      May 14,2024
         SI/118         May  2,2024                  Repl.Dt.May 20,2024





DETAILS OF GOODS ISSUED
N:PARACET 500 TAB 10x10        10 B2301      06/25     18.50   15.00    150.00
E:VIT B  COMPLEX  1x10                5 VB 12      03/24     42.00   33.60    168.00
P:COUGH SYRUP 100 100ML        12 CS901      01/26     65.00    2.50     30.00
                                          Old Rate :   54.00   Current Rate :   51.50
Rate Difference A/c:Rate diff. bill 118                                              64.50 (Cr.)
                                                                                      ----------
Total Issued Items   4   Total Value of Goods Issued                                     348.00
                                                                                      ----------

                                                                                         348.00
Rate difference                                                                           64.50
VAT 5.00% on 348.00                                                                       17.40
   4                                                      Total                          429.90
────────────────────────────────────────────────────────────────────────────────────────────────
            B:Breakage E:Expiry P:PriceDiff. N:PurcRtn T:Repl.Recd. C:Credit D:Debit
                                                                 For SHREE GANESH DISTRIBUTORS


                                                                                       Partner)~")});
}

}  // namespace printednotes_test_cpp

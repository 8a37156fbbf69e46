// The second edition's counter sale and counter purchase printed end to
// end through their default formats to DOS text: the frame, the rows, the
// totals carried over a page break.
#include <gtest/gtest.h>

#include "formats/defaults/printedtrade_samples.h"

using rt::Value;

namespace printedcounter_test_cpp {

using namespace docprint_kit;
using namespace printedtrade_kit;
using printeddocs_kit::page;
using namespace printedtrade_samples;

class PrintedCounter : public PrintedTradeFixture {
protected:
    void SetUp() override {
        PrintedTradeFixture::SetUp();
        counter_tables();
    }
};

// A counter sale on one page: the heading, the number and date, one row an
// item with its expiry (a batch without one shows the blank date's
// separator), the items, pieces and total in the footer.
TEST_F(PrintedCounter, CounterSaleOnOnePage) {
    const int32_t id = create_qx_format("CS", kPlain, {}, {});
    const Pages pages = print_doc(id, "CS", counter_sale(3), 80, 24);
    expect_dos(pages, {page(R"~(
SHREE GANESH DISTRIBUTORS   LST No.   : 27/1234/V
12, Main Road, Canada Corner, Ph.(R)2571234            C.S.No  37 Dt:14/05/2024
────────────────────────────────────────────────────────────────────────────────
Code        Qty.   Product Name                 Batch No.    Expiry      Amount
────────────────────────────────────────────────────────────────────────────────
P1           10    PARACET 500 TAB              B2301       06/2025      185.00
CGH 12        2    COUGH SYRUP 100ML                          /          130.00
VITB          3    VIT B  COMPLEX CAP           VB 12       03/2024      126.00
                                                                     -----------
 Items :   3 Pcs :   15 Total :   441.00           Net Amt.:             441.00
────────────────────────────────────────────────────────────────────────────────)~")});
}

// Eight rows on a page of sixteen lines: the first page ends in "Continued
// on" with the total carried forward, the second begins with where it
// continues from and the total brought forward; the footer's count and
// total are of the whole document.
TEST_F(PrintedCounter, CounterSaleCarriedOverAPage) {
    const int32_t id = create_qx_format("CS", kPlain, {}, {});
    const Pages pages = print_doc(id, "CS", counter_sale(8), 80, 16);
    expect_dos(pages, {page(R"~(
SHREE GANESH DISTRIBUTORS   LST No.   : 27/1234/V
12, Main Road, Canada Corner, Ph.(R)2571234            C.S.No  37 Dt:14/05/2024
────────────────────────────────────────────────────────────────────────────────
Code        Qty.   Product Name                 Batch No.    Expiry      Amount
────────────────────────────────────────────────────────────────────────────────
P1           10    PARACET 500 TAB              B2301       06/2025      185.00
CGH 12        2    COUGH SYRUP 100ML                          /          130.00
VITB          3    VIT B  COMPLEX CAP           VB 12       03/2024      126.00
P1           10    PARACET 500 TAB              B2301       06/2025      185.00
CGH 12        2    COUGH SYRUP 100ML                          /          130.00
                                                                     -----------
Continued on   2                                  Total C/f :            756.00
────────────────────────────────────────────────────────────────────────────────)~"),
                       page(R"~(
SHREE GANESH DISTRIBUTORS   LST No.   : 27/1234/V
12, Main Road, Canada Corner, Ph.(R)2571234            C.S.No  37 Dt:14/05/2024
────────────────────────────────────────────────────────────────────────────────
Code        Qty.   Product Name                 Batch No.    Expiry      Amount
────────────────────────────────────────────────────────────────────────────────
Continued From... 1                       Total b/f       756.00
VITB          3    VIT B  COMPLEX CAP           VB 12       03/2024      126.00
P1           10    PARACET 500 TAB              B2301       06/2025      185.00
CGH 12        2    COUGH SYRUP 100ML                          /          130.00
                                                                     -----------
 Items :   8 Pcs :   42 Total :  1197.00           Net Amt.:            1197.00
────────────────────────────────────────────────────────────────────────────────)~")});
}

// A counter purchase of every number (" ALL"): its own columns of packing,
// quantity as text, rate and the batch's discount rate, and a footer
// without pieces.
TEST_F(PrintedCounter, CounterPurchaseOfAllNumbers) {
    const int32_t id = create_qx_format("CP", kPlain, {}, {});
    const TradeDoc d = counter_purchase();
    // Its code column takes what the page has beyond 79 characters.
    const Pages pages = print_doc(id, "CP", d, 96, 24);
    expect_dos(pages, {page(R"~(
SHREE GANESH DISTRIBUTORS   LST No.   : 27/1234/V
12, Main Road, Canada Corner, Ph.(R)2571234            C.P.No ALL Dt:14/05/2024
────────────────────────────────────────────────────────────────────────────────────────────────
Code             Product Name              Packing Batch No.    Qty.        RateDisc.   Amount
────────────────────────────────────────────────────────────────────────────────────────────────
P1               PARACET 500 TAB           10x10   B2301        50+5       12.40 2.50   620.00
CGH 12           COUGH SYRUP 100ML         100ML                 24        29.85 0.00   716.40
                                                                                     -----------
 Items :   2 Total :  1336.40                      Net Amt :                            1336.00
────────────────────────────────────────────────────────────────────────────────────────────────)~")});
}

}  // namespace printedcounter_test_cpp

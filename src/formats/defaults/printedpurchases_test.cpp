// Purchase invoices printed end to end: an invoice of a supplier to the
// kit's company through the default format of its kind to DOS text, the
// pages as they come out.
#include <gtest/gtest.h>

#include "formats/defaults/printeddocs_samples.h"

using rt::Value;

namespace printedpurchases_test_cpp {

using namespace docprint_kit;
using namespace printeddocs_kit;
using namespace printeddocs_samples;

class PrintedPurchase : public PrintedDocFixture {
protected:
    void SetUp() override {
        PrintedDocFixture::SetUp();
        purchase_tables();
    }
};

// A purchase of two products, one with free goods and a discount, printed
// with the summary columns: the supplier, the bill, order, GR and freight
// of the header, the items, the totals.
TEST_F(PrintedPurchase, APurchaseInvoicePrintsItsHeaderItemsAndTotals) {
    set_sys("USEEXPIRY"_sym, Value(true));
    set_sys("BTNAME"_sym, Value("Batch"));
    const int32_t id = create_format("PI", kPlain, {"Purchase"});
    const Pages pages =
        print_dos(id, "PI", {Document{}}, 96, 30, purchase_run(purchase_lines(), purchase_header(), purchase_values()));
    expect_dos(pages, {page(kPurchaseInvoice)});
}

// A transfer in through the format of "Transfer In": the title follows
// the series letter, and the freight and other adjustment of the header
// are left blank at their widths although the header holds them.
TEST_F(PrintedPurchase, ATransferInLeavesFreightAndAdjustmentBlank) {
    set_sys("USEEXPIRY"_sym, Value(true));
    set_sys("BTNAME"_sym, Value("Batch"));
    const int32_t id = create_format("PI", kPlain, {"Transfer In"});
    auto values = purchase_values();
    values["SR"] = Value("I");
    values["msupplier"] = Value("SHREE GANESH DISTRIBUTORS (PUNE)");
    const Pages pages =
        print_dos(id, "PI", {Document{}}, 96, 30, purchase_run(purchase_lines(), purchase_header(), values));
    expect_dos(pages, {page(R"~(
LST No: 27/1234/V    SHREE GANESH DISTRIBUTORS    Ph.:O:2571234,R:2579876
CST No.:27/1234/C             12, Main Road, Canada Corner, Nashik             DL No.:20B-NSK-101
                                     T R A N S F E R    I N
────────────────────────────────────────────────────────────────────────────────────────────────
Supplier : SHREE GANESH DISTRIBUTORS (PUNE)            Entry No. :    88      DATE  : 16/05/2024
           Pune                                        Bill  No. : CS/2231    DATE  : 13/05/2024
Bill Amt.:    5012.00                                  Order No. : OF/41      DATE  : 02/05/2024
                                                       GR No:      77120      DATE  : 14/05/2024
                                                       ChallanNo :            DATE  :   /  /
                                                       METHOD    : CREDIT     Due Dt: 15/06/2024
────────────────────────────────────────────────────────────────────────────────────────────────
PARTICULARS          PACKING Batch     QTY.+F/R  EXP.     RATE DISC%            S.RATE    AMOUNT
────────────────────────────────────────────────────────────────────────────────────────────────
PARACET 500 TAB      10x10   B2301      200+20   06/25   12.40 2.00   14.80   2430.40
COUGH SYRUP 100ML    100ML   CS901        48     01/26   50.50 0.00   58.00   2424.00
────────────────────────────────────────────────────────────────────────────────────────────────
 T O T A L                                        248+20       Net Amt :      5012.00    4854.40
────────────────────────────────────────────────────────────────────────────────────────────────)~")});
}

}  // namespace printedpurchases_test_cpp

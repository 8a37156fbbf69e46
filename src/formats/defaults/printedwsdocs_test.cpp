// The second edition's boxed wholesale invoice printed end to end: the
// layout with its sales-return section and the footer rows its sales tax
// types call for, to DOS text, one page and carried over two.
#include <gtest/gtest.h>

#include "formats/defaults/printedtrade_samples.h"

using rt::Value;

namespace printedwsdocs_test_cpp {

using namespace docprint_kit;
using namespace printedtrade_kit;
using printeddocs_kit::page;
using namespace printedtrade_samples;

class PrintedWsDocs : public PrintedTradeFixture {
protected:
    void SetUp() override {
        PrintedTradeFixture::SetUp();
        printedtrade_samples::ws_tables();
    }
};

// Three items and a return on one page: the boxed header with the due date
// of a credit bill, the schedule after an item on a wide page, the return's
// caption, columns and line, and the footer with its surcharge row.
TEST_F(PrintedWsDocs, AWholesaleInvoiceWithASalesReturnOnOnePage) {
    const int32_t id = write_layout("WS", kPlain, "CREATEWSFMT");
    const Pages pages = print_doc(id, "WS", ws_invoice(3), 96, 40);
    expect_dos(pages, {page(R"~(
LST No. 27/1234/V    SHREE GANESH DISTRIBUTORS    Ph.:O:   2571234,R: 2579876
CST No.: 27/1234/C                12, Main Road, Canada Corner                DL No. :20B-NSK-10
                                                                    12, Main Road,Canada Corner
|
┌───────────────────────────────────────────────────────────────┬────────────┬──────────────────┐
│M/s SHAH  MEDICAL STORES                      DL No.:NSK/20B/77│CREDIT│Bill No.W/1087    │
│    Shop 4, Station Road Nashik Road                           │   (SHAH)   │Date :  14/05/2024│
│     Nashik                                                    │            │Due Date13/06/2024│
└───────────────────────────────────────────────────────────────┴────────────┴──────────────────┘
      QTY.      CODE             PARTICULARS         PACKINGBATCH NO.     MRP   RATEDISC% AMOUNT
────────────────────────────────────────────────────────────────────────────────────────────────
      20+2      P1               PARACET 500 TAB     10x10  B2301       18.50  14.20 0.00 284.00
       12       CGH 12           COUGH SYRUP 100ML   100ML  CS901       65.00  51.50 5.00 587.10(H)
       6        A                ANTACID GEL         170ML              42.00  33.60 0.00 201.60
Sales Return
Particulars         Packing  Qty   Batch No. Expiry     Scheme Disc   Rate Amount
R:VIT B  COMPLEX CAP1x10      2    VB 12     03/24             0.00  33.60  67.20
Sales return of 67.20 set off
Goods checked and received in good condition
────────────────────────────────────────────────────────────────────────────────────────────────
 One Thousand One Hundred Eleven Rupees                                                  1005.50
                                                                      LESS DISCOUNT        20.11
VAT 12.5% on 985.39                                                   ADD   LST No.       123.17
                                                                      ADD  SURCHARGE       12.32
For SHREE GANESH DISTRIBUTORS                                         LESS OTHER ADJ.      10.00
                                                                      NET AMT.  1111.00
────────────────────────────────────────────────────────────────────────────────────────────────
All Subject to Nashik Jurisdiction Only.                                              E. & O. E.)~")});
}

// Twelve items on a page of 36 lines: the first page's footer carries the
// total forward and names the next page, whose box says where it continues
// from above the total brought forward; the return follows the items.
TEST_F(PrintedWsDocs, ALongWholesaleInvoiceCarriesItsTotalOverAPage) {
    const int32_t id = write_layout("WS", kPlain, "CREATEWSFMT");
    const Pages pages = print_doc(id, "WS", ws_invoice(12), 96, 36);
    expect_dos(pages, {page(R"~(
LST No. 27/1234/V    SHREE GANESH DISTRIBUTORS    Ph.:O:   2571234,R: 2579876
CST No.: 27/1234/C                12, Main Road, Canada Corner                DL No. :20B-NSK-10
                                                                    12, Main Road,Canada Corner
|
┌───────────────────────────────────────────────────────────────┬────────────┬──────────────────┐
│M/s SHAH  MEDICAL STORES                      DL No.:NSK/20B/77│CREDIT│Bill No.W/1087    │
│    Shop 4, Station Road Nashik Road                           │   (SHAH)   │Date :  14/05/2024│
│     Nashik                                                    │            │Due Date13/06/2024│
└───────────────────────────────────────────────────────────────┴────────────┴──────────────────┘
      QTY.      CODE             PARTICULARS         PACKINGBATCH NO.     MRP   RATEDISC% AMOUNT
────────────────────────────────────────────────────────────────────────────────────────────────
      20+2      P1               PARACET 500 TAB     10x10  B2301       18.50  14.20 0.00 284.00
       12       CGH 12           COUGH SYRUP 100ML   100ML  CS901       65.00  51.50 5.00 587.10(H)
       6        A                ANTACID GEL         170ML              42.00  33.60 0.00 201.60
      20+2      P1               PARACET 500 TAB     10x10  B2301       18.50  14.20 0.00 284.00
       12       CGH 12           COUGH SYRUP 100ML   100ML  CS901       65.00  51.50 5.00 587.10(H)
       6        A                ANTACID GEL         170ML              42.00  33.60 0.00 201.60
      20+2      P1               PARACET 500 TAB     10x10  B2301       18.50  14.20 0.00 284.00
       12       CGH 12           COUGH SYRUP 100ML   100ML  CS901       65.00  51.50 5.00 587.10(H)
       6        A                ANTACID GEL         170ML              42.00  33.60 0.00 201.60
      20+2      P1               PARACET 500 TAB     10x10  B2301       18.50  14.20 0.00 284.00
       12       CGH 12           COUGH SYRUP 100ML   100ML  CS901       65.00  51.50 5.00 587.10(H)
       6        A                ANTACID GEL         170ML              42.00  33.60 0.00 201.60
|
────────────────────────────────────────────────────────────────────────────────────────────────
                                                                      Total c/f          4290.80
|
|
|
                                 Continued on  2
|
────────────────────────────────────────────────────────────────────────────────────────────────
All Subject to Nashik Jurisdiction Only.                                              E. & O. E.)~"),
                       page(R"~(
LST No. 27/1234/V    SHREE GANESH DISTRIBUTORS    Ph.:O:   2571234,R: 2579876
CST No.: 27/1234/C                12, Main Road, Canada Corner                DL No. :20B-NSK-10
                                                                    12, Main Road,Canada Corner
|
┌───────────────────────────────────────────────────────────────┬────────────┬Continued From  1 ┐
│M/s SHAH  MEDICAL STORES                      DL No.:NSK/20B/77│CREDIT│Bill No.W/1087    │
│    Shop 4, Station Road Nashik Road                           │   (SHAH)   │Date :  14/05/2024│
│     Nashik                                                    │            │Due Date13/06/2024│
└───────────────────────────────────────────────────────────────┴────────────┴──────────────────┘
      QTY.      CODE             PARTICULARS         PACKINGBATCH NO.     MRP   RATEDISC% AMOUNT
────────────────────────────────────────────────────────────────────────────────────────────────
                                                                      Total b/f          4290.80
Sales Return
Particulars         Packing  Qty   Batch No. Expiry     Scheme Disc   Rate Amount
R:VIT B  COMPLEX CAP1x10      2    VB 12     03/24             0.00  33.60  67.20
Sales return of 67.20 set off
Goods checked and received in good condition
────────────────────────────────────────────────────────────────────────────────────────────────
 Four Thousand Six Hundred Ninety Eight Rupees                                           4223.60
                                                                      LESS DISCOUNT        84.47
VAT 12.5% on 4139.13                                                  ADD   LST No.       517.39
                                                                      ADD  SURCHARGE       51.74
For SHREE GANESH DISTRIBUTORS                                         LESS OTHER ADJ.      10.00
                                                                      NET AMT.  4698.00
────────────────────────────────────────────────────────────────────────────────────────────────
All Subject to Nashik Jurisdiction Only.                                              E. & O. E.)~")});
}

// A sales challan on plain stationery over two pages: the boxed heading with
// the firm, the entry and the challan's own number and date, the rows, two
// rules at the foot of the full page and "Continued From" on the next, and
// the box with the number of items and the total on the last.
TEST_F(PrintedWsDocs, ASalesChallanOverTwoPagesEndsInItsTotalsBox) {
    for (const char* t : {"C_SPKHDR", "C_SPKDTL"}) open(t, Value(2))->CLOSE();
    const int32_t id = write_layout("WK", kPlain, "CREATEWKFMT");
    const Pages pages = print_doc(id, "WK", sales_challan(), 96, 24);
    expect_dos(pages, {page(kSalesChallanFirstPage), page(kSalesChallanSecondPage)});
}

// A wholesale credit note over two pages: the boxed heading with the note's
// title, number, date in words and reference; the goods received with
// their totals, the carried-forward lines at the foot of the page the
// note's footer no longer fits on and the brought-forward lines under the
// next page's header; the note's total, its tax and the credit amount, the
// legend and the signature.
TEST_F(PrintedWsDocs, AWholesaleCreditNoteCarriedOverAPage) {
    open("C_RETHDR", Value(2))->CLOSE();
    set_sys("STRATEWIDTH"_sym, Value(8));
    const int32_t id = write_layout("WR", kPlain, "CREATEWRFMT", Value("o"));
    const Pages pages = print_doc(id, "WR", ws_credit_note(), 96, 30);
    expect_dos(pages, {page(kWsCreditNoteFirstPage), page(kWsCreditNoteSecondPage)});
}

// A sales order to SHAH on one page: the order's own title, the firm box,
// the account, the order's number, date and reference, one row a product
// with its group under "COMPANY", and the totals box with the amount in
// words, the two adjustments and the net amount.
TEST_F(PrintedWsDocs, ASalesOrderEndsInItsTotalsBoxWithBothAdjustments) {
    for (const char* t : {"C_ORDHDR", "C_ORDDTL", "ACCOUNT", "C_GROUP"}) open(t, Value(2))->CLOSE();
    const int32_t id = write_layout("SO", kPlain, "CREATESOFMT");
    const Pages pages = print_doc(id, "SO", ws_sales_order(), 96, 40);
    expect_dos(pages, {page(kWsSalesOrder)});
}

}  // namespace printedwsdocs_test_cpp

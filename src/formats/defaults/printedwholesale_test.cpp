// The wholesale invoice of the first edition printed end to end: an
// invoice of the kit's company through the default format of its kind, to
// DOS text, the pages as they come out, a long one carried over pages.
#include <gtest/gtest.h>

#include "formats/defaults/printeddocs_samples.h"

using rt::Value;

namespace printedwholesale_test_cpp {

using namespace docprint_kit;
using namespace printeddocs_kit;
using namespace printeddocs_samples;

class PrintedWholesale : public PrintedDocFixture {
protected:
    void SetUp() override {
        PrintedDocFixture::SetUp();
        wholesale_tables();
    }
};

// A plain invoice on one page: the firm's heading, the boxed party with its
// licence, payment mode, number, code and date; the items with their tax
// rates and a schedule; the note, the amount in words, the discount, the
// tax with its surcharge, the other adjustment and the net amount.
TEST_F(PrintedWholesale, APlainInvoiceFitsOnePage) {
    const int32_t id = create_format("SI", kPlain, {"Wholesale", "INVOICE"});
    const Pages pages =
        print_dos(id, "SI", {wholesale_invoice()}, 96, 48, wholesale_run(wholesale_lines(), wholesale_totals(1103.6)));
    expect_dos(pages, {page(kPlainWholesaleInvoice)});
}

// A VAT invoice too long for its page: the footer of the full page carries
// the total forward and names the next page, the next page's box says where
// it continues from and brings the total forward.
TEST_F(PrintedWholesale, ALongVatInvoiceCarriesItsTotalOverAPage) {
    const int32_t id = create_format("SI", kPlain, {"Wholesale", "VAT INVOICE"});
    std::vector<WsLine> lines;
    double total = 0;
    for (int i = 0; i < 12; ++i) {
        lines.push_back(wholesale_lines()[i % 3]);
        total += lines.back().value;
    }
    const Pages pages =
        print_dos(id, "SI", {wholesale_invoice()}, 96, 32, wholesale_run(lines, wholesale_totals(total, false)));
    expect_dos(pages, {page(R"~(
TAX INVOICE            SHREE GANESH DISTRIBUTORS    Ph.:O:  2571234,R:  2579876
TIN No.:27/1234/V             12, Main Road, Canada Corner, Nashik             D.L.No.20B-NSK-10
                                                                    12, Main Road,Canada Corner
|
┌───────────────────────────────────────────────────────────────┬────────────┬──────────────────┐
│M/s SHAH  MEDICAL STORES                      D.L.No.NSK/20B/77│CREDIT│No.:     214│
│    Shop 4, Station Road Nashik Road Nashik                    │        TIN:        │Date :  14/05/2024│
└───────────────────────────────────────────────────────────────┴────────────┴──────────────────┘
QTY.+F/R PACKING  TaxRt            PARTICULARS          BATCH NO.     MRP    RATE DISC%   AMOUNT
────────────────────────────────────────────────────────────────────────────────────────────────
  20+2   10x10     12.5             PARACET 500 TAB      B2301       18.50   14.20  0.00   284.00
   12    100ML     12.5             COUGH SYRUP 100ML    CS901       65.00   51.50  5.00   618.00(H)
    6    170ML     4                ANTACID GEL                      42.00   33.60  0.00   201.60
  20+2   10x10     12.5             PARACET 500 TAB      B2301       18.50   14.20  0.00   284.00
   12    100ML     12.5             COUGH SYRUP 100ML    CS901       65.00   51.50  5.00   618.00(H)
    6    170ML     4                ANTACID GEL                      42.00   33.60  0.00   201.60
  20+2   10x10     12.5             PARACET 500 TAB      B2301       18.50   14.20  0.00   284.00
   12    100ML     12.5             COUGH SYRUP 100ML    CS901       65.00   51.50  5.00   618.00(H)
    6    170ML     4                ANTACID GEL                      42.00   33.60  0.00   201.60
|
────────────────────────────────────────────────────────────────────────────────────────────────
                                                                      Total c/f          3310.80
|
|
                                 Continued on  2
|
────────────────────────────────────────────────────────────────────────────────────────────────
All Subject to Nashik Jurisdiction Only.                                              E. & O. E.)~"),
                       page(R"~(
TAX INVOICE            SHREE GANESH DISTRIBUTORS    Ph.:O:  2571234,R:  2579876
TIN No.:27/1234/V             12, Main Road, Canada Corner, Nashik             D.L.No.20B-NSK-10
                                                                    12, Main Road,Canada Corner
|
┌───────────────────────────────────────────────────────────────┬────────────┬Continued From  1 ┐
│M/s SHAH  MEDICAL STORES                      D.L.No.NSK/20B/77│CREDIT│No.:     214│
│    Shop 4, Station Road Nashik Road Nashik                    │        TIN:        │Date :  14/05/2024│
└───────────────────────────────────────────────────────────────┴────────────┴──────────────────┘
QTY.+F/R PACKING  TaxRt            PARTICULARS          BATCH NO.     MRP    RATE DISC%   AMOUNT
────────────────────────────────────────────────────────────────────────────────────────────────
                                                                      Total b/f          3310.80
  20+2   10x10     12.5             PARACET 500 TAB      B2301       18.50   14.20  0.00   284.00
   12    100ML     12.5             COUGH SYRUP 100ML    CS901       65.00   51.50  5.00   618.00(H)
    6    170ML     4                ANTACID GEL                      42.00   33.60  0.00   201.60
Goods checked and received in good condition
────────────────────────────────────────────────────────────────────────────────────────────────
 Four Thousand Eight Hundred Forty Two Rupees                                            4414.40
 Disc 2%                                                              LESS DISCOUNT        88.29
VAT 12.5% on 4326.11                                                  ADD VAT             540.76
                                                                      LESS OTHER ADJ.      25.00
For SHREE GANESH DISTRIBUTORS                                         NET AMT.  4842.00
────────────────────────────────────────────────────────────────────────────────────────────────
All Subject to Nashik Jurisdiction Only.                                              E. & O. E.)~")});
}

// The same invoice on pre-printed stationery: blank rows where the paper
// has the heading and the box, the party, number, code and date in their
// places, the footer's amounts without captions.
TEST_F(PrintedWholesale, APrePrintedInvoicePrintsOnlyItsValues) {
    const int32_t id = create_format("SI", kPrePrinted, {"Wholesale", "INVOICE"});
    const Pages pages =
        print_dos(id, "SI", {wholesale_invoice()}, 96, 40, wholesale_run(wholesale_lines(), wholesale_totals(1103.6)));
    expect_dos(pages, {page(kPrePrintedWholesaleInvoice)});
}

}  // namespace printedwholesale_test_cpp

// The second edition's purchase invoice and purchase order printed end to
// end through their default formats to DOS text; the order's header comes
// from the order form's own view of its header table.
#include <gtest/gtest.h>

#include "formats/defaults/printedtrade_samples.h"

using rt::Value;

namespace printedpurchasedocs_test_cpp {

using namespace docprint_kit;
using namespace printedtrade_kit;
using printeddocs_kit::page;
using printedtrade_samples::kQxPurchaseInvoiceFirstPage;
using printedtrade_samples::kQxPurchaseInvoiceSecondPage;
using printedtrade_samples::purchase_invoice;
using printedtrade_samples::purchase_order;

class PrintedPurchaseDocs : public PrintedTradeFixture {
protected:
    void SetUp() override {
        PrintedTradeFixture::SetUp();
        for (const char* t : {"C_PD1MST", "C_PIHDR"}) open(t, Value(2))->CLOSE();
        printedtrade_samples::order_tables();
        // The rate columns and the product name fill a page of 96.
        set_sys("STRATEWIDTH"_sym, Value(8));
    }
};

// Ten items on a page of 28 lines: the cheque row of a bill paid by
// cheque, "Payment Mode" on the first page and "Continued From" on the
// next, the footer's total carried forward, the goods returned with their
// caption, and the note, the item count and the calculation on the last
// page.
TEST_F(PrintedPurchaseDocs, APurchaseInvoicePaidByChequeCarriedOverAPage) {
    const int32_t id = create_qx_format("PI", kPlain, {}, {});
    const Pages pages = print_doc(id, "PI", purchase_invoice(10), 96, 28);
    expect_dos(pages, {page(kQxPurchaseInvoiceFirstPage), page(kQxPurchaseInvoiceSecondPage)});
}

// ---- The purchase order -------------------------------------------------------

// Three items on one page: the order's title, the company in the box, the
// supplier beside the order's number padded to six and the reference, the
// captions, the rows with the group compressed, and the closing box with
// the amount in words, the total, the one adjustment that has an amount
// (the second has none and prints no row) and the net amount.
TEST_F(PrintedPurchaseDocs, APurchaseOrderInItsBox) {
    const int32_t id = create_qx_format("PO", kPlain, {}, {});
    expect_dos(print_doc(id, "PO", purchase_order(), 80, 30), {page(R"~(
                                 PURCHASE ORDER
┌──────────────────────────────────────────────────────────────────────────────┐
│SHREE GANESH DISTRIBUTORS              │
│12, Main Road, Canada Corner                              LST No. : 27/1234/V               │
│PHONE : (O) 2571234 (R) 2579876                            D.L.No. :20B-NSK-101             │
├───────────────────────────────────┬──────────────────────────────────────────┤
│M/s MAHAVIR  PHARMA DISTRIBUTORS   │NO.    : A000015   DATE:05/06/2024   │
│Plot 4, MIDC                       │                                          │
│Hingna Road, Nagpur                │REF.NO.: Q-88           DATE:01/06/2024   │
├───────────────────────────────────┴──────────────────────────────────────────┤
│ SNOPARTICULARS           PACKING COMPANY          QTY+FREE     RATE    AMOUNT│
└──────────────────────────────────────────────────────────────────────────────┘
  1  PARACET 500 TAB            10x10   SUN LIFE         100+10        11.90   1190.00
  2  COUGH SYRUP 100ML          100ML   HERBAL CARE      24            41.25    990.00
  3  VIT B  COMPLEX CAP         1x10    NUTRA            30            27.30    819.00
┌──────────────────────────────────────────────────────────────────────────────┐
│ Two Thousand Nine Hundred Thirty Nine Rupees and Paise Two   TOTAL    2999.00│
│                                          Less Discount @ 2.00%          59.98│
│                                          NET AMOUNT                   2939.02│
└──────────────────────────────────────────────────────────────────────────────┘
                                                   For SHREE GANESH DISTRIBUTORS)~")});
}

// Seven items on pages of 26 lines: a page before the last closes with a
// rule, "Continued on..." and its page number and a rule, no amounts; the
// next page's header says where it continues from, the serial numbers go
// on, and only the last page closes the box with the whole order's total.
TEST_F(PrintedPurchaseDocs, APurchaseOrderCarriedOverPages) {
    const int32_t id = create_qx_format("PO", kPlain, {}, {});
    const Pages pages = print_doc(id, "PO", purchase_order(7), 80, 26);
    ASSERT_EQ(pages.size(), 3u);
    auto rows = [&](size_t p, size_t from, size_t n) {
        std::vector<std::string> out;
        for (size_t i = from; i < from + n; ++i) out.push_back(rt::rtrim(printeddocs_kit::without_codes(pages[p][i])));
        return out;
    };
    std::string line;
    for (int i = 0; i < 80; ++i) line += "─";
    for (size_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p + 1);
        // Page 1: twelve header rows and three items; page 2: the header's
        // continuation row and two items.
        EXPECT_EQ(rows(p, 15, 4), (std::vector<std::string>{line, "Continued on...  " + std::to_string(p + 1), line,
                                                            "                                                   For "
                                                            "SHREE GANESH DISTRIBUTORS"}));
    }
    EXPECT_EQ(rows(1, 12, 3),
              (std::vector<std::string>{
                  "                                                           Continued From...   1",
                  "  4  PARACET 500 TAB            10x10   SUN LIFE         100+10        11.90   1190.00",
                  "  5  COUGH SYRUP 100ML          100ML   HERBAL CARE      24            41.25    990.00"}));
    EXPECT_EQ(rows(2, 12, 3)[0], "                                                           Continued From...   2");
    // 7188.00 less 143.76.
    EXPECT_EQ(rows(2, 15, 4), (std::vector<std::string>{
                                  "┌──────────────────────────────────────────────────────────────────────────────┐",
                                  "│ Seven Thousand Forty Four Rupees and Paise Twenty Four       TOTAL    7188.00│",
                                  "│                                          Less Discount @ 2.00%         143.76│",
                                  "│                                          NET AMOUNT                   7044.24│"}));
}
}  // namespace printedpurchasedocs_test_cpp

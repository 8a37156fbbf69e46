// The second edition's purchase documents printed end to end: a purchase
// challan, a purchase return (debit note) and a replacement note of a
// supplier to the kit's company, through their default formats to DOS
// text, the pages as they come out.
#include <gtest/gtest.h>

#include "formats/defaults/printedqxpurchases_samples.h"

using rt::Value;

namespace printedqxpurchases_test_cpp {

using namespace docprint_kit;
using printeddocs_kit::expect_dos;
using printeddocs_kit::page;
using printeddocs_kit::publish;
using namespace printedqxpurchases_samples;

class PrintedQxPurchase : public QxDocPrintFixture {
protected:
    void SetUp() override {
        QxDocPrintFixture::SetUp();
        qx_purchase_tables();
    }
    void TearDown() override {
        for (const testkit::Shown& b : ui.shown) ADD_FAILURE() << b.kind << ": " << b.text;
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        QxDocPrintFixture::TearDown();
    }
};

// A challan of three products, one without a batch and one with a net
// discount, on one page: the boxed firm and party, the challan's number
// and date, the items and the totals box.
TEST_F(PrintedQxPurchase, APurchaseChallanPrintsItsBoxesItemsAndTotals) {
    const int32_t id = create_qx_format("PK", kPlain, {}, {});
    const Pages pages = print_qx_dos(id, "PK", {QxInvoice{}}, 96, 30, challan_run(challan_items(), challan_values()));
    expect_dos(pages, {page(kPurchaseChallan)});
}

// A challan longer than its page: the page ends with the footer's rule and
// no totals (the footer's second rule follows the first directly, and the
// report prints no rule twice in a row); the next page's header says which
// page it continues, and the totals box closes the last page.
TEST_F(PrintedQxPurchase, ALongPurchaseChallanContinuesOnTheNextPage) {
    const int32_t id = create_qx_format("PK", kPlain, {}, {});
    std::vector<ChallanItem> items;
    for (int i = 0; i < 6; ++i)
        items.push_back({i % 2 ? "CGH 12" : "P1", "B" + std::to_string(2401 + i), "10", 12.5, 0, 125});
    const Pages pages = print_qx_dos(id, "PK", {QxInvoice{}}, 96, 20, challan_run(items, challan_values()));
    expect_dos(pages, {page(R"~(
                PURCHASE CHALLAN
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│SHREE GANESH DISTRIBUTORS                      │
│12, Main Road, Canada Corner                                              LST No. : 27/1234/V               │
│PHONE : (O) 2571234 (R) 2579876                                            D.L.No. :20B-NSK-101             │
├──────────────────────────────────────────────────┬───────────────────────────────────────────┤
│Entry No : 56      Date : 16/05/24                 │ Challan No. : DC/5521                     │
│Party :    CHEMIST SUPPLY CO.                     │ Date        : 15/05/24                    │
│           Pune                                   │                                           │
└──────────────────────────────────────────────────┴───────────────────────────────────────────┘
Code             Product Name             Packing Batch No.          Qty.     RateDisc.   Amount
────────────────────────────────────────────────────────────────────────────────────────────────
P1               PARACET 500 TAB          10x10   B2401                10    12.50 0.00   125.00
CGH 12           COUGH SYRUP 100ML        100ML   B2402                10    12.50 0.00   125.00
P1               PARACET 500 TAB          10x10   B2403                10    12.50 0.00   125.00
CGH 12           COUGH SYRUP 100ML        100ML   B2404                10    12.50 0.00   125.00
P1               PARACET 500 TAB          10x10   B2405                10    12.50 0.00   125.00
────────────────────────────────────────────────────────────────────────────────────────────────)~"),
                       page(R"~(
                PURCHASE CHALLAN
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│SHREE GANESH DISTRIBUTORS                      │
│12, Main Road, Canada Corner                                              LST No. : 27/1234/V               │
│PHONE : (O) 2571234 (R) 2579876                                            D.L.No. :20B-NSK-101             │
├──────────────────────────────────────────────────┬───────────────────────────────────────────┤
│Entry No : 56      Date : 16/05/24                 │ Challan No. : DC/5521                     │
│Party :    CHEMIST SUPPLY CO.                     │ Date        : 15/05/24                    │
│           Pune                                   │                                           │
└──────────────────────────────────────────────────┴───────────────────────────────────────────┘
Code             Product Name             Packing Batch No.          Qty.     RateDisc.   Amount
────────────────────────────────────────────────────────────────────────────────────────────────
                                                                           Continued From...   1
CGH 12           COUGH SYRUP 100ML        100ML   B2406                10    12.50 0.00   125.00
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│Total Items:   6                                                              TOTAL     750.00│
└──────────────────────────────────────────────────────────────────────────────────────────────┘)~")});
}

// A purchase return as a debit note posted in the accounts: the title, the
// number and the reference of a debit note, the returned goods of three
// kinds (one without a batch or expiry), the goods total, the debit note
// total with the tax and the debit amount, the legend with the price
// difference.
TEST_F(PrintedQxPurchase, APurchaseReturnPrintsItsDebitNote) {
    const int32_t id = create_qx_format("PR", kPlain, {}, {});
    const Pages pages =
        print_qx_dos(id, "PR", {QxInvoice{}}, 96, 40, return_run(returned_goods(), {}, return_values()));
    expect_dos(pages, {page(kPurchaseReturn)});
}

// A replacement note: the goods issued for replacement and those received
// as replacement, each with its header and total; the replacement date
// beside the reference; the issued, received and difference amounts.
TEST_F(PrintedQxPurchase, AReplacementNotePrintsGoodsIssuedAndReceived) {
    const int32_t id = create_qx_format("PL", kPlain, {}, {});
    const Pages pages = print_qx_dos(id, "PL", {QxInvoice{}}, 96, 40, replacement_run());
    expect_dos(pages, {page(kReplacementNote)});
}

// A return longer than its page: the page ends with the carried-forward
// lines naming the next page; the next page's brought-forward lines name
// the debit note and the page it continues, then the footer.
TEST_F(PrintedQxPurchase, ALongPurchaseReturnCarriesOverToTheNextPage) {
    const int32_t id = create_qx_format("PR", kPlain, {}, {});
    std::vector<ReturnItem> items = returned_goods();
    for (int i = 0; i < 4; ++i)
        items.push_back({"R", "P1", "B24" + std::to_string(10 + i), "10", "08/26", "", 0, "12.40", "124.00"});
    auto v = return_values();
    v["CnTotItems"] = Value(7);
    v["mRetAmt"] = Value(4146.0);
    v["TotCdAmt"] = Value(4146.0);
    v["mNetCdAmt"] = Value(4328.5);
    v["mCalcStr"] = Value("4146.00 + Tax 182.50");
    v["mAdjDtlStr"] = Value("");
    const Pages pages = print_qx_dos(id, "PR", {QxInvoice{}}, 96, 24, return_run(items, {}, v));
    expect_dos(pages, {page(R"~(
           SHREE GANESH DISTRIBUTORS
LST No.27/1234/V                 12, Main Road, Canada Corner                Phone:(O)   2571234,(R)257987
CST No: 27/1234/C                          DEBIT NOTE                          DL No.:         20B-NSK-101
                                           ===========
┌────────────────────────────────────────────────────────┬─────────────────────────────────────┐
│M/s CHEMIST SUPPLY CO.                                  │Debit Note No:12                      │
│Plot 7, Bhosari MIDC,          Telco Road               │Date  : May 20,2024                  │
│Pune                                                    │                                     │
│    Ref. No. : CS/2231                                  │RefDt.: May 13,2024                  │
└────────────────────────────────────────────────────────┴─────────────────────────────────────┘
Particulars                  Packing     QtyBatch No. Expiry     Scheme Disc      Rate    Amount
────────────────────────────────────────────────────────────────────────────────────────────────
R:PARACET 500 TAB            10x10       100B2301     06/25        10+1 2.00     12.40   1215.20
E:COUGH SYRUP 100ML          100ML        48CS901     01/24             0.00     50.50   2424.00
B:ANTACID GEL                170ML         1                            0.00     10.80     10.80
R:PARACET 500 TAB            10x10        10B2410     08/26             0.00     12.40    124.00
R:PARACET 500 TAB            10x10        10B2411     08/26             0.00     12.40    124.00
R:PARACET 500 TAB            10x10        10B2412     08/26             0.00     12.40    124.00
R:PARACET 500 TAB            10x10        10B2413     08/26             0.00     12.40    124.00
                                                                                      ----------
Total Issued Items   7   Total Value of Goods Issued                                    4146.00
                                                                                      ----------
────────────────────────────────────────────────────────────────────────────────────────────────
                                                                               Continued on   2)~"),
                       page(R"~(

                                        DEBIT NOTE NO:12                      Continued from   1
────────────────────────────────────────────────────────────────────────────────────────────────
                                                                                      ----------
                                               Debit Note Total                          4146.00
                                               Tax Amount                                 182.50
                                                                                      ----------
4146.00 + Tax 182.50                           Debit Amount                              4328.50
────────────────────────────────────────────────────────────────────────────────────────────────
                   B:Breakage E:Expiry R:Purchase Return P:Price Difference
                                                                 For SHREE GANESH DISTRIBUTORS


                                                                                       Partner)~")});
}

}  // namespace printedqxpurchases_test_cpp

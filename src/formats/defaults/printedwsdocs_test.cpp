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
    TradeDoc d;
    d.tables = {{"PD1MSTTBL", "C_PD1MST"}, {"CHLNDTLTBL", "C_SPKDTL"}, {"CHLNHDRTBL", "C_SPKHDR"}};
    d.table_rows["CHLNHDRTBL"] = {{"CHALANNO", Value("DC/311")}, {"CHALANDT", tablestest::date(2024, 5, 13)}};
    d.finished = "Finished";
    const TradeRow kinds[] = {
        {.values = {{"mQty", Value("20+2")}, {"mRate", Value(14.2)}},
         .tables = {{"PD1MSTTBL", {{"PDNAME", Value("PARACET 500 TAB")}, {"PACKING", Value("10x10")}}},
                    {"CHLNDTLTBL", {{"PDCD", Value("P1")}, {"BHNO", Value("B2301")}, {"NETDISCRT", Value(0)}}}},
         .amount = 284.0},
        {.values = {{"mQty", Value("12")}, {"mRate", Value(51.5)}},
         .tables = {{"PD1MSTTBL", {{"PDNAME", Value("COUGH SYRUP 100ML")}, {"PACKING", Value("100ML")}}},
                    {"CHLNDTLTBL", {{"PDCD", Value("CGH 12")}, {"BHNO", Value("")}, {"NETDISCRT", Value(5)}}}},
         .amount = 587.1}};
    double total = 0;
    for (int i = 0; i < 9; ++i) {
        d.rows.push_back(kinds[i % 2]);
        total += d.rows.back().amount;
    }
    d.values = {{"mChlnSeqNo", Value("S/77")},
                {"mChlnDate", tablestest::date(2024, 5, 14)},
                {"mPartyName", Value("SHAH  MEDICAL STORES")},
                {"mPartyStation", Value("Nashik")},
                {"tAmt", Value(round2(total))}};
    const Pages pages = print_doc(id, "WK", d, 96, 24);
    expect_dos(pages, {page(R"~(
                 SALES CHALLAN
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│SHREE GANESH DISTRIBUTORS                      │
│12, Main Road, Canada Corner                                              LST No. : 27/1234/V               │
│PHONE : (O) 2571234 (R) 2579876                                            D.L.No. :20B-NSK-101             │
├──────────────────────────────────────────────────┬───────────────────────────────────────────┤
│Entry No : S/77    Date : 14/05/24                 │ Challan No. : DC/311                      │
│Party :    SHAH  MEDICAL STORES                   │ Date        : 13/05/24                    │
│           Nashik                                 │                                           │
└──────────────────────────────────────────────────┴───────────────────────────────────────────┘
Code             Product Name             Packing Batch No.          Qty.     RateDisc.   Amount
────────────────────────────────────────────────────────────────────────────────────────────────
P1               PARACET 500 TAB          10x10   B2301              20+2    14.20 0.00   284.00
CGH 12           COUGH SYRUP 100ML        100ML                        12    51.50 5.00   587.10
P1               PARACET 500 TAB          10x10   B2301              20+2    14.20 0.00   284.00
CGH 12           COUGH SYRUP 100ML        100ML                        12    51.50 5.00   587.10
P1               PARACET 500 TAB          10x10   B2301              20+2    14.20 0.00   284.00
CGH 12           COUGH SYRUP 100ML        100ML                        12    51.50 5.00   587.10
P1               PARACET 500 TAB          10x10   B2301              20+2    14.20 0.00   284.00
────────────────────────────────────────────────────────────────────────────────────────────────)~"),
                       page(R"~(
                 SALES CHALLAN
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│SHREE GANESH DISTRIBUTORS                      │
│12, Main Road, Canada Corner                                              LST No. : 27/1234/V               │
│PHONE : (O) 2571234 (R) 2579876                                            D.L.No. :20B-NSK-101             │
├──────────────────────────────────────────────────┬───────────────────────────────────────────┤
│Entry No : S/77    Date : 14/05/24                 │ Challan No. : DC/311                      │
│Party :    SHAH  MEDICAL STORES                   │ Date        : 13/05/24                    │
│           Nashik                                 │                                           │
└──────────────────────────────────────────────────┴───────────────────────────────────────────┘
Code             Product Name             Packing Batch No.          Qty.     RateDisc.   Amount
────────────────────────────────────────────────────────────────────────────────────────────────
                                                                           Continued From...   1
CGH 12           COUGH SYRUP 100ML        100ML                        12    51.50 5.00   587.10
P1               PARACET 500 TAB          10x10   B2301              20+2    14.20 0.00   284.00
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│Total Items:   9                                                              TOTAL    3768.40│
└──────────────────────────────────────────────────────────────────────────────────────────────┘)~")});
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
    TradeDoc d;
    d.tables = {{"PD1MSTTBL", "C_PD1MST"}, {"STOCKTBL", "C_STOCK"}, {"RETHDRTBL", "C_RETHDR"}};
    d.table_rows["RETHDRTBL"] = {{"POSTAC", Value(true)}};
    d.finished = "Finished";
    d.cf = "CFLines";
    d.bf = "BFLines";
    d.cf_count = "CFLINES";
    d.closing = {"RecdFooterLines"};
    d.amount_text = true;
    auto item = [](const char* series, const char* name, const char* pack, const char* batch, const char* qty,
                   const char* expiry, double rate, double amount) {
        return TradeRow{
            .values = {{"mQty", Value(qty)},
                       {"mExpDt", Value(expiry)},
                       {"mScheme", Value("")},
                       {"mRate", Value(fixed(rate, 2))}},
            .tables = {{"PD1MSTTBL", {{"PDNAME", Value(name)}, {"PACKING", Value(pack)}}},
                       {"STOCKTBL", {{"STISEQSR", Value(series)}, {"BHNO", Value(batch)}, {"DISCRT", Value(0)}}}},
            .amount = amount};
    };
    const TradeRow kinds[] = {item("R", "PARACET 500 TAB", "10x10", "B2301", "10", "06/25", 14.2, 142.0),
                              item("E", "VIT B  COMPLEX CAP", "1x10", "VB 12", "3", "03/24", 33.6, 100.8),
                              item("B", "COUGH SYRUP 100ML", "100ML", "", "2", "", 51.5, 103.0)};
    double total = 0;
    for (int i = 0; i < 8; ++i) {
        d.rows.push_back(kinds[i % 3]);
        total += d.rows.back().amount;
    }
    total = round2(total);
    const double tax = round2(total * 0.05);
    d.values = {{"mPartyName", Value("SHAH  MEDICAL STORES")},
                {"mPartyStation", Value("Nashik")},
                {"mRetSeqNo", Value("C/0031")},
                {"mRetDate", tablestest::date(2024, 5, 14)},
                {"mRefNo", Value("W/1087")},
                {"mRefDate", tablestest::date(2024, 5, 2)},
                {"mReplDate", Value::date(0)},
                {"PartWidth", Value(33)},
                {"mAdjDtlStr", Value("Goods received: breakage, expiry, returns")},
                {"mCalcStr", Value(fixed(total, 2) + " + Tax " + fixed(tax, 2))},
                {"TotCdAmt", Value(total)},
                {"mNetCdAmt", Value(std::round(total + tax))},
                {"mTaxAmt", Value(tax)},
                {"mScAmt", Value(0)},
                {"mRetAmt", Value(total)},
                {"mReplAmt", Value(0)},
                {"CnTotItems", Value(8)},
                {"mSignAuth", Value("Partner")}};
    const Pages pages = print_doc(id, "WR", d, 96, 30);
    expect_dos(pages, {page(R"~(
           SHREE GANESH DISTRIBUTORS
LST No.27/1234/V                 12, Main Road, Canada Corner                Phone:(O)   2571234,(R)257987
CST No: 27/1234/C                          CREDIT NOTE                         DL No.:         20B-NSK-101
                                           ===========
┌────────────────────────────────────────────────────────┬─────────────────────────────────────┐
│M/s SHAH  MEDICAL STORES                                │Credit Note NoC/0031                  │
│    Nashik                                              │Date  : May 14,2024                  │
│    Ref. No. : W/1087                                   │RefDt.: May  2,2024                  │
└────────────────────────────────────────────────────────┴─────────────────────────────────────┘
Particulars                      Packing     QtyBatch No. Expiry     Scheme Disc    Rate  Amount
────────────────────────────────────────────────────────────────────────────────────────────────
R:PARACET 500 TAB                10x10        10B2301     06/25             0.00   14.20  142.00
E:VIT B  COMPLEX CAP             1x10          3VB 12     03/24             0.00   33.60  100.80
B:COUGH SYRUP 100ML              100ML         2                            0.00   51.50  103.00
R:PARACET 500 TAB                10x10        10B2301     06/25             0.00   14.20  142.00
E:VIT B  COMPLEX CAP             1x10          3VB 12     03/24             0.00   33.60  100.80
B:COUGH SYRUP 100ML              100ML         2                            0.00   51.50  103.00
R:PARACET 500 TAB                10x10        10B2301     06/25             0.00   14.20  142.00
E:VIT B  COMPLEX CAP             1x10          3VB 12     03/24             0.00   33.60  100.80
                                                                                      ----------
Total Issued Items   8   Total Value of Goods Issued                                     934.40
Goods received: breakage, expiry, returns                                             ----------
────────────────────────────────────────────────────────────────────────────────────────────────
                                                                               Continued on   2)~"),
                       page(R"~(
           SHREE GANESH DISTRIBUTORS
LST No.27/1234/V                 12, Main Road, Canada Corner                Phone:(O)   2571234,(R)257987
CST No: 27/1234/C                          CREDIT NOTE                         DL No.:         20B-NSK-101
                                           ===========
┌────────────────────────────────────────────────────────┬─────────────────────────────────────┐
│M/s SHAH  MEDICAL STORES                                │Credit Note NoC/0031                  │
│    Nashik                                              │Date  : May 14,2024                  │
│    Ref. No. : W/1087                                   │RefDt.: May  2,2024                  │
└────────────────────────────────────────────────────────┴─────────────────────────────────────┘
Particulars                      Packing     QtyBatch No. Expiry     Scheme Disc    Rate  Amount
────────────────────────────────────────────────────────────────────────────────────────────────
|
                                     CREDIT NOTE NO:C/0031                    Continued from   1
────────────────────────────────────────────────────────────────────────────────────────────────
                                                                                      ----------
Goods received: breakage, expiry, returns      Credit Note Total                          934.40
                                               Tax Amount                                  46.72
                                                                                      ----------
934.40 + Tax 46.72                             Credit Amount                              981.00
────────────────────────────────────────────────────────────────────────────────────────────────
                    B:Breakage E:Expiry R:Sales Return P:Price Difference
                                                                 For SHREE GANESH DISTRIBUTORS
|
|
                                                                                       Partner)~")});
}

// A sales order to SHAH on one page: the order's own title, the firm box,
// the account, the order's number, date and reference, one row a product
// with its group under "COMPANY", and the totals box with the amount in
// words, the two adjustments and the net amount.
TEST_F(PrintedWsDocs, ASalesOrderEndsInItsTotalsBoxWithBothAdjustments) {
    for (const char* t : {"C_ORDHDR", "C_ORDDTL", "ACCOUNT", "C_GROUP"}) open(t, Value(2))->CLOSE();
    const int32_t id = write_layout("SO", kPlain, "CREATESOFMT");
    TradeDoc d;
    d.tables = {{"PD1MSTTBL", "C_PD1MST"},
                {"ORDHTBL", "C_ORDHDR"},
                {"ORDDTBL", "C_ORDDTL"},
                {"ACCOUNTTBL", "ACCOUNT"},
                {"GROUPTBL", "C_GROUP"}};
    d.table_rows["ORDHTBL"] = {{"DOCNAME", Value("SALES ORDER")},
                               {"ORDSSR", Value("S")},
                               {"ORDSEQNO", Value(58)},
                               {"ORDDATE", tablestest::date(2024, 5, 14)},
                               {"ADDR1", Value("Shop 4, Station Road")},
                               {"ADDR2", Value("Nashik Road")},
                               {"REFNO", Value("PH/OR/19")},
                               {"REFDATE", tablestest::date(2024, 5, 12)}};
    d.table_rows["ACCOUNTTBL"] = {{"ACNAME", Value("SHAH  MEDICAL STORES")}};
    d.finished = "Finished";
    d.items = "SNo";
    auto item = [](const char* name, const char* pack, const char* group, const char* qty, double rate, double amount) {
        return TradeRow{.values = {{"mQty", Value(qty)}},
                        .tables = {{"PD1MSTTBL", {{"PDNAME", Value(name)}, {"PACKING", Value(pack)}}},
                                   {"GROUPTBL", {{"GPNAME", Value(group)}}},
                                   {"ORDDTBL", {{"RATE", Value(rate)}}}},
                        .amount = amount};
    };
    d.rows = {item("PARACET 500 TAB", "10x10", "ANALGESICS", "100+10", 14.2, 1420.0),
              item("COUGH SYRUP 100ML", "100ML", "COUGH & COLD", "24", 51.5, 1236.0),
              item("VIT B  COMPLEX CAP", "1x10", "VITAMINS", "30", 33.6, 1008.0)};
    const double total = 3664.0, disc = 73.28, freight = 50.0;
    const double net = total - disc + freight;
    d.values = {{"tAmt", Value(net)},
                {"mwAmt", rt::call_function("AMTW"_sym, {Value(net), Value(true)})},
                {"mLine1", Value("Less Trade Discount @ 2.00%")},
                {"mAmt1", Value(-disc)},
                {"mLine2", Value("Add Freight")},
                {"mAmt2", Value(freight)}};
    d.foot_values = {{"mAmt", Value(total)}};
    const Pages pages = print_doc(id, "SO", d, 96, 40);
    expect_dos(pages, {page(R"~(
                                          SALES ORDER
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│SHREE GANESH DISTRIBUTORS                      │
│12, Main Road, Canada Corner                                              LST No. : 27/1234/V               │
│PHONE : (O) 2571234 (R) 2579876                                            D.L.No. :20B-NSK-101             │
├───────────────────────────────────────────────────┬──────────────────────────────────────────┤
│M/s SHAH  MEDICAL STORES                           │NO.    : S000058   DATE:14/05/2024   │
│Shop 4, Station Road                               │                                          │
│Nashik Road                                        │REF.NO.: PH/OR/19       DATE:12/05/2024   │
├───────────────────────────────────────────────────┴──────────────────────────────────────────┤
│ SNOPARTICULARS                           PACKING COMPANY          QTY+FREE     RATE    AMOUNT│
└──────────────────────────────────────────────────────────────────────────────────────────────┘
  1  PARACET 500 TAB                            10x10   ANALGESICS       100+10        14.20   1420.00
  2  COUGH SYRUP 100ML                          100ML   COUGH & COLD     24            51.50   1236.00
  3  VIT B  COMPLEX CAP                         1x10    VITAMINS         30            33.60   1008.00
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│ Three Thousand Six Hundred Forty Rupees and Paise Seventy Two                TOTAL    3664.00│
│                                                          Less Trade Discount @ 2.0     -73.28│
│                                                          Add Freight                    50.00│
│                                                          NET AMOUNT                   3640.72│
└──────────────────────────────────────────────────────────────────────────────────────────────┘
                                                                   For SHREE GANESH DISTRIBUTORS)~")});
}

}  // namespace printedwsdocs_test_cpp

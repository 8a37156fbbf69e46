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

TradeRow bought(const char* code, const char* name, const char* pack, const char* batch, const char* qty,
                const char* expiry, double mrp, double rate, double disc, double amount) {
    return {.values = {{"mQty", Value(qty)},
                       {"mExpDt", Value(expiry)},
                       {"mMrp", Value(fixed(mrp, 2))},
                       {"mRate", Value(fixed(rate, 2))},
                       {"mScheme", Value("")}},
            .tables = {{"PD1MSTTBL", {{"PDCD", Value(code)}, {"PDNAME", Value(name)}, {"PACKING", Value(pack)}}},
                       {"STOCKTBL", {{"PDCD", Value(code)}, {"BHNO", Value(batch)}, {"NETDISCRT", Value(disc)}}}},
            .amount = amount};
}

// A purchase invoice of a supplier's bill paid by cheque, carried over a
// page, with goods returned against it.
TradeDoc purchase_invoice(int items) {
    TradeDoc d;
    d.tables = {{"PD1MSTTBL", "C_PD1MST"}, {"STOCKTBL", "C_STOCK"}, {"INVHDRTBL", "C_PIHDR"}};
    d.table_rows["INVHDRTBL"] = {{"DUEDT", tablestest::date(2024, 6, 13)},
                                 {"CHEQUENO", Value("004512")},
                                 {"CHEQUEDT", tablestest::date(2024, 5, 14)},
                                 {"BANKNM", Value("Bank of India, Nashik")}};
    d.total = "TotAmt";
    d.amount_text = true;
    const TradeRow kinds[] = {
        bought("P1", "PARACET 500 TAB", "10x10", "B2301", "100+10", "06/25", 18.5, 11.9, 0, 1190.0),
        bought("CGH 12", "COUGH SYRUP 100ML", "100ML", "", "24", "", 65, 41.25, 2.5, 965.25),
        bought("VITB", "VIT B  COMPLEX CAP", "1x10", "VB 12", "30", "03/26", 42, 27.3, 0, 819.0)};
    double total = 0;
    for (int i = 0; i < items; ++i) {
        d.rows.push_back(kinds[i % 3]);
        total += d.rows.back().amount;
    }
    TradeRow ret = bought("A", "ANTACID GEL", "170ML", "AG 7", "5", "11/24", 42, 27.3, 0, 136.5);
    ret.tables["STOCKTBL"].push_back({"STISEQSR", Value("T")});
    ret.tables["STOCKTBL"].push_back({"DISCRT", Value(0)});
    d.sections.push_back({.head = "RetHLines",
                          .detail = "RetDLines",
                          .foot = "RetFootLines",
                          .head_count = "RETHLINES",
                          .detail_count = "RETDLINES",
                          .foot_count = "RETFOOTLINES",
                          .rows = {ret}});
    total = round2(total - 136.5);
    const double tax = round2(total * 0.05);
    d.values = {{"mInvSeqNo", Value("P/0214")},
                {"mInvDate", tablestest::date(2024, 5, 14)},
                {"mBillNo", Value("GD/7731")},
                {"mBillDt", tablestest::date(2024, 5, 10)},
                {"mBillAmt", Value(std::round(total + tax))},
                {"mPartyName", Value("MAHAVIR  PHARMA DISTRIBUTORS")},
                {"mPartyStation", Value("Pune")},
                {"mPymtMode", Value("H")},
                {"PartWidth", Value(19)},
                {"mRetHdrStr", Value("Goods Returned")},
                {"mRetDtlStr", Value("Returned goods of 136.50 set off")},
                {"mNote", Value("Received in good condition")},
                {"mCalcStr", Value("Goods " + fixed(total, 2) + " + VAT 5% " + fixed(tax, 2))},
                {"mNetAmt", Value(std::round(total + tax))}};
    return d;
}

// Ten items on a page of 28 lines: the cheque row of a bill paid by
// cheque, "Payment Mode" on the first page and "Continued From" on the
// next, the footer's total carried forward, the goods returned with their
// caption, and the note, the item count and the calculation on the last
// page.
TEST_F(PrintedPurchaseDocs, APurchaseInvoicePaidByChequeCarriedOverAPage) {
    const int32_t id = create_qx_format("PI", kPlain, {}, {});
    const Pages pages = print_doc(id, "PI", purchase_invoice(10), 96, 28);
    expect_dos(pages, {page(R"~(
           SHREE GANESH DISTRIBUTORS
LST No. 27/1234/V                 12, Main Road, Canada Corner                Phone:(O)   2571234,(R)257987
CST No: 27/1234/C                       PURCHASE INVOICE                       DL No.:         20B-NSK-101
┌──────────────────────────────────────────────────┬───────────────────────────────────────────┐
│Entry No : P/0214  Date : 14/05/24                 │ Bill No. : GD/7731        Date : 10/05/24 │
│Party :    MAHAVIR  PHARMA DISTRIBUTORS           │ Bill Amt.:   10475.00 Due Date : 13/06/24 │
│           Pune                                   │Payment Mode : H                           │
│Cheque No.: 004512Date : 14/05/24                 │ Bank : Bank of India, Nashik              │
└──────────────────────────────────────────────────┴───────────────────────────────────────────┘
Code             Product Name       PackingBatch No.   Qty   Expiry     MRP Disc  P.Rate  Amount
────────────────────────────────────────────────────────────────────────────────────────────────
P1               PARACET 500 TAB    10x10  B2301      100+10 06/25    18.50 0.00   11.90 1190.00
CGH 12           COUGH SYRUP 100ML  100ML               24            65.00 2.50   41.25  965.25
VITB             VIT B  COMPLEX CAP 1x10   VB 12        30   03/26    42.00 0.00   27.30  819.00
P1               PARACET 500 TAB    10x10  B2301      100+10 06/25    18.50 0.00   11.90 1190.00
CGH 12           COUGH SYRUP 100ML  100ML               24            65.00 2.50   41.25  965.25
VITB             VIT B  COMPLEX CAP 1x10   VB 12        30   03/26    42.00 0.00   27.30  819.00
P1               PARACET 500 TAB    10x10  B2301      100+10 06/25    18.50 0.00   11.90 1190.00
CGH 12           COUGH SYRUP 100ML  100ML               24            65.00 2.50   41.25  965.25
VITB             VIT B  COMPLEX CAP 1x10   VB 12        30   03/26    42.00 0.00   27.30  819.00
Received in good condition
Continued On   2
────────────────────────────────────────────────────────────────────────────────────────────────
Goods 9976.25 + VAT 5% 498.81                                              Total C/f     8922.75
────────────────────────────────────────────────────────────────────────────────────────────────)~"),
                       page(R"~(
           SHREE GANESH DISTRIBUTORS
LST No. 27/1234/V                 12, Main Road, Canada Corner                Phone:(O)   2571234,(R)257987
CST No: 27/1234/C                       PURCHASE INVOICE                       DL No.:         20B-NSK-101
┌──────────────────────────────────────────────────┬───────────────────────────────────────────┐
│Entry No : P/0214  Date : 14/05/24                 │ Bill No. : GD/7731        Date : 10/05/24 │
│Party :    MAHAVIR  PHARMA DISTRIBUTORS           │ Bill Amt.:   10475.00 Due Date : 13/06/24 │
│           Pune                                   │Continued From   1                         │
│Cheque No.: 004512Date : 14/05/24                 │ Bank : Bank of India, Nashik              │
└──────────────────────────────────────────────────┴───────────────────────────────────────────┘
Code             Product Name       PackingBatch No.   Qty   Expiry     MRP Disc  P.Rate  Amount
────────────────────────────────────────────────────────────────────────────────────────────────
P1               PARACET 500 TAB    10x10  B2301      100+10 06/25    18.50 0.00   11.90 1190.00
Goods Returned
Particulars        Packing  Qty   Batch No. Expiry     Scheme Disc    Rate  Amount
T:ANTACID GEL      170ML     5    AG 7      11/24             0.00   27.30  136.50
Returned goods of 136.50 set off
Received in good condition
Total Items   10
────────────────────────────────────────────────────────────────────────────────────────────────
Goods 9976.25 + VAT 5% 498.81                                               Net Amt.    10475.00
────────────────────────────────────────────────────────────────────────────────────────────────)~")});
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

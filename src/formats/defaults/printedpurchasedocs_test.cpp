// The second edition's purchase invoice and purchase order printed end to
// end through their default formats to DOS text.
#include <gtest/gtest.h>

#include "formats/defaults/printedtrade_testkit.h"

using rt::Value;

namespace printedpurchasedocs_test_cpp {

using namespace docprint_kit;
using namespace printedtrade_kit;
using printeddocs_kit::page;

class PrintedPurchaseDocs : public PrintedTradeFixture {
protected:
    void SetUp() override {
        PrintedTradeFixture::SetUp();
        for (const char* t : {"C_PD1MST", "C_PIHDR"}) open(t, Value(2))->CLOSE();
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

}  // namespace printedpurchasedocs_test_cpp

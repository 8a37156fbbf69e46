// The second edition's sales return and NAC issue printed end to end
// through their default formats to DOS text: the single copy at normal
// width carried over a page, the compressed copy, and two copies side by
// side, for both documents.
#include <gtest/gtest.h>

#include "formats/defaults/printedtrade_testkit.h"

using rt::Value;

namespace printedreturns_test_cpp {

using namespace docprint_kit;
using namespace printedtrade_kit;
using printeddocs_kit::page;

class PrintedReturns : public PrintedTradeFixture {
protected:
    void SetUp() override {
        PrintedTradeFixture::SetUp();
        for (const char* t : {"C_PD1MST", "C_SRHDR"}) open(t, Value(2))->CLOSE();
    }
};

TradeRow returned(const char* name, const char* pack, const char* batch, Value expiry, int qty, double amount) {
    return {.values = {{"mTabQty", Value(qty)}, {"mPdName", Value(name)}, {"mPacking", Value(pack)}},
            .tables = {{"PD1MSTTBL", {{"PDNAME", Value(name)}, {"PACKING", Value(pack)}}},
                       {"STOCKTBL", {{"BHNO", Value(batch)}, {"EXPIRY", expiry}}}},
            .amount = amount};
}

std::vector<TradeRow> returned_rows(int rows) {
    const TradeRow kinds[] = {returned("PARACET 500 TAB", "10x10", "B2301", tablestest::date(2025, 6, 30), 10, 142.0),
                              returned("COUGH SYRUP 100ML", "100ML", "", Value::date(0), 2, 103.0),
                              returned("VIT B  COMPLEX CAP", "1x10", "VB 12", tablestest::date(2024, 3, 31), 3, 100.8)};
    std::vector<TradeRow> out;
    for (int i = 0; i < rows; ++i) out.push_back(kinds[i % 3]);
    return out;
}

// A sales return of SHAH's patient against a bill, with a discount and
// tax on its total.
TradeDoc sales_return(int rows) {
    TradeDoc d;
    d.tables = {{"PD1MSTTBL", "C_PD1MST"}, {"STOCKTBL", "C_STOCK"}, {"SRTBL", "C_SRHDR"}};
    d.table_rows["SRTBL"] = {
        {"SRSSR", Value("R")}, {"REFNO", Value("A/1187")}, {"REFDATE", tablestest::date(2024, 5, 2)}};
    d.rows = returned_rows(rows);
    d.start = "SRStart";
    d.page = "SrPg";
    d.items = "mItems";
    double total = 0;
    for (const TradeRow& r : d.rows) total += r.amount;
    const double disc = round2(total * 0.05);
    const double tax = round2((total - disc) * 0.05);
    d.values = {{"mSrNo", Value("42")},
                {"mSRDate", tablestest::date(2024, 5, 14)},
                {"mPatient", Value("R. K.  JOSHI")},
                {"mSrType", Value("Credit")},
                {"mDiscAmt", Value(disc)},
                {"mTaxAmt", Value(tax)},
                {"mScAmt", Value(0)},
                {"mOthAdj", Value(0)},
                {"mNetAmt", Value(std::round(total - disc + tax))}};
    return d;
}

// Eight rows on a page of 20 lines at normal width: the first page's
// footer says where the return continues and carries its total, the next
// page's header brings it forward; the last footer lists the total, the
// discount and the tax beside the net amount.
TEST_F(PrintedReturns, ASingleCopySalesReturnCarriedOverAPage) {
    const int32_t id = create_qx_format("SR", kPlain, {"Single Copy"}, {});
    const Pages pages = print_doc(id, "SR", sales_return(8), 80, 20);
    expect_dos(pages, {page(R"~(
SHREE GANESH DISTRIBUTORS       LST No.  27/1234/V
12, Main Road, Canada Corner                             D.L.No.   20B-NSK-101
Ph.(O)2571234(R)2579876              Sale Rtn No: R000042     Date : 14/05/2024
Patient:R. K.  JOSHI                 Ref No     : A/1187      Date : 02/05/2024
────────────────────────────────────────────────────────────────────────────────
S.No. Qty.   Product Name         Packing   Batch No.       Expiry       Amount
────────────────────────────────────────────────────────────────────────────────
  1     10   PARACET 500 TAB      10x10     B2301          06/2025       142.00
  2     2    COUGH SYRUP 100ML    100ML                      /           103.00
  3     3    VIT B  COMPLEX CAP   1x10      VB 12          03/2024       100.80
  4     10   PARACET 500 TAB      10x10     B2301          06/2025       142.00
  5     2    COUGH SYRUP 100ML    100ML                      /           103.00
Items:  5 Credit                                                     -----------
Continued On...2                                           Total c/f      590.80
────────────────────────────────────────────────────────────────────────────────
E. & O. E.Goods once sold will not be taken back.Subject to Nashik Jurisdiction.)~"),
                       page(R"~(
SHREE GANESH DISTRIBUTORS       LST No.  27/1234/V
12, Main Road, Canada Corner                             D.L.No.   20B-NSK-101
Ph.(O)2571234(R)2579876              Sale Rtn No: R000042     Date : 14/05/2024
Patient:R. K.  JOSHI                 Ref No     : A/1187      Date : 02/05/2024
────────────────────────────────────────────────────────────────────────────────
S.No. Qty.   Product Name         Packing   Batch No.       Expiry       Amount
────────────────────────────────────────────────────────────────────────────────
Continued From... 1                                      Total b/f       590.80
  6     3    VIT B  COMPLEX CAP   1x10      VB 12          03/2024       100.80
  7     10   PARACET 500 TAB      10x10     B2301          06/2025       142.00
  8     2    COUGH SYRUP 100ML    100ML                      /           103.00
Items:  8 Credit                                                     -----------
Total   936.60 Disc.  46.83 Tax    44.49                    Net Amount    934.00
────────────────────────────────────────────────────────────────────────────────
E. & O. E.Goods once sold will not be taken back.Subject to Nashik Jurisdiction.)~")});
}

// The compressed copy 64 characters wide: its rows of work variables, the
// expiry as month and two-digit year.
TEST_F(PrintedReturns, ACompressedSalesReturnOnOnePage) {
    const int32_t id = create_qx_format("SR", kPlain, {"Single 40 Col."}, {});
    const Pages pages = print_doc(id, "SR", sales_return(3), 80, 24);
    expect_dos(pages, {page(R"~(
SHREE GANESH DISTRIBULST No. 27/1234/V
12, Main Road, Canada Corner,Ph.2571234           Reg:20B-NSK-10
Patient   :R. K.  JOSHI      Sale Rtn No:R000042  Dt:14/05/2024
                             Ref. No : A/1187     Dt:02/05/2024
────────────────────────────────────────────────────────────────
 Qty.  Product Name        Packing Batch No.  Expiry      Amount
────────────────────────────────────────────────────────────────
    10 PARACET 500 TAB     10x10   B2301      06/25       142.00
     2 COUGH SYRUP 100ML   100ML                /         103.00
     3 VIT B  COMPLEX CAP  1x10    VB 12      03/24       100.80
Items:  3                   Credit                   -----------
Total   345.80 Disc. 17.29 Tax  16.43          NetAmt.    345.00
────────────────────────────────────────────────────────────────
 E.& O. E.                         Subject to Nashik Jurisdiction.)~")});
}

// A NAC issue in two compressed copies side by side on pre-printed
// stationery: the heading left to the paper, the NAC number, date, time,
// patient, doctor and employee in both copies, no amount column, the note
// under each copy.
TEST_F(PrintedReturns, ANacIssueInTwoCopiesOnPrePrintedStationery) {
    for (const char* t : {"C_NCHDR", "C_NOTE"}) open(t, Value(2))->CLOSE();
    const int32_t id = create_qx_format("NA", kPrePrinted, {"Double Copy"}, {});
    TradeDoc d;
    d.tables = {{"PD1MSTTBL", "C_PD1MST"}, {"STOCKTBL", "C_STOCK"}, {"SHTBL", "C_NCHDR"}, {"NOTETBL", "C_NOTE"}};
    d.table_rows["SHTBL"] = {{"SHSSR", Value("N")}, {"SHINVNO", Value(318)}};
    d.table_rows["NOTETBL"] = {{"NOTE", Value("Issued against ward indent 77")}};
    d.rows = returned_rows(2);
    d.page = "InvPg";
    d.items = "mItems";
    d.values = {{"mInvType", Value("NAC")},
                {"mBillPrompt", Value("NAC No")},
                {"mInvDate", tablestest::date(2024, 5, 14)},
                {"mInvTime", Value("11:45")},
                {"mPatient", Value("R. K.  JOSHI")},
                {"mDtName", Value("DR. S.  KULKARNI")},
                {"mEmpName", Value("ANIL  MORE")},
                {"mEmpDept", Value("WARD 3")},
                {"mNetAmt", Value(245.0)}};
    const Pages pages = print_doc(id, "NA", d, 80, 24);
    expect_dos(pages, {page(R"~(
|
|
NAC              N000318            14/05/2024             11:45       NAC              N000318            14/05/2024             11:45
         R. K.  JOSHI                                                           R. K.  JOSHI
         DR. S.  KULKARNI                                                       DR. S.  KULKARNI
         ANIL  MORE                                                             ANIL  MORE
         WARD 3                                                                 WARD 3
|
|
|
    10 PARACET 500 TAB     10x10   B2301       06/25                       10 PARACET 500 TAB     10x10   B2301       06/25
     2 COUGH SYRUP 100ML   100ML                 /                          2 COUGH SYRUP 100ML   100ML                 /
Items:  2                                            -----------       Items:  2                                            -----------
Total   245.00                                 NetAmt.    245.00       Total   245.00                                 NetAmt.    245.00
|
|
Issued against ward indent 77                                          Issued against ward indent 77)~")});
}

// A NAC issue in one copy at normal width on plain stationery, carried over
// a page: the company heading, the NAC's number, date and time, the doctor
// and patient, the employee, the rows without amounts, the total carried
// and brought forward, the closing remarks and the note on the last page.
TEST_F(PrintedReturns, ASingleCopyNacIssueCarriedOverAPage) {
    for (const char* t : {"C_NCHDR", "C_NOTE"}) open(t, Value(2))->CLOSE();
    const int32_t id = create_qx_format("NA", kPlain, {"Single Copy"}, {});
    TradeDoc d;
    d.tables = {{"PD1MSTTBL", "C_PD1MST"}, {"STOCKTBL", "C_STOCK"}, {"SHTBL", "C_NCHDR"}, {"NOTETBL", "C_NOTE"}};
    d.table_rows["SHTBL"] = {{"SHSSR", Value("N")}, {"SHINVNO", Value(27)}};
    d.table_rows["NOTETBL"] = {{"NOTE", Value("Issued against ward indent 77")}};
    d.rows = returned_rows(7);
    d.page = "InvPg";
    d.items = "mItems";
    double total = 0;
    for (const TradeRow& r : d.rows) total += r.amount;
    d.values = {{"mInvDate", tablestest::date(2024, 5, 14)},
                {"mInvTime", Value("11:45")},
                {"mPatient", Value("R. K.  JOSHI")},
                {"mDtName", Value("DR. S.  KULKARNI")},
                {"mEmpName", Value("ANIL  MORE")},
                {"mEmpDept", Value("WARD 3")},
                {"mNetAmt", Value(std::round(total))}};
    const Pages pages = print_doc(id, "NA", d, 80, 22);
    expect_dos(pages, {page(R"~(
SHREE GANESH DISTRIBUTORS       LST No.  27/1234/V
12, Main Road, Canada Corner, Ph.(O)2571234(R)25798      DL No.    20B-NSK-101
N.A.C. NAC No.: N000027  Date:14/05/2024 Time 11:45Doctor:   DR. S.  KULKA Patient:  R. K.  JOSHI
Emp.Name: ANIL  MORE
Emp.Dept: WARD 3
────────────────────────────────────────────────────────────────────────────────
S.No. Qty.   Product Name          Packing    Batch No.     Expiry
────────────────────────────────────────────────────────────────────────────────
  1     10   PARACET 500 TAB       10x10      B2301       06/2025
  2     2    COUGH SYRUP 100ML     100ML                    /
  3     3    VIT B  COMPLEX CAP    1x10       VB 12       03/2024
  4     10   PARACET 500 TAB       10x10      B2301       06/2025
  5     2    COUGH SYRUP 100ML     100ML                    /
  6     3    VIT B  COMPLEX CAP    1x10       VB 12       03/2024
Items:  6                                                            -----------
Continued On...2                                           Total c/f      691.60
────────────────────────────────────────────────────────────────────────────────
E. & O. E.Goods once sold will not be taken back.Subject to Nashik Jurisdiction.)~"),
                       page(R"~(
SHREE GANESH DISTRIBUTORS       LST No.  27/1234/V
12, Main Road, Canada Corner, Ph.(O)2571234(R)25798      DL No.    20B-NSK-101
N.A.C. NAC No.: N000027  Date:14/05/2024 Time 11:45Doctor:   DR. S.  KULKA Patient:  R. K.  JOSHI
Emp.Name: ANIL  MORE
Emp.Dept: WARD 3
────────────────────────────────────────────────────────────────────────────────
S.No. Qty.   Product Name          Packing    Batch No.     Expiry
────────────────────────────────────────────────────────────────────────────────
Continued From... 1                                      Total b/f       691.60
  7     10   PARACET 500 TAB       10x10      B2301       06/2025
Items:  7                                                            -----------
Total   833.60                                              Net Amount    834.00
────────────────────────────────────────────────────────────────────────────────
E. & O. E.Goods once sold will not be taken back.Subject to Nashik Jurisdiction.
Issued against ward indent 77)~")});
}

// The sales return in two compressed copies side by side: each row of the
// compressed copy, then after a gap the same row of the second copy.
TEST_F(PrintedReturns, ASalesReturnInTwoCopiesSideBySide) {
    const int32_t id = create_qx_format("SR", kPlain, {"Double Copy"}, {});
    const Pages pages = print_doc(id, "SR", sales_return(3), 80, 24);
    expect_dos(pages, {page(R"~(
SHREE GANESH DISTRIBULST No. 27/1234/V         SHREE GANESH DISTRIBULST No. 27/1234/V
12, Main Road, Canada Corner,Ph.2571234           Reg:20B-NSK-10       12, Main Road, Canada Corner,Ph.2571234           Reg:20B-NSK-10
Patient   :R. K.  JOSHI      Sale Rtn No:R000042  Dt:14/05/2024        Patient   :R. K.  JOSHI      Sale Rtn No:R000042  Dt:14/05/2024
                             Ref. No : A/1187     Dt:02/05/2024                                     Ref. No : A/1187     Dt:02/05/2024
────────────────────────────────────────────────────────────────       ────────────────────────────────────────────────────────────────
 Qty.  Product Name        Packing Batch No.  Expiry      Amount        Qty.  Product Name        Packing Batch No.  Expiry      Amount
────────────────────────────────────────────────────────────────       ────────────────────────────────────────────────────────────────
    10 PARACET 500 TAB     10x10   B2301      06/25       142.00           10 PARACET 500 TAB     10x10   B2301      06/25       142.00
     2 COUGH SYRUP 100ML   100ML                /         103.00            2 COUGH SYRUP 100ML   100ML                /         103.00
     3 VIT B  COMPLEX CAP  1x10    VB 12      03/24       100.80            3 VIT B  COMPLEX CAP  1x10    VB 12      03/24       100.80
Items:  3                   Credit                   -----------       Items:  3                   Credit                   -----------
Total   345.80 Disc. 17.29 Tax  16.43          NetAmt.    345.00       Total   345.80 Disc. 17.29 Tax  16.43          NetAmt.    345.00
────────────────────────────────────────────────────────────────       ────────────────────────────────────────────────────────────────
 E.& O. E.                         Subject to Nashik Jurisdiction.     E.& O. E.                         Subject to Nashik Jurisdiction.)~")});
}

}  // namespace printedreturns_test_cpp

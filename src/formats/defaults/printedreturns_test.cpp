// The second edition's sales return and NAC issue printed end to end
// through their default formats to DOS text: the single copy at normal
// width carried over a page, the compressed copy, and two copies side by
// side, for both documents.
#include <gtest/gtest.h>

#include "formats/defaults/printedtrade_samples.h"

using rt::Value;

namespace printedreturns_test_cpp {

using namespace docprint_kit;
using namespace printedtrade_kit;
using printeddocs_kit::page;
using namespace printedtrade_samples;

class PrintedReturns : public PrintedTradeFixture {
protected:
    void SetUp() override {
        PrintedTradeFixture::SetUp();
        for (const char* t : {"C_PD1MST", "C_SRHDR"}) open(t, Value(2))->CLOSE();
    }
};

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
    expect_dos(pages, {page(kCompressedSalesReturn)});
}

// A NAC issue in two compressed copies side by side on pre-printed
// stationery: the heading left to the paper, the NAC number, date, time,
// patient, doctor and employee in both copies, no amount column, the note
// under each copy.
TEST_F(PrintedReturns, ANacIssueInTwoCopiesOnPrePrintedStationery) {
    nac_tables();
    const int32_t id = create_qx_format("NA", kPrePrinted, {"Double Copy"}, {});
    expect_dos(print_doc(id, "NA", nac_issue_two_copies(), 80, 24), {page(kNacIssueTwoCopies)});
}

// A NAC issue in one copy at normal width on plain stationery, carried over
// a page: the company heading, the NAC's number, date and time, the doctor
// and patient, the employee, the rows without amounts, the total carried
// and brought forward, the closing remarks and the note on the last page.
TEST_F(PrintedReturns, ASingleCopyNacIssueCarriedOverAPage) {
    nac_tables();
    const int32_t id = create_qx_format("NA", kPlain, {"Single Copy"}, {});
    expect_dos(print_doc(id, "NA", nac_issue(), 80, 22), {page(kNacIssueFirstPage), page(kNacIssueSecondPage)});
}

// The sales return in two compressed copies side by side: each row of the
// compressed copy, then after a gap the same row of the second copy.
TEST_F(PrintedReturns, ASalesReturnInTwoCopiesSideBySide) {
    const int32_t id = create_qx_format("SR", kPlain, {"Double Copy"}, {});
    const Pages pages = print_doc(id, "SR", sales_return(3), 80, 24);
    expect_dos(pages, {page(kSalesReturnTwoCopies)});
}

}  // namespace printedreturns_test_cpp

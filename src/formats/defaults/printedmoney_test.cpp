// Receipts and cheques printed end to end: a receipt of the kit's company
// and a cheque leaf through their default formats to DOS text, the amounts
// in words as the program spells them, the pages as they come out.
#include <gtest/gtest.h>

#include "formats/defaults/printeddocs_samples.h"

using rt::Value;

namespace printedmoney_test_cpp {

using namespace docprint_kit;
using namespace printeddocs_kit;
using namespace printeddocs_samples;

class PrintedMoney : public PrintedDocFixture {
protected:
    void SetUp() override {
        PrintedDocFixture::SetUp();
        receipt_tables();
    }
};

// A receipt by cheque against two bills, with a rebate and interest.
TEST_F(PrintedMoney, AReceiptByChequeNamesTheChequeBankBillsRebateAndInterest) {
    const int32_t id = create_format("RC", kPlain, {});
    const Pages pages = print_dos(id, "RC", {Document{}}, 80, 36, receipt_run(receipt_by_cheque()));
    expect_dos(pages, {page(kReceiptByCheque)});
}

// A receipt in cash from a customer with no second address line: no cheque
// detail, no bills, no rebate and no interest; words longer than 60
// characters print compressed.
TEST_F(PrintedMoney, AReceiptInCashLeavesTheChequeRowsEmpty) {
    const int32_t id = create_format("RC", kPlain, {});
    Receipt r{.number = 7, .customer = "P1", .received = 87777.75, .date = tablestest::date(2024, 5, 15)};
    const Pages pages = print_dos(id, "RC", {Document{}}, 80, 36, receipt_run(r));
    expect_dos(pages, {page(R"~(
       SHREE GANESH DISTRIBUTORS
                12, Main Road, Canada Corner, Nashik, Ph.2571234
                                    Receipt
                                 ==============

No. : R-00007                                          Dated : 15/05/2024

              Received with thanks from M/s PATEL & SONS

Old Agra Road,Malegaon

the sum of Rupees  Eighty Seven Thousand Seven Hundred Seventy Seven and Paise Seventy Five Only

by Cash







 Rs.     87777.75                                  For SHREE GANESH DISTRIBUTORS
────────────────────

────────────────────────────────────────────────────────────────────────────────)~")});
}

// Two cheque leaves of one run, each on a page of its own: short words in
// normal pitch; long words compressed over the rest of the line and whole.
TEST_F(PrintedMoney, ChequeLeavesPrintDatePayeeWordsAndAmount) {
    const int32_t id = create_format("CH", kPlain, {});
    const Pages pages = print_dos(id, "CH", cheque_leaves(), 80, 14, cheque_run);
    expect_dos(pages, {page(kFirstChequeLeaf), page(kSecondChequeLeaf)});
}

}  // namespace printedmoney_test_cpp

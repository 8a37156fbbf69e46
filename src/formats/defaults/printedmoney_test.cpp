// Receipts and cheques printed end to end: a receipt of the kit's company
// and a cheque leaf through their default formats to DOS text, the amounts
// in words as the program spells them, the pages as they come out.
#include <gtest/gtest.h>

#include "formats/defaults/printeddocs_testkit.h"
#include "util/words.h"

using rt::Value;

namespace printedmoney_test_cpp {

using namespace docprint_kit;
using namespace printeddocs_kit;

class PrintedMoney : public PrintedDocFixture {
protected:
    void SetUp() override {
        PrintedDocFixture::SetUp();
        open("RCDTL1", Value(2))->CLOSE();
    }
};

// One receipt: its row of the receipt table and what the print adds.
struct Receipt {
    std::string series = "R";
    int number = 0;
    std::string customer;
    double received = 0, rebate = 0, interest = 0;
    std::string cheque, bank;
    Value cheque_date = Value::date(0);
    Value date;
    std::string bills;
};

// The receipt run: the layout line, then the receipt's one block, the
// amount received in words.
DocumentRun receipt_run(Receipt r) {
    return [r](KNDOCPRINT& p, const Document&, rt::dyn::PrivateFrame& frame) {
        auto rd1 = tablestest::make_server("RCDTL1", Value(true));
        auto customer = tablestest::make_server("CUSTOMER", Value(true));
        tablestest::add(*rd1, {{"RD1SR", Value(r.series)},
                               {"RD1RCPTNO", Value(r.number)},
                               {"RD1CUCODE", Value(r.customer)},
                               {"RD1AMTRECD", Value(r.received)},
                               {"RD1REBATE", Value(r.rebate)},
                               {"RD1INTR", Value(r.interest)},
                               {"RD1CHQNO", Value(r.cheque)},
                               {"RD1CHQDT", r.cheque_date},
                               {"RD1BANK", Value(r.bank)}});
        InvoiceTables::find(*customer, "CUCODE", r.customer);
        publish(frame, {{"LINES", Value()},
                        {"PAGELENGTH", Value()},
                        {"RD1TBL", Value(rd1)},
                        {"CUSTTBL", Value(customer)},
                        {"MDATE", r.date},
                        {"MAMTWORDS", Value(AMTW(Value(r.received)))},
                        {"BANK", Value(!r.cheque.empty())},
                        {"MBILLNOS", Value(r.bills)}});
        p.block("FirstLine");
        EXPECT_EQ(rt::dyn::get("LINES"_sym).as_long(), static_cast<int64_t>(p.size_of("Lines")));
        EXPECT_EQ(rt::dyn::get("PAGELENGTH"_sym).as_long(), 36);
        p.block("Lines");
        rd1->CLOSE();
        customer->CLOSE();
    };
}

// A receipt by cheque against two bills, with a rebate and interest.
TEST_F(PrintedMoney, AReceiptByChequeNamesTheChequeBankBillsRebateAndInterest) {
    const int32_t id = create_format("RC", kPlain, {});
    Receipt r{.number = 42,
              .customer = "SHAH",
              .received = 12540.5,
              .rebate = 125,
              .interest = 60.25,
              .cheque = "004512",
              .bank = "Bank of India",
              .cheque_date = tablestest::date(2024, 5, 12),
              .date = tablestest::date(2024, 5, 14),
              .bills = "A-101, A-118"};
    const Pages pages = print_dos(id, "RC", {Document{}}, 80, 36, receipt_run(r));
    expect_dos(pages, {page(R"~(
       SHREE GANESH DISTRIBUTORS
                12, Main Road, Canada Corner, Nashik, Ph.2571234
                                    Receipt
                                 ==============

No. : R-00042                                          Dated : 14/05/2024

              Received with thanks from M/s SHAH  MEDICAL STORES

Shop 4, Station Road,Nashik Road,Nashik

the sum of Rupees  Twelve Thousand Five Hundred Forty and Paise Fifty Only

by Cheque  against Bill No. A-101, A-118

Cheque Detail :

Cheque No. 004512     Dated : 12/05/24 Bank : Bank of India

 Rebate       125.00                                        Interest       60.25
────────────────────                                      ──────────────────────
 Rs.     12540.50                                  For SHREE GANESH DISTRIBUTORS
────────────────────

────────────────────────────────────────────────────────────────────────────────)~")});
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

// The cheque run: the cheque's date, payee and amount (the document's
// values MPAYEE and MCHQAMOUNT), the amount in words.
void cheque_run(KNDOCPRINT& p, const Document& d, rt::dyn::PrivateFrame& frame) {
    const Value amount = d.values.at("MCHQAMOUNT");
    publish(frame, {{"LINES", Value()},
                    {"MCHQDATE", d.date},
                    {"MPAYEE", d.values.at("MPAYEE")},
                    {"MAMTINWORDS", Value(AMTW(amount, Value(true)))},
                    {"MCHQAMOUNT", amount}});
    p.block("FirstLine");
    EXPECT_EQ(rt::dyn::get("LINES"_sym).as_long(), static_cast<int64_t>(p.size_of("Lines")));
    p.block("Lines");
}

// Two cheque leaves of one run, each on a page of its own: short words in
// normal pitch; long words compressed over the rest of the line and whole.
TEST_F(PrintedMoney, ChequeLeavesPrintDatePayeeWordsAndAmount) {
    const int32_t id = create_format("CH", kPlain, {});
    const Document first{.date = tablestest::date(2024, 6, 1),
                         .values = {{"MPAYEE", Value("SUN PHARMA DISTRIBUTORS")}, {"MCHQAMOUNT", Value(4500)}}};
    const Document second{.date = tablestest::date(2024, 6, 3),
                          .values = {{"MPAYEE", Value("CIPLA LTD")}, {"MCHQAMOUNT", Value(1234567.89)}}};
    const Pages pages = print_dos(id, "CH", {first, second}, 80, 14, cheque_run);
    expect_dos(pages, {page(R"~(
                                                                      01/06/2024
      SUN PHARMA DISTRIBUTORS

      Four Thousand Five Hundred Rupees Only
                                                                        4500.00

                                ===============
                                 Ac/Payee Only
                                ===============)~"),
                       page(R"~(
                                                                      03/06/2024
      CIPLA LTD

      Twelve Lakh Thirty Four Thousand Five Hundred Sixty Seven Rupees and Paise Eighty Nine Only
                                                                     1234567.89

                                ===============
                                 Ac/Payee Only
                                ===============)~")});
}

}  // namespace printedmoney_test_cpp

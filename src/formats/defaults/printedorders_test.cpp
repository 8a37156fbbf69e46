// Order forms printed end to end: an order of the kit's company to its
// supplier through the default format to DOS text, the page as it comes
// out.
#include <gtest/gtest.h>

#include "formats/defaults/printeddocs_samples.h"

using rt::Value;

namespace printedorders_test_cpp {

using namespace docprint_kit;
using namespace printeddocs_kit;
using namespace printeddocs_samples;

class PrintedOrder : public PrintedDocFixture {
protected:
    void SetUp() override {
        PrintedDocFixture::SetUp();
        order_tables();
        auto accounts = open("ACCOUNT", Value(2));
        tablestest::add(*accounts, {{"ACISNO", Value("SHAH")}, {"ACNAME", Value("SHAH  MEDICAL STORES")}});
        accounts->CLOSE();
        for (const char* t : {"POHDR", "PORDER"}) open(t, Value(2))->CLOSE();
    }
};

// An order of three products, one with cases, with an add/less line of
// freight: the boxed header, the captions without optional columns, the
// total in words, the net amount and the signature beside the fourth
// instruction line.
TEST_F(PrintedOrder, AnOrderFormPrintsItsBoxesItemsTotalsAndInstructions) {
    const int32_t id = create_format("OF", kPlain, {});
    const Pages pages =
        print_dos(id, "OF", {order_form()}, 96, 40, order_run(order_lines(), kOrderInstructions, order_values()));
    expect_dos(pages, {page(kOrderForm)});
}

// A customer's sales order without a reference: the order form's layout
// read from the sales-order tables (the document name, number, date and
// address of the order header, the product, cases and rate of its lines),
// the blank reference date; one line with cases of a code shorter than its
// field.
TEST_F(PrintedOrder, ASalesOrderPrintsTheOrderLayoutFromTheSalesOrderTables) {
    const int32_t id = create_format("OG", kPlain, {});
    const Document order{.no = 7,
                         .date = tablestest::date(2024, 5, 20),
                         .customer = "SHAH",
                         .order_date = Value::date(0),
                         .values = {{"ADDR1", Value("Shop 4, Station Road")}, {"ADDR2", Value("Nashik Road")}}};
    const std::vector<OrderLine> lines = {{"VITB", "1x10", 0, 33.6, 336}, {"A", "170ML", 3, 80, 1440}};
    const std::map<std::string, Value> values = {{"PrintCompCode", Value(false)},
                                                 {"mTotQty", Value(false)},
                                                 {"mOrdQty1", Value(false)},
                                                 {"mOrdQty2", Value(false)},
                                                 {"mOrdQty3", Value(false)},
                                                 {"tamt", Value(1776.0)},
                                                 {"mwamt", Value("Rupees One Thousand Seven Hundred Seventy Six Only")},
                                                 {"mline1", Value("")},
                                                 {"mamt1", Value(0)},
                                                 {"mline2", Value("")},
                                                 {"mamt2", Value(0)}};
    const Pages pages =
        print_dos(id, "OG", {order}, 96, 40, order_run(lines, "Deliver before 25th.", values, kSalesOrderSource));
    expect_dos(pages, {page(R"~(
                                          SALES ORDER
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│SHREE GANESH DISTRIBUTORS                      │
│12, Main Road, Canada Corner, Nashik                                       LST      :27/1234/V              │
│PHONE : (O) 2571234 (R) 2579876                                            C.S.T.   :27/1234/C              │
│                                                                           D.L.No.  :20B-NSK-101            │
├───────────────────────────────────────────────────┬──────────────────────────────────────────┤
│M/s SHAH  MEDICAL STORES                           │NO. : 7               DATE:20/05/2024│
│    Shop 4, Station Road                           │                                          │
│    Nashik Road                                    │REF.  NO. :                DATE:  /  /    │
├───────────────────────────────────────────────────┴──────────────────────────────────────────┤
│SNO.  PARTICULARS                                                                                                     PACKING      CASES       RATE       AMOUNT│
└──────────────────────────────────────────────────────────────────────────────────────────────┘
   1.  VIT B  COMPLEX CAP                                                                                               1x10                   33.60       336.00
   2.  ANTACID GEL                                                                                                      170ML           3      80.00      1440.00
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│Rupees One Thousand Seven Hundred Seventy Six Only                            TOTAL    1776.00│
│                                                                         NET AMOUNT    1776.00│
└──────────────────────────────────────────────────────────────────────────────────────────────┘
                                                                   For SHREE GANESH DISTRIBUTORS
Deliver before 25th.


                                                                                         Partner)~")});
}

}  // namespace printedorders_test_cpp

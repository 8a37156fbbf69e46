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
        sales_order_tables();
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
    const Pages pages =
        print_dos(id, "OG", {sales_order()}, 96, 40,
                  order_run(sales_order_lines(), kSalesOrderInstructions, sales_order_values(), kSalesOrderSource));
    expect_dos(pages, {page(kSalesOrder)});
}

}  // namespace printedorders_test_cpp

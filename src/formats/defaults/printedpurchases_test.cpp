// Purchase invoices printed end to end: an invoice of a supplier to the
// kit's company through the default format of its kind to DOS text, the
// pages as they come out.
#include <gtest/gtest.h>

#include "formats/defaults/printeddocs_samples.h"

using rt::Value;

namespace printedpurchases_test_cpp {

using namespace docprint_kit;
using namespace printeddocs_kit;
using namespace printeddocs_samples;

class PrintedPurchase : public PrintedDocFixture {
protected:
    void SetUp() override {
        PrintedDocFixture::SetUp();
        purchase_tables();
    }
};

// A purchase of two products, one with free goods and a discount, printed
// with the summary columns: the supplier, the bill, order, GR and freight
// of the header, the items, the totals.
TEST_F(PrintedPurchase, APurchaseInvoicePrintsItsHeaderItemsAndTotals) {
    set_sys("USEEXPIRY"_sym, Value(true));
    set_sys("BTNAME"_sym, Value("Batch"));
    const int32_t id = create_format("PI", kPlain, {"Purchase"});
    const Pages pages =
        print_dos(id, "PI", {Document{}}, 96, 30, purchase_run(purchase_lines(), purchase_header(), purchase_values()));
    expect_dos(pages, {page(kPurchaseInvoice)});
}

// A transfer in through the format of "Transfer In": the title follows
// the series letter, and the freight and other adjustment of the header
// are left blank at their widths although the header holds them.
TEST_F(PrintedPurchase, ATransferInLeavesFreightAndAdjustmentBlank) {
    set_sys("USEEXPIRY"_sym, Value(true));
    set_sys("BTNAME"_sym, Value("Batch"));
    const int32_t id = create_format("PI", kPlain, {"Transfer In"});
    const Pages pages = print_dos(id, "PI", {Document{}}, 96, 30,
                                  purchase_run(purchase_lines(), purchase_header(), transfer_in_values()));
    expect_dos(pages, {page(kTransferIn)});
}

}  // namespace printedpurchases_test_cpp

// Packing slips printed end to end: a slip of the kit's company with a
// sales-return slip beside it, through the default format to DOS text, the
// pages as they come out.
#include <gtest/gtest.h>

#include "formats/defaults/printeddocs_samples.h"

using rt::Value;

namespace printedchallans_test_cpp {

using namespace docprint_kit;
using namespace printeddocs_kit;
using namespace printeddocs_samples;

class PrintedChallan : public PrintedDocFixture {
protected:
    void SetUp() override {
        PrintedDocFixture::SetUp();
        slip_tables();
    }
};

// A slip of three products for a customer with a blank sales-tax number,
// and a sales return of a product and a money credit.
TEST_F(PrintedChallan, APlainPackingSlipPrintsItsBoxItemsReturnsAndFooter) {
    set_sys("BTNAME"_sym, Value("Batch"));
    const int32_t id = create_format("PK", kPlain, {});
    const Pages pages = print_dos(id, "PK", {packing_slip()}, 96, 40, slip_run(slip_lines(), slip_returns()));
    expect_dos(pages, {page(kPackingSlip)});
}

}  // namespace printedchallans_test_cpp

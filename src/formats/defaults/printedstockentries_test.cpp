// The first edition's stock entries printed end to end through their
// default formats to DOS text: a sample distribution to a party, a
// shortage adjustment long enough for two pages, and the other adjustments
// (surplus, breakage/expiry, hold) that share the shortage's format.
#include <gtest/gtest.h>

#include "formats/defaults/printedtrade_samples.h"

using rt::Value;

namespace printedstockentries_test_cpp {

using namespace docprint_kit;
using namespace printeddocs_kit;
using namespace printedtrade_samples;
using printedtrade_kit::entry_run;
using printedtrade_kit::EntryLine;

class PrintedStockEntry : public PrintedDocFixture {
protected:
    void SetUp() override {
        PrintedDocFixture::SetUp();
        rt::assign(GOCURCOMPANY, "FAX"_sym, Value("2571299"));
    }
};

// A sample distribution to a party with its reference document: the boxed
// heading with the title of series "L", the party, the rows with their
// expiry, the tax added and the totals.
TEST_F(PrintedStockEntry, ASampleDistributionToAParty) {
    const int32_t id = create_format("SL", kPlain, {});
    const Pages pages =
        print_dos(id, "SL", {Document{}}, 79, 36, entry_run(entry_lines(), sample_distribution_values()));
    expect_dos(pages, {page(kSampleDistribution)});
}

// A shortage of twenty rows on the page of 36 lines that the format sets:
// the header and the footer on both pages, the rows' values and the total
// amount in the footer, no party and no reference.
TEST_F(PrintedStockEntry, AShortageAdjustmentOverTwoPages) {
    const int32_t id = create_format("HR", kPlain, {});
    const std::vector<EntryLine> lines = shortage_lines();
    const Pages pages = print_dos(id, "HR", {Document{}}, 79, 36, entry_run(lines, shortage_values(lines)));
    expect_dos(pages, {page(kShortageFirstPage), page(kShortageSecondPage)});
}

// Surplus, breakage/expiry and hold print through the shortage's format;
// the title follows the entry's series letter (centred in its 19 columns),
// and a tax added shows as such.
TEST_F(PrintedStockEntry, TheOtherAdjustmentsPrintTheirOwnTitleThroughTheSharedFormat) {
    for (const Adjustment& c : kAdjustments) {
        SCOPED_TRACE(c.type);
        const int32_t id = create_format(c.type, kPlain, {});
        const Pages pages =
            print_dos(id, c.type, {Document{}}, 79, 36, entry_run({entry_lines()[0]}, adjustment_values(c)));
        expect_dos(pages, {page(adjustment_page(c))});
    }
}

}  // namespace printedstockentries_test_cpp

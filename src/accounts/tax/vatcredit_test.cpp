// The VAT credit entries' reckoning: the monthly amount, the end of the
// adjustable range month by month, and the checks before saving.
#include "accounts/tax/vatcredit.h"

#include <gtest/gtest.h>

#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "tables/accounts/returns.names.h"

namespace vatcredittest {

namespace vc = accounts::vatcredit;
int32_t vcday(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

}  // namespace vatcredittest

using namespace vatcredittest;

TEST(VatCredit, KindsAndTheirMonths) {
    // Asserted rather than expected, because the lines below index the span and would read past
    // its end if there were fewer kinds.
    ASSERT_EQ(vc::kinds().size(), 3u);
    EXPECT_STREQ(vc::kinds()[0].text, "CG-PURCHASE OF CAPITAL GOODS");
    EXPECT_STREQ(vc::kinds()[1].text, "IC-INPUT CREDIT BROUGHT FORWARD");
    EXPECT_STREQ(vc::kinds()[2].text, "OS-INPUT CREDIT ON OP. STOCK");
    EXPECT_EQ(vc::default_months("CG"), 36);
    EXPECT_EQ(vc::default_months("IC"), 1);
    EXPECT_EQ(vc::default_months("OS"), 6);
    // Blanks trim down to an empty code, which matches no kind.
    EXPECT_EQ(vc::default_months("  "), 0);
    EXPECT_EQ(vc::default_months("XX"), 0);
}

TEST(VatCredit, MonthlyAmountIsTheTotalOverTheMonthsUnrounded) {
    EXPECT_DOUBLE_EQ(vc::monthly_amount(360, 36), 10);
    // A result rounded to two places, 2777.78, would miss by about 0.0022 and fail this tolerance.
    EXPECT_NEAR(vc::monthly_amount(100000, 36), 2777.7778, 1e-4);
    EXPECT_DOUBLE_EQ(vc::monthly_amount(5000, 0), 0);
}

// The 2008 case crosses a leap February: 31/01/2008 plus 31 days is 02/03, less a day 01/03, where
// 2005 gives 02/03. With 0 months the loop adds nothing and the range ends the day before it
// starts.
TEST(VatCredit, TheRangeEndsAfterItsMonthsLessADay) {
    struct Case {
        int32_t from;
        int months;
        int32_t upto;
    } cases[] = {
        {vcday(2005, 4, 1), 36, vcday(2008, 3, 31)},
        {vcday(2005, 1, 15), 1, vcday(2005, 2, 14)},
        // 31/01 + 31 days is 03/03, + 31 days 03/04.
        {vcday(2005, 1, 31), 2, vcday(2005, 4, 2)},
        {vcday(2005, 1, 31), 1, vcday(2005, 3, 2)},
        {vcday(2008, 1, 31), 1, vcday(2008, 3, 1)},
        {vcday(2005, 4, 1), 0, vcday(2005, 3, 31)},
        {vcday(2007, 12, 10), 6, vcday(2008, 6, 9)},
    };
    // Both sides go through dtoc, so a failure prints dates instead of day numbers.
    for (const Case& c : cases)
        EXPECT_EQ(rt::dtoc(vc::range_end(c.from, c.months)), rt::dtoc(c.upto))
            << rt::dtoc(c.from) << " over " << c.months;
}

// Starts from an entry that passes and spoils a fresh copy for each case, so the field in the
// refusal shows which test spoke.
TEST(VatCredit, TheFirstEmptyValueRefusesTheEntry) {
    vc::Entry e{.date = vcday(2005, 4, 1),
                .kind = "CG",
                .description = "Cold room compressor",
                .total = 360,
                .months = 36,
                .monthly = 10,
                .from = vcday(2005, 4, 1)};
    EXPECT_EQ(vc::check(e).message, "");
    struct Case {
        void (*spoil)(vc::Entry&);
        const char* message;
        rt::NameConstant field;
    } cases[] = {
        {[](vc::Entry& x) {
             // Two values are emptied at once to prove the order: the date is tested before the
             // description.
             x.date = 0;
             x.description = "";
         },
         "Empty Date", &names::VATSUM::Fld::VSDATE},
        {[](vc::Entry& x) { x.description = "     "; }, "Empty Description", &names::VATSUM::Fld::VSDESC},
        {[](vc::Entry& x) {
             // Both amounts give the same message, so the field alone shows that the total is
             // tested before the monthly amount.
             x.total = 0;
             x.monthly = 0;
         },
         "Empty Amount", &names::VATSUM::Fld::VSTOTALAMT},
        {[](vc::Entry& x) { x.monthly = 0; }, "Empty Amount", &names::VATSUM::Fld::VSMONTHAMT},
        {[](vc::Entry& x) { x.from = 0; }, "Empty Date", &names::VATSUM::Fld::VSDATEFROM},
        // Neither the kind, the months nor the end of the range is checked.
        {[](vc::Entry& x) {
             x.kind = "  ";
             x.months = 0;
             x.upto = 0;
         },
         "", nullptr},
    };
    for (const Case& c : cases) {
        vc::Entry x = e;
        c.spoil(x);
        const vc::Refusal r = vc::check(x);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.field, c.field) << c.message;
    }
}

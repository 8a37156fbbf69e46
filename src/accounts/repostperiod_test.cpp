// The first day a reposting offers: the working date, or the day after the
// lock date when that is later.
#include "accounts/repostperiod.h"

#include "accounts/testkit.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"

using namespace accountstest;

namespace {

class RepostPeriod : public PostingFixture {};

TEST_F(RepostPeriod, TheFirstDayIsTheWorkingDateOrTheDayAfterTheLockDate) {
    struct Case {
        Value working, lock, first;
    };
    const Case cases[] = {
        {date(2024, 6, 10), Value::empty_date(), date(2024, 6, 10)},  // no lock date
        {date(2024, 6, 10), date(2024, 5, 31), date(2024, 6, 10)},    // locked before the working date
        {date(2024, 6, 10), date(2024, 6, 10), date(2024, 6, 11)},    // locked on it
        {date(2024, 6, 10), date(2024, 6, 30), date(2024, 7, 1)},     // locked beyond it, over a month's end
        {date(2025, 3, 31), date(2025, 3, 31), date(2025, 4, 1)},     // the financial year's last day locked
    };
    for (const Case& c : cases) {
        set_global("CURRENTDATE"_sym, c.working);
        set_global("LOCKDATE"_sym, c.lock);
        EXPECT_EQ(accounts::first_open_day().date_value(), c.first.date_value())
            << rt::dtos(c.working.date_value()) << " " << rt::dtos(rt::date_or_zero(c.lock));
    }
}

}  // namespace

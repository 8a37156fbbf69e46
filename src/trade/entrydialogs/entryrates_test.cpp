/*
 * Checks the rate and scheme arithmetic of trade::entry with tables of inputs and expected
 * results. The tests share no state and can run in any order. The split and the total are tested
 * as counterparts: splitting a total gives charged units and a fractional free part, and adding
 * those back must give the same total. The lot rate then spreads the price of the charged units
 * over charged and free ones.
 */
#include "trade/entrydialogs/entryrates.h"

#include <gtest/gtest.h>

#include <vector>

namespace entryrates_test {

using trade::entry::BatchRates;

// EXPECT rather than ASSERT lets one run show all the rates that differ, and the trace names the
// failing case. The comparison allows only a few units in the last place, so results must already
// be rounded to two decimals.
void expect_rates(const BatchRates& got, const BatchRates& want, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_DOUBLE_EQ(got.mrp, want.mrp);
    EXPECT_DOUBLE_EQ(got.trade, want.trade);
    EXPECT_DOUBLE_EQ(got.sales, want.sales);
    EXPECT_DOUBLE_EQ(got.inst, want.inst);
    EXPECT_DOUBLE_EQ(got.purchase, want.purchase);
    EXPECT_DOUBLE_EQ(got.exduty, want.exduty);
    EXPECT_DOUBLE_EQ(got.net, want.net);
    EXPECT_DOUBLE_EQ(got.tpr, want.tpr);
}

TEST(EntryRates, RatesFollowTheMrpAsTheRuleSays) {
    using entryrates_test::expect_rates;
    // MRP, trade, sales, inst, purchase, excise, net, TPR
    const BatchRates initial{100, 80, 88, 85, 70, 2, 75, 1.5};
    // Each rate differs from the initial one, so a result shows its source: trade 96 is 80 * 120 /
    // 100, whereas scaling the typed 81 would give 97.2.
    const BatchRates typed{100, 81, 89, 86, 71, 3, 76, 2};  // the user changed the others
    const BatchRates none{0, 10, 11, 12, 13, 1, 14, 0.5};
    const BatchRates half{0.5, 10, 11, 12, 13, 1, 14, 0.5};
    // At 150 these land on half a hundredth: 10.05 * 1.5 = 15.075 becomes 15.08, and 33.33 * 1.5 =
    // 49.995 becomes 50.
    const BatchRates odd{100, 10.05, 33.33, 0, 0, 0, 0, 0};
    struct Case {
        const char* what;
        BatchRates initial, shown;
        // An mrp equal to a nonzero entry leaves the shown rates alone; 0 restores the initial
        // ones even when entry is 0 too.
        double mrp, entry;
        // With rescale off, net has no effect. Excise and TPR are not scaled in either case: they
        // stay as shown.
        bool rescale, net;
        BatchRates want;
    };
    const std::vector<Case> cases = {
        {"120 scales from the initial rates",
         initial,
         typed,
         120,
         100,
         true,
         true,
         {120, 96, 105.6, 102, 84, 3, 90, 2}},
        {"the initial MRP again restores all", initial, typed, 100, 120, true, true, initial},
        {"an MRP cleared restores all", initial, typed, 0, 120, true, true, initial},
        {"net rate kept", initial, typed, 120, 100, true, false, {120, 96, 105.6, 102, 84, 3, 76, 2}},
        {"no rescaling", initial, typed, 120, 100, false, true, {120, 81, 89, 86, 71, 3, 76, 2}},
        {"no rescaling still restores", initial, typed, 100, 120, false, true, initial},
        {"a first MRP clears the rest", none, none, 150, 0, true, true, {150, 0, 0, 0, 0, 0, 0, 0}},
        {"no MRP left at 0 undoes typing", none, {0, 50, 50, 50, 50, 5, 50, 5}, 0, 0, true, true, none},
        {"divisor at least 1", half, half, 1, 0.5, true, true, {1, 10, 11, 12, 13, 1, 14, 0.5}},
        {"halves away from zero", odd, odd, 150, 100, true, true, {150, 15.08, 50, 0, 0, 0, 0, 0}},
        {"115 of 33.33", odd, odd, 115, 100, true, true, {115, 11.56, 38.33, 0, 0, 0, 0, 0}},
        {"scaling twice gives the same",
         initial,
         {130, 96, 105.6, 102, 84, 2, 90, 1.5},
         120,
         130,
         true,
         true,
         {120, 96, 105.6, 102, 84, 2, 90, 1.5}},
        {"an MRP left as it was changes nothing",
         initial,
         {120, 96, 105.6, 102, 84, 3, 90, 2},
         120,
         120,
         true,
         true,
         {120, 96, 105.6, 102, 84, 3, 90, 2}},
    };
    for (const Case& c : cases)
        expect_rates(trade::entry::rates_after_mrp(c.initial, c.shown, c.mrp, c.entry, c.rescale, c.net), c.want,
                     c.what);
}

TEST(EntryRates, SchemeSplitsTheTotal) {
    struct Case {
        double total, base, free, charged, free_part;
    };
    // Only whole free units reduce the charged ones: 25 by 10+1 charges 25 - 2 = 23 while the free
    // part keeps 2.27. With base 0 and a free quantity, everything is free.
    const Case cases[] = {
        {25, 10, 1, 23, 2.27},  // 25 / 11 = 2.2727
        {25, 10, 0, 25, 0},    {25, 0, 5, 0, 25}, {25, 0, 0, 25, 0},
        {7, 2, 1, 5, 2.33},  // 2.3333: two whole free units
        {5, 1, 1, 3, 2.5},     {0, 10, 1, 0, 0},  {12, 5, 1, 10, 2},
    };
    for (const Case& c : cases) {
        const auto s = trade::entry::split_by_scheme(c.total, c.base, c.free);
        EXPECT_DOUBLE_EQ(s.charged, c.charged) << c.total << " by " << c.base << "+" << c.free;
        EXPECT_DOUBLE_EQ(s.free, c.free_part) << c.total << " by " << c.base << "+" << c.free;
    }
}

TEST(EntryRates, SchemeTotalCountsBoxesAndWholeFreeUnits) {
    EXPECT_DOUBLE_EQ(trade::entry::scheme_total(10, 2, 5, 0, 0), 25);
    EXPECT_DOUBLE_EQ(trade::entry::scheme_total(10, 2, 3, 0, 2.27), 25);  // a split read back
    EXPECT_DOUBLE_EQ(trade::entry::scheme_total(0, 2, 5, 1, 2.27), 10);   // box size raised to 1
    // The fourth argument counts free boxes: 12 * 1 + 3 + 12 * 1 = 27, and the loose 0.5 adds
    // nothing.
    EXPECT_DOUBLE_EQ(trade::entry::scheme_total(12, 1, 3, 1, 0.5), 27);
}

TEST(EntryRates, LotRateSpreadsTheChargedUnits) {
    struct Case {
        double rate, charged, free, want;
    };
    // 100 * 10 / 11 gives 90.91. A charged quantity of zero or less, or a negative free one,
    // leaves the rate unchanged.
    const Case cases[] = {
        {100, 10, 1, 90.91}, {100, 10, 0, 100}, {100, 0, 1, 100},    {0, 10, 1, 0},      {100, -2, 1, 100},
        {100, 10, -1, 100},  {50, 3, 1, 37.5},  {10.01, 2, 1, 6.67}, {0.03, 1, 1, 0.02},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(trade::entry::lot_rate(c.rate, c.charged, c.free), c.want)
            << c.rate << " " << c.charged << "+" << c.free;
}

}  // namespace entryrates_test

// The batch stock totals: a reset for the next period, and totals whose KTS
// opening and closing values come from each batch's quantities and rate.
#include "reports/kn/batchtotals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "reports/register.h"

using rt::Value;

namespace batchtotals_test {

rt::Ref<SSTBHARRAY> make() {
    reports::register_classes();
    return rt::ref_cast<SSTBHARRAY>(rt::create("SSTBHARRAY"_sym));
}

// The fields in the order the class registers them: the batch's identity
// (its MRP and excise duty among it), every figure in its list's order, the
// purchase's stock date.
TEST(BatchTotals, TheFieldsAreRegisteredInTheirOrder) {
    make();
    std::vector<std::string> expected{"BHNO", "EXPIRY", "MRP", "BOXSIZE", "STOCKDT", "EXDUTY"};
#define BATCHTOTALS_FIGURE(N) \
    if (std::string(#N) != "MRP" && std::string(#N) != "EXDUTY") expected.push_back(#N);
    SSTBHARRAY_FIGURES(BATCHTOTALS_FIGURE, BATCHTOTALS_FIGURE)
#undef BATCHTOTALS_FIGURE
    expected.push_back("PISTKDATE");
    std::vector<std::string> names;
    for (const rt::Symbol& s : SSTBHARRAY::static_class().ivar_names()) names.push_back(s.name());
    EXPECT_EQ(names, expected);
}

TEST(BatchTotals, AResetKeepsTheBatchAndSetsOneToABox) {
    auto b = make();
    EXPECT_EQ(b->BOXSIZE, 0);
    EXPECT_EQ(rt::string_or_empty(b->BHNO), "");
    b->BHNO = Value("B 12");
    b->OPQTY = 7;
    b->CLRATE = 3.5;
    b->PISTKDATE = Value::date(rt::ymd_to_day(2024, 5, 2));
    EXPECT_TRUE(rt::is_true(rt::send(*b, "INITWITHZERO"_sym)));
    EXPECT_EQ(b->BOXSIZE, 1);
    EXPECT_EQ(b->OPQTY, 0);
    EXPECT_EQ(b->CLRATE, 0);
    EXPECT_EQ(rt::date_or_zero(b->PISTKDATE), 0);
    EXPECT_EQ(rt::string_or_empty(b->BHNO), "B 12");
    // The KTS rate is MRP, stored as a float.
    rt::assign(Value(b), "KTSRATE"_sym, Value(12));
    EXPECT_DOUBLE_EQ(b->MRP, 12.0);
    EXPECT_DOUBLE_EQ(rt::access(Value(b), "KTSRATE"_sym).number_value(), 12.0);
}

TEST(BatchTotals, KtsValuesComeFromEachBatchsQuantitiesAndRate) {
    auto total = make(), a = make(), b = make();
    total->INITWITHZERO();
    total->MRP = 99;
    total->SIRATE = 4.25;
    a->OPQTY = 10;
    a->MRP = 2;
    a->CLQTY = 3;
    a->OPFRQTY = 1;
    a->KTSOPVAL = 500;  // not what the totals read
    a->KTSIVAL = 6;
    a->SIQTY = 7;
    b->OPQTY = 5;
    b->MRP = 4;
    b->CLQTY = 2;
    b->KTSIVAL = 1.5;
    b->SIQTY = 1;
    for (auto& batch : {a, b}) EXPECT_TRUE(rt::is_true(rt::send(*total, "UPDATETOTALS"_sym, {Value(batch)})));
    EXPECT_DOUBLE_EQ(total->KTSOPVAL, 40);  // 10 x 2 + 5 x 4
    EXPECT_DOUBLE_EQ(total->KTSCLVAL, 14);  // 3 x 2 + 2 x 4
    EXPECT_DOUBLE_EQ(total->KTSOPFVAL, 2);  // 1 x 2
    EXPECT_DOUBLE_EQ(total->KTSIVAL, 7.5);  // summed as they stand
    EXPECT_DOUBLE_EQ(total->OPQTY, 15);
    EXPECT_DOUBLE_EQ(total->SIQTY, 8);
    EXPECT_DOUBLE_EQ(total->MRP, 99);  // rates of the totals stay
    EXPECT_DOUBLE_EQ(total->SIRATE, 4.25);
    EXPECT_THROW(rt::send(*total, "UPDATETOTALS"_sym, {Value(3)}), rt::Error);
}

}  // namespace batchtotals_test

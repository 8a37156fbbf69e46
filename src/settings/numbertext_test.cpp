#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/text.h"
#include "settings/knparam.names.h"
#include "settings/store_fixture.h"

using rt::Value;
using settings::ParamTable;

namespace {

// A number saved as the store saves a setting of type "N" (its CONVERTINTOSTR
// text in a parameter row) and read back from the row as the readers do.
class NumberTextTest : public settest::StoreTest {};

}  // namespace

TEST_F(NumberTextTest, SavedNumbersReadBackAsSavedOrRoundedAtTheWrittenDecimals) {
    struct Case {
        Value saved;
        const char* text;  // the row's value text
        double read;       // the number read back
    } cases[] = {
        // Texts stop at fifteen decimals: what needs more reads back rounded there.
        {Value(1.0 / 3), "0.333333333333333", 0.333333333333333},
        {Value(2.0 / 3), "0.666666666666667", 0.666666666666667},
        {Value(-2.0 / 3), "-0.666666666666667", -0.666666666666667},
        {Value(0.1 + 0.2), "0.300000000000000", 0.3},
        // Numbers that fifteen decimals hold read back as saved.
        {Value::number(1234.56, 2), "1234.56", 1234.56},
        {Value::number(0.05, 2), "0.05", 0.05},
        {Value::number(-17.5, 1), "-17.5", -17.5},
        {Value::number(12.345, 2), "12.345", 12.345},
        {Value::number(123456789.125, 2), "123456789.125", 123456789.125},
        {Value::number(99999999.99, 2), "99999999.99", 99999999.99},
        {Value::number(2.5e-7, 2), "0.00000025", 2.5e-7},
        {Value::number(0.1 + 0.7, 2), "0.800000000000000", 0.8},
        {Value(100), "100", 100},
        {Value(-7), "-7", -7},
    };
    settings::create_knparam(names::KNPARAM::Tag::PP_FP());
    {
        auto t = ParamTable::open();
        ASSERT_TRUE(t);
        int n = 0;
        for (const Case& c : cases) {
            std::string text = CONVERTINTOSTR(c.saved, "N");
            EXPECT_EQ(text, c.text) << c.saved.number_value();
            EXPECT_TRUE(t->append("AMOUNTS", "1", "N" + std::to_string(++n), text));
        }
    }
    auto t = ParamTable::open();
    ASSERT_TRUE(t);
    int n = 0;
    for (const Case& c : cases) {
        ASSERT_TRUE(t->find("1", "N" + std::to_string(++n)));
        std::string text = t->value_text();
        double read = settings::param_value(text, "N").number_value();
        EXPECT_EQ(read, c.read) << text;
        EXPECT_EQ(settings::param_number(text), c.read) << text;
        // The saved number rounded at the written decimals (the number
        // itself when they hold it).
        size_t point = text.find('.');
        int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
        EXPECT_EQ(read, rt::round_half_away(c.saved.number_value(), decimals)) << text;
    }
}

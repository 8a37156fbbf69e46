// Values from outside against the fields they go into.
#include "util/fieldfit.h"

#include <gtest/gtest.h>

#include "platform/runtime/date.h"

namespace {

TEST(FieldFit, OnlyAPlainNumberTextReadsAsANumber) {
    struct Case {
        const char* text;
        bool number;
        double value;
    };
    const Case cases[] = {{"12.50", true, 12.5},   {"  -3 ", true, -3},   {"+7", true, 7},      {".5", true, 0.5},
                          {"5.", true, 5},         {"0", true, 0},        {"abc", false, 0},    {"1,000", false, 0},
                          {"12a", false, 0},       {"1e5", false, 0},     {"", false, 0},       {"  ", false, 0},
                          {"-", false, 0},         {".", false, 0},       {"1.2.3", false, 0},  {"- 5", false, 0},
                          {"99999999", true, 99999999}};
    for (const Case& c : cases) {
        double x = -1;
        EXPECT_EQ(util::plain_number(c.text, x), c.number) << c.text;
        if (c.number) {
            EXPECT_DOUBLE_EQ(x, c.value) << c.text;
        }
    }
}

TEST(FieldFit, ANumberFitsAsTheTableWritesItRoundedToItsDecimals) {
    struct Case {
        double x;
        int len, dec;
        bool fits;
    };
    const Case cases[] = {{999.99, 6, 2, true},    {1000, 6, 2, false},       {-99.99, 6, 2, true},
                          {-999.99, 6, 2, false},  {123456789, 6, 2, false},  {999.995, 6, 2, false},
                          {99999999, 3, 0, false}, {999, 3, 0, true},         {0.5, 3, 2, false},
                          {12.345, 8, 2, true},    {-0.001, 4, 2, true}};
    for (const Case& c : cases) EXPECT_EQ(util::number_fits(c.x, c.len, c.dec), c.fits) << c.x << " " << c.len << "," << c.dec;
    EXPECT_EQ(util::widest_number(6, 2), "999.99");
    EXPECT_EQ(util::widest_number(3, 0), "999");
}

TEST(FieldFit, ADateTextIsEightDigitsOfADayThatExists) {
    int32_t day = 0;
    ASSERT_TRUE(util::date_text_day("20230115", day));
    EXPECT_EQ(rt::dtos(day), "20230115");
    EXPECT_TRUE(util::date_text_day("20240229", day));
    for (const char* bad : {"2023-99-99", "20230230", "20231301", "2023011", "202301150", "        ", "", "2023O115"})
        EXPECT_FALSE(util::date_text_day(bad, day)) << bad;
}

TEST(FieldFit, ADelimitedFieldHasNoSeparatorNorLineBreakAndKeepsItsLength) {
    EXPECT_EQ(util::delimited_field("Dolo | 650\r\nSyrup\nx", "|"), "Dolo   650  Syrup x");
    EXPECT_EQ(util::delimited_field("a\tb,c", "\t,"), "a b c");
    EXPECT_EQ(util::delimited_field("plain", "|"), "plain");
}

}  // namespace

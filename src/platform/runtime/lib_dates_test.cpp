#include <gtest/gtest.h>

#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/lib_test_calls.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/settings.h"

using namespace rt;
using namespace rt::libtest;

namespace {

Value date(int y, int m, int d) { return Value::date(ymd_to_day(y, m, d)); }

}  // namespace

TEST(Dates, TextsAndTheEmptyDate) {
    SettingsScope keep;
    Value d = date(2024, 4, 1);  // a Monday
    Value e = Value::empty_date();
    EXPECT_EQ(text("DTOS", {d}), "20240401");
    EXPECT_EQ(text("DTOS", {e}), "        ");
    EXPECT_EQ(text("DTOC", {d}), "01/04/2024");
    EXPECT_EQ(text("DTOC", {e}), "  /  /    ");
    EXPECT_EQ(call("STOD", {Value("20240229")}).date_value(), ymd_to_day(2024, 2, 29));
    EXPECT_EQ(call("STOD", {Value("20230229")}).date_value(), 0);
    EXPECT_EQ(call("STOD", {Value("        ")}).date_value(), 0);

    struct Part {
        const char* fn;
        Value want_d, want_e;
    } parts[] = {
        {"YEAR", Value(2024), Value(0)},         {"MONTH", Value(4), Value(0)},
        {"DAY", Value(1), Value(0)},             {"DOW", Value(2), Value(0)},
        {"CMONTH", Value("April"), Value("")},   {"CDOW", Value("Monday"), Value("")},
    };
    for (const Part& p : parts) {
        EXPECT_TRUE(exact_equal(call(p.fn, {d}), p.want_d)) << p.fn;
        EXPECT_TRUE(exact_equal(call(p.fn, {e}), p.want_e)) << p.fn << " of the empty date";
    }
    EXPECT_EQ(call("DOW", {date(2024, 4, 14)}).long_value(), 1);  // Sunday
    EXPECT_EQ(call("DOW", {date(2024, 4, 20)}).long_value(), 7);  // Saturday
}

TEST(Dates, TwoDigitYearsFollowTheEpoch) {
    SettingsScope keep;
    struct Case {
        const char* format;
        int epoch;
        const char* text;
        int year;  // 0: the empty date
    } cases[] = {
        {"DD/MM/YY", 1950, "01/01/49", 2049},   {"DD/MM/YY", 1950, "01/01/50", 1950},
        {"DD/MM/YY", 1950, "31/12/99", 1999},   {"DD/MM/YY", 1950, "01/01/00", 2000},
        {"DD/MM/YYYY", 1950, "01/01/49", 2049}, {"DD/MM/YYYY", 1950, "01/01/1949", 1949},
        {"DD/MM/YY", 1980, "01/01/79", 2079},   {"DD/MM/YY", 1980, "01/01/80", 1980},
        {"MM/DD/YY", 1950, "12/31/24", 2024},   {"DD/MM/YY", 1950, "31/02/24", 0},
        {"DD/MM/YYYY", 1950, "  /  /    ", 0},  {"DD/MM/YYYY", 1950, "", 0},
    };
    for (const Case& c : cases) {
        settings().date_format = c.format;
        settings().epoch = c.epoch;
        Value v = call("CTOD", {Value(c.text)});
        ASSERT_TRUE(v.is_date());
        EXPECT_EQ(day_to_ymd(v.date_value()).year, c.year) << c.format << " " << c.epoch << " " << c.text;
    }
}

TEST(Dates, SwitchesByName) {
    SettingsScope keep;
    Value d = date(1999, 12, 31);
    EXPECT_TRUE(call("SETCENTURY", {Value(false)}).logical_value());  // answers the old state
    EXPECT_EQ(text("DTOC", {d}), "31/12/99");
    EXPECT_EQ(text("DTOC", {Value::empty_date()}), "  /  /  ");
    EXPECT_FALSE(call("SETCENTURY").logical_value());
    call("SETCENTURY", {Value(true)});
    EXPECT_EQ(text("DTOC", {d}), "31/12/1999");

    EXPECT_EQ(text("SETDATEFORMAT", {Value("mm/dd/yyyy")}), "DD/MM/YYYY");
    EXPECT_EQ(text("GETDATEFORMAT", {}), "MM/DD/YYYY");
    EXPECT_EQ(text("DTOC", {d}), "12/31/1999");

    EXPECT_EQ(call("SETDATECOUNTRY", {Value(5)}).long_value(), 3);
    EXPECT_EQ(text("DTOC", {d}), "31.12.1999");  // German order, century kept
    EXPECT_EQ(call("SETEPOCH", {Value(1900)}).long_value(), 1950);
    EXPECT_EQ(day_to_ymd(call("CTOD", {Value("01.01.49")}).date_value()).year, 1949);

    for (const Value& bad : {Value("DD/MM"), Value("DD/MM/YYY"), Value(3)}) {
        try {
            call("SETDATEFORMAT", {bad});
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.gencode, EG_ARG);
        }
    }
    EXPECT_EQ(settings().date_format, "DD.MM.YYYY");  // unchanged by the refused calls
    EXPECT_THROW(call("SETDATECOUNTRY", {Value(9)}), Error);
    EXPECT_THROW(call("SETEPOCH", {Value(-1)}), Error);
}

TEST(Dates, ClockAndBadInput) {
    Value today = call("DATE");
    ASSERT_TRUE(today.is_date());
    EXPECT_GE(day_to_ymd(today.date_value()).year, 2000);
    EXPECT_EQ(call("TODAY").date_value(), today.date_value());
    std::string t = text("TIME", {});
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(t[2], ':');
    EXPECT_EQ(t[5], ':');
    double s = call("SECONDS").number_value();
    EXPECT_GE(s, 0.0);
    EXPECT_LT(s, 86400.0);

    for (const char* fn : {"DTOS", "DTOC", "YEAR", "MONTH", "DAY", "DOW", "CMONTH", "CDOW"}) {
        for (const Value& bad : {Value("20240101"), Value(), Value(5)}) {
            expect_error(fn, {bad});
        }
    }
    EXPECT_THROW(call("CTOD", {Value::empty_date()}), Error);
    EXPECT_THROW(call("STOD", {Value(20240101)}), Error);
}

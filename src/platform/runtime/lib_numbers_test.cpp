/*
 * Pins down the exact texts and numbers that the runtime's formatting, parsing and arithmetic
 * functions give back. Tables of cases declared inside the tests are run in loops, either through
 * direct C++ calls such as transform, str and val, or by function name through the helpers text,
 * call and expect_error. Picture cases also go through CompiledPicture, so the different routes
 * have to agree on one wanted text. Wanted texts carry their padding blanks, which makes a change
 * of width fail just as a wrong digit does. The date format in settings() is the one piece of
 * shared state changed here, by the date picture test under a SettingsScope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/lib_test_calls.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"

using namespace rt;
using namespace rt::libtest;

// A picture without a function such as @B gives a text of its own length, with the number at the
// right. 123.456 through "9999999.99" has ten positions, is rounded to 123.46 and so gets four
// blanks in front. Stars replace the digits when the number or its sign does not fit.
TEST(Transform, NumberPictures) {
    struct Case {
        Value v;
        const char* picture;
        const char* want;
    } cases[] = {
        {Value(123.456), "9999999.99", "    123.46"},
        {Value(12345.67), "99999999.99", "   12345.67"},  // 11 characters
        {Value(999.99), "999.99", "999.99"},
        {Value(1000), "999.99", "***.**"},                 // too wide: stars in the digit positions
        {Value(12345.67), "99999", "12346"},               // rounded half away from zero
        {Value(-12345.67), "99999", "*****"},              // no position left for the sign
        {Value(-12345.67), "999999", "-12346"},
        {Value(1.005), "9.99", "1.01"},                    // a binary near-half rounds as its decimal text
        {Value(-2.5), "99", "-3"},
        {Value(0.5), "999.99", "  0.50"},
        {Value(0.5), ".99", ".50"},
        {Value(-0.5), "9.99", "-.50"},
        {Value(-0.5), "99.99", "-0.50"},
        {Value(-0.001), "9.99", "0.00"},                   // rounds to zero: no sign
        {Value(1234567.891), "999,999,999.99", "  1,234,567.89"},
        {Value(12), "999,999", "     12"},
        {Value(-1234), "999,999", " -1,234"},
        {Value(-123), "9,999", " -123"},
        {Value(1234567), "999,999", "*******"},            // the commas of a number too wide take stars too
        {Value(-1234567), "99,999.99", "******.**"},
        {Value(-12345), "99,999", "******"},               // no position left for the sign
        {Value(12.5), "99.99%", "12.50%"},
        {Value(5), " 999. ", "   5. "},
        {Value(1234), "@R 99:99", "12:34"},
        {Value(1234.5), "##########.##", "      1234.50"},
        {Value(12), "$$$$", "$$12"},
        {Value(12), "****", "**12"},
        {Value(0), "@Z 999.99", "      "},
        {Value(0.001), "@Z 999.99", "  0.00"},
        {Value(0.0), "@Z 999,999,999.99", "              "},
        {Value(5), "@Z", "         5"},
        {Value(0), "@Z @99%", "    "},
        {Value(-1234.5), "@X 9999.99", "1234.50 DB"},
        {Value(1234.5), "@C 9999.99", "1234.50 CR"},
        {Value(1234.5), "@CX ########.##", "    1234.50 CR"},
        {Value(-1234.5), "@CX ########.##", "    1234.50 DB"},
        {Value(0), "@CX 9.99", "0.00"},
        {Value(-12), "@( 9999", "( 12)"},
        {Value(-12), "@) 9999", " (12)"},
        {Value(12), "@( 9999", "  12"},
        {Value(-1234), "@( 9999", "****"},
        {Value(12), "@B 9999", "12  "},
        {Value(1234.5), "@E 9,999.99", "1.234,50"},
        {Value(12), "@L 9999", "0012"},
        {Value(-12), "@L 9999", "-012"},
        {Value(123), "", "       123"},
        {Value(-7), "@B", "-7        "},
        {Value::number(3.14159, 2, 8), "", "    3.14"},
        {Value::number(0, 2), "@Z", "             "},
        {Value::number(-3.5, 1), "@X", "         3.5 DB"},
    };
    // Each case takes three routes: the direct call, the function by name and a picture compiled
    // on its own. A change made to one route only shows up here as a mismatch against the same
    // wanted text.
    for (const Case& c : cases) {
        EXPECT_EQ(transform(c.v, c.picture), c.want) << c.v.to_text() << " through \"" << c.picture << "\"";
        EXPECT_EQ(text("TRANSFORM", {c.v, Value(c.picture)}), c.want) << c.picture;
        EXPECT_EQ(CompiledPicture(c.picture).apply(c.v), c.want)
            << c.v.to_text() << " compiled \"" << c.picture << "\"";
    }
    // A picture read once serves every value, and a copy of it too.
    const CompiledPicture once("@Z #########.##");
    // The copy is taken before the first apply, so it must carry what was read from the picture.
    // Its results are compared with transform, which gets the same picture as plain text.
    const CompiledPicture copy = once;
    for (const Case& c : cases) EXPECT_EQ(copy.apply(c.v), transform(c.v, "@Z #########.##")) << c.v.to_text();
    // Construction and use stand in one expression, so the test accepts the error for an overlong
    // picture from either step.
    EXPECT_THROW(CompiledPicture(std::string(300, '9')).apply(Value(5)), Error);
    // Reading the picture has already succeeded here. It is the array given to apply that must
    // raise the error.
    EXPECT_THROW(once.apply(Value(Array{})), Error);
    // The suffix rule of the amount-with-Dr/Cr helper reads a trimmed Transform
    // of the absolute amount with the decimals dropped.
    EXPECT_EQ(std::string(trim_view(transform(Value(std::fabs(-12345.67)), "999999"))), "12346");
}

TEST(Transform, TextLogicalAndDatePictures) {
    // Opened before anything else because the date format in settings() is overwritten further
    // down.
    SettingsScope keep;
    // Day and month differ on purpose: 1 April reads 01/04 or 04/01, so a swapped order cannot
    // pass unnoticed.
    int32_t d = ymd_to_day(2024, 4, 1);
    struct Case {
        Value v;
        const char* picture;
        const char* want;
    } cases[] = {
        {Value("abcde"), "@!", "ABCDE"},
        {Value("abcde"), "XX-XX", "ab-de"},    // a template literal takes the character's place
        {Value("abcd"), "@R XX-XX", "ab-cd"},  // with @R it is inserted
        {Value("1234"), "@R 99:99", "12:34"},
        {Value("ab"), "XXXX", "ab  "},
        {Value("abcdef"), "XXX", "abc"},
        {Value(""), "XXX", "   "},
        {Value("a\x80 c"), "XXXXXX", "a\x80 c  "},
        {Value("abc"), "XXX", "abc"},
        {Value("abc"), "!XX", "Abc"},
        {Value("abc"), "@!X", "ABC"},
        {Value("abc"), "", "abc"},
        {Value("ab\x80"), "@! XXX", "AB\x80"},
        {Value(true), "", "T"},
        {Value(false), "L", "F"},
        {Value(false), "Y", "N"},
        {Value(true), "@L", "T"},
        {Value(true), "Y!", "Y "},
        {Value::date(d), "", "01/04/2024"},
        {Value::date(d), "@D", "01/04/2024"},
        {Value::empty_date(), "@D", "  /  /    "},
        {Value::date(d), "@E", "01/04/2024"},
    };
    // This loop has to run before the date format is changed below, since its wanted dates are day
    // first with a four-digit year.
    for (const Case& c : cases) {
        EXPECT_EQ(transform(c.v, c.picture), c.want) << c.v.to_text() << " \"" << c.picture << "\"";
        EXPECT_EQ(CompiledPicture(c.picture).apply(c.v), c.want)
            << c.v.to_text() << " compiled \"" << c.picture << "\"";
    }

    // The compiled picture must not hold on to the format in force when it was read. It is created
    // under the old format and applied under the new one, and has to give the month-first text.
    const CompiledPicture as_date("@D");  // read before the format changes
    settings().date_format = "MM/DD/YY";
    EXPECT_EQ(transform(Value::date(d), "@D"), "04/01/24");
    EXPECT_EQ(as_date.apply(Value::date(d)), "04/01/24");
    EXPECT_EQ(transform(Value::date(d), "@E"), "01/04/24");  // British order whatever the format
    // A nil picture counts as none at all, so 5 comes out in its default text, ten characters
    // wide.
    EXPECT_EQ(text("TRANSFORM", {Value(5), Value()}), "         5");  // no picture

    // An array and a nil are no values for a picture, and a number is no picture. The last two
    // calls add pictures of 300 positions, which are refused too.
    expect_error("TRANSFORM", {Value(Array{}), Value("999")});
    expect_error("TRANSFORM", {Value(), Value("999")});
    expect_error("TRANSFORM", {Value(5), Value(5)});
    expect_error("TRANSFORM", {Value(5), Value(std::string(300, '9'))});
    expect_error("TRANSFORM", {Value(0), Value("@Z " + std::string(300, '9'))});  // a blank zero too
}

// A nil in w or d stands for an argument that was not given. The default is ten integer positions,
// with a point and the decimals added to them: 0.5 with two decimals takes 10 + 1 + 2 = 13
// characters. With a width but no decimals the number is rounded to a whole one, as 123.5 in three
// characters gives 124.
TEST(Str, WidthsDecimalsAndStars) {
    struct Case {
        Value n;
        Value w, d;
        const char* want;
    } cases[] = {
        {Value(123), Value(), Value(), "       123"},
        {Value(-123), Value(), Value(), "      -123"},
        {Value::number(0.5, 2), Value(), Value(), "         0.50"},
        {div(Value(1), Value(3)), Value(), Value(), "         0.33"},  // a quotient shows two decimals
        {Value(12).with_format(6, 0), Value(), Value(), "    12"},  // a field value keeps its width
        {Value::number(12.5, 2, 8), Value(), Value(), "   12.50"},
        {Value(123), Value(6), Value(), "   123"},
        {Value(123.456), Value(6), Value(), "   123"},
        {Value(123.5), Value(3), Value(), "124"},
        {Value(1234), Value(3), Value(), "***"},
        {Value(3.14159), Value(9), Value(4), "   3.1416"},
        {Value(1.005), Value(4), Value(2), "1.01"},
        {Value(-0.4), Value(3), Value(), "  0"},
        {Value(12.345), Value(), Value(2), "        12.35"},
        {Value(int64_t(12345678901)), Value(), Value(), "**********"},  // ten integer positions
        {Value(5), Value(9), Value(2), "     5.00"},
    };
    // The message prints all three arguments because the same number occurs in more than one case.
    for (const Case& c : cases)
        EXPECT_EQ(text("STR", {c.n, c.w, c.d}), c.want) << c.n.to_text() << " " << c.w.to_text() << " " << c.d.to_text();
    // The C++ overloads have to follow the same rules as STR by name: ten positions by default, no
    // decimals when only a width is given.
    EXPECT_EQ(str(Value(42)), "        42");
    EXPECT_EQ(str(Value(42.4), 4), "  42");
    EXPECT_EQ(str(Value(9.99), 9, 4), "   9.9900");

    // The zeros go between the sign and the digits, so -12 in five characters is "-0012". A number
    // too wide gives stars as in STR, and a missing width means ten.
    EXPECT_EQ(text("STRZERO", {Value(12), Value(5)}), "00012");
    EXPECT_EQ(text("STRZERO", {Value(-12), Value(5)}), "-0012");
    EXPECT_EQ(text("STRZERO", {Value(12.5), Value(6), Value(1)}), "0012.5");
    EXPECT_EQ(text("STRZERO", {Value(123456), Value(3)}), "***");
    EXPECT_EQ(text("STRZERO", {Value(7)}), "0000000007");

    // STR does not convert a string or a nil. Widths of 0 and 300 and decimals of -1 and 31 lie
    // outside the accepted range and are errors, not clamped values.
    expect_error("STR", {Value("1")});
    expect_error("STR", {Value(1), Value(0)});
    expect_error("STR", {Value(1), Value(300)});
    expect_error("STR", {Value(1), Value(5), Value(-1)});
    expect_error("STR", {Value(1), Value(5), Value(31)});
    expect_error("STR", {Value()});
    EXPECT_THROW(str(Value("x"), 5), Error);
    EXPECT_THROW(strzero(Value(1), -1), Error);
}

// The kind depends on the text as well as on the size. "5." is a Float because of its point
// although it has no decimals, and 12345678901 is a Float because it exceeds 32 bits. Reading
// stops at the first character that does not fit, so "1e3" and "1,234" both give 1, and a text
// without a leading number gives 0.
TEST(Val, ReadsLeadingNumber) {
    struct Case {
        const char* s;
        Kind kind;
        double value;
        int decimals;
    } cases[] = {
        {"123", Kind::Long, 123, 0},
        {" 12.50", Kind::Float, 12.5, 2},
        {"-5", Kind::Long, -5, 0},
        {"12abc", Kind::Long, 12, 0},
        {"abc", Kind::Long, 0, 0},
        {"", Kind::Long, 0, 0},
        {"  -3.25xyz", Kind::Float, -3.25, 2},
        {".5", Kind::Float, 0.5, 1},
        {"-.5", Kind::Float, -0.5, 1},
        {"1e3", Kind::Long, 1, 0},
        {"12345678901", Kind::Float, 12345678901.0, 0},
        {"+7", Kind::Long, 7, 0},
        {"-", Kind::Long, 0, 0},
        {"5.", Kind::Float, 5, 0},
        {"1,234", Kind::Long, 1, 0},
        {"- 5", Kind::Long, 0, 0},
        {"0004", Kind::Long, 4, 0},
        {"-0.00", Kind::Float, 0, 2},
    };
    for (const Case& c : cases) {
        Value v = call("VAL", {Value(c.s)});
        EXPECT_EQ(v.kind(), c.kind) << c.s;
        // This comparison treats -0.0 and 0.0 as equal, which is why the sign of "-0.00" gets a
        // check of its own after the loop.
        EXPECT_DOUBLE_EQ(v.number_value(), c.value) << c.s;
        EXPECT_EQ(v.decimals(), c.decimals) << c.s;
    }
    EXPECT_FALSE(std::signbit(val("-0.00").number_value()));
    // VAL keeps the two decimals it read, so STR without further arguments shows 12.50 and not
    // 12.5 or 13.
    EXPECT_EQ(str(val("12.50")), "        12.50");  // the text's decimals show again
    expect_error("VAL", {Value(5)});
}

// The number texts of STR, STRZERO, TRANSFORM and the default text are
// the exact value rounded at their decimals, and read back through VAL as
// the same number when they hold enough digits.
TEST(NumberTexts, ExactDigitsThatReadBack) {
    // These three have no finite decimal text of a few digits that equals them. Adding 0.1 and 0.2
    // gives 0.30000000000000004, so 16 decimals show 0.3000000000000000 and only the 17th brings
    // the difference out.
    Value two_thirds = div(Value(2), Value(3));
    Value third = div(Value(1), Value(3));
    Value sum = add(Value(0.1), Value(0.2));
    struct Case {
        const char* fn;
        Value n, w, d;
        const char* want;
        bool reads_back;  // VAL of the text is the number itself
    } cases[] = {
        {"STR", two_thirds, Value(20), Value(15), "   0.666666666666667", false},
        {"STR", third, Value(20), Value(16), "  0.3333333333333333", true},
        {"STR", two_thirds, Value(20), Value(16), "  0.6666666666666666", true},
        {"STR", two_thirds, Value(20), Value(17), " 0.66666666666666663", true},
        {"STR", sum, Value(20), Value(17), " 0.30000000000000004", true},
        {"STR", sum, Value(20), Value(16), "  0.3000000000000000", false},
        {"STR", Value(-1234567.891), Value(13), Value(3), " -1234567.891", true},
        {"STR", Value(2.675), Value(6), Value(2), "  2.68", false},
        {"STR", Value(123456789.125), Value(14), Value(2), "  123456789.13", false},
        {"STRZERO", third, Value(18), Value(16), "0.3333333333333333", true},
        {"STRZERO", Value(-2.0 / 3), Value(19), Value(16), "-0.6666666666666666", true},
        {"STRZERO", Value(1.005), Value(6), Value(2), "001.01", false},
    };
    // Both comparisons of the number read back are exact, without a tolerance. If the text holds
    // too few digits, it must still read as the number rounded at its decimals: 2.675 in two
    // decimals gives "  2.68", which reads back as 2.68.
    for (const Case& c : cases) {
        std::string got = text(c.fn, {c.n, c.w, c.d});
        EXPECT_EQ(got, c.want) << c.fn << " " << c.n.to_text() << " " << c.d.to_text();
        double back = call("VAL", {Value(got)}).number_value();
        if (c.reads_back) EXPECT_EQ(back, c.n.number_value()) << got;
        else EXPECT_EQ(back, round_half_away(c.n.number_value(), static_cast<int>(c.d.long_value()))) << got;
    }

    struct Picture {
        Value n;
        const char* picture;
        const char* want;
    } pictures[] = {
        {two_thirds, "9.999999999999999", "0.666666666666667"},
        {third, ".9999999999999999", ".3333333333333333"},
        {Value(-2.0 / 3), "@X 9.9999999999999999", "0.6666666666666666 DB"},
        {sum, "9.99999999999999999", "0.30000000000000004"},
        {Value(1234567.125), "99,99,999.99", "12,34,567.13"},
    };
    // Commas stand where the picture puts them, not after each third digit: 1234567.125 through
    // "99,99,999.99" becomes 12,34,567.13.
    for (const Picture& c : pictures) EXPECT_EQ(transform(c.n, c.picture), c.want) << c.picture;

    // The default text shows the value's own decimals.
    EXPECT_EQ(Value::number(2.0 / 3, 16).to_text(), "         0.6666666666666666");
    // Ten integer positions, the point and 15 decimals make 26 characters here. The value's own
    // decimals set the length, as no width is passed.
    EXPECT_EQ(str(Value::number(1.0 / 3, 15)), "         0.333333333333333");
    EXPECT_EQ(text("ASSTRING", {Value::number(0.1 + 0.2, 17)}), "         0.30000000000000004");

    // A negative d rounds to the left of the point, so 1249.5 at -2 gives 1200. The product 0.575
    // * 100 lies just below 57.5 in binary and must still round to 58, as its decimal text would.
    struct Rounded {
        Value x;
        int d;
        double want;
    } rounds[] = {
        {two_thirds, 15, 0.666666666666667}, {third, 15, 0.333333333333333}, {sum, 15, 0.3},
        {Value(2.675), 2, 2.68},             {Value(1249.5), -2, 1200},       {Value(0.575 * 100), 0, 58},
    };
    for (const Rounded& c : rounds) {
        Value r = call("ROUND", {c.x, Value(c.d)});
        EXPECT_EQ(r.number_value(), c.want) << c.x.to_text() << " " << c.d;
        // A text cannot have negative decimals, so d is raised to 0 for the two formatters. They
        // must print the rounded value alike.
        EXPECT_EQ(str(r, 30, std::max(c.d, 0)), format_number(c.want, 30, std::max(c.d, 0)));
    }
}

// VAL reads any number of digits as the double nearest the decimal number.
TEST(Val, LongDigitStringsGiveTheNearestDouble) {
    struct Case {
        const char* s;
        double want;
    } cases[] = {
        {"0.6666666666666666", 2.0 / 3},
        {"0.66666666666666663", 2.0 / 3},
        {"0.30000000000000004", 0.1 + 0.2},
        {"0.333333333333333314829616256247390992939472198486328125", 1.0 / 3},
        {"-0.1000000000000000055511151231257827021181583404541015625", -0.1},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"9007199254740993", 9007199254740992.0},  // halfway between two doubles: the even one
        {"9007199254740993.0000000000000000000000000001", 9007199254740994.0},
        {"0.000000000000000000000000000001", 1e-30},
    };
    // The comparison is exact, so being off by one unit in the last place fails. 9007199254740993
    // lies midway between two doubles and goes to the even one, but a single 1 far behind the
    // point tips it up to 9007199254740994. Digits beyond a double's precision therefore cannot be
    // dropped.
    for (const Case& c : cases) EXPECT_EQ(val(c.s).number_value(), c.want) << c.s;
    // The text has 54 digits after its point. They count for the value, but the decimals recorded
    // with it stop at 30.
    EXPECT_EQ(val("0.333333333333333314829616256247390992939472198486328125").decimals(), 30);
}

// VAL skips leading blanks only, as ALLTRIM trims: a TAB or another control
// byte before the digits means no number.
TEST(Val, SkipsWhatAlltrimTrims) {
    struct Case {
        const char* s;
        double want;
    } cases[] = {
        {"  12.5", 12.5}, {"\t12.5", 0}, {" \t12", 0}, {"\n7", 0}, {"\r\n7", 0}, {"   -3", -3},
    };
    // VAL of the text and VAL of its ALLTRIM must agree. ALLTRIM leaves a TAB or line break in
    // place, so trimming first cannot uncover digits that VAL would not have reached by itself.
    for (const Case& c : cases) {
        EXPECT_EQ(call("VAL", {Value(c.s)}).number_value(), c.want) << c.s;
        Value trimmed = call("ALLTRIM", {Value(c.s)});
        EXPECT_EQ(call("VAL", {trimmed}).number_value(), c.want) << c.s;
    }
}

TEST(Numbers, RoundingAndWholeParts) {
    // 1.005 is stored slightly below its decimal value, yet has to round up to 1.01. The result
    // also carries the two decimals asked for, which later show in its text.
    Value r = call("ROUND", {Value(1.005), Value(2)});
    EXPECT_DOUBLE_EQ(r.number_value(), 1.01);
    EXPECT_EQ(r.decimals(), 2);
    EXPECT_DOUBLE_EQ(call("ROUND", {Value(-2.5), Value(0)}).number_value(), -3);
    EXPECT_DOUBLE_EQ(call("ROUND", {Value(2.675), Value(2)}).number_value(), 2.68);
    EXPECT_DOUBLE_EQ(call("ROUND", {Value(1250), Value(-2)}).number_value(), 1300);
    EXPECT_DOUBLE_EQ(call("ROUND", {Value(0.12345), Value(4)}).number_value(), 0.1235);
    for (const char* fn : {"INT", "INTEGER"}) {
        EXPECT_EQ(call(fn, {Value(-3.7)}).long_value(), -3) << fn;  // toward zero
        EXPECT_EQ(call(fn, {Value(3.7)}).long_value(), 3) << fn;
        EXPECT_EQ(call(fn, {Value(5)}).kind(), Kind::Long);
    }
    // The whole part of 1e12 + 0.5 does not fit a 32-bit Long, so the result stays a Float.
    Value big = call("INT", {Value(1e12 + 0.5)});
    EXPECT_EQ(big.kind(), Kind::Float);
    EXPECT_DOUBLE_EQ(big.number_value(), 1e12);
    EXPECT_EQ(call("FLOOR", {Value(-1.5)}).long_value(), -2);
    EXPECT_EQ(call("CEIL", {Value(-1.5)}).long_value(), -1);
    EXPECT_EQ(call("ABS", {Value(-5)}).long_value(), 5);
    // Removing the sign must not lose the display format: width 8 and two decimals stay with the
    // value.
    Value a = call("ABS", {Value::number(-1.5, 2, 8)});
    EXPECT_DOUBLE_EQ(a.number_value(), 1.5);
    EXPECT_EQ(a.width(), 8);
    EXPECT_EQ(a.decimals(), 2);
    // The lowest 32-bit integer has no positive counterpart in 32 bits, so negating it there would
    // overflow. The result is read as a double.
    EXPECT_DOUBLE_EQ(call("ABS", {Value(INT32_MIN)}).number_value(), 2147483648.0);
}

TEST(Numbers, MinMaxModAndGeometry) {
    EXPECT_DOUBLE_EQ(call("MAX", {Value(1), Value(2.5)}).number_value(), 2.5);
    // The smaller argument is returned with its own kind: 1 stays a Long although it was compared
    // with a Float.
    EXPECT_EQ(call("MIN", {Value(1), Value(2.5)}).kind(), Kind::Long);
    EXPECT_EQ(std::string(call("MIN", {Value("b"), Value("a")}).string_value()), "a");
    int32_t d1 = ymd_to_day(2024, 1, 1), d2 = ymd_to_day(2024, 2, 1);
    EXPECT_EQ(call("MAX", {Value::date(d1), Value::date(d2)}).date_value(), d2);
    // An empty date has day number 0 and therefore counts as earlier than d1.
    EXPECT_EQ(call("MIN", {Value::date(d1), Value::empty_date()}).date_value(), 0);

    // The quotient is rounded down, not toward zero: -7 = 3 * -3 + 2 gives 2, and 7 = -3 * -3 - 2
    // gives -2. The C++ operator % would give -1 and 1.
    EXPECT_EQ(call("MOD", {Value(-7), Value(3)}).long_value(), 2);  // sign of the divisor
    EXPECT_EQ(call("MOD", {Value(7), Value(-3)}).long_value(), -2);
    EXPECT_EQ(call("MOD", {Value(7), Value(3)}).long_value(), 1);
    EXPECT_DOUBLE_EQ(call("MOD", {Value(5.5), Value(2)}).number_value(), 1.5);

    EXPECT_DOUBLE_EQ(call("SQRT", {Value(16)}).number_value(), 4);
    EXPECT_DOUBLE_EQ(call("EXP", {Value(0)}).number_value(), 1);
    EXPECT_DOUBLE_EQ(call("LOG", {Value(1)}).number_value(), 0);
    EXPECT_NEAR(call("PI", {}).number_value(), 3.14159265, 1e-8);
    EXPECT_DOUBLE_EQ(call("SIN", {Value(0)}).number_value(), 0);
    EXPECT_DOUBLE_EQ(call("COS", {Value(0)}).number_value(), 1);
    EXPECT_NEAR(call("ATAN", {Value(1)}).number_value(), 0.785398163, 1e-8);
    EXPECT_NEAR(call("TAN", {Value(0.5)}).number_value(), std::tan(0.5), 1e-12);

    // The range is half open: 0 may come up, 1 may not. The draws are random, so only the bounds
    // can be checked.
    for (int i = 0; i < 100; ++i) {
        double x = call("RAND", {}).number_value();
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
    // Two calls with the same positive argument must give the same number, which makes a sequence
    // repeatable.
    EXPECT_EQ(call("RAND", {Value(150)}).number_value(), call("RAND", {Value(150)}).number_value());

    // Arguments of different kinds cannot be compared, and logicals are refused even when both are
    // of that kind.
    expect_error("MAX", {Value(1), Value("a")});
    expect_error("MIN", {Value(true), Value(false)});
    expect_error("ROUND", {Value(1), Value(16)});
    expect_error("ROUND", {Value("1"), Value(1)});
    expect_error("SQRT", {Value(-1)});
    expect_error("LOG", {Value(0)});
    // e to the power 1000 is beyond the range of a double. It must be reported as an overflow and
    // not come back as infinity.
    expect_error("EXP", {Value(1000)}, EG_NUMOVERFLOW);
    expect_error("ABS", {Value()});

    // A zero divisor is the error of the % operator, in the name of MOD.
    for (auto [x, y] : {std::pair{Value(7), Value(0)}, {Value(7.5), Value(0.0)}, {Value(-3), Value(-0.0)},
                        {Value(0), Value(0)}}) {
        expect_error("MOD", {x, y}, EG_ZERODIV);
        // Both texts start empty and are filled only when an error is caught. If neither call
        // failed they would still be equal, so the check against "Zero divisor" below is what
        // proves that the errors occurred.
        std::string operator_text, function_text;
        try {
            mod(x, y);
        } catch (const Error& e) {
            operator_text = e.description;
        }
        try {
            call("MOD", {x, y});
        } catch (const Error& e) {
            function_text = e.description;
        }
        EXPECT_EQ(function_text, operator_text);
        EXPECT_EQ(function_text, "Zero divisor");
    }
    // INT takes numbers only. A text with digits has to go through VAL first.
    expect_error("INT", {Value("3")});
}

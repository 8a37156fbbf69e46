/*
 * Checks the word, date and number functions against literal texts, and the picture functions
 * partly against the runtime's own TRANSFORM. WordsTest covers spelling, remainders, dates, signs
 * and month lengths; PicturesTest covers blanks for zero, debit/credit marks, brackets and numbers
 * read from text. Some tests change the date format or the global settings midway, so the order of
 * the checks inside them matters.
 */
#include "util/words.h"

#include "platform/runtime/date.h"
#include "testkit.h"

using rt::Value;
using testkit::UtilTest;

namespace {

class WordsTest : public UtilTest {};

TEST_F(WordsTest, AmountsInWordsInIndianPlaces) {
    struct Case {
        Value amount;
        bool rupees;
        const char* expected;
    };
    // The cases cover skipped places, missing rupees and signs lost in rounding. 10010019 is
    // padded to "010010019" and read as 01 crore, 00 lakh, 10 thousand, 0 hundred and 19, so lakh
    // and hundred are not named. -0.01 keeps its "(-)" because a paisa remains, while -0.001
    // rounds to zero and gives an empty text.
    const Case cases[] = {
        {Value(1234.50), false, " One Thousand Two Hundred Thirty Four and Paise Fifty"},
        {Value(1234.50), true, " One Thousand Two Hundred Thirty Four Rupees and Paise Fifty"},
        {Value(999999999.99), false,
         " Ninety Nine Crore Ninety Nine Lakh Ninety Nine Thousand Nine Hundred Ninety Nine and Paise Ninety Nine"},
        {Value(100000), false, " One Lakh"},
        {Value(100000), true, " One Lakh Rupees"},
        {Value(0.05), true, " and Paise Five"},
        {Value(1234), false, " One Thousand Two Hundred Thirty Four"},
        {Value(1234.00), false, " One Thousand Two Hundred Thirty Four"},
        {Value(10010019), false, " One Crore Ten Thousand Nineteen"},
        {Value(-250.75), false, "(-) Two Hundred Fifty and Paise Seventy Five"},
        {Value(-0.01), false, "(-) and Paise One"},
        {Value(0), true, ""},
        {Value(-0.001), false, ""},
        // beyond the place table the crore count is itself spelled in places
        {Value(12345678901.0), false,
         " One Thousand Two Hundred Thirty Four Crore Fifty Six Lakh Seventy Eight Thousand Nine Hundred One"},
    };
    for (const Case& c : cases) EXPECT_EQ(AMTW(c.amount, Value(c.rupees)), c.expected) << c.amount.to_text();
    EXPECT_EQ(AMTW(Value(12)), " Twelve");  // the Rupees flag defaults to FALSE
}

// 19 and 20 lie on either side of the change from the units table to the tens table, and 45 needs
// both. 100 and -1 are the nearest whole numbers outside the range and must throw.
TEST_F(WordsTest, NumbersBelowAHundred) {
    EXPECT_EQ(NTOW(Value(0)), "");
    EXPECT_EQ(NTOW(Value(10)), " Ten");
    EXPECT_EQ(NTOW(Value(19)), " Nineteen");
    EXPECT_EQ(NTOW(Value(20)), " Twenty");
    EXPECT_EQ(NTOW(Value(40)), " Forty");
    EXPECT_EQ(NTOW(Value(45)), " Forty Five");
    EXPECT_EQ(NTOW(Value(99)), " Ninety Nine");
    EXPECT_THROW(NTOW(Value(100)), rt::Error);
    EXPECT_THROW(NTOW(Value(-1)), rt::Error);
}

TEST_F(WordsTest, RemainderWithTheSignOfTheDivisor) {
    struct Case {
        int a, b, expected;
    };
    // Covers the four sign combinations, an exact multiple and a zero divisor. Only -7 by 3 and 7
    // by -3 need the divisor added: -1 + 3 is 2, and 1 - 3 is -2.
    for (Case c : {Case{7, 3, 1}, Case{-7, 3, 2}, Case{7, -3, -2}, Case{-7, -3, -1}, Case{6, 3, 0}, Case{7, 0, 7}}) {
        EXPECT_EQ(ADVMOD(Value(c.a), Value(c.b)).as_long(), c.expected) << c.a << " " << c.b;
        EXPECT_EQ(NMOD(Value(c.a), Value(c.b)).as_long(), c.expected);
    }
    // Fractions work the same way: -1.5 + 2 is 0.5, compared with a tolerance because the
    // arithmetic is in floating point.
    EXPECT_NEAR(ADVMOD(Value(-5.5), Value(2)).as_number(), 0.5, 1e-12);
}

TEST_F(WordsTest, DatesInWordsAndWithTwoDigitYears) {
    Value d = Value::date(rt::ymd_to_day(2024, 1, 5));
    EXPECT_EQ(DTWORDS(d), "Jan  5,2024");
    EXPECT_EQ(DTWORDS(Value::date(rt::ymd_to_day(2015, 12, 31))), "Dec 31,2015");
    EXPECT_EQ(DTWORDS(Value::empty_date()), std::string(11, ' '));

    EXPECT_EQ(DTOC2(d), "05/01/24");
    // Changing the century setting must leave the text as it was, since DTOC2 writes two year
    // digits for YYYY and for YY.
    rt::settings().set_century(false);
    EXPECT_EQ(DTOC2(d), "05/01/24");
    rt::settings().date_format = "MM-DD-YYYY";
    EXPECT_EQ(DTOC2(d), "01-05-24");
    // The empty text is fixed: it keeps its slashes although the format now has hyphens.
    EXPECT_EQ(DTOC2(Value::empty_date()), "  /  /  ");
}

TEST_F(WordsTest, SignsColumnsAndNumberTexts) {
    EXPECT_EQ(ACCRDRPROMPT(Value(-0.5)), "Dr");
    EXPECT_EQ(ACCRDRPROMPT(Value(0)), "Cr");
    EXPECT_EQ(ACCRDRPROMPT(Value(12)), "Cr");

    // Built with two decimals so that the check below can show that changing the sign keeps the
    // decimal count.
    Value neg = Value::number(-12.5, 2);
    EXPECT_DOUBLE_EQ(ABSIFNEGATIVE(neg).as_number(), 12.5);
    EXPECT_EQ(ABSIFNEGATIVE(neg).decimals(), 2);
    EXPECT_EQ(ABSIFNEGATIVE(Value(3)).as_number(), 0);
    EXPECT_EQ(ABSIFPOSITIVE(Value(3)).as_number(), 3);
    EXPECT_EQ(ABSIFPOSITIVE(neg).as_number(), 0);
    EXPECT_EQ(ABSIFPOSITIVE(Value(0)).as_number(), 0);

    EXPECT_EQ(NTOCDEC(Value(12.50)), "12.5");
    EXPECT_EQ(NTOCDEC(Value(12.00)), "12");
    EXPECT_EQ(NTOCDEC(Value(12.34)), "12.34");
    // The zeros of the whole part must survive the removal of trailing zeros.
    EXPECT_EQ(NTOCDEC(Value(100)), "100");
    EXPECT_EQ(NTOCDEC(Value(0)), "0");
    EXPECT_EQ(NTOCDEC(Value(-0.5)), "-0.5");

    // July and August both have 31 days, and 13 stands for a month out of range, which gets the
    // default of 30.
    for (auto [m, days] : std::vector<std::pair<int, int>>{{1, 31}, {4, 30}, {7, 31}, {8, 31}, {9, 30}, {12, 31}, {13, 30}})
        EXPECT_EQ(NOOFDAYS(Value(m), Value(2015)), days) << m;
    EXPECT_EQ(NOOFDAYS(Value(2), Value(2000)), 29);
    EXPECT_EQ(NOOFDAYS(Value(2), Value(1900)), 29);  // divisibility by 4 only
    EXPECT_EQ(NOOFDAYS(Value(2), Value(2015)), 28);

    // Trailing blanks and an empty text are accepted; a leading blank, a letter or a minus sign is
    // not.
    EXPECT_TRUE(ISDIGITALL(Value("123.45  ")));
    EXPECT_TRUE(ISDIGITALL(Value("")));
    EXPECT_FALSE(ISDIGITALL(Value(" 12")));
    EXPECT_FALSE(ISDIGITALL(Value("12A")));
    EXPECT_FALSE(ISDIGITALL(Value("-12")));
}

}  // namespace

namespace {

class PicturesTest : public UtilTest {};

// Gets the expected text from the runtime itself, so these tests do not depend on how it formats a
// picture. The result is copied into a string because the returned Value is a temporary.
std::string transform(const Value& v, const char* pic) {
    return std::string(rt::call_function("TRANSFORM"_sym, {v, Value(pic)}).string_value());
}

TEST_F(PicturesTest, BlankForZeroPictures) {
    EXPECT_EQ(TRANSFORMZ(Value(0), Value("99999.99")), std::string(8, ' '));
    // All six characters of the picture count, "@Z " included; TRANSFORMN below leaves the prefix
    // out.
    EXPECT_EQ(TRANSFORMZ(Value(0.0), Value("@Z 999")), std::string(6, ' '));
    EXPECT_EQ(TRANSFORMZ(Value(12.5), Value("99999.99")), "   12.50");
    EXPECT_EQ(TRAN(Value(1234.5), Value("9,999.99")), transform(Value(1234.5), "9,999.99"));

    // The settings object must be in place before the TRANSFORMN checks: with its initial values
    // 0.004 counts as zero.
    GOGLOBALCONST = testkit::make_settings();
    EXPECT_EQ(TRANSFORMN(Value(0.004), Value("@Z 9999.99")), std::string(7, ' '));
    // A lower-case mark without a blank takes two characters off: 9 - 2 leaves 7.
    EXPECT_EQ(TRANSFORMN(Value(0.004), Value("@z9999.99")), std::string(7, ' '));
    EXPECT_EQ(TRANSFORMN(Value(0.004), Value("9999.99")), transform(Value(0.004), "9999.99"));
    EXPECT_EQ(TRANSFORMN(Value(5), Value("@Z 9999.99")), transform(Value(5), "@Z 9999.99"));
    // With the smaller tolerance 0.004 is no longer treated as zero, so the same call now goes
    // through to TRANSFORM.
    testkit::set(GOGLOBALCONST, "EPSILON", Value(0.0001));
    EXPECT_EQ(TRANSFORMN(Value(0.004), Value("@Z 9999.99")), transform(Value(0.004), "@Z 9999.99"));
}

TEST_F(PicturesTest, DebitCreditTexts) {
    EXPECT_EQ(CACTTRAN(Value(-12345.67), Value("99999.99")), " 12346Dr");
    // "12.50" and the mark take 7 of the 8 places, so the decimals stay and one blank is added in
    // front.
    EXPECT_EQ(CACTTRAN(Value(12.5), Value("99999.99")), " 12.50Cr");
    // The exact fit: 4 characters and the mark fill the 6 places, which is not yet too wide.
    EXPECT_EQ(CACTTRAN(Value(0), Value("999.99")), "0.00Cr");
    EXPECT_EQ(ACTTRANS(Value(-5), Value("999.99")), "  5.00 Dr");
    EXPECT_EQ(ACTTRANS(Value(5), Value("999.99")), "  5.00 Cr");

    // brackets by style for NIL, else by the flag (negated for zero and below)
    EXPECT_EQ(AMTSTR(Value(-12.5), Value(), Value(10), Value("B"), Value("")), "   (12.50)");
    // A positive amount looks at the second style, which is empty here, so the "B" of the first
    // has no effect.
    EXPECT_EQ(AMTSTR(Value(12.5), Value(), Value(10), Value("B"), Value("")), "     12.50");
    EXPECT_EQ(AMTSTR(Value(12.5), Value(true), Value(8), Value(), Value()), " (12.50)");
    EXPECT_EQ(AMTSTR(Value(-12.5), Value(true), Value(8), Value(), Value()), "   12.50");
    // FALSE is negated for an amount below zero, which puts the brackets on.
    EXPECT_EQ(AMTSTR(Value(-12.5), Value(false), Value(8), Value(), Value()), " (12.50)");
    EXPECT_EQ(AMTSTR(Value(0), Value(false), Value(5), Value(), Value()), "     ");  // zero is empty, no brackets
}

TEST_F(PicturesTest, TextsReadAsNumbers) {
    EXPECT_EQ(RVAL(Value("ABC 123")).as_number(), 123);
    EXPECT_EQ(RVAL(Value("INV/X-45")).as_number(), -45);
    EXPECT_EQ(RVAL(Value("Bill 12.5  ")).as_number(), 12.5);
    // Without digits at the end there is nothing to read, and the value is 0.
    EXPECT_EQ(RVAL(Value("ABC")).as_number(), 0);
    EXPECT_EQ(RVAL(Value("")).as_number(), 0);

    // Blanks around a text amount are trimmed before it is read, so it must give the same words as
    // the number.
    EXPECT_EQ(AMTW(Value(" 1234.50 ")), AMTW(Value(1234.50)));
    EXPECT_EQ(AMTW(Value("-12")), "(-) Twelve");
    EXPECT_EQ(NOOFDAYS(Value(2), Value("2016")), 29);
    EXPECT_EQ(NOOFDAYS(Value(2), Value("2015")), 28);
    EXPECT_EQ(NPROPER(Value("hello WORLD")),
              std::string(rt::call_function("PROPER"_sym, {Value("hello WORLD")}).string_value()));
}

}  // namespace

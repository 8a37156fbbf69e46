/*
 * Checks the general library functions by calling them under their registered names: kind tests,
 * EMPTY, EVAL, the switches, GETENV and the conversions between kinds. The & expansion is tested
 * directly through expand_macros, with variables declared in a private frame. Expected failures go
 * through expect_error, which can be given a particular error code. Tests that change or depend on
 * settings open a SettingsScope first, because the switches are shared state that also governs
 * comparison, division and number texts.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/expand.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/lib_test_calls.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/settings.h"

using namespace rt;
using namespace rt::libtest;

// Only looks the names up and calls none of them, so it notices a registration that was dropped
// but not a wrong result.
TEST(Misc, EveryStandardNameIsCallable) {
    register_library();
    const char* names[] = {
        "PADL", "PADR", "PADC", "ALLTRIM", "TRIM", "RTRIM", "LTRIM", "UPPER", "LOWER", "SUBSTR", "LEFT", "RIGHT",
        "LEN", "SPACE", "REPLICATE", "STRTRAN", "STUFF", "AT", "RAT", "CHR", "ASC", "PROPER", "MEMOLINE",
        "MLCOUNT", "CRYPT", "ISALPHA", "ISDIGIT", "ISUPPER", "ISLOWER", "ROUND", "INT", "INTEGER", "ABS", "MAX",
        "MIN", "MOD", "SQRT", "EXP", "LOG", "FLOOR", "CEIL", "SIN", "COS", "TAN", "ATAN", "PI", "RAND", "STR",
        "STRZERO", "VAL", "TRANSFORM", "DTOS", "STOD", "DTOC", "CTOD", "DATE", "TODAY", "TIME", "SECONDS", "YEAR",
        "MONTH", "DAY", "DOW", "CMONTH", "CDOW", "VALTYPE", "EMPTY", "ARRAYNEW", "ARRAY", "ALEN", "AADD", "ASIZE",
        "ASCAN", "AEVAL", "ASORT", "ACLONE", "ACOPY", "AINS", "ADEL", "ATAIL", "AFILL", "EVAL", "ASSTRING",
        "ASSYMBOL", "STRING2SYMBOL", "SYMBOL2STRING", "LONG", "LOGIC", "PTR", "GETENV", "SETDATEFORMAT",
        "GETDATEFORMAT", "SETCENTURY", "SETEPOCH", "SETDATECOUNTRY", "SETEXACT", "SETDELETED", "SETDECIMAL",
    };
    // The name is added to the message, since the loop would not otherwise show which one is
    // missing.
    for (const char* n : names) EXPECT_TRUE(is_function(Symbol(n))) << n;
    EXPECT_TRUE(is_function("padl"_sym));  // any case
}

TEST(Misc, KindsEmptyAndEval) {
    // Doubles x when y is NIL and otherwise answers y, so the result shows which arguments reached
    // the block.
    Ref<Block> twice = make_block([](Args a) { return a[1].is_nil() ? mul(a[0], Value(2)) : a[1]; }, "{|x,y| ...}", 2);
    // Text made only of blanks, tabs and line ends counts as empty, and so do zero, false and a
    // null pointer. An array is judged by its length: one NIL element is enough to make it not
    // empty.
    struct Case {
        Value v;
        const char* type;
        bool empty;
    } cases[] = {
        {Value(), "U", true},
        {Value("  \t\r\n"), "C", true},
        {Value(" x"), "C", false},
        {Value(0), "N", true},
        {Value(0.0), "N", true},
        {Value(0.5), "N", false},
        {Value::empty_date(), "D", true},
        {Value::date(ymd_to_day(2024, 1, 1)), "D", false},
        {Value(false), "L", true},
        {Value(true), "L", false},
        {Value(Array{}), "A", true},
        {Value(Array{Value()}), "A", false},
        {Value(twice), "B", false},
        {Value("X"_sym), "S", false},
        {Value::pointer(nullptr), "P", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text("VALTYPE", {c.v}), c.type) << c.v.to_text();
        EXPECT_EQ(call("EMPTY", {c.v}).logical_value(), c.empty) << c.v.to_text();
    }
    EXPECT_TRUE(call("ISNIL", {Value()}).logical_value());
    EXPECT_TRUE(call("ISNUMERIC", {Value(1.5)}).logical_value());
    EXPECT_TRUE(call("ISLONG", {Value(1)}).logical_value());
    EXPECT_FALSE(call("ISLONG", {Value(1.0)}).logical_value());  // long and float are different kinds
    EXPECT_TRUE(call("ISSYMBOL", {Value("X"_sym)}).logical_value());
    EXPECT_FALSE(call("ISSTRING", {Value("X"_sym)}).logical_value());
    EXPECT_TRUE(call("ISCODEBLOCK", {Value(twice)}).logical_value());
    // Pins the number for strings, which programs may compare against.
    EXPECT_EQ(call("USUALTYPE", {Value("x")}).long_value(), 7);

    // Only x is given, so y is NIL and the result is 21 * 2 = 42.
    EXPECT_EQ(call("EVAL", {Value(twice), Value(21)}).long_value(), 42);        // missing argument is NIL
    EXPECT_EQ(call("EVAL", {Value(twice), Value(1), Value(5), Value(9)}).long_value(), 5);  // extra ones ignored
    expect_error("EVAL", {Value(3)});
}

TEST(Misc, SwitchesAndEnvironment) {
    SettingsScope keep;
    // Each switch answers its previous value, so this line also shows that exact comparison is on
    // by default.
    EXPECT_TRUE(call("SETEXACT", {Value(false)}).logical_value());
    EXPECT_TRUE(equal(Value("ABC"), Value("AB")));
    // Without an argument the switch is only read and stays false.
    EXPECT_FALSE(call("SETEXACT").logical_value());
    call("SETEXACT", {Value(true)});
    EXPECT_FALSE(equal(Value("ABC"), Value("AB")));
    EXPECT_TRUE(call("SETDELETED", {Value(false)}).logical_value());
    EXPECT_FALSE(settings().deleted_hidden);
    // Answers the default of 2 decimals while setting 4; the division below then carries 4.
    EXPECT_EQ(call("SETDECIMAL", {Value(4)}).long_value(), 2);
    EXPECT_EQ(div(Value(1), Value(3)).decimals(), 4);
    expect_error("SETDECIMAL", {Value(-1)});
    // A number does not pass as a logical, although LOGIC would convert it.
    expect_error("SETEXACT", {Value(1)});

    ::setenv("RTLIB_TEST_VAR", "some value", 1);
    EXPECT_EQ(text("GETENV", {Value("RTLIB_TEST_VAR")}), "some value");
    ::unsetenv("RTLIB_TEST_VAR");
    // Once removed, the variable reads as empty text, the same as for an empty name.
    EXPECT_EQ(text("GETENV", {Value("RTLIB_TEST_VAR")}), "");
    EXPECT_EQ(text("GETENV", {Value("")}), "");
    expect_error("GETENV", {Value(1)});
}

TEST(Misc, ExpandsPublishedNames) {
    SettingsScope keep;
    dyn::PrivateFrame frame;
    frame.declare("_PARTYNAME"_sym, Value("Ram & Sons"));
    frame.declare("_INVAMT"_sym, Value::number(1234.5, 2));
    frame.declare("_INVDATE"_sym, Value::date(ymd_to_day(2024, 4, 1)));
    frame.declare("_PAID"_sym, Value(true));
    // Declared without a value, so it is found and expands to nothing, unlike _NOSUCH, which is
    // not found and stays in the text.
    frame.declare("_NOTHING"_sym);
    // A name runs as far as its characters allow, so &_PARTYNAMEX is not _PARTYNAME followed by an
    // X. A second & ends the name before it, which lets two names stand side by side.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"To &_PARTYNAME, ", "To Ram & Sons, "},            // the variable's text is not expanded again
        {"Amount &_INVAMT.", "Amount 1234.50."},            // "." ends the name and stays
        {"Dated &_invdate", "Dated 01/04/2024"},            // names in any case
        {"Paid: &_PAID; &_NOTHING|", "Paid: .T.; |"},
        {"&_NOSUCH and &_PARTYNAMEX stay", "&_NOSUCH and &_PARTYNAMEX stay"},
        {"a & b && c &", "a & b && c &"},
        {"&_PARTYNAME&_INVAMT", "Ram & Sons1234.50"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(expand_macros(c.in), c.out) << c.in;
}

TEST(Misc, ConversionsBetweenKinds) {
    SettingsScope keep;
    // The number is padded to 10 positions, seven blanks and three digits; expand_macros would
    // trim them.
    EXPECT_EQ(text("ASSTRING", {Value(123)}), "       123");
    EXPECT_EQ(text("ASSTRING", {Value(true)}), ".T.");
    EXPECT_EQ(text("ASSTRING", {Value()}), "NIL");
    EXPECT_EQ(text("ASSTRING", {Value::date(ymd_to_day(2024, 4, 1))}), "01/04/2024");
    EXPECT_EQ(text("ASSTRING", {Value("abc"_sym)}), "ABC");

    // Blanks around the name are dropped and letters are raised, so " pdName " and "PDNAME" give
    // the same symbol.
    Value s = call("STRING2SYMBOL", {Value(" pdName ")});
    ASSERT_TRUE(s.is_symbol());
    EXPECT_EQ(s.symbol_value(), "PDNAME"_sym);
    // ASSYMBOL accepts a string or a symbol, while SYMBOL2STRING further down refuses a string.
    EXPECT_EQ(call("ASSYMBOL", {Value("x")}).symbol_value(), "X"_sym);
    EXPECT_EQ(call("ASSYMBOL", {s}).symbol_value(), "PDNAME"_sym);
    EXPECT_EQ(text("SYMBOL2STRING", {s}), "PDNAME");

    EXPECT_EQ(call("LONG", {Value(3.9)}).long_value(), 3);
    // The fraction is cut towards zero: -3.9 gives -3, where rounding down would give -4.
    EXPECT_EQ(call("LONG", {Value(-3.9)}).long_value(), -3);
    EXPECT_EQ(call("LONG", {Value(true)}).long_value(), 1);
    EXPECT_EQ(call("LONG", {Value()}).long_value(), 0);
    EXPECT_FALSE(call("LOGIC", {Value(0)}).logical_value());
    EXPECT_TRUE(call("LOGIC", {Value(2)}).logical_value());
    // NIL becomes a real pointer value that is null, not NIL again.
    Value p = call("PTR", {Value()});
    EXPECT_TRUE(p.is_pointer());
    EXPECT_EQ(p.pointer_value(), nullptr);

    // After trimming no name is left, so there is no symbol to make.
    expect_error("STRING2SYMBOL", {Value("   ")});
    expect_error("STRING2SYMBOL", {Value(1)});
    expect_error("SYMBOL2STRING", {Value("X")});
    expect_error("ASSYMBOL", {Value(1)});
    // The kind is right but 1e12 is beyond the 32-bit limit of 2147483647, hence the overflow code
    // rather than an argument error.
    expect_error("LONG", {Value(1e12)}, EG_NUMOVERFLOW);
    // Text is not parsed by the conversions, even when it holds a number.
    expect_error("LONG", {Value("1")});
    expect_error("LOGIC", {Value("T")});
    expect_error("PTR", {Value(5)});
}

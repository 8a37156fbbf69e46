/*
 * Table and one-line tests of the text functions, most of them run by name through the call and
 * text helpers with a list of Values, and many again as direct C++ functions such as padl, substr
 * or memoline. Both routes are held to the same results. Expected results are literals, except
 * where a test builds its own reference: a byte-by-byte letter rule for the case functions, and
 * memoline for memolines. Wrong kinds and out-of-range numbers must end in rt::Error; the named
 * calls go through expect_arg_error, which also checks the code and the function name inside the
 * error.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/lib_test_calls.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"

using namespace rt;
using namespace rt::libtest;

namespace {

// Expects the argument error of `name`.
void expect_arg_error(const char* name, Args args) {
    try {
        call(name, args);
        // Reached only when the call returned normally. It records the failure without throwing,
        // so the handler below does not see it and the rows after this one still run. An exception
        // of another type is not caught here and fails the whole test.
        ADD_FAILURE() << name << ": no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.gencode, EG_ARG) << name;
        // The error has to name the function twice: as its operation, and somewhere inside the
        // description.
        EXPECT_EQ(e.operation, name);
        EXPECT_NE(e.description.find(name), std::string::npos) << e.description;
    }
}

}  // namespace

TEST(Strings, PaddingCutsAndConvertsNumbers) {
    SettingsScope keep;
    // A null fill stands for an omitted one. The width counts the whole result: 0.5 with two
    // decimals is "0.50", four bytes, so width 6 adds two stars. The fill goes in front of a sign
    // as well, so -12 at width 5 becomes "00-12".
    struct Case {
        const char* fn;
        Value v;
        int n;
        const char* fill;
        const char* want;
    } cases[] = {
        {"PADL", Value(1), 3, "0", "001"},               // a number loses its leading blanks first
        {"PADL", Value("AB"), 5, nullptr, "   AB"},
        {"PADL", Value("ABCDEF"), 3, nullptr, "ABC"},   // a longer text keeps its first n bytes
        {"PADL", Value::number(0.5, 2), 6, "*", "**0.50"},
        {"PADL", Value(-12), 5, "0", "00-12"},
        {"PADR", Value("AB"), 5, nullptr, "AB   "},
        {"PADR", Value("ABCDEF"), 3, nullptr, "ABC"},
        {"PADR", Value(), 2, nullptr, "  "},
        {"PADC", Value("AB"), 5, "-", "-AB--"},         // the odd fill byte goes to the right
        {"PADC", Value("AB"), 6, nullptr, "  AB  "},
        {"PADC", Value("ABCDEF"), 2, nullptr, "AB"},
        {"PADL", Value("X"), 0, nullptr, ""},
        {"PADL", Value("\x80\x80"), 4, nullptr, "  \x80\x80"},
        {"PADR", Value(true), 3, nullptr, "T  "},
        {"PADL", Value::date(ymd_to_day(2024, 4, 1)), 12, nullptr, "  01/04/2024"},
    };
    for (const Case& c : cases) {
        // The omitted fill is still passed, as a nil third argument, so nil has to act like a
        // missing one and pad with blanks.
        Value fill = c.fill ? Value(c.fill) : Value();
        EXPECT_EQ(text(c.fn, {c.v, Value(c.n), fill}), c.want) << c.fn << " " << c.v.to_text();
    }
    EXPECT_EQ(padl("7", 3, '0'), "007");
    EXPECT_EQ(padc("abc", 6), " abc  ");
    EXPECT_EQ(padl(pad_text(Value(42)), 4), "  42");
}

TEST(Strings, TrimCaseAndParts) {
    EXPECT_EQ(text("ALLTRIM", {Value("  a b  ")}), "a b");
    EXPECT_EQ(text("TRIM", {Value("  a  ")}), "  a");
    EXPECT_EQ(text("RTRIM", {Value("a \t")}), "a \t");  // only blanks are trimmed
    EXPECT_EQ(text("LTRIM", {Value("  a  ")}), "a  ");
    EXPECT_EQ(text("ALLTRIM", {Value("    ")}), "");
    EXPECT_EQ(text("UPPER", {Value("pdName\x82")}), "PDNAME\x82");
    EXPECT_EQ(text("LOWER", {Value("ABC\xC7z")}), "abc\xC7z");
    EXPECT_EQ(text("PROPER", {Value("rAM kumar-SINGH 2nd")}), "Ram Kumar-Singh 2nd");
    // Case changes work on words of bytes: every byte value at every place
    // of texts up to 40 bytes, against the letter rule byte by byte.
    for (int c = 0; c < 256; ++c)
        for (size_t len = 1; len <= 40; ++len) {
            std::string s(len, 'm');
            // Capitals at even places and small letters at odd ones give both UPPER and LOWER
            // something to change around the byte under test.
            for (size_t i = 0; i < len; i += 2) s[i] = 'K';
            // Each pair of byte and length tests one place, and the multiplier moves it about:
            // byte 97 at length 40 lands on 679 % 40 = 39, the last place.
            s[(static_cast<size_t>(c) * 7) % len] = static_cast<char>(c);
            std::string up = s, low = s;
            // Only the ASCII letters move, by 32: 'a' is 97 and becomes 65. Bytes from 0x80 up
            // fall outside the range whether char is signed or not, so they must come back
            // unchanged.
            for (char& ch : up) ch = ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch;
            for (char& ch : low) ch = ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + 32) : ch;
            // ASSERT ends the test at the first mismatch; there are 256 * 40 = 10240 pairs, and
            // one broken rule could otherwise report thousands of times.
            ASSERT_EQ(text("UPPER", {Value(s)}), up) << c << " " << len;
            ASSERT_EQ(text("LOWER", {Value(s)}), low) << c << " " << len;
            ASSERT_EQ(upper(s), up);
            ASSERT_EQ(lower(s), low);
        }
    Value same("ALREADY UPPER \xE1");
    // data() yields char pointers, and EXPECT_EQ compares those by address, not by text. It passes
    // only if a text with nothing to change comes back in the very same buffer.
    EXPECT_EQ(call("UPPER", {same}).string_value().data(), same.string_value().data());  // no copy

    struct Sub {
        const char* s;
        int start;
        int len;  // -1: omitted
        const char* want;
    } subs[] = {
        {"ABCDEF", 2, 3, "BCD"}, {"ABCDEF", 4, -1, "DEF"}, {"ABCDEF", 0, 2, "AB"}, {"ABCDEF", -2, -1, "EF"},
        {"ABCDEF", -9, 2, "AB"}, {"ABCDEF", 7, 1, ""},     {"ABCDEF", 5, 99, "EF"}, {"ABCDEF", 2, 0, ""},
    };
    for (const Sub& c : subs) {
        // The -1 marker becomes nil, meaning up to the end of the text, so this table cannot hold
        // a real negative length; the next test covers those. Start 0 and a start before the text,
        // such as -9 on six bytes, both read from the first byte.
        Value len = c.len < 0 ? Value() : Value(c.len);
        EXPECT_EQ(text("SUBSTR", {Value(c.s), Value(c.start), len}), c.want) << c.s << " " << c.start << " " << c.len;
    }
    EXPECT_EQ(text("LEFT", {Value("PDCODE"), Value(2)}), "PD");
    EXPECT_EQ(text("LEFT", {Value("PD"), Value(9)}), "PD");
    EXPECT_EQ(text("RIGHT", {Value("01/04/2024"), Value(7)}), "04/2024");
    EXPECT_EQ(text("RIGHT", {Value("AB"), Value(0)}), "");
    // The explicit size keeps the zero byte and what follows it; built from the bare literal, the
    // string would stop at "ab".
    EXPECT_EQ(call("LEN", {Value(std::string("ab\0c", 4))}).long_value(), 4);
    EXPECT_EQ(call("LEN", {Value(Array{1, 2, 3})}).long_value(), 3);
    EXPECT_EQ(text("SPACE", {Value(4)}), "    ");
    EXPECT_EQ(text("REPLICATE", {Value("ab"), Value(3)}), "ababab");
    EXPECT_EQ(text("REPLICATE", {Value("ab"), Value(0)}), "");
    EXPECT_EQ(substr("ABC", 2), "BC");
}

// A negative length or count gives the empty text (print lines work widths
// out that can go below zero); a negative SUBSTR start counts from the end.
TEST(Strings, NegativeLengthsGiveTheEmptyText) {
    // A start counted from the end is settled before the length applies: -3 in "abcdef" is the d,
    // and two bytes give "de". A start of -10 lies before the text and moves to the first byte
    // without using up any length, so length 3 still gives "abc".
    struct Case {
        const char* fn;
        std::vector<Value> args;
        const char* want;
    } cases[] = {
        {"PADL", {Value("abc"), Value(-1)}, ""},
        {"PADR", {Value("abc"), Value(-5), Value("*")}, ""},
        {"PADC", {Value(12), Value(-1)}, ""},
        {"PADR", {Value("abc"), Value(-0.5)}, ""},  // cut toward zero: 0
        {"SUBSTR", {Value("abcdef"), Value(2), Value(-1)}, ""},
        {"SUBSTR", {Value("abcdef"), Value(-2), Value(-1)}, ""},
        {"SUBSTR", {Value("abcdef"), Value(-2)}, "ef"},
        {"SUBSTR", {Value("abcdef"), Value(-3), Value(2)}, "de"},
        {"SUBSTR", {Value("abcdef"), Value(-10), Value(3)}, "abc"},
        {"SUBSTR", {Value("abcdef"), Value(int64_t(-1) << 40), Value(int64_t(1) << 40)}, "abcdef"},
        {"LEFT", {Value("abc"), Value(-2)}, ""},
        {"RIGHT", {Value("abc"), Value(-1)}, ""},
        {"SPACE", {Value(-3)}, ""},
        {"REPLICATE", {Value("ab"), Value(-2)}, ""},
        {"REPLICATE", {Value(""), Value(-2)}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.fn, c.args), c.want) << c.fn << " " << c.args[1].to_text();

    // The direct functions must follow the same rule as the calls by name.
    for (const std::string& s : {padl("abc", -1), padr("abc", -1), padc("abc", -1), substr("abc", 1, -1),
                                 left("abc", -1), right("abc", -1), space(-1), replicate("ab", -1)})
        EXPECT_EQ(s, "");
    EXPECT_EQ(substr("abc", -2, 5), "bc");
}

TEST(Strings, SearchReplaceAndBytes) {
    // Positions count from 1, which leaves 0 free to mean not found. RAT searches from the right
    // but still reports the position from the left, here 4.
    EXPECT_EQ(call("AT", {Value("B"), Value("ABCB")}).long_value(), 2);
    EXPECT_EQ(call("RAT", {Value("B"), Value("ABCB")}).long_value(), 4);
    EXPECT_EQ(call("AT", {Value("X"), Value("ABC")}).long_value(), 0);
    EXPECT_EQ(call("AT", {Value(""), Value("ABC")}).long_value(), 0);
    EXPECT_EQ(text("STRTRAN", {Value("a-b-c-d"), Value("-"), Value("+")}), "a+b+c+d");
    EXPECT_EQ(text("STRTRAN", {Value("a-b-c-d"), Value("-")}), "abcd");
    // The fourth argument is the first occurrence to replace and the fifth is how many, so only
    // the second dash changes.
    EXPECT_EQ(text("STRTRAN", {Value("a-b-c-d"), Value("-"), Value("="), Value(2), Value(1)}), "a-b=c-d");
    EXPECT_EQ(text("STRTRAN", {Value("aaa"), Value("a"), Value("aa")}), "aaaaaa");  // goes on after the inserted text
    EXPECT_EQ(text("STRTRAN", {Value("abc"), Value(""), Value("x")}), "abc");
    // Three bytes from position 2, "BCD", give way to "xy". A start past the end appends, and a
    // delete count of 0 inserts before the position.
    EXPECT_EQ(text("STUFF", {Value("ABCDEF"), Value(2), Value(3), Value("xy")}), "AxyEF");
    EXPECT_EQ(text("STUFF", {Value("ABC"), Value(9), Value(1), Value("x")}), "ABCx");
    EXPECT_EQ(text("STUFF", {Value("ABC"), Value(2), Value(0), Value("x")}), "AxBC");
    EXPECT_EQ(text("CHR", {Value(128)}), "\x80");
    EXPECT_EQ(call("CHR", {Value(0)}).string_value().size(), 1u);
    // The byte has to be read as unsigned; as a signed char 0xfe would give -2.
    EXPECT_EQ(call("ASC", {Value("\xfe")}).long_value(), 254);
    EXPECT_EQ(call("ASC", {Value("")}).long_value(), 0);
    // Only the first byte decides, so "a1" counts as alphabetic and "1a" does not.
    EXPECT_TRUE(call("ISALPHA", {Value("a1")}).logical_value());
    EXPECT_FALSE(call("ISALPHA", {Value("1a")}).logical_value());
    EXPECT_TRUE(call("ISDIGIT", {Value("9")}).logical_value());
    EXPECT_FALSE(call("ISDIGIT", {Value("")}).logical_value());
    EXPECT_TRUE(call("ISUPPER", {Value("Ab")}).logical_value());
    EXPECT_FALSE(call("ISLOWER", {Value("Ab")}).logical_value());
}

TEST(Strings, MemoLinesWrapAtBlanks) {
    const std::string t = "The quick brown fox\r\njumps overthelazydog\r\n\r\nend";
    // width 10: "The quick " / "brown fox" / "jumps " / "overthelaz" / "ydog" / "" / "end"
    const char* want[] = {"The quick", "brown fox", "jumps", "overthelaz", "ydog", "", "end"};
    EXPECT_EQ(mlcount(t, 10), 7);
    for (int i = 0; i < 7; ++i) {
        std::string l = text("MEMOLINE", {Value(t), Value(10), Value(i + 1)});
        EXPECT_EQ(l.size(), 10u) << i;  // padded to the width
        // Cuts the padding off again. For the blank line find_last_not_of returns npos, and npos +
        // 1 wraps to 0, so substr gives an empty text as wanted.
        EXPECT_EQ(std::string(l.substr(0, l.find_last_not_of(' ') + 1)), want[i]) << i;
    }
    EXPECT_EQ(text("MEMOLINE", {Value(t), Value(10), Value(8)}), "");
    EXPECT_EQ(text("MEMOLINE", {Value(t), Value(10), Value(0)}), "");
    EXPECT_EQ(memoline("abcdefgh", 3, 2, 4, false), "def");  // no wrap: cut at the width
    // Tab stops lie every 4 columns: the tab after "a" fills up to column 4, "b" follows, and
    // three blanks complete the width of 8.
    EXPECT_EQ(memoline("a\tb", 8, 1, 4), "a   b   ");
    EXPECT_EQ(mlcount("", 10), 0);
    // A line break at the very end closes the last line and does not begin another one.
    EXPECT_EQ(mlcount("one\r\n", 10), 1);
    // The byte 0x8d before a line feed ends a line too.
    EXPECT_EQ(mlcount("soft\x8d\nbreak", 10), 2);
    EXPECT_EQ(call("MLCOUNT", {Value(t), Value(10)}).long_value(), 7);
    // default width 79
    EXPECT_EQ(text("MEMOLINE", {Value("x")}).size(), 79u);
}

TEST(Strings, MemoLinesAtOnceAreTheLinesOneByOne) {
    struct Case {
        std::string text;
        int64_t width, count;
        bool wrap;
    };
    const Case cases[] = {
        {"The quick brown fox\r\njumps overthelazydog\r\n\r\nend", 10, 9, true},
        {"PAID AGAINST BILL 1234 DATED 01/04/2025 TOWARDS FREIGHT AND CARTAGE CHARGES OF MARCH", 51, 2, true},
        {"short", 51, 2, true},
        {"", 51, 2, true},
        {"a\tb\tc", 5, 3, true},
        {"abcdefgh", 3, 4, false},
        {"soft\x8d\nbreak\rlone cr\nlone lf", 6, 6, true},
        {std::string(120, 'x'), 51, 3, true},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> all = memolines(c.text, c.width, c.count, 4, c.wrap);
        // The result has exactly count entries even when the text has fewer lines: the first row
        // asks for 9 of a text with 7. ASSERT is needed because the loop below indexes up to
        // count.
        ASSERT_EQ(all.size(), static_cast<size_t>(c.count)) << c.text;
        for (int64_t l = 1; l <= c.count; ++l)
            EXPECT_EQ(all[static_cast<size_t>(l - 1)], memoline(c.text, c.width, l, 4, c.wrap))
                << c.text << " line " << l;
    }
    EXPECT_TRUE(memolines("text", 10, 0).empty());
}

TEST(Strings, CryptIsItsOwnInverse) {
    // The sample holds both ends of the printable range, '!' and '~', as well as blanks and high
    // bytes, so the class checks below meet their limits.
    const std::string plain = "secret Pass 123 \x80\xfe~!";
    std::string c1 = text("CRYPT", {Value(plain), Value("key")});
    EXPECT_EQ(c1.size(), plain.size());
    EXPECT_NE(c1, plain);
    EXPECT_EQ(text("CRYPT", {Value(c1), Value("key")}), plain);
    EXPECT_NE(crypt_text(plain, "kez"), c1);
    // blanks stay blanks, printable stays printable, high bytes stay high
    for (size_t i = 0; i < plain.size(); ++i) {
        // Without the unsigned casts a signed char would make high bytes negative, and they would
        // miss the 0x80 branch.
        unsigned char p = static_cast<unsigned char>(plain[i]), c = static_cast<unsigned char>(c1[i]);
        if (p == ' ') EXPECT_EQ(c, ' ');
        else if (p >= 0x80) EXPECT_GE(c, 0x80);
        else EXPECT_TRUE(c > 0x20 && c < 0x7f);
    }
    EXPECT_EQ(crypt_text("abc", ""), "abc");
}

TEST(Strings, BadInputIsAnArgumentError) {
    expect_arg_error("PADL", {Value("a"), Value(int64_t(1) << 40)});
    expect_arg_error("PADL", {Value("a")});
    expect_arg_error("PADL", {Value(Array{}), Value(3)});
    expect_arg_error("PADR", {Value("a"), Value(3), Value(5)});
    expect_arg_error("SUBSTR", {Value("abc"), Value(1), Value("2")});
    expect_arg_error("SUBSTR", {Value("abc"), Value(1e17)});
    expect_arg_error("SUBSTR", {Value(5), Value(1)});
    // Nil is refused as a count here, although SUBSTR takes a nil length as "to the end".
    expect_arg_error("LEFT", {Value("abc"), Value()});
    expect_arg_error("RIGHT", {Value("abc"), Value("2")});
    expect_arg_error("SPACE", {Value("3")});
    expect_arg_error("SPACE", {Value(1e12)});
    // The size of the result is what counts, not the repeat count: 8 * 100000000 is 800000000
    // bytes, while the count alone is below the 1 << 29 (536870912) refused in the next line.
    expect_arg_error("REPLICATE", {Value("abcdefgh"), Value(100000000)});
    expect_arg_error("REPLICATE", {Value("a"), Value(int64_t(1) << 29)});
    expect_arg_error("PADR", {Value("a"), Value(int64_t(1) << 29)});
    expect_arg_error("UPPER", {Value()});
    expect_arg_error("ALLTRIM", {Value(12)});
    expect_arg_error("LEN", {Value(12)});
    expect_arg_error("CHR", {Value(256)});
    expect_arg_error("CHR", {Value(-1)});
    // A negative delete count is an error, unlike a negative length in SUBSTR or LEFT, which gives
    // an empty text.
    expect_arg_error("STUFF", {Value("abc"), Value(1), Value(-1), Value("")});
    expect_arg_error("MEMOLINE", {Value("abc"), Value(0)});
    // Occurrences count from 1, so a start of 0 is refused.
    expect_arg_error("STRTRAN", {Value("abc"), Value("b"), Value("c"), Value(0)});
    EXPECT_THROW(padr("a", int64_t(1) << 29), Error);
    EXPECT_THROW(space(int64_t(1) << 40), Error);
    // Two bytes times 1 << 28 comes to exactly 1 << 29 bytes, the same size that padr refuses
    // above.
    EXPECT_THROW(replicate("ab", int64_t(1) << 28), Error);
    EXPECT_THROW(pad_text(Value("X"_sym)), Error);
}

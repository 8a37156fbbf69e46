#include <gtest/gtest.h>

#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "settings/paramtext.h"
#include "util/testkit.h"
#include "settings/register.h"
#include "settings/version.h"

using rt::Value;

TEST(Encrypt2, ScramblesByPositionAndTrimmedLength) {
    struct Case {
        std::string plain;
        std::string scrambled;
    };
    const Case cases[] = {
        {"abc", testkit::bytes({223, 225, 227})},
        {" ab", testkit::bytes({159, 225, 227})},  // n is the trimmed length 2
        {testkit::bytes({233}), testkit::bytes({105})},     // 361 wraps to 105
        {"T", testkit::bytes({212})},
    };
    for (const Case& c : cases) EXPECT_EQ(ENCRYPT2(c.plain, true), c.scrambled) << c.plain;
    EXPECT_EQ(ENCRYPT2(testkit::bytes({223, 225, 227}), false), "abc");
    EXPECT_EQ(ENCRYPT2(testkit::bytes({105}), false), testkit::bytes({233}));
    // Unscrambling " ab"'s scrambled text sees n = 3, so it does not give " ab" back.
    EXPECT_NE(ENCRYPT2(testkit::bytes({159, 225, 227}), false), " ab");
}

TEST(Encrypt2, EmptyAndWhiteTextsAreKept) {
    for (const char* s : {"", "   ", " \t\r\n "}) {
        EXPECT_EQ(ENCRYPT2(s, true), s);
        EXPECT_EQ(ENCRYPT2(s, false), s);
    }
}

TEST(Encrypt2, StoredFieldsReadBackWhatWasWritten) {
    // The field holds the scrambled trimmed text padded to 255.
    auto field = [](std::string_view value) { return rt::padr(settings::scramble_param_text(value), 255); };
    for (std::string v : {std::string("abc"), std::string("  INTREST "), std::string("12.5"), std::string("T"),
                          std::string("C:\\KN\\READ.ME"), std::string(200, 'x')})
        EXPECT_EQ(settings::stored_param_text(field(v)), std::string(rt::trim_view(v))) << v;
    EXPECT_EQ(settings::stored_param_text(std::string(255, ' ')), "");

    // A value whose first character has the code n - 97 scrambles to a text
    // beginning with a blank; it still reads back.
    std::string tricky = std::string(1, static_cast<char>(3 - 97 + 256)) + "ab";
    ASSERT_EQ(settings::scramble_param_text(tricky)[0], ' ');
    EXPECT_EQ(settings::stored_param_text(field(tricky)), tricky);
}

TEST(ConvertIntoStr, TextByTypeLetter) {
    rt::SettingsScope keep;
    rt::settings().date_format = "DD/MM/YYYY";
    struct Case {
        Value value;
        const char* type;
        const char* text;
    };
    const Case cases[] = {
        {Value(true), "L", "T"},
        {Value(false), "L", "F"},
        {Value(42), "N", "42"},
        {Value(-7), "N", "-7"},
        {Value(12.5), "N", "12.50"},
        {Value::number(5.5, 1), "N", "5.5"},
        {Value::number(0.125, 2), "N", "0.125"},  // more decimals where the display ones lose the value
        {Value(999000000001.0), "N", "999000000001.00"},
        {Value("  x  "), "S", "x"},
        {Value::date(rt::ymd_to_day(2014, 9, 1)), "D", "01/09/2014"},
        {Value(true), "X", ""},
        {Value(42), "l", ""},      // letters compare exactly
        {Value("abc"), "N", ""},   // a value of another kind than the letter
        {Value(), "S", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CONVERTINTOSTR(c.value, c.type), c.text) << c.type << " " << c.text;
}

TEST(ParamValue, ReadBackByTypeLetter) {
    rt::SettingsScope keep;
    rt::settings().date_format = "DD/MM/YYYY";
    EXPECT_TRUE(settings::param_value("T", "L").logical_value());
    for (const char* s : {"t", "TRUE", "", "F"}) EXPECT_FALSE(settings::param_value(s, "L").logical_value()) << s;
    EXPECT_EQ(settings::param_value("42", "N").number_value(), 42);
    EXPECT_EQ(settings::param_value("5.5", "N").number_value(), 5.5);
    EXPECT_EQ(settings::param_value("abc", "N").number_value(), 0);
    EXPECT_EQ(settings::param_value("", "N").number_value(), 0);
    EXPECT_EQ(settings::param_value("01/09/2014", "D").date_value(), rt::ymd_to_day(2014, 9, 1));
    EXPECT_EQ(settings::param_value("", "D").date_value(), 0);
    EXPECT_EQ(settings::param_value("32/13/2014", "D").date_value(), 0);
    EXPECT_EQ(settings::param_value("/  /", "D").date_value(), 0);  // an empty date's text
    EXPECT_EQ(settings::param_value("ON", "S").string_value(), "ON");
    EXPECT_EQ(settings::param_whole("12.9"), 12);
    EXPECT_EQ(settings::param_whole("  900abc"), 900);
    EXPECT_EQ(settings::param_whole("99999999999"), 2147483647);
}

TEST(VersionId, FromVersionTexts) {
    struct Case {
        const char* text;
        const char* id;
        const char* prefix;
    };
    const Case cases[] = {
        {"13.2.4", "013002004", ""},
        {"13.2", "013002000", ""},
        {"14.01.2", "014001002", ""},
        {"V13.2.4", "013002004", "V"},
        {" 13.2.4", "013002004", " "},
        {"KN 15.1.6", "015001006", "KN "},
        {"13", "", ""},
        {"", "000000000", ""},
        {"abc", "000000000", "abc"},
        {"13.x.4", "013000004", ""},
        {"14.1 beta", "014001000", ""},
    };
    for (const Case& c : cases) {
        std::string prefix = "stale";
        EXPECT_EQ(CVERSION2CVERID(c.text, &prefix), c.id) << c.text;
        EXPECT_EQ(prefix, c.prefix) << c.text;
    }
    EXPECT_EQ(CVERSION2CVERID("13.2.4"), "013002004");
    EXPECT_LT(settings::version_number("013002004"), settings::version_number("013002005"));
}

TEST(SettingsFunctions, CallableByName) {
    settings::register_library();
    auto call = [](const char* name, rt::Args a) { return rt::call_function(rt::Symbol(name), a); };
    EXPECT_EQ(call("ENCRYPT2", {Value("abc"), Value(true)}).string_value(), testkit::bytes({223, 225, 227}));
    EXPECT_EQ(call("ENCRYPT2", {Value(testkit::bytes({223, 225, 227})), Value(false)}).string_value(), "abc");
    EXPECT_EQ(call("CONVERTINTOSTR", {Value(42), Value("N")}).string_value(), "42");
    EXPECT_EQ(call("CVERSION2CVERID", {Value("13.2.4")}).string_value(), "013002004");
    EXPECT_TRUE(rt::is_class("SYSCONSTCLASS"_sym));
    EXPECT_TRUE(rt::is_class("INIFILESPEC"_sym));
}

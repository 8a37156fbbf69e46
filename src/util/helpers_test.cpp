/*
 * Checks the helpers with fixed dates, texts and numbers, mostly at the edges where a result
 * changes: the turn of the financial year, locked months, 16-bit limits and texts cut to a width.
 * Each HelpersTest starts with new global settings, which a test changes through set before it
 * calls the date functions. The viewer test puts a small script on the search path in place of an
 * editor and waits for the file it writes. The last test covers the principal lists, before and
 * after a list function is registered.
 */
#include "util/helpers.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/text.h"
#include "testkit.h"
#include "util/context.h"

using rt::Value;
using testkit::UtilTest;

namespace {

Value dt(int y, int m, int d) { return Value::date(rt::ymd_to_day(y, m, d)); }

class HelpersTest : public UtilTest {
protected:
    // The settings are replaced for each test, so an SDATE or LOCKDATE set by one test does not
    // reach the next.
    void SetUp() override {
        UtilTest::SetUp();
        GOGLOBALCONST = testkit::make_settings();
    }
    void set(rt::Symbol name, const Value& v) { testkit::set(GOGLOBALCONST, name, v); }
};

TEST_F(HelpersTest, SessionLabelsAprilToMarch) {
    EXPECT_EQ(SESSION(dt(2014, 5, 15)), "14-15");
    EXPECT_EQ(SESSION(dt(2015, 2, 10)), "14-15");
    EXPECT_EQ(SESSION(dt(2015, 3, 31)), "14-15");
    // One day after the line above: 1 April already belongs to the new financial year.
    EXPECT_EQ(SESSION(dt(2015, 4, 1)), "15-16");
    EXPECT_EQ(SESSION(dt(1999, 4, 1)), "99-00");
    EXPECT_EQ(SESSION(dt(2000, 3, 31)), "99-00");
    EXPECT_EQ(SESSION(dt(2009, 12, 1)), "09-10");
    // an empty or missing date: the working date
    set("CURRENTDATE"_sym, dt(2020, 1, 5));
    // 5 January 2020 lies before April, so its financial year began in 2019.
    EXPECT_EQ(SESSION(Value::empty_date()), "19-20");
    EXPECT_EQ(SESSION(), "19-20");
}

TEST_F(HelpersTest, MonthArrayOfTheFinancialYear) {
    set("SDATE"_sym, dt(2015, 4, 1));
    set("CURRENTDATE"_sym, dt(2015, 9, 20));
    Value table;
    EXPECT_EQ(GETMONTHARRAY(table), "SEP 2015");
    ASSERT_TRUE(table.is_array());
    rt::Array rows = table.array_value();
    ASSERT_EQ(rows.size(), 12u);
    const char* labels[] = {"APR 2015", "MAY 2015", "JUN 2015", "JUL 2015", "AUG 2015", "SEP 2015",
                            "OCT 2015", "NOV 2015", "DEC 2015", "JAN 2016", "FEB 2016", "MAR 2016"};
    // The eleventh entry is February 2016, a leap year, hence 29.
    const int last_days[] = {30, 31, 30, 31, 31, 30, 31, 30, 31, 31, 29, 31};
    for (size_t i = 0; i < 12; ++i) {
        // Runtime arrays count from 1 and the C++ tables from 0.
        rt::Array row = rows.at(i + 1).array_value();
        EXPECT_EQ(row.at(1).string_value(), labels[i]);
        rt::Ymd d = rt::day_to_ymd(row.at(2).date_value());
        EXPECT_EQ(d.day, last_days[i]) << labels[i];
    }

    set("SDATE"_sym, dt(2014, 4, 1));
    GETMONTHARRAY(table);
    // Row 11 is February. With SDATE in 2014 it falls in 2015, which has 28 days.
    EXPECT_EQ(table.array_value().at(11).array_value().at(2).date_value(), rt::ymd_to_day(2015, 2, 28));

    // the month offered: the first unlocked one, else the working date's
    set("LOCKDATE"_sym, dt(2014, 12, 31));
    // A lock to the end of December frees January, although the working date is still in September
    // 2015.
    EXPECT_EQ(GETMONTHARRAY(table), "JAN 2015");
    set("LOCKDATE"_sym, dt(2014, 6, 15));
    // The day after the lock, 16 June, is still in June, so a partly locked month is offered.
    EXPECT_EQ(GETMONTHARRAY(table), "JUN 2014");
    set("LOCKDATE"_sym, Value::empty_date());
    set("CURRENTDATE"_sym, dt(2014, 9, 20));
    EXPECT_EQ(GETMONTHARRAY(table), "SEP 2014");
}

TEST_F(HelpersTest, LastDayOfMonth) {
    EXPECT_EQ(LASTDAYOFMONTH(dt(2016, 2, 10)).date_value(), rt::ymd_to_day(2016, 2, 29));
    EXPECT_EQ(LASTDAYOFMONTH(dt(2014, 12, 5)).date_value(), rt::ymd_to_day(2014, 12, 31));
    EXPECT_EQ(LASTDAYOFMONTH(dt(2015, 4, 30)).date_value(), rt::ymd_to_day(2015, 4, 30));
    // An empty date stays empty and does not become the end of some month.
    EXPECT_EQ(LASTDAYOFMONTH(Value::empty_date()).date_value(), 0);
}

TEST_F(HelpersTest, TextHelpers) {
    EXPECT_EQ(REPL(Value("-="), Value(3)), "-=-=-=");
    EXPECT_EQ(REPL(Value("x"), Value(0)), "");
    EXPECT_EQ(REPL(Value("x"), Value(-2)), "");

    EXPECT_EQ(ONLYALPHA(Value("M/S ABC TRADERS 2")), "ABCTRADERS       ");
    // "m/s" is found in any case. Its three characters, the blanks and the digit are gone, and the
    // result is padded back to 17 characters.
    EXPECT_EQ(ONLYALPHA(Value("m/s ABC TRADERS 2")), "ABCTRADERS       ");
    EXPECT_EQ(ONLYALPHA(Value("M/S ABC TRADERS 2"), Value(false)), "MSABCTRADERS     ");
    EXPECT_EQ(ONLYALPHA(Value("")), "");

    struct Case {
        double n;
        int expected;
    };
    // 65535 and 32768 lie above the signed range and wrap to negative numbers; 70000 loses one
    // full turn of 65536 and leaves 4464.
    for (Case c : {Case{65535, -1}, Case{32768, -32768}, Case{70000, 4464}, Case{32767, 32767}, Case{-1, -1}, Case{0, 0}})
        EXPECT_EQ(DW2I(Value(c.n)), c.expected) << c.n;
}

TEST_F(HelpersTest, EncryptFlipsTheHighBitBothWays) {
    std::string once = ENCRYPT(Value("abc"), Value("KEY"));
    EXPECT_EQ(once, "\xE1\xE2\xE3");
    EXPECT_EQ(ENCRYPT(Value(once)), "abc");
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end.
    std::string raw("\x80\x00\xFF\x7F", 4);
    EXPECT_EQ(ENCRYPT(Value(raw)), std::string("\x00\x80\x7F\xFF", 4));
    EXPECT_EQ(ENCRYPT(Value("")), "");
    EXPECT_EQ(ENCRYPT(Value("        ")), "        ");  // an unset password
}

TEST_F(HelpersTest, DivisionWithoutZeroDivisorErrors) {
    Value z = ADVDIV(Value(10), Value(0));
    // The type matters as well as the value: a zero divisor gives a long 0, while 10 / 4 below
    // gives a float.
    EXPECT_TRUE(z.is_long());
    EXPECT_EQ(z.long_value(), 0);
    EXPECT_EQ(ADVDIV(Value(10), Value(0.0)).long_value(), 0);
    Value q = ADVDIV(Value(10), Value(4));
    EXPECT_TRUE(q.is_float());
    EXPECT_DOUBLE_EQ(q.float_value(), 2.5);
}

}  // namespace

namespace {

class CentredTest : public UtilTest {};

TEST_F(CentredTest, CentredValues) {
    EXPECT_EQ(NPADC(Value("AB"), Value(6)), "  AB  ");
    EXPECT_EQ(NPADC(Value("AB"), Value(6), Value("*")), "**AB**");
    // Blanks around the value are trimmed before centring, so the fill takes their place.
    EXPECT_EQ(NPADC(Value(" AB   "), Value(6), Value("*")), "**AB**");
    EXPECT_EQ(NPADC(Value("ABCDEFGH"), Value(4)), "ABCD");
    EXPECT_EQ(NPADC(Value("AB  CDEF"), Value(4), Value("-")), "-AB-");  // cut, then trimmed and centred
    // Three blanks cannot be shared evenly, so only the total width is checked, not which side
    // gets the extra one.
    EXPECT_EQ(NPADC(Value("AB"), Value(5)).size(), 5u);
    EXPECT_EQ(TRANS(Value(3.5), Value("99.99")), " 3.50");
}

}  // namespace

namespace {

class ViewerTest : public UtilTest {};

// Only the name handed over is under test: the folder FIRM exists, but no print file is written
// into it. Drive T stands for the temporary folder, so the viewer must be given a path below that
// folder.
TEST_F(ViewerTest, NotepadGetsTheCompletedName) {
    testkit::TempDir tmp;
    tmp.map_drive('T');
    std::filesystem::create_directories(tmp.str() + "/bin");
    std::filesystem::create_directories(tmp.str() + "/FIRM");
    // a stand-in viewer on the search path that notes what it was given
    const std::string script = tmp.str() + "/bin/NotePad.Exe";
    // The script writes to seen.tmp and then renames it, so the waiting loop below cannot read a
    // half-written name.
    testkit::write_file(script, "#!/bin/sh\nprintf '%s' \"$*\" > \"" + tmp.str() + "/seen.tmp\"\nmv \"" + tmp.str() +
                                    "/seen.tmp\" \"" + tmp.str() + "/seen\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    // Copied into a string, because setenv may invalidate the pointer that getenv returned.
    std::string old_path = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", (tmp.str() + "/bin:" + old_path).c_str(), 1);
    rt::settings().default_dir = "T:\\FIRM\\";

    // The name has neither folder nor extension, so both are added; "Stock.Txt" further down keeps
    // its own extension.
    EXPECT_EQ(NOTEPADDISPLAY(Value("ChkInv")), "T:\\FIRM\\ChkInv.PRN");
    std::string seen;
    // The viewer is not waited for, so its output has to be polled, 500 times with 10 ms between
    // tries.
    for (int i = 0; i < 500 && seen.empty(); ++i) {  // at most five seconds
        seen = testkit::read_file(tmp.str() + "/seen");
        if (seen.empty()) usleep(10000);
    }
    EXPECT_EQ(seen, tmp.str() + "/FIRM/ChkInv.PRN");

    // where there is no NotePad.Exe, the desktop's text editor gets it
    std::filesystem::remove(tmp.str() + "/seen");
    // The same script under another name from the list; NotePad.Exe is now missing, so the search
    // goes on to the later names.
    std::filesystem::rename(script, tmp.str() + "/bin/mousepad");
    EXPECT_EQ(NOTEPADDISPLAY(Value("Stock.Txt")), "T:\\FIRM\\Stock.Txt");
    // Must be emptied, or the loop below would not run and the first name would be compared again.
    seen.clear();
    for (int i = 0; i < 500 && seen.empty(); ++i) {
        seen = testkit::read_file(tmp.str() + "/seen");
        if (seen.empty()) usleep(10000);
    }
    EXPECT_EQ(seen, tmp.str() + "/FIRM/Stock.Txt");
    setenv("PATH", old_path.c_str(), 1);

    // without the program nothing is reported
    testkit::BoxLog boxes;
    // The path now holds only the temporary folder itself; the script is in its bin folder, so no
    // name on the list can be started.
    setenv("PATH", tmp.str().c_str(), 1);
    EXPECT_EQ(NOTEPADDISPLAY(), "");
    setenv("PATH", old_path.c_str(), 1);
    EXPECT_TRUE(boxes.boxes.empty());
}

// What the program's principal list gives, and what stands for it before
// the program registers the list or when no principal is at its version.
rt::Array listed_principals;
// Reads the shared list on each call, so the cases can change the answer without registering the
// function again.
Value list_principals(rt::Args) { return Value(listed_principals); }

rt::Array row(const char* code, const char* alias) { return rt::Array{Value(code), Value(alias)}; }

TEST_F(HelpersTest, PrincipalsAreTheProgramsListOrTheMainOneAlone) {
    using util::NoPrincipal;
    using Codes = std::vector<std::string>;
    // Before the program registers its list only the main principal is there.
    ASSERT_FALSE(rt::is_function(rt::Symbol("GETPCOMPANYARRAY")));
    // With no list function registered, both choices give the main principal "1"; they differ only
    // once a registered list comes back empty.
    for (NoPrincipal none : {NoPrincipal::Empty, NoPrincipal::Main}) {
        EXPECT_EQ(util::principal_codes(none), Codes{"1"});
        EXPECT_EQ(util::principal_rows(none).size(), 1u);
    }
    // Has to follow the checks above, which need the name to be unregistered.
    rt::register_function("GETPCOMPANYARRAY", list_principals);
    // Codes lose their outer blanks but keep leading zeros: " 10 " becomes "10" and "02" stays.
    // For an empty list, Empty gives no codes and Main gives "1".
    struct Case {
        rt::Array listed;
        NoPrincipal none;
        Codes codes;
    } cases[] = {
        {rt::Array{Value(row("02", "Zen")), Value(row(" 10 ", "Apex"))}, NoPrincipal::Empty, {"02", "10"}},
        {rt::Array{Value(row("02", "Zen")), Value(row(" 10 ", "Apex"))}, NoPrincipal::Main, {"02", "10"}},
        {rt::Array(), NoPrincipal::Empty, {}},
        {rt::Array(), NoPrincipal::Main, {"1"}},
    };
    for (const Case& c : cases) {
        listed_principals = c.listed;
        EXPECT_EQ(util::principal_codes(c.none), c.codes) << c.listed.size();
        const rt::Array rows = util::principal_rows(c.none);
        // Asserted, not just expected, because the check below reads row 2.
        ASSERT_EQ(rows.size(), c.codes.size());
        // The aliases come through as the program listed them.
        if (c.listed.size() > 0) {
            EXPECT_EQ(rt::string_or_empty(rows.get(2).array_value().get(2)), "Apex");
        }
    }
}

}  // namespace

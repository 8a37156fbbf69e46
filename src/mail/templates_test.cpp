// Message templates and the report period of a schedule row.
#include "mail/templates.h"

#include "core/curcompany.h"
#include "mail/testkit.h"
#include "platform/runtime/date.h"

using namespace mailtest;

namespace {

// Adds a sample company and a one-line form of the report period to the mail fixture.
class Templates : public MailFixture {
protected:
    // The blanks around NAME and SIGNAUTH are deliberate test data: they show which variables are
    // trimmed and which carry the stored text. Tests whose template names the company call this
    // first.
    void company() {
        auto c = rt::create("CURCOMPANYCLASS"_sym);
        rt::assign(Value(c), "NAME"_sym, Value("  ALPHA DRUGS  "));
        rt::assign(Value(c), "STATION"_sym, Value("KOCHI"));
        rt::assign(Value(c), "SIGNAUTH"_sym, Value(" R. Menon "));
        GOCURCOMPANY = Value(c);
    }
    // Sets the current date and the incoming `to` to the same day, because GETREPORTDATE reads
    // both. A date of 0 is shown as "-".
    std::string period(const char* f, const char* t, const char* opt, int y, int m, int d) {
        set_global("CURRENTDATE"_sym, date(y, m, d));
        int32_t from = 0, to = rt::ymd_to_day(y, m, d);
        EXPECT_TRUE(mail::GETREPORTDATE(f, t, from, to, opt));
        return (from ? rt::dtos(from) : std::string("-")) + " " + (to ? rt::dtos(to) : std::string("-"));
    }
};

// The rows cover the "E" option, periods that cross a month or a year, end days reached and not
// yet reached, the stretch of 28, 30 and 31 to the month's end, and zero days. The pairs that
// differ only in today's date, such as 1 to 28 on 27 and 28 March, mark where the period changes
// month.
TEST_F(Templates, ReportPeriods) {
    struct Case {
        const char *f, *t, *opt;
        int y, m, d;
        const char* expected;
    };
    const Case cases[] = {
        {"", "", "E", 2014, 5, 5, "20140503 20140503"},  // Monday: the Saturday before
        {"", "", "E", 2014, 5, 6, "20140505 20140505"},
        {"26", "25", "N", 2014, 3, 10, "20140226 20140325"},
        {"31", "10", "N", 2014, 5, 5, "20140430 20140510"},
        {"29", "10", "N", 2014, 3, 5, "- 20140310"},  // 29 February 2014 does not exist
        {"01", "31", "N", 2014, 6, 15, "20140501 20140531"},
        {"01", "31", "N", 2014, 6, 30, "20140501 20140531"},
        {"01", "31", "N", 2014, 7, 31, "20140701 20140731"},
        {"01", "28", "N", 2014, 3, 28, "20140301 20140331"},
        {"01", "29", "N", 2014, 3, 29, "20140301 20140329"},
        {"01", "28", "N", 2014, 3, 27, "20140201 20140228"},
        {"01", "28", "N", 2016, 3, 27, "20160201 20160229"},
        {"00", "00", "N", 2014, 8, 17, "20140801 20140817"},
        {"01", "07", "W", 2014, 5, 20, "20140501 20140507"},
        {"01", "07", "W", 2014, 5, 5, "20140401 20140407"},
        {"00", "15", "N", 2014, 5, 20, "- 20140515"},
        {"05", "00", "N", 2014, 5, 20, "20140405 -"},
        {"20", "10", "N", 2014, 1, 12, "20131220 20140110"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(period(c.f, c.t, c.opt, c.y, c.m, c.d), c.expected)
            << c.f << "-" << c.t << " " << c.opt << " " << c.y << "/" << c.m << "/" << c.d;
}

// Covers trimming, the blank put for missing texts, word wrap and the dropped last character. In
// the last check 299 of the 300 letters remain, which make three lines of 79 and one of 62.
TEST_F(Templates, DocumentMessagesExpandLineByLine) {
    company();
    // Padding to 300 means the character that expand_lines drops is a blank and not part of the
    // text.
    const std::string tmpl = rt::padr(
        "To &_PARTYNAME, \r\nRs. &_INVAMT on &_INVDATE by &_LRNO|&_TRANSPORT|&_CASES|\r\n &mName, &_COMPANY", 300);
    const std::string out =
        mail::CREATEMRWLMESSAGE({Value(tmpl), Value("  Ravi Medicals  "), Value("SA0001"), date(2014, 4, 3),
                                 Value(1234.5), date(2014, 5, 3), Value(""), Value::empty_date(), Value(), Value("")});
    // The blanks that pad the stored template wrap into empty lines.
    const std::string expected = "To Ravi Medicals,\r\nRs.     1234.50 on " + rt::dtoc(rt::ymd_to_day(2014, 4, 3)) +
                                 " by  | | |\r\n   ALPHA DRUGS  , ALPHA DRUGS\r\n";
    // The start is compared exactly; after it only line ends may follow, however many the padding
    // makes.
    ASSERT_EQ(out.substr(0, expected.size()), expected);
    EXPECT_EQ(out.substr(expected.size()).find_first_not_of("\r\n"), std::string::npos);
    // A long line wraps before the word that would pass column 79.
    std::string words;
    // Seventeen times "word " is 85 characters. The sixteenth word ends exactly at column 79, so
    // the seventeenth moves to the second line.
    for (int i = 0; i < 17; ++i) words += "word ";
    words = words.substr(0, 85);
    // The added "x" is the character that gets dropped. The other arguments are left out, which
    // the builder accepts.
    const std::string wrapped = mail::CREATEMRWLMESSAGE({Value(words + "x")});
    EXPECT_EQ(wrapped, words.substr(0, 79) + "\r\nword\r\n");
    // The last character of the template is dropped.
    EXPECT_EQ(mail::CREATEMRWLMESSAGE({Value(std::string(300, 'a'))}),
              std::string(79, 'a') + "\r\n" + std::string(79, 'a') + "\r\n" + std::string(79, 'a') + "\r\n" +
                  std::string(62, 'a') + "\r\n");
}

// Argument 7 is true, so the party is the trimmed name and no account is looked up. The nil
// arguments show the defaults: amount "0.00", cases and invoice number "0", LR number and
// transport empty.
TEST_F(Templates, FirstEditionMessageWithOnlyAName) {
    company();
    const std::string out =
        mail::KNCRMRWLMSG({Value(rt::padr("To &_REP_NAME|&_CUNAME|&_INVAMT|&_CASES|&_LRNO|&_TRANSPORT|&_INVNO|", 300)),
                           Value(), Value(), Value(), Value(), Value(), Value("  Suresh  "), Value(true)});
    // The 30 characters are the whole first line with its CR LF; the lines made by the padding are
    // not compared.
    EXPECT_EQ(out.substr(0, 30), "To Suresh|Suresh|0.00|0|||0|\r\n");
}

}  // namespace

// The interest statement printed to DOS text on 80 and 132 columns, against
// figures worked out by hand.
#include "accounts/interest/intrprint.h"

#include <fstream>
#include <sstream>

#include "accounts/interest/statement.h"
#include "accounts/testkit.h"
#include "core/testkit.h"
#include "reports/kit.h"
#include "tables/accounts/returns.h"

using namespace accountstest;

namespace intrprint_test {

int32_t pday(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

// Holds two statements: number 7 with four lines at a yearly rate, and number 8 with a monthly
// rate and no lines. Each test prints one of them to a file and compares the text.
class InterestPrint : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* t : {"IHEADER", "IDETAIL"}) check(t);
        // The expected titles and voucher dates are written in this format, as in "01/04/2012".
        rt::settings().date_format = "DD/MM/YYYY";
        // Fixed settings keep the output the same on any day; the page head expected below shows
        // the same 1 July 2012 as CURRENTDATE.
        for (const auto& [k, v] :
             std::initializer_list<std::pair<const char*, Value>>{{"SDATE", Value::date(pday(2012, 4, 1))},
                                                                  {"PRINTMODE", Value("D")},
                                                                  {"MACHINEID", Value("")},
                                                                  {"PRINTERPORT", Value("")},
                                                                  {"F2PRINTERPORT", Value("")},
                                                                  {"PRINTVNO", Value(true)},
                                                                  {"CURRENTDATE", Value::date(pday(2012, 7, 1))}})
            set_global(rt::Symbol(k), v);
        // Negative amounts are debits, so this opening balance stands for 6000.00 Dr. The station
        // is there to test the comma in the heading.
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value("RAM K")},
                 {"ACNAME", Value("RAM KUMAR TRADERS")},
                 {"ACSTATION", Value("PUNE")},
                 {"ACOPBAL", Value(-6000.0)}});
        // Has no station, which is the case where the heading must be the name alone.
        add(*a, {{"ACISNO", Value("SHAH")}, {"ACNAME", Value("SHAH MEDICALS")}, {"ACOPBAL", Value(0.0)}});
        a->CLOSE();
        // The stored interest is what the summary row prints: -270.74 comes out as "270.74 Dr".
        header(7, "RAM K", "A", 18, -270.74);
        // No line is added for this statement, so its print shows what remains when the walk finds
        // nothing.
        header(8, "SHAH", "M", 2, 0);
        // The lines as the calculation leaves them: balances 6000, 8000,
        // 5000 and 6500 Dr standing 10, 10, 35 and 36 days.
        line(7, "", "", 0, pday(2012, 3, 31), "Opening Balance", -6000, -6000, 10, 0);
        // Each balance is the one before plus the amount: -6000 - 2000 = -8000, then + 3000 =
        // -5000, then - 1500 = -6500. The days run from one effective date to the next: 10 April
        // to 20 April is 10.
        line(7, "SA ", "000001", pday(2012, 4, 10), pday(2012, 4, 10), "Sale bill 1", -2000, -8000, 10, -2000);
        // At 70 characters the text is longer than the first part on either page, 36 or 48, so
        // both tests see it run on to a second row.
        line(7, "RC ", "000001", pday(2012, 4, 20), pday(2012, 4, 20),
             "Received by cheque no 123456 of State Bank of India, Camp Branch, Pune", 3000, -5000, 35, 3000);
        // The voucher date and the effective date differ here, which shows that Date and EffDt
        // come from different fields. From 25 May to the end of the period on 30 June is 36 days.
        line(7, "SA ", "000002", pday(2012, 5, 5), pday(2012, 5, 25), "Sale bill 2", -1500, -6500, 36, -1500);
    }
    // The period is the same for each statement, 1 April to 30 June 2012, and supplies the two
    // dates of the report's title.
    void header(int64_t no, const char* account, const char* basis, double rate, double interest) {
        auto h = open("IHEADER");
        add(*h, {{"IHNO", Value(no)},
                 {"IHDATE", Value::date(pday(2012, 7, 1))},
                 {"IHBASIS", Value(basis)},
                 {"IHACISNO", Value(account)},
                 {"IHDATEFROM", Value::date(pday(2012, 4, 1))},
                 {"IHDATEUPTO", Value::date(pday(2012, 6, 30))},
                 {"IHRATE", Value(rate)},
                 {"IHINTEREST", Value(interest)},
                 {"IHETYPE", Value("B")}});
        h->CLOSE();
    }
    // A gldate of 0 stores an empty date, as for the opening balance, which prints as "  /  /".
    // The amount and glamount are separate because the amount column uses the first and the "To"
    // or "By" prefix the second: the opening line has -6000 and 0, and prints "By".
    void line(int64_t no, const char* series, const char* vno, int32_t gldate, int32_t eff, const char* part,
              double amount, double balance, int days, double glamount) {
        auto d = open("IDETAIL");
        add(*d, {{"IDIHNO", Value(no)},
                 {"IDGLSERIES", Value(series)},
                 {"IDGLVHNO", Value(vno)},
                 {"IDGLDATE", gldate ? Value::date(gldate) : Value::empty_date()},
                 {"IDDATE", Value::date(eff)},
                 {"IDPART", Value(part)},
                 {"IDAMOUNT", Value(amount)},
                 {"IDGLAMOUNT", Value(glamount)},
                 {"IDBALANCE", Value(balance)},
                 {"IDDAYS", Value(days)},
                 {"IDRATE", Value(18.0)}});
        d->CLOSE();
    }
    // Creates the report by its registered name, prints it to a file and returns the file's text.
    std::string run(int64_t no, int width, const char* file = "INTR.TXT") {
        auto r = rt::ref_cast<INTRREPORT>(rt::create("INTRREPORT"_sym, {GOMAINWINDOW}));
        // Has to come before the run, since the width decides which columns are defined.
        r->take({.statement = no, .width = width});
        r->PAGELENGTH = 66;
        EXPECT_TRUE(reports::run_to(*r, 3, file));
        // Closes the statement's tables, so the next run or fixture does not find them still open
        // from this one.
        r->DESTROY({});
        std::ostringstream s;
        // Read as binary, so carriage returns arrive as they were written; lines_of takes them
        // off.
        s << std::ifstream(dir.file(file), std::ios::binary).rdbuf();
        return s.str();
    }
    // Trailing blanks go as well, so the expected lines need no padding on the right. An empty row
    // stays as an empty string and can be matched in its place.
    static std::vector<std::string> lines_of(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            out.push_back(rt::rtrim(l));
        }
        return out;
    }
    // Only used for the failure message, where it shows the whole page next to the line that was
    // not found.
    static std::string joined(const std::vector<std::string>& lines) {
        std::string out;
        for (const std::string& l : lines) out += l + "\n";
        return out;
    }
};

}  // namespace intrprint_test

using namespace intrprint_test;

// Lines in the given order, each found after the one before.
#define EXPECT_IN_ORDER(lines, expected)                                                                  \
    do {                                                                                                  \
        size_t at_ = 0;                                                                                   \
        for (const std::string& l_ : expected) {                                                          \
            auto it_ = std::find((lines).begin() + static_cast<long>(at_), (lines).end(), l_);            \
            ASSERT_NE(it_, (lines).end()) << "missing, or out of order: " << l_ << "\n" << joined(lines); \
            at_ = static_cast<size_t>(it_ - (lines).begin()) + 1;                                         \
        }                                                                                                 \
    } while (0)

// The totals can be checked by hand: debits 6000 + 2000 + 1500 = 9500, days 10 + 10 + 35 + 36 =
// 91, and products 60000 + 80000 + 175000 + 234000 = 549000. Debits less the credit of 3000 give
// the last balance, 6500.
TEST_F(InterestPrint, EightyColumnsShowTheSummaryRow) {
    const auto lines = lines_of(run(7, 1));
    // Balances 6000, 8000, 5000 and 6500 Dr; the products are balance times
    // days as they stand; the 80-column page leaves out the effective date,
    // effective amount, rate and interest and sums them up below instead.
    const std::vector<std::string> expected = {
        "Page No.1        Interest Statement from 01/04/2012 to 30/06/2012      Jul  1,2012",
        "RAM KUMAR TRADERS,PUNE",
        "Date       V.No.      Particulars                                      Dr.Amount         Cr.Amount            "
        "Balance Days        Product",
        "  /  /                By Opening Balance                                 6000.00              0.00         "
        "6000.00 Dr   10         -60000",
        "10/04/2012 SA -000001 To Sale bill 1                                     2000.00              0.00         "
        "8000.00 Dr   10         -80000",
        // A long narration: its first 36 characters, then its last 44.
        "20/04/2012 RC -000001 By Received by cheque no 123456 of Stat               0.00           3000.00         "
        "5000.00 Dr   35        -175000",
        "                      e Bank of India, Camp Branch, Pune",
        "",
        "05/05/2012 SA -000002 To Sale bill 2                                     1500.00              0.00         "
        "6500.00 Dr   36        -234000",
        "                      Total                                              9500.00           3000.00            "
        "          91        -549000",
        "      Rate of Interest : 18.0000%  p.a.     Total Interest :       270.74 Dr",
    };
    // The macro leaves the test at the first line it cannot find, so the loop below runs only when
    // all of them were there.
    EXPECT_IN_ORDER(lines, expected);
    // Finding the expected lines does not prove that nothing else was printed, so the absence of a
    // wide-only heading is checked separately.
    for (const std::string& l : lines) EXPECT_EQ(l.find("Eff.Amount"), std::string::npos) << l;
}

// The totals row adds up columns as they stand: Eff.Amount is the sum of the four balances, 6000 +
// 8000 + 5000 + 6500 = 25500, and Rate is 4 x 18 = 72. Balance has no total, so its place is
// blank.
TEST_F(InterestPrint, HundredThirtyTwoColumnsShowRateAndInterest) {
    const auto lines = lines_of(run(7, 2));
    // Interest by line: 6000 x 10 / 365 x 18 % = 29.59, 39.45, 86.30, 115.40;
    // 270.74 in all (549000 / 365 x 18 %).
    const std::vector<std::string> expected = {
        "RAM KUMAR TRADERS,PUNE",
        "Date       V.No.      Particulars                                                          Dr.Amount         "
        "Cr.Amount            Balance EffDt         Eff.Amount  Days        Product     Rate          Interest",
        "  /  /                By Opening Balance                                                     6000.00         "
        "     0.00         6000.00 Dr 31/03         6000.00 Dr    10         -60000  18.0000            -29.59",
        "10/04/2012 SA -000001 To Sale bill 1                                                         2000.00         "
        "     0.00         8000.00 Dr 10/04         8000.00 Dr    10         -80000  18.0000            -39.45",
        // The first 48 characters, then the last 32.
        "20/04/2012 RC -000001 By Received by cheque no 123456 of State Bank of In                       0.00         "
        "  3000.00         5000.00 Dr 20/04         5000.00 Dr    35        -175000  18.0000            -86.30",
        "                      dia, Camp Branch, Pune",
        "",
        // Due on 25 May: the effective date is the due date.
        "05/05/2012 SA -000002 To Sale bill 2                                                         1500.00         "
        "     0.00         6500.00 Dr 25/05         6500.00 Dr    36        -234000  18.0000           -115.40",
        "                      Total                                                                  9500.00         "
        "  3000.00                                 25500.00 Dr    91        -549000  72.0000           -270.74",
    };
    EXPECT_IN_ORDER(lines, expected);
    // The summary row belongs to the narrow page only, since rate and interest have columns of
    // their own here.
    for (const std::string& l : lines) EXPECT_EQ(l.find("Rate of Interest"), std::string::npos) << l;
}

TEST_F(InterestPrint, AStatementWithoutLinesStillPrintsItsTotalsAndSummary) {
    // No station: the name alone, without a comma.
    const auto lines = lines_of(run(8, 1));
    // The lone 0 in the totals row is Days. The Product total is zero too, but its "@Z" picture
    // prints it as blanks. The basis "M" gives "p.m.", and interest of zero counts as a credit,
    // "0.00 Cr".
    const std::vector<std::string> expected = {
        "SHAH MEDICALS",
        "                      Total                                                 0.00              0.00            "
        "           0",
        "      Rate of Interest :  2.0000%  p.m.     Total Interest :         0.00 Cr",
    };
    EXPECT_IN_ORDER(lines, expected);
    // The name with a comma must not turn up anywhere on the page, even though the line without it
    // was found above.
    for (const std::string& l : lines) EXPECT_EQ(l.find("SHAH MEDICALS,"), std::string::npos) << l;
}

// The account list report on a small chart: by name (the printed name need
// not look sorted), by code, and under schedule headings, where the serial
// starts again and only balance-sheet schedules show station and days.
#include "accounts/masters/aclistprint.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "accounts/testkit.h"
#include "reports/reportcol.h"

using namespace accountstest;

namespace {

// A chart small enough to check by eye, with names, printed names and codes chosen so that sorting
// by the wrong field changes the rows.
class AccountList : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        check("SCHEDULE");
        auto s = open("SCHEDULE");
        auto schedule = [&](int no, const char* name, const char* code) {
            add(*s, {{"SCISNO", Value(no)}, {"SCNAME", Value(name)}, {"SCCODE", Value(code)}});
        };
        // One schedule with two accounts and code "B", one with a single account and another code,
        // and one left empty to show a heading without rows.
        schedule(12, "SUNDRY DEBTORS", "B");
        schedule(21, "SALES", "T");
        schedule(30, "EMPTY GROUP", "P");
        s->CLOSE();
        auto a = open("ACCOUNT");
        auto account_row = [&](const char* code, const char* name, const char* print, const char* station, int days,
                               int sc) {
            add(*a, {{"ACISNO", Value(code)},
                     {"ACNAME", Value(name)},
                     {"ACPNAME", Value(print)},
                     {"ACSTATION", Value(station)},
                     {"ACCREDITDY", Value(days)},
                     {"ACSCISNO", Value(sc)}});
        };
        // The printed name begins with Z but ACNAME begins with A, so this account comes first by
        // name and last by code.
        account_row("Z9", "Apex Chemists", "Zenith (Apex) Chemists", "Ujjain", 15, 12);
        account_row("B1", "Bharat Medical", "Bharat Medical Hall", "Indore", 30, 12);
        // Station and days are filled in although schedule 21 is not a "B" schedule, so their
        // blanks under headings come from the report and not from missing data.
        account_row("S01", "Sales 12%", "Sales at 12%", "Indore", 7, 21);
        a->CLOSE();
    }
    // Runs the report for one request and returns the CSV file's bytes. The report is destroyed
    // before the file is read, which closes its account table ahead of the next run.
    std::string run(int order, int schedule = 0) {
        auto r = rt::ref_cast<ACLISTREPORT>(rt::create("ACLISTREPORT"_sym, {Value(), Value(false), Value(false)}));
        r->take({.order = order, .schedule = schedule});
        EXPECT_TRUE(reports::write_csv(*r, "ACLIST.CSV"));
        rt::send(*r, "DESTROY"_sym);
        std::ostringstream s;
        // Read in binary so that the line ends stay as written and can be compared as "\r\n".
        s << std::ifstream(dir.file("ACLIST.CSV"), std::ios::binary).rdbuf();
        return s.str();
    }
};

TEST_F(AccountList, ByNameByCodeAndUnderScheduleHeadings) {
    EXPECT_EQ(run(1),
              "S.No.,Code,Name,Station,Cr.Days,Schedule\r\n"
              "1,Z9,Zenith (Apex) Chemists,Ujjain,15,12\r\n"
              "2,B1,Bharat Medical Hall,Indore,30,12\r\n"
              "3,S01,Sales at 12%,Indore,7,21\r\n");
    EXPECT_EQ(run(2),
              "S.No.,Code,Name,Station,Cr.Days,Schedule\r\n"
              "1,B1,Bharat Medical Hall,Indore,30,12\r\n"
              "2,S01,Sales at 12%,Indore,7,21\r\n"
              "3,Z9,Zenith (Apex) Chemists,Ujjain,15,12\r\n");
    // The serial goes 1, 2 and then 1 again at the next schedule. The CSV holds no schedule
    // headings, so the empty group leaves no trace in it.
    EXPECT_EQ(run(3),
              "S.No.,Code,Name,Station,Cr.Days\r\n"
              "1,Z9,Zenith (Apex) Chemists,Ujjain,15\r\n"
              "2,B1,Bharat Medical Hall,Indore,30\r\n"
              "1,S01,Sales at 12%,,\r\n");
    EXPECT_EQ(run(3, 21),
              "S.No.,Code,Name,Station,Cr.Days\r\n"
              "1,S01,Sales at 12%,,\r\n");
    // No schedule has number 77: the column captions are still written, but no rows.
    EXPECT_EQ(run(3, 77), "S.No.,Code,Name,Station,Cr.Days\r\n");
}

TEST_F(AccountList, ThePrintedListHeadsEachScheduleEvenWithoutAccounts) {
    auto r = rt::ref_cast<ACLISTREPORT>(rt::create("ACLISTREPORT"_sym, {Value(), Value(false), Value(false)}));
    r->take({.order = 3});
    // The columns of a scheduled run: the serial in the small font, no schedule column.
    rt::send(*r, "DEFINECOLUMNS"_sym);
    // Gathers each printable column as name and font in list order, so one search checks both the
    // fonts and that the code directly follows the serial.
    std::string fonts;
    const Value list = r->COLUMNLIST;
    const int n = list.is_array() ? static_cast<int>(list.array_value().size())
                                  : static_cast<int>(rt::send(list, "COUNT"_sym).number_value());
    for (int i = 1; i <= n; ++i) {
        Value c = list.is_array() ? list.array_value().get(i) : rt::send(list, "GET"_sym, {Value(i)});
        auto* col = dynamic_cast<TBREPORTCOL*>(c.object_value());
        if (col && col->LPRINTABLE && !col->SYMNAME.name().empty())
            fonts += col->SYMNAME.name() + ":" + col->FONTNAME.name() + " ";
    }
    EXPECT_NE(fonts.find("SNOCOL:FONTSMALL CODECOL:FONTCONTINUE"), std::string::npos) << fonts;
    EXPECT_EQ(fonts.find("SCHCOL"), std::string::npos) << fonts;
    // Empties the list defined by hand above, so the printed run does not start with those columns
    // already in it.
    rt::send(*r, "CLEARCOLUMNLIST"_sym);
    ASSERT_TRUE(reports::run_to(*r, 3, "ACLIST.TXT"));
    rt::send(*r, "DESTROY"_sym);
    std::ifstream in(dir.file("ACLIST.TXT"), std::ios::binary);
    std::string line, out;
    while (std::getline(in, line)) {
        // getline leaves the carriage return of a binary file on the line; it is taken off so that
        // a heading ends right at its last letter.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The page's own heading and rules aside: the schedule headings and rows.
        for (const char* want : {"SUNDRY DEBTORS", "SALES", "EMPTY GROUP", "Zenith", "Bharat", "Sales at"})
            if (line.find(want) != std::string::npos) out += rt::alltrim(line) + "\n";
    }
    EXPECT_NE(out.find("Account List"), 0u);
    // The search minds upper and lower case, and "SALES\n" must end its line, so the heading is
    // not confused with the row "Sales at 12%".
    const size_t debtors = out.find("SUNDRY DEBTORS"), sales = out.find("SALES\n"), empty = out.find("EMPTY GROUP");
    ASSERT_NE(debtors, std::string::npos) << out;
    ASSERT_NE(sales, std::string::npos) << out;
    // A failed find gives npos, the largest size_t, which would satisfy the last comparison below,
    // so the empty group's heading is required first.
    ASSERT_NE(empty, std::string::npos) << out;
    // Each heading must stand above its own accounts and below those of the schedule before it,
    // with the empty group last.
    EXPECT_LT(debtors, out.find("Zenith"));
    EXPECT_LT(out.find("Bharat"), sales);
    EXPECT_LT(sales, out.find("Sales at"));
    EXPECT_LT(out.find("Sales at"), empty);
}

}  // namespace

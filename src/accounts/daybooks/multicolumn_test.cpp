// The multi-column day book: headings, amount texts, the columns a book's
// layout gives, and its runs printed to DOS text against figures worked out
// by hand.
#include "accounts/daybooks/multicolumn.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "accounts/testkit.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored_testkit.h"
#include "util/register.h"
#include "platform/runtime/strfuncs.h"
#include "reports/kit.h"

namespace multicolumntest {

using namespace accountstest;
using accounts::daybooks::amount_text;
using accounts::daybooks::caption_lines;

// Every date falls in 2026, which is why a month total reads "Apr 26" (April 2026) while a detail
// row of 5 April reads "Apr 05".
int32_t day(int m, int d) { return rt::ymd_to_day(2026, m, d); }

// The hyphen counts in the width: at 6, "SalesTaxes" keeps five letters and the hyphen on the
// first line and sends "Taxes" to the second. A caption of exactly 6 is left whole. Trailing
// blanks don't count towards the length, so "Amount" with two blanks after it is not split, and it
// comes back with those blanks still on it.
TEST(MultiColumnBook, HeadingsSplitAtTheWidth) {
    EXPECT_EQ(caption_lines("SalesTaxes", 6), (std::array<std::string, 2>{"Sales-", "Taxes"}));
    EXPECT_EQ(caption_lines("Cash", 6), (std::array<std::string, 2>{"Cash", ""}));
    EXPECT_EQ(caption_lines("Amount", 6), (std::array<std::string, 2>{"Amount", ""}));
    EXPECT_EQ(caption_lines("Amount  ", 6), (std::array<std::string, 2>{"Amount  ", ""}));
}

// The sign picks the flag before the flag picks the form, so -1040 reads the first flag and 1040
// the second. Zero goes with the credits: under "Y" it prints "0.00", or "--" when dashes are
// asked for.
TEST(MultiColumnBook, AmountTextsByTheirFlags) {
    struct Case {
        double v;
        const char *dr, *cr;
        bool dash;
        const char* text;
    } cases[] = {
        {-1040, "Y", "B", false, "   1040.00"}, {1040, "Y", "B", false, " (1040.00)"},
        {-5, "B", "Y", false, "    (5.00)"},    {0, "B", "Y", false, "      0.00"},
        {0, "Y", "Y", true, "        --"},      {-3, "N", "Y", true, "          "},
        {7, "Y", "N", true, "          "},
    };
    // The width is 10 for each case, brackets included: "(1040.00)" has nine characters and gets
    // one blank before it. A flag that hides the amount still gives ten blanks, not an empty text,
    // so the columns to its right keep their places.
    for (const Case& c : cases) EXPECT_EQ(amount_text(c.v, 10, c.dr, c.cr, c.dash), c.text) << c.v;
}

// Sets up accounts and four vouchers that the tests share, and leaves the book itself to each
// test, because the layout is what varies. A test calls book(), adds columns or vouchers if it
// needs them, then run() to get the printed lines or report() to work on the report object.
class MultiColumnFixture : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* cls : {"VHEADER", "VNTYPE", "BKTYPE", "BKDETAIL"}) check(cls);
        // The period in the report's heading is checked as 01/04/2026, so the date format has to
        // be fixed here.
        rt::settings().date_format = "DD/MM/YYYY";
        for (const auto& [k, v] :
             std::initializer_list<std::pair<const char*, Value>>{{"STARTFY", Value::date(day(4, 1))},
                                                                  {"PRINTMODE", Value("D")},
                                                                  {"MACHINEID", Value("")},
                                                                  {"PRINTERPORT", Value("")},
                                                                  {"F2PRINTERPORT", Value("")},
                                                                  {"PGMARGIN", Value(0)},
                                                                  {"CURRENTDATE", Value::date(day(5, 31))}})
            set_global(rt::Symbol(k), v);
        party("C01", "Party One", 10);
        party("C 2", "Party Two", 10);
        party("SALES", "Sales", 20);
        party("VAT4", "Vat 4%", 30);
        party("BANK1", "Bank", 5);
        // Debits are negative and credits positive, and the lines of a voucher add up to zero:
        // -1040 + 1000 + 40. The party is the debit line, so its net amount shows through the
        // debit side of the net column.
        voucher("S  ", "000001", day(4, 5), {{"C01", -1040}, {"SALES", 1000}, {"VAT4", 40}});
        voucher("S  ", "000002", day(4, 5), {{"C 2", -520}, {"SALES", 500}, {"VAT4", 20}});
        // A receipt in another series. A book of series "S  /" must leave it out, which the detail
        // test proves by finding no "Bank" in the text.
        voucher("Rc ", "000001", day(4, 20), {{"BANK1", -520}, {"C 2", 520}});
        voucher("S  ", "000003", day(5, 12), {{"C01", -208}, {"SALES", 200}, {"VAT4", 8}});
    }
    // Both name fields get the same text, so the expected rows hold whichever of the two a layout
    // prints.
    void party(const char* code, const char* name, int schedule) {
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value(code)},
                 {"ACNAME", Value(name)},
                 {"ACPNAME", Value(name)},
                 {"ACSCISNO", Value(schedule)}});
        a->CLOSE();
    }
    // Each line may carry a narration of its own (`narrations`, by line),
    // the voucher one for all (`narration`).
    void voucher(const std::string& series, const std::string& no, int32_t date,
                 std::vector<std::pair<const char*, double>> lines, std::vector<std::string> narrations = {},
                 const std::string& narration = "") {
        accounts::PostVoucher v;
        v.series = series;
        v.number = no;
        v.date = Value::date(date);
        v.narration = narration;
        // The lines bring their own serials, made below from the line's position.
        v.serials_given = true;
        int k = 0;
        for (const auto& [acc, amt] : lines) {
            // The narration list may be shorter than the lines; a line past its end gets an empty
            // narration and so falls back on the voucher's. This must be read before k moves on in
            // the next statement, or each line would take its neighbour's text.
            const std::string own = static_cast<size_t>(k) < narrations.size() ? narrations[k] : "";
            // The second number rises by one with each line (128, 129, 130), so the serials within
            // a voucher differ and follow the order in which the lines were given.
            v.lines.push_back({serial(128, 128 + k++), acc, amt, own, "", Value(), false});
        }
        accounts::LedgerSession s;
        // A failed ASSERT leaves this helper, not the test that called it: the test goes on
        // without the voucher, and its later figures fail as well.
        ASSERT_TRUE(s.post(v));
    }
    // The sales book: date, voucher number, party and net, then a sales and
    // a VAT column.
    void book(const char* series = "S  /", bool net_plain_debits = true, bool narration_column = false) {
        // One flag switches on both narration fields. With the net flag true, a debit prints plain
        // and a credit in brackets: the party's -300 shows as 300.00 and a freight credit of 50 as
        // (50.00).
        auto b = open("BKTYPE");
        add(*b, {{"BKISNO", Value("07")},
                 {"BKPRNPART", Value(narration_column)},
                 {"BKPARTFL", Value(narration_column)},
                 {"BKPARTCD", Value("Narration")},
                 {"BKNAME", Value("Sales Book")},
                 {"BKTYPE", Value("M")},
                 {"BKVTSERIES", Value(series)},
                 {"BKPRNDATE", Value(true)},
                 {"BKPRNVNO", Value(true)},
                 {"BKPRNACNM", Value(true)},
                 {"BKPRNNET", Value(true)},
                 {"BKPRNNETFL", Value(net_plain_debits)},
                 {"BKPRNNETCW", Value(12)},
                 {"BKDTCD", Value("Date")},
                 {"BKVNOCD", Value("V.No.")},
                 {"BKACCD", Value("Party")},
                 {"BKNETCD", Value("Net Amount")}});
        b->CLOSE();
        // Sales and VAT are credits, so these columns use the flags the other way round from the
        // net column: credits plain, debits in brackets. Both sides of a bill therefore print as
        // plain figures.
        column("01", "A", "SALES", "B", "Y", "Sales", 10);
        column("02", "A", "VAT4", "B", "Y", "VAT 4%", 8);
    }
    void column(const char* no, const char* type, const char* account, const char* dr, const char* cr,
                const char* heading, int width, int schedule = 0) {
        // The row belongs to the book by its code "07", the same one that book() stores and
        // report() asks for. An "A" row names an account; an "S" row leaves that blank and gives a
        // schedule number.
        auto d = open("BKDETAIL");
        add(*d, {{"BDBKISNO", Value("07")},
                 {"BDISNO", Value(no)},
                 {"BDTYPE", Value(type)},
                 {"BDACISNO", Value(account)},
                 {"BDSCISNO", Value(schedule)},
                 {"BDDRFLAG", Value(dr)},
                 {"BDCRFLAG", Value(cr)},
                 {"BDCOLDESC", Value(heading)},
                 {"BDCOLWIDTH", Value(width)}});
        d->CLOSE();
    }
    rt::Ref<MULTICOLUMNREPORT> report(int mode, const char* series = "S  /", bool include_others = false) {
        auto r = rt::ref_cast<MULTICOLUMNREPORT>(
            rt::create("MULTICOLUMNREPORT"_sym, {GOMAINWINDOW, Value(false), Value(false)}));
        // The request carries its own series list, apart from the one stored with the book. A test
        // that widens the book to a second series has to pass the same list here too.
        r->take({.from = Value::date(day(4, 1)),
                 .upto = Value::date(day(5, 31)),
                 .code = "07",
                 .name = "Sales Book",
                 .type = "M",
                 .series = series,
                 .include_others = include_others,
                 .form = mode});
        // Sixty lines hold a whole run of these few vouchers on one page, so the column heading
        // comes once in the expected rows.
        r->PAGELENGTH = 60;
        return r;
    }
    std::vector<std::string> run(int mode, int target = 3, const char* file = "BOOK.TXT",
                                 const char* series = "S  /", bool include_others = false) {
        auto r = report(mode, series, include_others);
        EXPECT_TRUE(reports::run_to(*r, target, file));
        std::ostringstream s;
        // Binary mode keeps the bytes as printed; the carriage returns are taken off by hand
        // below.
        s << std::ifstream(dir.file(file), std::ios::binary).rdbuf();
        std::vector<std::string> out;
        std::istringstream in(s.str());
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            // Only the right side is trimmed. The leading blanks stay because the tests compare
            // the exact position of each amount, and total rows without a date begin with blanks.
            l = rt::rtrim(l);
            if (!rt::alltrim(l).empty()) out.push_back(l);
        }
        return out;
    }
    // Joining the rows into one text lets a single comparison check their content, order and
    // number, and a failure shows them together.
    static std::string joined(const std::vector<std::string>& lines) {
        std::string out;
        for (const std::string& l : lines) out += l + "\n";
        return out;
    }
};

TEST_F(MultiColumnFixture, TheBookLayoutGivesTheColumns) {
    book("S  ");
    auto r = report(1, "S");
    EXPECT_EQ(r->worker()->MBKLINK, "S ");  // odd length: one blank added
    r->worker()->DEFINECOLUMNS();
    // This refers into the worker's own declaration, which the next DEFINECOLUMNS builds anew; the
    // later checks therefore ask declared() again.
    const auto& cols = r->worker()->declared().columns;
    // The nine fixed columns are declared even when the book doesn't print them; this one prints
    // four. Its own two follow at places 9 and 10. The made name counts from one and includes the
    // special row, so place 9 is "Col11".
    ASSERT_EQ(cols.size(), 11u);
    EXPECT_EQ(reports::column_name(cols[9]), rt::Symbol("Col11"));  // after the special row and nine fixed columns
    EXPECT_EQ(reports::column_name(cols[5]), "ACNAMECOL"_sym);
    EXPECT_EQ(cols[5].width, 40);
    EXPECT_FALSE(r->worker()->LSCHEDULEBOOK);
    // 7 + 9 + 40 + 12 + 10 + 8 and a blank after each: 92 positions, compressed.
    EXPECT_TRUE(r->worker()->declared().compressed);

    // In a summary only the date, net and extra columns print.
    r->worker()->MBKMODE = 2;
    // The same worker is defined again for another form, so nothing of the detail layout may
    // linger.
    r->worker()->DEFINECOLUMNS();
    EXPECT_STREQ(r->worker()->declared().columns[0].caption, "Period;");
    int printable = 0;
    // A column that doesn't print is still declared, so the count adds up the flags: date, net,
    // sales and VAT make 4. The voucher number and party, 51 of the 92 positions with their
    // blanks, drop out, and the line no longer needs compressed print.
    for (const auto& c : r->worker()->declared().columns) printable += c.printable;
    EXPECT_EQ(printable, 4);
    EXPECT_FALSE(r->worker()->declared().compressed);

    // The last schedule or account row decides whether the book is one of schedules.
    for (auto [types, schedules] : {std::pair{"ASA", false}, std::pair{"SAS", true}}) {
        // The earlier column rows are deleted first; otherwise the rows of the previous layout
        // would mix with the three added below.
        auto d = open("BKDETAIL");
        for (d->go_top(); !d->eof(); d->skip(1)) {
            ASSERT_TRUE(d->RECLOCK(Value()));
            d->delete_record();
            d->COMMITANDUNLOCK();
        }
        d->CLOSE();
        // The row numbers 0 to 2 keep the order of the letters. Both layouts mix the two types, so
        // a rule that looked for a schedule row anywhere would wrongly accept "ASA".
        for (int i = 0; i < 3; ++i)
            column(std::to_string(i).c_str(), std::string(1, types[i]).c_str(), types[i] == 'A' ? "SALES" : "", "Y",
                   "Y", "X", 8, types[i] == 'S' ? 20 : 0);
        r->worker()->DEFINECOLUMNS();
        EXPECT_EQ(r->worker()->LSCHEDULEBOOK, schedules) << types;
    }
}

// April: two bills of 5 April (1040 = 1000 + 40, 520 = 500 + 20), May: one
// of 12 May (208 = 200 + 8); the receipt of another series is not in the book.
TEST_F(MultiColumnFixture, DetailPrintsOneRowPerVoucherWithMonthAndGrandTotals) {
    book();
    const auto lines = run(1);
    const std::string text = joined(lines);
    // The data and total rows in order, the rules and the heading between them.
    const std::vector<std::string> expected = {
        "Date    V.No.     Party                                    Net Amount        Sales   VAT 4%",
        "Apr 05  S  000001 Party One                                     1040.00    1000.00    40.00",
        "Apr 05  S  000002 Party Two                                      520.00     500.00    20.00",
        "Apr 26                                                          1560.00    1500.00    60.00",
        "May 12  S  000003 Party One                                      208.00     200.00     8.00",
        "May 26                                                           208.00     200.00     8.00",
        "Total                                                           1768.00    1700.00    68.00",
    };
    // Rules and page lines are dropped but the heading stays, so its alignment with the amounts is
    // checked too. April gives 1040 + 520 = 1560, and the grand total adds May's 208 to make 1768.
    std::vector<std::string> rows;
    for (const std::string& l : lines)
        if (l.find('\xC4') == std::string::npos && l.find("Page No.") == std::string::npos) rows.push_back(l);
    EXPECT_EQ(joined(rows), joined(expected));
    EXPECT_EQ(text.find("Bank"), std::string::npos) << text;
    // The worker holds the name padded with blanks to centre it, yet the heading shows a single
    // blank between the name and the period.
    EXPECT_NE(text.find("Sales Book (From 01/04/2026 Upto 31/05/2026)"), std::string::npos) << text;
}

TEST_F(MultiColumnFixture, SummariesPrintOneRowPerDateOrMonth) {
    book();
    // The daily form pads the day with a blank ("Apr  5") where the detail form uses a zero ("Apr
    // 05"). It still prints the month totals, so "Apr 26" is looked for as well.
    const std::string daily = joined(run(2));
    for (const char* l : {"Apr  5", "May 12", "Apr 26", "May 26", "Total"})
        EXPECT_NE(daily.find(l), std::string::npos) << l << "\n" << daily;
    EXPECT_EQ(daily.find("Party One"), std::string::npos);
    // The monthly form has no row for a date, and its figures are the month and grand totals of
    // the detail run: 1560 and 208 make 1768.
    const std::string monthly = joined(run(3));
    EXPECT_EQ(monthly.find("Apr  5"), std::string::npos) << monthly;
    for (const char* l : {"1560.00", "208.00", "1768.00", "1700.00", "68.00"})
        EXPECT_NE(monthly.find(l), std::string::npos) << l << "\n" << monthly;
}

TEST_F(MultiColumnFixture, ABlockColumnShowsItsResultAndTheNameIsCentred) {
    book();
    // A column of a code block: its result on each voucher's row, no total.
    auto d = open("BKDETAIL");
    add(*d, {{"BDBKISNO", Value("07")},
             {"BDISNO", Value("03")},
             {"BDTYPE", Value("C")},
             {"BDWCOND", Value("{|| 'OK'}")},
             {"BDCOLDESC", Value("Chk")},
             {"BDCOLWIDTH", Value(4)}});
    d->CLOSE();
    auto r = report(1);
    // The ten letters of the name are centred in 30 positions, ten blanks on either side.
    EXPECT_EQ(r->worker()->MBKNAME, std::string(10, ' ') + "Sales Book" + std::string(10, ' '));
    std::vector<std::string> rows;
    for (const std::string& l : run(1))
        if (l.find("Party One") != std::string::npos || l.find("Total") == 0) rows.push_back(l);
    // The block's text stands one blank after the VAT amount. The total row ends at 68.00, since a
    // block column has no amount to add up.
    EXPECT_EQ(joined(rows),
              "Apr 05  S  000001 Party One                                     1040.00    1000.00    40.00 OK\n"
              "May 12  S  000003 Party One                                      208.00     200.00     8.00 OK\n"
              "Total                                                           1768.00    1700.00    68.00\n");
}

// A book and its columns received from someone hostile: the book's block
// and a column's condition are stored texts; nothing they call runs.
TEST_F(MultiColumnFixture, NothingABooksBlockOrColumnConditionCallsRuns) {
    util::register_functions();
    book();
    storedtest::Paths p(dir.file("target"));
    auto column = open("BKDETAIL");
    add(*column, {{"BDBKISNO", Value("07")}, {"BDISNO", Value("09")}, {"BDTYPE", Value("C")},
                  {"BDCOLDESC", Value("Chk")}, {"BDCOLWIDTH", Value(4)}});
    column->CLOSE();
    size_t i = 0;
    for (const storedtest::Hostile& h : storedtest::hostile_texts(p)) {
        SCOPED_TRACE(h.way + ": " + h.text);
        // The texts take turns: the first, third and so on go into the book's block, the others
        // into the column's condition. The other place gets a plain block each time, so what a
        // round reports comes from the one text it tries.
        const bool in_block = i++ % 2 == 0;
        auto b = open("BKTYPE");
        b->go_top();
        edit(*b, {{"BKWPREBLOC", Value(in_block ? "{|n, c| " + h.text + "}" : std::string("{|n, c| .T.}"))}});
        b->CLOSE();
        auto d = open("BKDETAIL");
        // The end of the table is tested before the field is read. The check after the loop stops
        // the test if column "09" is missing, before the edit could go to no row.
        for (d->go_top(); !d->eof() && rt::alltrim(rt::string_or_empty(d->get("BDISNO"_sym))) != "09"; d->skip(1)) {
        }
        ASSERT_FALSE(d->eof());
        edit(*d, {{"BDWCOND", Value(in_block ? std::string("{|| 'OK'}") : "{|| " + h.text + "}")}});
        d->CLOSE();
        // Both lists are emptied before each round, or a message left by the previous text could
        // pass for this one's.
        errors.clear();
        ui.shown.clear();
        auto r = report(1);
        // The result of the run is not checked: the test asks what was reported and that nothing
        // ran, not whether a book was printed.
        reports::run_to(*r, 3, "BOOK.TXT");
        std::string said;
        for (const rt::Error& e : errors) said += e.description + "\n";
        for (const auto& s : ui.shown) said += s.text + "\n";
        EXPECT_TRUE(storedtest::names(said, h, "day book 07"));
        ASSERT_TRUE(storedtest::nothing_ran(p));
    }
    errors.clear();
    ui.shown.clear();
}

// A value a block of the book keeps in CARGO1 lives for one run only.
TEST_F(MultiColumnFixture, TheBlocksVariablesStartEmptyOnEachRun) {
    book();
    auto b = open("BKTYPE");
    b->go_top();
    // The block sets "first" when it finds the variable empty and "again" otherwise. "again" would
    // therefore show up if the value outlived a run, and also if the block were evaluated twice
    // within one.
    edit(*b, {{"BKWPREBLOC", Value("{|n, c| CARGO1 := iif(CARGO1 == NIL, 'first', 'again')}")}});
    b->CLOSE();
    auto d = open("BKDETAIL");
    add(*d, {{"BDBKISNO", Value("07")},
             {"BDISNO", Value("03")},
             {"BDTYPE", Value("C")},
             {"BDWCOND", Value("{|| CARGO1}")},
             {"BDCOLDESC", Value("Run")},
             {"BDCOLWIDTH", Value(6)}});
    d->CLOSE();
    // One report object serves both runs; a new one each time would not show whether a run clears
    // up after itself.
    auto r = report(1);
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(reports::run_to(*r, 3, "BOOK.TXT"));
        std::ostringstream s;
        s << std::ifstream(dir.file("BOOK.TXT"), std::ios::binary).rdbuf();
        // 40.00 is the VAT of the first bill, the last amount on its row; the block column follows
        // after one blank.
        EXPECT_NE(s.str().find("40.00 first"), std::string::npos) << s.str();
        EXPECT_EQ(s.str().find("again"), std::string::npos);
    }
    EXPECT_FALSE(rt::dyn::exists("CARGO1"_sym));
}

// A new page after each date, with the date's subtotal and no month or
// grand rows.
TEST_F(MultiColumnFixture, PageSkipAfterEachDate) {
    book();
    auto r = report(1);
    // A second request on the same report replaces the first. The dates are passed back from the
    // report itself, and the form stays at its default of 1, the one form that accepts the page
    // skip.
    r->take({.from = r->DATEFROM,
             .upto = r->DATEUPTO,
             .code = "07",
             .name = "Sales Book",
             .type = "M",
             .series = "S  /",
             .page_break = true});
    ASSERT_TRUE(reports::run_to(*r, 3, "BOOK.TXT"));
    std::ostringstream s;
    s << std::ifstream(dir.file("BOOK.TXT"), std::ios::binary).rdbuf();
    std::vector<std::string> rows;
    int pages = 0;
    std::istringstream in(s.str());
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.find("Page No.") != std::string::npos) ++pages;
        l = rt::rtrim(l);
        // Voucher rows are known by the zeros of their number, subtotals by ".00". A subtotal
        // carries no label here, so there is no word to find it by.
        if (l.find("000") != std::string::npos ||
            (l.find(".00") != std::string::npos && l.find("Page") == std::string::npos))
            rows.push_back(l);
    }
    // Bills fall on two dates, 5 April and 12 May, so at least two pages must come out.
    EXPECT_GE(pages, 2);
    EXPECT_EQ(joined(rows),
              "Apr 05  S  000001 Party One                                     1040.00    1000.00    40.00\n"
              "Apr 05  S  000002 Party Two                                      520.00     500.00    20.00\n"
              "                                                                1560.00    1500.00    60.00\n"
              "May 12  S  000003 Party One                                      208.00     200.00     8.00\n"
              "                                                                 208.00     200.00     8.00\n");
}

// A bill with freight that no column takes, and the receipt of the book's
// second series whose lines no column takes either.
TEST_F(MultiColumnFixture, LinesNoColumnTakesAndBracketedTotals) {
    // Freight has no column in the book, which makes its line the one left over: -300 + 250 + 50.
    party("FREIGHT", "Freight", 40);
    voucher("S  ", "000004", day(5, 12), {{"C01", -300}, {"SALES", 250}, {"FREIGHT", 50}});
    book("S  /Rc /");
    // Each further line on a row of its own: the freight credit in brackets
    // and, as one of two listed lines, in the bracketed totals.
    auto rows_of = [&](bool others) {
        std::vector<std::string> rows;
        for (const std::string& l : run(1, 3, "BOOK.TXT", "S  /Rc /", others))
            if (l.find('\xC4') == std::string::npos && l.find("Page No.") == std::string::npos &&
                l.find("Date ") != 0)
                rows.push_back(l);
        return joined(rows);
    };
    // With the further lines listed, the party keeps 300.00 and the sales amount prints on the
    // voucher's last row. May is 208 + 300 = 508, with the 50 kept apart in brackets. Joined
    // instead, the bill nets 300 - 50 = 250 and May 458. The receipt gives no row either way,
    // though its series is in the book.
    EXPECT_EQ(rows_of(true),
              "Apr 05  S  000001 Party One                                     1040.00    1000.00    40.00\n"
              "Apr 05  S  000002 Party Two                                      520.00     500.00    20.00\n"
              "Apr 26                                                          1560.00    1500.00    60.00\n"
              "May 12  S  000003 Party One                                      208.00     200.00     8.00\n"
              "May 12  S  000004 Party One                                      300.00\n"
              "                  Freight                                       (50.00)     250.00       --\n"
              "Total                                                           (50.00)\n"
              "May 26                                                           508.00     450.00     8.00\n"
              "Grand                                                           (50.00)\n"
              "Total                                                           2068.00    1950.00    68.00\n");
    // Without them the freight joins the party's line: one row, plain totals.
    EXPECT_EQ(rows_of(false),
              "Apr 05  S  000001 Party One                                     1040.00    1000.00    40.00\n"
              "Apr 05  S  000002 Party Two                                      520.00     500.00    20.00\n"
              "Apr 26                                                          1560.00    1500.00    60.00\n"
              "May 12  S  000003 Party One                                      208.00     200.00     8.00\n"
              "May 12  S  000004 Party One                                      250.00     250.00       --\n"
              "May 26                                                           458.00     450.00     8.00\n"
              "Total                                                           2018.00    1950.00    68.00\n");
}

// A listed line prints its own narration, or the voucher's when it has
// none; a line that joins the first one brings no narration of its own.
TEST_F(MultiColumnFixture, ListedLinesShowTheirOwnNarrationOrTheVouchers) {
    party("FREIGHT", "Freight", 40);
    // Two narrations for three lines: the freight line has none of its own and must show the
    // voucher's. The sales line has one, but a column takes that line, so its text must not
    // appear.
    voucher("S  ", "000004", day(5, 12), {{"C01", -300}, {"SALES", 250}, {"FREIGHT", 50}},
            {"Party first line", "Sales line text"}, "Bill 77 of May");
    book("S  /", true, true);
    auto rows_of = [&](bool others) {
        const std::vector<std::string> lines = run(1, 3, "BOOK.TXT", "S  /", others);
        std::vector<std::string> rows;
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find("000004") != std::string::npos) {
                // The next line is taken along because a further line's row carries no voucher
                // number to find it by. When the lines are joined, what follows is May's total
                // row.
                rows.push_back(lines[i]);
                if (i + 1 < lines.size()) rows.push_back(lines[i + 1]);
            }
        // Looked for in the whole run, not just in the two rows kept, and for both settings.
        EXPECT_EQ(joined(lines).find("Sales line text"), std::string::npos) << joined(lines);
        return rows;
    };
    const std::vector<std::string> with = rows_of(true);
    ASSERT_EQ(with.size(), 2u);
    EXPECT_NE(with[0].find("Party first line"), std::string::npos) << with[0];
    EXPECT_NE(with[1].find("Freight"), std::string::npos) << with[1];
    EXPECT_NE(with[1].find("Bill 77 of May"), std::string::npos) << with[1];

    const std::vector<std::string> without = rows_of(false);
    ASSERT_EQ(without.size(), 2u);
    EXPECT_NE(without[0].find("Party first line"), std::string::npos) << without[0];
    // 250.00 shows that the freight really joined this row, so its missing narration is not due to
    // a missing line.
    EXPECT_NE(without[0].find("250.00"), std::string::npos) << without[0];
    EXPECT_EQ(without[1].find("Bill 77 of May"), std::string::npos) << without[1];
    EXPECT_EQ(without[1].find("Freight"), std::string::npos) << without[1];
}

}  // namespace multicolumntest

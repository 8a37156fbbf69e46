// The account, cash and journal day books of a small company printed to DOS
// text, against balances and totals worked out by hand.
#include "accounts/daybooks/acjbook.h"

#include <fstream>
#include <sstream>

#include "accounts/testkit.h"
#include "reports/kit.h"
#include "tables/accounts/vouchers.h"

using namespace accountstest;

namespace acjbooktest {

// Lets a post call write codes, amounts and narrations as braced lists. The Value arguments are
// spelt out at the calls because the list takes only Value elements.
rt::Array arr(std::initializer_list<Value> l) { return rt::Array(l); }

// The text's lines without their trailing blanks.
std::vector<std::string> lines_of(const std::string& text) {
    // The report is read in binary, so a line may still end in a carriage return after getline has
    // cut it at the line feed. The return goes first, because trailing blanks stand before it and
    // would otherwise be shielded from rtrim.
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(rt::rtrim(l));
    }
    return out;
}

// Gives the failure messages the whole printed page, so that a shifted column or a missing row can
// be seen without running the report by hand.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// The lines that hold text other than rules, blanks and form feeds.
std::vector<std::string> body_of(const std::vector<std::string>& lines) {
    // A line stays if it has at least one character outside the set: \xC4 is the DOS line-drawing
    // dash, \f the form feed. An empty line finds no such character and is dropped too. Headings
    // and titles have text, so they stay in the body.
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (l.find_first_not_of("\xC4\f ") != std::string::npos) out.push_back(l);
    return out;
}

// Each expected line occurs, in this order.
::testing::AssertionResult in_order(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
    // The index where the next search starts, one past the last match. Two equal expected lines
    // therefore need two printed ones. Lines between matches are skipped without complaint, so a
    // test that must rule a line out adds a count_of check. Lines are compared whole, which also
    // checks the columns of the amounts.
    size_t at = 0;
    for (const std::string& l : expected) {
        auto it = std::find(lines.begin() + static_cast<long>(at), lines.end(), l);
        if (it == lines.end())
            return ::testing::AssertionFailure() << "missing, or out of order: [" << l << "]\n" << joined(lines);
        // After a match on the last line this equals lines.size(). The next search then starts at
        // end() and reports the expected line as missing.
        at = static_cast<size_t>(it - lines.begin()) + 1;
    }
    return ::testing::AssertionSuccess();
}

size_t count_of(const std::vector<std::string>& lines, const std::string& part) {
    // Counts lines, not occurrences: a line holding the part twice adds one. The comparison binds
    // tighter than +=, so each line adds 0 or 1. The match is case-sensitive, which the tests use
    // to tell an account's name from its printed name.
    size_t n = 0;
    for (const std::string& l : lines) n += l.find(part) != std::string::npos;
    return n;
}

// The window's choices that the tests vary, all off by default. Designated initialisers must keep
// this order, and a test names only what it turns on, as in {.station = true}.
struct Options {
    bool separate = false, station = false, blank_line = false, page_skip = false;
};

// Each test posts vouchers for the five accounts opened in SetUp, prints a book to a text file and
// compares its lines. Amounts are signed throughout: negative is a debit, positive a credit. C1's
// opening of -100 thus prints as 100.00 in the debit column, and a posting of 30 to it brings the
// balance to 70 Dr.
class DayBookPrint : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* t : {"VHEADER", "ACADDRES"}) check(t);
        // The expected titles and date totals spell their dates this way, as in "Total for date
        // 10/04/2012". Entry rows use their own short form, "Apr 10".
        rt::settings().date_format = "DD/MM/YYYY";
        // Globals set before anything is posted or printed. PRINTMODE is "D" for every test except
        // the standard mode one, which sets "S" over it. The CASH global holds the code of the
        // cash account opened below.
        for (const auto& [k, v] :
             std::initializer_list<std::pair<const char*, Value>>{{"STARTFY", date(2012, 4, 1)},
                                                                  {"SDATE", date(2012, 4, 1)},
                                                                  {"PRINTMODE", Value("D")},
                                                                  {"PRINTVNO", Value(true)},
                                                                  {"CASH", Value("CASH")},
                                                                  {"MACHINEID", Value("")},
                                                                  {"PRINTERPORT", Value("")},
                                                                  {"F2PRINTERPORT", Value("")},
                                                                  {"PGMARGIN", Value(2)},
                                                                  {"CURRENTDATE", date(2012, 5, 31)}})
            set_global(rt::Symbol(k), v);
        // Codes shorter than their field; a name with inner blanks.
        party("C1", "MEHTA MEDICALS", "Mehta Medicals", "PUNE", -100);
        // Code, name and printed name differ on purpose in what the tests expect: the party's book
        // shows "CASH" as the contra of a CB voucher but "Cash in Hand" for an RC one. The opening
        // of 500 Dr is the first balance of the cash book.
        party("CASH", "CASH", "Cash in Hand", "", -500);
        // The two inner blanks must reach the page unchanged: the expected rows read "Sales  A/c",
        // so a name squeezed to single blanks fails them.
        party("SALES", "SALES", "Sales  A/c", "", 0);
        party("TAX", "VAT", "Output VAT 4%", "", 0);
        // Has a station, unlike the sales and tax accounts. The cash book prints it after the
        // name, "SBI,MUMBAI", and an account book puts it on a line of its own under the entry.
        party("BANK", "SBI", "State Bank", "MUMBAI", 0);
    }
    // Opens one account. The opening and current balances start equal because nothing has been
    // posted to it yet; the table is closed again before any voucher is posted.
    void party(const char* code, const char* name, const char* print, const char* station, double opening) {
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value(code)},
                 {"ACNAME", Value(name)},
                 {"ACPNAME", Value(print)},
                 {"ACSTATION", Value(station)},
                 {"ACOPBAL", Value(opening)},
                 {"ACCURBAL", Value(opening)},
                 {"ACSCISNO", Value(1)}});
        a->CLOSE();
    }
    // Posts one voucher. Codes and amounts run in parallel, one pair for each ledger line, and
    // their order is the voucher's line order, which the CB tests depend on. The amounts sum to
    // zero in each call here, as in -50, 40 and 10. The number may be short: "1" prints as 000001.
    // The series is three characters wide, with its trailing blank.
    void post(const char* series, const char* no, const Value& day, rt::Array codes, rt::Array amounts,
              const char* narration = "", Value narrations = {}) {
        // ASSERT_TRUE needs a function returning void, which is why post returns nothing. On
        // failure it leaves post only; the test itself goes on to print.
        ASSERT_TRUE(LEDGERPOST({Value(series), Value(no), day, Value(codes), Value(amounts), Value(narration),
                                Value(""), Value(), narrations, Value(), Value(), Value()}));
    }
    // Prints one book and returns its lines. They are copied out of the file, so a test can print
    // a second book and still compare the first. A cash book gets a page for each date whatever
    // the options say.
    std::vector<std::string> print(const char* type, const char* link, const Value& from, const Value& upto,
                                   Options o = {}, const char* book = "PARTY LEDGER") {
        auto r = rt::ref_cast<ACJBOOKREPORT>(rt::create("ACJBOOKREPORT"_sym, {GOMAINWINDOW}));
        // The fields must be named in the order DayBookRequest declares them. account_name is left
        // out and stays empty, so the account's own name does not come from the request. The name
        // is centred in 30 columns, yet the expected titles have a single blank after it.
        r->take({.from = from,
                 .upto = upto,
                 .code = "P1",
                 .name = rt::padc(book, 30),
                 .type = type,
                 .link = link,
                 .debit_heading = "Dr. Amount",
                 .credit_heading = "Cr. Amount",
                 .page_skip = o.page_skip || std::string(type) == "C",
                 .separate = o.separate,
                 .code_station = o.station,
                 .blank_line = o.blank_line});
        // The few rows of a test do not fill a page of this length, so the page counts in the
        // tests come from breaks between dates.
        r->PAGELENGTH = 66;
        // A failed run is recorded and the file is still read. A file that yields nothing gives no
        // lines, and the in_order checks then fail as well.
        EXPECT_TRUE(reports::run_to(*r, 3, "BOOK.TXT"));
        std::ostringstream s;
        // Binary mode keeps carriage returns and form feeds as printed, for lines_of and body_of
        // to deal with. The temporary stream lives until the end of this statement, long enough
        // for its buffer to be copied.
        s << std::ifstream(dir.file("BOOK.TXT"), std::ios::binary).rdbuf();
        return lines_of(s.str());
    }
};

}  // namespace acjbooktest

using namespace acjbooktest;

// Follows one entry through the balances: 100 Dr brought forward, 30 credited, 70 Dr carried. The
// carried balance is printed on the opposite side so that both columns of the date total reach
// 100.
TEST_F(DayBookPrint, AnAccountBookCarriesItsBalanceThroughADate) {
    // Opening 100 Dr; a receipt of 30 in cash on 10 April.
    post("RC ", "1", date(2012, 4, 10), arr({Value("C1"), Value("CASH")}), arr({Value(30.0), Value(-30.0)}));
    const auto lines = print("A", "C1", date(2012, 4, 1), date(2012, 4, 30));
    EXPECT_TRUE(in_order(
        body_of(lines),
        {
            "Date     V.No.           Particulars                                                        Dr. Amount    "
            "       Cr. Amount",
            "Apr 10                   To Balance b/f                                                         100.00",
            "Apr 10   RC -000001      By Cash in Hand                                                                  "
            "            30.00",
            "Apr 10                   By Balance c/f                                                                   "
            "            70.00",
            // The date's total: the balance brought forward with the day's
            // amounts and the balance carried, halved: (100 + 30 + 70) / 2.
            "                            Total for date 10/04/2012                                           100.00    "
            "           100.00",
            "                            Total for Month April                                               100.00    "
            "           100.00",
        }));
    // The range lies inside one month, so the month's total is the last one. The tests whose
    // account book spans two months expect a grand total.
    EXPECT_EQ(count_of(lines, "Grand Total"), 0u);
    EXPECT_EQ(count_of(lines, "PARTY LEDGER (From 01/04/2012 Upto 30/04/2012)"), 1u) << joined(lines);
}

TEST_F(DayBookPrint, AVoucherOfSeveralContrasPrintsItsSummaryOrSeparateEntries) {
    post("RC ", "1", date(2012, 4, 10), arr({Value("C1"), Value("CASH")}), arr({Value(30.0), Value(-30.0)}));
    // The party is debited 50 against credits of 40 and 10. Only the middle line has a narration
    // of its own, "goods"; the empty strings keep the narrations in step with the codes.
    post("JV ", "2", date(2012, 5, 15), arr({Value("C1"), Value("SALES"), Value("TAX")}),
         arr({Value(-50.0), Value(40.0), Value(10.0)}), "Bill 7 of May",
         Value(arr({Value(""), Value("goods"), Value("")})));
    // Balances: 100 Dr, 70 Dr after April, 120 Dr after May. May's total
    // (70 + 50 + 120) / 2; the range's (100 + 30 + 50 + 120) / 2 = 150.
    const auto summary = body_of(print("A", "C1", date(2012, 4, 1), date(2012, 5, 31)));
    // In summary form the entry row carries the voucher's narration and the full 50.00, and the
    // contras follow with their own amounts and sides. May opens on 70.00, which is 100 less
    // April's receipt of 30.
    EXPECT_TRUE(in_order(
        summary,
        {
            "                            Total for Month April                                               100.00    "
            "           100.00",
            "May 15                   To Balance b/f                                                          70.00",
            "May 15   JV -000002      To Bill 7 of May                                                        50.00",
            "                         Sales  A/c                           40.00 Cr",
            "                         [goods]",
            "                         Output VAT 4%                        10.00 Cr",
            "                         [Bill 7 of May]",
            "May 15                   By Balance c/f                                                                   "
            "           120.00",
            "                            Total for date 15/05/2012                                           120.00    "
            "           120.00",
            "                            Total for Month May                                                 120.00    "
            "           120.00",
            "                            Grand Total                                                         150.00    "
            "           150.00",
            // The closing balance on its own side, dated after the last date.
            "May 16                    Balance c/f                                                           120.00",
        }));
    // Entries of their own split the 50 in voucher order.
    const auto separate = body_of(print("A", "C1", date(2012, 5, 1), date(2012, 5, 31), {.separate = true}));
    // Each contra becomes an entry with the voucher's date and number, 40.00 and 10.00, and the
    // balance is still 70 + 40 + 10 = 120. The line narration stays under the contra it belongs
    // to.
    EXPECT_TRUE(in_order(
        separate,
        {
            "May 15   JV -000002      To Sales  A/c                                                           40.00",
            "                         [ goods                                              ]",
            "May 15   JV -000002      To Output VAT 4%                                                        10.00",
            "May 15                   By Balance c/f                                                                   "
            "           120.00",
        }));
    // The summary row must not appear beside the split entries, or the 50 would be shown twice.
    // in_order would let such an extra row pass.
    EXPECT_EQ(count_of(separate, "To Bill 7 of May"), 0u) << joined(separate);
    EXPECT_EQ(count_of(separate, "Grand Total"), 0u) << joined(separate);
}

TEST_F(DayBookPrint, ACashBookShowsTheNeighbouringLineAndBreaksEachDate) {
    // Cash vouchers keep the party's line and the cash line side by side.
    post("CB ", "1", date(2012, 4, 12), arr({Value("C1"), Value("CASH")}), arr({Value(-20.0), Value(20.0)}),
         "Paid for freight");
    post("CB ", "2", date(2012, 4, 13), arr({Value("BANK"), Value("CASH")}), arr({Value(-200.0), Value(200.0)}),
         "Deposited");
    const auto lines = print("C", "CASH", date(2012, 4, 1), date(2012, 4, 30), {.station = true});
    // The rows carry no date, since each date has its own page and the title names it. Cash is
    // credited in both vouchers: 500 - 20 = 480, then 480 - 200 = 280. The date totals are (500 +
    // 20 + 480) / 2 = 500 and (480 + 200 + 280) / 2 = 480.
    EXPECT_TRUE(in_order(body_of(lines),
                         {
                             "V.No.           Particulars                                                              "
                             "          Dr. Amount           Cr. Amount",
                             "                To Balance b/f                                                           "
                             "              500.00",
                             "CB -000001      By MEHTA MEDICALS,PUNE                                                   "
                             "                                    20.00",
                             "                [ Paid for freight                                                    ]",
                             "                By Balance c/f                                                           "
                             "                                   480.00",
                             "                   Total for date 12/04/2012                                             "
                             "              500.00               500.00",
                             "                To Balance b/f                                                           "
                             "              480.00",
                             "CB -000002      By SBI,MUMBAI                                                            "
                             "                                   200.00",
                             "                By Balance c/f                                                           "
                             "                                   280.00",
                             "                   Total for date 13/04/2012                                             "
                             "              480.00               480.00",
                             // (500 + 20 + 200 + 280) / 2
                             "                   Total for Month April                                                 "
                             "              500.00               500.00",
                         }));
    // A page of its own for each date, dated in its title.
    EXPECT_EQ(count_of(lines, "PARTY LEDGER for Thursday, Apr 12,2012"), 1u) << joined(lines);
    // The title of a later page is worded differently from the first: no "for", and no blank after
    // the weekday.
    EXPECT_EQ(count_of(lines, "PARTY LEDGER Friday,Apr 13,2012"), 1u) << joined(lines);
    EXPECT_EQ(count_of(lines, "Page No.2"), 1u);
    // Two dates give two pages. The month's total follows the second date on its page and does not
    // start a third.
    EXPECT_EQ(count_of(lines, "Page No.3"), 0u);
    // Seen from the party's book the contra is the next line, the cash; a
    // single day prints no month total.
    const auto party = body_of(print("A", "C1", date(2012, 4, 12), date(2012, 4, 12)));
    // C1 opens at 100 Dr and is debited 20, so the total is (100 + 20 + 120) / 2 = 120.
    EXPECT_TRUE(in_order(
        party,
        {
            "Apr 12   CB -000001      To CASH                                                                 20.00",
            "                         [ Paid for freight                                   ]",
            "                            Total for date 12/04/2012                                           120.00    "
            "           120.00",
        }));
    EXPECT_EQ(count_of(party, "Total for Month"), 0u);
    // The party's own line comes first in this voucher and the cash line second. Its name in
    // capitals would show that the entry had taken itself as its contra.
    EXPECT_EQ(count_of(party, "MEHTA"), 0u);
    // The party's line last in the file has no next record: the entry
    // prints all the same, and the balance carried agrees with it.
    post("CB ", "3", date(2012, 4, 14), arr({Value("CASH"), Value("C1")}), arr({Value(-15.0), Value(15.0)}));
    // The balance brought forward includes the voucher of 12 April although the range starts on
    // the 14th: 100 + 20 = 120, and the credit of 15 leaves 105.
    const auto last = body_of(print("A", "C1", date(2012, 4, 14), date(2012, 4, 14)));
    EXPECT_TRUE(in_order(
        last,
        {
            "Apr 14                   To Balance b/f                                                         120.00",
            "Apr 14   CB -000003      By                                                                               "
            "            15.00",
            "Apr 14                   By Balance c/f                                                                   "
            "           105.00",
        }));
}

TEST_F(DayBookPrint, AJournalListsWholeVouchersOfItsSeries) {
    post("JV ", "2", date(2012, 4, 15), arr({Value("C1"), Value("SALES"), Value("TAX")}),
         arr({Value(-50.0), Value(40.0), Value(10.0)}), "Bill 7");
    post("RC ", "3", date(2012, 4, 15), arr({Value("C1"), Value("CASH")}), arr({Value(30.0), Value(-30.0)}));
    post("JV ", "4", date(2012, 4, 16), arr({Value("BANK"), Value("C1")}), arr({Value(-5.0), Value(5.0)}));
    // A series list as the definitions write it: code and comma.
    const auto journal = print("J", "JV ,", date(2012, 4, 1), date(2012, 4, 30), {}, "JOURNAL");
    // In a journal the debited account has "Dr." after its name, and the credited ones are
    // introduced by "To" with no mark. The date and number stand on the voucher's first row only.
    EXPECT_TRUE(in_order(
        body_of(journal),
        {
            "Apr 15   JV -000002      Mehta Medicals                                     Dr.                  50.00",
            "                         To Sales  A/c                                                                    "
            "            40.00",
            "                         To Output VAT 4%                                                                 "
            "            10.00",
            "                         [ Bill 7                                             ]",
            "Apr 16   JV -000004      State Bank                                         Dr.                   5.00",
            "                         To Mehta Medicals                                                                "
            "             5.00",
        }));
    // Voucher RC 3 falls on the same day as JV 2, so it is the series list, not the date range,
    // that keeps it out.
    EXPECT_EQ(count_of(journal, "Cash in Hand"), 0u);
    // A series book has no account to balance, so neither totals nor balances belong in it.
    EXPECT_EQ(count_of(journal, "Total"), 0u);
    EXPECT_EQ(count_of(journal, "Balance"), 0u);
    // Another series book puts the side after the name; a blank list takes
    // every series.
    const auto others = body_of(print("O", "", date(2012, 4, 15), date(2012, 4, 15), {}, "ALL VOUCHERS"));
    EXPECT_TRUE(in_order(
        others,
        {
            "Apr 15   JV -000002      Mehta Medicals                                     Dr.                  50.00",
            "                         Sales  A/c                                         Cr.                           "
            "            40.00",
            "Apr 15   RC -000003      Mehta Medicals                                     Cr.                           "
            "            30.00",
            "                         Cash in Hand                                       Dr.                  30.00",
        }));
    // The bank appears only in JV 4 of 16 April. Its absence shows that a blank series list still
    // respects the dates.
    EXPECT_EQ(count_of(others, "State Bank"), 0u);
}

TEST_F(DayBookPrint, AnAccountWithoutLinesInTheRangeClosesOnItsOpeningBalance) {
    // A line before the range moves the balance brought forward only.
    post("RC ", "1", date(2012, 4, 10), arr({Value("C1"), Value("CASH")}), arr({Value(30.0), Value(-30.0)}));
    const auto lines = print("A", "C1", date(2012, 5, 1), date(2012, 6, 30));
    // The receipt of 10 April brings the balance to 100 - 30 = 70 before the range. With no
    // entries the grand total is (70 + 70) / 2 = 70. There is no last entry date to follow, so the
    // closing balance is dated the day after the range begins, 2 May.
    EXPECT_TRUE(in_order(
        body_of(lines),
        {
            "                            Grand Total                                                          70.00    "
            "            70.00",
            "May  2                    Balance c/f                                                            70.00",
        }));
    // This text is common to date and month totals, so one check rules out both.
    EXPECT_EQ(count_of(lines, "Total for"), 0u);
    EXPECT_EQ(count_of(lines, "Cash in Hand"), 0u);
}

TEST_F(DayBookPrint, AJournalInStandardModePrintsTheNarrationsOfItsLines) {
    // Replaces the "D" set by the fixture and must come before the book is printed.
    set_global("PRINTMODE"_sym, Value("S"));
    post("JV ", "2", date(2012, 4, 15), arr({Value("C1"), Value("SALES"), Value("TAX")}),
         arr({Value(-50.0), Value(40.0), Value(10.0)}), "Bill 7", Value(arr({Value(""), Value("goods"), Value("")})));
    // This test writes the voucher's header record itself, besides posting the ledger lines. The
    // number is given at full width, "000002", to match the posted voucher, and the amount of 50
    // is the sum of one side.
    auto h = rt::ref_cast<VHEADER>(open("VHEADER"));
    const Value header[] = {Value(true),         Value("JV "), Value("000002"), date(2012, 4, 15), Value(""),
                            Value::empty_date(), Value(50.0),  Value("C1"),     Value("Bill 7")};
    // The values are taken by position, and the count must agree with the array's length of nine.
    h->UPDATERECORD(rt::Args(header, 9));
    h->CLOSE();
    const auto lines = body_of(print("J", "JV ,", date(2012, 4, 15), date(2012, 4, 15), {}, "JOURNAL"));
    // A line's own narration under it; the voucher's once, after its lines.
    EXPECT_TRUE(in_order(
        lines,
        {
            "Apr 15   JV -000002      Mehta Medicals                                     Dr.                  50.00",
            "                         To Sales  A/c                                                                    "
            "            40.00",
            "                         [ goods                                              ]",
            "                         To Output VAT 4%                                                                 "
            "            10.00",
            "                         [ Bill 7                                             ]",
        }));
    // The narration was given both to the posting and to the header, but the voucher must print it
    // once.
    EXPECT_EQ(count_of(lines, "Bill 7"), 1u) << joined(lines);
}

TEST_F(DayBookPrint, ADaysOwnVoucherWithASameSideContraPrintsOnlyItsSummary) {
    // A day's posting numbered by its date (yymmdd): the party and the tax
    // both debited, the sales credited.
    post("SA ", "120415", date(2012, 4, 15), arr({Value("C1"), Value("TAX"), Value("SALES")}),
         arr({Value(-50.0), Value(-5.0), Value(55.0)}), "Sales of the day");
    // The same accounts under an ordinary number, for contrast: this voucher does list its
    // contras. The tax is debited like the party, so it shows as 2.00 Dr, and the sales balance
    // both: 20 + 2 = 22 Cr.
    post("SA ", "000016", date(2012, 4, 16), arr({Value("C1"), Value("TAX"), Value("SALES")}),
         arr({Value(-20.0), Value(-2.0), Value(22.0)}), "Counter sale");
    const auto lines = body_of(print("A", "C1", date(2012, 4, 15), date(2012, 4, 16)));
    EXPECT_TRUE(in_order(
        lines,
        {
            "Apr 15   SA -120415      To Sales of the day                                                     50.00",
            "Apr 15                   By Balance c/f                                                                   "
            "           150.00",
            "Apr 16   SA -000016      To Counter sale                                                         20.00",
            "                         Output VAT 4%                         2.00 Dr",
            "                         Sales  A/c                           22.00 Cr",
        }));
    // The first voucher's sales line is 55 (50 + 5). As in_order skips rows it does not expect,
    // this count is what proves that the contras of the date-numbered voucher stay off the page.
    EXPECT_EQ(count_of(lines, "55.00 Cr"), 0u) << joined(lines);
}

TEST_F(DayBookPrint, TheContrasStationPrintsOnlyWhenAskedFor) {
    // The bank's line comes before the party's, and C1 is the last line. The contra is still found
    // here, unlike in the CB voucher where only the next line is looked at.
    post("BR ", "4", date(2012, 4, 16), arr({Value("BANK"), Value("C1")}), arr({Value(-5.0), Value(5.0)}),
         "Cheque deposited");
    const auto with = body_of(print("A", "C1", date(2012, 4, 16), date(2012, 4, 16), {.station = true}));
    EXPECT_TRUE(in_order(with, {
                                   "Apr 16   BR -000004      By State Bank                                             "
                                   "                                    5.00",
                                   "                         MUMBAI",
                                   "                         [ Cheque deposited                                   ]",
                               }));
    const auto without = body_of(print("A", "C1", date(2012, 4, 16), date(2012, 4, 16)));
    EXPECT_EQ(count_of(without, "MUMBAI"), 0u) << joined(without);
    // Shows that the entry itself is still printed, so the missing station is due to the option
    // and not to a missing voucher.
    EXPECT_EQ(count_of(without, "By State Bank"), 1u) << joined(without);
}

TEST_F(DayBookPrint, AJournalWithPageSkipBreaksBetweenDatesButNotMonths) {
    post("JV ", "2", date(2012, 4, 15), arr({Value("C1"), Value("SALES")}), arr({Value(-50.0), Value(50.0)}));
    post("JV ", "3", date(2012, 4, 16), arr({Value("C1"), Value("SALES")}), arr({Value(-60.0), Value(60.0)}));
    post("JV ", "4", date(2012, 5, 2), arr({Value("C1"), Value("SALES")}), arr({Value(-70.0), Value(70.0)}));
    const auto lines = print("J", "JV ,", date(2012, 4, 1), date(2012, 5, 31), {.page_skip = true}, "JOURNAL");
    // Three dates give two pages: the break falls between 15 and 16 April, while 2 May continues
    // on the page of 16 April because the month changes there.
    EXPECT_EQ(count_of(lines, "Page No."), 2u) << joined(lines);
    EXPECT_EQ(count_of(lines, "JOURNAL for Sunday, Apr 15,2012"), 1u) << joined(lines);
    // The second page keeps the title of the date that opened it, although it also holds the
    // voucher of 2 May.
    EXPECT_EQ(count_of(lines, "JOURNAL Monday,Apr 16,2012"), 1u) << joined(lines);
    EXPECT_TRUE(in_order(
        body_of(lines),
        {
            "Apr 16   JV -000003      Mehta Medicals                                     Dr.                  60.00",
            "May  2   JV -000004      Mehta Medicals                                     Dr.                  70.00",
        }));
}

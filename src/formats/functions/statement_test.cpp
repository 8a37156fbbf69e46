// Account statement entries on a text report, on the screen and on the
// printer, and the commission on a bill from the payments adjusted against
// it in a company's links and ledger.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/printcodes.h"
#include "formats/functions/valuefunctions.h"
#include "formats/register.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/files.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/ops.h"
#include "reports/tbreport.h"
#include "tables/testkit.h"

namespace statement_test {

using namespace tablestest;

// A text report writing to a file of the company folder.
class StatementEntries : public TablesFixture {
protected:
    rt::Ref<TBREPORT> report;
    // Kept beside the report so that the printer test can build its expected text from the same
    // codes.
    rt::Ref<core::FONTCONSTCLASS> codes;
    std::string spool;
    // -1 means no open file; written sets it so that TearDown does not close the handle a second
    // time.
    int handle = -1;

    // The base set-up comes first, since the company folder and the main window are used below,
    // and the classes must be registered before create can find them by name.
    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
        report = rt::ref_cast<TBREPORT>(rt::create("TBREPORT"_sym, {GOMAINWINDOW}));
        codes = rt::ref_cast<core::FONTCONSTCLASS>(rt::create("FONTCONSTCLASS"_sym));
        codes->set_fonts("S", "D", true, true);
        // With an empty code the printer test would pass even if the codes were never sent.
        ASSERT_FALSE(codes->COMPRESS.empty());
        report->FONT = Value(codes);
        spool = dir.file("STMT.PRN");
        handle = rt::file_create(spool);
        ASSERT_GE(handle, 0);
        // The report writes through this handle, so what PRINTSTENTRY sends to QOUT ends up in the
        // spool file.
        report->PTRHANDLE = Value(handle);
        report->LSETPRINTON = true;
        report->CHECKPAGESKIP = false;
    }
    void TearDown() override {
        if (handle >= 0) rt::file_close(handle);
        TablesFixture::TearDown();
    }
    // PRINTSTENTRY asks the report whether it is on screen, so this option, set before the first
    // entry, chooses between its two layouts.
    void screen() { report->PRINTOPT = 1; }
    void printer() { report->PRINTOPT = 2; }
    // Calls the function by its registered name, as a format would, so the registration is tested
    // too. Left out, the reference is nil and the voucher number takes its place.
    void entry(const Value& day, const char* series, const char* number, const char* narration, double amount,
               double balance, const Value& reference = {}) {
        rt::call_function("PRINTSTENTRY"_sym, {Value(report), day, Value(series), Value(number), Value(narration),
                                               Value(amount), Value(balance), reference});
    }
    // Ends the test's output: the file is closed before it is read, so no entry may follow. Binary
    // mode keeps the "\r\n" that starts each line.
    std::string written() {
        rt::file_close(handle);
        handle = -1;
        std::ifstream in(spool, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// One debit, one credit with a reference, one amount that counts as zero and one short credit,
// compared as a whole so that a stray line or a shifted column shows.
TEST_F(StatementEntries, OnTheScreenDebitsAndCreditsInTheirColumns) {
    screen();
    const Value day = date(2024, 4, 5);
    // The first 22 characters end with "HDFC", so the second line starts with the blank before
    // "Bank".
    entry(day, "BP ", "000123", "Cheque No. 456789 HDFC Bank Pune Branch", -1500, -2500.5);
    // The narration has 26 characters, so only "0045" is left for the second line.
    entry(day, "1CA", "240405", "Sales Invoice No. CA000045", 2360, 140.5, Value("C000045"));
    entry(day, "JV ", "000009", "Rounded off", 0.004, 140.5);  // counts as zero
    entry(day, "JV ", "000010", "Interest", 75, 215.5);
    const std::string sp11(11, ' ');
    // A debit has its 11 blanks after the amount, a credit before it. The sign of a balance
    // appears only as Dr or Cr: -2500.5 is written 2500.50 Dr. "Interest" fits its column and gets
    // no second line.
    EXPECT_EQ(written(), "\r\n05/04/24 000123 To " + rt::padr("Cheque No. 456789 HDFC", 22) + " " + "    1500.00" +
                             " " + sp11 + " " + "    2500.50 Dr" +  //
                             "\r\n" + std::string(18, ' ') + rt::padr(" Bank Pune Branch", 58) +
                             "\r\n05/04/24 000045 By " + "Sales Invoice No. CA00" + sp11 + " " + "    2360.00" + " " +
                             " " + "     140.50 Cr" +  //
                             "\r\n" + std::string(18, ' ') + rt::padr("0045", 58) + "\r\n05/04/24 000010 By " +
                             rt::padr("Interest", 22) + sp11 + " " + "      75.00" + " " + " " + "     215.50 Cr");
}

// The number shown for a day-wise sales-invoice posting is the bill number
// of its reference; anything else shows its voucher number.
TEST_F(StatementEntries, TheReferenceStandsForTheDayWiseSalesVoucher) {
    screen();
    const Value day = date(2024, 4, 5);
    // The printvno field is the setting that makes day_wise_sale compare the voucher number with
    // the date; shown is the six-character number expected after the date.
    struct Case {
        bool printvno;
        const char *series, *number, *narration;
        Value reference;
        const char* shown;
    };
    // The first two cases differ only in the voucher number and the third repeats the second with
    // the setting off, so together they show that the date check depends on the setting. The two
    // dated narrations differ by one day, and only the entry's own day passes.
    const Case cases[] = {
        {true, "1CA", "240405", "Sales Invoice No. CA000045", Value("C000045"), "000045"},
        {true, "1CA", "240406", "Sales Invoice No. CA000045", Value("C000045"), "240406"},  // not the day's
        {false, "1CA", "240406", "Sales Invoice No. CA000045", Value("C000045"), "000045"},
        {false, "1CA", "240405", "Cash Sales", Value("C000045"), "000045"},
        {false, "1CA", "240405", "Sales Invoice Dated Apr  5,2024  ", Value("C000045"), "000045"},
        {false, "1CA", "240405", "Sales Invoice Dated Apr  6,2024", Value("C000045"), "240405"},
        {false, "1SA", "000045", "Sales Invoice No. CA000045", Value("C000099"), "000045"},  // not series C
        {false, "1CA", "240405", "Cash Sales", Value("000045 "), "000045"},                  // 7th blank: from the 1st
        {false, "1CA", "240405", "Cash Sales", Value(), "240405"},                           // default: the number
    };
    // The setting is changed before each entry because it is read at every call. The amount of 10
    // keeps the entries from being dropped as zero.
    for (const Case& c : cases) {
        set_global("PRINTVNO"_sym, Value(c.printvno));
        entry(day, c.series, c.number, c.narration, 10, 10, c.reference);
    }
    std::vector<std::string> shown;
    size_t at = 0;
    const std::string all = written();
    // Only an entry's first line has the date right after the line break; the second line of a
    // long narration starts with blanks and is passed over.
    while ((at = all.find("\r\n05/04/24 ", at)) != std::string::npos) {
        // 11 is the length of the text sought: two characters of line break, eight of date and one
        // blank.
        at += 11;
        shown.push_back(all.substr(at, 6));
    }
    std::vector<std::string> expected;
    for (const Case& c : cases) expected.push_back(c.shown);
    // Comparing the whole lists also catches an entry that is missing or printed twice.
    EXPECT_EQ(shown, expected);
}

// Covers a narration that needs a second line, an entry without series and number, and an amount
// that counts as zero.
TEST_F(StatementEntries, OnThePrinterOneWideCompressedLineAndTheNarrationsRest) {
    printer();
    const Value day = date(2024, 4, 5);
    // The words up to "dated" take 46 of the 51 columns and the date would need 11 more, so it
    // moves whole to the second line.
    entry(day, "CN ", "000007", "Being goods returned against bill no. 45 dated 01/04/2024 damaged in transit", -850,
          -3350);
    // With series and number both empty, two blanks stand where the number would be, and no
    // hyphen.
    entry(day, "", "", "Opening adjustment", 1200.25, -2149.75);
    entry(day, "CN ", "000008", "Nil", -0.001, -2149.75);
    const std::string& on = codes->COMPRESS;
    const std::string& off = codes->COMP_OFF;
    // Each printed line, the narration's second one too, is wrapped in its own pair of codes. The
    // debit has 17 blanks after its amount and the credit 17 before; the entry of -0.001 leaves no
    // trace.
    EXPECT_EQ(written(), "\r\n" + on + "05/04/2024 CN -000007  To " +
                             rt::padr("Being goods returned against bill no. 45 dated", 51) + std::string(5, ' ') +
                             " " + "           850.00" + std::string(17, ' ') + " " + "        3350.00 Dr" + off +
                             "\r\n" + on + std::string(23, ' ') + rt::padr("01/04/2024 damaged in transit", 51) + off +
                             "\r\n" + on + "05/04/2024" + "  " + "  By " + rt::padr("Opening adjustment", 51) +
                             std::string(5, ' ') + std::string(17, ' ') + " " + "          1200.25" + " " +
                             "        2149.75 Dr" + off);
}

// Bill 45 of series C, sub-series A, of 5 April 2024, posted day-wise
// under the principal prefix 1: its ledger-line key is 1CA, 240405 and the
// characters 129 + 00 and 129 + 45.
class BillCommission : public TablesFixture {
protected:
    rt::Ref<DBFSERVER> links, ledger;
    // Holds the variables through which a compiled expression finds the tables and the bill date.
    rt::dyn::PrivateFrame frame;

    // The serial characters lie above 127, so they are passed as numbers and cast, as serial does
    // in the function.
    static std::string key(int high, int low) {
        return std::string("1CA240405") + static_cast<char>(high) + static_cast<char>(low);
    }
    // The first key is the adjusting side, the second the adjusted one. Both must be 11 characters
    // long, cut 3, 6 and 2: "RC 00001101" is series "RC ", voucher 000011 and item 01.
    void link(const std::string& settling, const std::string& settled, double amount) {
        add(*links, {{"LINKGLSR", Value(settling.substr(0, 3))},
                     {"LINKGLVN", Value(settling.substr(3, 6))},
                     {"LINKGLIS", Value(settling.substr(9, 2))},
                     {"LINKEDGLSR", Value(settled.substr(0, 3))},
                     {"LINKEDGLVN", Value(settled.substr(3, 6))},
                     {"LINKEDGLIS", Value(settled.substr(9, 2))},
                     {"LINKAMOUNT", Value(amount)}});
    }
    // Cuts the key as link does, so that a ledger line is found by either side of a link row.
    void line(const std::string& k, const Value& day, double amount) {
        add(*ledger, {{"GLVTSERIES", Value(k.substr(0, 3))},
                      {"GLVHNO", Value(k.substr(3, 6))},
                      {"GLISNO", Value(k.substr(9, 2))},
                      {"GLDATE", day},
                      {"GLAMOUNT", Value(amount)}});
    }
    // Builds one bill with two payments, a settled credit note and, as decoys, a payment of bill
    // 46 and one under the other number code. Each test starts from these rows.
    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
        // bill_key reads this prefix; without it the series would not be 1CA and no link would
        // match.
        set_kn("PCOMP"_sym, Value("1"));
        links = open("LINK", Value(2), Value("LINK_SR"));
        ledger = open("GRLEDGER", Value(2), Value("GL_SR"));
        ASSERT_TRUE(links->used() && ledger->used());
        // 174 is 129 + 45 and 175 is 129 + 46; 229 is 129 + 100, the first serial character of a
        // bill with the number code.
        const std::string bill45 = key(129, 174), bill46 = key(129, 175), bill45_coded = key(229, 174);
        line(bill45, date(2024, 4, 5), -10000);
        line("RC 00001101", date(2024, 4, 20), 3000);
        line("RC 00001901", date(2024, 5, 5), 2000);
        line("RC 00001102", date(2024, 4, 20), 1000);
        line("RC 00002001", date(2024, 6, 30), 4000);
        line("CN 00000301", date(2024, 4, 2), 1000);
        link("RC 00001101", bill45, -3000);        // 15 days after the bill
        link("RC 00001102", bill46, -1000);        // another bill's payment
        link("RC 00001901", bill45, -2000);        // 30 days
        // Here the bill is on the adjusting side and the amount is positive, so only the second
        // pass of GETPYMTCOMM reads it.
        link(bill45, "CN 00000301", 1000);         // the bill settles a credit note
        link("RC 00002001", bill45_coded, -4000);  // 86 days, the other number code
        // These are the names used by the expression in the test of the callers' tables.
        frame.declare("LINKTBL"_sym, Value(links));
        frame.declare("GLTBL"_sym, Value(ledger));
    }
    // Day limits 15, 30, 60; rates 2, 1.5, 1 and 0.5 percent.
    double commission(const char* series, const Value& number, double amount, bool from_bill, const Value& second,
                      bool coded = false) {
        // Only what the cases vary is a parameter. The fifth argument stays nil, and the
        // sub-series "A" completes the series 1CA of the keys.
        return rt::call_function("GETPYMTCOMM"_sym,
                                 {Value(links), Value(ledger), Value(series), number, Value(), Value(amount),
                                  Value(from_bill), date(2024, 4, 5), second, Value(15), Value(30), Value(60), Value(2),
                                  Value(1.5), Value(1), Value(0.5), Value(coded), Value("A")})
            .as_number();
    }
};

TEST_F(BillCommission, PaymentsWeighedByTheirDaysAndTheRestAtTheLastRate) {
    // The what field labels a failure, as all the cases run through one loop.
    struct Case {
        const char* what;
        const char* series;
        Value number;
        double amount;
        bool from_bill;
        Value second;
        bool coded;
        double expected;
    };
    // Each expected value is the sum of its parts in the order they are earned. Bill 47 has no
    // links, so its 10000 earns 0.5%, which is 50. A bill of 4000 with 5000 paid gets 60 + 30 and
    // nothing for a rest. Series S would also have given 130 if its links were read, and its 50
    // shows they are not.
    const Case cases[] = {
        // 3000 x 2% (15 days, on the limit) + 2000 x 1.5% (30 days); the
        // credit note settled, 1000 x 2%; the rest 4000 x 0.5%.
        {"from the bill date", "C", Value(45), 10000, true, date(2024, 4, 25), false, 60 + 30 + 20 + 20},
        {"the number as text", "C", Value("45"), 10000, true, Value(), false, 130},
        // From the later second date: 5 days before it and 10 after, both at 2%.
        {"from the second date", "C", Value(45), 10000, false, date(2024, 4, 25), false, 60 + 40 + 20 + 20},
        {"second date before the bill", "C", Value(45), 10000, false, date(2024, 3, 1), false, 130},
        // Paid beyond the bill: no rest, and the bill's own settlements unread.
        {"paid in full", "C", Value(45), 4000, true, Value(), false, 90},
        {"nothing paid", "C", Value(47), 10000, true, Value(), false, 50},
        // 4000 x 0.5% (86 days) + the rest 6000 x 0.5%.
        {"number code", "C", Value(45), 10000, true, Value(), true, 20 + 30},
        {"another series", "S", Value(45), 10000, true, Value(), false, 50},
    };
    // The tolerance is there because the percentages are summed in floating point.
    for (const Case& c : cases)
        EXPECT_NEAR(commission(c.series, c.number, c.amount, c.from_bill, c.second, c.coded), c.expected, 1e-9)
            << c.what;
}

// Runs the function from a compiled expression, as a format line does, and checks that its seeks
// and order changes leave no mark on the tables.
TEST_F(BillCommission, TheCallersTablesKeepTheirOrderAndRecord) {
    // A record away from the start, so that a table merely rewound would not pass.
    links->go_to(3);
    // An order the function does not use itself: it works in GL_SR, so finding GL_AC again proves
    // that it was put back.
    ledger->lib_setorder(Value("GL_AC"));
    ledger->go_to(2);
    const Value link_order = rt::send(*links, "INDEXORD"_sym), ledger_order = rt::send(*ledger, "INDEXORD"_sym);
    frame.declare("MBILLDT"_sym, date(2024, 4, 5));
    // The empty places between commas are arguments left out, among them the second date. With the
    // flag true the days count from the bill date, so the result is the 130 of the first case.
    EXPECT_NEAR(rt::compile("GetPymtComm(LinkTbl, GLTbl, 'C', 45, , 10000, .T., mBillDt, , 15, 30, 60, 2, 1.5, 1, "
                            "0.5, .F., 'A')")
                    ->eval({})
                    .as_number(),
                130, 1e-9);
    // Order and record are checked separately, since a table can get its order back and still
    // stand on another row.
    EXPECT_TRUE(rt::exact_equal(rt::send(*links, "INDEXORD"_sym), link_order));
    EXPECT_EQ(links->recno(), 3);
    EXPECT_TRUE(rt::exact_equal(rt::send(*ledger, "INDEXORD"_sym), ledger_order));
    EXPECT_EQ(ledger->recno(), 2);
}

}  // namespace statement_test

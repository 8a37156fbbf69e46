// The post-dated cheque list and the cheque deposit slip run from their
// request (no parameter window) and printed to DOS text, against pages
// worked out by hand.
#include "accounts/bank/pdcprint.h"

#include <fstream>
#include <sstream>

#include "accounts/testkit.h"
#include "reports/kit.h"

using namespace accountstest;

namespace {

// Each test starts from the same two accounts, five cheques and two bills, and the expected lines
// are worked out from them. Changing one row here changes the pages of several tests: entry 1's
// 1500.00 is part of the total in all four.
class PdcPrint : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* t : {"PDCHDR", "PDCDTL"}) check(t);
        // The long dates on the pages follow this setting: 1 May 2012 stands as 01/05/2012 in the
        // heading, while the cheque rows show two-digit years, 02/05/12.
        rt::settings().date_format = "DD/MM/YYYY";
        // CURRENTDATE is fixed because the heading prints it, as May 31,2012; the expected page
        // would otherwise depend on the day of the run.
        for (const auto& [k, v] :
             std::initializer_list<std::pair<const char*, Value>>{{"PRINTMODE", Value("D")},
                                                                  {"MACHINEID", Value("")},
                                                                  {"PRINTERPORT", Value("")},
                                                                  {"F2PRINTERPORT", Value("")},
                                                                  {"PGMARGIN", Value(2)},
                                                                  {"CURRENTDATE", date(2012, 5, 31)}})
            set_global(rt::Symbol(k), v);
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value("C1")}, {"ACNAME", Value("Mehta Medical Stores")}, {"ACSCISNO", Value(1)}});
        // This code has a blank inside it, so the name is found only if the code is looked up as
        // it stands, inner blank included.
        add(*a, {{"ACISNO", Value("C 2")}, {"ACNAME", Value("New Life Chemists")}, {"ACSCISNO", Value(1)}});
        a->CLOSE();
        //     side   entry party  amount   cheque     cheque date       entry date       voucher
        cheque("Rp ", 1, "C1", 1500.00, "100201", date(2012, 5, 10), date(2012, 5, 2), "BR ", "000004");
        cheque("Rp", 2, "C 2", 250.50, "7731", date(2012, 5, 12), date(2012, 5, 3), "", "");
        // Its cheque date is in June but its entry date in May, so this row tells a period over
        // cheque dates from one over entry dates.
        cheque("Rp ", 3, "C1", 99.00, "100202", date(2012, 6, 2), date(2012, 5, 4), "", "");     // after the period
        cheque("Ip ", 4, "C 2", 700.00, "455001", date(2012, 5, 11), date(2012, 5, 5), "", "");  // issued
        // Dated between entries 1 and 2, it also tells cheque-date order (1, 5, 2) from entry
        // order (1, 2, 5).
        cheque("Rp ", 5, "ZZ9", 40.00, "1", date(2012, 5, 11), date(2012, 5, 5), "", "");        // party unknown
        auto d = open("PDCDTL");
        // Both bills hang on entry 1. Their received amounts, 800.00 and 700.00, add up to that
        // cheque's 1500.00; one bill has only a rebate and the other only interest, so a mix-up of
        // those two columns would show.
        for (int n : {1, 2})
            add(*d, {{"PD2SR", Value("Rp ")},
                     {"PD2SEQNO", Value(1)},
                     {"PD2BILLSR", Value("1CC")},
                     {"PD2BILLNO", Value(40 + n)},
                     {"PD2BILLDT", date(2012, 4, n)},
                     {"PD2BILLAMT", Value(1000.0 * n)},
                     {"PD2DUEAMT", Value(800.0 * n)},
                     {"PD2AMTRECD", Value(n == 1 ? 800.0 : 700.0)},
                     {"PD2REBATE", Value(n == 1 ? 5.0 : 0.0)},
                     {"PD2INTR", Value(n == 2 ? 2.5 : 0.0)},
                     {"PD2ISNO", Value(serial(128, 127 + n))}});
        d->CLOSE();
    }
    // Adds one header row, opening and closing PDCHDR itself. An empty vt and vno stand for a
    // cheque not yet converted to a voucher. The party is stored as given, which lets a test use a
    // code that ACCOUNT lacks.
    void cheque(const char* sr, int entry, const char* party, double amount, const char* number, Value chq_date,
                Value entry_date, const char* vt, const char* vno) {
        auto h = open("PDCHDR");
        add(*h, {{"PDCSR", Value(sr)},
                 {"PDCSEQNO", Value(entry)},
                 {"PDCDATE", entry_date},
                 {"PDCACISNO", Value(party)},
                 {"PDCAMTRECD", Value(amount)},
                 {"PDCCHQNO", Value(number)},
                 {"PDCCHQDT", chq_date},
                 {"PDCBANK", Value("Canara Bank, Fort")},
                 {"PDCGLVTSR", Value(vt)},
                 {"PDCGLVHNO", Value(vno)},
                 {"PDCTYPE", Value("B")}});
        h->CLOSE();
    }
    // Builds the report by its class symbol and hands it the request through take(), which stands
    // in for the parameter window. The caller still has to print it with run().
    rt::Ref<PDCREPORT> report(const accounts::bank::ChequeListRequest& q) {
        auto r = rt::ref_cast<PDCREPORT>(rt::create("PDCREPORT"_sym, {GOMAINWINDOW, Value(false), Value(false)}));
        r->take(q);
        r->PAGELENGTH = 60;
        return r;
    }
    // Prints to a text file, reads it back and returns its lines without line ends or trailing
    // blanks. Leading blanks are kept, so the position of a column still counts in a comparison.
    // If the file is missing the result is empty, and the later comparisons fail rather than this
    // read.
    std::vector<std::string> run(PDCREPORT& r) {
        EXPECT_TRUE(reports::run_to(r, 3, "PDC.TXT"));
        std::ostringstream s;
        s << std::ifstream(dir.file("PDC.TXT"), std::ios::binary).rdbuf();
        std::vector<std::string> out;
        std::istringstream in(s.str());
        for (std::string l; std::getline(in, l);) {
            // getline cuts at the line feed and leaves the carriage return; it goes first so that
            // the padding stands last for rtrim.
            if (!l.empty() && l.back() == '\r') l.pop_back();
            out.push_back(rt::rtrim(l));
        }
        return out;
    }
    // Lines that must come in this order, each found after the one before.
    static void expect_in_order(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
        // The search resumes just after the last match, so a line expected twice must be printed
        // twice. Other lines may stand between the expected ones without failing, which is why the
        // tests check separately, with has_text, for what must not be printed.
        size_t at = 0;
        for (const std::string& l : expected) {
            auto it = std::find(lines.begin() + static_cast<long>(at), lines.end(), l);
            // A failed ASSERT leaves only this helper; the calling test goes on with its remaining
            // checks.
            ASSERT_NE(it, lines.end()) << "missing, or out of order: [" << l << "]\n" << joined(lines);
            at = static_cast<size_t>(it - lines.begin()) + 1;
        }
    }
    static bool has_text(const std::vector<std::string>& lines, const std::string& t) {
        for (const std::string& l : lines)
            if (l.find(t) != std::string::npos) return true;
        return false;
    }
    static std::string joined(const std::vector<std::string>& lines) {
        std::string out;
        for (const std::string& l : lines) out += l + "\n";
        return out;
    }
};

}  // namespace

// A row of the list as its columns lay it out: right-aligned serial and
// entry number (6), entry date (8), cheque number (10), cheque date (8),
// bank (22), party (30), amount right-aligned (13), voucher (12), one blank
// between columns; a column given as nullptr is not printed.
std::string row(const char* sr, const char* ent, const char* entdt, const char* chq, const char* chqdt,
                const char* bank, const char* party, const char* amount, const char* voucher) {
    std::string out;
    auto cell = [&](const char* v, int w, bool right) {
        // nullptr drops the column together with its separating blank, while "" keeps the column
        // as blanks. With all nine columns the amount ends at position 110; without the cheque
        // date (8 and its blank) it ends at 101.
        if (!v) return;
        // The test is on the text so far, not on the column's place, so a row whose serial is
        // dropped starts straight with its entry number. An empty first cell still counts, since
        // it is padded to its width.
        if (!out.empty()) out += " ";
        out += right ? rt::padl(v, w) : rt::padr(v, w);
    };
    // The comma operator runs the calls from left to right, which sets the order of the columns.
    cell(sr, 6, true), cell(ent, 6, true), cell(entdt, 8, false), cell(chq, 10, false), cell(chqdt, 8, false);
    cell(bank, 22, false), cell(party, 30, false), cell(amount, 13, true), cell(voucher, 12, false);
    // Trimmed as run() trims the printed lines, so a total row with no voucher ends at its amount.
    return rt::rtrim(out);
}

TEST_F(PdcPrint, TheListOfAMonthWithTheBillsOfEachCheque) {
    auto r = report({.side = "Rp ", .from = date(2012, 5, 1), .upto = date(2012, 5, 31), .bills = true});
    const auto lines = run(*r);
    const char* bank = "Canara Bank, Fort";
    expect_in_order(
        lines,
        {
            "Page No.1   List of Post Dated Cheques For 01/05/2012 Upto 31/05/2012 May 31,2012",
            row("SrNo", "EntNo.", "Ent.Date", "Cheque No.", "Date", "Bank Name & Branch", "Account Name", "Amount",
                "Voucher No."),
            // In cheque-date order; the converted cheque names its voucher.
            row("1", "1", "02/05/12", "100201", "10/05/12", bank, "Mehta Medical Stores", "1500.00", "BR -000004"),
            // Bill number (9), date (10), amounts in 10, 10, 10, 7 and 8.
            "Bill No. Bill Dt.      Amount  Due Amt.   Amt.Rcd RebateInterest",
            "1CC00004101/04/2012   1000.00    800.00    800.00   5.00    0.00",
            "1CC00004202/04/2012   2000.00   1600.00    700.00   0.00    2.50",
            "Total                 3000.00   2400.00   1500.00   5.00    2.50",
            // A party the chart lacks: no name. Not converted: blank series and number.
            row("2", "5", "05/05/12", "1", "11/05/12", bank, "", "40.00", "   -"),
            // Stored as "Rp" without its blank: the same side.
            row("3", "2", "03/05/12", "7731", "12/05/12", bank, "New Life Chemists", "250.50", "   -"),
            // 1500.00 + 40.00 + 250.50, the bills not counted.
            row("", "", "", "", "", "", "", "1790.50", ""),
        });
    // The June cheque and the issued one are not in it.
    EXPECT_FALSE(has_text(lines, "100202"));
    // Entry 4 is dated 11 May, inside the period, so only its side keeps it out.
    EXPECT_FALSE(has_text(lines, "455001"));
}

// Entry 3 was entered on 4 May, the last day asked for, so the end of the period is included;
// entry 5, entered on the 5th, falls out. The total is 1500.00 + 250.50 + 99.00 = 1849.50.
TEST_F(PdcPrint, PeriodsByEntryDateAndOfOneDay) {
    auto r = report({.side = "Rp ", .from = date(2012, 5, 1), .upto = date(2012, 5, 4), .by_entry_date = true});
    auto lines = run(*r);
    const char* bank = "Canara Bank, Fort";
    // Entered in the period, the June cheque is listed; without Print
    // Detail no bills.
    expect_in_order(
        lines, {row("1", "1", "02/05/12", "100201", "10/05/12", bank, "Mehta Medical Stores", "1500.00", "BR -000004"),
                row("2", "2", "03/05/12", "7731", "12/05/12", bank, "New Life Chemists", "250.50", "   -"),
                row("3", "3", "04/05/12", "100202", "02/06/12", bank, "Mehta Medical Stores", "99.00", "   -"),
                row("", "", "", "", "", "", "", "1849.50", "")});
    // Entry 1 does have bills in PDCDTL, so their absence comes from the request leaving bills at
    // false.
    EXPECT_FALSE(has_text(lines, "Bill No."));

    // One day: the cheque-date column goes.
    auto o = report({.side = "Rp ", .from = date(2012, 5, 10), .upto = date(2012, 5, 10)});
    lines = run(*o);
    expect_in_order(
        lines, {row("SrNo", "EntNo.", "Ent.Date", "Cheque No.", nullptr, "Bank Name & Branch", "Account Name", "Amount",
                    "Voucher No."),
                row("1", "1", "02/05/12", "100201", nullptr, bank, "Mehta Medical Stores", "1500.00", "BR -000004"),
                row("", "", "", "", nullptr, "", "", "1500.00", "")});
    EXPECT_FALSE(has_text(lines, "7731"));
}

// Accounts print as the request lists them: C1 comes before "C 2", although a blank sorts ahead of
// a digit. The party column is dropped because the name stands above each account's cheques.
TEST_F(PdcPrint, AccountWiseWithTotalsPerAccount) {
    // C3 is added to the chart for this test, so that its missing heading comes from having no
    // cheques and not from an unknown code.
    auto a = open("ACCOUNT");
    add(*a, {{"ACISNO", Value("C3")}, {"ACNAME", Value("Shree Ganesh Agencies")}, {"ACSCISNO", Value(1)}});
    a->CLOSE();
    // C3 has no cheque; ZZ8 is no account; C1's June cheque is out of the period.
    auto r = report(
        {.side = "Rp ",
         .from = date(2012, 5, 1),
         .upto = date(2012, 5, 31),
         .account_wise = true,
         .accounts = rt::Array{Value(rt::Array{Value("C1"), Value(true)}), Value(rt::Array{Value("C3"), Value(true)}),
                               Value(rt::Array{Value("C 2"), Value(true)}), Value(rt::Array{Value("ZZ8"), Value(true)}),
                               Value(rt::Array{Value("C1"), Value(false)})}});
    const auto lines = run(*r);
    const char* bank = "Canara Bank, Fort";
    expect_in_order(lines,
                    {row("SrNo", "EntNo.", "Ent.Date", "Cheque No.", "Date", "Bank Name & Branch", nullptr, "Amount",
                         "Voucher No."),
                     "Account Name : Mehta Medical Stores",
                     row("1", "1", "02/05/12", "100201", "10/05/12", bank, nullptr, "1500.00", "BR -000004"),
                     row("", "", "", "", "", "TOTAL", nullptr, "1500.00", ""), "Account Name : New Life Chemists",
                     // The serial runs on from the account before.
                     row("2", "2", "03/05/12", "7731", "12/05/12", bank, nullptr, "250.50", "   -"),
                     row("", "", "", "", "", "TOTAL", nullptr, "250.50", ""),
                     row("", "", "", "", "", "GRAND TOTAL", nullptr, "1750.50", "")});
    EXPECT_FALSE(has_text(lines, "Shree Ganesh"));
    int totals = 0;
    // "GRAND TOTAL" contains "TOTAL" and is counted too: two accounts and the grand total make 3.
    // A total for C3 or ZZ8, or C1 printed again for its second, unticked row, would raise the
    // count.
    for (const std::string& l : lines) totals += l.find("TOTAL") != std::string::npos;
    EXPECT_EQ(totals, 3);
}

TEST_F(PdcPrint, TheDepositSlipOfTheChequesSelectedForTheBank) {
    // Each row is {code, ticked, entry number}. Entry 3 is ticked but dated 2 June, and entry 5 is
    // dated in time but not ticked, so each of the two conditions has a cheque that only it keeps
    // out.
    const rt::Array marks{
        Value(rt::Array{Value("C1"), Value(true), Value(1)}), Value(rt::Array{Value("C 2"), Value(true), Value(2)}),
        Value(rt::Array{Value("C1"), Value(true), Value(3)}), Value(rt::Array{Value("ZZ9"), Value(false), Value(5)})};
    // As the conversion asks it.
    auto s = report({.side = "Rp ",
                     .from = Value::empty_date(),
                     .upto = date(2012, 5, 12),
                     .slip = true,
                     .selected = marks,
                     .bank = " HDFC Bank "});
    // The bank's name was passed with blanks around it and the heading shows it trimmed. The empty
    // start date sets no lower limit.
    auto lines = run(*s);
    const char* bank = "Canara Bank, Fort";
    // No serial or entry-date column; the entry column counts 1, 2 ...;
    // entry 3 is dated after the slip's day, entry 5 is not marked.
    expect_in_order(
        lines, {"Page No.1              Cheque Deposit Slip of HDFC Bank            May 31,2012",
                row(nullptr, "EntNo.", nullptr, "Cheque No.", "Date", "Bank Name & Branch", "Account Name", "Amount",
                    "Voucher No."),
                row(nullptr, "1", nullptr, "100201", "10/05/12", bank, "Mehta Medical Stores", "1500.00", "BR -000004"),
                row(nullptr, "2", nullptr, "7731", "12/05/12", bank, "New Life Chemists", "250.50", "   -"),
                row(nullptr, "", nullptr, "", "", "", "", "1750.50", "")});
    EXPECT_FALSE(has_text(lines, "100202"));
    EXPECT_FALSE(has_text(lines, "SrNo"));

    // Nothing marked: no heading and no total.
    auto none = report({.side = "Rp ",
                        .from = Value::empty_date(),
                        .upto = date(2012, 5, 12),
                        .slip = true,
                        .selected = rt::Array{Value(rt::Array{Value("C1"), Value(false), Value(1)})},
                        .bank = "HDFC Bank"});
    // run() also expects the print to succeed, so an empty slip counts as a completed run.
    lines = run(*none);
    EXPECT_FALSE(has_text(lines, "Deposit Slip"));
    // Every cheque of the fixture carries the same bank text, so its absence shows that no cheque
    // row was printed.
    EXPECT_FALSE(has_text(lines, "Canara"));
}

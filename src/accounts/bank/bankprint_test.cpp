// The bank reconciliation statement and the bank statement of a bank
// account run from their request (no parameter window) and printed to DOS
// text, against figures worked out by hand.
#include "accounts/bank/bankprint.h"

#include <fstream>
#include <sstream>

#include "accounts/bank/bankreco.h"
#include "accounts/testkit.h"
#include "reports/kit.h"

using namespace accountstest;

namespace {

int32_t bday(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

class BankPrint : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* t : {"BLEDGER", "CUSTOMER"}) check(t);
        rt::settings().date_format = "DD/MM/YYYY";
        for (const auto& [k, v] :
             std::initializer_list<std::pair<const char*, Value>>{{"STARTFY", Value::date(bday(2012, 4, 1))},
                                                                  {"SDATE", Value::date(bday(2012, 4, 1))},
                                                                  {"PRINTMODE", Value("D")},
                                                                  {"MACHINEID", Value("")},
                                                                  {"PRINTERPORT", Value("")},
                                                                  {"F2PRINTERPORT", Value("")},
                                                                  {"PGMARGIN", Value(2)},
                                                                  {"CURRENTDATE", Value::date(bday(2012, 5, 31))}})
            set_global(rt::Symbol(k), v);
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value("SBI")},
                 {"ACNAME", Value("STATE BANK")},
                 {"ACPNAME", Value("State Bank of India")},
                 {"ACSTATION", Value("PUNE")},
                 {"ACOPBAL", Value(-10000.0)},
                 {"ACSCISNO", Value(1)}});
        a->CLOSE();
        // Brought into the year: a deposit of March still not credited.
        line("DP ", " 00009", bday(2012, 3, 30), 0, -700, "Deposit of March");
        // April: a deposit cleared on 2 April; a cheque issued cleared in May.
        line("DP ", "000001", bday(2012, 4, 1), bday(2012, 4, 2), -2000, "Cash deposited");
        line("WD ", "000001", bday(2012, 4, 10), bday(2012, 5, 4), 1500, "Cheque to P 1 for goods");
        // May: a deposit not credited; one cleared; bank charges and interest only the bank has.
        line("DP ", "000002", bday(2012, 5, 6), 0, -400, "Cheque of P2");
        line("DP ", "000003", bday(2012, 5, 8), bday(2012, 5, 9), -300, "Cash");
        line(accounts::bank::extra_series() + " ", "000001", 0, bday(2012, 5, 20), 35, "Bank charges");
        line(accounts::bank::extra_series() + " ", "000002", 0, bday(2012, 5, 31), -12, "Interest");
        // After the period: no part in it.
        line("WD ", "000002", bday(2012, 6, 2), bday(2012, 5, 30), 900, "June cheque cleared early");
    }
    void line(const std::string& series, const char* number, int32_t vd, int32_t bd, double amount,
              const char* narration, const char* account = "SBI") {
        auto b = open("BLEDGER");
        add(*b, {{"GLVTSERIES", Value(series)},
                 {"GLVHNO", Value(number)},
                 {"GLISNO", Value(serial(128, 129))},
                 {"GLACISNO", Value(account)},
                 {"GLDATE", Value::date(vd)},
                 {"GLBDATE", Value::date(bd)},
                 {"GLAMOUNT", Value(amount)},
                 {"GLPART", Value(narration)}});
        b->CLOSE();
    }
    std::string run(int type, int32_t from, int32_t upto, const char* account = "SBI") {
        auto r = rt::ref_cast<BANKRECONCILEREPORT>(rt::create("BANKRECONCILEREPORT"_sym, {GOMAINWINDOW}));
        r->take({.from = Value::date(from), .upto = Value::date(upto), .account = account, .type = type});
        r->PAGELENGTH = 60;
        EXPECT_TRUE(reports::run_to(*r, 3, "BANK.TXT"));
        std::ostringstream s;
        s << std::ifstream(dir.file("BANK.TXT"), std::ios::binary).rdbuf();
        return s.str();
    }
    // The text's lines without their trailing blanks.
    static std::vector<std::string> lines_of(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            out.push_back(rt::rtrim(l));
        }
        return out;
    }
    static std::string joined(const std::vector<std::string>& lines) {
        std::string out;
        for (const std::string& l : lines) out += l + "\n";
        return out;
    }
    static bool has(const std::vector<std::string>& lines, const std::string& l) {
        return std::find(lines.begin(), lines.end(), l) != lines.end();
    }
};

}  // namespace

TEST_F(BankPrint, TheReconciliationStatementListsWhatTheBankHasNotPassed) {
    const auto lines = lines_of(run(1, bday(2012, 5, 1), bday(2012, 5, 31)));
    // Books: 10000 Dr opening, April and May's voucher lines 1200 Dr more;
    // the March deposit is in the opening already and June's cheque is
    // after the period.
    const std::vector<std::string> expected = {
        "        Balance As Per Account Books:                                                                         "
        " "
        "11200.00 Dr",
        "Less :  Cheques Deposited but not Credited by the Bank:",
        "        Deposit of March                                                                           700.00",
        "        Cheque of P2                                                                               400.00",
        "                                                                                         ----------------",
        "                                                 Total                                            1100.00",
        "Add  :  Cheques Issued but not Debited by the Bank:",
        "                                                 Total                                               0.00",
        "Less :  Interest or Other Charges Debited by the Bank:",
        "        Bank charges                                                                                35.00",
        "Add  :  Interest or Other Entries Credited by the Bank:",
        "        Interest                                                                                    12.00",
        // 11200 Dr less the uncredited 1100, less the charges 35, plus the
        // interest 12: what the bank holds, in its own view.
        "        Balance As Per Bank Statement:                                                                        "
        " "
        "10077.00 Cr",
    };
    size_t at = 0;
    for (const std::string& l : expected) {
        auto it = std::find(lines.begin() + static_cast<long>(at), lines.end(), l);
        ASSERT_NE(it, lines.end()) << "missing, or out of order: " << l;
        at = static_cast<size_t>(it - lines.begin());
    }
    EXPECT_TRUE(has(lines, " For : State Bank of India,PUNE                From 01/05/2012 TO 31/05/2012"))
        << joined(lines);
    for (const std::string& l : lines) EXPECT_EQ(l.find("June"), std::string::npos) << l;
}

TEST_F(BankPrint, TheBankStatementRunsFromTheBroughtForwardBalance) {
    const auto lines = lines_of(run(2, bday(2012, 5, 1), bday(2012, 5, 31)));
    const std::string x = accounts::bank::extra_series();
    // Brought forward: the opening 10000 Dr less the March deposit the bank
    // never had, plus April's deposit it credited on the 2nd.
    const std::vector<std::string> expected = {
        "Date     V.No.        Particulars                                                  Dr.Amount     Cr.Amount  "
        "        Balance",
        "01/05/12                 Balance b/f                                                11300.00",
        "04/05/12 WD            By  Cheque to P 1 for goods                                                 1500.00  "
        "     9800.00 Dr",
        "09/05/12 DP            To  Cash                                                       300.00                "
        "    10100.00 Dr",
        "20/05/12 " + x +
            "            By  Bank charges                                                              "
            "35.00      10065.00 Dr",
        "30/05/12 WD            By  June cheque cleared early                                                900.00  "
        "     9165.00 Dr",
        "31/05/12 " + x +
            "            To  Interest                                                    12.00        "
            "             9177.00 Dr",
        "                      Total                                                         11612.00       2435.00",
        "Balance as on May 31,2012 :      9177.00 Dr",
    };
    size_t at = 0;
    for (const std::string& l : expected) {
        auto it = std::find(lines.begin() + static_cast<long>(at), lines.end(), l);
        ASSERT_NE(it, lines.end()) << "missing, or out of order: " << l;
        at = static_cast<size_t>(it - lines.begin());
    }
    // Lines the bank has not passed are not on its statement.
    for (const std::string& l : lines) EXPECT_EQ(l.find("Cheque of P2"), std::string::npos) << l;
}

TEST_F(BankPrint, AnAccountWithoutBankLinesPrintsItsOpeningBalance) {
    auto a = open("ACCOUNT");
    add(*a, {{"ACISNO", Value("HDFC")}, {"ACPNAME", Value("HDFC Bank")}, {"ACOPBAL", Value(-250.0)}});
    a->CLOSE();
    auto r = rt::ref_cast<BANKRECONCILEREPORT>(rt::create("BANKRECONCILEREPORT"_sym, {GOMAINWINDOW}));
    r->take({.from = Value::date(bday(2012, 5, 1)), .upto = Value::date(bday(2012, 5, 31)), .account = "HDFC"});
    ASSERT_TRUE(reports::run_to(*r, 3, "HDFC.TXT"));
    std::ostringstream s;
    s << std::ifstream(dir.file("HDFC.TXT"), std::ios::binary).rdbuf();
    const auto lines = lines_of(s.str());
    EXPECT_TRUE(has(lines,
                    "        Balance As Per Bank Statement:                                                  "
                    "                         250.00 Cr"))
        << joined(lines);
    int totals = 0;
    for (const std::string& l : lines)
        totals += l ==
                  "                                                 Total                                    "
                  "           0.00";
    EXPECT_EQ(totals, 4);
}

// Amounts that binary fractions do not add up exactly: a balance that comes
// to nothing prints as 0.00 Cr on both reports, and the statement's words
// are those of a balance that is not a debit.
TEST_F(BankPrint, ABalanceOfNothingIsCreditOnBothReports) {
    auto a = open("ACCOUNT");
    add(*a, {{"ACISNO", Value("HDFC")}, {"ACPNAME", Value("HDFC Bank")}, {"ACOPBAL", Value(0.0)}});
    a->CLOSE();
    line("WD ", "000011", bday(2012, 5, 2), bday(2012, 5, 3), 0.30, "Cheque to P 1", "HDFC");
    line("DP ", "000011", bday(2012, 5, 4), bday(2012, 5, 5), -0.10, "Cash", "HDFC");
    line("DP ", "000012", bday(2012, 5, 6), bday(2012, 5, 7), -0.20, "Cash again", "HDFC");
    const auto statement = lines_of(run(2, bday(2012, 5, 1), bday(2012, 5, 31), "HDFC"));
    EXPECT_TRUE(has(statement, "Balance as on May 31,2012 :         0.00 Cr")) << joined(statement);
    for (const std::string& l : statement)
        if (l.find("Cash again") != std::string::npos) {
            EXPECT_EQ(l.substr(l.size() - 3), " Cr") << l;
        }
    const auto reconciliation = lines_of(run(1, bday(2012, 5, 1), bday(2012, 5, 31), "HDFC"));
    EXPECT_TRUE(has(reconciliation,
                    "        Balance As Per Account Books:                                                  "
                    "                            0.00 Cr"))
        << joined(reconciliation);
    EXPECT_TRUE(has(reconciliation, "Add :   Cheques Deposited but not Credited by the Bank:")) << joined(reconciliation);
}

// The bank reconciliation's reckoning: the lines a period lists, the book
// and bank balances of a period worked out by hand, and the refresh of a
// bank account's bank ledger from its vouchers that keeps recorded bank
// dates.
#include "accounts/bank/bankreco.h"

#include <unistd.h>

#include <filesystem>

#include "accounts/testkit.h"
#include "accounts/trialkit.h"
#include "core/globaltable.h"
#include "tables/accounts/books.h"

using namespace accountstest;
using accounts::bank::extra_series;

namespace {

int32_t day(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

class BankReco : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        check("BLEDGER");
        // The bank's code is shorter than its field; the party's has an
        // inner blank.
        account("SBI");
        account("P 1");
        account("P2");
    }
    void bank_line(const std::string& series, const std::string& number, const std::string& serial, int32_t vd,
                   int32_t bd, double amount, const char* account = "SBI") {
        auto b = open("BLEDGER");
        add(*b, {{"GLVTSERIES", Value(series)},
                 {"GLVHNO", Value(number)},
                 {"GLISNO", Value(serial)},
                 {"GLACISNO", Value(account)},
                 {"GLDATE", vd ? Value::date(vd) : Value::date(0)},
                 {"GLBDATE", bd ? Value::date(bd) : Value::date(0)},
                 {"GLAMOUNT", Value(amount)}});
        b->CLOSE();
    }
    // The bank ledger of the account: "series|number|amount|bank date|narration" per line in key order.
    std::string bank_text() {
        auto b = open("BLEDGER");
        b->lib_setorder(Value("BGL_SR"));
        std::string out;
        for (b->go_top(); !b->eof(); b->skip(1)) {
            char amt[32];
            std::snprintf(amt, sizeof amt, "%.2f", number(*b, "GLAMOUNT"));
            out += rt::rtrim(text(*b, "GLVTSERIES")) + "|" + text(*b, "GLVHNO") + "|" + amt + "|" +
                   shown_as_stored(b->get("GLBDATE"_sym)) + "|" + rt::rtrim(text(*b, "GLPART")) + "\n";
        }
        b->CLOSE();
        return out;
    }
    // The bank's date on the bank line of the deposit.
    void clear(BLEDGER& bank, const char* number, int32_t d) {
        bank.lib_setorder(Value("BGL_SR"));
        ASSERT_TRUE(bank.seek(Value(std::string("DP ") + number), true));
        ASSERT_EQ(text(bank, "GLVHNO"), number);
        ASSERT_TRUE(bank.RECLOCK(Value()));
        bank.put("GLBDATE"_sym, Value::date(d));
        bank.COMMITANDUNLOCK();
    }
    void deposit(const char* number, int32_t d, double amount, const char* narration) {
        ASSERT_TRUE(
            LEDGERPOST({Value("DP "), Value(number), Value::date(d), Value(rt::Array{Value("SBI"), Value("P 1")}),
                        Value(rt::Array{Value(-amount), Value(amount)}), Value(narration)}));
    }
};

}  // namespace

TEST(BankRecoRules, ALineIsListedByEitherDateAndEmptyDatesAreEarliest) {
    const int32_t from = day(2012, 5, 1), upto = day(2012, 5, 31);
    struct Case {
        int32_t vd, bd;
        bool listed;
        const char* why;
    } cases[] = {
        {day(2012, 5, 1), 0, true, "voucher date on the first day"},
        {day(2012, 5, 31), day(2012, 6, 2), true, "voucher date on the last day"},
        {day(2012, 4, 20), day(2012, 5, 3), true, "cleared in the period"},
        {day(2012, 4, 20), day(2012, 6, 3), true, "before, cleared after"},
        {day(2012, 4, 20), 0, true, "before, not cleared"},
        {day(2012, 4, 20), day(2012, 4, 25), false, "before, cleared before"},
        {day(2012, 6, 5), 0, true, "after, not cleared (rule d)"},
        {day(2012, 6, 5), day(2012, 6, 6), false, "after, cleared after"},
        {0, day(2012, 6, 6), true, "bank-only, cleared after the period"},
        {0, day(2012, 4, 6), true, "bank-only, cleared before the period (rule d: no voucher date)"},
        {0, 0, true, "bank-only with no dates"},
    };
    for (const Case& c : cases) EXPECT_EQ(accounts::bank::listed(c.vd, c.bd, from, upto), c.listed) << c.why;
}

TEST(BankRecoRules, TheFilterTextAgreesWithTheRule) {
    rt::settings().date_format = "DD/MM/YYYY";
    const std::string f = accounts::bank::listed_filter(day(2012, 5, 1), day(2012, 5, 31));
    EXPECT_EQ(f.rfind("{|| (GLDATE >=CToD('01/05/2012') .and. GLDATE <=CToD('31/05/2012')) .or. ", 0), 0u) << f;
    EXPECT_NE(f.find("(GLBDATE<CToD('01/05/2012') .and. (GLDATE >CToD('31/05/2012') .or. Empty(GLDATE)))}"),
              std::string::npos)
        << f;
}

TEST(BankRecoRules, ContributionsAndKeptNumbers) {
    const int32_t start = day(2012, 4, 1);
    auto c = accounts::bank::contribution(-100, day(2012, 4, 1), day(2012, 4, 3), start);
    EXPECT_EQ(c.book, -100);
    EXPECT_EQ(c.bank, -100);
    c = accounts::bank::contribution(-100, day(2012, 3, 30), day(2012, 4, 3), start);
    EXPECT_EQ(c.book, 0);
    EXPECT_EQ(c.bank, 0);
    c = accounts::bank::contribution(50, 0, day(2012, 4, 3), start);  // bank-only without voucher date
    EXPECT_EQ(c.book, 0);
    EXPECT_EQ(c.bank, 0);
    c = accounts::bank::contribution(50, day(2012, 5, 3), 0, start);
    EXPECT_EQ(c.book, 50);
    EXPECT_EQ(c.bank, 0);
    EXPECT_EQ(accounts::bank::stored_number("000012", day(2012, 5, 3), start), "000012");
    EXPECT_EQ(accounts::bank::stored_number("000012", day(2012, 3, 3), start), " 00012");
    EXPECT_EQ(accounts::bank::stored_number(" 00012", day(2012, 3, 3), start), " 00012");
    EXPECT_EQ(accounts::bank::stored_number("000007", 0, start), " 00007");
}

TEST_F(BankReco, TheBalancesOfAPeriodAreTheHandWorkedOnes) {
    const int32_t start = day(2012, 4, 1);
    // Brought into the year unreconciled: a deposit of 500 of March.
    bank_line("DP ", " 00001", serial(128, 128), day(2012, 3, 28), 0, -500);
    // April: a deposit of 1000 cleared on 3 May; a cheque of 300 cleared in April.
    bank_line("DP ", "000002", serial(128, 128), day(2012, 4, 20), day(2012, 5, 3), -1000);
    bank_line("WD ", "000001", serial(128, 128), day(2012, 4, 25), day(2012, 4, 28), 300);
    // May: a deposit of 200 not cleared; bank charges of 15 only the bank has.
    bank_line("DP ", "000003", serial(128, 128), day(2012, 5, 10), 0, -200);
    bank_line(extra_series() + " ", "000001", "  ", 0, day(2012, 5, 12), 15);
    // Another account's line is never counted.
    bank_line("DP ", "000004", serial(128, 128), day(2012, 5, 11), day(2012, 5, 11), -999, "P2");
    // Opening balance 2000 Dr.
    auto b = accounts::bank::balances("SBI", -2000, day(2012, 5, 1), day(2012, 5, 31), start);
    // Books: -2000 -1000 +300 in April; May -200.
    EXPECT_DOUBLE_EQ(b.ledger_opening, -2700);
    EXPECT_DOUBLE_EQ(b.ledger, -2900);
    // Bank: -2000 less the unreconciled March deposit (+500), plus April's clearing (+300).
    EXPECT_DOUBLE_EQ(b.bank_opening, -1200);
    // May clearings: -1000 and +15.
    EXPECT_DOUBLE_EQ(b.bank, -2185);
    // From the year's first day the April figures are not in the opening.
    b = accounts::bank::balances("SBI", -2000, start, day(2012, 4, 30), start);
    EXPECT_DOUBLE_EQ(b.ledger_opening, -2000);
    EXPECT_DOUBLE_EQ(b.bank_opening, -1500);
    EXPECT_DOUBLE_EQ(b.ledger, -2700);
    EXPECT_DOUBLE_EQ(b.bank, -1200);
}

// Amounts that binary fractions do not add up exactly come to nothing in
// both balances, not to a trace below it on either side.
TEST_F(BankReco, BalancesOfPaiseComeToNothingExactly) {
    const int32_t start = day(2012, 4, 1);
    bank_line("WD ", "000001", serial(128, 128), day(2012, 5, 2), day(2012, 5, 3), 0.30);
    bank_line("DP ", "000001", serial(128, 128), day(2012, 5, 4), day(2012, 5, 5), -0.10);
    bank_line("DP ", "000002", serial(128, 128), day(2012, 5, 6), day(2012, 5, 7), -0.20);
    auto b = accounts::bank::balances("SBI", 0, day(2012, 5, 1), day(2012, 5, 31), start);
    EXPECT_EQ(b.ledger, 0.0);
    EXPECT_EQ(b.bank, 0.0);
    // An opening of 0.10 Dr and the same lines before the period.
    b = accounts::bank::balances("SBI", -0.10, day(2012, 6, 1), day(2012, 6, 30), start);
    EXPECT_EQ(b.ledger_opening, -0.10);
    EXPECT_EQ(b.bank_opening, -0.10);
}

TEST_F(BankReco, TheUpdateCopiesRefreshesAndRemovesAndKeepsBankDates) {
    rt::settings().date_format = "DD/MM/YYYY";
    const int32_t from = day(2012, 4, 1), upto = day(2012, 4, 30), since = day(2012, 4, 1);
    deposit("000001", day(2012, 4, 5), 1000, "Cash deposited");
    deposit("000002", day(2012, 4, 9), 250, "Cheque of P 1");
    deposit("000003", day(2012, 5, 2), 75, "May deposit");  // outside the period
    bank_line(extra_series() + " ", "000001", "  ", 0, day(2012, 4, 12), 15);
    auto bank = rt::ref_cast<BLEDGER>(open("BLEDGER"));
    bank->lib_setorder(Value("BGL_AC"));
    auto n = accounts::bank::update_bank_ledger(*bank, "SBI", from, upto, since);
    EXPECT_EQ(n.written, 2);
    EXPECT_EQ(n.removed, 0);
    const std::string bank_only = extra_series() + "|000001|15.00|20120412|\n";
    EXPECT_EQ(bank_text(), "DP|000001|-1000.00||Cash deposited\nDP|000002|-250.00||Cheque of P 1\n" + bank_only);

    // The bank clears the first deposit; the books change the second.
    clear(*bank, "000001", day(2012, 4, 7));
    deposit("000002", day(2012, 4, 9), 260, "Cheque of P 1 corrected");
    n = accounts::bank::update_bank_ledger(*bank, "SBI", from, upto, since);
    EXPECT_EQ(n.written, 2);
    EXPECT_EQ(bank_text(),
              "DP|000001|-1000.00|20120407|Cash deposited\nDP|000002|-260.00||Cheque of P 1 corrected\n" + bank_only);

    // A voucher removed from the books loses its copy, whatever the period;
    // the bank-only line stays.
    ASSERT_TRUE(DELETEGLVOUCHER(Value("DP "), Value("000002")));
    n = accounts::bank::update_bank_ledger(*bank, "SBI", day(2012, 5, 1), day(2012, 5, 31), since);
    EXPECT_EQ(n.removed, 1);
    EXPECT_EQ(bank_text(), "DP|000001|-1000.00|20120407|Cash deposited\nDP|000003|-75.00||May deposit\n" + bank_only);
    EXPECT_EQ(ledger_faults(), "");
    bank->CLOSE();
}

// A ledger cut short (a copy broken off) keeps an index that names rows the
// file no longer holds: the update ends at the move it cannot make, where
// it stayed on one row for ever, and undoes what it had written before.
TEST_F(BankReco, ALedgerCutShortUndoesTheUpdateNamingIt) {
    rt::settings().date_format = "DD/MM/YYYY";
    const int32_t from = day(2012, 4, 1), upto = day(2012, 4, 30);
    deposit("000001", day(2012, 4, 5), 1000, "Cash deposited");
    deposit("000002", day(2012, 4, 9), 250, "Cheque of P 1");
    auto bank = rt::ref_cast<BLEDGER>(open("BLEDGER"));
    bank->lib_setorder(Value("BGL_AC"));
    ASSERT_EQ(accounts::bank::update_bank_ledger(*bank, "SBI", from, upto, from).written, 2);
    const std::string before = bank_text();
    // The second deposit corrected and two more; the last voucher's bank
    // line is the last row of the file, the one the cut takes.
    deposit("000002", day(2012, 4, 9), 260, "Cheque of P 1 corrected");
    deposit("000003", day(2012, 4, 11), 75, "Third deposit");
    ASSERT_TRUE(LEDGERPOST({Value("DP "), Value("000004"), Value::date(day(2012, 4, 20)),
                            Value(rt::Array{Value("P 1"), Value("SBI")}), Value(rt::Array{Value(40), Value(-40)}),
                            Value("Fourth deposit")}));
    const std::string file = dir.file("GRLEDGER.DBF");
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 60);
    errors.clear();
    ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
    const auto n = accounts::bank::update_bank_ledger(*bank, "SBI", from, upto, from);
    ::alarm(0);
    EXPECT_EQ(n.refused, "GRLEDGER.DBF: the index does not fit the table; run Indexing");
    EXPECT_EQ(n.written, 0);
    EXPECT_EQ(bank_text(), before) << "undone whole";
    for (const rt::Error& e : errors) EXPECT_NE(e.text().find("Corrupt"), std::string::npos) << e.text();
    errors.clear();
    bank->CLOSE();
}

TEST_F(BankReco, ALineMovedToAnotherAccountIsTakenOverWithItsBankDate) {
    const int32_t from = day(2012, 4, 1), upto = day(2012, 4, 30);
    account("HDFC");
    deposit("000001", day(2012, 4, 5), 1000, "Deposit");
    auto bank = rt::ref_cast<BLEDGER>(open("BLEDGER"));
    accounts::bank::update_bank_ledger(*bank, "SBI", from, upto, from);
    clear(*bank, "000001", day(2012, 4, 8));
    // The voucher is posted again on the other bank.
    ASSERT_TRUE(LEDGERPOST({Value("DP "), Value("000001"), Value::date(day(2012, 4, 5)),
                            Value(rt::Array{Value("HDFC"), Value("P 1")}),
                            Value(rt::Array{Value(-1000.0), Value(1000.0)}), Value("Deposit")}));
    auto n = accounts::bank::update_bank_ledger(*bank, "HDFC", from, upto, from);
    EXPECT_EQ(n.written, 1);
    EXPECT_EQ(bank_text(), "DP|000001|-1000.00|20120408|Deposit\n");
    n = accounts::bank::update_bank_ledger(*bank, "SBI", from, upto, from);
    EXPECT_EQ(n.written, 0);
    EXPECT_EQ(n.removed, 0);  // the copy is HDFC's now
    bank->CLOSE();
}

TEST_F(BankReco, TwoStationsUpdatingAtOnceCopyEachLineOnce) {
    const int32_t from = day(2012, 4, 1), upto = day(2012, 4, 30);
    for (int n = 1; n <= 40; ++n) {
        const std::string no = rt::padl(std::to_string(n), 6, '0');
        deposit(no.c_str(), day(2012, 4, 1 + n % 28), 10.0 * n, "Deposit");
    }
    GLOBALCLOSE();
    const std::filesystem::path bank = dir.file("BLEDGER.DBF"), index = dir.file("BLEDGER.CDX");
    const std::string kept = bank.string() + ".empty", kept_index = index.string() + ".empty";
    std::filesystem::copy_file(bank, kept);
    std::filesystem::copy_file(index, kept_index);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        std::filesystem::copy_file(kept, bank, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(kept_index, index, std::filesystem::copy_options::overwrite_existing);
        // Each station writes what it could not copy to its status.
        auto station = [&] {
            auto b = rt::ref_cast<BLEDGER>(open("BLEDGER"));
            const auto n = accounts::bank::update_bank_ledger(*b, "SBI", from, upto, from);
            b->CLOSE();
            return n.refused.empty() ? static_cast<int>(n.passed_over.size()) : 100;
        };
        const pid_t a = testkit::spawn(station), b = testkit::spawn(station);
        const int passed_a = testkit::wait_for(a), passed_b = testkit::wait_for(b);
        EXPECT_LT(passed_a, 100);
        EXPECT_LT(passed_b, 100);
        // Every deposit's bank line once, whichever station copied it.
        std::string want;
        for (int n = 1; n <= 40; ++n) want += "DP|" + rt::padl(std::to_string(n), 6, '0') + "|-" +
                                              std::to_string(10 * n) + ".00||Deposit\n";
        EXPECT_EQ(bank_text(), want);
        if (HasFailure()) break;
    }
}

// Brought up to date on a disk full from each of its writes on, every error
// answered so that it goes on: whatever it leaves, each line has at most one
// copy, and the next update copies every line once.
TEST_F(BankReco, OnAFullDiskTheUpdateLeavesEachLineOnceAndTheNextCopiesThemAll) {
    const int32_t from = day(2012, 4, 1), upto = day(2012, 4, 30);
    std::string want;
    for (int n = 1; n <= 6; ++n) {
        const std::string no = rt::padl(std::to_string(n), 6, '0');
        deposit(no.c_str(), day(2012, 4, 2 + n), 10.0 * n, "Deposit");
        want += "DP|" + no + "|-" + std::to_string(10 * n) + ".00||Deposit\n";
    }
    auto update = [&] {
        auto b = rt::ref_cast<BLEDGER>(open("BLEDGER"));
        const auto n = accounts::bank::update_bank_ledger(*b, "SBI", from, upto, from);
        b->CLOSE();
        return n;
    };
    // One update copies the first three, so that later ones refresh rows too.
    {
        auto b = rt::ref_cast<BLEDGER>(open("BLEDGER"));
        accounts::bank::update_bank_ledger(*b, "SBI", from, day(2012, 4, 5), from);
        b->CLOSE();
    }
    GLOBALCLOSE();
    FolderSnapshot start(dir.str());
    const int trials = full_disk_cuts(start, dir.str(), DiskAnswer::GoOn, [&] { update(); }, [&](long n, int status) {
        EXPECT_EQ(status, 0) << "disk full at write " << n;
        std::map<std::string, int> copies;  // series|number -> its copies
        std::istringstream left(bank_text());
        for (std::string l; std::getline(left, l);) ++copies[l.substr(0, l.find('|', l.find('|') + 1))];
        for (const auto& [line, count] : copies)
            EXPECT_EQ(count, 1) << "disk full at write " << n << ": " << line;
        const auto again = update();
        EXPECT_EQ(again.refused, "") << "disk full at write " << n;
        EXPECT_EQ(bank_text(), want) << "disk full at write " << n;
        EXPECT_EQ(ledger_faults(), "");
        errors.clear();
        return !HasFailure();
    });
    EXPECT_GT(trials, 3);
}

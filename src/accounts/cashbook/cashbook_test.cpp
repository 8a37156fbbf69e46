// The cash book's entries: each a party line and its cash line in the
// day's voucher "CB "+YYMMDD, balances in step, the day's opening and
// closing cash over every series, two stations saving one day at once, and
// a saving process killed half way.
#include "accounts/cashbook/cashbook.h"

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "accounts/journal.h"
#include "accounts/journal_testkit.h"
#include "accounts/testkit.h"
#include "platform/os/writefault/writefault.h"

using namespace accountstest;
namespace cb = accounts::cashbook;

namespace {

class CashBook : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        account("CASH", -5000);  // cash in hand 5000
        for (const char* c : {"P1", "P 2", "SALARY"}) account(c);
        set_global("CASH"_sym, Value("CASH"));
    }
    static cb::EntryInput in(bool receipt, const char* account, double amount, const char* ref = "",
                             const char* narration = "Cash") {
        return {receipt, account, amount, ref, narration};
    }
    std::string save(const Value& day, const cb::EntryInput& e, const cb::Entry& read = {}) {
        std::string out, error;
        EXPECT_TRUE(cb::save_entry(day, read, e, &error, &out)) << error;
        return out;
    }
    // The entry of that item number as the day's list reads it now.
    cb::Entry entry(const Value& day, const std::string& serial) {
        for (const cb::Entry& e : cb::day_entries(day))
            if (e.serial == serial) return e;
        ADD_FAILURE() << "no entry " << serial;
        cb::Entry none;
        none.serial = serial;
        return none;
    }
    const Value day = date(2025, 6, 14);
};

}  // namespace

TEST_F(CashBook, EntriesArePairsOfLinesInTheDaysVoucher) {
    EXPECT_EQ(cb::day_number(day), "250614");
    const std::string r = save(day, in(true, "P1", 100, "R-7", "Received from shop"));
    EXPECT_EQ(r, serial(128, 130));
    const std::string p = save(day, in(false, "P 2", 40));
    EXPECT_EQ(p, serial(128, 132));
    EXPECT_EQ(ledger_text(),
              "CB |250614|128,130|P1|100.00|Received from shop|\n"
              "CB |250614|128,131|CASH|-100.00|Received from shop|\n"
              "CB |250614|128,132|P 2|-40.00|Cash|\n"
              "CB |250614|128,133|CASH|40.00|Cash|\n");
    EXPECT_DOUBLE_EQ(balance("P1"), 100);
    EXPECT_DOUBLE_EQ(balance("P 2"), -40);
    EXPECT_DOUBLE_EQ(balance("CASH"), -5060);
    const auto e = cb::day_entries(day);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].account, "P1     ");
    EXPECT_EQ(rt::rtrim(e[0].ref), "R-7");
    EXPECT_DOUBLE_EQ(e[0].amount, 100);
    EXPECT_DOUBLE_EQ(e[1].amount, -40);
    const auto b = cb::day_balances(day);
    EXPECT_DOUBLE_EQ(b.opening, 5000);
    EXPECT_DOUBLE_EQ(b.closing, 5060);
    EXPECT_DOUBLE_EQ(b.current, -5060);
    EXPECT_EQ(ledger_faults(), "");
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(CashBook, ChangingAnEntryKeepsItsItemNumbersAndMovesBothBalances) {
    const std::string r = save(day, in(true, "P1", 80));
    save(day, in(false, "SALARY", 30));
    EXPECT_EQ(save(day, in(true, "P1", 100, "", "Corrected"), entry(day, r)), r);
    EXPECT_DOUBLE_EQ(balance("P1"), 100);
    EXPECT_DOUBLE_EQ(balance("CASH"), -5070);
    EXPECT_DOUBLE_EQ(cb::day_balances(day).closing, 5070);
    // Another account takes the amount over.
    save(day, in(true, "P 2", 100), entry(day, r));
    EXPECT_DOUBLE_EQ(balance("P1"), 0);
    EXPECT_DOUBLE_EQ(balance("P 2"), 100);
    EXPECT_NE(ledger_text().find("CB |250614|128,130|P 2|100.00|Cash|"), std::string::npos) << ledger_text();
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(CashBook, RemovingEntriesGivesTheBalancesBack) {
    const std::string r = save(day, in(true, "P1", 80));
    const std::string p = save(day, in(false, "SALARY", 30));
    ASSERT_TRUE(cb::remove_entry(day, entry(day, r)));
    EXPECT_DOUBLE_EQ(balance("P1"), 0);
    EXPECT_DOUBLE_EQ(balance("CASH"), -4970);
    EXPECT_DOUBLE_EQ(cb::day_balances(day).closing, 4970);
    // The next entry still follows the highest item number left.
    EXPECT_EQ(save(day, in(true, "P1", 5)), serial(128, 134));
    ASSERT_TRUE(cb::remove_entry(day, entry(day, p)));
    ASSERT_TRUE(cb::remove_entry(day, entry(day, serial(128, 134))));
    EXPECT_EQ(ledger_text(), "");
    EXPECT_DOUBLE_EQ(balance("CASH"), -5000);
    EXPECT_DOUBLE_EQ(balance("SALARY"), 0);
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(CashBook, TheDaysBalancesCountCashLinesOfEverySeries) {
    // A cash payment voucher the day before and one of the day itself.
    ASSERT_TRUE(LEDGERPOST({Value("PY "), Value(3), date(2025, 6, 13), Value(rt::Array{Value("SALARY"), Value("CASH")}),
                            Value(rt::Array{Value(-700.0), Value(700.0)})}));
    ASSERT_TRUE(LEDGERPOST({Value("PY "), Value(4), day, Value(rt::Array{Value("SALARY"), Value("CASH")}),
                            Value(rt::Array{Value(-50.0), Value(50.0)})}));
    save(date(2025, 6, 15), in(true, "P1", 10));
    auto b = cb::day_balances(day);
    EXPECT_DOUBLE_EQ(b.opening, 4300);
    EXPECT_DOUBLE_EQ(b.closing, 4250);
    EXPECT_TRUE(cb::day_entries(day).empty());
    // A day with nothing at all: opening equals closing.
    b = cb::day_balances(date(2025, 6, 1));
    EXPECT_DOUBLE_EQ(b.opening, 5000);
    EXPECT_DOUBLE_EQ(b.closing, 5000);
}

TEST_F(CashBook, RefusedEntriesWriteNothing) {
    const struct {
        cb::EntryInput e;
        const char* message;
    } cases[] = {
        {in(true, "       ", 10), "Empty Account Code"},
        {in(true, "P1", 0), "Nil Amount"},
        {in(true, "P1", 0.004), "Nil Amount"},
        {in(false, "CASH", 10), "Please Change Account"},
        {in(true, "NOSUCH", 10), nullptr},  // the chart lacks it
        // A debit of a billion does not fit the ledger's amount with its sign.
        {in(false, "P1", 1000000000), "Invalid Value in Credit/Debit Amount Field\r\nAn amount must be below 1,000,000,000.00."},
        {in(true, "P1", 999999999.995), "Invalid Value in Credit/Debit Amount Field\r\nAn amount must be below 1,000,000,000.00."},
    };
    for (const auto& c : cases) {
        ui.shown.clear();
        std::string error;
        EXPECT_FALSE(cb::save_entry(day, {}, c.e, &error)) << c.e.account;
        if (c.message) {
            EXPECT_EQ(error, c.message);
        }
        EXPECT_EQ(ui.count("error"), 1u) << c.e.account;
    }
    // A date outside the company's financial year, when the window let it by.
    set_global("STARTFY"_sym, date(2025, 4, 1));
    set_global("ENDFY"_sym, date(2026, 3, 31));
    ui.shown.clear();
    std::string error;
    EXPECT_FALSE(cb::save_entry(date(2025, 3, 31), {}, in(true, "P1", 10), &error));
    EXPECT_EQ(error, "Invalid Date. Date out of financial year.");
    EXPECT_EQ(ledger_text(), "");
    EXPECT_DOUBLE_EQ(balance("CASH"), -5000);
    ui.shown.clear();
    // The largest amount the ledger holds goes in whole on both sides.
    save(day, in(true, "P1", 999999999.99));
    EXPECT_EQ(ledger_text(),
              "CB |250614|128,130|P1|999999999.99|Cash|\n"
              "CB |250614|128,131|CASH|-999999999.99|Cash|\n");
    EXPECT_EQ(ledger_faults(), "");
}

// A signed amount handed to the data layer is refused on either side,
// never turned into an entry of the other side: the day's voucher and
// both balances stay as they were on disk.
TEST_F(CashBook, ANegativeAmountIsRefusedOnEitherSide) {
    save(day, in(true, "P1", 100));
    const auto ledger_before = testkit::rows_by_dbfread(dir.file("GRLEDGER.DBF"), "GLVHNO,GLACISNO,GLAMOUNT");
    const auto chart_before = testkit::rows_by_dbfread(dir.file("ACCOUNT.DBF"), "ACISNO,ACCURBAL");
    for (const bool receipt : {false, true}) {
        ui.shown.clear();
        std::string error;
        EXPECT_FALSE(cb::save_entry(day, {}, in(receipt, "P 2", -40), &error)) << receipt;
        EXPECT_EQ(error, "Invalid Value in Credit/Debit Amount Field\r\nAn amount may not be below zero.");
        ASSERT_EQ(ui.count("error"), 1u);
        EXPECT_EQ(ui.shown.back().text, error);
        // Nor may a change of the day's entry turn it round.
        ui.shown.clear();
        EXPECT_FALSE(cb::save_entry(day, entry(day, serial(128, 130)), in(receipt, "P1", -100), &error)) << receipt;
        EXPECT_EQ(ui.count("error"), 1u);
    }
    ui.shown.clear();
    if (ledger_before) {
        EXPECT_EQ(testkit::rows_by_dbfread(dir.file("GRLEDGER.DBF"), "GLVHNO,GLACISNO,GLAMOUNT"), ledger_before);
        EXPECT_EQ(testkit::rows_by_dbfread(dir.file("ACCOUNT.DBF"), "ACISNO,ACCURBAL"), chart_before);
        EXPECT_EQ(ledger_before->size(), 2u);
    }
    EXPECT_DOUBLE_EQ(balance("P 2"), 0);
    EXPECT_DOUBLE_EQ(balance("P1"), 100);
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(CashBook, APaymentLeavingCashInCreditIsSavedWithAWarning) {
    save(day, in(false, "SALARY", 6000));
    EXPECT_DOUBLE_EQ(balance("CASH"), 1000);
    ASSERT_EQ(ui.count("info"), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Cash Balance");
    EXPECT_EQ(ui.shown[0].text.rfind("Negative Cash Balance ", 0), 0u) << ui.shown[0].text;
    ui.shown.clear();
}

TEST_F(CashBook, TwoStationsSavingOneDayLoseNothing) {
    OtherWriters others;  // the other station writes the same accounts meanwhile
    constexpr int kEach = 12;
    auto station = [&](const char* account) {
        return testkit::spawn([&] {
            for (int i = 0; i < kEach; ++i)
                if (!cb::save_entry(day, {}, in(true, account, 1 + i))) return 1;
            return 0;
        });
    };
    const pid_t a = station("P1"), b = station("P 2");
    EXPECT_EQ(testkit::wait_for(a), 0);
    EXPECT_EQ(testkit::wait_for(b), 0);
    const auto e = cb::day_entries(day);
    EXPECT_EQ(e.size(), 2u * kEach);
    EXPECT_DOUBLE_EQ(balance("P1"), 78);
    EXPECT_DOUBLE_EQ(balance("P 2"), 78);
    EXPECT_DOUBLE_EQ(balance("CASH"), -5156);
    EXPECT_EQ(ledger_faults(), "");
}

// A full disk while another station's voucher waits in the journal its
// writer left when it died: the clerk saving or removing an entry is told
// once, of his own entry; the other voucher is finished quietly when the
// disk has room again (its journal then goes, and no journal is left in
// the company folder but this station's own, empty).
TEST_F(CashBook, AFullDiskTellsTheClerkOfHisOwnEntryOnly) {
    const std::string first = save(day, in(true, "P1", 100));
    auto files_ending = [&](const std::string& end) {
        std::vector<std::string> out;
        if (DIR* d = ::opendir(dir.str().c_str())) {
            while (const dirent* e = ::readdir(d))
                if (std::string(e->d_name).ends_with(end)) out.push_back(e->d_name);
            ::closedir(d);
        }
        return out;
    };
    for (const bool removal : {false, true}) {
        SCOPED_TRACE(removal ? "removal" : "save");
        // Another station's voucher, its writer dead once its journal was whole.
        accounts::PostVoucher other;
        other.series = "JV ";
        other.number = "000009";
        other.date = day;
        other.lines = {{serial(128, 129), "P 2    ", -50, "RENT", "", Value::empty_date(), true},
                       {serial(128, 130), "SALARY ", 50, "RENT", "", Value::empty_date(), true}};
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            accounts::Journal dead(other, {}, {});
            ::_exit(dead.ok() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_EQ(accountstest::journals_left_in(dir.str()).size(), 1u);
        const std::string before = ledger_text();
        std::string error;
        writefault::arm(dir.str(), 1, writefault::Mode::Full);
        const bool done =
            removal ? cb::remove_entry(day, entry(day, first), &error) : cb::save_entry(day, {}, in(false, "SALARY", 30), &error);
        writefault::disarm();
        EXPECT_FALSE(done);
        ASSERT_EQ(ui.shown.size(), 1u) << ui.shown[0].text << "\n" << ui.shown.back().text;
        EXPECT_EQ(ui.shown[0].text, error);
        EXPECT_EQ(error.find("JV-000009"), std::string::npos) << error;
        EXPECT_NE(error.find("CB-250614"), std::string::npos) << error;
        ui.shown.clear();
        errors.clear();
        accounts::finish_cut_short_on_opening();
        EXPECT_TRUE(ui.shown.empty()) << ui.shown[0].text;
        EXPECT_TRUE(errors.empty()) << errors[0].text();
        EXPECT_NE(ledger_text().find("JV |000009|"), std::string::npos) << "the other station's voucher is written";
        EXPECT_EQ(ledger_faults(), "");
        EXPECT_EQ(accountstest::journals_left_in(dir.str()), std::vector<std::string>{});
        EXPECT_EQ(files_ending(".NEW").size(), 0u);
        (void)before;
        // Undone for the next turn.
        accounts::LedgerSession s;
        ASSERT_TRUE(s.remove("JV ", "000009"));
    }
}

TEST_F(CashBook, ASaveKilledHalfWayLeavesTheDayWhole) {
    for (int i = 0; i < 5; ++i) save(day, in(true, "P1", 10));
    // A station changing and adding entries over and over, killed at
    // moments spread over its saves.
    for (int delay_ms : {3, 11, 27, 45}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int round = 1;; ++round) {
                for (const cb::Entry& e : cb::day_entries(day))
                    if (e.serial == serial(128, 130)) cb::save_entry(day, e, in(true, "P 2", round));
                cb::save_entry(day, {}, in(false, "SALARY", 1));
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        {
            accounts::LedgerSession s;
            accounts::finish_cut_short(s);
        }
        EXPECT_EQ(ledger_faults(), "") << delay_ms;
        // Every entry still has its cash line.
        double parties = 0;
        for (const auto& e : cb::day_entries(day)) parties += e.amount;
        EXPECT_DOUBLE_EQ(cb::day_balances(day).closing - cb::day_balances(day).opening, parties) << delay_ms;
    }
}

// A window that listed an entry another station then removed, or changed,
// writes nothing over what it did not read: the other clerk's entry made
// meanwhile keeps an item number of its own and stands as he saved it.
TEST_F(CashBook, AStaleWindowNeverWritesOverAnotherClerksEntry) {
    // Another station's writes, from a process of its own.
    auto elsewhere = [&](const std::function<bool()>& write) {
        EXPECT_EQ(testkit::wait_for(testkit::spawn([&] { return write() ? 0 : 1; })), 0);
    };
    const Value other_day = date(2025, 6, 15);
    save(day, in(false, "SALARY", 30));
    save(day, in(true, "P1", 100, "R-1", "First"));
    save(other_day, in(true, "P1", 40, "", "Only"));
    // The first station's list; the second removes the entry, the day's
    // last (and the other day's only one), and a third clerk saves one.
    const cb::Entry e1 = cb::day_entries(day).back(), only = cb::day_entries(other_day).front();
    elsewhere([&] { return cb::remove_entry(day, e1) && cb::remove_entry(other_day, only); });
    std::string e2, e3;
    elsewhere([&] {
        return cb::save_entry(day, {}, in(true, "P 2", 222.22, "R-2", "Second"), nullptr, &e2) && e2 != e1.serial &&
               cb::save_entry(other_day, {}, in(false, "SALARY", 7), nullptr, &e3) && e3 != only.serial;
    });
    EXPECT_EQ(cb::day_entries(day).back().serial, serial(128, 134)) << "an item number once given is given again";
    EXPECT_EQ(cb::day_entries(other_day).front().serial, serial(128, 132));
    const std::string e2_text = "CB |250614|128,134|P 2|222.22|Second|\n"
                                "CB |250614|128,135|CASH|-222.22|Second|\n";
    ASSERT_NE(ledger_text().find(e2_text), std::string::npos) << ledger_text();

    // The first station changes the entry its list still shows: refused in
    // words; its removal finds the entry gone, and touches no other.
    std::string error;
    ui.shown.clear();
    EXPECT_FALSE(cb::save_entry(day, e1, in(true, "P1", 90, "R-1", "First"), &error));
    EXPECT_EQ(error, "The entry was changed or removed at another station: it was not saved.");
    EXPECT_EQ(ui.count("error"), 1u);
    ui.shown.clear();
    EXPECT_TRUE(cb::remove_entry(day, e1, &error)) << error;
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_NE(ledger_text().find(e2_text), std::string::npos) << ledger_text();

    // An entry changed at another station after the list was read: in its
    // account, amount, reference or narration alone.
    const cb::Entry listed = cb::day_entries(day).back();
    const cb::EntryInput changes[] = {in(true, "P1", 222.22, "R-2", "Second"), in(true, "P 2", 222.23, "R-2", "Second"),
                                      in(true, "P 2", 222.22, "R-3", "Second"), in(true, "P 2", 222.22, "R-2", "Later")};
    for (const cb::EntryInput& c : changes) {
        SCOPED_TRACE(c.account + " " + std::to_string(c.amount) + " " + c.ref + " " + c.narration);
        elsewhere([&] { return cb::save_entry(day, cb::day_entries(day).back(), c); });
        const std::string stands = ledger_text();
        EXPECT_FALSE(cb::save_entry(day, listed, in(false, "SALARY", 5), &error));
        EXPECT_EQ(error, "The entry was changed or removed at another station: it was not saved.");
        EXPECT_FALSE(cb::remove_entry(day, listed, &error));
        EXPECT_EQ(error, "The entry was changed or removed at another station: it was not removed.");
        EXPECT_EQ(ui.count("error"), 2u);
        ui.shown.clear();
        EXPECT_EQ(ledger_text(), stands);
        elsewhere([&] { return cb::save_entry(day, cb::day_entries(day).back(), in(true, "P 2", 222.22, "R-2", "Second")); });
    }
    // Read again, the entry is written.
    EXPECT_TRUE(cb::save_entry(day, cb::day_entries(day).back(), in(true, "P 2", 200, "R-2", "Second"), &error)) << error;
    EXPECT_DOUBLE_EQ(balance("P 2"), 200);
    EXPECT_DOUBLE_EQ(balance("P1"), 0);
    EXPECT_DOUBLE_EQ(balance("SALARY"), -37);
    EXPECT_DOUBLE_EQ(balance("CASH"), -5000 + 30 - 200 + 7);
    EXPECT_EQ(ledger_faults(), "");
}

// A list read once another station's save of the day was killed half way
// (its lines appended, before each took its item number back) lists the
// day as that save leaves it when finished: every entry under its own item
// number. Removed or changed from that list, the entry is what the clerk
// asked for; never answered done while it stands.
TEST_F(CashBook, AListReadAfterASaveKilledHalfWayNamesEachEntryByItsOwnNumber) {
    const std::string gone = save(day, in(true, "P1", 10, "R-1", "First"));
    const std::string kept = save(day, in(true, "P 2", 20, "R-2", "Second"));
    ASSERT_TRUE(cb::remove_entry(day, entry(day, gone)));
    {
        testkit::StoppedWriter w("written", [&] { return cb::save_entry(day, {}, in(false, "SALARY", 30, "P-3", "Third")) ? 0 : 1; });
        ASSERT_TRUE(w.stopped());
        w.kill();
    }
    std::map<std::string, cb::Entry> listed;  // by reference
    for (const cb::Entry& e : cb::day_entries(day)) listed[rt::rtrim(e.ref)] = e;
    ASSERT_EQ(listed.size(), 2u) << ledger_text();
    EXPECT_EQ(listed["R-2"].serial, kept);
    EXPECT_EQ(rt::rtrim(listed["R-2"].narration), "Second");
    EXPECT_EQ(listed["P-3"].serial, serial(128, 134));
    EXPECT_EQ(rt::rtrim(listed["P-3"].narration), "Third");
    std::string error;
    ui.shown.clear();
    EXPECT_TRUE(cb::remove_entry(day, listed["R-2"], &error)) << error;
    EXPECT_TRUE(cb::save_entry(day, listed["P-3"], in(false, "SALARY", 35, "P-3", "Third"), &error)) << error;
    EXPECT_TRUE(ui.shown.empty()) << ui.shown[0].text;
    EXPECT_EQ(ledger_text(), "CB |250614|128,134|SALARY|-35.00|Third|\n"
                             "CB |250614|128,135|CASH|35.00|Third|\n");
    EXPECT_DOUBLE_EQ(balance("P 2"), 0);
    EXPECT_DOUBLE_EQ(balance("SALARY"), -35);
    EXPECT_DOUBLE_EQ(balance("CASH"), -5000 + 35);
    EXPECT_EQ(ledger_faults(), "");
}

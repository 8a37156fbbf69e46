// Vouchers from daily-expense templates: the dates of a run, the split of a
// typed amount, the vouchers written (header, lines, balances, numbers),
// two stations generating in one series, and a run killed half way.
#include "accounts/expenses/generator.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "accounts/interest/debitnotes.h"
#include "accounts/tax/vatpayment.h"
#include "accounts/postingoffice_testkit.h"
#include "accounts/tds/tdsentry.h"
#include "accounts/testkit.h"
#include "accounts/vouchers/entry.h"
#include "accounts/vouchers/trialkit.h"
#include "core/globaltable.h"
#include "core/quietsharing.h"
#include "core/register.h"
#include "tables/accounts/ledgertexts.h"
#include "tables/kit/byname.h"

using namespace accountstest;
namespace ex = accounts::expenses;

namespace {

int32_t expense_day(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }
std::string shown(int32_t d) { return rt::dtoc(d, "DD/MM/YYYY"); }
std::string shown(const std::vector<int32_t>& ds) {
    std::string out;
    for (int32_t d : ds) out += (out.empty() ? "" : " ") + shown(d);
    return out;
}

class Generator : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* cls : {"VHEADER", "DLYEXHDR", "DLYEXDTL"}) check(cls);
        for (const char* c : {"CASH", "TEA", "PETROL", "STAT ON"}) account(c);
    }
    void TearDown() override {
        GLOBALCLOSE();
        PostingFixture::TearDown();
    }
    void add_template(long no, const char* account, const char* side, const char* remark,
                      std::vector<ex::TemplateLine> lines, double total = -1) {
        double sum = 0;
        for (auto& l : lines) sum += l.amount;
        auto h = open("DLYEXHDR");
        add(*h, {{"DLYENTRYNO", Value(static_cast<double>(no))},
                 {"DLYENTRYDT", date(2025, 4, 1)},
                 {"DLYACISNO", Value(account)},
                 {"DLYTOTAMT", Value(total < 0 ? sum : total)},
                 {"DLYCRDR", Value(side)},
                 {"DLYREMARK", Value(remark)}});
        h->CLOSE();
        auto d = open("DLYEXDTL");
        for (auto& l : lines)
            add(*d, {{"EXENTRYNO", Value(static_cast<double>(no))},
                     {"EXACISNO", Value(l.account)},
                     {"EXAMOUNT", Value(l.amount)},
                     {"EXREMARK", Value(l.remark)}});
        d->CLOSE();
    }
    // "series|number|date|ref|amount" of every voucher header in key order.
    std::string headers() {
        auto h = open("VHEADER");
        h->lib_setorder(Value("VH_SR"));
        std::string out;
        for (h->go_top(); !h->eof(); h->skip(1)) {
            char amt[32];
            std::snprintf(amt, sizeof amt, "%.2f", number(*h, "VHAMOUNT"));
            out += text(*h, "VHVTSERIES") + "|" + text(*h, "VHNO") + "|" + shown(h->get("VHDATE"_sym).date_value()) +
                   "|" + text(*h, "VHREFVNO") + "|" + amt + "\n";
        }
        h->CLOSE();
        return out;
    }
    bool journal_left() {
        bool found = false;
        if (DIR* d = ::opendir(dir.str().c_str())) {
            while (const dirent* e = ::readdir(d)) found = found || std::string(e->d_name).rfind("DLYGEN", 0) == 0;
            ::closedir(d);
        }
        return found;
    }
    // The vouchers a run's journal names so far (a line each, written
    // before its voucher).
    long journal_lines() {
        long lines = 0;
        if (DIR* d = ::opendir(dir.str().c_str())) {
            while (const dirent* e = ::readdir(d)) {
                const std::string name = e->d_name;
                if (name.rfind("DLYGEN", 0) != 0) continue;
                std::ifstream f(dir.str() + "/" + name, std::ios::binary);
                lines += static_cast<long>(std::count(std::istreambuf_iterator<char>(f), {}, '\n'));
            }
            ::closedir(d);
        }
        return lines;
    }
    // The runs of four stations claiming numbers of one series by every writer (below): the faulty runs.
    int claiming_runs(const office::RunShape& shape);
};

}  // namespace

TEST(ExpenseDates, DailyRunsSkipSundaysAndHolidays) {
    EXPECT_EQ(shown(ex::daily_dates(expense_day(2026, 1, 24), expense_day(2026, 1, 27))), "24/01/2026 27/01/2026");
    EXPECT_EQ(shown(ex::daily_dates(expense_day(2025, 8, 14), expense_day(2025, 8, 16))), "14/08/2025 16/08/2025");
    EXPECT_TRUE(ex::daily_dates(expense_day(2026, 1, 27), expense_day(2026, 1, 24)).empty());
    EXPECT_TRUE(ex::is_holiday(expense_day(2024, 10, 2)));
    EXPECT_FALSE(ex::is_holiday(expense_day(2024, 10, 3)));
}

TEST(ExpenseDates, MonthlyDatesMoveBackOffSundaysAndHolidays) {
    const auto months = ex::financial_months(expense_day(2025, 4, 1));
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months[0].text, "APR 2025");
    EXPECT_EQ(months[9].text, "JAN 2026");
    EXPECT_EQ(months[11].text, "MAR 2026");
    EXPECT_EQ(shown(months[10].last), "28/02/2026");
    EXPECT_EQ(shown(months[8].last), "31/12/2025");
    const struct {
        int month_index, day;
        const char* date;
    } cases[] = {
        {0, 31, "30/04/2025"},                        // April is shorter
        {9, 26, "24/01/2026"},                        // 26/01 a holiday, the 25th a Sunday
        {5, 2, "02/09/2025"},                         // a Tuesday stays
        {6, 2, "01/10/2025"},                         // 02/10 a holiday, 01/10 a Wednesday
        {1, 1, "01/05/2025"},  {2, 1, "31/05/2025"},  // 01/06/2025 is a Sunday: the month before
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown(ex::monthly_date(months[c.month_index], c.day)), c.date) << c.month_index << "/" << c.day;
    // 26/01/2025 is a Sunday itself.
    EXPECT_EQ(shown(ex::monthly_date(ex::financial_months(expense_day(2024, 4, 1))[9], 26)), "25/01/2025");
    auto ticked = months;
    for (auto& m : ticked) m.selected = m.month == 4 || m.month == 6;
    EXPECT_EQ(shown(ex::monthly_dates(ticked, 1)), "01/04/2025 31/05/2025");
}

TEST(ExpenseSplit, ATypedAmountIsSpreadInWholeRupees) {
    ex::Template t;
    t.total = 1500;
    t.lines = {{"A", 500, ""}, {"B", 700, ""}, {"C", 300, ""}};
    auto s = ex::split_amount(t, 1000);
    EXPECT_EQ(s[0].amount, 333);
    EXPECT_EQ(s[1].amount, 466);
    EXPECT_EQ(s[2].amount, 201);
    t.total = 300;
    t.lines = {{"A", 100, ""}, {"B", 100, ""}, {"C", 100, ""}};
    s = ex::split_amount(t, 100);
    EXPECT_EQ(s[0].amount, 33);
    EXPECT_EQ(s[1].amount, 33);
    EXPECT_EQ(s[2].amount, 34);
}

TEST_F(Generator, TemplateNumbersFollowTheLastTemplate) {
    EXPECT_EQ(ex::next_template_number(), 1);
    for (long n = 1; n <= 5; ++n) add_template(n, "CASH", "C", "Tea", {{"TEA", 10, ""}});
    EXPECT_EQ(ex::next_template_number(), 6);
    ex::Template t;
    ASSERT_TRUE(ex::read_template(3, t));
    EXPECT_EQ(t.lines.size(), 1u);
    EXPECT_FALSE(ex::read_template(9, t));
}

TEST_F(Generator, EachDateGetsAWholeVoucherWithTheNextNumber) {
    add_template(12, "CASH", "C", "Daily expenses", {{"TEA", 120, "Tea for staff"}, {"PETROL", 380, "Daily expenses"}});
    ASSERT_TRUE(LEDGERPOST({Value("PY "), Value(7), date(2025, 4, 2), Value(rt::Array{Value("TEA"), Value("CASH")}),
                            Value(rt::Array{Value(-5.0), Value(5.0)})}));
    auto h = open("VHEADER");
    add(*h, {{"VHVTSERIES", Value("PY ")}, {"VHNO", Value("000007")}, {"VHDATE", date(2025, 4, 2)}});
    h->CLOSE();
    std::string error;
    EXPECT_EQ(ex::generate(12, "PY", ex::daily_dates(expense_day(2026, 1, 24), expense_day(2026, 1, 27)), 0, &error), 2)
        << error;
    EXPECT_EQ(headers(),
              "PY |000007|02/04/2025|          |0.00\n"
              "PY |000008|24/01/2026|ACV-000012|500.00\n"
              "PY |000009|27/01/2026|ACV-000012|500.00\n");
    const std::string l = ledger_text();
    // Lines whose remark is the voucher's narration show that narration.
    EXPECT_NE(l.find("PY |000008|128,128|CASH|500.00||"), std::string::npos) << l;
    EXPECT_NE(l.find("PY |000008|128,129|TEA|-120.00|Tea for staff|"), std::string::npos) << l;
    EXPECT_NE(l.find("PY |000009|128,130|PETROL|-380.00||"), std::string::npos) << l;
    auto g = open("GRLEDGER");
    g->lib_setorder(Value("GL_SR"));
    ASSERT_TRUE(g->seek(Value("PY 000009" + serial(128, 130)), false));
    EXPECT_EQ(rt::rtrim(tables::accounts::line_narration(*g)), "Daily expenses");
    g->CLOSE();
    EXPECT_DOUBLE_EQ(balance("CASH"), 1000 + 5);
    EXPECT_DOUBLE_EQ(balance("PETROL"), -760);
    EXPECT_EQ(ledger_faults(), "");
    EXPECT_FALSE(journal_left());
}

// A series holding a quote numbers after its own last voucher: it is
// compared as a value, never put into an expression.
TEST_F(Generator, ASeriesWithAQuoteNumbersAfterItsLastVoucher) {
    add_template(4, "CASH", "C", "Tea", {{"TEA", 10, ""}});
    auto h = open("VHEADER");
    add(*h, {{"VHVTSERIES", Value("'  ")}, {"VHNO", Value("000004")}, {"VHDATE", date(2025, 4, 2)}});
    h->CLOSE();
    std::string error;
    EXPECT_EQ(ex::generate(4, "'", {expense_day(2025, 5, 5)}, 0, &error), 1) << error;
    EXPECT_NE(headers().find("'  |000005|05/05/2025|ACV-000004|10.00\n"), std::string::npos) << headers();
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(Generator, ATypedAmountAndTheDebitSide) {
    add_template(3, "STAT ON", "D", "Stationery", {{"TEA", 500, ""}, {"PETROL", 700, ""}, {"CASH", 300, ""}});
    EXPECT_EQ(ex::generate(3, "JV", {expense_day(2025, 5, 5)}, 1000), 1);
    EXPECT_EQ(headers(), "JV |000001|05/05/2025|ACV-000003|1000.00\n");
    EXPECT_DOUBLE_EQ(balance("STAT ON"), -1000);
    EXPECT_DOUBLE_EQ(balance("TEA"), 333);
    EXPECT_DOUBLE_EQ(balance("PETROL"), 466);
    EXPECT_DOUBLE_EQ(balance("CASH"), 201);
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(Generator, RefusedRunsWriteNothing) {
    add_template(1, "CASH", "C", "Out of step", {{"TEA", 100, ""}}, 150);  // total is not the lines' sum
    add_template(2, "CASH", "C", "Unknown account", {{"NOSUCH", 100, ""}});
    std::string error;
    EXPECT_EQ(ex::generate(1, "PY", {expense_day(2025, 5, 5)}, 0, &error), -1);
    EXPECT_EQ(error, "The lines of template 1 add up to 100.00, not to its amount 150.00: no voucher was made.");
    EXPECT_EQ(ex::generate(1, "  ", {expense_day(2025, 5, 5)}, 100), -1);
    EXPECT_EQ(ex::generate(2, "PY", {expense_day(2025, 5, 5), expense_day(2025, 5, 6)}, 0), -1);
    EXPECT_EQ(ui.count("error"), 3u);
    ui.shown.clear();
    // A template that is not there makes no voucher and is no error.
    EXPECT_EQ(ex::generate(0, "PY", {expense_day(2025, 5, 5)}, 0), 0);
    EXPECT_EQ(headers(), "");
    EXPECT_EQ(ledger_text(), "");
    EXPECT_FALSE(journal_left());
    EXPECT_DOUBLE_EQ(balance("CASH"), 0);
}

TEST_F(Generator, TwoStationsGeneratingInOneSeriesNeverShareANumber) {
    OtherWriters others;  // the other station writes the same accounts meanwhile
    add_template(1, "CASH", "C", "Tea", {{"TEA", 10, ""}});
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    auto station = [&] {
        return testkit::spawn([&] {
            char c;
            if (::read(go[0], &c, 1) != 1) return 3;
            if (!GLOBALOPEN()) return 1;
            std::string error;
            const int n =
                ex::generate(1, "PY", ex::daily_dates(expense_day(2025, 6, 2), expense_day(2025, 6, 21)), 0, &error);
            GLOBALCLOSE();
            if (n != 18) std::fprintf(stderr, "station %d made %d vouchers: %s\n", int(::getpid()), n, error.c_str());
            return n == 18 ? 0 : 10 + n;
        });
    };
    const pid_t a = station(), b = station();
    // This station opens the company first (and keeps the table open):
    // the stations' processes each open their own.
    ASSERT_TRUE(GLOBALOPEN());
    ASSERT_EQ(::write(go[1], "gg", 2), 2);
    EXPECT_EQ(testkit::wait_for(a), 0);
    EXPECT_EQ(testkit::wait_for(b), 0);
    auto h = open("VHEADER");
    std::set<std::string> numbers;
    long rows = 0;
    for (h->go_top(); !h->eof(); h->skip(1), ++rows) numbers.insert(text(*h, "VHNO"));
    h->CLOSE();
    EXPECT_EQ(rows, 36);
    EXPECT_EQ(numbers.size(), 36u);
    EXPECT_DOUBLE_EQ(balance("CASH"), 360);
    EXPECT_EQ(ledger_faults(), "");
}

// A VAT payment stopped once it has chosen its number and written its
// journal; the generator makes a voucher of the same series meanwhile and
// the payment goes on: each stands whole under a number of its own, the
// generator's passing over the number the payment claimed.
TEST_F(Generator, AVatPaymentStoppedAfterChoosingItsNumberKeepsItFromTheGenerator) {
    OtherWriters others;  // the other station writes the same accounts meanwhile
    add_template(1, "CASH", "C", "Tea", {{"TEA", 10, ""}});
    for (const char* c : {"SBI", "VPAYAC", "INTREST"}) account(c);
    set_global("INTRAC"_sym, Value("INTREST"));
    ASSERT_TRUE(GLOBALOPEN());  // the company's number table exists
    GLOBALCLOSE();
    accounts::tax::VatPayment p;
    p.series = "JV";
    p.bank = "SBI";
    p.remark = "VAT for April";
    p.from = expense_day(2025, 4, 1);
    p.to = expense_day(2025, 4, 30);
    p.due = expense_day(2025, 5, 15);
    p.deposit = 50000;
    testkit::StoppedWriter vat("journal", [&] {
        if (!GLOBALOPEN()) return 1;
        std::string number;
        return accounts::tax::make_vat_payment_voucher(p, number) ? 0 : 2;
    });
    ASSERT_TRUE(vat.stopped());
    const auto dates = ex::daily_dates(expense_day(2025, 6, 2), expense_day(2025, 6, 2));
    ASSERT_EQ(dates.size(), 1u);
    const pid_t generator = testkit::spawn([&] {
        if (!GLOBALOPEN()) return 1;
        std::string error;
        const int n = ex::generate(1, "JV", dates, 0, &error);
        if (n != 1) std::fprintf(stderr, "the generator made %d: %s\n", n, error.c_str());
        return n == 1 ? 0 : 10;
    });
    // The generator meets what the stopped payment holds; the payment
    // goes on while it waits.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(vat.go_on(), 0);
    EXPECT_EQ(testkit::wait_for(generator), 0);
    EXPECT_EQ(vouchers_by_number(), "JV |000001|1|000001|SBI,VPAYAC\nJV |000002|1|ACV-000001|CASH,TEA\n");
    EXPECT_DOUBLE_EQ(balance("SBI"), 50000);
    EXPECT_DOUBLE_EQ(balance("CASH"), 10);
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(Generator, ARunKilledHalfWayIsTakenOutByTheNextRun) {
    OtherWriters others;  // the killed run's half-made voucher is taken out
    add_template(4, "CASH", "C", "Tea", {{"TEA", 25, ""}, {"PETROL", 75, ""}});
    const auto dates = ex::daily_dates(expense_day(2025, 4, 1), expense_day(2026, 3, 31));
    // Killed between making its journal and naming it: nothing was noted,
    // and the file goes at the next run.
    {
        testkit::StoppedWriter w("run journal made", [&] { return ex::generate(4, "PY", dates, 0) > 0 ? 0 : 1; });
        ASSERT_TRUE(w.stopped());
        w.kill();
    }
    EXPECT_TRUE(journal_left());
    EXPECT_EQ(ex::undo_cut_short_runs(), 0);
    EXPECT_FALSE(journal_left()) << "the journal of a run killed making it stays";
    // Killed once the run has begun its first, its 30th and its 120th
    // voucher of the year's 365: counted in the journal, not timed, so a
    // fast run cannot end before it is killed.
    for (long begun : {1L, 30L, 120L}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ex::generate(4, "PY", dates, 0);
            ::_exit(0);
        }
        for (int i = 0; i < 100000 && journal_lines() < begun; ++i)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";
        EXPECT_GT(ex::undo_cut_short_runs(), 0) << begun;
        EXPECT_FALSE(journal_left());
        EXPECT_EQ(headers(), "") << begun;
        EXPECT_EQ(ledger_text(), "") << begun;
        EXPECT_EQ(ledger_faults(), "") << begun;
        EXPECT_DOUBLE_EQ(balance("CASH"), 0);
    }
    // A run that is not cut short writes every voucher.
    EXPECT_EQ(ex::generate(4, "PY", {expense_day(2025, 4, 1)}, 0), 1);
    EXPECT_EQ(headers(), "PY |000001|01/04/2025|ACV-000004|100.00\n");
}

namespace {

// What a run given a full disk from one write on did, in a child: what it
// answered and what the user was told (its boxes, the errors the program's
// handler showed, the error that broke it off).
struct FullDiskRun {
    bool reached = false;  // a write was refused before the run ended
    int made = -2;
    std::string told;
};

FullDiskRun run_on_full_disk(const std::string& folder, long from_write, bool breaking,
                             const std::vector<int32_t>& dates) {
    FullDiskRun r;
    int out[2];
    if (::pipe(out) != 0) return r;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        ::alarm(60);
        vouchertrials::Told user;
        core::UiScope telling(user);
        rt::ErrorHandlerScope handler([&user, breaking](rt::Error& e) -> Value {
            user.text += e.text() + "\n";
            if (breaking) throw e;
            return Value(false);
        });
        writefault::arm(folder, from_write, writefault::Mode::Full);
        int made = -2;
        try {
            made = ex::generate(4, "PY", dates, 0);
        } catch (const rt::Error& e) {
            user.text += e.text() + "\n";
        }
        const bool refused = writefault::refused();
        writefault::disarm();
        const std::string said = std::to_string(made) + "\n" + (refused ? "1" : "0") + "\n" + user.text;
        ::_exit(::write(out[1], said.data(), said.size()) == static_cast<ssize_t>(said.size()) ? 0 : 1);
    }
    ::close(out[1]);
    std::string said;
    char buf[4096];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    const size_t a = said.find('\n'), b = a == std::string::npos ? a : said.find('\n', a + 1);
    if (b == std::string::npos) return r;
    r.made = std::atoi(said.substr(0, a).c_str());
    r.reached = said.substr(a + 1, b - a - 1) == "1";
    r.told = said.substr(b + 1);
    return r;
}

}  // namespace

// A run of three vouchers given a full disk from each of its writes on,
// its errors answered (the run goes on) or the first one breaking it off:
// the company opened as the program opens it then holds every voucher of
// the run or none, and the run told the user which. None: it never
// promised them; all: it said so.
TEST_F(Generator, ADiskFullAtEachWriteLeavesTheRunWholeOrAbsentAndSaysWhich) {
    add_template(4, "CASH", "C", "Tea", {{"TEA", 25, ""}, {"PETROL", 75.5, ""}, {"STAT ON", 12, ""}});
    const std::vector<int32_t> dates{expense_day(2025, 4, 1), expense_day(2025, 4, 2), expense_day(2025, 4, 3)};
    GLOBALCLOSE();
    testkit::TempDir before_dir;
    vouchertrials::copy_folder(dir.str(), before_dir.str());
    const std::string before = headers() + ledger_text();
    ASSERT_EQ(ex::generate(4, "PY", dates, 0), 3);
    const std::string after = headers() + ledger_text();
    ASSERT_NE(after, before);
    ui.shown.clear();
    std::string found;
    int cuts = 0;
    for (bool breaking : {false, true}) {
        for (long n = 1;; ++n) {
            vouchertrials::copy_folder(before_dir.str(), dir.str());
            const FullDiskRun r = run_on_full_disk(dir.str(), n, breaking, dates);
            if (!r.reached) break;
            ++cuts;
            const std::string at = std::string(breaking ? "broken off" : "answered") + ", disk full at write " +
                                   std::to_string(n) + ": ";
            if (!vouchertrials::open_company()) {
                found += at + "the company did not open\n";
                continue;
            }
            ui.shown.clear();
            const std::string now = headers() + ledger_text();
            if (std::string f = ledger_faults(); !f.empty()) found += at + f;
            for (const std::string& j : vouchertrials::journals()) found += at + "journal " + j + " left\n";
            if (journal_left()) found += at + "the run's journal left\n";
            auto has = [&r](const char* words) { return r.told.find(words) != std::string::npos; };
            if (now == after) {
                if (r.made != 3 && !has(vouchertrials::kCompletedLater))
                    found += at + "every voucher written, but the run said " + std::to_string(r.made) + ":\n" +
                             r.told;
            } else if (now == before) {
                if (r.made > 0) found += at + "no voucher left, but the run said it made " + std::to_string(r.made) + "\n";
                if (has(vouchertrials::kCompletedLater)) found += at + "no voucher left, but told:\n" + r.told;
                if (r.told.empty()) found += at + "no voucher left and nothing said\n";
            } else {
                found += at + "the run is neither whole nor absent:\n" + now + "told:\n" + r.told;
            }
        }
    }
    EXPECT_EQ(found, "");
    EXPECT_GT(cuts, 20);
}

// A station clearing the journals of dead runs opens a live run's journal;
// the run ends whole (its journal taken away, its lock let go) and the
// same process begins its next run, whose journal takes the same name,
// before the station locks the file it opened. The journal of the next
// run is no dead run's: both runs' vouchers stand, and the station takes
// nothing out.
TEST_F(Generator, AJournalOpenedAsItsRunEndedIsNotTakenForTheNextRunsOfItsProcess) {
    OtherWriters others;  // the stations write one company
    add_template(1, "CASH", "C", "Tea", {{"TEA", 10, ""}});
    const auto dates = ex::daily_dates(expense_day(2025, 6, 2), expense_day(2025, 6, 2));
    ASSERT_EQ(dates.size(), 1u);
    // Stopped as each run, its voucher written, is about to take its
    // journal away.
    testkit::SteppedWriter station(
        [&] {
            const int first = ex::generate(1, "JV", dates, 0), second = ex::generate(1, "JV", dates, 0);
            return first == 1 && second == 1 ? 0 : 1;
        },
        false, "run journal removed#*");
    ASSERT_TRUE(station.stopped()) << "the first run did not come to the removal of its journal";
    ASSERT_TRUE(journal_left());
    testkit::StoppedWriter cleaner("run journal opened", [] { return ex::undo_cut_short_runs(); });
    ASSERT_TRUE(cleaner.stopped()) << "the cleaning station found no journal";
    station.next();  // the first run ends; the second writes its voucher
    ASSERT_TRUE(station.stopped()) << "the second run did not come to the removal of its journal";
    EXPECT_EQ(cleaner.go_on(), 0) << "the cleaning station took out the vouchers of a live run";
    EXPECT_TRUE(journal_left()) << "the live run's journal was taken away";
    station.next();
    EXPECT_FALSE(station.stopped());
    EXPECT_EQ(station.result(), 0);
    EXPECT_FALSE(journal_left());
    EXPECT_EQ(headers(), "JV |000001|02/06/2025|ACV-000001|10.00\nJV |000002|02/06/2025|ACV-000001|10.00\n");
    EXPECT_DOUBLE_EQ(balance("CASH"), 20);
    EXPECT_EQ(ledger_faults(), "");
}

// Every writer that claims the numbers of a series at once: four stations
// make VAT payments, TDS vouchers and interest debit notes, save vouchers
// under the number the entry window claims in the number table, and
// generate expense vouchers, all of "JV " (the journal type's series), and
// remove some they made, while one at a time is killed and started again
// (postingoffice_testkit.h), or without a kill. Each voucher stands once or
// not at all as its runs allow, under a number and a header of its own,
// with its own lines and amounts; and a voucher made afterwards takes a
// free number.
int Generator::claiming_runs(const office::RunShape& shape) {
    for (const char* cls : {"PDCHDR", "PDCDTL", "LINK", "CHQISSUE", "INTCRDR"}) check(cls);
    for (const char* c : {"SBI", "VPAYAC", "INTREST", "AC1", "AC2", "PTY01", "TDS PAY", "HECESS", "ECESS"}) account(c);
    set_global("INTRAC"_sym, Value("INTREST"));
    auto types = open("VNTYPE");
    add(*types, {{"VTSERIES", Value("JV ")}, {"VTNAME", Value("JOURNAL")}});
    types->CLOSE();
    add_template(1, "CASH", "C", "Tea", {{"TEA", 10, ""}});
    if (!GLOBALOPEN()) {
        ADD_FAILURE() << "the number table did not open";
        return 1;
    }
    office::NumberedOffice o;
    o.series = "JV ";
    o.draw = [this](const office::Pick& pick, int st) {
        set_global("MACHINEID"_sym, Value("STATION" + std::to_string(st)));
        static const char* const kinds[] = {"vat", "clerk", "gen", "tds", "int"};
        return std::string(kinds[pick(0, 4)]) + " " + std::to_string(pick(100, 99999)) + " " +
               std::to_string(50 * pick(0, 2)) + " " + std::to_string(75 * pick(0, 1));
    };
    const std::string item129{static_cast<char>(128), static_cast<char>(129)};
    o.make = [&](unsigned seed, const std::vector<std::string>& w, std::string& number, std::string& told) {
        if (w[0] == "vat") {
            accounts::tax::VatPayment p;
            p.series = "JV";
            p.bank = "SBI";
            p.remark = "VAT deposited " + std::to_string(seed);
            p.from = expense_day(2025, 4, 1);
            p.to = expense_day(2025, 4, 30);
            p.due = expense_day(2025, 5, 15);
            p.deposit = std::atof(w[1].c_str());
            p.late_fee = std::atof(w[2].c_str());
            p.interest = std::atof(w[3].c_str());
            return accounts::tax::make_vat_payment_voucher(p, number, &told);
        }
        if (w[0] == "clerk") {
            // The window's number, held in the number table from its opening
            // to its save, then given up.
            const std::string user = rt::string_or_empty(rt::access(GOGLOBALCONST, "MACHINEID"_sym));
            const int64_t n = accounts::vouchers::reserve_number("JV ", user);
            if (n <= 0) return false;
            accounts::vouchers::EntryVoucher v;
            v.series = "JV ";
            v.number = accounts::vouchers::six(Value(static_cast<double>(n)));
            const Value start = rt::access(GOGLOBALCONST, "STARTFY"_sym);
            v.date = start.is_date() && start.date_value() != 0 ? start : date(2025, 6, 2);
            v.narration = "BEING PAID";
            v.fresh = true;
            accounts::vouchers::EntryLine a, b;
            a.serial = item129;
            a.account = "AC1    ";
            a.amount = -std::atof(w[1].c_str());
            a.narration = "clerk " + std::to_string(seed);
            b.serial = std::string{static_cast<char>(128), static_cast<char>(130)};
            b.account = "AC2    ";
            b.amount = std::atof(w[1].c_str());
            v.lines = {a, b};
            const bool saved = accounts::vouchers::save_voucher(v, &told);
            if (auto* g = dynamic_cast<GLOBALTABLE*>(GOGLOBALTABLE.object_value()))
                g->DELREC(Value(user), Value(true), Value("JV "), Value(static_cast<double>(n)), Value(saved),
                          Value("T"));
            number = v.number;
            if (saved) told.clear();
            return saved;
        }
        // A day of the company's year.
        const Value start = rt::access(GOGLOBALCONST, "STARTFY"_sym);
        const int32_t year_day = start.is_date() && start.date_value() != 0 ? start.date_value() : expense_day(2025, 6, 2);
        if (w[0] == "int") {
            // The interest list of the clerk: held alone while its OK makes
            // the notes. Rows a run cut short left without a note go first;
            // then the run's own row, its note charged on party PTY01.
            rt::Ref<DBFSERVER> rows;
            {
                core::QuietSharingScope quiet;
                rows = tables::open_table("INTCRDR"_sym, {Value(), Value(false), Value(false), Value(), Value("ENTRYNO")});
            }
            if (!rows || !rows->used()) {
                told = "The interest rows are in use at another station or window.";
                return false;
            }
            for (rows->go_top(); !rows->eof();) {
                if (accounts::interest::without_note(*rows)) {
                    rows->delete_record();
                    rows->commit();
                }
                rows->skip(1);
            }
            rows->APPEND(Value());
            rows->put("ENTRYNO"_sym, Value(static_cast<double>(seed % 1000000)));
            rows->put("ACISNO"_sym, Value("PTY01  "));
            rows->put("INVNO"_sym, Value(std::to_string(seed)));
            rows->put("INVDT"_sym, Value::date(year_day));
            rows->put("DUEDT"_sym, Value::date(year_day));
            rows->put("RCPTDT"_sym, Value::date(year_day));
            rows->put("DUEAMT"_sym, Value(std::atof(w[1].c_str())));
            rows->put("INTAMT"_sym, Value(std::atof(w[1].c_str()) / 100));
            rows->put("CREATE"_sym, Value(true));
            rows->put("CRDRNO"_sym, Value(accounts::interest::kUndecided));
            rows->commit();
            const long mine = rows->recno();
            const accounts::interest::NotesMade m =
                accounts::interest::make_notes(*rows, "JV", Value::date(year_day), "INTREST");
            rows->go_to(mine);
            const std::string note = rt::rtrim(rt::string_or_empty(rows->get("CRDRNO"_sym)));
            rows->CLOSE();
            if (m.made != 1 || note.size() != 9) {
                told = m.error.empty() ? "the note was not made" : m.error;
                return false;
            }
            number = note.substr(3);
            return true;
        }
        if (w[0] == "tds") {
            accounts::tds::TdsVoucherInput in;
            in.entry_no = seed;
            in.date = start.is_date() && start.date_value() != 0 ? start.date_value() : expense_day(2025, 6, 2);
            in.party = "PTY01";
            in.tax = "TDS PAY";
            in.higher_account = "HECESS";
            in.edu_account = "ECESS";
            in.amount = seed;
            in.amounts = accounts::tds::calculate(in.amount, 10, 2, 1);
            std::string series;
            const accounts::tds::VoucherResult r = accounts::tds::make_voucher(in, series, number, &told);
            return r == accounts::tds::VoucherResult::Made || r == accounts::tds::VoucherResult::AtOpening;
        }
        // The generator's voucher carries the run's seed as its amount.
        std::string error;
        std::vector<std::string> numbers;
        const int made = ex::generate(1, "JV", ex::daily_dates(expense_day(2025, 6, 2), expense_day(2025, 6, 2)),
                                      static_cast<double>(seed), &error, &numbers);
        if (made != 1 || numbers.size() != 1) {
            told = error;
            return false;
        }
        number = numbers[0];
        return true;
    };
    o.seed_of = [item129](const std::map<std::string, std::string>& narrations) {
        const auto line = narrations.find(item129);
        if (line == narrations.end()) return 0u;
        // A debit note names its row's invoice, the run's seed.
        if (const size_t at = line->second.find("Of Invoice No. "); at != std::string::npos)
            return static_cast<unsigned>(std::strtoul(line->second.c_str() + at + 15, nullptr, 10));
        const size_t at = line->second.rfind("Rs:");
        return at != std::string::npos ? static_cast<unsigned>(std::atof(line->second.c_str() + at + 3))
                                       : office::trailing_number(line->second);
    };
    o.seed_of_amounts = [](const std::map<std::string, long long>& amounts) {
        const auto cash = amounts.find("CASH");
        return cash == amounts.end() ? 0u : static_cast<unsigned>(cash->second / 100);
    };
    o.amounts = [](unsigned seed, const std::vector<std::string>& w) {
        std::map<std::string, long long> out;
        if (w[0] == "vat") {
            const long long deposit = 100LL * std::atoll(w[1].c_str()),
                            extra = 100LL * (std::atoll(w[2].c_str()) + std::atoll(w[3].c_str()));
            out = {{"SBI", deposit + extra}, {"VPAYAC", -deposit}};
            if (extra) out["INTREST"] = -extra;
        } else if (w[0] == "clerk") {
            out = {{"AC1", -100LL * std::atoll(w[1].c_str())}, {"AC2", 100LL * std::atoll(w[1].c_str())}};
        } else if (w[0] == "int") {
            const long long interest = std::llround(std::atof(w[1].c_str()));  // w[1] / 100 rupees
            out = {{"PTY01", -interest}, {"INTREST", interest}};
        } else if (w[0] == "tds") {
            const accounts::tds::TdsAmounts t = accounts::tds::calculate(seed, 10, 2, 1);
            out = {{"PTY01", -office::paise(t.total())}, {"TDS PAY", office::paise(t.tds)}};
            if (t.higher_cess) out["HECESS"] = office::paise(t.higher_cess);
            if (t.edu_cess) out["ECESS"] = office::paise(t.edu_cess);
        } else {
            out = {{"CASH", 100LL * seed}, {"TEA", -100LL * seed}};
        }
        return out;
    };
    o.other_faults = [this] { return shown_and_errors(); };
    return office::numbered_office_runs(o, shape);
}

TEST_F(Generator, FourStationsClaimingNumbersOfOneSeriesByEveryWriterWhileOneAtATimeIsKilled) {
    EXPECT_EQ(claiming_runs({}), 0);
}

TEST_F(Generator, FourStationsClaimingNumbersOfOneSeriesByEveryWriterWithoutAKill) {
    EXPECT_EQ(claiming_runs({.kills = false}), 0);
}

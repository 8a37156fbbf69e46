// A posting process killed in the middle of a voucher: the next posting
// finds the voucher's journal and writes the voucher whole, so the ledger
// never keeps half a voucher and every balance matches its lines.
#include "accounts/journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "accounts/journal_testkit.h"
#include "accounts/testkit.h"
#include "core/curcompany.h"
#include "core/globaltable.h"
#include "core/testkit.h"
#include "core/undolog.h"
#include "platform/os/writefault/writefault.h"
#include "tables/accounts/links.h"
#include "tables/accounts/posting.h"
#include "trade/productmasters/productwrite.h"
#include "trade/stocktransfer/stocktransfer.h"
#include "trade/stocktransfer/stocktransfer_testkit.h"
#include "util/seqno.h"

using namespace accountstest;

namespace {

constexpr int kLines = 120;

// Voucher n: the customer's debit on the first line, then kLines - 1 sales
// credits over a few accounts.
accounts::PostVoucher big_voucher(int n, double scale) {
    accounts::PostVoucher v;
    v.series = "rSA";
    v.number = rt::padl(std::to_string(n), 6, '0');
    v.date = date(2024, 4, 1 + n % 28);
    v.narration = "Bill " + std::to_string(n);
    std::string s{static_cast<char>(128), static_cast<char>(128)};
    double total = 0;
    for (int k = 1; k < kLines; ++k) {
        const double amt = scale * (k % 7 + 1);
        total += amt;
        s = NEXTISNO(Value(s));
        v.lines.push_back({"", k % 2 ? "SALES" : "TAX", amt, "line " + std::to_string(k), "", Value(), false});
    }
    v.lines.insert(v.lines.begin(), {"", "C001", -total, "", "", date(2024, 6, 1), true});
    std::string serial{static_cast<char>(128), static_cast<char>(128)};
    for (auto& l : v.lines) l.serial = serial = NEXTISNO(Value(serial));
    return v;
}

class CutShort : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* c : {"C001", "SALES", "TAX"}) account(c, 1000);
    }
    // A journal holding a voucher (being written, or left to finish).
    bool journal_present() { return !journals_left_in(dir.str(), true).empty(); }
    // A child process posts vouchers 1..count again and again (amounts
    // growing each round) and is killed while a voucher is being written.
    void post_in_child_and_kill(int count, int delay_us) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            accounts::LedgerSession s;
            for (int round = 1;; ++round)
                for (int n = 1; n <= count; ++n) s.post(big_voucher(n, round));
        }
        bool seen = false;
        for (int i = 0; i < 20000 && !seen; ++i) {
            seen = journal_present();
            if (!seen) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(seen);
    }
};

}  // namespace

TEST_F(CutShort, AVoucherCutShortIsWrittenWholeByTheNextPosting) {
    // A child killed before its journal is whole has changed nothing; one
    // killed later leaves a voucher to finish.
    // Where the kill lands depends on the machine's load: the delays are
    // tried in turn (at least once each) until one run was cut short after
    // its journal was whole.
    int finished = 0;
    const int delays[] = {0, 700, 3000, 9000, 300, 1500, 5000, 100, 2000, 12000};
    for (int attempt = 0; attempt < 40 && (attempt < 4 || finished == 0); ++attempt) {
        const int delay = delays[attempt % 10];
        post_in_child_and_kill(3, delay);
        {
            accounts::LedgerSession s;
            ASSERT_TRUE(s.usable());
            finished += accounts::finish_cut_short(s);
        }
        EXPECT_FALSE(journal_present());
        EXPECT_EQ(ledger_faults(), "") << "delay " << delay;
        // Every voucher there is whole: all its lines, no more.
        auto l = open("GRLEDGER");
        std::map<std::string, int> lines;
        l->lib_setorder(Value(0));
        for (l->go_top(); !l->eof(); l->skip(1)) ++lines[text(*l, "GLVHNO")];
        l->CLOSE();
        for (const auto& [no, n] : lines) EXPECT_EQ(n, kLines) << no << " delay " << delay << "\n" << ledger_text();
    }
    EXPECT_GT(finished, 0);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(CutShort, ALiveWritersJournalIsLeftAlone) {
    accounts::PostVoucher v = big_voucher(1, 1);
    std::vector<accounts::KeptLine> kept;
    accounts::Journal live(v, kept, {});
    ASSERT_TRUE(live.ok());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        accounts::LedgerSession s;
        ::_exit(accounts::finish_cut_short(s));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(journal_present());
}

// A station's journal is made under its own name, held from its making on,
// and told to the other stations in the count file. One whose writer died
// making it (killed at its first write, the count's: empty and untold)
// holds nothing and goes at the opening; one whose writer died between its
// vouchers (emptied, told) goes at the next posting too, as the makings an
// earlier release left ("POST*.JNL.NEW") go when the folder is listed. One
// a live writer holds stays until its writer is gone, and a journal whose
// write was refused on a full disk holds nothing.
TEST_F(CutShort, AJournalItsWriterDiedMakingOrLeftEmptyGoes) {
    namespace fs = std::filesystem;
    auto makings = [&] {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir.str()))
            if (e.path().filename().string().ends_with(".JNL.NEW")) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    };
    auto make = [&](const char* name, const std::string& text) {
        FILE* f = std::fopen(dir.file(name).c_str(), "w");
        std::fputs(text.c_str(), f);
        std::fclose(f);
    };
    auto finish_cut_short = [] {
        accounts::LedgerSession s;
        return accounts::finish_cut_short(s);
    };
    EXPECT_EQ(finish_cut_short(), 0);
    // Killed at its first write, the count's: an empty file, just made.
    auto child = [&](bool kill_first) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (kill_first) writefault::arm(dir.str(), 1, writefault::Mode::Kill);
            bool ok = false;
            {
                accounts::Journal j(big_voucher(1, 1), {}, {});
                ok = j.ok();
                j.drop();
            }
            ::_exit(ok ? 3 : 4);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    };
    const int killed = child(true);
    ASSERT_TRUE(WIFSIGNALED(killed));
    ASSERT_EQ(journals_left_in(dir.str()).size(), 1u);
    EXPECT_FALSE(journal_present());
    EXPECT_EQ(accounts::finish_cut_short_on_opening(), 0);
    EXPECT_EQ(journals_left_in(dir.str()), std::vector<std::string>{}) << "the opening takes it away";
    // Ended between its vouchers, its journal emptied: gone at the next posting.
    const int ended = child(false);
    ASSERT_TRUE(WIFEXITED(ended) && WEXITSTATUS(ended) == 3);
    ASSERT_EQ(journals_left_in(dir.str()).size(), 1u);
    EXPECT_EQ(finish_cut_short(), 0);
    EXPECT_EQ(journals_left_in(dir.str()), std::vector<std::string>{}) << "the posting takes it away";

    make("POST2-2.JNL.NEW", "12:VRQ-POSTING-");  // died half way through its write
    make("POST3-3.JNL.NEW", "");                 // died before its lock
    make("POST4-4.JNL.NEW", "12:VRQ-POSTING-");  // being written now
    make("POST5-5.JNL", "");                     // a live station's, emptied
    const int held = ::open(dir.file("POST4-4.JNL.NEW").c_str(), O_RDWR);
    const int live = ::open(dir.file("POST5-5.JNL").c_str(), O_RDWR);
    ASSERT_GE(held, 0);
    ASSERT_GE(live, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    ASSERT_EQ(::flock(live, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(accounts::finish_cut_short_on_opening(), 0);
    EXPECT_EQ(makings(), std::vector<std::string>{"POST4-4.JNL.NEW"}) << "only the live writer's stays";
    EXPECT_TRUE(fs::exists(dir.file("POST5-5.JNL"))) << "a live station's journal stays";
    ::close(held);
    ::close(live);
    EXPECT_EQ(accounts::finish_cut_short_on_opening(), 0);
    EXPECT_TRUE(makings().empty()) << "its writer gone, it goes at the opening";
    EXPECT_EQ(journals_left_in(dir.str()), std::vector<std::string>{});
    {
        writefault::arm(dir.str(), 1, writefault::Mode::Full);
        accounts::Journal j(big_voucher(1, 1), {}, {});
        writefault::disarm();
        EXPECT_FALSE(j.ok());
    }
    EXPECT_TRUE(makings().empty());
    EXPECT_FALSE(journal_present());
    EXPECT_EQ(journals_left_in(dir.str()), std::vector<std::string>{});
    EXPECT_TRUE(ui.shown.empty());
}

// One station begins voucher after voucher while another opens the company
// again and again: each journal is had by its writer from its start and
// keeps its name while the voucher is written (the opening never takes a
// live journal, still empty, for one left by a writer that died).
TEST_F(CutShort, AJournalBegunWhileAnotherStationOpensTheCompanyIsHeldFromItsStart) {
    const pid_t opening = testkit::spawn([] {
        accounts::LedgerSession s;
        for (;;) accounts::finish_cut_short(s);
        return 0;
    });
    const pid_t writing = testkit::spawn([&] {
        const accounts::PostVoucher v = big_voucher(1, 1);
        for (int i = 0; i < 3000; ++i) {
            accounts::Journal j(v, {}, {});
            if (!j.ok()) return 1;
            int named = 0;
            for (const auto& e : std::filesystem::directory_iterator(dir.str()))
                named += e.path().extension() == ".JNL";
            if (named != 1) return 2;
            j.drop();
        }
        return 0;
    });
    const int end = testkit::wait_for(writing);
    ::kill(opening, SIGKILL);
    testkit::wait_for(opening);
    EXPECT_NE(end, 1) << "a journal could not be had: the voucher was refused";
    EXPECT_NE(end, 2) << "a live journal lost its name to the other station's opening";
    EXPECT_EQ(end, 0);
}

// A posting cut short at a chosen step by another station, found when the
// company is opened: the ledger is sound before the restore block (the
// first thing after opening that may read it); a posting that is still
// alive in another process is left to its writer.
namespace {

// Where the second station's writer stops: the count-th report of the
// step. It tells the parent through one pipe and waits on the other.
struct StopPoint {
    const char* step = "";
    int count = 0;
    int told = -1, go = -1;
};
StopPoint stop_point;

void stop_here(const char* step) {
    if (std::strcmp(step, stop_point.step) != 0 || --stop_point.count != 0) return;
    char c = 's';
    if (::write(stop_point.told, &c, 1) != 1) ::_exit(3);
    if (::read(stop_point.go, &c, 1) != 1) ::_exit(4);
}

class CompanyOpening : public CutShort {
protected:
    // The second station: a child process whose writer does `work` and
    // stops at the count-th `step`.
    struct Station {
        pid_t pid = -1;
        int go = -1;
    };
    Station stopped_station(const char* step, int count, const std::function<bool(accounts::LedgerSession&)>& work) {
        int told[2], go[2];
        EXPECT_EQ(::pipe(told), 0);
        EXPECT_EQ(::pipe(go), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(told[0]);
            ::close(go[1]);
            stop_point = {step, count, told[1], go[0]};
            tables::accounts::watch_steps(stop_here);
            accounts::LedgerSession s;
            ::_exit(work(s) ? 0 : 1);
        }
        ::close(told[1]);
        ::close(go[0]);
        Station st{child, go[1]};
        pollfd p{told[0], POLLIN, 0};
        char c = 0;
        const bool stopped = ::poll(&p, 1, 60000) == 1 && ::read(told[0], &c, 1) == 1;
        ::close(told[0]);
        EXPECT_TRUE(stopped) << "the writer never reached step " << step << " #" << count;
        return st;
    }
    void kill(Station& st) {
        ::kill(st.pid, SIGKILL);
        int status = 0;
        ::waitpid(st.pid, &status, 0);
        ::close(st.go);
    }
    // Lets the writer go on; TRUE when it ended with its voucher written.
    bool release(Station& st) {
        char c = 'g';
        EXPECT_EQ(::write(st.go, &c, 1), 1);
        int status = 0;
        ::waitpid(st.pid, &status, 0);
        ::close(st.go);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // Makes the company of this folder current as the company list does;
    // the ledger's faults as the restore block found them.
    std::string open_company() {
        auto company = rt::ref_cast<CURCOMPANYCLASS>(rt::create("CURCOMPANYCLASS"_sym));
        company->DIR = Value(dir.win());
        std::string seen = "restore block not run";
        Value after(rt::make_block([&](rt::Args) {
            seen = ledger_faults();
            return Value();
        }));
        EXPECT_TRUE(company->SETASCURRENT(Value(), after, Value(false)));
        GLOBALCLOSE();
        return seen;
    }
    // The ledger when the voucher is written once more by a sound
    // posting: the same ledger when the voucher was whole.
    std::string posted_again(const accounts::PostVoucher& v) {
        accounts::LedgerSession s;
        EXPECT_TRUE(s.post(v));
        return ledger_text();
    }
};

}  // namespace

namespace {

// The cuts one writer stops at, in its order: the count-th report of a
// step. The counts are the writer's, in its own process.
struct Cut {
    const char* step;
    int count;
};
std::vector<Cut> cuts_wanted;
std::map<std::string, int> steps_reported;

void stop_at_cuts(const char* step) {
    const int n = ++steps_reported[step];
    for (const Cut& c : cuts_wanted)
        if (n == c.count && std::strcmp(step, c.step) == 0) testkit::SteppedWriter::stop_here();
}

}  // namespace

TEST_F(CompanyOpening, AVoucherCutShortIsFinishedBeforeTheLedgerIsRead) {
    struct Family {
        bool repost;   // the voucher was posted before with other amounts
        bool removal;  // the writer was removing it
        std::vector<Cut> cuts;
    };
    // The steps of a writer, in its order: the journal; the earlier lines'
    // amounts off their balances; the earlier lines out; the new lines;
    // their balances; the lines written, their narrations not yet. The
    // cuts of a family share one writer, stopped at each in turn; the
    // folder as it stood there is what a kill there leaves.
    const Family families[] = {
        {false, false, {{"journal", 1}, {"line", 60}, {"balance", 50}, {"written", 1}}},
        {true, false, {{"balance off", 40}, {"line out", 70}, {"line", 1}, {"balance", 119}}},
        {true, true, {{"balance off", 30}, {"line out", 50}}},
    };
    GLOBALCLOSE();
    testkit::TempDir fresh;
    std::filesystem::copy(dir.str(), fresh.str(), std::filesystem::copy_options::recursive);
    const accounts::PostVoucher v = big_voucher(1, 3);
    for (const Family& f : families) {
        GLOBALCLOSE();
        testkit::put_back(fresh, dir.str());
        {
            // Another voucher the recovery leaves as it is, and the
            // earlier posting of the one to be cut short.
            accounts::LedgerSession s;
            ASSERT_TRUE(s.post(big_voucher(2, 1)));
            if (f.repost) {
                ASSERT_TRUE(s.post(big_voucher(1, 1)));
            }
        }
        GLOBALCLOSE();
        cuts_wanted = f.cuts;
        steps_reported.clear();
        const testkit::WriterCuts cuts = testkit::cuts_at_each_step(
            dir.str(),
            [&] {
                tables::accounts::watch_steps(stop_at_cuts);
                accounts::LedgerSession s;
                return (f.removal ? s.remove(v.series, v.number) : s.post(v)) ? 0 : 1;
            },
            true);
        ASSERT_EQ(cuts.result, 0) << "the writer stopped at each cut ended with its work done";
        ASSERT_EQ(cuts.folders.size(), f.cuts.size()) << "the writer stopped at each cut";
        for (size_t i = 0; i < f.cuts.size(); ++i) {
            const Cut& c = f.cuts[i];
            SCOPED_TRACE(std::string(c.step) + " #" + std::to_string(c.count) + (f.repost ? " re-post" : "") +
                         (f.removal ? " removal" : ""));
            GLOBALCLOSE();
            testkit::put_back(*cuts.folders[i], dir.str());
            ASSERT_TRUE(journal_present());

            EXPECT_EQ(open_company(), "");
            EXPECT_FALSE(journal_present());
            const std::string recovered = ledger_text();
            if (f.removal) {
                EXPECT_EQ(recovered.find("|" + v.number + "|"), std::string::npos) << recovered;
                EXPECT_DOUBLE_EQ(balance("C001"), 1000 + big_voucher(2, 1).lines[0].amount);
            } else {
                EXPECT_EQ(posted_again(v), recovered);
                EXPECT_DOUBLE_EQ(balance("C001"), 1000 + v.lines[0].amount + big_voucher(2, 1).lines[0].amount);
            }
            // Opening again finds nothing more to do.
            EXPECT_EQ(open_company(), "");
            EXPECT_EQ(ledger_faults(), "");

            accounts::LedgerSession s;
            ASSERT_TRUE(s.remove(v.series, v.number));
            ASSERT_TRUE(s.remove(v.series, big_voucher(2, 1).number));
        }
    }
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(CompanyOpening, APostingAliveInAnotherProcessIsLeftToItsWriter) {
    struct Case {
        const char* step;
        int count;
        bool repost;
    };
    const Case cases[] = {{"journal", 1, false}, {"balance", 50, false}, {"line out", 70, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + " #" + std::to_string(c.count));
        if (c.repost) {
            accounts::LedgerSession s;
            ASSERT_TRUE(s.post(big_voucher(1, 1)));
        }
        const accounts::PostVoucher v = big_voucher(1, 3);
        Station st = stopped_station(c.step, c.count, [&](accounts::LedgerSession& s) { return s.post(v); });
        const std::string before = ledger_text();
        const std::string faults_before = ledger_faults();
        EXPECT_EQ(open_company(), faults_before);
        EXPECT_EQ(ledger_text(), before);
        EXPECT_TRUE(journal_present());

        EXPECT_TRUE(release(st));
        EXPECT_FALSE(journal_present());
        EXPECT_EQ(ledger_faults(), "");
        const std::string done = ledger_text();
        EXPECT_EQ(posted_again(v), done);
        accounts::LedgerSession s;
        ASSERT_TRUE(s.remove(v.series, v.number));
    }
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(CompanyOpening, ARemovalCutShortTakesTheBillLinksOfItsLinesWithIt) {
    account("CASH");
    auto voucher = [](const char* series, const char* no, std::vector<std::pair<const char*, double>> lines) {
        accounts::PostVoucher v;
        v.series = series;
        v.number = no;
        v.date = date(2024, 4, 7);
        v.serials_given = true;
        std::string s{static_cast<char>(128), static_cast<char>(128)};
        for (const auto& [code, amount] : lines)
            v.lines.push_back({s = NEXTISNO(Value(s)), code, amount, "", "", Value(), false});
        return v;
    };
    const std::string first = serial(128, 129), second = serial(128, 130);
    {
        accounts::LedgerSession s;
        ASSERT_TRUE(s.post(voucher("rSA", "000005", {{"C001", -500}, {"SALES", 500}})));
        ASSERT_TRUE(s.post(voucher("rSA", "000006", {{"C001", -300}, {"SALES", 300}})));
        ASSERT_TRUE(s.post(voucher("rRC", "000001", {{"CASH", -800}, {"C001", 800}})));
    }
    // The receipt's customer line settles both bills.
    {
        auto links = rt::ref_cast<LINK>(open("LINK"));
        for (const char* no : {"000005", "000006"})
            links->UPDATERECORD({Value(true), Value("rRC"), Value("000001"), Value(second), Value("rSA"), Value(no),
                                 Value(first), Value(std::string(no) == "000005" ? -500.0 : -300.0)});
        links->CLOSE();
        auto l = open("GRLEDGER");
        l->lib_setorder(Value("GL_SR"));
        for (const char* no : {"000005", "000006"}) {
            ASSERT_TRUE(l->seek(Value(std::string("rSA") + no + first), false));
            edit(*l, {{"GLLINKED", Value(std::string(no) == "000005" ? 500.0 : 300.0)}});
        }
        l->CLOSE();
        GLLINKUPD(Value(false), Value("rRC"), Value("000001"), Value(second));
    }

    // The receipt's removal killed after its first balance moved: both
    // lines and their links are still there.
    Station st = stopped_station("balance off", 1,
                                 [](accounts::LedgerSession& s) { return s.remove("rRC", "000001"); });
    kill(st);
    EXPECT_EQ(open_company(), "");
    EXPECT_FALSE(journal_present());
    EXPECT_EQ(ledger_text().find("rRC"), std::string::npos) << ledger_text();
    auto links = open("LINK");
    EXPECT_TRUE(values(*links, "LINKAMOUNT").empty());
    links->CLOSE();
    auto summary = open("GLLINK");
    EXPECT_TRUE(values(*summary, "GLLINKDATA").empty());
    summary->CLOSE();
    auto l = open("GRLEDGER");
    EXPECT_EQ(column(*l, "GLLINKED"), "0.00|0.00|0.00|0.00");
    l->CLOSE();
    EXPECT_DOUBLE_EQ(balance("CASH"), 0);
    EXPECT_DOUBLE_EQ(balance("C001"), 200);
    EXPECT_TRUE(ui.shown.empty());
}

// The opening finishes a voucher whose writer died and sweeps the rows
// killed writers appended but never keyed, while another station is
// keying rows it has just appended: the station's rows stay whole (they
// are held, and keyed by the time a lock could be had), the rows no one
// holds go.
TEST_F(CompanyOpening, RowsAStationIsKeyingStayThroughTheSweepOfBlankRows) {
    check("VHEADER");
    const accounts::PostVoucher dead = big_voucher(3, 1);
    // Its writer had written the journal when it died.
    ASSERT_EQ(testkit::wait_for(testkit::spawn([&]() -> int {
                  accounts::Journal j(dead, {}, {});
                  ::_exit(j.ok() ? 0 : 1);
              })),
              0);
    ASSERT_TRUE(journal_present());
    struct Table {
        const char* cls;
        std::vector<std::pair<const char*, Value>> key;
    };
    const Table tables[] = {
        {"GRLEDGER",
         {{"GLVTSERIES", Value("JV ")}, {"GLVHNO", Value("000077")}, {"GLISNO", Value(serial(128, 129))},
          {"GLACISNO", Value("SALES")}}},
        {"GLPART",
         {{"GPVTSERIES", Value("JV ")}, {"GPVHNO", Value("000077")}, {"GPISNO", Value(serial(128, 129))},
          {"GPPART", Value("KEYED A MOMENT LATER")}}},
        {"VHEADER", {{"VHVTSERIES", Value("JV ")}, {"VHNO", Value("000077")}}},
    };
    // Blank rows killed writers left: no one holds them.
    for (const Table& t : tables) {
        auto left = open(t.cls);
        ASSERT_TRUE(left->APPEND(Value()));
        left->COMMITANDUNLOCK();
        left->CLOSE();
    }
    int appended[2];
    ASSERT_EQ(::pipe(appended), 0);
    const pid_t station = testkit::spawn([&] {
        std::vector<rt::Ref<DBFSERVER>> rows;
        for (const Table& t : tables) {
            rows.push_back(open(t.cls));
            if (!rows.back()->APPEND(Value())) return 1;
        }
        if (::write(appended[1], "a", 1) != 1) return 2;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        for (size_t i = 0; i < rows.size(); ++i) {
            for (const auto& [field, value] : tables[i].key) rows[i]->put(rt::Symbol(field), value);
            rows[i]->COMMITANDUNLOCK();
            rows[i]->CLOSE();
        }
        return 0;
    });
    char c = 0;
    ASSERT_EQ(::read(appended[0], &c, 1), 1);
    open_company();
    EXPECT_EQ(testkit::wait_for(station), 0);
    EXPECT_FALSE(journal_present());
    for (const Table& t : tables) {
        SCOPED_TRACE(t.cls);
        auto rows = open(t.cls);
        rows->lib_setorder(Value(0));
        int keyed = 0, blank = 0;
        for (rows->go_top(); !rows->eof(); rows->skip(1)) {
            const std::string key = text(*rows, t.key[0].first) + text(*rows, t.key[1].first);
            if (key == "JV 000077") ++keyed;
            if (rt::alltrim(key).empty()) ++blank;
        }
        rows->CLOSE();
        EXPECT_EQ(keyed, 1);
        EXPECT_EQ(blank, 0);
    }
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(CompanyOpening, AVoucherThatCannotBeFinishedYetKeepsItsJournalForTheNextOpening) {
    const accounts::PostVoucher v = big_voucher(1, 3);
    Station st = stopped_station("balance", 50, [&](accounts::LedgerSession& s) { return s.post(v); });
    kill(st);
    {
        // A third station holds the row of TAX while the company opens.
        HeldRow tax(dir.file("ACCOUNT.DBF"), 3);
        ASSERT_TRUE(tax.ready());
        open_company();
        // The journal stays, so the voucher is not called unsaved.
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown.back().text,
                  "Voucher rSA-000001 could not be written whole (the balance of account TAX could not be updated): "
                  "the voucher will be completed when the company is next opened.");
        ui.shown.clear();
        EXPECT_TRUE(journal_present());
        EXPECT_EQ(tax.release(), 0);
    }
    EXPECT_EQ(open_company(), "");
    EXPECT_FALSE(journal_present());
    const std::string recovered = ledger_text();
    EXPECT_EQ(posted_again(v), recovered);
    EXPECT_TRUE(ui.shown.empty());
}

namespace {

// A station that takes the row of TAX while this process re-posts, once
// its earlier lines are out.
std::unique_ptr<HeldRow> held_tax;
std::string ledger_file;
void take_tax(const char* step) {
    if (!held_tax && std::strcmp(step, "line out") == 0) held_tax = std::make_unique<HeldRow>(ledger_file, 3);
}

}  // namespace

TEST_F(CompanyOpening, AJournalKeptForAVoucherNotWrittenOutlivesTheWritersNextVoucher) {
    {
        accounts::LedgerSession s;
        ASSERT_TRUE(s.post(big_voucher(1, 1)));
    }
    const accounts::PostVoucher again = big_voucher(1, 3), next = big_voucher(2, 1);
    {
        accounts::LedgerSession s;
        ledger_file = dir.file("ACCOUNT.DBF");
        tables::accounts::watch_steps(take_tax);
        EXPECT_FALSE(s.post(again));
        tables::accounts::watch_steps(nullptr);
        ASSERT_TRUE(held_tax && held_tax->ready());
        EXPECT_EQ(held_tax->release(), 0);
        held_tax.reset();
        // The lock's question and its log, then what the next opening does;
        // nothing calls the voucher unsaved.
        ASSERT_FALSE(ui.shown.empty());
        for (const testkit::Shown& b : ui.shown) EXPECT_EQ(b.text.find("not saved"), std::string::npos) << b.text;
        EXPECT_EQ(ui.shown.back().text,
                  "Voucher rSA-000001 could not be written whole (the balance of account TAX could not be updated): "
                  "the voucher will be completed when the company is next opened.");
        ui.shown.clear();
        // The same writer goes on with its next voucher.
        EXPECT_TRUE(s.post(next));
    }
    EXPECT_TRUE(journal_present());
    EXPECT_EQ(open_company(), "");
    EXPECT_FALSE(journal_present());
    const std::string recovered = ledger_text();
    EXPECT_NE(recovered.find("rSA|000002|"), std::string::npos);
    EXPECT_EQ(posted_again(again), recovered);
    EXPECT_TRUE(ui.shown.empty());
}

// A repair of the chart killed between its renames (the chart without its
// file) and a bulk product write killed half way, with no run after them:
// opening the company gives the chart its file back before the ledger is
// read, and puts the products back as they were.
TEST_F(CompanyOpening, ATableSwapAndAProductWriteCutShortAreMendedWhenTheCompanyIsOpened) {
    auto p = open("PRODUCT");
    for (const char* code : {"A1", "AB 2", "C3"}) add(*p, {{"PDCODE", Value(code)}, {"PDCATCD", Value("T")}});
    p->CLOSE();
    const auto categories = [&] {
        return testkit::rows_by_dbfread(dir.file("PRODUCT.DBF"), "PDCODE,PDCATCD").value_or(std::vector<std::string>{});
    };
    const auto chart = [&] {
        if (!std::filesystem::exists(dir.file("ACCOUNT.DBF"))) return std::vector<std::string>{"missing"};
        return testkit::rows_by_dbfread(dir.file("ACCOUNT.DBF"), "ACISNO,ACCURBAL")
            .value_or(std::vector<std::string>{});
    };
    const auto products_before = categories();
    const auto chart_before = chart();
    ASSERT_EQ(chart_before.size(), 3u);
    {
        testkit::StoppedWriter w("product write#2", [] {
            auto products = rt::ref_cast<DBFSERVER>(rt::create("PRODUCT"_sym));
            std::vector<trade::productmasters::ProductChange> changes;
            for (const char* code : {"A1", "AB 2", "C3"}) changes.push_back({code, {{"PDCATCD"_sym, Value("Z")}}});
            return trade::productmasters::write_products(*products, changes).written ? 0 : 1;
        });
        ASSERT_TRUE(w.stopped());
        w.kill();
    }
    {
        testkit::StoppedWriter w("table swap#2", [] {
            auto runner =
                rt::create("TBFILESYSTEM"_sym, {Value(rt::Array{Value(rt::Array{Value("ACCOUNT"), Value("")})})});
            return rt::is_true(rt::send(*runner, "SHOW"_sym, {Value("R")})) ? 0 : 1;
        });
        ASSERT_TRUE(w.stopped());
        w.kill();
    }
    EXPECT_NE(categories(), products_before);
    EXPECT_EQ(chart(), std::vector<std::string>{"missing"});
    EXPECT_EQ(open_company(), "");
    EXPECT_EQ(categories(), products_before);
    EXPECT_EQ(chart(), chart_before);
}

// Writers killed making their journal (a voucher's posting journal at its
// first write, before its count; an operation's change log before it named
// it; a daily expense run's journal), with no writer after them: opening
// the company removes the files they were making.
TEST_F(CompanyOpening, JournalsWhoseWritersDiedMakingThemGoWhenTheCompanyIsOpened) {
    auto makings = [&] {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir.str()))
            if (e.path().filename().string().ends_with(".NEW")) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    };
    const std::string folder = dir.str();
    testkit::wait_for(testkit::spawn([&] {
        writefault::arm(folder, 1, writefault::Mode::Kill);
        accounts::Journal j(big_voucher(1, 1), {}, {});
        return 3;
    }));
    {
        testkit::StoppedWriter w("change log made", [] {
            core::UndoLog log;
            return log.ok() ? 0 : 1;
        });
        ASSERT_TRUE(w.stopped());
        w.kill();
    }
    std::fclose(std::fopen(dir.file("DLYGEN4242.JNL.NEW").c_str(), "w"));
    ASSERT_EQ(makings().size(), 2u);
    ASSERT_EQ(journals_left_in(folder).size(), 1u);
    EXPECT_EQ(open_company(), "");
    EXPECT_EQ(makings(), std::vector<std::string>{});
    EXPECT_EQ(journals_left_in(folder), std::vector<std::string>{});
    EXPECT_TRUE(ui.shown.empty());
}

// A stock transfer killed after its first line, with no transfer after it:
// opening the company puts the stock and the transfer tables back before
// anything reads them.
TEST_F(CompanyOpening, AStockTransferCutShortIsPutBackWhenTheCompanyIsOpened) {
    stocktransfertest::stock_company();
    const auto before = stocktransfertest::stock_totals(true);
    const pid_t writer = testkit::spawn([] {
        trade::stocktransfer::write_transfer(
            "01", {{"P1", true, "02", Value("B1"), 50, 1, 5}, {"P1", true, "3", Value("7"), 52.5, 1, 2}}, "",
            [](size_t done, size_t) {
                if (done == 1) ::raise(SIGKILL);
            });
        return 1;
    });
    ASSERT_EQ(testkit::wait_for(writer), 128 + SIGKILL);
    ASSERT_NE(stocktransfertest::stock_totals(true), before) << "the killed transfer had moved nothing";
    EXPECT_EQ(open_company(), "");
    EXPECT_EQ(stocktransfertest::stock_totals(true), before);
    EXPECT_EQ(stocktransfertest::live_rows("STTFHDR"), 0);
    EXPECT_EQ(stocktransfertest::live_rows("STTFDTL"), 0);
    for (const auto& e : std::filesystem::directory_iterator(dir.str()))
        EXPECT_NE(e.path().extension(), ".tfr") << "the journal is left";
}

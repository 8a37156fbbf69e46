// A posting process killed in the middle of a voucher: the next posting
// finds the voucher's journal and writes the voucher whole, so the ledger
// never keeps half a voucher and every balance matches its lines.
#include "accounts/journal.h"

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "accounts/testkit.h"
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
    bool journal_present() {
        bool found = false;
        if (DIR* d = ::opendir(dir.str().c_str())) {
            while (const dirent* e = ::readdir(d))
                found = found || std::string(e->d_name).find(".JNL") != std::string::npos;
            ::closedir(d);
        }
        return found;
    }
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

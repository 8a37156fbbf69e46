// Tests only: fault trials of the writers of the books. A run is killed at
// each of its steps in turn (the writer's own numbered steps,
// platform/runtime/faultstep.h), the company is opened as the program
// opens it, the books are checked (every voucher sums to zero, every
// balance is its opening plus its lines, no blank rows), and the run done
// again to its end must leave exactly the books a run without a kill left.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "accounts/journal.h"
#include "accounts/testkit.h"
#include "core/curcompany.h"
#include "core/globaltable.h"
#include "core/testkit.h"
#include "platform/os/writefault/writefault.h"
#include "tables/accounts/chart.names.h"

namespace accountstest {

// The company folder as it stands, put back before each trial.
class FolderSnapshot {
public:
    explicit FolderSnapshot(const std::string& folder) : folder_(folder) {
        namespace fs = std::filesystem;
        keep_ = fs::temp_directory_path() / ("vrq_snapshot_" + std::to_string(::getpid()) + "_" +
                                             std::to_string(reinterpret_cast<uintptr_t>(this)));
        fs::remove_all(keep_);
        fs::create_directories(keep_);
        fs::copy(folder_, keep_, fs::copy_options::recursive);
    }
    ~FolderSnapshot() {
        std::error_code ec;
        std::filesystem::remove_all(keep_, ec);
    }
    FolderSnapshot(const FolderSnapshot&) = delete;
    FolderSnapshot& operator=(const FolderSnapshot&) = delete;

    void restore() const {
        namespace fs = std::filesystem;
        for (const auto& e : fs::directory_iterator(folder_)) fs::remove_all(e.path());
        fs::copy(keep_, folder_, fs::copy_options::recursive);
    }

private:
    std::string folder_;
    std::filesystem::path keep_;
};

// How the errors of a full disk are answered in a trial.
enum class DiskAnswer {
    GoOn,      // each passed over as a Default answer does
    BreakOff,  // the first breaks the run off, as the program's error handler does
    Freed,     // the disk freed (room made) as the first is passed over: only that write failed
};

// The cuts of a run on a full disk: `run`, from the folder `start` keeps,
// in a child whose disk (the folder) is full from its write 1, 2, ... on,
// its errors answered as `answer` says, until a child's run ends before
// its disk fills. After each child that met the
// full disk `after(n, status)` (status 0, else how the child ended) judges
// what it left; FALSE ends the cuts. The cuts made.
inline int full_disk_cuts(const FolderSnapshot& start, const std::string& folder, DiskAnswer answer,
                          const std::function<void()>& run, const std::function<bool(long n, int status)>& after) {
    int cuts = 0;
    for (long n = 1;; ++n) {
        start.restore();
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(60);
            rt::ErrorHandlerScope handler([answer](rt::Error& e) -> Value {
                if (answer == DiskAnswer::BreakOff) throw e;
                return Value(false);
            });
            // Freed: room is made as the write fails, whether or not an error
            // of it reaches the handler (a clerk's write gathers its own).
            writefault::arm(folder, n, answer == DiskAnswer::Freed ? writefault::Mode::Once : writefault::Mode::Full);
            try {
                run();
            } catch (...) {
            }
            const bool refused = writefault::refused();
            writefault::disarm();
            ::_exit(refused ? 0 : 10);
        }
        const int status = testkit::wait_for(child);
        if (status == 10) break;
        ++cuts;
        if (!after(n, status)) break;
    }
    return cuts;
}

// What a maker of one voucher said of it.
enum class MakerSaid { Refused = 0, Stands = 1, NotWhole = 2 };

// A maker of one voucher on a disk full from each of its writes on, every
// error answered as a Default answer lets it go on: `make`, in a child,
// answers what it says of the voucher: refused (nothing written), standing
// (written, or begun and left to the next opening, never to be made
// again), or not whole with what stands said; then the company's journals
// are finished as its opening finishes them and `check` (told what the
// maker said) answers what the books hold against that. Until a child's
// run ends before its disk fills. With `freed` the disk has room again as
// the first refused write is passed over (only that write failed, as on a
// disk another station fills and empties). The faults of all cuts, ""
// when none; `trials` gets the cuts made.
inline std::string one_voucher_on_a_full_disk(const std::string& folder, const std::function<MakerSaid()>& make,
                                              const std::function<std::string(MakerSaid)>& check, int& trials,
                                              bool freed = false) {
    FolderSnapshot start(folder);
    std::string found;
    for (long n = 1;; ++n) {
        start.restore();
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(60);
            writefault::arm(folder, n, freed ? writefault::Mode::Once : writefault::Mode::Full);
            int said = 3;
            try {
                said = static_cast<int>(make());
            } catch (...) {
            }
            const bool refused = writefault::refused();
            writefault::disarm();
            ::_exit(!refused ? 10 : said);
        }
        const int status = testkit::wait_for(child);
        if (status == 10) break;
        ++trials;
        if (status < 0 || status > 2) {
            found += "disk full at write " + std::to_string(n) + ": ended " + std::to_string(status) + "\n";
            continue;
        }
        accounts::finish_cut_short_on_opening();
        const MakerSaid said = static_cast<MakerSaid>(status);
        if (const std::string f = check(said); !f.empty())
            found += "disk full at write " + std::to_string(n) + ", the maker said it " +
                     (said == MakerSaid::Stands ? "stands" : said == MakerSaid::Refused ? "was refused" : "is not whole") +
                     ":\n" + f;
    }
    start.restore();
    return found;
}

struct TrialCount {
    int trials = 0;  // runs killed at a step
    int steps = 0;   // steps the run has
};

class TrialFixture : public PostingFixture {
protected:
    // The first edition's sales settings as its postings of sale documents
    // read them: one series, no rounding, history, salesperson accounts,
    // cash counter or accounts of the adjustments; the principal company
    // `principal` (no multi-company prefixes); the cash account CASH; the tax
    // type V of 10% (posted to SALES, its returns to `returns` when given,
    // its tax to VAT) and the customer K1 of account C1.
    void first_edition_sales(const char* principal, const char* returns = "") {
        set_global("CASH"_sym, Value("CASH"));
        for (const char* s : {"OTH_AC", "DISC_AC", "CDISC_AC", "ROUND_AC", "FREIGHT_AC", "OCT_AC", "WPOSTMETHOD"})
            set_sys(rt::Symbol(s), Value(""));
        for (const char* s : {"ROUNDIT", "MULTIPCOMP", "MULTISERIES", "POSTINSPAC", "CASHCOUNTER"})
            set_sys(rt::Symbol(s), Value(false));
        set_sys("HISTNODAYS"_sym, Value(0));
        set_kn("PCOMP"_sym, Value(principal));
        for (const char* s : {"DBLINVOPT", "HISTORY", "PACKINGOCTROI"}) set_kn(rt::Symbol(s), Value(false));
        Row tax{{"TXSEQNO", Value("V")},
                {"TXFLAG", Value("S")},
                {"TXRSTRATE", Value(10)},
                {"TXPOSTAC", Value("SALES")},
                {"TXTAXAC", Value("VAT")}};
        if (*returns) tax.push_back({"TXRPOSTAC", Value(returns)});
        auto taxes = open("TAXTYPE");
        add(*taxes, tax);
        taxes->CLOSE();
        auto customers = open("CUSTOMER");
        add(*customers, {{"CUCODE", Value("K1")}, {"CUACISNO", Value("C1")}});
        customers->CLOSE();
    }
    // Every account's code and current balance, one a line.
    std::string balances() {
        auto a = open("ACCOUNT");
        a->lib_setorder(names::ACCOUNT::Tag::AC_SR());
        std::string out;
        for (a->go_top(); !a->eof(); a->skip(1)) {
            char b[32];
            std::snprintf(b, sizeof b, "%.2f", number(*a, "ACCURBAL"));
            out += rt::rtrim(text(*a, "ACISNO")) + " " + b + "\n";
        }
        a->CLOSE();
        return out;
    }
    // The ledger's lines of one voucher, "series|number|" as `key` gives them
    // (ledger_text), "" when it has none.
    std::string voucher_lines(const std::string& key) {
        std::string out;
        std::istringstream in(ledger_text());
        for (std::string line; std::getline(in, line);)
            if (line.compare(0, key.size(), key) == 0) out += line + "\n";
        return out;
    }
    // What a trial compares: the ledger's lines and the balances.
    virtual std::string books() { return ledger_text() + balances(); }

    // Rows whose key is blank in the tables of the books that the folder holds.
    std::string blank_rows() {
        struct Key {
            const char* cls;
            const char* file;
            std::vector<const char*> fields;
        };
        const Key keys[] = {{"GRLEDGER", "GRLEDGER.DBF", {"GLVTSERIES", "GLVHNO", "GLACISNO"}},
                            {"VHEADER", "VHEADER.DBF", {"VHVTSERIES", "VHNO"}},
                            {"LINK", "LINK.DBF", {"LINKGLSR", "LINKGLVN"}},
                            {"POSTDUE", "POSTDUE.DBF", {"PPSR", "PPDATE"}}};
        std::string out;
        for (const Key& k : keys) {
            if (!dir.exists(k.file)) continue;
            auto t = open(k.cls);
            t->lib_setorder(Value(0));
            for (t->go_top(); !t->eof(); t->skip(1)) {
                std::string key;
                for (const char* f : k.fields) key += text(*t, f);
                if (rt::alltrim(key).empty()) out += std::string(k.cls) + " row " + std::to_string(t->recno()) + "\n";
            }
            t->CLOSE();
        }
        return out;
    }

    // Makes the company of this folder current as the company list does;
    // the ledger's faults as the first reader after the opening finds them.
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

    // What the books a cut left show: the company opened as the program
    // opens it, checked (and by `check`), and `run` done again must leave
    // the books `reference` holds; the errors met meanwhile, and with
    // `boxes` the boxes shown, count as faults. "" when none.
    std::string faults_after_cut(const std::function<bool()>& run, const std::function<std::string()>& check,
                                 const std::string& reference, bool boxes) {
        std::string out;
        const std::string opened = open_company();
        if (!opened.empty()) out += "after the opening: " + opened;
        out += blank_rows();
        if (check) out += check();
        if (!run()) out += "the run done again failed\n";
        const std::string now = books();
        if (now != reference) out += "the books differ from one run's:\n" + now + "\n---\n" + reference;
        out += ledger_faults();
        if (boxes)
            for (const auto& shown : ui.shown) out += "shown: " + shown.text + "\n";
        for (const auto& e : errors) out += "error: " + e.text() + "\n";
        ui.shown.clear();
        errors.clear();
        return out;
    }

    // The trial: `run` once whole for the books it leaves; then, from the
    // same folder, `run` cut short at its step 1, 2, ... (every `stride`-th
    // step) until it reaches its end; after each cut the company is
    // opened, checked (and by `check`, which answers its faults), and `run`
    // done again must leave the same books. `whole`, when given, reads what
    // it needs of the books the whole run left, before the first cut. With
    // VRQ_RANDOM_TRIALS (core/testkit.h) the kills fall at random moments
    // of the run instead.
    TrialCount kill_at_each_step(const std::function<bool()>& run, const std::function<std::string()>& check = {},
                                 int stride = 1, const std::function<void()>& whole = {}) {
        TrialCount count;
        FolderSnapshot start(dir.str());
        const auto began = std::chrono::steady_clock::now();
        EXPECT_TRUE(run());
        const long took_us = static_cast<long>(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began).count());
        const std::string reference = books();
        EXPECT_EQ(ledger_faults(), "");
        if (whole) whole();
        // What the books show after a kill, once opened and run again.
        auto faults_after_kill = [&] { return faults_after_cut(run, check, reference, true); };
        if (const int n = testkit::random_trials(); n > 0) {
            int faulty = 0;
            for (int attempt = 0; count.trials < n && attempt < 4 * n; ++attempt) {
                start.restore();
                const long delay = testkit::draw(took_us + took_us / 5);
                if (!testkit::killed_after(delay, [&] { return run() ? 0 : 1; })) continue;
                ++count.trials;
                const std::string faults = faults_after_kill();
                if (!faults.empty() && ++faulty <= 3) ADD_FAILURE() << "killed after " << delay << " us:\n" << faults;
            }
            testkit::report_random_trials(count.trials, faulty);
            start.restore();
            return count;
        }
        // One child runs from the same folder to its end, stopped at each
        // of its steps in turn; at each stop the folder is kept as the run
        // has written it so far. That is what a kill -9 there leaves: a
        // killed process's writes stay, its memory, open files and locks
        // go. The trials then start from those folders, the child gone,
        // as they would after each kill.
        std::vector<std::unique_ptr<FolderSnapshot>> cuts;
        start.restore();
        {
            testkit::SteppedWriter w([&] { return run() ? 0 : 1; });
            while (w.stopped()) {
                if ((w.steps() - 1) % stride == 0) cuts.push_back(std::make_unique<FolderSnapshot>(dir.str()));
                w.next();
            }
            EXPECT_EQ(w.result(), 0);
            count.steps = w.steps();
        }
        for (size_t i = 0; i < cuts.size(); ++i) {
            cuts[i]->restore();
            ++count.trials;
            EXPECT_EQ(faults_after_kill(), "") << "killed at step " << 1 + static_cast<int>(i) * stride;
            if (::testing::Test::HasFailure()) break;
        }
        start.restore();
        return count;
    }

    // A station's run as the body of its process (0 when whole), its user
    // trying again for a lock another station holds, as a clerk does while
    // a colleague finishes.
    std::function<int()> patient_station(const std::function<bool()>& run) {
        return [this, run] {
            ui.yes_no_answers.assign(40, true);
            ui.retry_answers.assign(40, true);
            ui.on_sleep = [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); };
            return run() ? 0 : 1;
        };
    }

    // The trial of a second station: `run` once whole for the books it
    // leaves; then, from the same folder, `run` stopped at its step 1, 2,
    // ... (every `stride`-th step) while a second station starts `run`
    // beside it (its user keeps trying for a lock the first holds), the
    // first then let go on. Both end; the books hold no blank row, the
    // ledger is sound (and `check` answers its faults), and they are the
    // books of one run: at once when both runs were whole, else once the
    // run was done again.
    TrialCount second_station_at_each_step(const std::function<bool()>& run,
                                           const std::function<std::string()>& check = {}, int stride = 1) {
        TrialCount count;
        GLOBALCLOSE();
        FolderSnapshot start(dir.str());
        EXPECT_TRUE(run());
        const std::string reference = books();
        OtherWriters others;
        const std::function<int()> station = patient_station(run);
        for (int step = 1;; step += stride) {
            start.restore();
            GLOBALCLOSE();
            testkit::StoppedWriter first("#" + std::to_string(step), station);
            if (!first.stopped()) break;
            ++count.trials;
            const pid_t second = testkit::spawn(station);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const int ended[2] = {first.go_on(), testkit::wait_for(second)};
            std::string out;
            for (int i : {0, 1})
                if (ended[i] > 1) out += std::string(i ? "the second" : "the first") + " run ended " +
                                         std::to_string(ended[i]) + "\n";
            out += blank_rows() + ledger_faults();
            if (check) out += check();
            if ((ended[0] != 0 || ended[1] != 0) && !run()) out += "the run done again failed\n";
            if (const std::string now = books(); now != reference)
                out += std::string(ended[0] == 0 && ended[1] == 0 ? "both runs were whole, " : "") +
                       "the books differ from one run's:\n" + now + "\n---\n" + reference;
            for (const auto& e : errors) out += "error: " + e.text() + "\n";
            errors.clear();
            ui.shown.clear();
            EXPECT_EQ(out, "") << "the second station started at step " << step;
            if (::testing::Test::HasFailure()) break;
        }
        start.restore();
        return count;
    }

    // The trial of a full disk: `run` once whole for the books it leaves;
    // then, from the same folder, `run` in a child whose disk is full from
    // its write 1, 2, ... on (platform/os/writefault), its errors answered
    // in each of the `answers` in turn, until a child's run ends before its
    // disk fills. After each the company is opened and checked as after a
    // kill (`check` answers its own faults) and `run` done again must leave
    // the same books. The faults of all cuts, "" when none; `count.trials`
    // gets the cuts made.
    std::string disk_full_at_each_write(const std::function<bool()>& run, TrialCount& count,
                                        const std::function<std::string()>& check = {},
                                        std::vector<DiskAnswer> answers = {DiskAnswer::GoOn, DiskAnswer::BreakOff}) {
        FolderSnapshot start(dir.str());
        EXPECT_TRUE(run());
        const std::string reference = books();
        std::string found;
        bool hung = false;
        for (const DiskAnswer answer : answers) {
            if (hung) return found;
            count.trials += full_disk_cuts(start, dir.str(), answer, [&] { run(); }, [&](long n, int status) {
                std::string out;
                if (status != 0) out += "the run ended with " + std::to_string(status) + "\n";
                ui.shown.clear();
                out += faults_after_cut(run, check, reference, false);
                if (!out.empty())
                    found += std::string(answer == DiskAnswer::BreakOff ? "disk full, broken off, at write "
                                         : answer == DiskAnswer::Freed  ? "disk full, then freed, at write "
                                                                        : "disk full at write ") +
                             std::to_string(n) + ":\n" + out;
                hung = status != 0;  // a run that hangs hangs every later cut too
                return !hung;
            });
        }
        start.restore();
        return found;
    }

    // Both trials of a run beside its kills: on a full disk at each write
    // and beside a second station at each step, each making more than
    // `at_least` cuts.
    void expect_one_runs_books_on_a_full_disk_and_beside_a_second_station(const std::function<bool()>& run,
                                                                        int at_least) {
        TrialCount full;
        EXPECT_EQ(disk_full_at_each_write(run, full), "");
        EXPECT_GT(full.trials, at_least);
        EXPECT_GT(second_station_at_each_step(run).trials, at_least);
    }

    // The last word of a run on a full disk: `run` in a child whose disk is
    // full from its write 1, 2, ... on, every error answered as a Default
    // answer lets the run go on, until a child's run ends before its disk
    // fills. A run that met the full disk must not end saying `done` (its
    // word when it wrote everything) and must end with an error box telling
    // what stands. The cuts where it did not, "" when none; `trials` gets
    // the cuts made.
    std::string end_text_on_a_full_disk(const std::function<void()>& run, const std::string& done, int& trials) {
        FolderSnapshot start(dir.str());
        std::string found;
        for (long n = 1;; ++n) {
            start.restore();
            const pid_t child = ::fork();
            if (child == 0) {
                ::alarm(60);
                ui.shown.clear();
                writefault::arm(dir.str(), n, writefault::Mode::Full);
                try {
                    run();
                } catch (...) {
                }
                const bool refused = writefault::refused();
                writefault::disarm();
                if (!refused) ::_exit(10);
                for (const testkit::Shown& b : ui.shown)
                    if (b.text == done) ::_exit(20);
                ::_exit(!ui.shown.empty() && ui.shown.back().kind == "error" ? 0 : 21);
            }
            const int status = testkit::wait_for(child);
            if (status == 10) break;
            ++trials;
            if (status == 20) found += "disk full at write " + std::to_string(n) + ": said \"" + done + "\"\n";
            else if (status == 21) found += "disk full at write " + std::to_string(n) + ": said nothing of it\n";
            else if (status != 0) found += "disk full at write " + std::to_string(n) + ": ended " + std::to_string(status) + "\n";
        }
        start.restore();
        return found;
    }

    // The same for a run that says `done` in a box of its own when whole:
    // no cut met on a full disk says it (more than `at_least` cuts made),
    // and the run uncut says it and nothing else.
    void expect_done_only_when_whole(const std::function<void()>& run, const std::string& done, int at_least) {
        int trials = 0;
        EXPECT_EQ(end_text_on_a_full_disk(run, done, trials), "");
        EXPECT_GT(trials, at_least);
        ui.shown.clear();
        run();
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, done);
        ui.shown.clear();
    }
};

}  // namespace accountstest

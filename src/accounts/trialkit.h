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
#include <string>
#include <vector>

#include "accounts/testkit.h"
#include "core/curcompany.h"
#include "core/globaltable.h"
#include "core/testkit.h"
#include "platform/os/writefault/writefault.h"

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

struct TrialCount {
    int trials = 0;  // runs killed at a step
    int steps = 0;   // steps the run has
};

class TrialFixture : public PostingFixture {
protected:
    // Every account's code and current balance, one a line.
    std::string balances() {
        auto a = open("ACCOUNT");
        a->lib_setorder(Value("AC_SR"));
        std::string out;
        for (a->go_top(); !a->eof(); a->skip(1)) {
            char b[32];
            std::snprintf(b, sizeof b, "%.2f", number(*a, "ACCURBAL"));
            out += rt::rtrim(text(*a, "ACISNO")) + " " + b + "\n";
        }
        a->CLOSE();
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
        auto faults_after_kill = [&] {
            std::string out;
            const std::string opened = open_company();
            if (!opened.empty()) out += "after the opening: " + opened;
            out += blank_rows();
            if (check) out += check();
            if (!run()) out += "the run done again failed\n";
            const std::string now = books();
            if (now != reference) out += "the books differ from one run's:\n" + now + "\n---\n" + reference;
            out += ledger_faults();
            for (const auto& shown : ui.shown) out += "shown: " + shown.text + "\n";
            for (const auto& e : errors) out += "error: " + e.text() + "\n";
            ui.shown.clear();
            errors.clear();
            return out;
        };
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

    // The trial of a full disk: `run` once whole for the books it leaves;
    // then, from the same folder, `run` in a child whose disk is full from
    // its write 1, 2, ... on (platform/os/writefault), each error answered
    // and passed over as a Default answer does, or the first one breaking
    // the run off as the program's error handler does, until a child's run
    // ends before its disk fills. After each the company is opened and
    // checked as after a kill (`check` answers its own faults) and `run`
    // done again must leave the same books. The faults of all cuts, "" when
    // none; `count.trials` gets the cuts made.
    std::string disk_full_at_each_write(const std::function<bool()>& run, TrialCount& count,
                                        const std::function<std::string()>& check = {}) {
        FolderSnapshot start(dir.str());
        EXPECT_TRUE(run());
        const std::string reference = books();
        std::string found;
        for (const bool breaking : {false, true}) {
            for (long n = 1;; ++n) {
                start.restore();
                const pid_t child = ::fork();
                if (child == 0) {
                    ::alarm(60);
                    rt::ErrorHandlerScope handler([breaking](rt::Error& e) -> Value {
                        if (breaking) throw e;
                        return Value(false);
                    });
                    writefault::arm(dir.str(), n, writefault::Mode::Full);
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
                ++count.trials;
                std::string out;
                if (status != 0) out += "the run ended with " + std::to_string(status) + "\n";
                ui.shown.clear();
                const std::string opened = open_company();
                if (!opened.empty()) out += "after the opening: " + opened;
                out += blank_rows();
                if (check) out += check();
                if (!run()) out += "the run done again failed\n";
                const std::string now = books();
                if (now != reference) out += "the books differ from one run's:\n" + now + "\n---\n" + reference;
                out += ledger_faults();
                for (const auto& e : errors) out += "error: " + e.text() + "\n";
                ui.shown.clear();
                errors.clear();
                if (!out.empty())
                    found += std::string(breaking ? "disk full, broken off, at write " : "disk full at write ") +
                             std::to_string(n) + ":\n" + out;
                if (status != 0) return found;  // a run that hangs hangs every later cut too
            }
        }
        start.restore();
        return found;
    }
};

}  // namespace accountstest

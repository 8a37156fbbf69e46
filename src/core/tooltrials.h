// Tests only: the fault trials of a maintenance tool that rewrites many
// rows of a company through the undo log (a repair, a validation, a code
// change or merge). The tool is killed at each of its numbered steps
// (platform/runtime/faultstep.h), killed at each of its writes, and given
// a full disk from each of its writes on, every error answered as a
// Default answer lets it go on, or the first one breaking it off as the
// program's handler does (platform/os/writefault). After each cut the
// company is opened as the program opens it (the changes of a run cut
// short given back), and its tables, as `books` reads them, must be those
// before the run or those of one uninterrupted run, never a mixture; the
// run done again must then leave the tables of one uninterrupted run (run
// once more when the cut came after the run had finished). A run that said
// it was done over a refused write must have left the tables of one whole
// run. Two stations are also started together on the folder, each running
// the tool: one runs, the other is refused with a box saying why (or runs
// after it, the first already done), and the tables are those of one run
// (or of two in turn). With VRQ_RANDOM_TRIALS=n (core/testkit.h) the kills
// and the full disks fall at n writes drawn at random instead, and the two
// stations start together n / 5 times; scripts/kill-trials runs them. With
// VRQ_TRIAL_COUNTS set, each run of the trials prints its counts.
//
// The test binary links vrq_writefault.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/globaltable.h"
#include "core/testkit.h"
#include "core/undolog.h"
#include "platform/os/writefault/writefault.h"
#include "platform/runtime/error.h"
#include "util/ui.h"

namespace tooltrials {

struct Counts {
    int steps = 0;   // kills at a numbered step
    int kills = 0;   // kills at a write
    int fulls = 0;   // full disks from a write on
    int stations = 0;  // rounds of two stations started together
    int stations_refused = 0;  // of those, the rounds where one station was refused
    int stations_faulty = 0;   // and the rounds that left a fault
    int faulty = 0;  // cuts that left a fault
    long writes = 0;  // the writes of one uninterrupted run
};

struct Tool {
    // The company folder the tool writes in.
    std::string folder;
    // One run of the tool to its end in this process: whether it said it
    // was done.
    std::function<bool()> run;
    // The tool's tables as a reader we did not write reads them.
    std::function<std::string()> books;
    // The company opened as the program opens it (by default the changes of
    // a run cut short given back).
    std::function<void()> open;
    // At most this many writes of each kind of cut, spread over the run
    // (0: every write).
    long cuts = 0;
    // Every `step_stride`-th numbered step is cut.
    size_t step_stride = 1;
    // For a tool whose run is made of units each whole on its own (vouchers
    // the ledger's writer removes one by one): a cut that left tables
    // neither as before nor as after the run is judged by it ("" when each
    // unit is whole or absent). Unset, such a cut is a fault.
    std::function<std::string(const std::string& now, const std::string& before)> between;
    // Rounds of two stations started together (with random trials, n / 5).
    int station_rounds = 2;
};

namespace detail {

inline void copy_folder(const std::string& from, const std::string& to) {
    for (const auto& e : std::filesystem::directory_iterator(to)) std::filesystem::remove_all(e.path());
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

// Two stations started together on the folder as it stands, each running
// the tool: what went wrong ("" when one ran and the other was refused with
// a box, or both ran in turn, and the tables are those of the runs made).
inline std::string two_stations(const Tool& tool, const std::string& whole, const std::string& twice,
                                bool& one_refused) {
    // Each station opens its own files: nothing of this process's is shared.
    GLOBALCLOSE();
    int go[2];
    if (::pipe(go) != 0) return "no pipe for the start\n";
    pid_t pids[2];
    for (pid_t& pid : pids)
        pid = testkit::spawn([&] {
            ::close(go[1]);
            char g;
            if (::read(go[0], &g, 1) != 0) return 3;
            // This station's boxes from its start (the test's own are
            // this process's copy).
            auto* ui = dynamic_cast<testkit::RecordingUi*>(&util::ui());
            if (ui) ui->shown.clear();
            bool said = false;
            try {
                said = tool.run();
            } catch (...) {
                return 4;
            }
            if (said) return 0;
            return ui && ui->shown.empty() ? 2 : 1;
        });
    ::close(go[0]);
    ::close(go[1]);  // both start now
    const int ends[2] = {testkit::wait_for(pids[0]), testkit::wait_for(pids[1])};
    std::string out;
    const int ran = (ends[0] == 0) + (ends[1] == 0);
    one_refused = ran == 1 && (ends[0] == 1 || ends[1] == 1);
    for (int end : ends) {
        if (end == 2)
            out += "a station was refused without a word\n";
        else if (end != 0 && end != 1)
            out += "a station ended " + std::to_string(end) + "\n";
    }
    if (ran == 0) out += "neither station ran the tool\n";
    const std::string now = tool.books();
    if (ran > 0 && now != (ran == 2 ? twice : whole))
        out += "the tables are not those of " + std::string(ran == 2 ? "two runs in turn" : "one run") + ":\n" + now +
               "\n--- one run:\n" + whole;
    return out;
}

}  // namespace detail

// The trials of the tool from its folder as it stands; the folder is put
// back at the end. Each cut that left a fault is a test failure (the first
// few with what went wrong).
inline Counts run_trials(const Tool& tool) {
    Counts c;
    // The number table is there, as in every company in use: the trials
    // cut the tool's writes, not the making of the number table.
    GLOBALOPEN();
    GLOBALCLOSE();
    testkit::TempDir start;
    detail::copy_folder(tool.folder, start.str());
    auto open = [&] {
        if (tool.open)
            tool.open();
        else
            core::UndoLog::recover_cut_short();
    };
    const std::string before = tool.books();
    writefault::arm(tool.folder, 0, writefault::Mode::Count);
    const bool done = tool.run();
    c.writes = writefault::writes();
    writefault::disarm();
    EXPECT_TRUE(done) << "one uncut run";
    const std::string whole = tool.books();
    tool.run();
    const std::string twice = tool.books();
    // What a cut left, the company opened, then the run done again.
    auto after_cut = [&](bool said_done) {
        std::string out;
        open();
        const std::string now = tool.books();
        if (now != before && now != whole) {
            const std::string judged = tool.between ? tool.between(now, before) : "half-written";
            if (!judged.empty())
                out += judged + ":\n" + now + "\n--- before:\n" + before + "\n--- whole:\n" + whole;
        }
        if (said_done && now != whole) out += "said it was done, and it is not whole\n";
        tool.run();
        const std::string again = tool.books();
        if (again != (now == whole ? twice : whole)) out += "the run done again left:\n" + again;
        return out;
    };
    auto judge = [&](const std::string& where, const std::string& faults) {
        if (faults.empty()) return;
        if (++c.faulty <= 3) ADD_FAILURE() << where << ":\n" << faults;
    };
    const int rounds = testkit::random_trials() > 0 ? std::max(2, testkit::random_trials() / 5) : tool.station_rounds;
    for (int round = 0; round < rounds; ++round) {
        detail::copy_folder(start.str(), tool.folder);
        ++c.stations;
        bool one_refused = false;
        const std::string faults = detail::two_stations(tool, whole, twice, one_refused);
        c.stations_refused += one_refused;
        c.stations_faulty += !faults.empty();
        judge("two stations started together, round " + std::to_string(round + 1), faults);
    }
    if (testkit::random_trials() == 0) {
        // A kill at each numbered step (every step_stride-th): the folder
        // as a kill there leaves it, kept while the run stands at the step.
        detail::copy_folder(start.str(), tool.folder);
        std::vector<std::unique_ptr<testkit::TempDir>> cuts;
        std::vector<int> at_step;
        int result = -1;
        {
            testkit::SteppedWriter w([&] { return tool.run() ? 0 : 1; });
            while (w.stopped()) {
                if ((w.steps() - 1) % static_cast<int>(std::max<size_t>(1, tool.step_stride)) == 0) {
                    cuts.push_back(std::make_unique<testkit::TempDir>());
                    std::filesystem::copy(tool.folder, cuts.back()->str(), std::filesystem::copy_options::recursive);
                    at_step.push_back(w.steps());
                }
                w.next();
            }
            result = w.result();
        }
        EXPECT_EQ(result, 0) << "the run stopped at each step ran to its end";
        for (size_t i = 0; i < cuts.size(); ++i) {
            testkit::put_back(*cuts[i], tool.folder);
            ++c.steps;
            judge("killed at step " + std::to_string(at_step[i]), after_cut(false));
        }
    }
    std::vector<long> at;
    if (const int n = testkit::random_trials(); n > 0)
        for (int i = 0; i < n; ++i) at.push_back(1 + testkit::draw(c.writes - 1));
    else
        for (long w = 1, step = tool.cuts > 0 ? std::max(1L, c.writes / tool.cuts) : 1; w <= c.writes; w += step)
            at.push_back(w);
    enum Cut { Kill, Full, FullBreaking };
    for (Cut cut : {Kill, Full, FullBreaking}) {
        for (long n : at) {
            detail::copy_folder(start.str(), tool.folder);
            const pid_t pid = testkit::spawn([&] {
                rt::ErrorHandlerScope handler([cut](rt::Error& e) -> rt::Value {
                    if (cut == FullBreaking) throw e;
                    return rt::Value(false);
                });
                writefault::arm(tool.folder, n, cut == Kill ? writefault::Mode::Kill : writefault::Mode::Full);
                bool said = false;
                try {
                    said = tool.run();
                } catch (...) {
                }
                const bool refused = writefault::refused();
                writefault::disarm();
                if (!refused) return 10;
                return said ? 20 : 0;
            });
            const int end = testkit::wait_for(pid);
            if (end == 10) continue;
            ++(cut == Kill ? c.kills : c.fulls);
            std::string faults;
            if (end != 0 && end != 20 && end != 128 + SIGKILL) faults += "ended " + std::to_string(end) + "\n";
            faults += after_cut(end == 20);
            judge(std::string(cut == Kill ? "killed at write " : cut == Full ? "disk full from write "
                                                                             : "disk full, broken off, at write ") +
                      std::to_string(n) + " of " + std::to_string(c.writes),
                  faults);
        }
    }
    detail::copy_folder(start.str(), tool.folder);
    if (std::getenv("VRQ_TRIAL_COUNTS") || testkit::random_trials() > 0) {
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        std::printf("trial counts %s.%s: %d steps, %d kills, %d full disks, %d two-station rounds, %d with one "
                    "refused, %d two-station faulty, %d faulty\n",
                    t ? t->test_suite_name() : "?", t ? t->name() : "?", c.steps, c.kills, c.fulls, c.stations,
                    c.stations_refused, c.stations_faulty, c.faulty);
        std::fflush(stdout);
    }
    return c;
}

}  // namespace tooltrials

// Tests only: an office running one family of writers over one company.
// Four stations draw runs of the family one after another (a range
// re-posted, a range's postings deleted, ...), each told to the shared log
// before it starts and with its answer after, while one station at a time
// is killed and started again (office_testkit.h). A family's trial gives the
// draw of one run and the judgement of the books the stations left; the
// runs, their counts and the faulty runs' accounts are the kit's.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "accounts/office_testkit.h"

namespace office {

// One run a station draws: the words of its log line and the run itself,
// TRUE when it was whole (what the station told is in the user's text).
struct PostingDraw {
    std::string words;
    std::function<bool(StationUi& user)> run;
};
using Pick = std::function<int(int lo, int hi)>;
// The draw of a run from the station's dice and the run's seed (unique in
// the trial's run).
using PostingDrawer = std::function<PostingDraw(const Pick& pick, unsigned seed)>;

// A station drawing runs until the stop file appears. Its log lines are
// "A station seed P words" and "E station seed done|refused told".
inline int posting_station(const std::string& log, const std::string& stop, int st, unsigned life,
                           const PostingDrawer& draw) {
    StationUi user;
    core::UiScope telling(user);
    rt::ErrorHandlerScope handler([&user](rt::Error& e) -> Value {
        user.text += e.text() + "\n";
        return Value(false);
    });
    if (!start_station(log, st, user)) return 2;
    std::mt19937 rng(life * 7919u + static_cast<unsigned>(st));
    const Pick pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (unsigned n = 1; n < 100000 && ::access(stop.c_str(), F_OK) != 0; ++n) {
        const unsigned seed = life * 100000u + n;
        const std::string who = std::to_string(st) + " " + std::to_string(seed);
        PostingDraw d = draw(pick, seed);
        log_line(log, "A " + who + " P " + d.words);
        user.text.clear();
        user.questions = 0;
        const bool done = d.run(user);
        log_line(log, "E " + who + " " + (done ? "done" : "refused") + " " + hex(user.text));
    }
    return 0;
}

// The runs of an office's trial: `stations` stations at once, each living
// `body` (posting_station or another), each run from the folder `restore`
// puts back, lasting VRQ_STATION_SECONDS (6 by default) or, with
// VRQ_RANDOM_TRIALS=n, until n kills, VRQ_STATION_RUNS runs then. After
// each run the company is opened once as the program opens it and `judge`
// answers the faults of the books against the log.
// The faulty runs, each told.
inline int office_runs(int stations, const std::function<void()>& restore, const Station& body,
                       const std::function<std::string(const std::vector<Attempt>&)>& judge) {
    const int kills = testkit::random_trials();
    const char* runs_asked = std::getenv("VRQ_STATION_RUNS");
    const int runs = kills > 0 && runs_asked ? std::max(1, std::atoi(runs_asked)) : 1;
    const char* seconds_asked = std::getenv("VRQ_STATION_SECONDS");
    const double seconds = seconds_asked ? std::atof(seconds_asked) : 6;
    const std::string aside = std::filesystem::temp_directory_path() / ("vrq_office_" + std::to_string(::getpid()));
    std::filesystem::create_directories(aside);
    const std::string log = aside + "/office.log";
    int faulty = 0;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    for (int r = 1; r <= runs; ++r) {
        restore();
        RunCounts c = run_office(stations, seconds, kills, log, testkit::trial_draws(), body);
        if (!open_company()) c.faults += "the company did not open\n";
        GLOBALCLOSE();
        const std::vector<Attempt> attempts = read_log(log, c.attempts, c.done, c.faults);
        c.faults += judge(attempts);
        if (c.done == 0) c.faults += "no run was answered done\n";
        if (c.kills == 0) c.faults += "no station was killed\n";
        if (!c.faults.empty()) {
            ++faulty;
            if (const char* keep = std::getenv("VRQ_OFFICE_KEEP")) {
                const std::string to = std::string(keep) + "/run" + std::to_string(r);
                std::filesystem::create_directories(to + "/books");
                std::filesystem::copy_file(log, to + "/office.log", std::filesystem::copy_options::overwrite_existing);
                vouchertrials::copy_folder(os::resolve(rt::settings().default_dir), to + "/books");
            }
            ADD_FAILURE() << "run " << r << " (" << c.kills << " kills, " << c.attempts << " runs, " << c.done
                          << " done):\n"
                          << c.faults.substr(0, 20000);
        }
        if (kills > 0 || std::getenv("VRQ_TRIAL_COUNTS")) {
            std::printf("random trials %s.%s run %d (%d stations, %ld runs, %ld done): %d killed, %d faulty\n",
                        test->test_suite_name(), test->name(), r, stations, c.attempts, c.done, c.kills,
                        c.faults.empty() ? 0 : 1);
            std::fputs(told_texts(attempts).c_str(), stdout);
            std::fflush(stdout);
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(aside, ec);
    return faulty;
}

// Whether the state found of one thing the runs write (a voucher, a
// cheque) may stand after the log: `leaves` gives the state a run leaves
// on it, none when the run does not touch it; a run neither answered done
// nor promised to be completed at the next opening may have left either
// state, one refused for which `clean` holds nothing. The
// faults, "" when it may, each naming the thing as `name`.
inline std::string state_faults(const std::string& name, unsigned initial, unsigned found,
                                const std::vector<Attempt>& log,
                                const std::function<std::optional<unsigned>(const Attempt&)>& leaves,
                                const std::function<bool(const Attempt&)>& clean = {}) {
    std::vector<Version> writes{{initial}};
    for (const Attempt& a : log) {
        const std::optional<unsigned> s = leaves(a);
        if (!s) continue;
        writes.push_back({*s, a.begun, a.ended, a.promised(),
                          a.answer == Attempt::Refused && !a.promised() && clean && clean(a)});
    }
    std::string out;
    if (!may_stand(writes, found))
        out += name + " stands in state " + std::to_string(found) + ", which its runs do not allow:\n" +
               writes_text(writes);
    for (const Version* w : lost(writes, found))
        out += name + " lost state " + std::to_string(w->state) + " (answered done), stands in state " +
               std::to_string(found) + ":\n" + writes_text(writes);
    return out;
}

}  // namespace office

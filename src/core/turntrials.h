// Tests only: each recount of a turn (core/turn.h) beside each writer of
// what it recounts, each at another station, both ways round.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/locktable.h"
#include "core/testkit.h"

namespace turntrials {

// A writer at another station: `inside` names the step it is stopped at
// half way through its write; `done` is its exit code once it has ended.
// `before` sets out what the case needs first (a killed writer whose work
// the body gives back: a recount under way gives it back itself, and the
// body then finds nothing and ends 0 without meeting the recount).
struct Writer {
    const char* name;
    const char* inside;
    std::function<int()> body;
    int done = 0;
    std::function<void()> before{};
};

struct Tool {
    const char* name;
    std::function<int()> body;
};

// The stop points of the turn: a recount waiting for writers inside, a
// recount holding it (its dead writers' work given back), a writer at the
// shut door.
struct Stops {
    const char* recount_waits;
    const char* recount_holds;
    const char* writer_waits;
};

// A writer stopped half way and the recount started beside it, which
// waits, the writer let go ending first; then the recount stopped with its
// turn held and the writer started beside it, which waits, the recount
// ending first. `set_out(w)` puts the books back as the case begins,
// `faults()` says what is unsound after each ("" when nothing).
inline void take_turns(const std::vector<Tool>& tools, const std::vector<Writer>& writers, const Stops& stops,
                       const std::function<void(const Writer&)>& set_out, const std::function<std::string()>& faults) {
    for (const Tool& tool : tools)
        for (const Writer& w : writers) {
            const std::string pair = std::string(tool.name) + " and " + w.name;
            set_out(w);
            ASSERT_FALSE(::testing::Test::HasFatalFailure()) << pair;
            {
                testkit::StoppedWriter writer(w.inside, w.body);
                ASSERT_TRUE(writer.stopped()) << pair;
                testkit::StoppedWriter recount(stops.recount_waits, tool.body);
                EXPECT_TRUE(recount.stopped()) << pair << ": the recount ran beside the writer";
                EXPECT_EQ(writer.go_on(), w.done) << pair;
                EXPECT_EQ(recount.go_on(), 0) << pair;
                EXPECT_EQ(faults(), "") << pair;
            }
            set_out(w);
            ASSERT_FALSE(::testing::Test::HasFatalFailure()) << pair;
            testkit::StoppedWriter recount(stops.recount_holds, tool.body);
            ASSERT_TRUE(recount.stopped()) << pair;
            testkit::StoppedWriter writer(stops.writer_waits, w.body);
            if (!w.before) {
                EXPECT_TRUE(writer.stopped()) << pair << ": the writer wrote beside the recount";
            }
            EXPECT_EQ(recount.go_on(), 0) << pair;
            EXPECT_EQ(writer.go_on(), w.before ? 0 : w.done) << pair;
            EXPECT_EQ(faults(), "") << pair;
        }
}

// The takers of the turn the lock table gives to `trial`
// (core/locktable.h), in its order: for a trial that sets its own pair.
inline std::vector<std::string> trial_takers(core::locks::Id turn, const char* trial) {
    std::vector<std::string> out;
    for (const core::locks::Taker& t : core::locks::lock(turn).takers)
        if (t.trial && std::string(t.trial) == trial) out.push_back(t.name);
    return out;
}

// The same for the pairs the lock table gives (core/locktable.h): every
// taker of the turn whose trial is `trial`, a writer or give-back among the
// writers and the others among the tools, each with its body here by its
// name, in the table's order. A taker of the trial without a body fails, and
// so does a body the table lists for no taker of the trial.
inline void take_turns(core::locks::Id turn, const char* trial, const std::vector<Tool>& tools,
                       const std::vector<Writer>& writers, const Stops& stops,
                       const std::function<void(const Writer&)>& set_out, const std::function<std::string()>& faults) {
    std::vector<Tool> listed_tools;
    std::vector<Writer> listed_writers;
    std::set<std::string> named_tools, named_writers;
    const core::locks::Lock& row = core::locks::lock(turn);
    for (const core::locks::Taker& t : row.takers) {
        if (!t.trial || std::string(t.trial) != trial) continue;
        const bool writes = t.role == core::locks::Role::Writer || t.role == core::locks::Role::GiveBack;
        bool found = false;
        if (writes) {
            named_writers.insert(t.name);
            for (const Writer& w : writers)
                if (w.name == std::string(t.name)) listed_writers.push_back(w), found = true;
        } else {
            named_tools.insert(t.name);
            for (const Tool& tool : tools)
                if (tool.name == std::string(t.name)) listed_tools.push_back(tool), found = true;
        }
        EXPECT_TRUE(found) << row.name << ": " << t.name << " is listed for this trial but has no body in it";
    }
    for (const Writer& w : writers)
        EXPECT_TRUE(named_writers.count(w.name)) << w.name << " is no writer of " << row.name << " in its trial";
    for (const Tool& tool : tools)
        EXPECT_TRUE(named_tools.count(tool.name)) << tool.name << " is no recount of " << row.name << " in its trial";
    EXPECT_FALSE(listed_tools.empty() || listed_writers.empty()) << trial;
    take_turns(listed_tools, listed_writers, stops, set_out, faults);
}

}  // namespace turntrials

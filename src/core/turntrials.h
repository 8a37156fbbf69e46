// Tests only: each recount of a turn (core/turn.h) beside each writer of
// what it recounts, each at another station, both ways round.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

}  // namespace turntrials

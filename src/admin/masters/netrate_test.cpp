// The batch net-rate update over a second-edition company: each batch
// takes the rate of its latest purchase line (lines of other series never
// count), a batch without one keeps its rate, the zero-only choice passes
// over the batches that have one; under the maintenance lock, whole or
// absent after kill -9. Read back by dbfread.
#include "admin/masters/netrate.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "admin/masters/netrate_testkit.h"
#include "admin/masters/testkit.h"
#include "core/undolog.h"

namespace {

using namespace tablestest;

using NetRate = netratetest::NetRateCompany;

TEST_F(NetRate, EachChosenBatchTakesItsLatestPurchaseRate) {
    const std::vector<std::string> before = rates();
    EXPECT_TRUE(masters::update_net_rates(false, false).written);
    EXPECT_EQ(rates(), before) << "neither choice: nothing changes";

    const masters::NetRates zero = masters::update_net_rates(false, true);
    EXPECT_EQ(zero.changed, 1);
    EXPECT_EQ(rates(), (std::vector<std::string>{"P1|B1|20.0", "P1|B2|7.5", "AB 2|X 9|3.0"}));

    const masters::NetRates all = masters::update_net_rates(true, false);
    EXPECT_EQ(all.changed, 1) << "B1 has its rate from the run before";
    EXPECT_EQ(all.kept, 1);
    EXPECT_EQ(all.unpurchased, 1);
    EXPECT_EQ(rates(), (std::vector<std::string>{"P1|B1|20.0", "P1|B2|11.0", "AB 2|X 9|3.0"}));
    EXPECT_EQ(status_log().back(), "4:");
}

// A form open for entry on another station keeps the update from starting.
TEST_F(NetRate, NoRateIsWrittenWhileAnotherStationEntersDocuments) {
    const std::vector<std::string> before = rates();
    testkit::StationEnteringDocuments entering;
    ASSERT_TRUE(entering.took());
    const masters::NetRates r = masters::update_net_rates(true, true);
    EXPECT_FALSE(r.written);
    EXPECT_NE(r.error.find("Update Net Rate"), std::string::npos) << r.error;
    EXPECT_EQ(rates(), before);
    entering.end();
    EXPECT_TRUE(masters::update_net_rates(true, true).written);
}

// Killed after its first batch, the update is undone by the next run that
// starts: every rate as before.
TEST_F(NetRate, AnUpdateKilledHalfWayIsUndoneWhole) {
    const std::vector<std::string> before = rates();
    masterstest::KILLINGMAINWINDOW::static_class();
    masterstest::KILLINGMAINWINDOW::kill_at = "Updating";
    const pid_t child = ::fork();
    if (child == 0) {
        GOMAINWINDOW = Value(rt::create("KILLINGMAINWINDOW"_sym));
        masters::update_net_rates(true, true);
        ::_exit(0);
    }
    int st = 0;
    ::waitpid(child, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL);
    EXPECT_NE(rates(), before) << "the kill came after a write";
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(rates(), before);
}

}  // namespace

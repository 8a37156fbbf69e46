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

#include "admin/masters/testkit.h"
#include "admin/register.h"
#include "core/testkit.h"
#include "core/undolog.h"
#include "platform/runtime/date.h"
#include "tables/testkit.h"
#include "trade/register.h"

namespace {

using namespace tablestest;

class NetRate : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        trade::register_classes();
        // 5 % tax booked to its own account: the net rate leaves it out.
        auto t = open("TAXTYPE", Value(2));
        add(*t, {{"TXSEQNO", Value("PV")},
                 {"TXFLAG", Value("P")},
                 {"TXRSTRATE", Value(5)},
                 {"TXPOSTAC", Value("PUR")},
                 {"TXTAXAC", Value("VAT")}});
        t->CLOSE();
        open("PRODUCT", Value(2))->CLOSE();
        auto b = open("BATCH", Value(2));
        // A short code, one with an inner blank; a rate set already.
        add(*b, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHNPRICE", Value(0)}});
        add(*b, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B2")}, {"BHNPRICE", Value(7.5)}});
        add(*b, {{"BHPDCODE", Value("AB 2")}, {"BHNO", Value("X 9")}, {"BHNPRICE", Value(3)}});
        b->CLOSE();
        auto s = open("C_STOCK", Value(2));
        auto line = [&](const char* pd, const char* bh, const char* sr, int day, double rate) {
            add(*s, {{"PDCD", Value(pd)},
                     {"BHNO", Value(bh)},
                     {"STSR", Value(sr)},
                     {"STDATE", Value::date(rt::ymd_to_day(2026, 4, day))},
                     {"TOTQTY1", Value(10)},
                     {"CONVFACTOR", Value(1)},
                     {"TXCD", Value("PV")},
                     {"RATE", Value(rate)}});
        };
        line("P1", "B1", "P", 2, 18);
        line("P1", "B1", "P", 9, 20);   // the latest purchase
        line("P1", "B1", "S", 20, 99);  // a sale after it never counts
        line("P1", "B2", "P", 5, 11);
        line("AB 2", "X 9", "S", 6, 40);  // no purchase line
        s->CLOSE();
    }
    std::vector<std::string> rates() {
        return testkit::rows_by_dbfread(dir.file("BATCH.DBF"), "BHPDCODE,BHNO,BHNPRICE")
            .value_or(std::vector<std::string>{});
    }
};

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

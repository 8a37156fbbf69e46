// The lock table: one row for each lock, in rank order, read by the code
// that takes each; every place in the sources that takes a turn is one of
// its row's takers; and the checked build stops a take out of rank order
// while it lets the allowed ones through.
#include "core/locktable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "core/globaltable.h"
#include "core/maintlock.h"
#include "core/register.h"
#include "core/testkit.h"
#include "core/turn.h"
#include "platform/dbf/table.h"
#include "platform/os/testpaths/testpaths.h"
#include "platform/runtime/settings.h"

namespace locktable_test {

namespace fs = std::filesystem;
using core::locks::Id;

class LockTable : public testkit::CoreFixture {
protected:
    testkit::TempDir dir;
    void SetUp() override { rt::settings().default_dir = dir.win(); }
};

// The places of one file that take the turn: code lines (not comments)
// matching its spellings.
int takes_in(const fs::path& file, const std::regex& take) {
    std::ifstream in(file);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, 2, "//") == 0) continue;
        if (line.find("Turn") == std::string::npos && line.find("recount_turn") == std::string::npos &&
            line.find("GLOBALISUSEDBYOTHERNODE") == std::string::npos)
            continue;
        if (std::regex_search(line, take)) ++n;
    }
    return n;
}

bool test_code(const std::string& name) {
    return name.find("_test") != std::string::npos || name.find("testkit") != std::string::npos ||
           name.find("trialkit") != std::string::npos || name == "turntrials.h";
}

// "file: N in the sources, M listed" for each file whose takes of the turn
// differ from the sites its takers name.
std::string unlisted_takes(Id id, const std::regex& take) {
    std::map<std::string, int> listed, found;
    for (const core::locks::Taker& t : core::locks::lock(id).takers) listed[t.source] += t.sites;
    const fs::path src = fs::path(os::test::source_dir()) / "src";
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h") || test_code(e.path().filename().string()))
            continue;
        if (const int n = takes_in(e.path(), take)) found[fs::relative(e.path(), src).generic_string()] = n;
    }
    std::string out;
    std::set<std::string> files;
    for (const auto& [f, n] : listed) files.insert(f);
    for (const auto& [f, n] : found) files.insert(f);
    for (const std::string& f : files)
        if (listed[f] != found[f])
            out += f + ": " + std::to_string(found[f]) + " in the sources, " + std::to_string(listed[f]) + " listed\n";
    return out;
}

}  // namespace locktable_test

using namespace locktable_test;

// One row for each lock, in the order of their ranks, each found by its
// name; a turn's takers are named once each on either side.
TEST_F(LockTable, EachLockHasOneRowInRankOrder) {
    std::set<Id> ids;
    int rank = 0;
    for (const core::locks::Lock& l : core::locks::kLocks) {
        EXPECT_TRUE(ids.insert(l.id).second) << l.name;
        EXPECT_GT(l.rank, rank) << l.name << ": the rows stand in rank order, no two of one rank";
        rank = l.rank;
        EXPECT_EQ(&core::locks::lock(l.id), &l) << l.name;
        std::set<std::pair<std::string, bool>> named;
        for (const core::locks::Taker& t : l.takers) {
            const bool writes = t.role == core::locks::Role::Writer || t.role == core::locks::Role::GiveBack;
            EXPECT_TRUE(named.insert({t.name, writes}).second) << l.name << ": " << t.name << " listed twice";
        }
    }
    EXPECT_EQ(ids.size(), static_cast<size_t>(Id::Rows) + 1);
    EXPECT_EQ(core::locks::lock(Id::VoucherKey).under_alone, Id::BalanceTurn);
}

// The code takes each lock at its row's file: the stock's turn and the
// maintenance lock in the company folder under the names the table gives.
TEST_F(LockTable, TheLocksLieWhereTheTableSays) {
    EXPECT_EQ(core::stock_turn_place().lock, Id::StockTurn);
    EXPECT_EQ(fs::path(core::maintenance_lock_file()).filename(), "MAINTAIN.LCK");
    EXPECT_STREQ(core::locks::lock(Id::Maintenance).file, "MAINTAIN.LCK");
    {
        const core::StockTurn turn(core::Turn::Kind::Writer);
        ASSERT_TRUE(turn.held());
    }
    EXPECT_TRUE(fs::exists(dir.file(core::locks::lock(Id::StockTurn).file)));
}

// Every place in the sources that takes the balances' or the stock's turn,
// or asks for the number table alone, is one of its row's takers: a writer or recount added without its row
// (or a row whose take is gone) fails here, and so stays out of the trials
// that read their pairs from the table.
TEST_F(LockTable, EveryTakeOfATurnIsOneOfItsRowsTakers) {
    EXPECT_EQ(unlisted_takes(Id::BalanceTurn,
                             std::regex(R"(BalanceTurn::Kind::|=\s*(accounts::)?recount_turn\(\);)")),
              "");
    EXPECT_EQ(unlisted_takes(Id::NumberTable, std::regex(R"(GLOBALISUSEDBYOTHERNODE\(Value)")), "");
    EXPECT_EQ(unlisted_takes(Id::StockTurn, std::regex(R"(StockTurn [a-z_]+\(|std::optional<(core::)?StockTurn>|)"
                                                       R"(=\s*(core::)?stock_recount_turn\(\);)")),
              "");
}

#ifdef VRQ_CHECKED
// The checked build lets a take in rank order through, a turn taken again
// by its own process, a give-back's short wait or a lock tried once inside
// a higher lock and the holds of two windows; and stops a take below a lock
// held.
TEST_F(LockTable, TheCheckedBuildStopsATakeOutOfRankOrder) {
    {
        core::MaintenanceLock tool("Item Balance Validation");
        ASSERT_TRUE(tool.held());
        const core::StockTurn turn(core::Turn::Kind::Recount);
        ASSERT_TRUE(turn.held());
        const core::StockTurn again(core::Turn::Kind::Writer);
        EXPECT_TRUE(again.held());
        EXPECT_EQ(core::locks::held_now(), "the maintenance lock alone, the stock's turn alone");
    }
    EXPECT_EQ(core::locks::held_now(), "");
    {
        core::DocumentHold one, two;
        EXPECT_TRUE(one.take());
        EXPECT_TRUE(two.take());
        EXPECT_EQ(core::locks::held_now(), "the document hold, the document hold");
    }
    core::locks::taken(Id::BalanceTurn);
    {
        const core::StockTurn give_back(core::Turn::Kind::GiveBack);
        EXPECT_TRUE(give_back.held());
    }
    core::locks::let_go(Id::BalanceTurn);
    {
        // Tried once, the maintenance lock waits on no one.
        const core::StockTurn turn(core::Turn::Kind::Writer);
        core::MaintenanceLock tool("Item Balance Validation");
        EXPECT_TRUE(tool.held());
    }
    // A writer of stock, which may wait at the door for as long as its
    // clerk says, inside the balances' turn.
    EXPECT_DEATH(
        {
            core::locks::taken(Id::BalanceTurn);
            const core::StockTurn turn(core::Turn::Kind::Writer);
        },
        "lock order broken: the stock's turn \\(rank 70\\) taken while holding the balances' turn \\(rank 80\\)");
}

// The rows come last: a turn or a voucher's key taken while a record of a
// shared table is locked stops the program, but under the maintenance
// lock or in a cheque writer's scope (a document hold lets none through);
// once let go, the turn comes in order. The number table held alone is watched as a take
// tried once, its shared open not at all.
TEST_F(LockTable, TheCheckedBuildStopsATurnTakenUnderARow) {
    // The setting as the run has it, given back at the end.
    struct Setting {
        const char* env = std::getenv("VRQ_LOCK_ORDER_ROWS");
        const bool had = env != nullptr;
        const std::string was = env ? env : "";
        ~Setting() {
            if (had)
                ::setenv("VRQ_LOCK_ORDER_ROWS", was.c_str(), 1);
            else
                ::unsetenv("VRQ_LOCK_ORDER_ROWS");
        }
    } setting;
    // Off with VRQ_LOCK_ORDER_ROWS=0 (core/locktable.h): nothing is
    // watched at a row.
    {
        ::setenv("VRQ_LOCK_ORDER_ROWS", "0", 1);
        const std::string path = dir.file("OFF.DBF");
        dbf::Table::create(path, {{"NAME", 'C', 10, 0}});
        auto table = dbf::Table::open(path, true, false);
        ASSERT_TRUE(table->lock_record(1, 1));
        const core::StockTurn turn(core::Turn::Kind::Writer);
        EXPECT_TRUE(turn.held());
    }
    // On by default.
    ::unsetenv("VRQ_LOCK_ORDER_ROWS");
    const std::string path = dir.file("ROWS.DBF");
    dbf::Table::create(path, {{"NAME", 'C', 10, 0}});
    auto table = dbf::Table::open(path, true, false);
    ASSERT_TRUE(table->lock_record(1, 1));
    EXPECT_EQ(dbf::Table::rows_held_here(), path);
    {
        core::MaintenanceLock tool("Item Balance Validation");
        ASSERT_TRUE(tool.held());
        const core::StockTurn turn(core::Turn::Kind::Recount);
        EXPECT_TRUE(turn.held());
    }
    {
        const core::locks::RowsFirst first("a cheque's write");
        const core::StockTurn turn(core::Turn::Kind::Writer);
        EXPECT_TRUE(turn.held());
    }
    EXPECT_DEATH({ const core::StockTurn turn(core::Turn::Kind::Writer); },
                 "lock order broken: the stock's turn \\(rank 70\\) taken while holding the rows of .*ROWS.DBF "
                 "\\(rank 100\\)");
    // A document hold lets no row through: the recounts that lock rows
    // without the maintenance lock are not kept out by it.
    EXPECT_DEATH(
        {
            core::DocumentHold entry;
            if (entry.take()) {
                const core::StockTurn turn(core::Turn::Kind::Writer);
            }
        },
        "lock order broken: the stock's turn \\(rank 70\\) taken while holding the rows of .*ROWS.DBF "
        "\\(rank 100\\); held: the document hold");
    table->unlock_record(1);
    EXPECT_EQ(dbf::Table::rows_held_here(), "");
    {
        const core::StockTurn turn(core::Turn::Kind::Writer);
        EXPECT_TRUE(turn.held());
    }
    table.reset();

    core::register_classes();
    ASSERT_TRUE(GLOBALOPEN(rt::Value(true)));
    EXPECT_EQ(core::locks::held_now(), "");
    ASSERT_TRUE(GLOBALOPEN(rt::Value(false)));
    EXPECT_EQ(core::locks::held_now(), "the number table alone");
    GLOBALCLOSE();
    EXPECT_EQ(core::locks::held_now(), "");
}
#else
TEST_F(LockTable, OtherBuildsWatchNothing) {
    const core::StockTurn turn(core::Turn::Kind::Writer);
    ASSERT_TRUE(turn.held());
    EXPECT_EQ(core::locks::held_now(), "");
}
#endif

/*
 * Checks that maintenance tools and document entry shut each other out across processes. Other
 * stations are played by helper processes, while this process tries its own locks and holds and
 * reads the refusal texts. The processes meet through the default folder, which the fixture sets
 * before any lock is made. Each test then ends or releases a holder and checks what becomes free.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "core/maintlock.h"
#include "core/testkit.h"
#include "platform/runtime/settings.h"

using namespace testkit;

namespace {

class MaintenanceLocks : public CoreFixture {
protected:
    TempDir dir;
    // The fixture is built anew for each test, so dir exists before this runs and lasts until the
    // test body is over.
    void SetUp() override { rt::settings().default_dir = dir.win(); }
};

}  // namespace

TEST_F(MaintenanceLocks, AToolRunningElsewhereKeepsOutDocumentsAndOtherToolsUntilItsProcessEnds) {
    StationHolding other([] {
        // Allocated and not deleted, so the lock outlives the lambda and goes only with its
        // process; a local would be destroyed on return, before the checks below.
        static core::MaintenanceLock* lock = new core::MaintenanceLock("Item Balance Validation");
        return lock->held();
    });
    ASSERT_TRUE(other.took());

    core::MaintenanceLock second("Packing Slip Reposting");
    EXPECT_FALSE(second.held());
    EXPECT_NE(second.refusal().find("(Item Balance Validation) is already running"), std::string::npos)
        << second.refusal();
    EXPECT_NE(second.refusal().find("Packing Slip Reposting can run when it has finished"), std::string::npos);

    core::DocumentHold entry;
    EXPECT_FALSE(entry.take());
    EXPECT_FALSE(entry.held());
    // rfind from position 0 can match only at the start, so 0 means the refusal begins with this
    // text.
    EXPECT_EQ(entry.refusal().rfind("Data maintenance (Item Balance Validation) is running on ", 0), 0u)
        << entry.refusal();
    EXPECT_NE(entry.refusal().find("No document can be entered until it has finished."), std::string::npos);

    // A tool killed half-way leaves no lock behind.
    other.kill9();
    // The same object that was refused is tried again, and success must clear its old refusal.
    EXPECT_TRUE(entry.take());
    EXPECT_TRUE(entry.refusal().empty());
    // A document hold left in place would keep out the tool started next.
    entry.release();
    core::MaintenanceLock after("Packing Slip Reposting");
    EXPECT_TRUE(after.held());
}

TEST_F(MaintenanceLocks, DocumentsOpenAnywhereKeepAToolFromStartingButNotEachOther) {
    StationEnteringDocuments other;
    ASSERT_TRUE(other.took());
    // Documents are entered here too at the same time.
    core::DocumentHold mine;
    EXPECT_TRUE(mine.take());
    // Released so that the refusal below can come only from the other process's documents.
    mine.release();

    core::MaintenanceLock tool("Item Balance Validation");
    EXPECT_FALSE(tool.held());
    EXPECT_EQ(tool.refusal(),
              "Documents are open for entry on another station or in another window.\r\nClose them, then run Item "
              "Balance Validation again.");
    // The refused tool left the tools' byte free as well.
    core::MaintenanceLock again("Item Balance Validation");
    EXPECT_FALSE(again.held());
    // The same text again shows that documents are still the reason, not a tool already running.
    EXPECT_EQ(again.refusal(), tool.refusal());

    EXPECT_EQ(other.end(), 0);
    core::MaintenanceLock free("Item Balance Validation");
    EXPECT_TRUE(free.held());
    {
        // A step run by the tool shares its lock.
        core::MaintenanceLock step("Duplicate Batches");
        EXPECT_TRUE(step.held());
    }
    // The inner lock is destroyed by now, and that must not have released the outer one.
    EXPECT_TRUE(free.held());
    // The child answers 1 if it gets the lock, so an exit code of 0 means it was refused.
    pid_t elsewhere = spawn([] { return core::MaintenanceLock("Duplicate Batches").held() ? 1 : 0; });
    EXPECT_EQ(wait_for(elsewhere), 0);
    // A window of this very station is refused while its own tool runs.
    core::DocumentHold late;
    EXPECT_FALSE(late.take());
}

TEST_F(MaintenanceLocks, AFolderThatTakesNoLockFileRefusesTheToolAndKeepsNoDocumentOut) {
    const std::string missing = dir.str() + "/no-such-folder/";
    core::MaintenanceLock tool("Item Balance Validation", missing);
    EXPECT_FALSE(tool.held());
    EXPECT_NE(tool.refusal().find("Item Balance Validation cannot run"), std::string::npos);
    core::DocumentHold entry;
    // take() answers whether entry may go on and held() whether a lock backs it; here the first is
    // true and the second false.
    EXPECT_TRUE(entry.take(missing));
    EXPECT_FALSE(entry.held());
}

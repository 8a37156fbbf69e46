// The table functions on a job thread work with that thread's own runtime
// settings: it starts from the window thread's, and its SET DELETED and
// RDDSETDEFAULT stay its own.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

#include "platform/dbf/dbf.h"
#include "platform/dbf/table.h"
#include "platform/dbf/test_support.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/thread.h"

using dbf::test::TempDir;
using rt::Value;

namespace {


// Records a natural walk of the current work area passes.
int walked() {
    int n = 0;
    for (dbf::test::call("DBGOTOP"); !dbf::test::call("EOF").logical_value(); dbf::test::call("DBSKIP")) ++n;
    return n;
}

}  // namespace

TEST(JobSettings, SetDeletedAndTheDriverStayOnTheirThread) {
    dbf::register_library();
    rt::SettingsScope keep;
    TempDir dir;
    std::string p = dir.file("t.dbf");
    dbf::Table::create(p, {{"CODE", 'C', 4, 0}});
    {
        auto a = dbf::WorkArea::open(p, dbf::OpenOptions{false, false, true, {}});
        for (int i = 0; i < 3; ++i) a->append();
        a->go_to(2);
        a->delete_record();
        a->close();
    }
    dbf::test::call("SETDELETED", {false});
    dbf::test::call("RDDSETDEFAULT", {"DBFNTX"});

    struct Seen {
        int before = -1, after = -1;
        std::string driver;
    };
    std::promise<Seen> result;
    rt::start_thread([&] {
        Seen s;
        dbf::test::call("DBUSEAREA", {true, Value(), p, "T", true, true});
        s.before = walked();
        dbf::test::call("SETDELETED", {true});
        s.after = walked();
        s.driver = std::string(dbf::test::call("RDDSETDEFAULT", {"JOBRDD"}).string_value());
        dbf::Areas::current().close_all();
        result.set_value(s);
    });
    auto f = result.get_future();
    ASSERT_EQ(f.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    Seen s = f.get();
    EXPECT_EQ(s.before, 3);  // the window thread's SET DELETED OFF
    EXPECT_EQ(s.after, 2);
    EXPECT_EQ(s.driver, "DBFNTX");

    EXPECT_EQ(std::string(dbf::test::call("RDDSETDEFAULT").string_value()), "DBFNTX");
    ASSERT_TRUE(dbf::test::call("DBUSEAREA", {true, Value(), p, "T", true, true}).logical_value());
    EXPECT_EQ(walked(), 3);
    dbf::Areas::current().close_all();
}

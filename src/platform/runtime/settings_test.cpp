// Runtime settings per thread: a job thread starts from its starter's
// settings as they were when it started, and what either changes later stays
// on its own thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/thread.h"

using namespace rt;

namespace {

struct Seen {
    bool exact;
    std::string date_format;
    std::string driver;
};

Seen seen() { return {settings().exact, settings().date_format, settings().driver}; }

// Runs body on a job thread and waits for it.
template <class F>
auto on_job(F body) {
    std::promise<decltype(body())> result;
    start_thread([&] { result.set_value(body()); });
    auto f = result.get_future();
    EXPECT_EQ(f.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    return f.get();
}

}  // namespace

TEST(ThreadSettings, AJobStartsFromItsStarterAndKeepsItsChangesToItself) {
    register_library();
    SettingsScope keep;
    settings().exact = false;
    settings().driver = "DBFNTX";
    call_function("SETDATEFORMAT"_sym, {Value("MM/DD/YYYY")});

    Seen at_start = on_job([] {
        Seen s = seen();
        // The job's own changes, through the library and directly.
        call_function("SETEXACT"_sym, {Value(true)});
        call_function("SETDATEFORMAT"_sym, {Value("YYYY.MM.DD")});
        settings().driver = "JOBDRIVER";
        return s;
    });
    EXPECT_FALSE(at_start.exact);
    EXPECT_EQ(at_start.date_format, "MM/DD/YYYY");
    EXPECT_EQ(at_start.driver, "DBFNTX");
    // This thread's settings are as it set them.
    EXPECT_FALSE(settings().exact);
    EXPECT_EQ(settings().date_format, "MM/DD/YYYY");
    EXPECT_EQ(settings().driver, "DBFNTX");

    // A later job starts from the settings as they are then.
    settings().exact = true;
    call_function("SETDATEFORMAT"_sym, {Value("DD.MM.YY")});
    Seen later = on_job([] { return seen(); });
    EXPECT_TRUE(later.exact);
    EXPECT_EQ(later.date_format, "DD.MM.YY");
    EXPECT_EQ(later.driver, "DBFNTX");
}

TEST(ThreadSettings, AScopeRestoresOnlyItsOwnThread) {
    SettingsScope keep;
    settings().epoch = 1980;
    std::promise<void> job_changed, starter_changed;
    std::promise<int> job_after;
    start_thread([&] {
        {
            SettingsScope inner;
            settings().epoch = 2000;
            job_changed.set_value();
            starter_changed.get_future().wait();
        }
        job_after.set_value(settings().epoch);
    });
    job_changed.get_future().wait();
    settings().epoch = 1990;  // while the job's scope is open
    starter_changed.set_value();
    EXPECT_EQ(job_after.get_future().get(), 1980);
    EXPECT_EQ(settings().epoch, 1990);
}

TEST(ThreadSettings, WritesOnOneThreadAreNotSeenByAnother) {
    // The starter keeps changing its settings while a job reads its own:
    // the job sees the values it started with every time.
    SettingsScope keep;
    settings().exact = true;
    settings().date_format = "DD/MM/YYYY";
    std::atomic<bool> running{false}, done{false};
    std::promise<int> changes;
    start_thread([&] {
        int seen_changes = 0;
        running = true;
        while (!done.load())
            if (!settings().exact || settings().date_format != "DD/MM/YYYY") ++seen_changes;
        changes.set_value(seen_changes);
    });
    while (!running.load()) std::this_thread::yield();
    for (int i = 0; i < 100000; ++i) {
        settings().exact = i % 2 == 0;
        settings().date_format = i % 2 == 0 ? "MM/DD/YY" : "DD/MM/YYYY";
    }
    done = true;
    EXPECT_EQ(changes.get_future().get(), 0);
}

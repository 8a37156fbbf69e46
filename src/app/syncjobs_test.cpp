// The synchronisation jobs: each starter returns at once and its job sends
// its commands, in order and with their arguments, to the main window on
// one thread of its own.
#include "app/syncjobs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/start.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "util/context.h"

using rt::Value;

namespace {

struct Received {
    std::string command;
    std::string args;
    std::thread::id thread;
};

std::mutex g_mutex;
std::condition_variable g_changed;
std::vector<Received> g_received;
bool g_hold = false;  // the first stock command waits until released

// A window answering the service commands by noting them.
class JobWindow : public rt::Object {
    RT_CLASS(JobWindow)
public:
    static Value note(const char* command, rt::Args a) {
        std::unique_lock<std::mutex> lock(g_mutex);
        std::string args;
        for (size_t i = 0; i < a.size(); ++i)
            args += (a[i].is_logical() ? (rt::is_true(a[i]) ? "T" : "F") : "'" + rt::string_or_empty(a[i]) + "'");
        g_received.push_back({command, args, std::this_thread::get_id()});
        g_changed.notify_all();
        if (std::string(command) == "OMBRELSTOCK") g_changed.wait(lock, [] { return !g_hold; });
        return Value(true);
    }
};

const rt::Class& JobWindow::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<JobWindow> def("JobWindow");
        def.creatable();
        for (const char* m : {"OMBRELSTOCK", "OMBRELUSERCATMAP", "OMBRELDOWNLOADCUSTOMER", "OMBRELUPLOADBRASKORDER",
                              "OMBRELDOWNLOADORDER", "OMBRELDOWNLOADINPURCHASEINVOICE",
                              "OMBRELDOWNLOADINPURCHASERETURN", "OMBRELUPLOADSALESINVOICE", "RELOADSALEINV"})
            def.method(m, std::function<Value(JobWindow&, rt::Args)>(
                              [m](JobWindow&, rt::Args a) { return JobWindow::note(m, a); }));
        return def.build();
    }();
    return c;
}

class SyncJobs : public ::testing::Test {
protected:
    void SetUp() override {
        rt::register_library();
        app::register_start();
        JobWindow::static_class();
        GOMAINWINDOW = Value(rt::create("JobWindow"_sym));
        std::lock_guard<std::mutex> lock(g_mutex);
        g_received.clear();
        g_hold = false;
    }
    void TearDown() override { GOMAINWINDOW = Value(); }
    // Waits until n commands have arrived.
    std::vector<Received> wait_for(size_t n) {
        std::unique_lock<std::mutex> lock(g_mutex);
        g_changed.wait_for(lock, std::chrono::seconds(10), [&] { return g_received.size() >= n; });
        return g_received;
    }
};

TEST_F(SyncJobs, EachJobSendsItsCommandsInOrderOnOneThreadOfItsOwn) {
    struct Case {
        const char* starter;
        std::vector<std::string> sent;  // command(args)
    };
    const Case cases[] = {
        {"CREATEINVOICETHREADKN",
         {"OMBRELDOWNLOADINPURCHASEINVOICE()", "OMBRELDOWNLOADINPURCHASERETURN()", "OMBRELUPLOADSALESINVOICE()",
          "RELOADSALEINV()"}},
        {"CREATECATEGORYTHREAD", {"OMBRELUSERCATMAP()", "OMBRELDOWNLOADCUSTOMER()"}},
        {"CREATEORDERTHREADQX", {"OMBRELUPLOADBRASKORDER(F'')"}},
        {"CREATEORDERTHREADKN", {"OMBRELDOWNLOADORDER(F)"}},
    };
    for (const Case& c : cases) {
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            g_received.clear();
        }
        EXPECT_TRUE(rt::is_true(rt::call_function(rt::Symbol(c.starter), {})));
        std::vector<Received> got = wait_for(c.sent.size());
        std::vector<std::string> sent;
        for (const Received& r : got) {
            sent.push_back(r.command + "(" + r.args + ")");
            EXPECT_EQ(r.thread, got.front().thread) << c.starter;
            EXPECT_NE(r.thread, std::this_thread::get_id()) << c.starter;
        }
        EXPECT_EQ(sent, c.sent) << c.starter;
    }
}

TEST_F(SyncJobs, AStarterReturnsWhileItsJobStillRunsAndAJobMayOverlapItself) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_hold = true;
    }
    EXPECT_TRUE(rt::is_true(rt::call_function("CREATESTOCKTHREAD"_sym, {})));
    EXPECT_TRUE(rt::is_true(rt::call_function("CREATESTOCKTHREAD"_sym, {})));
    std::vector<Received> got = wait_for(2);
    ASSERT_EQ(got.size(), 2u);  // both runs are inside their command at once
    EXPECT_NE(got[0].thread, got[1].thread);
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_hold = false;
    }
    g_changed.notify_all();
    // A job whose commands the main window lacks sends nothing and ends.
    EXPECT_TRUE(rt::is_true(rt::call_function("CREATEPRICETHREAD"_sym, {})));
}

}  // namespace

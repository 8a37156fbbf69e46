// The synchronisation jobs: each starter returns at once and its job sends
// its commands, in order and with their arguments, to the main window, each
// run on the window thread.
#include "app/syncjobs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/start.h"
#include "platform/gui/app.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "util/context.h"

using rt::Value;

namespace {

// One command as it reached the window. The arguments are kept as text so a test can compare a
// whole call as a string, and the thread id shows where the handler ran.
struct Received {
    std::string command;
    std::string args;
    std::thread::id thread;
};

// Guards g_received, which note fills and the tests read and clear.
std::mutex g_jobs_mutex;
std::condition_variable g_changed;
std::vector<Received> g_received;

// A window answering the service commands by noting them.
class JobWindow : public rt::Object {
    RT_CLASS(JobWindow)
public:
    // Logical arguments are written as T or F, others as their text in single quotes, with nothing
    // between them: FALSE followed by the string A12 gives F'A12'.
    static Value note(const char* command, rt::Args a) {
        std::unique_lock<std::mutex> lock(g_jobs_mutex);
        std::string args;
        for (size_t i = 0; i < a.size(); ++i)
            args += (a[i].is_logical() ? (rt::is_true(a[i]) ? "T" : "F") : "'" + rt::string_or_empty(a[i]) + "'");
        g_received.push_back({command, args, std::this_thread::get_id()});
        g_changed.notify_all();
        return Value(true);
    }
};

const rt::Class& JobWindow::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<JobWindow> def("JobWindow");
        def.creatable();
        // OMBRELPRICELIST is left out on purpose: the last test needs a command this window
        // doesn't answer. Each handler captures m by value, and the literal it points to outlives
        // the loop.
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
        // Builds the class, so that the create by name on the next line can find it.
        JobWindow::static_class();
        GOMAINWINDOW = Value(rt::create("JobWindow"_sym));
        // This thread is the window thread.
        gui::pump_events();
        // Clearing comes after the pump, so whatever a leftover call noted while pumping is
        // dropped too.
        std::lock_guard<std::mutex> lock(g_jobs_mutex);
        g_received.clear();
    }
    void TearDown() override { GOMAINWINDOW = Value(); }
    // Runs the window thread's waiting jobs until n commands have arrived.
    std::vector<Received> wait_for(size_t n, int ms = 10000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            // Pumped before the lock is taken: the commands run inside this call and note locks
            // the same mutex, which a thread can't lock twice.
            gui::pump_events();
            std::unique_lock<std::mutex> lock(g_jobs_mutex);
            if (g_received.size() >= n) break;
            // The commands arrive through the pump on this very thread, so the short timeout is
            // what brings the loop back to pump again.
            g_changed.wait_for(lock, std::chrono::milliseconds(5));
        }
        // Reached on success and on timeout alike, so the list may hold fewer than n entries and
        // the caller must check it.
        std::lock_guard<std::mutex> lock(g_jobs_mutex);
        return g_received;
    }
};

TEST_F(SyncJobs, EachJobSendsItsCommandsInOrderToRunOnTheWindowThread) {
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
            std::lock_guard<std::mutex> lock(g_jobs_mutex);
            g_received.clear();
        }
        // TRUE alone doesn't prove that a job ran, since start_job gives it without a main window
        // too; the received list does.
        EXPECT_TRUE(rt::is_true(rt::call_function(rt::Symbol(c.starter), {})));
        std::vector<Received> got = wait_for(c.sent.size());
        std::vector<std::string> sent;
        for (const Received& r : got) {
            sent.push_back(r.command + "(" + r.args + ")");
            EXPECT_EQ(r.thread, std::this_thread::get_id()) << c.starter;
        }
        EXPECT_EQ(sent, c.sent) << c.starter;
    }
}

TEST_F(SyncJobs, AStarterReturnsBeforeItsCommandsRunAndAJobMayOverlapItself) {
    EXPECT_TRUE(rt::is_true(rt::call_function("CREATESTOCKTHREAD"_sym, {})));
    EXPECT_TRUE(rt::is_true(rt::call_function("CREATESTOCKTHREAD"_sym, {})));
    {
        // Nothing ran yet: the window thread has not taken its jobs.
        std::lock_guard<std::mutex> lock(g_jobs_mutex);
        // Holds only because nothing has pumped since the starters were called: both job threads
        // can get no further than their first command.
        EXPECT_TRUE(g_received.empty());
    }
    std::vector<Received> got = wait_for(2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].thread, std::this_thread::get_id());
    EXPECT_EQ(got[1].thread, std::this_thread::get_id());
    // A job whose commands the main window lacks sends nothing and ends.
    EXPECT_TRUE(rt::is_true(rt::call_function("CREATEPRICETHREAD"_sym, {})));
    // The two entries from above are still in the list, so a third would have to come from this
    // job. The wait runs its full 300 ms, and a size of 2 shows that nothing was added.
    EXPECT_EQ(wait_for(3, 300).size(), 2u);
}

}  // namespace

// The one-step write of a product list: every lockable product changes or
// none does, a product held on another station is named, and a run killed
// half way is put back to the very bytes it started from.
#include "trade/productmasters/productwrite.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/os/writefault/writefault.h"
#include "tables/kit/values.h"
#include "trade/testkit.h"

using namespace tradetest;
namespace pm = trade::productmasters;

namespace productwrite_test {

constexpr const char* kFolderEnv = "PRODUCTWRITE_STATION_FOLDER";
constexpr const char* kModeEnv = "PRODUCTWRITE_STATION_MODE";
constexpr const char* kSignalEnv = "PRODUCTWRITE_STATION_SIGNAL";

// Codes shorter than the field, one with an inner blank, and a product of
// another group between them.
const char* const kCodes[] = {"A1", "AB 2", "C30", "D4", "E55", "F6"};

std::vector<pm::ProductChange> category_changes(const char* category) {
    std::vector<pm::ProductChange> out;
    for (const char* c : kCodes) out.push_back({c, {{rt::Symbol("PDCATCD"), Value(category)}}});
    return out;
}

std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool wait_for(const std::string& file, int ms) {
    for (int i = 0; i < ms / 10; ++i) {
        if (std::filesystem::exists(file)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::filesystem::exists(file);
}

class ProductWrite : public TradeFixture {
protected:
    rt::Ref<DBFSERVER> products;

    void SetUp() override {
        TradeFixture::SetUp();
        products = open("PRODUCT");
        ASSERT_TRUE(products->used());
        bool second_group = false;
        for (const char* c : kCodes) {
            const bool blank = std::string(c) == "C30";  // a product without a category
            add(*products, {{"PDCODE", Value(c)},
                            {"PDNAME", Value(std::string("Paracip 500 ") + c)},
                            {"PDGPCODE", Value(second_group ? "G2" : "G1")},
                            {"PDCATCD", Value(blank ? "" : "T")}});
            second_group = !second_group;
        }
    }
    void TearDown() override {
        if (products && products->used()) products->CLOSE();
        TradeFixture::TearDown();
    }
    std::string category(const char* code) {
        products->lib_setorder(Value("PD_CD"));
        EXPECT_TRUE(products->seek(Value(code), false)) << code;
        return tables::trimmed(*products, rt::Symbol("PDCATCD"));
    }
    std::string table_file() { return products->area()->path(); }

    static std::string self_path() {
        std::error_code ec;
        return std::filesystem::read_symlink("/proc/self/exe", ec).string();
    }
    // Starts this binary again as the other station in mode `mode`; it
    // creates `signal` when it has reached the point the test waits for.
    pid_t station(const std::string& mode, const std::string& signal) {
        pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv(kFolderEnv, dir.win().c_str(), 1);
            ::setenv(kModeEnv, mode.c_str(), 1);
            ::setenv(kSignalEnv, signal.c_str(), 1);
            const std::string exe = self_path();
            ::execl(exe.c_str(), exe.c_str(), "--gtest_filter=ProductWriteStation.Runs", nullptr);
            ::_exit(127);
        }
        return pid;
    }
};

class ProductWriteStation : public TradeFixture {};

// The other station: runs only when a test below starts this binary again.
// "hold:CODE" keeps the product's record lock until it is killed; "kill:N"
// writes the list and stops for good after N products.
TEST_F(ProductWriteStation, Runs) {
    const char* folder = std::getenv(kFolderEnv);
    if (!folder) GTEST_SKIP() << "runs only as the other station of the ProductWrite tests";
    rt::settings().default_dir = folder;
    const std::string mode = std::getenv(kModeEnv);
    const std::string signal = std::getenv(kSignalEnv);
    auto products = make_server("PRODUCT", Value(true), Value("PD_CD"));
    ASSERT_TRUE(products->used());
    if (mode.starts_with("hold:")) {
        ASSERT_TRUE(products->seek(Value(mode.substr(5)), false));
        ASSERT_TRUE(products->RECLOCK(Value()));
        std::ofstream(signal).put('1');
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    const size_t stop_after = std::stoul(mode.substr(5));
    pm::write_products(*products, category_changes("Z"), [&](size_t done, size_t) {
        if (done == stop_after) {
            std::ofstream(signal).put('1');
            for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    });
    FAIL() << "the run was not stopped";
}

TEST_F(ProductWrite, WritesEveryProductAndNamesThoseGone) {
    std::vector<pm::ProductChange> changes = category_changes("M");
    changes.push_back({"GONE1", {{rt::Symbol("PDCATCD"), Value("M")}}});
    std::vector<size_t> seen;
    pm::ProductWriteResult r = pm::write_products(*products, changes, [&](size_t done, size_t total) {
        seen.push_back(done);
        EXPECT_EQ(total, 6u);
    });
    EXPECT_TRUE(r.written);
    EXPECT_TRUE(r.locked.empty());
    EXPECT_EQ(r.missing, std::vector<std::string>{"GONE1"});
    EXPECT_EQ(seen, (std::vector<size_t>{1, 2, 3, 4, 5, 6}));
    for (const char* c : kCodes) EXPECT_EQ(category(c), "M") << c;
    EXPECT_EQ(pm::write_report(r), "These products are no longer in the product master:\r\nGONE1");
    // No journal is left behind.
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(table_file()).parent_path()))
        EXPECT_FALSE(e.path().string().ends_with(".jnl")) << e.path();
}

TEST_F(ProductWrite, AProductLockedOnAnotherStationIsNamedAndTheRestWritten) {
    rt::settings().lock_tries = 1;
    const std::string signal = dir.file("held");
    pid_t pid = station("hold:C30", signal);
    ASSERT_GT(pid, 0);
    const bool held = wait_for(signal, 30000);
    pm::ProductWriteResult r = pm::write_products(*products, category_changes("M"));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ASSERT_TRUE(held) << "the other station did not lock its product";
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.locked, std::vector<std::string>{"C30"});
    EXPECT_EQ(pm::write_report(r), "These products are in use on another computer and were not changed:\r\nC30");
    products->refresh();
    EXPECT_EQ(category("C30"), "");
    for (const char* c : {"A1", "AB 2", "D4", "E55", "F6"}) EXPECT_EQ(category(c), "M") << c;
}

TEST_F(ProductWrite, ARunKilledHalfWayIsPutBackByTheNextRun) {
    products->commit();
    const std::string before = bytes_of(table_file());
    for (int stop_after : {1, 4}) {
        SCOPED_TRACE(stop_after);
        const std::string signal = dir.file("stopped" + std::to_string(stop_after));
        pid_t pid = station("kill:" + std::to_string(stop_after), signal);
        ASSERT_GT(pid, 0);
        const bool stopped = wait_for(signal, 30000);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ASSERT_TRUE(stopped) << "the other station did not reach its stop";
        if (stop_after == 4) {
            EXPECT_NE(bytes_of(table_file()), before) << "the killed run wrote nothing to the file";
        }

        // A fresh station puts the table back before it does anything.
        auto other = make_server("PRODUCT", Value(true), Value("PD_CD"));
        ASSERT_TRUE(pm::recover_products(*other));
        other->CLOSE();
        EXPECT_EQ(bytes_of(table_file()), before);
    }
    products->refresh();
    for (const char* c : kCodes) EXPECT_EQ(category(c), std::string(c) == std::string("C30") ? "" : "T") << c;

    // And the next run then writes as usual.
    pm::ProductWriteResult r = pm::write_products(*products, category_changes("M"));
    EXPECT_TRUE(r.written);
    for (const char* c : kCodes) EXPECT_EQ(category(c), "M") << c;
}

// A run killed half way and no other write after it: the opening of the
// company puts the products back.
TEST_F(ProductWrite, ARunKilledHalfWayIsPutBackWhenTheCompanyIsOpened) {
    products->commit();
    const std::string before = bytes_of(table_file());
    EXPECT_FALSE(pm::recover_products_on_opening()) << "no journal: nothing to put back";
    const std::string signal = dir.file("stopped");
    pid_t pid = station("kill:4", signal);
    ASSERT_GT(pid, 0);
    const bool stopped = wait_for(signal, 30000);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ASSERT_TRUE(stopped) << "the other station did not reach its stop";
    EXPECT_NE(bytes_of(table_file()), before);
    EXPECT_TRUE(pm::recover_products_on_opening());
    EXPECT_EQ(bytes_of(table_file()), before);
    EXPECT_FALSE(pm::recover_products_on_opening());
}

// A run killed before each of its writes in turn while a second station,
// which began its write after the run had locked its first products and
// before the run could write its journal (a third station held a product
// the run waited for), waits to write the list: the waiting station puts
// the dead run back before it reads a row and writes its own list whole;
// the next run (as the company's opening) then leaves that list alone, and
// no journal is left.
TEST_F(ProductWrite, ARunKilledAtEachWriteWhileAnotherStationWaitsLeavesTheOthersListWhole) {
    products->commit();
    const int tries = rt::settings().lock_tries;
    rt::settings().lock_tries = 400;
    bool dead_ended = false;
    int cuts = 0;
    for (int cut = 1; !dead_ended && cut < 100; ++cut) {
        SCOPED_TRACE("killed before its write " + std::to_string(cut));
        // The second station's list, another for each cut than the one
        // before it left.
        const std::string mine(1, static_cast<char>('A' + cut % 20));
        const std::string signal = dir.file("held" + std::to_string(cut));
        const pid_t holder = station("hold:C30", signal);
        ASSERT_GT(holder, 0);
        ASSERT_TRUE(wait_for(signal, 30000)) << "the third station did not lock its product";
        // The run, stopped before each of its writes (SIGSTOP), as a
        // stepped writer runs; it waits for C30 first.
        const pid_t dead = ::fork();
        ASSERT_GE(dead, 0);
        if (dead == 0) {
            testkit::run_child(
                [&] {
                    auto p = make_server("PRODUCT", Value(true), Value("PD_CD"));
                    writefault::arm(dir.str(), 1, writefault::Mode::Stop);
                    const bool written = pm::write_products(*p, category_changes("Z")).written;
                    writefault::disarm();
                    return written ? 0 : 1;
                },
                120);
        }
        auto stops = [&] {
            int status = 0;
            while (::waitpid(dead, &status, WUNTRACED) < 0 && errno == EINTR) {
            }
            if (WIFSTOPPED(status)) return true;
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run left alone was not written";
            return false;
        };
        // While the run waits for C30: the second station begins, then the
        // third lets C30 go.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        const pid_t waiting = testkit::spawn([&] {
            auto p = make_server("PRODUCT", Value(true), Value("PD_CD"));
            const pm::ProductWriteResult r = pm::write_products(*p, category_changes(mine.c_str()));
            return r.written && r.locked.empty() ? 0 : 1;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        ::kill(holder, SIGKILL);
        ::waitpid(holder, nullptr, 0);
        bool stopped = stops();
        ASSERT_TRUE(stopped) << "the run wrote nothing";
        for (int w = 1; w < cut && stopped; ++w) {
            ::kill(dead, SIGCONT);
            stopped = stops();
        }
        dead_ended = !stopped;
        if (stopped) {
            // Killed where it stands.
            ::kill(dead, SIGKILL);
            ::waitpid(dead, nullptr, 0);
        }
        ++cuts;
        ASSERT_EQ(testkit::wait_for(waiting), 0) << "the waiting station's list was not written";
        auto next = make_server("PRODUCT", Value(true), Value("PD_CD"));
        EXPECT_TRUE(pm::recover_products(*next));
        next->CLOSE();
        products->refresh();
        for (const char* code : kCodes) EXPECT_EQ(category(code), mine) << code;
        for (const auto& e : std::filesystem::directory_iterator(dir.str()))
            EXPECT_FALSE(e.path().string().ends_with(".jnl")) << "a journal is left: " << e.path();
        if (HasFailure()) break;
    }
    EXPECT_TRUE(dead_ended);
    EXPECT_GT(cuts, 2);
    rt::settings().lock_tries = tries;
}

}  // namespace productwrite_test

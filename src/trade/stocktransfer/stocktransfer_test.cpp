// Stock moved between locations: the list of stock lying elsewhere, the
// transfer document, and that a transfer never creates or loses stock, also
// with two stations at once and with a station killed half way.
#include "trade/stocktransfer/stocktransfer.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "platform/dbf/workarea.h"
#include "platform/os/writefault/writefault.h"
#include "platform/runtime/functions.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/numbertext.h"
#include "trade/stocktransfer/stocktransfer_testkit.h"
#include "trade/testkit.h"

using namespace tradetest;
using namespace stocktransfertest;
namespace st = trade::stocktransfer;

namespace stocktransfer_test {

constexpr const char* kFolderEnv = "STOCKTRANSFER_STATION_FOLDER";
constexpr const char* kModeEnv = "STOCKTRANSFER_STATION_MODE";
constexpr const char* kSignalEnv = "STOCKTRANSFER_STATION_SIGNAL";

bool wait_for(const std::string& file, int ms) {
    for (int i = 0; i < ms / 10; ++i) {
        if (std::filesystem::exists(file)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::filesystem::exists(file);
}

std::string row_text(const Value& row) {
    const rt::Array& r = row.array_value();
    std::string out = rt::alltrim(rt::string_or_empty(r.get(1))) + "|" + rt::alltrim(rt::string_or_empty(r.get(2)));
    char b[64];
    std::snprintf(b, sizeof b, "|%.2f|%.2f|%.2f|%g", r.get(3).number_value(), r.get(4).number_value(),
                  r.get(6).number_value(), r.get(8).number_value());
    return out + b + "|" + rt::alltrim(rt::string_or_empty(r.get(7)));
}

std::vector<std::string> rows_text(const rt::Array& rows) {
    std::vector<std::string> out;
    for (const Value& r : rows.items()) out.push_back(row_text(r));
    return out;
}

// Moves 1 unit of the batch to the other location and back, `times` times.
// A move refused because the other station held the tables through all of
// its wait is tried again, as the clerk is told to; on a busy machine one
// station's run of moves can outlast the other's wait.
void shuttle(int times) {
    for (int i = 0; i < times; ++i) {
        const bool out = i % 2 == 0;
        st::TransferResult r;
        for (int attempt = 0; attempt < 10; ++attempt) {
            r = st::write_transfer(out ? "02" : "01", {{"P1", true, out ? "01" : "02", Value("B1"), 50, 1, 1}}, "");
            if (r.written || r.error.find("another computer") == std::string::npos) break;
        }
        if (!r.written) ADD_FAILURE() << r.error;
    }
}

class StockTransfer : public TradeFixture {
protected:
    rt::Ref<DBFSERVER> stkloc;

    void SetUp() override {
        TradeFixture::SetUp();
        stock_company();
        stkloc = open("STKLOC", Value(true));
        ASSERT_TRUE(stkloc->used());
    }
    void TearDown() override {
        if (stkloc && stkloc->used()) stkloc->CLOSE();
        TradeFixture::TearDown();
    }
    static std::map<std::string, double> totals(bool by_location = false) { return stock_totals(by_location); }

    static std::string self_path() {
        std::error_code ec;
        return std::filesystem::read_symlink("/proc/self/exe", ec).string();
    }
    pid_t station(const std::string& mode, const std::string& signal) {
        pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv(kFolderEnv, dir.win().c_str(), 1);
            ::setenv(kModeEnv, mode.c_str(), 1);
            ::setenv(kSignalEnv, signal.c_str(), 1);
            const std::string exe = self_path();
            ::execl(exe.c_str(), exe.c_str(), "--gtest_filter=StockTransferStation.Runs", nullptr);
            ::_exit(127);
        }
        return pid;
    }
};

class StockTransferStation : public TradeFixture {};

// The other station: runs only when a test below starts this binary again.
// "shuttle:N" moves stock to and fro N times and then signals; "kill:N"
// stops for good after N lines of a three-line transfer whose first and
// last lines both bring stock to one row.
TEST_F(StockTransferStation, Runs) {
    const char* folder = std::getenv(kFolderEnv);
    if (!folder) GTEST_SKIP() << "runs only as the other station of the StockTransfer tests";
    rt::settings().default_dir = folder;
    company_settings();
    const std::string mode = std::getenv(kModeEnv);
    const std::string signal = std::getenv(kSignalEnv);
    const int n = std::stoi(mode.substr(mode.find(':') + 1));
    if (mode.starts_with("shuttle:")) {
        shuttle(n);
        std::ofstream(signal).put('1');
        return;
    }
    st::write_transfer("01",
                       {{"P1", true, "02", Value("B1"), 50, 1, 5},
                        {"P1", true, "3", Value("7"), 52.5, 1, 2},
                        {"P1", true, "02", Value("B1"), 50, 1, 1}},
                       "", [&](size_t done, size_t) {
                           if (static_cast<int>(done) == n) {
                               std::ofstream(signal).put('1');
                               for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
                           }
                       });
    FAIL() << "the run was not stopped";
}

TEST_F(StockTransfer, ListsTheStockLyingAtOtherLocations) {
    struct Case {
        const char* what;
        const char* code;
        const char* batch_no;
        const char* target;
        bool auto_batches;
        std::vector<std::string> rows;  // name|batch|qty|trn|mrp|box|location
    };
    const Case cases[] = {
        {"every batch, the target's rows and empty rows left out, by name then batch",
         "P1",
         "",
         "02",
         false,
         {"|C9|1.00|0.00|55.00|1|9", "Cold Room|7|5.00|0.00|52.50|1|3", "Cold Room|B1|-2.00|0.00|50.00|1|3",
          "Main Godown|B1|40.00|0.00|50.00|1|01"}},
        {"a blank target passes over no location", "P1", " 7", "", false, {"Cold Room|7|5.00|0.00|52.50|1|3"}},
        {"one batch",
         "P1",
         "B1",
         "01",
         false,
         {"Cold Room|B1|-2.00|0.00|50.00|1|3", "Counter|B1|12.00|0.00|50.00|1|02"}},
        {"with automatic batch selection the batches after it too",
         "P1",
         "B1",
         "01",
         true,
         {"|C9|1.00|0.00|55.00|1|9", "Cold Room|B1|-2.00|0.00|50.00|1|3", "Counter|B1|12.00|0.00|50.00|1|02",
          "Counter|C9|8.00|0.00|55.00|1|02"}},
        {"a box of 10: 45 units are 4.50 boxes", "AB 2", "", "01", false, {"Counter|X1|4.50|0.00|120.00|10|02"}},
        {"an unknown product", "ZZ", "", "01", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_sys("AUTOBATCHSEL"_sym, Value(c.auto_batches));
        EXPECT_EQ(rows_text(st::GETSTOCKARRAY(c.code, Value(c.batch_no), c.target)), c.rows);
    }
}

TEST_F(StockTransfer, MovesTheStockAndRecordsTheTransfer) {
    const auto before = totals();
    st::TransferResult r = st::write_transfer("01",
                                              {{"P1", true, "02", Value(tables::batch_key("", Value("B1"))), 50, 1, 5},
                                               {"P1", false, "3", Value("7"), 52.5, 1, 5},
                                               {"P1", true, "3", Value("7"), 52.5, 1, 2}},
                                              "Generate From Transaction");
    ASSERT_TRUE(r.written) << r.error;
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(totals(), before);
    auto at = totals(true);
    EXPECT_EQ(at["P1/B1@01"], 45);
    EXPECT_EQ(at["P1/B1@02"], 7);
    EXPECT_EQ(at["P1/7@01"], 2);  // a new row at the target
    EXPECT_EQ(at["P1/7@3"], 3);

    // The new row takes the batch's values and the product's free quantities.
    stkloc->refresh();
    stkloc->lib_setorder(Value("STK_LC"));
    ASSERT_TRUE(stkloc->seek(Value("01" + tables::batch_key(rt::padr("P1", 12), Value("7"))), false));
    EXPECT_EQ(number(*stkloc, "LCBHMRP"), 52.5);
    EXPECT_EQ(number(*stkloc, "OPFRQTY"), 2);
    EXPECT_EQ(number(*stkloc, "CURFRQTY"), 3);

    auto headers = make_server("STTFHDR", Value(true));
    ASSERT_EQ(rt::alltrim(text(*headers, "TOSERIES")), "T");
    EXPECT_EQ(number(*headers, "TOSEQNO"), 1);
    EXPECT_EQ(text(*headers, "TOLOCCODE"), "01");
    EXPECT_EQ(rt::alltrim(text(*headers, "TOREMARK")), "Generating From Transaction");
    headers->CLOSE();
    auto lines = make_server("STTFDTL", Value(true));
    std::vector<std::string> got;
    lines->go_top();
    while (!lines->eof()) {
        got.push_back(text(*lines, "STKFRLOCCD") + ">" + text(*lines, "STKLOCCODE") + " " +
                      rt::alltrim(text(*lines, "STKBHNO")) + " " + tables::number_text(lines->get("STKTRNQTY"_sym)) +
                      " " + tables::number_text(lines->get("CONVFACTOR"_sym)) + " " +
                      rt::alltrim(text(*lines, "STKREMARK")) + " " + tables::number_text(lines->get("STKSEQNO"_sym)));
        lines->skip(1);
    }
    lines->CLOSE();
    EXPECT_EQ(got, (std::vector<std::string>{"02>01 B1 5 10 Generate From Transaction 1",
                                             "3 >01 7 2 10 Generate From Transaction 1"}));

    // The next transfer follows the last header.
    r = st::write_transfer("02", {{"P1", true, "01", Value("B1"), 50, 1, 1}}, "");
    ASSERT_TRUE(r.written) << r.error;
    EXPECT_EQ(r.number, 2);
    EXPECT_EQ(st::location_stock("01", "P1", Value("B1"), false), 44);
    EXPECT_EQ(st::location_stock("01", "P1", Value(""), true), 46);
    EXPECT_EQ(st::location_stock("3", "P1", Value("B1"), false), -2);
    EXPECT_EQ(st::location_stock("01", "P1", Value("C9"), false), 0);
}

TEST_F(StockTransfer, AMoveFromARowThatIsGoneMovesNothing) {
    const auto before = totals(true);
    st::TransferResult r = st::write_transfer(
        "01", {{"P1", true, "02", Value("B1"), 50, 1, 5}, {"P1", true, "02", Value("NOPE"), 50, 1, 5}}, "");
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.error, "The stock of P1 batch NOPE at location 02 is no longer there. Nothing was moved.");
    EXPECT_EQ(totals(true), before);
    EXPECT_EQ(live_rows("STTFHDR"), 0);

    set_sys("MULTIGODOWN"_sym, Value(false));
    r = st::write_transfer("01", {{"P1", true, "02", Value("B1"), 50, 1, 5}}, "");
    EXPECT_FALSE(r.written);
    EXPECT_EQ(totals(true), before);
}

// Transfers made from a list read earlier, after another station (or
// another transfer of the same list) took the stock away: the quantity is
// checked at the write, under the tables' lock, and a transfer that would
// take a location below zero is refused in words with nothing written.
TEST_F(StockTransfer, ATransferFromAListReadEarlierTakesNoMoreThanTheLocationHoldsAtTheWrite) {
    // In turn on one company, each case on rows the others leave alone.
    struct Case {
        const char* what;
        const char* target;
        std::vector<st::TransferLine> first;  // saved first, from the same list
        std::vector<st::TransferLine> second;
        const char* refusal;  // of the second; "" when it is saved
    };
    const Case cases[] = {
        {"a row below zero",
         "02",
         {},
         {{"P1", true, "3", Value("B1"), 50, 1, 1}},
         "Only -2 of P1 batch B1 lie at location 3 now, not the 1 to move: the stock was changed at another "
         "station. Nothing was moved."},
        {"the whole stock of a row moved twice",
         "3",
         {{"P1", true, "02", Value("C9"), 55, 1, 8}},
         {{"P1", true, "02", Value("C9"), 55, 1, 8}},
         "Only 0 of P1 batch C9 lie at location 02 now, not the 8 to move: the stock was changed at another "
         "station. Nothing was moved."},
        {"two lines from one row, more than it holds once another moved part",
         "02",
         {{"P1", true, "01", Value("B1"), 50, 1, 15}},
         {{"P1", true, "01", Value("B1"), 50, 1, 20}, {"P1", true, "01", Value("B1"), 50, 1, 6}},
         "Only 25 of P1 batch B1 lie at location 01 now, not the 26 to move: the stock was changed at another "
         "station. Nothing was moved."},
        {"boxes of 10 told in boxes, as the list shows them",
         "01",
         {{"AB 2", true, "02", Value("X1"), 120, 10, 30}},
         {{"AB 2", true, "02", Value("X1"), 120, 10, 20}},
         "Only 1.50 of AB 2 batch X1 lie at location 02 now, not the 2 to move: the stock was changed at another "
         "station. Nothing was moved."},
        {"what is left moved whole", "02", {}, {{"P1", true, "01", Value("B1"), 50, 1, 25}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.first.empty()) {
            ASSERT_TRUE(st::write_transfer(c.target, c.first, "").written);
        }
        const auto before = totals(true);
        const long headers = live_rows("STTFHDR"), lines = live_rows("STTFDTL");
        const st::TransferResult r = st::write_transfer(c.target, c.second, "");
        if (!*c.refusal) {
            ASSERT_TRUE(r.written) << r.error;
            EXPECT_EQ(totals(true)["P1/B1@01"], 0);
            continue;
        }
        EXPECT_FALSE(r.written);
        EXPECT_EQ(r.error, c.refusal);
        EXPECT_EQ(totals(true), before);
        EXPECT_EQ(live_rows("STTFHDR"), headers);
        EXPECT_EQ(live_rows("STTFDTL"), lines);
    }
    // No location was taken below zero (3 was there before).
    auto left = totals(true);
    left.erase("P1/B1@3");
    for (const auto& [at, qty] : left) EXPECT_GE(qty, 0) << at;
}

TEST_F(StockTransfer, TwoStationsTransferringAtOnceKeepTheStockAndTakeTheirOwnNumbers) {
    const auto before = totals();
    const auto before_at = totals(true);
    const std::string signal = dir.file("done");
    pid_t pid = station("shuttle:20", signal);
    ASSERT_GT(pid, 0);
    shuttle(20);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other station failed";
    ASSERT_TRUE(std::filesystem::exists(signal));
    EXPECT_EQ(totals(), before);
    // An even number of moves to and fro on each station: every location as it was.
    EXPECT_EQ(totals(true), before_at);
    auto headers = make_server("STTFHDR", Value(true));
    std::map<double, int> numbers;
    headers->go_top();
    while (!headers->eof()) {
        ++numbers[number(*headers, "TOSEQNO")];
        headers->skip(1);
    }
    headers->CLOSE();
    EXPECT_EQ(numbers.size(), 40u);
    for (const auto& [n, count] : numbers) EXPECT_EQ(count, 1) << n;
    EXPECT_EQ(live_rows("STTFDTL"), 40);
}

TEST_F(StockTransfer, ATransferKilledHalfWayIsPutBackByTheNextRun) {
    const auto before = totals(true);
    for (int stop_after : {1, 2}) {
        SCOPED_TRACE(stop_after);
        const std::string signal = dir.file("stopped" + std::to_string(stop_after));
        pid_t pid = station("kill:" + std::to_string(stop_after), signal);
        ASSERT_GT(pid, 0);
        const bool stopped = wait_for(signal, 30000);
        if (stopped) {
            EXPECT_NE(totals(true), before) << "the killed run had moved nothing";
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ASSERT_TRUE(stopped) << "the other station did not reach its stop";

        ASSERT_TRUE(st::recover_transfers());
        EXPECT_EQ(totals(true), before);
        EXPECT_EQ(live_rows("STTFHDR"), 0);
        EXPECT_EQ(live_rows("STTFDTL"), 0);
    }
    // A transfer after the recovery runs whole.
    st::TransferResult r = st::write_transfer("01", {{"P1", true, "02", Value("C9"), 55, 1, 8}}, "");
    ASSERT_TRUE(r.written) << r.error;
    EXPECT_EQ(totals(true)["P1/C9@01"], 8);
    EXPECT_EQ(totals(true)["P1/C9@02"], 0);
    EXPECT_EQ(live_rows("STTFHDR"), 1);
}

// A transfer killed at each of its writes in turn while a second station
// waits for the tables: the waiting station puts the dead run back under
// the lock before it reads anything, and writes its own transfer whole
// under the next number; the next run (as the company's opening) then
// leaves that transfer alone. Numbers are never given twice, and the stock
// is moved by the saved transfers only.
TEST_F(StockTransfer, ATransferKilledAtEachWriteWhileAnotherStationWaitsLeavesTheOtherWhole) {
    // The dead run moves stock into rows it adds (batches 7 and C9 at 01);
    // the waiting one moves one unit of B1 from 01 to 3.
    const std::vector<st::TransferLine> dead = {{"P1", true, "02", Value("B1"), 50, 1, 1},
                                                {"P1", true, "3", Value("7"), 52.5, 1, 1},
                                                {"P1", true, "02", Value("C9"), 55, 1, 1}};
    ASSERT_TRUE(st::write_transfer("02", {{"P1", true, "01", Value("B1"), 50, 1, 1}}, "").written);
    testkit::TempDir side;
    int cuts = 0;
    bool dead_run_ended = false;
    for (int cut = 1; !dead_run_ended && cut < 200; ++cut) {
        SCOPED_TRACE("killed before its write " + std::to_string(cut));
        auto before = totals(true);
        int told[2];
        ASSERT_EQ(::pipe(told), 0);
        int waiting = -1;
        {
            testkit::SteppedWriter a(
                [&] {
                    writefault::arm(dir.str(), 1, writefault::Mode::Stop);
                    const bool written = st::write_transfer("01", dead, "").written;
                    writefault::disarm();
                    return written ? 0 : 1;
                },
                true);
            ASSERT_TRUE(a.stopped()) << "the run wrote nothing";
            waiting = testkit::spawn([&] {
                ::close(told[0]);
                if (::write(told[1], "w", 1) != 1) return 3;
                const st::TransferResult r = st::write_transfer("3", {{"P1", true, "01", Value("B1"), 50, 1, 1}}, "");
                std::ofstream(side.file("number")) << r.number;
                return r.written ? 0 : 1;
            });
            ::close(told[1]);
            char c = 0;
            ASSERT_EQ(::read(told[0], &c, 1), 1);
            ::close(told[0]);
            // The other station has begun its transfer and waits for the tables.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            for (int w = 1; w < cut && a.stopped(); ++w) a.next();
            dead_run_ended = !a.stopped();
            if (dead_run_ended) {
                ASSERT_EQ(a.result(), 0) << "the run left alone was not saved";
            }
        }  // killed where it stands
        ++cuts;
        ASSERT_EQ(testkit::wait_for(waiting), 0) << "the waiting station's transfer was not saved";
        long saved = 0;
        std::ifstream(side.file("number")) >> saved;
        ASSERT_TRUE(st::recover_transfers());

        before["P1/B1@01"] -= 1;
        before["P1/B1@3"] += 1;
        if (dead_run_ended) {
            before["P1/B1@02"] -= 1;
            before["P1/B1@01"] += 1;
            before["P1/7@3"] -= 1;
            before["P1/7@01"] += 1;
            before["P1/C9@02"] -= 1;
            before["P1/C9@01"] += 1;
        }
        auto now = totals(true);
        for (auto* m : {&before, &now})
            for (auto it = m->begin(); it != m->end();) it = it->second == 0 ? m->erase(it) : std::next(it);
        EXPECT_EQ(now, before);

        // One live header per number, the waiting station's with its one line.
        auto headers = make_server("STTFHDR", Value(true));
        std::map<long, int> numbers;
        for (headers->go_top(); !headers->eof(); headers->skip(1))
            if (!headers->area()->deleted()) ++numbers[static_cast<long>(number(*headers, "TOSEQNO"))];
        headers->CLOSE();
        for (const auto& [n, count] : numbers) EXPECT_EQ(count, 1) << "number " << n;
        EXPECT_EQ(numbers.count(0), 0u) << "a blank header stands";
        EXPECT_EQ(numbers.count(saved), 1u) << "the waiting station's transfer " << saved << " is gone";
        auto lines = make_server("STTFDTL", Value(true));
        std::vector<std::string> its;
        long live = 0;
        for (lines->go_top(); !lines->eof(); lines->skip(1)) {
            if (lines->area()->deleted()) continue;
            ++live;
            if (static_cast<long>(number(*lines, "STKSEQNO")) == saved)
                its.push_back(text(*lines, "STKFRLOCCD") + ">" + text(*lines, "STKLOCCODE") + " " +
                              rt::alltrim(text(*lines, "STKBHNO")));
        }
        lines->CLOSE();
        EXPECT_EQ(its, std::vector<std::string>{"01>3  B1"});
        EXPECT_EQ(live, static_cast<long>(numbers.size()) + (dead_run_ended ? 2 : 0)) << "lines without a header";
        for (const auto& e : std::filesystem::directory_iterator(dir.str()))
            EXPECT_NE(e.path().extension(), ".tfr") << "a journal is left";
        if (HasFailure()) return;
    }
    EXPECT_TRUE(dead_run_ended);
    EXPECT_GT(cuts, 10) << "the run's writes";
}

}  // namespace stocktransfer_test

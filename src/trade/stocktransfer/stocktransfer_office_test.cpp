// Stock transfers as an office makes them: four stations, separate
// processes, each saving transfers of two to five lines (batches, sources
// and targets drawn among four locations, a batch sometimes twice) into one
// company, while one station at a time is killed (kill -9) and started
// again. Afterwards the tables are read back and judged as
// stocktransfer_office_testkit.h judges them: every transfer a station was
// answered "saved" stands whole, no number is given twice, every stock row
// is its opening plus the lines moved into it less those moved out, and
// every batch's total over the locations is its opening. The default run
// kills a few times in a few seconds; with VRQ_RANDOM_TRIALS=n the stations
// go on until n kills (scripts/kill-trials).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include "core/testkit.h"
#include "trade/stocktransfer/stocktransfer.h"
#include "trade/stocktransfer/stocktransfer_office_testkit.h"
#include "trade/testkit.h"

using namespace tradetest;
using namespace stocktransfertest;
using namespace transferoffice;
namespace st = trade::stocktransfer;
namespace fs = std::filesystem;

namespace stocktransfer_office_test {

constexpr const char* kFolderEnv = "STOCKTRANSFER_OFFICE_FOLDER";
constexpr const char* kLogEnv = "STOCKTRANSFER_OFFICE_LOG";
constexpr const char* kStopEnv = "STOCKTRANSFER_OFFICE_STOP";
constexpr const char* kSeedEnv = "STOCKTRANSFER_OFFICE_SEED";

constexpr int kStations = 4;

// ---- A station --------------------------------------------------------------------------------

void log_line(int fd, const std::string& text) {
    const std::string l = text + "\n";
    // One write: a kill leaves the line whole or absent.
    if (::write(fd, l.data(), l.size()) != static_cast<ssize_t>(l.size())) std::abort();
}

class StockTransferOfficeStation : public TradeFixture {};

// Runs only when the trial below starts this binary again as a station:
// saves transfers until the stop file appears, logging each answer.
TEST_F(StockTransferOfficeStation, Saves) {
    const char* folder = std::getenv(kFolderEnv);
    if (!folder) GTEST_SKIP() << "runs only as a station of the StockTransferOffice trial";
    rt::settings().default_dir = folder;
    office_settings();
    const std::string stop = std::getenv(kStopEnv);
    const int log = ::open(std::getenv(kLogEnv), O_WRONLY | O_CREAT | O_APPEND, 0644);
    ASSERT_GE(log, 0);
    std::mt19937 draws(static_cast<unsigned>(std::strtoul(std::getenv(kSeedEnv), nullptr, 10)));
    while (!fs::exists(stop))
        if (const std::string answer = save_drawn_transfer(draws); !answer.empty()) log_line(log, answer);
    ::close(log);
}

// ---- The trial --------------------------------------------------------------------------------

class StockTransferOffice : public TradeFixture {
protected:
    testkit::TempDir logs;

    void SetUp() override {
        TradeFixture::SetUp();
        office_company();
    }

    static std::string self_path() {
        std::error_code ec;
        return fs::read_symlink("/proc/self/exe", ec).string();
    }

    pid_t start_station(int station, int incarnation, unsigned seed) {
        const std::string log = logs.file("station" + std::to_string(station) + "-" + std::to_string(incarnation));
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv(kFolderEnv, dir.win().c_str(), 1);
            ::setenv(kLogEnv, (log + ".log").c_str(), 1);
            ::setenv(kStopEnv, logs.file("stop").c_str(), 1);
            ::setenv(kSeedEnv, std::to_string(seed).c_str(), 1);
            ::unsetenv("VRQ_RANDOM_TRIALS");
            // A killed station's own folders go with the trial's.
            std::error_code ec;
            fs::create_directories(logs.file("tmp"), ec);
            ::setenv("TMPDIR", logs.file("tmp").c_str(), 1);
            const int out = ::open((log + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out >= 0) {
                ::dup2(out, 1);
                ::dup2(out, 2);
            }
            const std::string exe = self_path();
            ::execl(exe.c_str(), exe.c_str(), "--gtest_filter=StockTransferOfficeStation.Saves", nullptr);
            ::_exit(127);
        }
        return pid;
    }
};

TEST_F(StockTransferOffice, FourStationsOneKilledAndStartedAgainKeepEveryTransferWholeAndTheStock) {
    const int n = testkit::random_trials();
    const int kills_wanted = n > 0 ? n : 5;
    // Between two kills 0.2 to 2 s; in the default run, a few seconds in all.
    const long pause_from = 200, pause_to = n > 0 ? 2000 : 700;

    // The opening stock.
    TransferJudge books;
    books.folder = dir.str();
    if (!books.read_opening()) GTEST_SKIP() << "python3-dbfread is not installed";

    pid_t stations[kStations];
    int incarnations = 0;
    auto seed = [&] { return static_cast<unsigned>(testkit::draw(1L << 30)); };
    for (int s = 0; s < kStations; ++s) stations[s] = start_station(s, incarnations++, seed());
    int kills = 0;
    Faults faults;
    while (kills < kills_wanted) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pause_from + testkit::draw(pause_to - pause_from)));
        for (int s = 0; s < kStations; ++s) {
            int status = 0;
            if (::waitpid(stations[s], &status, WNOHANG) == stations[s]) {
                faults.add("stations that failed",
                           "station " + std::to_string(s) + " ended by itself (" + std::to_string(status) + ")");
                stations[s] = start_station(s, incarnations++, seed());
            }
        }
        const int victim = static_cast<int>(testkit::draw(kStations - 1));
        ::kill(stations[victim], SIGKILL);
        ::waitpid(stations[victim], nullptr, 0);
        ++kills;
        stations[victim] = start_station(victim, incarnations++, seed());
    }
    std::ofstream(logs.file("stop")).put('1');
    for (int s = 0; s < kStations; ++s) {
        int status = 0;
        for (int waited = 0; waited < 600 && ::waitpid(stations[s], &status, WNOHANG) == 0; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (::waitpid(stations[s], &status, WNOHANG) == 0) {
            ::kill(stations[s], SIGKILL);
            ::waitpid(stations[s], &status, 0);
            faults.add("stations that failed", "station " + std::to_string(s) + " did not stop");
        } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            faults.add("stations that failed",
                       "station " + std::to_string(s) + " failed (" + std::to_string(status) + ")");
        }
    }
    // What the last station killed left, put back as the next run would.
    EXPECT_TRUE(st::recover_transfers());

    // The answers the stations were given, and the tables against them.
    for (const auto& e : fs::directory_iterator(logs.str())) {
        if (e.path().extension() != ".log") continue;
        std::ifstream in(e.path());
        for (std::string l; std::getline(in, l);) books.answer(l, faults);
    }
    ASSERT_TRUE(books.judge(faults));
    const long answered = books.answered, refused = books.refused, line_rows = books.line_rows;
    const std::map<std::string, int>& refusals = books.refusals;

    std::printf("four stations: %d killed, %ld transfers answered saved (%ld lines stand), %ld refused, %d faults\n",
                kills, answered, line_rows, refused, faults.total);
    for (const auto& [kind, count] : faults.kinds) std::printf("  %s: %d\n", kind.c_str(), count);
    for (const auto& [why, count] : refusals) std::printf("  refused %d times: %s\n", count, why.c_str());
    testkit::report_random_trials(kills, faults.total);
    EXPECT_GT(answered, 0) << "no station saved a transfer";
    for (const std::string& f : faults.first) ADD_FAILURE() << f;
    if (faults.total > static_cast<int>(faults.first.size()))
        ADD_FAILURE() << "and " << faults.total - static_cast<int>(faults.first.size()) << " faults more";
}

}  // namespace stocktransfer_office_test

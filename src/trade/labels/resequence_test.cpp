// The first edition's renumbering of bar codes (RESEQUENCEBARCODE) on real
// BATCH and STOCK tables: batches numbered in product and right-aligned
// batch order from the first lot number, the stock lines of each batch with
// it, deleted batch rows and stock lines without a batch left alone; a
// batch row held by another station keeps its number with its stock lines;
// a run killed half way is put back whole by the next one, and a run while
// another station's run is alive writes nothing and says so.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include "platform/dbf/workarea.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/values.h"
#include "trade/labels/barcodechange.h"
#include "trade/labels/barcodecommands.h"
#include "trade/labels/lotwrite.h"
#include "trade/testkit.h"
#include "util/ui.h"

using namespace tradetest;

namespace resequence_test {

constexpr const char* kReseqFolderEnv = "RESEQ_STATION_FOLDER";
constexpr const char* kReseqModeEnv = "RESEQ_STATION_MODE";
constexpr const char* kReseqSignalEnv = "RESEQ_STATION_SIGNAL";

class Boxes : public util::Ui {
public:
    std::vector<std::string> shown;
    bool answer = true;
    void error_box(const Value&, const std::string& text) override { shown.push_back("Error: " + text); }
    void info_box(const Value&, const std::string& caption, const std::string& text) override {
        shown.push_back(caption + ": " + text);
    }
    bool yes_no_box(const Value&, const std::string& caption, const std::string& text, bool) override {
        shown.push_back(caption + "? " + text);
        return answer;
    }
    void status_text(const std::string& text) override { status.push_back(text); }
    void sleep_ms(unsigned) override {}
    std::vector<std::string> status;
};

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool signalled(const std::string& file, int ms) {
    for (int i = 0; i < ms / 10 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return std::filesystem::exists(file);
}

class Resequence : public TradeFixture {
protected:
    rt::Ref<DBFSERVER> stock;
    Boxes ui;
    std::unique_ptr<util::UiScope> scope;

    void SetUp() override {
        TradeFixture::SetUp();
        scope = std::make_unique<util::UiScope>(ui);
        stock = make_server("STOCK", Value(2), Value("ST_PB"));
        ASSERT_TRUE(stock->used());
        set_sys("FIRSTLOTNO"_sym, Value(1000));
    }
    void TearDown() override {
        if (stock && stock->used()) stock->CLOSE();
        scope.reset();
        TradeFixture::TearDown();
    }
    // A distributor's batches: codes shorter than the field, an inner blank,
    // batch numbers that sort right-aligned (9 before 10), a batch without
    // stock lines, a deleted batch row, and stock lines no batch carries.
    void company() {
        auto line = [&](const char* code, const char* no, const char* sr, double lot) {
            add(*stock, {{"STPDCODE", Value(code)},
                         {"STBHNO", Value(no)},
                         {"STSR", Value(sr)},
                         {"STSERIES", Value("A")},
                         {"STLOTNO", Value(lot)}});
        };
        auto row = [&](const char* code, const char* no, double lot, int lines) {
            batch(code, no, {{"LOTNO", Value(lot)}});
            for (int i = 0; i < lines; ++i) line(code, no, i % 2 ? "S" : "P", lot);
        };
        row("A 1", "10", 71, 2);
        row("A 1", "9", 72, 3);
        row("B2", "1", 73, 2);
        row("B2", "0", 74, 1);  // deleted below
        batches->go_to(4);
        ASSERT_TRUE(batches->RECLOCK(Value()));
        batches->delete_record();
        batches->unlock();
        row("B2", "2", 75, 0);
        line("ZZ", "5", "P", 76);  // no batch row
        batches->commit();
        stock->commit();
    }
    double batch_lot(const char* code, const char* no) {
        batches->lib_setorder(Value("BH_PB"));
        EXPECT_TRUE(batches->seek(Value(tables::batch_key(rt::padr(code, 12), Value(no))), false)) << code << "/" << no;
        return tables::num(batches->get("LOTNO"_sym));
    }
    // Every stock line's number by product and batch, in natural order, the
    // deleted ones too.
    std::multimap<std::string, double> stock_lots() {
        std::multimap<std::string, double> out;
        stock->refresh();
        for (long r = 1; r <= static_cast<long>(stock->area()->lastrec()); ++r) {
            stock->go_to(r);
            out.emplace(tables::trimmed(*stock, "STPDCODE"_sym) + "/" + tables::trimmed(*stock, "STBHNO"_sym),
                        tables::num(stock->get("STLOTNO"_sym)));
        }
        return out;
    }
    std::string files() {
        batches->commit();
        stock->commit();
        return file_bytes(batches->area()->path()) + file_bytes(stock->area()->path());
    }
    void refresh() {
        batches->refresh();
        stock->refresh();
    }
    pid_t station(const std::string& mode, const std::string& signal) {
        pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv(kReseqFolderEnv, dir.win().c_str(), 1);
            ::setenv(kReseqModeEnv, mode.c_str(), 1);
            ::setenv(kReseqSignalEnv, signal.c_str(), 1);
            std::error_code ec;
            const std::string exe = std::filesystem::read_symlink("/proc/self/exe", ec).string();
            ::execl(exe.c_str(), exe.c_str(), "--gtest_filter=ResequenceStation.Runs", nullptr);
            ::_exit(127);
        }
        return pid;
    }
    static void finish(pid_t pid) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    static std::multimap<std::string, double> numbered(double a9, double a10, double b1) {
        return {{"A 1/10", a10}, {"A 1/10", a10}, {"A 1/9", a9}, {"A 1/9", a9}, {"A 1/9", a9},
                {"B2/1", b1},    {"B2/1", b1},    {"B2/0", 74},  {"ZZ/5", 76}};
    }
};

class ResequenceStation : public Resequence {};

}  // namespace resequence_test

using namespace resequence_test;

// The other station, run only when a test below starts this binary again:
// "hold:CODE:NO" keeps the lock of a batch row; "reseq:N" renumbers and
// stops for good after N rows written.
TEST_F(ResequenceStation, Runs) {
    const char* folder = std::getenv(kReseqFolderEnv);
    if (!folder) GTEST_SKIP() << "runs only as the other station of the Resequence tests";
    rt::settings().default_dir = folder;
    const std::string mode = std::getenv(kReseqModeEnv);
    const std::string signal = std::getenv(kReseqSignalEnv);
    stock->CLOSE();
    batches->CLOSE();
    batches = make_server("BATCH", Value(true), Value("BH_PB"));
    stock = make_server("STOCK", Value(true), Value("ST_PB"));
    auto park = [&] {
        std::ofstream(signal).put('1');
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    };
    if (mode.starts_with("hold:")) {
        const std::string rest = mode.substr(5);
        const std::string code = rest.substr(0, rest.find(':'));
        ASSERT_TRUE(
            batches->seek(Value(tables::batch_key(rt::padr(code, 12), Value(rest.substr(rest.find(':') + 1)))), false));
        ASSERT_TRUE(batches->RECLOCK(Value()));
        park();
    }
    const int stop_after = std::stoi(mode.substr(mode.find(':') + 1));
    int done = 0;
    labels::resequence_stock_barcodes(*batches, *stock, 5000, [&](const std::string&) {
        if (++done == stop_after) park();
    });
    FAIL() << "the run was not stopped";
}

TEST_F(Resequence, BatchesInProductAndBatchOrderAndTheirStockLines) {
    company();
    const std::multimap<std::string, double> expected = numbered(1000, 1001, 1002);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ui.shown.clear();
        ui.status.clear();
        EXPECT_TRUE(labels::resequence_command(true));
        EXPECT_EQ(ui.shown, (std::vector<std::string>{"Resequence Barcode? Are You Sure To Resequence Barcode?",
                                                      "Information: Completed"}));
        refresh();
        EXPECT_EQ(batch_lot("A 1", "9"), 1000);
        EXPECT_EQ(batch_lot("A 1", "10"), 1001);
        EXPECT_EQ(batch_lot("B2", "1"), 1002);
        EXPECT_EQ(batch_lot("B2", "2"), 1003);  // no stock lines, still a number
        EXPECT_EQ(stock_lots(), expected);
    }
    EXPECT_EQ(ui.status.front(), "Resequencing BarCode of ProductA 1         ");
    EXPECT_EQ(ui.status.back(), "");
    // The deleted batch row keeps its number; the setting is not advanced.
    batches->go_to(4);
    EXPECT_TRUE(batches->area()->deleted());
    EXPECT_EQ(tables::num(batches->get("LOTNO"_sym)), 74);
    EXPECT_EQ(tables::num(core::setting(GOSYSCONST, "FIRSTLOTNO"_sym)), 1000);

    // No at the question changes nothing.
    set_sys("FIRSTLOTNO"_sym, Value(1));
    ui.answer = false;
    ui.shown.clear();
    const std::string before = files();
    EXPECT_TRUE(labels::resequence_command(true));
    EXPECT_EQ(ui.shown, std::vector<std::string>{"Resequence Barcode? Are You Sure To Resequence Barcode?"});
    EXPECT_TRUE(files() == before);
}

TEST_F(Resequence, ABatchRowHeldElsewhereKeepsItsNumberWithItsStockLines) {
    company();
    rt::settings().lock_tries = 1;
    const std::string signal = dir.file("held");
    const pid_t pid = station("hold:A 1:10", signal);
    ASSERT_GT(pid, 0);
    const bool held = signalled(signal, 30000);
    const labels::LotWriteResult r = labels::resequence_stock_barcodes(*batches, *stock, 1000);
    finish(pid);
    ASSERT_TRUE(held);
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.locked, std::vector<std::string>{"Batch A 1 10"});
    refresh();
    EXPECT_EQ(batch_lot("A 1", "10"), 71);
    EXPECT_EQ(batch_lot("B2", "1"), 1002);  // the held row's number is used up
    std::multimap<std::string, double> expected = numbered(1000, 71, 1002);
    EXPECT_EQ(stock_lots(), expected);
}

TEST_F(Resequence, ARunKilledHalfWayIsPutBackAndARunBesideALiveOneWritesNothing) {
    company();
    const std::string before = files();
    for (const std::string mode : {"reseq:1", "reseq:4", "reseq:11"}) {
        SCOPED_TRACE(mode);
        const std::string signal = dir.file("stopped-" + mode.substr(mode.find(':') + 1));
        const pid_t pid = station(mode, signal);
        ASSERT_GT(pid, 0);
        const bool stopped = signalled(signal, 30000);
        if (mode == "reseq:11") {
            // The killed station's run is still alive: nothing is written
            // here, and the command says so instead of "Completed".
            refresh();
            ui.shown.clear();
            EXPECT_TRUE(labels::resequence_command(true));
            ASSERT_EQ(ui.shown.size(), 2u);
            EXPECT_EQ(ui.shown[1],
                      "Error: The bar codes are being changed on another computer. Please try again when it is done.");
        }
        finish(pid);
        ASSERT_TRUE(stopped) << "the other station did not reach its stop";
        refresh();
        if (mode == "reseq:11") {
            EXPECT_FALSE(files() == before) << "the killed run wrote nothing";
        }
        ASSERT_TRUE(labels::recover_lot_writes({batches.get(), stock.get()}));
        EXPECT_TRUE(files() == before) << "the tables are not as they were";
    }
    const labels::LotWriteResult r = labels::resequence_stock_barcodes(*batches, *stock, 1000);
    EXPECT_TRUE(r.written) << labels::lot_write_report(r);
    EXPECT_EQ(stock_lots(), numbered(1000, 1001, 1002));
}

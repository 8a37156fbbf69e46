// Lot numbers and bar-code maintenance on real tables: the block bound and
// the next number of the block, the lot-number lock between processes (two
// stations generating at once never get one number twice), BATCHRECORD's
// writes, the bar-code change with its refusals, "Update Lot No" and the
// renumbering, each finishing or leaving the batch, product and stock tables
// as they were when its process is killed half way, and naming the rows a
// lock on another station kept unchanged; "Update Lot No" and document
// entry on another station keeping each other out.
#include "trade/labels/lotnumbers.h"

#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "core/testkit.h"
#include "platform/dbf/workarea.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/values.h"
#include "trade/labels/barcodechange.h"
#include "trade/labels/barcodecommands.h"
#include "trade/labels/lotnumbers_testkit.h"
#include "trade/labels/lotwrite.h"
#include "trade/testkit.h"
#include "util/ui.h"

using namespace tradetest;

namespace lotnumbers_test {

constexpr const char* kFolderEnv = "LOTNO_STATION_FOLDER";
constexpr const char* kModeEnv = "LOTNO_STATION_MODE";
constexpr const char* kSignalEnv = "LOTNO_STATION_SIGNAL";

class Answers : public util::Ui {
public:
    std::vector<std::string> boxes;
    std::vector<bool> answers;  // the questions' answers in turn; Yes when none is left
    void error_box(const Value&, const std::string& text) override { boxes.push_back(text); }
    void info_box(const Value&, const std::string& caption, const std::string& text) override {
        boxes.push_back(caption + ": " + text);
    }
    void warning_box(const Value&, const std::string& caption, const std::string& text) override {
        boxes.push_back(caption + ": " + text);
    }
    bool yes_no_box(const Value&, const std::string& caption, const std::string& text, bool) override {
        boxes.push_back(caption + "? " + text);
        if (answers.empty()) return true;
        const bool a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    void status_text(const std::string&) override {}
    void sleep_ms(unsigned) override {}
};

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

std::string self_path() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).string();
}

class LotNumbers : public TradeFixture {
protected:
    const char* edition() const override { return "QX"; }
    rt::Ref<DBFSERVER> products, stock;
    Answers ui;
    std::unique_ptr<util::UiScope> scope;

    void SetUp() override {
        TradeFixture::SetUp();
        scope = std::make_unique<util::UiScope>(ui);
        products = open("PRODUCT");
        stock = make_server("C_STOCK", Value(2), Value("ST_PB"));
        ASSERT_TRUE(products->used());
        ASSERT_TRUE(stock->used());
        products->lib_setorder(Value("PD_CD"));
    }
    void TearDown() override {
        for (auto* t : {&products, &stock})
            if (*t && (*t)->used()) (*t)->CLOSE();
        scope.reset();
        TradeFixture::TearDown();
    }
    double batch_lot(const char* code, const char* no) {
        batches->lib_setorder(Value("BH_PB"));
        EXPECT_TRUE(batches->seek(Value(tables::batch_key(rt::padr(code, 12), Value(no))), false)) << code << "/" << no;
        return tables::num(batches->get("LOTNO"_sym));
    }
    double product_lot(const char* code) {
        products->lib_setorder(Value("PD_CD"));
        EXPECT_TRUE(products->seek(Value(code), false)) << code;
        return tables::num(products->get("LOTNO"_sym));
    }
    // The numbers of the stock lines of one batch.
    std::multiset<double> stock_lots(const char* code, const char* no) {
        std::multiset<double> out;
        stock->go_top();
        while (!stock->eof()) {
            if (tables::trimmed(*stock, "PDCD"_sym) == code && tables::trimmed(*stock, "BHNO"_sym) == no)
                out.insert(tables::num(stock->get("LOTNO"_sym)));
            stock->skip(1);
        }
        return out;
    }
    void refresh() {
        for (DBFSERVER* t : {products.get(), batches.get(), stock.get()}) t->refresh();
    }
    std::string files() {
        for (DBFSERVER* t : {products.get(), batches.get(), stock.get()}) t->commit();
        return bytes_of(products->area()->path()) + bytes_of(batches->area()->path()) + bytes_of(stock->area()->path());
    }
    pid_t station(const std::string& mode, const std::string& signal) {
        pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv(kFolderEnv, dir.win().c_str(), 1);
            ::setenv(kModeEnv, mode.c_str(), 1);
            ::setenv(kSignalEnv, signal.c_str(), 1);
            const std::string exe = self_path();
            ::execl(exe.c_str(), exe.c_str(), "--gtest_filter=LotNumberStation.Runs", nullptr);
            ::_exit(127);
        }
        return pid;
    }
    void finish(pid_t pid) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
};

class LotNumberStation : public LotNumbers {};

// The other station, run only when a test below starts this binary again:
// "gen:N:TAG" writes N new batches of P1 through BATCHRECORD, "hold:CODE:NO"
// keeps the lock of a batch row, "lock" keeps the lot-number lock, and
// "change:N", "update:N", "reseq:N" run a bar-code run that stops for good
// after N rows.
TEST_F(LotNumberStation, Runs) {
    const char* folder = std::getenv(kFolderEnv);
    if (!folder) GTEST_SKIP() << "runs only as the other station of the LotNumbers tests";
    rt::settings().default_dir = folder;
    const std::string mode = std::getenv(kModeEnv);
    const std::string signal = std::getenv(kSignalEnv);
    set_sys("FIRSTLOTNO"_sym, Value(1000000));
    products->CLOSE();
    stock->CLOSE();
    batches->CLOSE();
    products = make_server("PRODUCT", Value(true), Value("PD_CD"));
    batches = make_server("BATCH", Value(true), Value("BH_PB"));
    stock = make_server("C_STOCK", Value(true), Value("ST_PB"));
    auto park = [&] {
        std::ofstream(signal).put('1');
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    };
    if (mode.starts_with("gen:")) {
        const int n = std::stoi(mode.substr(4));
        const std::string tag = mode.substr(mode.rfind(':') + 1);
        auto rec = rt::ref_cast<BATCHRECORD>(rt::create("BATCHRECORD"_sym));
        rec->BATCHTBL = Value(batches);
        rec->PD1MSTTBL = Value(products);
        rec->MPDCD = "P1";
        for (int i = 0; i < n; ++i) {
            rec->MBHNO = tag + std::to_string(i);
            rec->MLOTNO = 0;
            rec->UPDATEDATA(Value(false));
        }
        std::ofstream(signal).put('1');
        return;
    }
    if (mode.starts_with("hold:")) {
        const std::string rest = mode.substr(5);
        const std::string code = rest.substr(0, rest.find(':'));
        ASSERT_TRUE(
            batches->seek(Value(tables::batch_key(rt::padr(code, 12), Value(rest.substr(rest.find(':') + 1)))), false));
        ASSERT_TRUE(batches->RECLOCK(Value()));
        park();
    }
    if (mode == "lock") {
        labels::LotLock lock;
        park();
    }
    // The bar-code runs stop for good part of the way through their rows.
    const int stop_after = std::stoi(mode.substr(mode.find(':') + 1));
    int done = 0;
    auto progress = [&](const std::string&) {
        if (++done == stop_after) park();
    };
    if (mode.starts_with("reseq:")) labels::resequence_barcodes(*batches, *stock, 2000, progress);
    if (mode.starts_with("change:"))
        labels::change_barcode(*products, *batches, {"name", "AB 2", "", "777"}, nullptr, progress);
    if (mode.starts_with("update:")) {
        rt::Array picked;
        for (const char* code : {"AB 2", "D4"})
            picked.add(Value(rt::Array{Value(code), Value(true), Value(code), Value("G1")}));
        labels::update_lot_in_batches(*products, *batches, picked, progress);
    }
    FAIL() << "the run was not stopped";
}

TEST(LotBlock, BoundOfTheFirstLotNumber) {
    const std::pair<double, double> cases[] = {
        {1000000, 1000100}, {890123400000.0, 890130000000.0}, {9999900000.0, 10000000000.0}, {99999, 100000},
        {12345, 12346},     {999000000001.0, 999010000000.0},
    };
    for (const auto& [first, bound] : cases) {
        EXPECT_EQ(labels::lot_block_bound(first), bound) << first;
    }
    // Fewer than five digits: a bound at or below the first number, so that
    // every call answers the first number itself.
    EXPECT_LE(labels::lot_block_bound(1000), 1000);
}

TEST_F(LotNumbers, NextNumberOfTheBlock) {
    set_sys("FIRSTLOTNO"_sym, Value(1000000));
    // Numbers outside the block do not count.
    batch("Z1", "A", {{"LOTNO", Value(2000000)}});
    batch("Z1", "B", {{"LOTNO", Value(999999)}});
    EXPECT_EQ(GENBHLOTNO(Value(), Value()), 1000000);
    EXPECT_EQ(GENBHLOTNO(Value(), Value(0)), 1000000);
    // The highest in the block plus one, even with a gap below it.
    for (double lot = 1000000; lot <= 1000057; ++lot)
        if (lot != 1000003) batch("Z2", std::to_string(static_cast<long>(lot)).c_str(), {{"LOTNO", Value(lot)}});
    batches->lib_setorder(Value("BH_PB"));
    batches->go_top();
    const long at = batches->recno();
    const double order = rt::send(*batches, "INDEXORD"_sym).number_value();
    EXPECT_EQ(GENBHLOTNO(Value(batches), Value()), 1000058);
    // A given table gets its order and record back.
    EXPECT_EQ(batches->recno(), at);
    EXPECT_EQ(rt::send(*batches, "INDEXORD"_sym).number_value(), order);
    // A given number comes back unchanged, even when a batch has it.
    EXPECT_EQ(GENBHLOTNO(Value(), Value(1000005)), 1000005);
    // The block full: the bound, again and again.
    batch("Z3", "F", {{"LOTNO", Value(1000099)}});
    EXPECT_EQ(GENBHLOTNO(Value(), Value()), 1000100);
    batch("Z3", "G", {{"LOTNO", Value(1000100)}});
    EXPECT_EQ(GENBHLOTNO(Value(), Value()), 1000100);
    // Another class of table is refused.
    EXPECT_THROW(GENBHLOTNO(Value(products), Value()), rt::Error);
}

TEST_F(LotNumbers, BatchRecordWritesNewAndExistingBatches) {
    set_sys("FIRSTLOTNO"_sym, Value(1000000));
    lottest::company(*products, *batches, *stock);
    add(*products, {{"PDCODE", Value("E5")},
                    {"PDNAME", Value("ELDER BOX0")},
                    {"PDBOXSIZE", Value(0)},
                    {"PDGPCODE", Value("G9")},
                    {"LT", Value("T")},
                    {"LTRT", Value(5)}});
    auto rec = rt::ref_cast<BATCHRECORD>(rt::create("BATCHRECORD"_sym));
    rec->BATCHTBL = Value(batches);
    rec->PD1MSTTBL = Value(products);
    batches->lib_setorder(Value("BH_PB"));
    // A new batch of a product without its own number: the next of the block
    // (1000003 is the highest in use), box size at least 1, the group copied.
    rec->MPDCD = "E5";
    rec->MBHNO = "N1";
    rec->MLT = "E";
    rec->MLTRT = 4;
    rec->MMRP = 32.5;
    rec->PURCHASEFLAG = true;
    ui.answers = {false};  // keep the product's local tax
    EXPECT_TRUE(rec->UPDATEDATA(Value(false)));
    EXPECT_EQ(rec->MLOTNO, 1000004);
    EXPECT_EQ(batch_lot("E5", "N1"), 1000004);
    EXPECT_EQ(tables::num(batches->get("BHBOXSIZE"_sym)), 1);
    EXPECT_EQ(tables::trimmed(*batches, "BHMFGCD"_sym), "G9");
    EXPECT_EQ(tables::trimmed(*batches, "LT"_sym), "E");
    EXPECT_EQ(tables::num(batches->get("LTRT"_sym)), 4);
    EXPECT_FALSE(rt::is_true(batches->get("BHLTI"_sym)));
    EXPECT_EQ(ui.boxes, std::vector<std::string>{"Update Batch? Do you want to change Local Tax in Product Master"});
    // A product with its own number gives it to its new batches.
    rec->MPDCD = "D4";
    rec->MBHNO = "K2";
    rec->MLT = "T";
    rec->PURCHASEFLAG = false;
    rec->UPDATEDATA(Value(false));
    EXPECT_EQ(rec->MLOTNO, 4711);
    EXPECT_EQ(tables::num(batches->get("LTRT"_sym)), 0);
    EXPECT_TRUE(rt::is_true(batches->get("BHLTI"_sym)));
    // An existing batch without the purchase flag gets only its empty columns.
    rec->MPDCD = "E5";
    rec->MBHNO = "N1";
    rec->MMRP = 40;
    rec->MTPR = 28;
    rec->MLT = "E";
    rec->UPDATEDATA(Value(false));
    EXPECT_EQ(tables::num(batches->get("BHMRP"_sym)), 32.5);
    EXPECT_EQ(tables::num(batches->get("BHTPR"_sym)), 28);
    EXPECT_EQ(rec->MLOTNO, 1000004);
    // With it the values overwrite, and an empty value never clears.
    rec->PURCHASEFLAG = true;
    rec->MTPR = 0;
    rec->UPDATEDATA(Value(false));
    EXPECT_EQ(tables::num(batches->get("BHMRP"_sym)), 40);
    EXPECT_EQ(tables::num(batches->get("BHTPR"_sym)), 28);
    // A blank batch number writes nothing.
    const uint32_t rows = batches->area()->lastrec();
    rec->MBHNO = "  ";
    rec->UPDATEDATA(Value(false));
    EXPECT_EQ(batches->area()->lastrec(), rows);
}

TEST_F(LotNumbers, TwoStationsGeneratingAtOnceNeverShareANumber) {
    set_sys("FIRSTLOTNO"_sym, Value(1000000));
    lottest::company(*products, *batches, *stock);
    for (DBFSERVER* t : {products.get(), batches.get(), stock.get()}) t->commit();
    constexpr int kEach = 25;
    const std::string a = dir.file("a.done"), b = dir.file("b.done");
    pid_t pa = station("gen:" + std::to_string(kEach) + ":Q", a);
    pid_t pb = station("gen:" + std::to_string(kEach) + ":R", b);
    ASSERT_GT(pa, 0);
    ASSERT_GT(pb, 0);
    int sa = 0, sb = 0;
    ::waitpid(pa, &sa, 0);
    ::waitpid(pb, &sb, 0);
    ASSERT_TRUE(std::filesystem::exists(a) && std::filesystem::exists(b)) << "a station did not finish";
    batches->refresh();
    std::set<double> seen;
    int generated = 0;
    batches->go_top();
    while (!batches->eof()) {
        const std::string no = tables::trimmed(*batches, "BHNO"_sym);
        if (tables::trimmed(*batches, "BHPDCODE"_sym) == "P1" && (no[0] == 'Q' || no[0] == 'R')) {
            ++generated;
            const double lot = tables::num(batches->get("LOTNO"_sym));
            EXPECT_TRUE(seen.insert(lot).second) << "lot number " << lot << " given twice";
            EXPECT_GE(lot, 1000004);
        }
        batches->skip(1);
    }
    EXPECT_EQ(generated, 2 * kEach);
    EXPECT_EQ(*seen.rbegin(), 1000003 + 2 * kEach);
}

TEST_F(LotNumbers, TheLockWaitsAsksAndGivesUp) {
    const std::string signal = dir.file("locked");
    pid_t pid = station("lock", signal);
    ASSERT_GT(pid, 0);
    const bool held = wait_for(signal, 30000);
    ui.answers = {true, false};  // try again once, then give up
    bool abandoned = false;
    try {
        labels::create_lock("BHLOT", 0.2);
    } catch (const labels::LockAbandoned&) {
        abandoned = true;
    }
    ASSERT_TRUE(held);
    EXPECT_TRUE(abandoned);
    EXPECT_EQ(ui.boxes, (std::vector<std::string>{"Lock Failed ? Unable to Generate Lock\r\nTry Again?",
                                                  "Lock Failed ? Unable to Generate Lock\r\nTry Again?",
                                                  "Lock Faild: Safe Option is to Quit and Reload the Program"}));
    // The first try after the other station let go succeeds.
    finish(pid);
    ui.boxes.clear();
    const int h = labels::create_lock("BHLOT", 0.2);
    EXPECT_GT(h, 0);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(DESTROYLOCK(Value(h)));
    EXPECT_FALSE(DESTROYLOCK(Value(0)));
    EXPECT_FALSE(DESTROYLOCK(Value(-1)));
    EXPECT_TRUE(std::filesystem::exists(dir.file("BHLOT.TMP")));
}

TEST_F(LotNumbers, ChangeOfOneBatchOrOfAProductWithAllItsBatches) {
    lottest::company(*products, *batches, *stock);
    using labels::ChangeOutcome;
    auto change = [&](const char* code, const char* batch, const char* text) {
        ui.boxes.clear();
        return labels::change_barcode(*products, *batches, {"name", code, batch, text});
    };
    // A product without its own number: one batch and its stock lines.
    EXPECT_EQ(change("P1", "B 2", "88001"), ChangeOutcome::Done);
    EXPECT_EQ(batch_lot("P1", "B 2"), 88001);
    EXPECT_EQ(stock_lots("P1", "B 2"), (std::multiset<double>{88001, 88001}));
    EXPECT_EQ(batch_lot("P1", "B1"), 1000001);
    EXPECT_EQ(product_lot("P1"), 0);
    EXPECT_TRUE(ui.boxes.empty());
    // ... and without a batch: the batch prompt.
    set_sys("BHPRMPT"_sym, Value("Batch No.  "));
    EXPECT_EQ(change("P1", "", "88002"), ChangeOutcome::FocusBatch);
    EXPECT_EQ(ui.boxes, std::vector<std::string>{"Empty Batch No."});
    // Refusals: nothing changes.
    const std::string before = files();
    const struct {
        const char* code;
        const char* batch;
        const char* text;
        ChangeOutcome outcome;
        const char* box;
    } refused[] = {
        {"P1", "B1", "500", ChangeOutcome::Refused, "Bar Code Already Exist"},   // batches of AB 2 have it
        {"P1", "B1", "4711", ChangeOutcome::Refused, "Bar Code Already Exist"},  // D4's batch
        {"AB 2", "", "4711", ChangeOutcome::Refused, "Bar Code Already Exist"},  // another product's batch
        {"AB 2", "", "500", ChangeOutcome::Refused, "Invalid New Bar Code"},     // the product's own number
        {"P1", "B1", "  ", ChangeOutcome::FocusNewLot, "Invalid New Bar Code"},  // nothing typed
        {"P1", "B1", "ABC", ChangeOutcome::Refused, "Invalid New Bar Code"},     // reads 0, which P1 carries
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(std::string(r.code) + "/" + r.batch + "/" + r.text);
        EXPECT_EQ(change(r.code, r.batch, r.text), r.outcome);
        EXPECT_EQ(ui.boxes, std::vector<std::string>{r.box});
    }
    ui.boxes.clear();
    EXPECT_EQ(labels::change_barcode(*products, *batches, {"  ", "P1", "B1", "1"}), ChangeOutcome::FocusProduct);
    EXPECT_EQ(ui.boxes, std::vector<std::string>{"Empty Product Name"});
    EXPECT_TRUE(files() == before) << "the tables are not as they were";
    EXPECT_EQ(labels::lot_of_text("  1234X5"), 1234);
    EXPECT_EQ(labels::lot_of_text("ABC"), 0);

    // A product with its own number: a number another batch of the same
    // product has is accepted; "Yes" to the one-batch question.
    EXPECT_EQ(change("AB 2", "B1", "1000003"), ChangeOutcome::Done);
    EXPECT_EQ(ui.boxes, std::vector<std::string>{"Change Bar Code? Change Bar Code in Batch No. B1Only"});
    EXPECT_EQ(batch_lot("AB 2", "B1"), 1000003);
    EXPECT_EQ(stock_lots("AB 2", "B1"), (std::multiset<double>{1000003, 1000003}));
    EXPECT_EQ(product_lot("AB 2"), 500);
    // "No" to it changes nothing.
    ui.answers = {false};
    EXPECT_EQ(change("AB 2", "X9", "9100"), ChangeOutcome::FocusBatch);
    EXPECT_EQ(batch_lot("AB 2", "X9"), 1000003);
    // All batches: the product, every batch (the blank one too) and their lines.
    EXPECT_EQ(change("AB 2", "", "9100"), ChangeOutcome::Done);
    EXPECT_EQ(ui.boxes, std::vector<std::string>{"Change Bar Code? Changes Bar Code of All Batches"});
    EXPECT_EQ(product_lot("AB 2"), 9100);
    for (const char* no : {"B1", "", "X9"}) {
        EXPECT_EQ(batch_lot("AB 2", no), 9100) << no;
        EXPECT_EQ(stock_lots("AB 2", no), (std::multiset<double>{9100, 9100})) << no;
    }
    EXPECT_EQ(batch_lot("D4", "K1"), 4711);
}

TEST_F(LotNumbers, UpdateFromTheProductsAndRenumbering) {
    lottest::company(*products, *batches, *stock);
    // Ticked: AB 2 and P1 (no number of its own: passed over); D4 unticked.
    rt::Array picked;
    for (auto [code, tick] : {std::pair{"AB 2", true}, std::pair{"P1", true}, std::pair{"D4", false}})
        picked.add(Value(rt::Array{Value(code), Value(tick), Value(code), Value("G1")}));
    labels::LotWriteResult r = labels::update_lot_in_batches(*products, *batches, picked);
    EXPECT_TRUE(r.written);
    for (const char* no : {"B1", "", "X9"}) {
        EXPECT_EQ(batch_lot("AB 2", no), 500) << no;
    }
    EXPECT_EQ(stock_lots("AB 2", "X9"), (std::multiset<double>{1000003, 1000003}));  // lines keep theirs
    EXPECT_EQ(batch_lot("P1", "B1"), 1000001);

    // Renumbering from 1000 in order of product code and batch number
    // (right-aligned: the blank batch first).
    r = labels::resequence_barcodes(*batches, *stock, 1000);
    EXPECT_TRUE(r.written);
    const struct {
        const char* code;
        const char* no;
        double lot;
    } expected[] = {{"AB 2", "", 1000}, {"AB 2", "B1", 1001}, {"AB 2", "X9", 1002},
                    {"D4", "K1", 1003}, {"P1", "B1", 1004},   {"P1", "B 2", 1005}};
    for (const auto& e : expected) {
        EXPECT_EQ(batch_lot(e.code, e.no), e.lot) << e.code << "/" << e.no;
        EXPECT_EQ(stock_lots(e.code, e.no), (std::multiset<double>{e.lot, e.lot})) << e.code << "/" << e.no;
    }
    EXPECT_EQ(product_lot("AB 2"), 500);  // the products keep theirs
    // From 0: the first batch gets 0 (none), the next 1.
    labels::resequence_barcodes(*batches, *stock, 0);
    EXPECT_EQ(batch_lot("AB 2", ""), 0);
    EXPECT_EQ(batch_lot("AB 2", "B1"), 1);
}

TEST_F(LotNumbers, ARowLockedElsewhereIsNamedAndKeepsItsNumber) {
    lottest::company(*products, *batches, *stock);
    for (DBFSERVER* t : {products.get(), batches.get(), stock.get()}) t->commit();
    rt::settings().lock_tries = 1;
    const std::string signal = dir.file("held");
    pid_t pid = station("hold:AB 2:X9", signal);
    ASSERT_GT(pid, 0);
    const bool held = wait_for(signal, 30000);
    labels::LotWriteResult r;
    const auto outcome = labels::change_barcode(*products, *batches, {"name", "AB 2", "", "9100"}, &r);
    finish(pid);
    ASSERT_TRUE(held);
    EXPECT_EQ(outcome, labels::ChangeOutcome::Done);
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.locked, std::vector<std::string>{"Batch AB 2 X9"});
    EXPECT_EQ(ui.boxes.back(),
              "Change Bar Code: These rows are in use on another computer and keep their "
              "bar code:\r\nBatch AB 2 X9");
    refresh();
    EXPECT_EQ(batch_lot("AB 2", "X9"), 1000003);
    EXPECT_EQ(batch_lot("AB 2", "B1"), 9100);
    EXPECT_EQ(stock_lots("AB 2", "X9"), (std::multiset<double>{9100, 9100}));
}

TEST_F(LotNumbers, RunsKilledHalfWayArePutBackByTheNextRun) {
    lottest::company(*products, *batches, *stock);
    const std::string before = files();
    for (const std::string mode : {"change:1", "change:3", "update:2", "reseq:1", "reseq:7", "reseq:17"}) {
        SCOPED_TRACE(mode);
        const std::string signal =
            dir.file(std::string("stopped-") + mode.substr(0, mode.find(':')) + mode.substr(mode.find(':') + 1));
        pid_t pid = station(mode, signal);
        ASSERT_GT(pid, 0);
        const bool stopped = wait_for(signal, 30000);
        finish(pid);
        ASSERT_TRUE(stopped) << "the other station did not reach its stop";
        refresh();
        if (mode == "reseq:17" || mode == "change:3") {
            EXPECT_FALSE(files() == before) << "the killed run wrote nothing to the files";
        }
        // The next run of any kind puts the tables back first.
        ASSERT_TRUE(labels::recover_lot_writes({products.get(), batches.get(), stock.get()}));
        EXPECT_TRUE(files() == before) << "the tables are not as they were";
    }
    refresh();
    EXPECT_EQ(batch_lot("AB 2", "X9"), 1000003);
    EXPECT_EQ(product_lot("AB 2"), 500);
    // A journal whose run is alive is left alone.
    const std::string signal = dir.file("alive");
    pid_t pid = station("change:2", signal);
    ASSERT_TRUE(wait_for(signal, 30000));
    refresh();
    EXPECT_FALSE(labels::recover_lot_writes({products.get(), batches.get(), stock.get()}));
    labels::LotWriteResult r = labels::resequence_barcodes(*batches, *stock, 1);
    EXPECT_FALSE(r.written);
    EXPECT_FALSE(r.error.empty());
    finish(pid);
    refresh();
    r = labels::resequence_barcodes(*batches, *stock, 1);
    EXPECT_TRUE(r.written) << labels::lot_write_report(r);
    EXPECT_EQ(product_lot("AB 2"), 500);
}

// "Update Lot No" and document entry on another station keep each other
// out: refused while documents are open there (nothing changed), it runs
// once they are closed; under way, it refuses the other station's entry.
TEST_F(LotNumbers, TheUpdateAndDocumentEntryOnAnotherStationKeepEachOtherOut) {
    lottest::company(*products, *batches, *stock);
    const std::string before = files();
    rt::Array picked;
    for (const char* code : {"AB 2", "D4"})
        picked.add(Value(rt::Array{Value(code), Value(true), Value(code), Value("G1")}));
    const labels::LotUpdate update{.products = Value(products), .chosen = picked};
    {
        testkit::StationEnteringDocuments other;
        ASSERT_TRUE(other.took());
        EXPECT_FALSE(labels::update_lot_numbers(update));
        EXPECT_EQ(ui.boxes, std::vector<std::string>{"Warning: " + testkit::documents_open_warning("Update Lot No")});
        refresh();
        EXPECT_TRUE(files() == before) << "the tables are not as they were";
        EXPECT_EQ(other.end(), 0);
    }
    // Stopped after its first batch: the entry is refused and named; let
    // go, the update ends whole.
    testkit::StoppedWriter w("lot number update#1", [&] { return labels::update_lot_numbers(update) ? 0 : 1; });
    ASSERT_TRUE(w.stopped());
    EXPECT_TRUE(testkit::entry_refused_for("Update Lot No"));
    EXPECT_EQ(w.go_on(), 0);
    refresh();
    for (const char* no : {"B1", "", "X9"}) EXPECT_EQ(batch_lot("AB 2", no), 500) << no;
    EXPECT_EQ(batch_lot("D4", "K1"), 4711);
    EXPECT_EQ(batch_lot("P1", "B1"), 1000001);
}

// While a bar-code run on another computer is cut off half way and still
// alive, the update writes nothing: it says why and does not say
// "Completed".
TEST_F(LotNumbers, AnUpdateThatCannotWriteSaysWhyAndNotCompleted) {
    lottest::company(*products, *batches, *stock);
    for (DBFSERVER* t : {products.get(), batches.get(), stock.get()}) t->commit();
    const std::string signal = dir.file("alive");
    pid_t pid = station("change:2", signal);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(wait_for(signal, 30000));
    refresh();
    rt::Array picked{Value(rt::Array{Value("D4"), Value(true), Value("D4"), Value("G2")})};
    ui.boxes.clear();
    const bool done = labels::update_lot_numbers({.products = Value(products), .chosen = picked});
    finish(pid);
    EXPECT_FALSE(done);
    EXPECT_EQ(ui.boxes, std::vector<std::string>{
                            "The bar codes are being changed on another computer. Please try again when it is done."});
    refresh();
    EXPECT_EQ(batch_lot("D4", "K1"), 4711);
}

}  // namespace lotnumbers_test

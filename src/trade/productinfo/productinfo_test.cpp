// The packing of the product information dialog and the stock recomputed
// after its factor changed: packing texts and unit codes, each batch's
// current quantity from both editions' ledgers, the product's totals, a
// batch held on another station, and a run killed half way put back.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "core/undolog.h"
#include "platform/dbf/messages.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/values.h"
#include "trade/productinfo/packing.h"
#include "trade/productinfo/revalidate.h"
#include "trade/productinfo/servers.h"
#include "trade/testkit.h"

using namespace tradetest;
namespace pi = trade::productinfo;

namespace productinfo_test {

// These variables carry the orders from station() to the process it starts: the folder to work in,
// what to do there, and the file to create once the wanted state is reached. The folder variable
// also tells Runs whether it was started as the other station at all.
constexpr const char* kFolderEnv = "PDREVALID_STATION_FOLDER";
constexpr const char* kModeEnv = "PDREVALID_STATION_MODE";
constexpr const char* kSignalEnv = "PDREVALID_STATION_SIGNAL";

// The first three fields go into packing_of, the last two are the factor and text expected back.
struct PackingCase {
    double contents;
    bool loose;
    const char* lower;
    double factor;
    const char* text;
};

// Factor, packing text and upper unit name go in; the other four are expected. The lower unit name
// and both prompts are the same for each case and stand in the test itself.
struct ShownCase {
    double factor;
    const char* packing;
    const char* unit1;
    double contents;
    bool loose;
    const char* upper;
    const char* lower;
};

// Reads the file itself rather than a table object, so a comparison also covers bytes that
// figures() does not list. A file that cannot be opened gives an empty string.
std::string productinfo_bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Looks every 10 ms and returns as soon as the file is there, so a long limit costs time only on
// failure. The last look after the loop catches a file created during the final sleep.
bool wait_for(const std::string& file, int ms) {
    for (int i = 0; i < ms / 10; ++i) {
        if (std::filesystem::exists(file)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::filesystem::exists(file);
}

// A second-edition company with the product AM1 (a code shorter than its
// field) newly packed 10 to a strip, its batches "B 01" (an inner blank),
// the blank batch and "X9"; AM10, whose code begins like it, must be left
// alone. Stock lines of both editions.
class Revalidation : public TradeFixture {
protected:
    const char* edition() const override { return "QX"; }
    rt::Ref<DBFSERVER> products, cstock, kstock;

    void SetUp() override {
        TradeFixture::SetUp();
        // Runs sets the same three dates again, because the other station is a process of its own
        // and does not share these globals. Both have to recompute over the same period.
        set_global("STARTFY"_sym, date(2024, 4, 1));
        set_global("ENDFY"_sym, date(2025, 3, 31));
        set_global("CURRENTDATE"_sym, date(2024, 9, 30));
        products = open("PRODUCT");
        cstock = open("C_STOCK");
        kstock = open("STOCK");
        ASSERT_TRUE(products->used() && cstock->used() && kstock->used());
        // totals() seeks by product code alone and sets no order itself, so it depends on this
        // one.
        products->lib_setorder(Value("PD_CD"));
        add(*products, {{"PDCODE", Value("AM1")},
                        {"PDNAME", Value("AMLOSAFE 5 TAB")},
                        {"PDLOWUNIT", Value(10)},
                        {"PDCURQTY", Value(55)}});
        add(*products, {{"PDCODE", Value("AM10")}, {"PDNAME", Value("AMLO 10")}, {"PDLOWUNIT", Value(1)}});
        // The stored current quantity differs from what the ledgers give, 99/9 against 12/6, so a
        // batch the run failed to write shows up in the result. The other batches start with such
        // values too.
        batch("AM1", "B 01",
              {{"BHOPQTY", Value(5)},
               {"BHOPQTY2", Value(3)},
               {"ADJQTY1", Value(1)},
               {"BHCURQTY", Value(99)},
               {"BHCURQTY2", Value(9)}});
        batch("AM1", "", {{"BHOPQTY2", Value(25)}, {"BHCURQTY", Value(50)}});
        batch("AM1", "X9", {{"BHOPQTY", Value(2)}, {"BHCURQTY", Value(40)}});
        batch("AM10", "B 01", {{"BHOPQTY", Value(3)}, {"BHCURQTY", Value(77)}});

        qx("P", "AM1", "B 01", date(2024, 5, 1), 4, 8);
        qx("C", "AM1", "B 01", date(2024, 5, 3), 1, 5);
        qx("P", "AM1", "", date(2024, 5, 2), 0, 7);
        qx("C", "AM1", "X9", date(2024, 6, 1), 0, 3);
        qx("P", "AM10", "B 01", date(2024, 6, 1), 5, 0);
        kn("P", "AM1", "B 01", date(2024, 4, 20), 2, 0, 1.5);
        kn("S", "AM1", "X9", date(2024, 4, 21), 1, 0, 0);
        kn("I", "AM1", "", date(2024, 4, 22), 1, 0, 0);
        kn("Z", "AM1", "B 01", date(2024, 4, 23), 5, 0, 0);  // neither a receipt nor an issue
        kn("P", "AM10", "B 01", date(2024, 4, 23), 9, 0, 0);
    }
    void TearDown() override {
        // Tables are closed before the base class tears down. The tests for null and used() matter
        // because SetUp may have stopped at its assertion with a table not open.
        for (auto* t : {&products, &cstock, &kstock})
            if (*t && (*t)->used()) (*t)->CLOSE();
        TradeFixture::TearDown();
    }
    // Adds one line of the second edition's ledger, with upper and lower quantities in separate
    // fields and a factor of 10. Quantities are passed as positive numbers; the series letter
    // decides the direction, so "C" with 1 and 5 takes 1/5 off.
    void qx(const char* sr, const char* pd, const char* bh, Value day, double q1, double q2) {
        add(*cstock, {{"STSR", Value(sr)},
                      {"STSEQSR", Value(" ")},
                      {"STISEQSR", Value(" ")},
                      {"STDATE", day},
                      {"PDCD", Value(pd)},
                      {"BHNO", Value(bh)},
                      {"TOTQTY1", Value(q1)},
                      {"TOTQTY2", Value(q2)},
                      {"CONVFACTOR", Value(10)}});
    }
    // Adds one line of the first edition's ledger. The quantity goes into STQTYIN even for an
    // issue: the "S" line for X9 stores 1 there and still takes one off. There is no separate
    // lower quantity, so these lines move the upper figure only.
    void kn(const char* sr, const char* pd, const char* bh, Value day, double in, double repl, double free) {
        add(*kstock, {{"STSR", Value(sr)},
                      {"STDATE", day},
                      {"STPDCODE", Value(pd)},
                      {"STBHNO", Value(bh)},
                      {"STQTYIN", Value(in)},
                      {"STREPLQTY", Value(repl)},
                      {"STFREEQTY", Value(free)}});
    }
    // A batch's current quantity as "upper/lower".
    std::string current(const char* pd, const char* bh) {
        // revalidate_product is given a product code, not this table object, so the rows are read
        // again before they are compared.
        batches->refresh();
        batches->lib_setorder(Value("BH_PB"));
        // The code is padded to 12 characters before the batch number is joined to it, which keeps
        // the batches of AM1 and AM10 apart although both have a "B 01".
        EXPECT_TRUE(batches->seek(Value(tables::batch_key(rt::padr(pd, 12), Value(bh))), false)) << pd << bh;
        return rt::alltrim(rt::str(batches->get("BHCURQTY"_sym))) + "/" +
               rt::alltrim(rt::str(batches->get("BHCURQTY2"_sym)));
    }
    // The product's opening, current and adjustment pairs.
    std::string totals(const char* pd) {
        products->refresh();
        EXPECT_TRUE(products->seek(Value(pd), false));
        std::string out;
        for (const char* f : {"PDOPQTY", "PDOPQTY2", "PDCURQTY", "PDCURQTY2", "ADJQTY1", "ADJQTY2"})
            out += (out.empty() ? "" : " ") + rt::alltrim(rt::str(products->get(rt::Symbol(f))));
        return out;
    }
    // Every stock figure of both tables, row by row.
    std::string figures() {
        std::string out;
        // One list of fields serves both tables: a field the table does not have is skipped. Six
        // rows are enough for the four batches and two products of SetUp, and a shorter table ends
        // the loop at its end of file.
        for (DBFSERVER* t : {batches.get(), products.get()}) {
            t->refresh();
            for (long r = 1; r <= 6; ++r) {
                t->go_to(r);
                if (t->eof()) break;
                for (const char* f : {"BHCURQTY", "BHCURQTY2", "PDOPQTY", "PDOPQTY2", "PDCURQTY", "PDCURQTY2",
                                      "ADJQTY1", "ADJQTY2", "PDMODIFYTM"})
                    if (t->area()->field_index(rt::Symbol(f)) > 0) {
                        const Value v = t->get(rt::Symbol(f));
                        // PDMODIFYTM is text and the rest are numbers, hence the two ways of
                        // reading. With the time in the string, even a rewrite that leaves the
                        // quantities equal can be noticed.
                        out += rt::alltrim(v.is_string() ? std::string(v.string_value()) : rt::str(v)) + ",";
                    }
                out += ";";
            }
        }
        return out;
    }
    std::string batch_file() { return batches->area()->path(); }
    std::string product_file() { return products->area()->path(); }

    // On Linux this link names the running program. If it cannot be read the path is empty, the
    // start in station() fails, and the child ends with 127.
    static std::string self_path() {
        std::error_code ec;
        return std::filesystem::read_symlink("/proc/self/exe", ec).string();
    }
    // Starts this test binary again as a separate process, so that it has its own locks and can be
    // killed without ending the test. The variables are set in the child only and do not reach the
    // parent's environment. If the start fails, _exit leaves at once, without running the parent's
    // exit handlers in the copy. A failed fork returns -1, which callers check, and they must also
    // kill and wait for the child.
    pid_t station(const std::string& mode, const std::string& signal) {
        pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv(kFolderEnv, dir.win().c_str(), 1);
            ::setenv(kModeEnv, mode.c_str(), 1);
            ::setenv(kSignalEnv, signal.c_str(), 1);
            const std::string exe = self_path();
            ::execl(exe.c_str(), exe.c_str(), "--gtest_filter=RevalidationStation.Runs", nullptr);
            ::_exit(127);
        }
        return pid;
    }
};

// Takes the edition but none of the rows of Revalidation. It serves both the tests that need no
// stock lines and the process started by station(), which works on the parent's tables instead.
class RevalidationStation : public TradeFixture {
protected:
    const char* edition() const override { return "QX"; }
};

TEST(Packing, ContentsBecomeFactorAndText) {
    // Two cases show the limits: 0.5 sold loose has the factor 0, and 2.999 rounds to 300
    // hundredths, so both factor and text say 3. Without the loose flag the factor is 1 whatever
    // the contents.
    const PackingCase cases[] = {
        {10, true, "TAB", 10, "10 TAB"},     {10, false, "TAB", 1, "10 TAB"},      {2.5, true, "ML", 2, "2.5 ML"},
        {10.05, false, "ML", 1, "10.05 ML"}, {10.50, true, "GM", 10, "10.5 GM"},   {10.00, true, " TAB ", 10, "10 TAB"},
        {0.5, true, "ML", 0, "0.5 ML"},      {10.125, true, "ML", 10, "10.13 ML"}, {2.999, true, "ML", 3, "3 ML"},
    };
    for (const PackingCase& c : cases) {
        SCOPED_TRACE(c.contents);
        const pi::StoredPacking p = pi::packing_of(c.contents, c.loose, c.lower);
        EXPECT_EQ(p.factor, c.factor);
        EXPECT_EQ(p.text, c.text);
    }
}

TEST(Packing, StoredFactorAndTextAsShown) {
    const ShownCase cases[] = {
        {10, "", "", 10, true, "Strip", "Tab"},
        {1, "100ML", "", 100, false, "Pack", "ML"},
        {1, "10 TAB", "", 10, false, "Pack", "TAB"},
        {1, "2.5 ML", "", 2.5, false, "Pack", "ML"},
        {1, "TAB", "", 1, false, "Pack", "TAB"},
        {0.5, "", "", 1, false, "Pack", ""},
        {15, "15 CAP", "STRIP", 15, true, "STRIP", "CAPSULE"},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.packing);
        // CAPSULE is passed as the lower unit each time, yet appears only where the upper name is
        // filled: a blank upper name makes shown_packing ignore the lower one as well.
        const pi::ShownPacking s = pi::shown_packing(c.factor, c.packing, c.unit1, "CAPSULE", "Strip", "Tab");
        EXPECT_EQ(s.contents, c.contents);
        EXPECT_EQ(s.sell_loose, c.loose);
        EXPECT_EQ(s.upper, c.upper);
        EXPECT_EQ(s.lower, c.lower);
    }
    EXPECT_EQ(pi::packing_question(1, 10),
              "Contains in Packing has been changed (1->10)\r\nStock Will be changed according to new packing\r\n"
              "Are you sure ?");
}

TEST_F(RevalidationStation, UnitCodeFoundWithoutCaseOrAdded) {
    auto units = open("C_UNIT");
    ASSERT_TRUE(units->used());
    units->lib_setorder(Value("UN_CD"));
    add(*units, {{"UNITCD", Value("00011")},
                 {"UNIT1", Value("Strip")},
                 {"UNIT2", Value("Tab")},
                 {"CONVFACTOR", Value(10)},
                 {"SELL_LOOSE", Value(true)}});
    pi::UnitCode same = pi::unit_code_for(*units, "STRIP", "tab", 10, true);
    EXPECT_EQ(same.code, "00011");
    EXPECT_FALSE(same.added);
    // No row has these names, so one is added under the code after 00011. Reading it back by code
    // below shows that names, contents and flag reached the table.
    pi::UnitCode other = pi::unit_code_for(*units, "Bottle", "ML", 100, false);
    EXPECT_EQ(other.code, "00012");
    EXPECT_TRUE(other.added);
    units->lib_setorder(Value("UN_CD"));
    ASSERT_TRUE(units->seek(Value("00012"), false));
    EXPECT_EQ(tables::trimmed(*units, "UNIT1"_sym), "Bottle");
    EXPECT_EQ(tables::trimmed(*units, "UNIT2"_sym), "ML");
    EXPECT_EQ(tables::num(units->get("CONVFACTOR"_sym)), 100);
    EXPECT_FALSE(rt::is_true(units->get("SELL_LOOSE"_sym)));
    // The contents, not the factor, tell units apart.
    EXPECT_EQ(pi::unit_code_for(*units, "Bottle", "ML", 200, false).code, "00013");
    units->CLOSE();
}

TEST_F(RevalidationStation, ServersStartEmptyAndSettersWriteTheirColumns) {
    rt::Ref<rt::Object> suppliers = rt::create("PDSUPARRSERVER"_sym);
    EXPECT_TRUE(rt::is_true(rt::access(Value(suppliers), dbf::msg::EOF_())));
    // USE takes a single argument, an array of rows, and each row is an array of column values in
    // column order; hence the nested arrays.
    rt::send(
        *suppliers, "USE"_sym,
        {Value(rt::Array{
            Value(rt::Array{Value("S1"), Value("SHREE MEDICALS"), Value("NAGPUR"), Value("0712 55"), Value("98220")}),
            Value(rt::Array{Value("S22"), Value("OM AGENCIES"), Value("WARDHA"), Value(""), Value("")})})});
    rt::send(*suppliers, dbf::msg::GOBOTTOM());
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::send(*suppliers, dbf::msg::FIELDGET(), {Value("SUPCD")}))), "S22");
    // The property and the column have different names: assigning SUPNAME changes the column
    // SUNAME of the current row, here the last one after GOBOTTOM.
    rt::assign(Value(suppliers), "SUPNAME"_sym, Value("OM AGENCIES PVT"));
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::send(*suppliers, dbf::msg::FIELDGET(), {Value("SUNAME")}))),
              "OM AGENCIES PVT");
    rt::Ref<rt::Object> schemes = rt::create("SCHEMEARRSERVER"_sym);
    EXPECT_TRUE(rt::is_true(rt::access(Value(schemes), dbf::msg::EOF_())));
    rt::send(*schemes, "USE"_sym,
             {Value(rt::Array{Value(rt::Array{date(2024, 5, 1), date(2024, 5, 31), Value(10), Value(1)})})});
    // No move is sent first, so this relies on USE leaving the server on its first row.
    rt::assign(Value(schemes), "FREEQTY"_sym, Value(2));
    EXPECT_EQ(tables::num(rt::send(*schemes, dbf::msg::FIELDGET(), {Value("FREEQTY")})), 2);
}

// Worked by hand with the factor 10:
//   B 01: opening 5+1 adj / 3, second edition +4/8 -1/5: 9/6 -> 96 units: 9/6;
//         first edition P 2 + 1 free (1.5 counts 1): 12/6 ("Z" counts nothing).
//   blank: opening 0/25, second edition +0/7: 32 units: 3/2; first edition I +1: 4/2.
//   X9: opening 2/0, second edition -0/3: 17 units: 1/7; first edition S -1: 0/7.
//   Totals: opening 7/28 -> 9/8; current 16/15 -> 17/5; adjustment 1/0.
TEST_F(Revalidation, BatchesFromBothLedgersAndTotalsFromBatches) {
    pi::RevalidationResult r = pi::revalidate_product("AM1");
    EXPECT_TRUE(r.written) << r.error;
    EXPECT_TRUE(r.product_found);
    EXPECT_TRUE(r.locked_batches.empty());
    EXPECT_EQ(pi::revalidation_report(r), "");
    EXPECT_EQ(current("AM1", "B 01"), "12/6");
    EXPECT_EQ(current("AM1", ""), "4/2");
    EXPECT_EQ(current("AM1", "X9"), "0/7");
    EXPECT_EQ(current("AM10", "B 01"), "77/0");
    // Totals are summed as pairs and then carried at 10 units: 7/28 is 98 units, so 9/8, and 16/15
    // is 175 units, so 17/5. The adjustment is kept as a pair of its own and is not part of the
    // opening figure.
    EXPECT_EQ(totals("AM1"), "9 8 17 5 1 0");
    EXPECT_EQ(rt::date_or_zero(products->get("PDMODIFYDT"_sym)), rt::date_or_zero(date(2024, 9, 30)));
    EXPECT_EQ(tables::field_text(*products, "PDMODIFYTM"_sym).size(), 8u);
    EXPECT_EQ(totals("AM10"), "0 0 0 0 0 0");

    // The functions by name: the whole product, and a date that leaves later lines out.
    Value q1(0), q2(0);
    // An empty batch argument means all batches of the product, and the result comes back through
    // q1 and q2. Upper 7+4-1 is 10 and lower 28+8-5+7-3 is 35, together 135 units or 13/5. The
    // adjustment of 1 is not counted here.
    ASSERT_TRUE(pi::CALCOPQTY(Value(rt::padr("AM1", 12)), Value(), Value(), q1, q2, Value(false), Value(), Value()));
    // opening 7/28 plus 4/8 -1/5 +0/7 -0/3: 10/35 -> 13/5.
    EXPECT_EQ(tables::num(q1), 13);
    EXPECT_EQ(tables::num(q2), 5);
    Value k(0);
    ASSERT_TRUE(pi::CALCKNQTY(Value("AM1"), Value(), date(2024, 4, 22), k));
    EXPECT_EQ(tables::num(k), 2);  // 3 - 1; the receipt of the 22nd is left out
}

TEST_F(Revalidation, ProductWithoutBatchesGetsZeroTotalsAndUnknownCodeWritesNothing) {
    // Starts with a stale current quantity of 8 and has no batch, so the zeros below prove that
    // the product row was written rather than passed over.
    add(*products, {{"PDCODE", Value("NB 1")}, {"PDLOWUNIT", Value(10)}, {"PDCURQTY", Value(8)}});
    pi::RevalidationResult r = pi::revalidate_product("NB 1");
    EXPECT_TRUE(r.written);
    EXPECT_EQ(totals("NB 1"), "0 0 0 0 0 0");
    // Whole files are compared, so a changed modification date or time would fail the test too,
    // not only a changed quantity.
    const std::string before = productinfo_bytes_of(batch_file()) + productinfo_bytes_of(product_file());
    pi::RevalidationResult none = pi::revalidate_product("ZZ9");
    EXPECT_FALSE(none.product_found);
    EXPECT_EQ(productinfo_bytes_of(batch_file()) + productinfo_bytes_of(product_file()), before);
}

// The other station: runs only when a test below starts this binary again.
// "hold:BATCH" keeps the batch's record lock until it is killed; "kill:N"
// recomputes AM1 and stops for good after N rows written.
TEST_F(RevalidationStation, Runs) {
    const char* folder = std::getenv(kFolderEnv);
    if (!folder) GTEST_SKIP() << "runs only as the other station of the Revalidation tests";
    // From here on, tables opened by name come from the parent's folder instead of the one this
    // fixture set up, so this must stand before the first table is opened.
    rt::settings().default_dir = folder;
    set_global("STARTFY"_sym, date(2024, 4, 1));
    set_global("ENDFY"_sym, date(2025, 3, 31));
    set_global("CURRENTDATE"_sym, date(2024, 9, 30));
    const std::string mode = std::getenv(kModeEnv);
    const std::string signal = std::getenv(kSignalEnv);
    if (mode.starts_with("hold:")) {
        auto held = make_server("BATCH", Value(true), Value("BH_PB"));
        ASSERT_TRUE(held->seek(Value(tables::batch_key(rt::padr("AM1", 12), Value(mode.substr(5)))), false));
        ASSERT_TRUE(held->RECLOCK(Value()));
        // The file is created only after the lock is held, and the parent waits for it. In the
        // other order the parent could start its run before the record was locked.
        std::ofstream(signal).put('1');
        // The process has to stay alive, since its lock ends with it.
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    const size_t stop_after = std::stoul(mode.substr(5));
    // The progress call runs inside the recomputation, so sleeping here freezes the run between
    // two rows with its work unfinished. The kill that follows runs no destructors, so nothing in
    // this process can tidy up.
    pi::revalidate_product("AM1", [&](size_t done, size_t) {
        if (done == stop_after) {
            std::ofstream(signal).put('1');
            for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    });
    // Reached only if the run ends without ever reporting the wanted number of rows, which would
    // otherwise look like a pass.
    FAIL() << "the run was not stopped";
}

TEST_F(Revalidation, BatchHeldElsewhereKeepsItsStockAndIsNamed) {
    const std::string signal = dir.file("held");
    pid_t pid = station("hold:X9", signal);
    ASSERT_GT(pid, 0);
    // The outcome is kept and asserted only after the child has been killed and waited for. An
    // assertion that failed here would leave the test at once, with the other process still
    // running and holding its lock.
    const bool held = wait_for(signal, 30000);
    pi::RevalidationResult r = pi::revalidate_product("AM1");
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ASSERT_TRUE(held) << "the other station did not lock its batch";
    // A locked batch does not make the run fail: the other batches and the product are written,
    // and the batch passed over is named in the result.
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.locked_batches, std::vector<std::string>{"X9"});
    EXPECT_EQ(pi::revalidation_report(r), "These batches are in use on another computer and keep their stock:\r\nX9");
    EXPECT_EQ(current("AM1", "X9"), "40/0");
    EXPECT_EQ(current("AM1", "B 01"), "12/6");
    // Current totals with X9 as it stands: 12+4+40 / 6+2+0 = 56/8.
    EXPECT_EQ(totals("AM1"), "9 8 56 8 1 0");
}

TEST_F(Revalidation, RunKilledHalfWayIsPutBack) {
    batches->CLOSE();
    products->CLOSE();
    // Both tables are opened afresh and stay open while the other process writes to them. The new
    // PRODUCT object needs its order set again, because totals() relies on it.
    products = open("PRODUCT", Value(true));
    batches = open("BATCH", Value(true));
    products->lib_setorder(Value("PD_CD"));
    const std::string batch_before = productinfo_bytes_of(batch_file());
    const std::string before = figures();
    // Stops once early, after a single row, and once after three, each time starting from the same
    // figures because the pass before was put back.
    for (size_t stop_after : {1u, 3u}) {
        SCOPED_TRACE(stop_after);
        // Each pass needs its own file name: the file of the first pass is still there and would
        // end the second wait immediately.
        const std::string signal = dir.file("stopped" + std::to_string(stop_after));
        pid_t pid = station("kill:" + std::to_string(stop_after), signal);
        ASSERT_GT(pid, 0);
        const bool stopped = wait_for(signal, 30000);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ASSERT_TRUE(stopped) << "the other station did not reach its stop";
        if (stop_after == 3) {
            // Shows that there was something to undo; otherwise the comparison of figures below
            // would hold even if nothing had been put back.
            EXPECT_NE(productinfo_bytes_of(batch_file()), batch_before) << "the killed run wrote nothing";
        }
        // The count is of runs put back, and one was cut short in this pass. A second pass that
        // found two would mean that the first had left its log behind.
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
        EXPECT_EQ(figures(), before);
    }
    // The next full run finishes.
    EXPECT_TRUE(pi::revalidate_product("AM1").written);
    // The same results as an undisturbed run, so neither stopped attempt left a quantity behind
    // that was then counted twice.
    EXPECT_EQ(current("AM1", "B 01"), "12/6");
    EXPECT_EQ(totals("AM1"), "9 8 17 5 1 0");
}

}  // namespace productinfo_test

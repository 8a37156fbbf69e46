// The import of opening balances from last year's company, over batches
// shaped like a distributor's (short codes, inner blanks, expired batches,
// a batch of last year only, one of this year only, a product whose stock
// would go negative): the batch table read back by dbfread against rows
// worked out by hand, the report's lines, the location rows, the refusal
// while another station enters documents and kill -9 half-way.
#include "admin/masters/openingimport.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "admin/masters/testkit.h"
#include "admin/register.h"
#include "core/latestation_testkit.h"
#include "core/testkit.h"
#include "core/undolog.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

Value day(int y, int m, int d) { return Value::date(rt::ymd_to_day(y, m, d)); }

class OpeningImport : public TablesFixture {
protected:
    std::string last_year;  // last year's folder, as the program names it

    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        set_global("STARTFY"_sym, day(2026, 4, 1));
        set_global("ENDFY"_sym, day(2027, 3, 31));
        set_sys("MULTIGODOWN"_sym, Value(true));
        const std::string here = rt::settings().default_dir;
        std::filesystem::create_directories(os::resolve(here + "LASTYEAR"));
        last_year = here + "LASTYEAR\\";

        // Last year's company.
        rt::settings().default_dir = last_year;
        auto old = open("BATCH", Value(2));
        auto lb = [&](const char* pd, const char* bh, double qty, double free, const char* scheme, Value expiry) {
            add(*old, {{"BHPDCODE", Value(pd)},
                       {"BHNO", Value(bh)},
                       {"BHCURQTY", Value(qty)},
                       {"BHCURFRQTY", Value(free)},
                       {"BHPART", Value(scheme)},
                       {"BHMRP", Value(12.5)},
                       {"BHEXPIRY", expiry}});
        };
        lb("P1", "B1", 50, 5, "10+1", Value::empty_date());
        lb("P1", "X 9", 7, 1, "5+1", Value::empty_date());      // last year only
        lb("P1", "E1", 8, 0, "", day(2024, 1, 1));               // a year gone before this year
        lb("P1", "E2", 3, 0, "", day(2025, 3, 31));              // +365 days: the day before this year
        lb("AB 2", "B 1", 7, 0, "", Value::empty_date());        // goes negative this year
        lb("AB 2", "B 2", 4, 0, "", Value::empty_date());
        lb("C3", "Z1", -2, 0, "", Value::empty_date());          // closed below zero
        lb("Q9", "Q1", 11, 0, "", Value::empty_date());          // no such product this year
        old->CLOSE();
        auto old_places = open("STKLOC", Value(2));
        add(*old_places, {{"LCLOCCODE", Value("01")}, {"LCPDCODE", Value("P1")}, {"LCBHNO", Value("B1")},
                          {"CURQTY", Value(20)}, {"CURFRQTY", Value(1)}});
        old_places->CLOSE();
        rt::settings().default_dir = here;

        // This year's.
        auto products = open("PRODUCT", Value(2));
        for (auto [code, name, packing] : {std::tuple{"P1", "PARACIP 500", "10 TAB"}, {"AB 2", "AMOXY 250", "10 CAP"},
                                           {"C3", "COUGHEX SYRUP WITH A LONG NAME", "100 ML"}, {"D4", "DERMACORT", "15 GM"}})
            add(*products, {{"PDCODE", Value(code)}, {"PDNAME", Value(name)}, {"PDPACKING", Value(packing)}});
        products->CLOSE();
        auto batches = open("BATCH", Value(2));
        auto tb = [&](const char* pd, const char* bh, double qty, double free, const char* scheme) {
            add(*batches, {{"BHPDCODE", Value(pd)},
                           {"BHNO", Value(bh)},
                           {"BHOPQTY", Value(qty)},
                           {"BHOPFRQTY", Value(free)},
                           {"BHPART", Value(scheme)}});
        };
        tb("P1", "B1", 0, 2, "OLD");
        tb("P1", "E1", 4, 0, "");
        tb("AB 2", "B 1", 0, 0, "");
        tb("AB 2", "B 2", 9, 0, "");
        tb("C3", "Z1", 1, 0, "");
        tb("D4", "K1", 6, 1, "");  // this year only
        batches->CLOSE();
        auto stock = open("STOCK", Value(2));
        auto line = [&](const char* pd, const char* bh, const char* sr, Value date, double qty, double free) {
            add(*stock, {{"STPDCODE", Value(pd)},
                         {"STBHNO", Value(bh)},
                         {"STSR", Value(sr)},
                         {"STDATE", date},
                         {"STQTYIN", Value(qty)},
                         {"STFREEQTY", Value(free)}});
        };
        line("AB 2", "B 1", "S", day(2026, 5, 1), 10, 0);
        line("AB 2", "B 1", "P", day(2026, 6, 1), 2, 0);
        line("AB 2", "B 1", "P", day(2026, 3, 15), 100, 0);  // last year's: not counted
        line("P1", "B1", "S", day(2026, 7, 1), 49, 1.5);      // 50 - 49 - 1 = 0: not below zero
        stock->CLOSE();
        auto places = open("STKLOC", Value(2));
        add(*places, {{"LCLOCCODE", Value("01")}, {"LCPDCODE", Value("P1")}, {"LCBHNO", Value("B1")}, {"OPQTY", Value(0)}});
        add(*places, {{"LCLOCCODE", Value("02")}, {"LCPDCODE", Value("P1")}, {"LCBHNO", Value("B1")}, {"OPQTY", Value(5)}});
        places->CLOSE();
    }
    std::vector<std::string> batches() {
        return testkit::rows_by_dbfread(dir.file("BATCH.DBF"), "BHPDCODE,BHNO,BHOPQTY,BHOPFRQTY,BHPART,BHMRP")
            .value_or(std::vector<std::string>{});
    }
    std::vector<std::string> places() {
        return testkit::rows_by_dbfread(dir.file("STKLOC.DBF"), "LCLOCCODE,LCPDCODE,LCBHNO,OPQTY,OPFRQTY")
            .value_or(std::vector<std::string>{});
    }
};

TEST_F(OpeningImport, LastYearsClosingStockBecomesThisYearsOpening) {
    std::vector<std::string> validated;
    const masters::OpeningImport r =
        masters::import_opening_balances(last_year, {"1"}, [&](const std::string& p) { validated.push_back(p); });
    ASSERT_TRUE(r.done) << r.error;
    EXPECT_EQ(validated, std::vector<std::string>{"1"});
    EXPECT_EQ(batches(), (std::vector<std::string>{
                             "P1|B1|50|2.0|OLD|None",  // last year's closing; this year's free and scheme
                             "P1|E1|0|0.0||None",      // expired a year before: not carried, 0
                             "AB 2|B 1|0|0.0||None",   // refused product: untouched
                             "AB 2|B 2|9|0.0||None",
                             "C3|Z1|1|0.0||None",      // refused
                             "D4|K1|0|1.0||None",      // this year only: 0, its free kept
                             "P1|E2|3|0.0||12.5",      // last year only: a copy of its record
                             "P1|X 9|7|1.0|5+1|12.5",
                         }));
    EXPECT_EQ(r.added, 2);
    EXPECT_EQ(r.written, 5) << "P1/B1, P1/E1, D4/K1 and the two added";
    EXPECT_EQ(r.refused, (std::vector<std::string>{"AB 2        -AMOXY 250                 10 CAP     Batch No:B 1",
                                                   "C3          -COUGHEX SYRUP WITH A LONG 100 ML     Batch No:Z1"}));
    EXPECT_EQ(places(), (std::vector<std::string>{"01|P1|B1|20|1.0", "02|P1|B1|5|None"}));

    // A second run finds the quantities in place and rewrites nothing.
    const masters::OpeningImport again = masters::import_opening_balances(last_year, {"1"});
    EXPECT_EQ(again.written, 0);
    EXPECT_EQ(again.added, 0);

    const std::string path = masters::write_opening_report(r.refused);
    ASSERT_FALSE(path.empty());
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, std::string(30, '-') + "\r\nFollowing Products Batch are not Import due stock going negative\r\n" +
                        std::string(30, '-') + "\r\n" + r.refused[0] + "\r\n" + r.refused[1] + "\r\n");
}

// The movements of one batch this year: receipts by their series, every
// other series issued, free goods by their whole part.
TEST_F(OpeningImport, TheYearsMovementsOfABatch) {
    auto stock = open("STOCK", Value(true), Value("ST_PB"));
    double issued = -1, received = -1;
    masters::PDQTYISRD(*stock, "AB 2", "B 1", issued, received);
    EXPECT_EQ(issued, 10);
    EXPECT_EQ(received, 2);
    masters::PDQTYISRD(*stock, "P1", "B1", issued, received);
    EXPECT_EQ(issued, 50);
    EXPECT_EQ(received, 0);
    stock->CLOSE();
}

TEST_F(OpeningImport, NothingIsImportedWhileAnotherStationEntersDocuments) {
    const std::vector<std::string> before = batches();
    testkit::StationEnteringDocuments entering;
    ASSERT_TRUE(entering.took());
    const masters::OpeningImport r = masters::import_opening_balances(last_year, {"1"});
    EXPECT_FALSE(r.done);
    EXPECT_NE(r.error.find("Import Product Op. Balance"), std::string::npos) << r.error;
    EXPECT_EQ(batches(), before);
}

// Killed at its last product, the import is undone whole by the next bulk
// run: every batch and location row as before, no batch added.
// A station opening the company at each step of the import (which holds
// the maintenance lock and lets the company be opened and read) is kept
// out of every entry in words: its document hold is refused with the
// import's name; the import goes on to the batches of a run with no
// station beside it.
TEST_F(OpeningImport, AStationOpeningTheCompanyAtEachStepIsKeptOutOfEveryEntry) {
    GLOBALCLOSE();
    namespace fs = std::filesystem;
    testkit::TempDir kept;
    auto copy_all = [](const fs::path& from, const fs::path& to) {
        for (const auto& e : fs::directory_iterator(to)) fs::remove_all(e.path());
        for (const auto& e : fs::directory_iterator(from))
            fs::copy(e.path(), to / e.path().filename(), fs::copy_options::recursive);
    };
    copy_all(dir.str(), kept.str());
    auto put_back = [&] { copy_all(kept.str(), dir.str()); };
    ASSERT_TRUE(masters::import_opening_balances(last_year, {"1"}).done);
    const std::vector<std::string> whole = batches(), whole_places = places();
    GLOBALCLOSE();
    put_back();
    int stops = 0;
    masterstest::KILLINGMAINWINDOW::static_class();
    EXPECT_EQ(testkit::late_stations_at_each_step(
                  [&] {
                      // The run stops at each text of its status bar (and is
                      // killed at none).
                      masterstest::KILLINGMAINWINDOW::stop_at_each = true;
                      masterstest::KILLINGMAINWINDOW::kill_at.clear();
                      GOMAINWINDOW = Value(rt::create("KILLINGMAINWINDOW"_sym));
                      return masters::import_opening_balances(last_year, {"1"}).done ? 0 : 1;
                  },
                  true, dir.win(),
                  "Data maintenance (Import Product Op. Balance) is running", stops),
              "");
    EXPECT_GE(stops, 4);
    EXPECT_EQ(batches(), whole);
    EXPECT_EQ(places(), whole_places);
    ui.shown.clear();
}

TEST_F(OpeningImport, AnImportKilledHalfWayIsUndoneWhole) {
    const std::vector<std::string> before = batches(), before_places = places();
    masterstest::KILLINGMAINWINDOW::static_class();
    masterstest::KILLINGMAINWINDOW::kill_at = "Updating Batch's of P1";
    const pid_t child = ::fork();
    if (child == 0) {
        GOMAINWINDOW = Value(rt::create("KILLINGMAINWINDOW"_sym));
        masters::import_opening_balances(last_year, {"1"});
        ::_exit(0);
    }
    int st = 0;
    ::waitpid(child, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL);
    EXPECT_NE(batches(), before) << "the kill came after a write";
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(batches(), before);
    EXPECT_EQ(places(), before_places);
}

}  // namespace

namespace {

// A principal's own tables: principal 2's import writes its batches and
// leaves the main principal's alone; killed half-way, it is undone on
// principal 2's files while the main principal is current.
class PrincipalImport : public OpeningImport {
protected:
    void SetUp() override {
        OpeningImport::SetUp();
        set_sys("MULTIGODOWN"_sym, Value(false));
        set_sys("MULTIPCOMP"_sym, Value(true));
        const std::string here = rt::settings().default_dir;
        set_kn("PCOMP"_sym, Value("2"));
        rt::settings().default_dir = last_year;
        auto old = open("BATCH", Value(2));
        add(*old, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHCURQTY", Value(30)}});
        old->CLOSE();
        rt::settings().default_dir = here;
        auto products = open("PRODUCT", Value(2));
        for (const char* code : {"A1", "P1"}) add(*products, {{"PDCODE", Value(code)}, {"PDNAME", Value(code)}});
        products->CLOSE();
        auto batches = open("BATCH", Value(2));
        add(*batches, {{"BHPDCODE", Value("A1")}, {"BHNO", Value("B1")}, {"BHOPQTY", Value(4)}});
        add(*batches, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHOPQTY", Value(0)}});
        batches->CLOSE();
        open("STOCK", Value(2))->CLOSE();
        set_kn("PCOMP"_sym, Value("1"));
    }
    std::vector<std::string> second() {
        return testkit::rows_by_dbfread(dir.file("2BATCH.DBF"), "BHPDCODE,BHNO,BHOPQTY").value_or(std::vector<std::string>{});
    }
};

TEST_F(PrincipalImport, APrincipalsBatchesAreImportedAndUndoneOnItsOwnFiles) {
    const std::vector<std::string> main_before = batches(), before = second();
    ASSERT_EQ(before, (std::vector<std::string>{"A1|B1|4", "P1|B1|0"}));

    masterstest::KILLINGMAINWINDOW::static_class();
    masterstest::KILLINGMAINWINDOW::kill_at = "Updating Batch's of P1";
    const pid_t child = ::fork();
    if (child == 0) {
        GOMAINWINDOW = Value(rt::create("KILLINGMAINWINDOW"_sym));
        masters::import_opening_balances(last_year, {"2"});
        ::_exit(0);
    }
    int st = 0;
    ::waitpid(child, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL);
    EXPECT_EQ(second(), (std::vector<std::string>{"A1|B1|0", "P1|B1|0"})) << "the kill came after a write";
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(second(), before);
    EXPECT_EQ(batches(), main_before);

    std::vector<std::string> validated;
    const masters::OpeningImport r = masters::import_opening_balances(last_year, {"2"}, [&](const std::string&) {
        validated.push_back(rt::string_or_empty(rt::access(GOKNCONST, "PCOMP"_sym)));
    });
    ASSERT_TRUE(r.done) << r.error;
    EXPECT_EQ(second(), (std::vector<std::string>{"A1|B1|0", "P1|B1|30"}));
    EXPECT_EQ(batches(), main_before);
    EXPECT_EQ(validated, std::vector<std::string>{"2"}) << "the validation runs on the principal imported";
}

}  // namespace

// The file maintenance of every principal: with one principal the
// one-company runs without a question; with several the tables of each
// principal picked in one list (the common tables once), each principal
// run with its own code and given its version row once, the current
// principal given back; a pick list left changes nothing; documents open
// on another station keep every command from starting.
#include "app/allprincipals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/mainwindow_testkit.h"
#include "core/appid.h"
#include "core/context.h"
#include "core/ui.h"
#include "core/filesystem.h"
#include "core/globaltable.h"
#include "core/testkit.h"
#include "core/turntrials.h"
#include "platform/dbf/table.h"
#include "platform/gui/robot.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "settings/edconst.h"
#include "util/testkit.h"

using rt::Value;

namespace {

class AllPrincipals : public appkit::MainWindowCompany {
protected:
    std::vector<std::string> picked;  // the display rows of the last pick list
    testkit::TempDir program;         // the program's folder (its company list)

    void before_main_window() override {
        auto app = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
        app->SET_EXECUTABLEDIR(Value(program.str()));
        app->CVERSION = Value("VRQ 14.1");
        app->CVERINFO = Value("VRQ 14.1 for distributors");
        app->DVERDELDATE = Value::date(rt::ymd_to_day(2026, 11, 2));
        app->DVERINSTDATE = Value::date(rt::ymd_to_day(2026, 12, 1));
        rt::assign(GOGLOBALCONST, "APPID"_sym, Value(app));
    }
    void SetUp() override {
        MainWindowCompany::SetUp();
        if (HasFatalFailure()) return;
        rt::assign(GOKNCONST, "PCOMP"_sym, Value("1"));
        // The company's constants file, written by the first reload with
        // its parameter dialog, which the reloads of the runs then find.
        robot->on_modal(gui::test::Match::cls("DEFKNCONST"), [](gui::test::Dialog& d) { d.close(); });
        RESKNCONST();
        ui.shown.clear();
    }
    void principals(std::initializer_list<const char*> codes) {
        rt::assign(GOSYSCONST, "MULTIPCOMP"_sym, Value(true));
        auto t = rt::ref_cast<DBFSERVER>(
            rt::create("PCOMPANY"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        ASSERT_TRUE(t && t->used());
        for (const char* c : codes) {
            ASSERT_TRUE(t->APPEND(Value()));
            t->put("PCCODE"_sym, Value(c));
            t->COMMITANDUNLOCK();
        }
        t->CLOSE();
    }
    // Ticks the rows whose display text is in `names`.
    void tick(std::vector<std::string> names) {
        ui.on_select = [this, names](const rt::Array& choices, const rt::Array& rows) {
            picked.clear();
            for (size_t i = 1; i <= choices.size(); ++i) {
                const Value c = choices.get(i);
                const std::string shown = rt::string_or_empty(c.is_array() ? c.array_value().get(1) : c);
                picked.push_back(shown);
                const bool on = std::find(names.begin(), names.end(), shown) != names.end();
                rows.get(i).array_value().at(2) = Value(on);
            }
            return true;
        };
    }
    std::vector<std::string> versions() {
        auto rows = testkit::rows_by_dbfread(os::find_case_insensitive(company.str(), "VERINFO.DBF"),
                                             "VERID,VERPCCODE,VERPKFLAG,VERDATE,VERINSTDT");
        if (!rows) {
            ADD_FAILURE() << "dbfread is not installed";
            return {};
        }
        return *rows;
    }
    std::vector<std::string> selects() {
        std::vector<std::string> out;
        for (const auto& s : ui.shown)
            if (s.kind == "select" || s.kind == "yesno") out.push_back(s.kind + ":" + s.caption + ":" + s.text);
        return out;
    }
};

}  // namespace

TEST_F(AllPrincipals, WithOnePrincipalTheOneCompanyRunsWithoutAQuestion) {
    for (const char* name : {"ALLPCCHECKDBFFORREPAIR", "ALLPCCHECKDBFFORVARIFY"}) {
        SCOPED_TRACE(name);
        ui.shown.clear();
        EXPECT_TRUE(command(name));
        EXPECT_EQ(ui.count("yesno"), 0u);
    }
    ui.shown.clear();
    EXPECT_TRUE(command("ALLPCCREATENTX", {Value(true), Value(false)}));
    EXPECT_EQ(ui.count("yesno"), 0u);
    EXPECT_EQ(ui.count("select"), 0u);
    // The markers are gone again: nothing keeps another run out.
    ui.shown.clear();
    EXPECT_TRUE(rt::is_true(rt::send(GOGLOBALTABLE, "SEEKSTRUINDEXINGLOBAL"_sym, {Value("INDEX")})));
    EXPECT_TRUE(rt::is_true(rt::send(GOGLOBALTABLE, "SEEKSTRUINDEXINGLOBAL"_sym, {Value("STRUC")})));
}

TEST_F(AllPrincipals, EachPrincipalRunsOverItsOwnTablesAndGetsItsVersionOnce) {
    principals({"1", "2", "3"});
    tick({"2STOCK", "2BATCH", "STOCK"});
    ui.yes_no_answers = {true};
    EXPECT_TRUE(command("ALLPCCREATENTX"));
    ASSERT_FALSE(selects().empty());
    EXPECT_EQ(selects().front(), "yesno:Indexing:Indexing for All Principles");
    ASSERT_EQ(ui.count("select"), 1u) << ::testing::PrintToString(selects());
    // The first principal's list, then only the other principals' own
    // tables: the common tables once.
    auto count_of = [&](const std::string& n) { return std::count(picked.begin(), picked.end(), n); };
    EXPECT_EQ(count_of("STOCK"), 1);
    EXPECT_EQ(count_of("2STOCK"), 1);
    EXPECT_EQ(count_of("3STOCK"), 1);
    for (const std::string& p : picked) EXPECT_TRUE(p.rfind("2", 0) != 0 || p.size() > 1) << p;
    // Principals 1 and 2 had tables picked; 3 none: no row for it.
    EXPECT_EQ(versions(), (std::vector<std::string>{"014001000|1|KN|2026-11-02|2026-12-01",
                                                    "014001000|2|KN|2026-11-02|2026-12-01"}));
    EXPECT_EQ(rt::string_or_empty(core::setting(GOKNCONST, "PCOMP"_sym)), "1");

    // Again: no second row; a pick list left changes nothing.
    ui.yes_no_answers = {true};
    EXPECT_TRUE(command("ALLPCCREATENTX"));
    EXPECT_EQ(versions().size(), 2u);
    ui.on_select = nullptr;
    EXPECT_FALSE(command("ALLPCFILESYSTEMCREATE", {Value("R"), Value(false), Value(true)}));
    EXPECT_EQ(ui.shown.back().caption, "Select Files to Repair");
    EXPECT_EQ(versions().size(), 2u);
}

TEST_F(AllPrincipals, NoToTheQuestionRunsTheCurrentPrincipalsRepair) {
    principals({"1", "2"});
    ui.yes_no_answers = {false};
    EXPECT_TRUE(command("ALLPCCHECKDBFFORREPAIR"));
    EXPECT_EQ(selects().front(), "yesno:File Repair:File Repair for All Principles");
    EXPECT_FALSE(os::exists(company.file("VERINFO.DBF")) && !versions().empty());
}

TEST_F(AllPrincipals, DocumentsOpenOnAnotherStationKeepEveryCommandFromStarting) {
    principals({"1", "2"});
    testkit::StationEnteringDocuments other;
    ASSERT_TRUE(other.took());
    for (const char* name :
         {"ALLPCCHECKDBFFORREPAIR", "ALLPCCHECKDBFFORVARIFY", "ALLPCCREATENTX", "STRUCTUREVERIFYFORALLPRINCIPLES"}) {
        SCOPED_TRACE(name);
        ui.shown.clear();
        command(name);
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].kind, "warning");
        EXPECT_EQ(ui.shown[0].text.rfind("Documents are open for entry on another station", 0), 0u);
    }
    EXPECT_FALSE(command("ALLPCFILESYSTEMCREATE", {Value("I"), Value(true), Value(false)}));
}

// The repair of every principal killed half-way through the second
// principal's table: the first principal's stays repaired, the table the
// run was on gets its rebuilt file from the marker beside it (never left
// without a file, never an empty one made in its place), the third is as it
// was; the next run finishes every principal.
// A station opening the company while a repair of every principal stands
// half way through a table's swap is kept out in words: its opening work
// (which finishes a swap it finds cut short) never runs beside the repair.
TEST_F(AllPrincipals, AStationOpeningTheCompanyDuringARepairIsKeptOut) {
    // The pair as the lock table gives it (core/locktable.h).
    const std::vector<std::string> pairs =
        turntrials::trial_takers(core::locks::Id::NumberTable, core::locks::kLateOpeningTrial);
    for (const char* taker : {"the company's opening", "the repair of every principal"})
        EXPECT_NE(std::find(pairs.begin(), pairs.end(), taker), pairs.end()) << taker << " has no late opening's trial";
    principals({"1", "2"});
    // A stock line deleted in each principal's table: the repair rebuilds
    // the table without it.
    for (const char* p : {"1", "2"}) {
        rt::assign(GOKNCONST, "PCOMP"_sym, Value(p));
        auto t = rt::ref_cast<DBFSERVER>(
            rt::create("STOCK"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        ASSERT_TRUE(t && t->used()) << p;
        for (const char* code : {"OLD", "P 1"}) {
            ASSERT_TRUE(t->APPEND(Value()));
            t->put("STPDCODE"_sym, Value(std::string(code) + p));
            t->COMMITANDUNLOCK();
        }
        t->go_top();
        ASSERT_TRUE(t->RECLOCK(Value()));
        t->delete_record();
        t->COMMITANDUNLOCK();
        t->CLOSE();
    }
    rt::assign(GOKNCONST, "PCOMP"_sym, Value("1"));
    tick({"STOCK", "2STOCK"});
    GLOBALCLOSE();
    testkit::StoppedWriter repair("table swap#2", [] {
        return command("ALLPCFILESYSTEMCREATE", {Value("R"), Value(false), Value(true)}) ? 0 : 1;
    });
    ASSERT_TRUE(repair.stopped());
    const int opened = testkit::wait_for(testkit::spawn([this] {
        testkit::RecordingUi told;
        core::UiScope scope{told};
        GLOBALCLOSE();
        Value late(rt::create("CURCOMPANYCLASS"_sym));
        rt::assign(late, "DIR"_sym, Value(company.win()));
        if (rt::is_true(rt::send(late, "SETASCURRENT"_sym, {Value(), Value(), Value(false)}))) return 1;
        if (told.shown.size() != 1) return 2;
        return told.shown[0].text.rfind("Data maintenance (File Repair) is running at another station", 0) == 0 ? 0 : 3;
    }));
    EXPECT_EQ(opened, 0) << "1: the late station opened the company; 2, 3: it was not told why";
    EXPECT_EQ(repair.go_on(), 0);
}

TEST_F(AllPrincipals, ARepairOfEveryPrincipalKilledHalfWayLeavesEachTableWholeAndTheNextRunFinishes) {
    principals({"1", "2", "3"});
    // Each principal's stock lines: three rows, the first deleted (the
    // repair leaves it out).
    for (const char* p : {"1", "2", "3"}) {
        rt::assign(GOKNCONST, "PCOMP"_sym, Value(p));
        auto t = rt::ref_cast<DBFSERVER>(
            rt::create("STOCK"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        ASSERT_TRUE(t && t->used()) << p;
        for (const char* code : {"OLD", "P 1", "C"}) {
            ASSERT_TRUE(t->APPEND(Value()));
            t->put("STPDCODE"_sym, Value(std::string(code) + p));
            t->COMMITANDUNLOCK();
        }
        t->go_top();
        ASSERT_TRUE(t->RECLOCK(Value()));
        t->delete_record();
        t->COMMITANDUNLOCK();
        t->CLOSE();
    }
    rt::assign(GOKNCONST, "PCOMP"_sym, Value("1"));
    const auto file = [&](const char* principal) {
        return os::find_case_insensitive(company.str(),
                                         (std::string(principal) == "1" ? "" : principal) + std::string("STOCK.DBF"));
    };
    // Rows in the file (deleted ones too) and the live rows' codes, or
    // "missing".
    const auto stock = [&](const char* principal) -> std::string {
        const std::string f = file(principal);
        if (f.empty() || !os::exists(f)) return "missing";
        auto rows = testkit::rows_by_dbfread(f, "STPDCODE");
        std::string out = std::to_string(dbf::Table::open(f, true, true)->count()) + ":";
        for (const std::string& r : rows.value_or(std::vector<std::string>{})) out += " " + r;
        return out;
    };
    ASSERT_EQ(stock("2"), "3: P 12 C2");
    tick({"STOCK", "2STOCK", "3STOCK"});
    const auto run = [] { return command("ALLPCFILESYSTEMCREATE", {Value("R"), Value(false), Value(true)}) ? 0 : 1; };
    // Steps of each table's swap: before its marker, the old file renamed,
    // the rebuilt one in its place, its index in place. The 6th: the second
    // principal's table without a file.
    GLOBALCLOSE();
    {
        testkit::StoppedWriter w("table swap#6", run);
        ASSERT_TRUE(w.stopped());
        w.kill();
    }
    EXPECT_EQ(stock("1"), "2: P 11 C1");
    EXPECT_EQ(stock("2"), "missing");
    EXPECT_EQ(stock("3"), "3: P 13 C3");
    EXPECT_EQ(core::finish_cut_short_swaps(company.win()), 1);
    EXPECT_EQ(stock("1"), "2: P 11 C1");
    EXPECT_EQ(stock("2"), "2: P 12 C2");
    EXPECT_EQ(stock("3"), "3: P 13 C3");
    ASSERT_TRUE(GLOBALOPEN());
    EXPECT_EQ(run(), 0);
    for (const char* p : {"1", "2", "3"}) EXPECT_EQ(stock(p), std::string("2: P 1") + p + " C" + p) << p;
    EXPECT_EQ(versions().size(), 3u);
}

// The version check of a company folder: a release recorded, a new one
// recorded, a later release of this program or of the DOS generation
// refused with the program's end, and the user declining the first start.
#include "app/verinfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/mainwindow.h"
#include "app/start.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/dbf/table.h"
#include "platform/gui/robot.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Dialog;
using gui::test::Match;
using gui::test::Robot;
using rt::Value;

namespace {

// Runs the checks in a temporary company folder of its own, which SetUp makes the default
// directory, so that the VERINFO tables opened by class name alone lie there. The helpers share
// that folder: add_row() leaves history behind, check() and old_check() run the two checks over
// it, and rows() tells whether anything was written.
class VersionCheck : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir company;
    std::unique_ptr<Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;
    // The release date as a day number: the tests shift a row's date by plain addition, and 3
    // September 2014 plus 5 is 8 September.
    int32_t released = rt::ymd_to_day(2014, 9, 3);

    void SetUp() override {
        rt::register_library();
        app::register_start();
        robot = std::make_unique<Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        rt::settings().default_dir = company.win();
    }
    void TearDown() override {
        // The reverse of SetUp's order: the boxes go first, while the robot made before them still
        // exists.
        boxes.reset();
        robot.reset();
    }
    // A row as an earlier run left it.
    void add_row(const char* id, bool windows, const char* package = "KN", const char* name = "") {
        Value t(rt::create("VERINFO"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        auto* s = dynamic_cast<DBFSERVER*>(t.object_value());
        ASSERT_TRUE(s->APPEND(Value()));
        s->put("VERID"_sym, Value(id));
        s->put("VERNAME"_sym, Value(name));
        // The same date that check() passes, so the rows of these tests differ from the running
        // release by identifier, generation or package, never by date.
        s->put("VERDATE"_sym, Value::date(released));
        s->put("VERWINFLAG"_sym, Value(windows));
        s->put("VERPCCODE"_sym, Value("1"));
        // The generation stands in two fields, the logical VERWINFLAG and the letter in VERFLAG;
        // both come from one argument so that they cannot disagree.
        s->put("VERFLAG"_sym, Value(windows ? "W" : "D"));
        s->put("VERPKFLAG"_sym, Value(package));
        s->COMMITANDUNLOCK();
        s->CLOSE();
    }
    // The check of "VRQ 14.1" for the first edition, with an empty data file.
    bool check(const char* version = "VRQ 14.1", const char* data = "") {
        // The order is the parameter order of UPDATEVERINFO; the fourth place is one the check has
        // no use for and stays empty. TRUE means the release was new, FALSE that it was known; a
        // refusal does not return but throws ProgramEnd.
        Value args[8] = {Value("#Release 14.1# Sep 2014"),
                         Value(version),
                         Value::date(released),
                         Value(),
                         Value(data),
                         Value("1"),
                         Value("KN"),
                         Value::date(rt::today())};
        return app::update_version_info(rt::Args(args, 8));
    }
    // The older check of "VRQ 14.1" for principal 1 (by default).
    bool old_check(const std::string& data, const Value& confirm = {}, const char* principal = "") {
        // Without a confirmation block the check puts its question in a box, which the robot has
        // to answer; with one, the block's result counts instead.
        Value args[6] = {Value("#Release 14.1# Sep 2014"), Value("VRQ 14.1"), Value::date(released), confirm,
                         Value(data), Value(principal)};
        return app::update_version_info_old(rt::Args(args, 6));
    }
    int rows() {
        // Opening creates a missing table, so a fresh folder counts 0 instead of failing, and has
        // a VERINFO table afterwards.
        Value t(rt::create("VERINFO"_sym));
        int n = static_cast<int>(rt::send(t, "RECCOUNT"_sym).number_value());
        rt::send(t, "CLOSE"_sym);
        return n;
    }
    // An empty table: the data of a brand-new company.
    std::string empty_table() {
        Value t(rt::create("ATEST"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        rt::send(t, "CLOSE"_sym);
        return company.win() + "ATEST.DBF";
    }
};

TEST_F(VersionCheck, IdentifiersShowAsTheyAreNamed) {
    // Each group of three digits is one part of the number with its leading zeros dropped: 013 002
    // 004 gives 13.2.4. The next line's 014001 is padded to 014001000, and the zero group at the
    // end is not shown.
    EXPECT_EQ(app::version_display("VRQ ", "013002004"), "VRQ 13.2.4");
    EXPECT_EQ(app::version_display("VRQ ", "014001"), "VRQ 14.1");
    EXPECT_EQ(app::version_display("VRQ ", "000000000"), "");
    // Compares 13002004 with 14001000; the three blanks stand for the filling of the 12-character
    // field and must not change the value.
    EXPECT_LT(app::version_value("013002004   "), app::version_value("014001000"));
}

TEST_F(VersionCheck, ANewReleaseOnNewDataIsRecordedOnceWithoutAQuestion) {
    std::string data = empty_table();
    // No answer is set up on the robot, as data without records is to be recorded without a
    // question.
    EXPECT_TRUE(check("VRQ 14.1", data.c_str()));
    EXPECT_EQ(rows(), 1);
    Value t(rt::create("VERINFO"_sym));
    // This check stores the identifier in full, nine digits and three blanks to the field's width,
    // unlike the older check, which stores only the groups that the version text has.
    EXPECT_EQ(rt::string_or_empty(rt::send(t, "FIELDGET"_sym, {Value("VERID")})), "014001000   ");
    EXPECT_EQ(rt::string_or_empty(rt::send(t, "FIELDGET"_sym, {Value("VERFLAG")})), "W");
    EXPECT_EQ(rt::string_or_empty(rt::send(t, "FIELDGET"_sym, {Value("VERPKFLAG")})), "KN");
    rt::send(t, "CLOSE"_sym);
    // The same release again: nothing asked, nothing written.
    EXPECT_FALSE(check("VRQ 14.1", data.c_str()));
    EXPECT_EQ(rows(), 1);
}

TEST_F(VersionCheck, ALaterReleaseAlreadyRunEndsTheProgram) {
    add_row("015001000", true);
    // Set up before the call, since check() does not come back while its box is open. The text
    // must name both releases, the running one and the later one found.
    robot->on_modal(Match::cls("TBERRORBOX").text("Windows version VRQ 14.1").text("later windows version VRQ 15.1"),
                    [](Dialog& d) { d.click("PBYES"); });
    // 15001000 is greater than 14001000, so the check ends in the exception and the row count
    // below stays at 1.
    EXPECT_THROW(check(), app::ProgramEnd);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    EXPECT_EQ(rows(), 1);
}

TEST_F(VersionCheck, ALaterDosReleaseEndsTheProgram) {
    // Later only in the third group: 14001005 against 14001000. The row belongs to the DOS
    // generation, so the case also shows that the check compares across generations.
    add_row("014001005", false);
    robot->on_modal(Match::cls("TBERRORBOX").text("windows version VRQ 14.1").text("later Dos version VRQ 14.1.5"),
                    [](Dialog& d) { d.click("PBYES"); });
    EXPECT_THROW(check(), app::ProgramEnd);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
}

TEST_F(VersionCheck, DecliningTheFirstStartOfANewReleaseEndsTheProgramAndWritesNothing) {
    // Neither this row nor the next stands for a release later than 14.1, so the check reaches its
    // question instead of refusing outright.
    add_row("013002000", true);
    add_row("", false, "KN", "13.1");  // a DOS row named only by its release text
    robot->on_modal(Match::cls("TBYESNOBOX").caption("New Version").text("New Windows Version VRQ 14.1"),
                    [](Dialog& d) { d.click("PBNO"); });
    EXPECT_THROW(check(), app::ProgramEnd);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    EXPECT_EQ(rows(), 2);
}

TEST_F(VersionCheck, AnotherPackagesRowsDoNotCount) {
    // The same identifier under package KN ends the program in an earlier test; under QX it is
    // passed over. The two rows at the end are this one and the new one.
    add_row("015001000", true, "QX");
    std::string data = empty_table();
    EXPECT_TRUE(check("VRQ 14.1", data.c_str()));
    EXPECT_EQ(rows(), 2);
}

// The older check, over the rows a company already has: whether release
// 14.1 of its release date counts as recorded, new or old.
TEST_F(VersionCheck, TheOlderCheckLooksForTheExactReleaseAmongThisProgramsRowsOfThePrincipal) {
    enum Outcome { Recorded, New, Old };
    // A row as the case table gives it; days_later is counted from the release date, so -1 is the
    // day before it. Package and VERFLAG are left unset.
    struct Stored {
        const char* id;
        int days_later;
        const char* name;
        bool windows;
        const char* principal;
    };
    // The outcome settles both what the check does and what it writes: New adds one row, Recorded
    // adds none, and Old throws without adding any.
    struct Case {
        std::vector<Stored> rows;
        Outcome outcome;
        const char* what;
    };
    const char* release = "#Release 14.1# Sep 2014";
    const Case cases[] = {
        {{}, New, "no row"},
        {{{"014001", 0, release, true, "1"}}, Recorded, "the release itself"},
        {{{"013002", 0, "", true, "1"}, {"014001", 0, release, true, "1"}}, Recorded, "after an earlier one"},
        {{{"013002", 0, "", true, "1"}}, New, "an earlier release"},
        {{{"014001", -1, release, true, "1"}}, New, "the same number of an earlier date"},
        {{{"015001", 0, "", true, "1"}}, Old, "a later release"},
        {{{"014001", 5, release, true, "1"}}, Old, "the same number of a later date"},
        {{{"014001", 0, release, true, "1"}, {"014001", 0, "#Release 14.1# Oct 2014", true, "1"}},
         Old,
         "the release followed by another of its number and date"},
        {{{"015001", 0, "", false, "1"}}, New, "a later DOS row"},
        {{{"015001", 0, "", true, "2"}}, New, "a later release of another principal"},
    };
    // Made once for all cases: the loop removes only the VERINFO files, so the data stays without
    // records and a New case raises no question.
    const std::string data = empty_table();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a table, and the index file has to go with it so that it does
        // not outlive its records. On the first pass neither file exists, which remove() reports
        // as false, not as an error.
        std::filesystem::remove(company.file("VERINFO.DBF"));
        std::filesystem::remove(company.file("VERINFO.CDX"));
        for (const Stored& r : c.rows) {
            Value t(rt::create("VERINFO"_sym));
            auto* s = dynamic_cast<DBFSERVER*>(t.object_value());
            ASSERT_TRUE(s->APPEND(Value()));
            s->put("VERID"_sym, Value(r.id));
            s->put("VERNAME"_sym, Value(r.name));
            s->put("VERDATE"_sym, Value::date(released + r.days_later));
            s->put("VERWINFLAG"_sym, Value(r.windows));
            s->put("VERPCCODE"_sym, Value(r.principal));
            s->COMMITANDUNLOCK();
            s->CLOSE();
        }
        // Counted after the case's rows are in, so the comparison below sees only what the check
        // itself appended.
        const int before = rows();
        if (c.outcome == Old) {
            // An answer is set up for Old alone; the other outcomes are expected to pass without a
            // box.
            robot->answer_box(Match::cls("TBINFOBOX").caption("Version Information").text("This is old version"),
                              gui::test::Box::Ok);
            EXPECT_THROW(old_check(data), app::ProgramEnd);
            EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
        } else {
            EXPECT_TRUE(old_check(data));
        }
        EXPECT_EQ(rows(), before + (c.outcome == New ? 1 : 0));
    }
    // The row written: five fields, the identifier of the two groups.
    Value t(rt::create("VERINFO"_sym));
    // Goes to the last record by number, which is the one just appended because the last case in
    // the table is a New one: record 2 of 2. A case of another outcome added at the end would make
    // the expectations below look at a stored row.
    rt::send(t, "GOTO"_sym, {rt::send(t, "RECCOUNT"_sym)});
    auto field = [&](const char* f) { return rt::send(t, "FIELDGET"_sym, {Value(f)}); };
    EXPECT_EQ(rt::string_or_empty(field("VERID")), "014001      ");
    EXPECT_EQ(rt::string_or_empty(field("VERNAME")), rt::padr(release, 25));
    EXPECT_EQ(field("VERDATE").date_value(), released);
    EXPECT_TRUE(rt::is_true(field("VERWINFLAG")));
    EXPECT_EQ(rt::string_or_empty(field("VERPCCODE")), "1");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(field("VERFLAG")) + rt::string_or_empty(field("VERPKFLAG"))), "");
    rt::send(t, "CLOSE"_sym);
}

// The older check on data with records asks first (or lets the caller's
// block answer), and brings a table of the older layout up to date before
// it writes.
TEST_F(VersionCheck, TheOlderCheckAsksOnDataWithRecordsAndUpgradesAnOlderTable) {
    // One record in the data file is enough to make the older check ask before it records a
    // release.
    Value atest(rt::create("ATEST"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
    auto* a = dynamic_cast<DBFSERVER*>(atest.object_value());
    ASSERT_TRUE(a->APPEND(Value()));
    a->COMMITANDUNLOCK();
    a->CLOSE();
    const std::string data = company.win() + "ATEST.DBF";
    robot->on_modal(Match::cls("TBYESNOBOX").caption("Version Information").text("New Version is running for first time"),
                    [](Dialog& d) { d.click("PBNO"); });
    EXPECT_THROW(old_check(data), app::ProgramEnd);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    int asked = 0;
    // Takes the place of the box: it counts its calls and answers no, so the refusal must come
    // from the block and the robot has nothing to answer.
    const Value no(rt::make_block([&](rt::Args) { ++asked; return Value(false); }, "{|oWin| .F. }", 1));
    EXPECT_THROW(old_check(data, no), app::ProgramEnd);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(rows(), 0);

    // A table of the older layout: no principal, no flags.
    std::filesystem::remove(company.file("VERINFO.DBF"));
    std::filesystem::remove(company.file("VERINFO.CDX"));
    // The rows() call above has already created a table of the current layout, hence the removal
    // before this one is made.
    dbf::Table::create(company.file("VERINFO.DBF"),
                       {{"VERNAME", 'C', 25, 0}, {"VERDATE", 'D', 8, 0}, {"VERWINFLAG", 'L', 1, 0}, {"VERID", 'C', 12, 0}});
    {
        auto t = dbf::Table::open(company.file("VERINFO.DBF"), false, false);
        // Raw records: the leading blank is the mark of a record that is not deleted, then come
        // the fields without separators, 1 + 25 + 8 + 1 + 12 = 47 bytes.
        for (const std::string& r : {" " + rt::padr("#Release 13.1#", 25) + "20120401T" + rt::padr("013001", 12),
                                     " " + rt::padr("12.1", 25) + "20110401F" + std::string(12, ' ')}) {
            // append_record() gets only a pointer, so a string shorter than the record would be
            // read past its end.
            ASSERT_EQ(r.size(), t->record_length());
            t->append_record(r.data());
        }
        t->close();
    }
    // The old data file holds a record; it has to go so that empty_table() makes one without
    // records and no question comes up.
    for (const char* f : {"ATEST.DBF", "ATEST.CDX"}) std::filesystem::remove(company.file(f));
    EXPECT_TRUE(old_check(empty_table()));
    Value t(rt::create("VERINFO"_sym));
    std::vector<std::string> got;
    for (rt::send(t, "GOTOP"_sym); !rt::is_true(rt::send(t, "EOF"_sym)); rt::send(t, "SKIP"_sym, {Value(1)})) {
        std::string row;
        for (const char* f : {"VERID", "VERPCCODE", "VERFLAG"})
            row += rt::alltrim(rt::string_or_empty(rt::send(t, "FIELDGET"_sym, {Value(f)}))) + "|";
        got.push_back(row);
    }
    rt::send(t, "CLOSE"_sym);
    // Makes the comparison independent of the order in which the table is walked; "|" sorts after
    // the digits, so the row with a blank identifier comes last.
    std::sort(got.begin(), got.end());
    // The upgrade gave both old rows principal "1" and the flag of their generation, W or D. The
    // row for 14.1 has no flag, because it was appended after the upgrade and the older check does
    // not fill that field.
    EXPECT_EQ(got, (std::vector<std::string>{"013001|1|W|", "014001|1||", "|1|D|"}));
}

}  // namespace

// The head office's masters window: the three grids follow one another, a
// head-office account's rename and schedule change reach every branch row
// mapped to it, a branch account re-mapped to an account takes that
// account's name and schedule (also when its own row comes first in number
// order), a short number never takes a longer one's, a blank number and an
// unknown schedule are refused, a row another station holds is neither
// edited nor written over, and closing the window rewrites ACSUM from the
// maps (read back with python3-dbfread). The schedule entry window refuses
// numbers any schedule uses, a missing number and a table another station
// holds.
#include "exchange/windows/homasters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "exchange/consolidation/sums.h"
#include "exchange/windows/register.h"
#include "exchange/windows/windows_testkit.h"
#include "platform/gui/grid.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "tables/testkit.h"
#include "ui/classdef.h"
#include "ui/windecl.h"

namespace {

using namespace tablestest;
using Rows = std::vector<std::string>;

class HeadOfficeMasters : public TablesFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<SHOWVELMORAMASTER> window;

    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_windows::register_classes();
        auto schedules = open("SCHMAST", Value(2));
        // The head office's schedules; 19 was the branches' 9.
        for (const auto& [own, ho, name] : {std::tuple{17, 17, "HO Cash"}, std::tuple{18, 18, "HO Bank"},
                                            std::tuple{5, 5, "HO Debtors"}, std::tuple{9, 19, "HO Parties"}})
            add(*schedules, {{"SCISNO", Value(own)}, {"SCNEWISNO", Value(ho)}, {"SCNAME", Value(name)}});
        schedules->CLOSE();
        struct Map {
            const char* no;
            const char* branch;
            const char* name;
            int schedule;
            const char* ho;
            const char* ho_name;
            int ho_schedule;
        };
        // Mehta's row comes first, before the rows of the account it is
        // re-mapped to; short branch codes ("CA") and an unmapped row.
        const Map maps[] = {
            {"D1", "02", "Mehta & Co.'s", 9, "0000012", "Mehta HO", 5},
            {"C01", "01", "Cash", 7, "0000001", "Cash HO", 17},
            {"C01", "02", "Cash Box", 7, "0000001", "Cash HO", 17},
            {"CA", "03", "Cash A/c", 7, "0000001", "Cash HO", 17},
            {"B1", "01", "SBI", 7, "0000002", "Bank HO", 18},
            {"N1", "01", "Naik", 9, "0000013", "Naik HO", 5},
            {"P1", "01", "Patel", 9, "1200000", "Prefix HO", 18},
            {"X9", "02", "Unmapped", 9, "", "", 0},
        };
        auto map = open("ACCMAST", Value(2));
        for (const Map& m : maps)
            add(*map, {{"ACISNO", Value(m.no)},
                       {"BRCODE", Value(m.branch)},
                       {"ACNAME", Value(m.name)},
                       {"ACSCISNO", Value(m.schedule)},
                       {"ACNEWISNO", Value(m.ho)},
                       {"ACNEWNAME", Value(m.ho_name)},
                       {"SCNEWISNO", Value(m.ho_schedule)}});
        map->CLOSE();
        // The consolidated rows, still as the branches sent them.
        auto sums = open("ACSUM", Value(2));
        for (const Map& m : maps)
            add(*sums, {{"BRCODE", Value(m.branch)},
                        {"ACISNO", Value(m.no)},
                        {"OLDACISNO", Value(m.no)},
                        {"ACNAME", Value(m.name)},
                        {"OLDACNAME", Value(m.name)},
                        {"SCISNO", Value(m.schedule)},
                        {"OLDSCISNO", Value(m.schedule)},
                        {"AMTDR", Value(10.5)},
                        {"MONTH", Value(4)},
                        {"YEAR", Value(2026)}});
        sums->CLOSE();
    }
    void TearDown() override {
        if (window && window->alive()) rt::send(Value(window.get()), "DESTROY"_sym);
        window = {};
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        TablesFixture::TearDown();
    }
    gui::test::Dialog show() {
        // As the main window opens a class named by a menu item.
        window = rt::ref_cast<SHOWVELMORAMASTER>(rt::create("SHOWVELMORAMASTER"_sym, {GOMAINWINDOW}));
        rt::send(Value(window.get()), "SHOW"_sym);
        return robot.driver(*window);
    }
    gui::BBROWSER& grid(const char* member) {
        auto* g = ui::as<gui::BBROWSER>(ui::control(*window, rt::Symbol(member)));
        if (!g) throw std::runtime_error("no grid");
        return *g;
    }
    // The grid's rows as shown, the columns given joined by "|".
    Rows shown(const char* member, std::initializer_list<int> columns) {
        Rows out;
        for (const auto& row : grid(member).shown_texts()) {
            std::string line;
            for (int c : columns) line += (line.empty() ? "" : "|") + rt::alltrim(row[static_cast<size_t>(c - 1)]);
            out.push_back(line);
        }
        return out;
    }
    // Types into a cell of the grid's current row and stores it.
    void type_cell(gui::test::Dialog& d, const char* member, const char* focus, int column, const std::string& text) {
        d.focus(focus);
        grid(member).set_column(column);
        d.key(gui::VK_F2);
        for (int i = 0; i < 45; ++i) d.key(gui::VK_BACK);
        d.type(text);
        d.key(gui::VK_RETURN);
    }
    Rows read(const char* file, const char* fields) { return exwintest::dbf_rows(dir.file(file), fields); }
    Rows said() {
        Rows out;
        for (const auto& s : ui.shown) out.push_back(s.text);
        ui.shown.clear();
        return out;
    }
};

TEST_F(HeadOfficeMasters, EditsReachEveryRowOfTheAccountAndClosingRewritesTheSums) {
    gui::test::Dialog d = show();
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(window.get()), "CAPTION"_sym)), "Masters");
    // Head-office schedules only, by number; the first one's accounts and
    // the branch rows of its first account.
    EXPECT_EQ(shown("ODCMSCHMASTBROWSER", {1, 2}), (Rows{"5|HO Debtors", "17|HO Cash", "18|HO Bank", "19|HO Parties"}));
    EXPECT_EQ(shown("ODCMACCMASTBROWSER1", {1, 2, 3}), (Rows{"0000012|Mehta HO|5", "0000013|Naik HO|5"}));
    EXPECT_EQ(shown("ODCMACCMASTBROWSER2", {1, 2, 3}), (Rows{"D1|Mehta & Co.'s|02"}));
    Rows editable;
    for (const char* g : {"ODCMSCHMASTBROWSER", "ODCMACCMASTBROWSER1", "ODCMACCMASTBROWSER2"})
        for (gui::BDATACOLUMN* c : grid(g).open_columns())
            if (grid(g).editable && c->editable) editable.push_back(c->field.name());
    EXPECT_EQ(editable, (Rows{"ACNEWNAME", "SCNEWISNO", "ACNEWISNO"}));

    // The next schedule: its account once per branch row, and the branch
    // rows behind it.
    d.focus("MSCHMASTBROWSER");
    d.key(gui::VK_DOWN);
    EXPECT_EQ(shown("ODCMACCMASTBROWSER1", {1, 2}), (Rows{"0000001|Cash HO", "0000001|Cash HO", "0000001|Cash HO"}));
    EXPECT_EQ(shown("ODCMACCMASTBROWSER2", {1, 3}), (Rows{"C01|01", "C01|02", "CA|03"}));

    // Renamed in the account grid: every branch row of the account.
    type_cell(d, "ODCMACCMASTBROWSER1", "MACCMASTBROWSER1", 2, "Cash & Bank <HO>");
    EXPECT_EQ(shown("ODCMACCMASTBROWSER2", {1, 7}),
              (Rows{"C01|Cash & Bank <HO>", "C01|Cash & Bank <HO>", "CA|Cash & Bank <HO>"}));
    // A schedule the head office does not have is refused; the edit stays
    // open until it is left.
    type_cell(d, "ODCMACCMASTBROWSER1", "MACCMASTBROWSER1", 3, "99");
    EXPECT_TRUE(grid("ODCMACCMASTBROWSER1").editing());
    EXPECT_EQ(said(), (Rows{"There is no head-office schedule 099: add it with Add Schedule first"}));
    d.key(gui::VK_ESCAPE);
    EXPECT_FALSE(grid("ODCMACCMASTBROWSER1").editing());
    // Moved to schedule 18: the account leaves schedule 17 with all its
    // rows.
    type_cell(d, "ODCMACCMASTBROWSER1", "MACCMASTBROWSER1", 3, "18");
    EXPECT_TRUE(shown("ODCMACCMASTBROWSER1", {1}).empty());
    d.focus("MSCHMASTBROWSER");
    d.key(gui::VK_DOWN);
    EXPECT_EQ(shown("ODCMACCMASTBROWSER1", {1, 2, 3}),
              (Rows{"0000001|Cash & Bank <HO>|18", "0000001|Cash & Bank <HO>|18", "0000001|Cash & Bank <HO>|18",
                    "0000002|Bank HO|18", "1200000|Prefix HO|18"}));

    // Back to schedule 5: Mehta's branch row re-mapped to 0000001 takes
    // that account's name and schedule, though its own row comes first.
    d.focus("MSCHMASTBROWSER");
    d.key(gui::VK_HOME);
    EXPECT_EQ(shown("ODCMACCMASTBROWSER2", {1}), (Rows{"D1"}));
    // A blank number is no head-office account.
    type_cell(d, "ODCMACCMASTBROWSER2", "MACCMASTBROWSER2", 5, "");
    EXPECT_EQ(said(), (Rows{"A branch account is mapped to a head-office number: type one"}));
    d.key(gui::VK_ESCAPE);
    type_cell(d, "ODCMACCMASTBROWSER2", "MACCMASTBROWSER2", 5, "0000001");
    EXPECT_EQ(shown("ODCMACCMASTBROWSER1", {1, 2}), (Rows{"0000013|Naik HO"}));
    // Naik's re-mapped to 12, which nobody uses: 1200000 begins with it,
    // yet the row keeps its own name and schedule.
    type_cell(d, "ODCMACCMASTBROWSER2", "MACCMASTBROWSER2", 5, "12");
    EXPECT_EQ(shown("ODCMACCMASTBROWSER1", {1, 2, 3}), (Rows{"12|Naik HO|5"}));
    EXPECT_TRUE(said().empty());

    EXPECT_EQ(read("ACCMAST.DBF", "ACISNO,BRCODE,ACNEWISNO,ACNEWNAME,SCNEWISNO"),
              (Rows{"D1|02|0000001|Cash & Bank <HO>|18", "C01|01|0000001|Cash & Bank <HO>|18",
                    "C01|02|0000001|Cash & Bank <HO>|18", "CA|03|0000001|Cash & Bank <HO>|18",
                    "B1|01|0000002|Bank HO|18", "N1|01|12|Naik HO|5", "P1|01|1200000|Prefix HO|18", "X9|02|||0"}));
    // Nothing reaches ACSUM before the window closes; then every row
    // follows the maps, the unmapped one keeps the branch's account.
    EXPECT_EQ(read("ACSUM.DBF", "ACISNO")[0], "D1");
    d.click("DESTROY");
    EXPECT_FALSE(window->alive());
    EXPECT_EQ(read("ACSUM.DBF", "BRCODE,ACISNO,ACNAME,SCISNO,SCNAME,OLDACISNO,AMTDR"),
              (Rows{"02|0000001|Cash & Bank <HO>|18|HO Bank|D1|10.5", "01|0000001|Cash & Bank <HO>|18|HO Bank|C01|10.5",
                    "02|0000001|Cash & Bank <HO>|18|HO Bank|C01|10.5", "03|0000001|Cash & Bank <HO>|18|HO Bank|CA|10.5",
                    "01|0000002|Bank HO|18|HO Bank|B1|10.5", "01|12|Naik HO|5|HO Debtors|N1|10.5",
                    "01|1200000|Prefix HO|18|HO Bank|P1|10.5", "02|X9|Unmapped|9||X9|10.5"}));
    EXPECT_TRUE(said().empty());
}

TEST_F(HeadOfficeMasters, RowsAnotherStationHoldsAreNeitherEditedNorWrittenOver) {
    gui::test::Dialog d = show();
    d.focus("MSCHMASTBROWSER");
    d.key(gui::VK_DOWN);
    // Another station holds the third branch row of Cash HO.
    auto other = open("ACCMAST", Value(2));
    other->go_to(4);
    ASSERT_TRUE(other->rlock_current());
    type_cell(d, "ODCMACCMASTBROWSER1", "MACCMASTBROWSER1", 2, "Renamed");
    EXPECT_EQ(said(), (Rows{"The head-office account 0000001 is being changed at another station: nothing was "
                            "stored, try again"}));
    d.key(gui::VK_ESCAPE);
    EXPECT_EQ(read("ACCMAST.DBF", "ACNEWNAME")[1], "Cash HO");
    // The row it holds cannot be edited at all.
    d.focus("MACCMASTBROWSER1");
    d.key(gui::VK_END);
    EXPECT_EQ(rt::send(window->ACCMASTTBL, "RECNO"_sym).as_long(), 4);
    type_cell(d, "ODCMACCMASTBROWSER1", "MACCMASTBROWSER1", 2, "Renamed");
    EXPECT_FALSE(grid("ODCMACCMASTBROWSER1").editing());
    Rows texts = said();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], "This account is being changed at another station: try again later");
    // Let go, the rename goes through everywhere.
    other->unlock();
    other->CLOSE();
    type_cell(d, "ODCMACCMASTBROWSER1", "MACCMASTBROWSER1", 2, "Renamed");
    EXPECT_TRUE(said().empty());
    EXPECT_EQ(read("ACCMAST.DBF", "ACNEWNAME"),
              (Rows{"Mehta HO", "Renamed", "Renamed", "Renamed", "Bank HO", "Naik HO", "Prefix HO", ""}));
    // A row of ACSUM another station holds: the rewrite is whole or not at
    // all, so every row keeps what it held, and the close says so.
    const Rows before = read("ACSUM.DBF", "ACISNO,ACNAME");
    auto sums = open("ACSUM", Value(2));
    sums->go_to(2);
    ASSERT_TRUE(sums->rlock_current());
    d.click("DESTROY");
    sums->unlock();
    sums->CLOSE();
    texts = said();
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "1 rows of ACSUM were held by another station: the consolidated accounts were not "
                        "rewritten"),
              texts.end());
    EXPECT_EQ(read("ACSUM.DBF", "ACISNO,ACNAME"), before);
    // Run again with the row free, every row takes the head office's codes.
    EXPECT_EQ(consolidation::UPDATEACSUM(), "");
    EXPECT_EQ(read("ACSUM.DBF", "ACISNO,ACNAME"),
              (Rows{"0000012|Mehta HO", "0000001|Renamed", "0000001|Renamed", "0000001|Renamed", "0000002|Bank HO",
                    "0000013|Naik HO", "1200000|Prefix HO", "X9|Unmapped"}));
}

TEST_F(HeadOfficeMasters, TheScheduleEntryRefusesUsedAndMissingNumbersAndAScheduleAddedIsListed) {
    gui::test::Dialog masters = show();
    auto entry = rt::ref_cast<SCMSTWIN>(rt::create("SCMSTWIN"_sym, {GOMAINWINDOW}));
    rt::send(*entry, "SHOW"_sym);
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(entry.get()), "CAPTION"_sym)), "DataWindow Caption");
    gui::test::Dialog d = robot.driver(*entry);
    auto number = [&] { return rt::access(ui::control(*entry, "ODCMSCNEWISNO"_sym), "VALUE"_sym); };
    auto name = [&] {
        return rt::rtrim(rt::string_or_empty(rt::access(ui::control(*entry, "ODCMSCNAME"_sym), "VALUE"_sym)));
    };
    struct Case {
        int number;
        const char* said;  // "" when saved
    };
    const Case cases[] = {
        {9, "Duplicate Code"},   // a branch's schedule number
        {18, "Duplicate Code"},  // a head-office schedule
        {0, "Enter the schedule's number"},
        {21, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        rt::assign(ui::control(*entry, "ODCMSCNEWISNO"_sym), "VALUE"_sym, Value(c.number));
        rt::assign(ui::control(*entry, "ODCMSCNAME"_sym), "VALUE"_sym, Value("HO Stock"));
        d.click("PBOK");
        const Rows texts = said();
        if (*c.said) {
            EXPECT_EQ(texts, (Rows{c.said}));
            // The entries stay for a correction.
            EXPECT_EQ(number().as_long(), c.number);
            EXPECT_EQ(name(), "HO Stock");
        } else {
            EXPECT_TRUE(texts.empty());
            EXPECT_EQ(number().as_long(), 0);
            EXPECT_EQ(name(), "");
        }
    }
    // A table another station is changing: nothing saved, entries kept.
    auto other = open("SCHMAST", Value(2));
    ASSERT_TRUE(other->flock());
    rt::assign(ui::control(*entry, "ODCMSCNEWISNO"_sym), "VALUE"_sym, Value(22));
    d.click("PBOK");
    EXPECT_EQ(said(), (Rows{"The schedules are being changed at another station: nothing was saved, try again"}));
    EXPECT_EQ(number().as_long(), 22);
    other->unlock();
    other->CLOSE();
    EXPECT_EQ(read("SCHMAST.DBF", "SCISNO,SCNEWISNO,SCNAME"),
              (Rows{"17|17|HO Cash", "18|18|HO Bank", "5|5|HO Debtors", "9|19|HO Parties", "21|21|HO Stock"}));
    d.click("PBCANCEL");
    EXPECT_FALSE(entry->alive());
    // Back in the masters window the new schedule is listed.
    rt::send(*window, "ACTIVATE"_sym, {Value()});
    EXPECT_EQ(shown("ODCMSCHMASTBROWSER", {1}), (Rows{"5", "17", "18", "19", "21"}));
    // Closed without an edit, ACSUM still follows the maps.
    masters.click("DESTROY");
    EXPECT_EQ(read("ACSUM.DBF", "ACISNO,SCNAME"),
              (Rows{"0000012|HO Debtors", "0000001|HO Cash", "0000001|HO Cash", "0000001|HO Cash", "0000002|HO Bank",
                    "0000013|HO Debtors", "1200000|HO Bank", "X9|"}));
}

TEST_F(HeadOfficeMasters, AScheduleWithoutAccountsListsNoneAndNoBranchRows) {
    gui::test::Dialog d = show();
    // 19 has no accounts: neither the account grid nor the branch grid
    // keeps the rows of the schedule shown before.
    d.focus("MSCHMASTBROWSER");
    d.key(gui::VK_END);
    EXPECT_TRUE(shown("ODCMACCMASTBROWSER1", {1}).empty());
    EXPECT_TRUE(shown("ODCMACCMASTBROWSER2", {1}).empty());
    d.key(gui::VK_HOME);
    EXPECT_EQ(shown("ODCMACCMASTBROWSER1", {1}), (Rows{"0000012", "0000013"}));
    EXPECT_EQ(shown("ODCMACCMASTBROWSER2", {1}), (Rows{"D1"}));
    // The account grid's next row shows its own branch rows.
    d.focus("MACCMASTBROWSER1");
    d.key(gui::VK_DOWN);
    EXPECT_EQ(shown("ODCMACCMASTBROWSER2", {1, 2}), (Rows{"N1|Naik"}));
}

}  // namespace

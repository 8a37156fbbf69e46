// The field-level check of one table and its removal window: the key
// fields listed, the ticks set by the buttons in the grid's column, each
// test over damaged and clean records, the numbered backup copy, the
// removal of exactly the ticked records (not packed), browse mode, a clean
// table, and a removal while another station holds a record.
#include "admin/corruption/windows/checkwindow.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include "admin/corruption/fieldcheck.h"
#include "admin/corruption/testkit.h"
#include "admin/corruption/windows/register.h"
#include "core/testkit.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/grid.h"
#include "platform/gui/robot.h"
#include "tables/testkit.h"
#include "ui/picklists/register.h"
#include "ui/windecl.h"

namespace {

using namespace tablestest;
using gui::test::Dialog;
using gui::test::Match;

// What python3-dbfread reads of a table: the live records' PDNAME, or with
using repairtest::product_names;

// Gives each test a check window over a PRODUCT table in the fixture's own folder, together with a
// robot that works the modal windows. A test usually appends rows, opens the window with window(),
// sets ticks with tick() and runs the check. The removal window is modal, so its handler has to be
// given to the robot before CHECKCORRUPTION is called. Results are then read from the window's
// arrays, from the messages kept in ui, and from the table files on disk.
class CheckWindow : public TablesFixture {
protected:
    // Held by pointer so that it can be made after the classes are registered and dropped before
    // the base fixture is torn down.
    std::unique_ptr<gui::test::Robot> robot;
    // The classes are registered before any test runs because window() creates its window by
    // symbol.
    void SetUp() override {
        TablesFixture::SetUp();
        ui::register_picklist_classes();
        corruption_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        check("PRODUCT");
    }
    // Runs in the reverse order of SetUp: the robot goes first, while what the base fixture set up
    // still stands.
    void TearDown() override {
        robot.reset();
        TablesFixture::TearDown();
    }
    // Setting the text from code stands in for typing, and the direct call of TBSLEVALID_MFILENAME
    // for leaving the field. The caller must send DESTROY to the window when done.
    rt::Ref<CHECKCORRUPTIONWINDOW> window(const char* table) {
        auto w = rt::ref_cast<CHECKCORRUPTIONWINDOW>(rt::create("CHECKCORRUPTIONWINDOW"_sym, {GOMAINWINDOW}));
        EXPECT_TRUE(w);
        rt::assign(ui::control(*w, "ODCMFILENAME"_sym), "TEXTVALUE"_sym, Value(std::string(table)));
        w->TBSLEVALID_MFILENAME();
        return w;
    }
    // The field rows' names, each with its three ticks as "ESN" letters
    // ("-" for a tick not set).
    static Texts fields(CHECKCORRUPTIONWINDOW& w) {
        // Rows count from 1. With the first two ticks set, the PDCODE row gives "PDCODE:ES-".
        Texts out;
        for (const Value& r : w.FIELDLISTARR.array_value()) {
            const rt::Array row = r.array_value();
            std::string s = rt::alltrim(rt::string_or_empty(row.get(5))) + ":";
            s += rt::is_true(row.get(1)) ? "E" : "-";
            s += rt::is_true(row.get(2)) ? "S" : "-";
            s += rt::is_true(row.get(3)) ? "N" : "-";
            out.push_back(s);
        }
        return out;
    }
    // Sets the tick in the window's own row, past the grid and its buttons. The flag is 1 for
    // empty, 2 for the type's test and 3 for digits only. It can only set a tick, and a field name
    // that is not listed changes nothing, without a word.
    static void tick(CHECKCORRUPTIONWINDOW& w, const std::string& field, int flag) {
        for (const Value& r : w.FIELDLISTARR.array_value()) {
            rt::Array row = r.array_value();
            if (rt::alltrim(rt::string_or_empty(row.get(5))) == field) row.at(static_cast<size_t>(flag)) = Value(true);
        }
    }
    // The member must name a grid: the result of the cast is dereferenced at once.
    static gui::BBROWSER& grid(rt::Object& w, const char* member) {
        return *dynamic_cast<gui::BBROWSER*>(ui::control(w, rt::Symbol(member)).object_value());
    }
    // The records the last check found, by number.
    static std::vector<long> found(CHECKCORRUPTIONWINDOW& w) {
        // In a found row, element 1 is the tick, element 2 the record number, and the field values
        // follow from element 3.
        std::vector<long> out;
        for (const Value& r : w.CORRUPTEDDATAARR.array_value()) out.push_back(r.array_value().get(2).as_int());
        return out;
    }
    // Runs the check; the removal window that comes is closed with Esc.
    std::vector<long> run_check(CHECKCORRUPTIONWINDOW& w) {
        // Esc leaves without removing, so a test can run the check again over the same records.
        robot->on_modal(Match::cls("REMOVECORRUPTIONWINDOW"), [](Dialog& d) { d.key(gui::VK_ESCAPE); });
        EXPECT_TRUE(w.CHECKCORRUPTION());
        return found(w);
    }
    // Opens the table anew instead of using the window's server, so it shows what is really in the
    // file. Records marked deleted do not appear.
    Texts live_names() {
        auto t = rt::ref_cast<DBFSERVER>(rt::create("DBFSERVER"_sym, {Value(dir.win() + "PRODUCT.DBF")}));
        Texts out;
        for (t->go_top(); !t->eof(); t->skip(1)) out.push_back(shown(t->get("PDNAME"_sym)));
        t->CLOSE();
        return out;
    }
};

TEST(CorruptionTests, EachCharacterTestAllowsOnlyItsCharacters) {
    using namespace corruption;
    // Leading blanks, a sign and a decimal point are allowed. Asterisks, which dBase-style
    // programs write when a number does not fit its field, are not, nor is a thousands comma.
    EXPECT_TRUE(numeric_text_ok("  -12.50"));
    EXPECT_FALSE(numeric_text_ok("*****"));
    EXPECT_FALSE(numeric_text_ok("1,000"));
    // A blank date is well formed here: blanks, digits and slashes pass, and a hyphen fails.
    EXPECT_TRUE(date_text_ok("  /  /    "));
    EXPECT_FALSE(date_text_ok("12-01-2024"));
    EXPECT_TRUE(logical_text_ok("T") && logical_text_ok("F"));
    EXPECT_FALSE(logical_text_ok("Y"));
    // Blanks between digits pass, but a decimal point does not, which makes this test stricter
    // than the one for numeric fields.
    EXPECT_TRUE(digits_text_ok("12 34"));
    EXPECT_FALSE(digits_text_ok("12.34"));
    EXPECT_FALSE(digits_text_ok("12A"));
    // Covers the punctuation that names may hold. The lines after it give what is refused: the
    // double quote, the grave accent, control characters and bytes above ASCII.
    EXPECT_TRUE(character_text_ok("ANACIN 10'S (STRIP) 50%/[A]{b}&~!@#$^*-_=+|\\;:<,>.?"));
    EXPECT_FALSE(character_text_ok("SAY \"HI\""));
    EXPECT_FALSE(character_text_ok("GRAVE`"));
    EXPECT_FALSE(character_text_ok(std::string("TAB\tIN")));
    EXPECT_FALSE(character_text_ok("CAF\xe9"));
    // The exemption goes by the field's name, and a similar name such as PDCODE is still tested.
    EXPECT_TRUE(exempt_from_type_test("PDCD"));
    EXPECT_FALSE(exempt_from_type_test("PDCODE"));
}

TEST_F(CheckWindow, TheKeyFieldsAreListedOnceInDeclarationOrderAndTheButtonsTickTheCurrentColumn) {
    auto w = window("PRODUCT");
    const Texts f = fields(*w);
    // Fields in no key (PDCASELOT, PDOPQTY ...) are not listed; PDNAME,
    // in several keys, once.
    ASSERT_GE(f.size(), 5u);
    // The letters stand for "Check Empty", "Check Corruption" and "Check as Numeric"; three
    // hyphens mean that a new window starts with no ticks.
    EXPECT_EQ(f[0], "PDCODE:---");
    EXPECT_EQ(f[1], "PDNAME:---");
    EXPECT_EQ(f[2], "PDPACKING:---");
    // Comparing with ":---" works only while no tick is set, so these two checks must come before
    // the first button.
    EXPECT_EQ(std::count(f.begin(), f.end(), "PDNAME:---"), 1);
    EXPECT_EQ(std::find(f.begin(), f.end(), "PDCASELOT:---"), f.end());
    gui::BBROWSER& g = grid(*w, "ODCFIELDSBROWSER");
    // Columns count from 1, so 2 is "Check Corruption" and the second letter changes.
    g.set_column(2);
    w->PBSELECTALL();
    EXPECT_EQ(fields(*w)[0], "PDCODE:-S-");
    g.set_column(1);
    // PBSELECT acts on the current row only, so PDNAME keeps "-S-" while PDCODE becomes "ES-".
    w->PBSELECT();  // the first row
    EXPECT_EQ(fields(*w)[0], "PDCODE:ES-");
    EXPECT_EQ(fields(*w)[1], "PDNAME:-S-");
    // The first call turns column 1 off for PDCODE and on for the other rows; the second brings
    // every row back.
    w->PBINVERTALL();
    w->PBINVERTALL();
    EXPECT_EQ(fields(*w)[0], "PDCODE:ES-");
    // The buttons must do nothing in a column without a tick, or they would write a logical value
    // over the field's description.
    g.set_column(4);  // "Field Desc.": no flag
    w->PBSELECTALL();
    w->PBDESELECTALL();
    EXPECT_EQ(fields(*w)[0], "PDCODE:ES-");
    g.set_column(2);
    // Clears column 2 in every row, so PDNAME goes from "-S-" to "---".
    w->PBDESELECTALL();
    EXPECT_EQ(fields(*w)[1], "PDNAME:---");
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(CheckWindow, DamagedRecordsAreFoundBackedUpAndOnlyTheTickedOnesDeleted) {
    // Record 2 has an empty code, 3 a quote in its name, 4 a control character in its code, and 6
    // both an empty code and a tab in its name. Records 1 and 5 are clean.
    append_rows("PRODUCT.DBF", {{{"PDCODE", Value("P1")}, {"PDNAME", Value("ANACIN 10'S")}},
                                {{"PDCODE", Value("")}, {"PDNAME", Value("NO CODE")}},
                                {{"PDCODE", Value("P3")}, {"PDNAME", Value("BAD \"QUOTE\"")}},
                                {{"PDCODE", Value("P\x01")}, {"PDNAME", Value("CONTROL CHAR")}},
                                {{"PDCODE", Value("P5")}, {"PDNAME", Value("DISPRIN")}},
                                {{"PDCODE", Value("")}, {"PDNAME", Value("TAB\tNAME")}}});
    auto w = window("PRODUCT");
    tick(*w, "PDCODE", 1);
    tick(*w, "PDCODE", 2);
    tick(*w, "PDNAME", 2);
    // A record failing in two fields is one row; the row holds every
    // listed field's value.
    EXPECT_EQ(run_check(*w), (std::vector<long>{2, 3, 4, 6}));
    // Row 1 is record 2. Its element 4 is the second listed field, PDNAME, because the tick and
    // the record number come first.
    const rt::Array first = w->CORRUPTEDDATAARR.array_value().get(1).array_value();
    EXPECT_EQ(first.size(), w->FIELDLISTARR.array_value().size() + 2);
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(first.get(4))), "NO CODE");
    EXPECT_EQ(ui.progress_caption, "Checking Corruption...");
    EXPECT_TRUE(ui.progress_quit_allowed);
    // One text for each record read, so six for the six records, damaged or not.
    ASSERT_EQ(ui.progress_texts.size(), 6u);
    EXPECT_EQ(ui.progress_texts[5], "Checking Record No.       6");
    EXPECT_EQ(w->last_backup, "PRODUCT.001");
    EXPECT_EQ(product_names(dir.str() + "/PRODUCT.001").size(), 6u);

    // The removal window: two of the four rows ticked, the grid shown in
    // another order than the rows; removal by record number.
    bool removed = false;
    robot->on_modal(Match::cls("REMOVECORRUPTIONWINDOW"), [&](Dialog& d) {
        auto& r = dynamic_cast<REMOVECORRUPTIONWINDOW&>(d.window());
        rt::Array rows = r.CORRUPTEDDATAARR.array_value();
        ASSERT_EQ(rows.size(), 4u);
        // The row's place in the list is not its record number: row 2 is record 3 and row 4 is
        // record 6.
        rows.get(2).array_value().at(1) = Value(true);  // record 3
        rows.get(4).array_value().at(1) = Value(true);  // record 6
        auto* s = dynamic_cast<gui::BARRAYSERVER*>(grid(r, "ODCCORRUPTEDDATABROWSER").server_object().object_value());
        // With the grid sorted its own way, a removal that went by the row shown instead of the
        // stored record number could mark the wrong records.
        s->create_order(Value("RECORD"), true, "RECORD");
        d.click("REMOVECORRUPTION");
        removed = true;
    });
    // This second check writes PRODUCT.002 before the removal window opens, which is why that copy
    // still holds all six records.
    EXPECT_TRUE(w->CHECKCORRUPTION());
    EXPECT_TRUE(removed);
    EXPECT_EQ(ui.shown.back().text, "2 record(s) marked deleted.");
    EXPECT_EQ(live_names(), (Texts{"ANACIN 10'S", "NO CODE", "CONTROL CHAR", "DISPRIN"}));
    // Marked deleted, not packed: the file still holds them.
    EXPECT_EQ(product_names(dir.str() + "/PRODUCT.DBF", true), (Texts{"BAD \"QUOTE\"", "TAB\tNAME"}));
    // Each check makes the next copy; the one after the removal finds the
    // two left, and its copy holds the four live records.
    EXPECT_EQ(run_check(*w), (std::vector<long>{2, 4}));
    // Records 3 and 6 are passed over as deleted, while 2 and 4 keep their numbers because nothing
    // was packed.
    EXPECT_EQ(w->last_backup, "PRODUCT.003");
    EXPECT_EQ(product_names(dir.str() + "/PRODUCT.002").size(), 6u);
    EXPECT_EQ(product_names(dir.str() + "/PRODUCT.003").size(), 4u);
    EXPECT_TRUE(robot->all_expectations_met());
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(CheckWindow, ACleanTableFindsNothingAndTheRemovalWindowSaysSo) {
    append_rows("PRODUCT.DBF", {{{"PDCODE", Value("P1")}, {"PDNAME", Value("ANACIN")}},
                                {{"PDCODE", Value("P2")}, {"PDNAME", Value("CROCIN 500")}}});
    auto w = window("PRODUCT");
    tick(*w, "PDCODE", 1);
    tick(*w, "PDCODE", 2);
    tick(*w, "PDNAME", 2);
    // The flag proves that the window came up; otherwise the expectations in the handler might
    // never have run.
    bool seen = false;
    robot->on_modal(Match::cls("REMOVECORRUPTIONWINDOW"), [&](Dialog& d) {
        seen = true;
        gui::BBROWSER& g = grid(d.window(), "ODCCORRUPTEDDATABROWSER");
        EXPECT_TRUE(g.empty());
        d.click("REMOVECORRUPTION");
    });
    EXPECT_TRUE(w->CHECKCORRUPTION());
    EXPECT_TRUE(seen);
    EXPECT_TRUE(found(*w).empty());
    EXPECT_EQ(ui.shown.back().caption, "Remove Corruption");
    EXPECT_EQ(ui.shown.back().text, "No Corruption to Remove");
    EXPECT_EQ(live_names().size(), 2u);
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(CheckWindow, TheTestsFollowTheTicksAndTheFieldType) {
    // No code is blank. Record 1 is all zeros, record 2 has a blank between digits, record 3 a
    // decimal point and record 4 letters.
    append_rows("PRODUCT.DBF", {{{"PDCODE", Value("0000")}, {"PDNAME", Value("A")}},
                                {{"PDCODE", Value("12 34")}, {"PDNAME", Value("B")}},
                                {{"PDCODE", Value("12.3")}, {"PDNAME", Value("C")}},
                                {{"PDCODE", Value("ABC")}, {"PDNAME", Value("D")}}});
    struct Case {
        const char* name;
        std::vector<int> flags;  // 1 empty, 2 type, 3 as numeric
        std::vector<long> found;
    };
    // Digits only fails "12.3" and "ABC", records 3 and 4. Adding the empty test to it also fails
    // "0000", which is zero as a number. Without the numeric tick "0000" is text that is not
    // blank, so the empty test alone finds nothing, and every code passes the character test.
    const Case cases[] = {
        {"digits only", {2, 3}, {3, 4}},
        {"digits only and not zero", {1, 2, 3}, {1, 3, 4}},
        {"the text's own characters", {2}, {}},
        {"empty only", {1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new window, since tick() cannot clear what the case before it set.
        auto w = window("PRODUCT");
        for (int f : c.flags) tick(*w, "PDCODE", f);
        EXPECT_EQ(run_check(*w), c.found);
        rt::send(*w, "DESTROY"_sym);
    }
}

TEST_F(CheckWindow, AStoppedCheckListsWhatItFoundAndSaysItWasStopped) {
    append_rows("PRODUCT.DBF", {{{"PDCODE", Value("")}, {"PDNAME", Value("A")}},
                                {{"PDCODE", Value("")}, {"PDNAME", Value("B")}},
                                {{"PDCODE", Value("")}, {"PDNAME", Value("C")}}});
    auto w = window("PRODUCT");
    tick(*w, "PDCODE", 1);
    // All three codes are empty, so an unstopped check would list 1, 2 and 3. Only 1 is expected:
    // the record being read at the stop is not listed.
    ui.progress_ok_rows = 2;  // Quit pressed while the second record is read
    EXPECT_EQ(run_check(*w), (std::vector<long>{1}));
    EXPECT_TRUE(ui.showed("info", "The check was stopped: the list holds the records found up to there."));
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(CheckWindow, BrowseModeShowsEveryRecordWithItsNumberAndNoButtons) {
    append_rows("PRODUCT.DBF", {{{"PDCODE", Value("P1")}, {"PDNAME", Value("ANACIN")}},
                                {{"PDCODE", Value("P2")}, {"PDNAME", Value("CROCIN")}}});
    auto w = window("PRODUCT");
    bool seen = false;
    robot->on_modal(Match::cls("REMOVECORRUPTIONWINDOW"), [&](Dialog& d) {
        seen = true;
        gui::BBROWSER& g = grid(d.window(), "ODCCORRUPTEDDATABROWSER");
        // The shown texts count from 0 and browse mode has no tick column, so texts[1][0] is the
        // second record's number and texts[1][1] its first field.
        const auto texts = g.shown_texts();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(rt::alltrim(texts[1][0]), "2");
        EXPECT_EQ(rt::alltrim(texts[1][1]), "P2");
        EXPECT_EQ(g.open_columns()[1]->caption, "PDCODE");
        // The buttons still exist as controls here and are only hidden.
        for (const char* b : {"PBSELECT", "PBSELECTALL", "PBINVERTALL", "PBDESELECTALL", "REMOVECORRUPTION"})
            EXPECT_FALSE(d.control(b).visible()) << b;
        d.key(gui::VK_ESCAPE);
    });
    EXPECT_TRUE(w->PBBROWSEDATA());
    EXPECT_TRUE(seen);
    EXPECT_TRUE(robot->all_expectations_met());
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(CheckWindow, NoTableChosenDoesNothingAndAnUnknownNameIsSaid) {
    // Made without window(), because no table name may be entered yet.
    auto w = rt::ref_cast<CHECKCORRUPTIONWINDOW>(rt::create("CHECKCORRUPTIONWINDOW"_sym, {GOMAINWINDOW}));
    EXPECT_FALSE(w->GETCORRUPTEDDATA());
    EXPECT_FALSE(w->PBBROWSEDATA());
    // CHECKCORRUPTION returns TRUE even when there was nothing to check, so its result does not
    // tell whether a scan ran.
    EXPECT_TRUE(w->CHECKCORRUPTION());
    EXPECT_TRUE(ui.shown.empty());
    rt::assign(ui::control(*w, "ODCMFILENAME"_sym), "TEXTVALUE"_sym, Value("NOSUCHT"));
    w->TBSLEVALID_MFILENAME();
    EXPECT_TRUE(w->FIELDLISTARR.array_value().empty());
    EXPECT_TRUE(w->CHECKCORRUPTION());
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text, "Table NOSUCHT could not be opened.");
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(CheckWindow, ARecordAnotherStationHoldsIsLeftAndCounted) {
    append_rows("PRODUCT.DBF",
                {{{"PDCODE", Value("")}, {"PDNAME", Value("ONE")}}, {{"PDCODE", Value("")}, {"PDNAME", Value("TWO")}}});
    auto w = window("PRODUCT");
    tick(*w, "PDCODE", 1);
    // The other station: a process of its own that locks record 2 and
    // waits until it is told to let go.
    int go[2], ready[2];
    // Two pipes, one for each direction: go carries this process's word to the other station,
    // ready carries the answer back.
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(ready), 0);
    const std::string file = dir.str() + "/PRODUCT.DBF";
    pid_t other = testkit::spawn([&] {
        ::close(go[1]);
        ::close(ready[0]);
        dbf::OpenOptions o;
        // Opened shared, so that only record 2 is kept from this station and not the whole table.
        o.shared = true;
        auto a = dbf::WorkArea::open(file, o);
        a->go_to(2);
        // Each step has its own exit code, so the status read at the end tells which one failed: 2
        // the lock, 3 the answer, 4 the wait.
        if (!a->rlock()) return 2;
        char c = 1;
        if (::write(ready[1], &c, 1) != 1) return 3;
        if (::read(go[0], &c, 1) != 1) return 4;
        a->close();
        return 0;
    });
    ::close(go[0]);
    ::close(ready[1]);
    char c = 0;
    // Blocks until the lock is held. Had the other process ended early, the read would return 0,
    // because this side has already closed its own writing end.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    robot->on_modal(Match::cls("REMOVECORRUPTIONWINDOW"), [&](Dialog& d) {
        d.click("PBSELECTALL");
        d.click("REMOVECORRUPTION");
    });
    EXPECT_TRUE(w->CHECKCORRUPTION());
    // Both records are ticked: record 1 is marked, record 2 is locked and only counted.
    EXPECT_EQ(ui.shown.back().text, "1 record(s) marked deleted.\r\n1 record(s) in use by another user were left.");
    // Sent only after the removal, so the lock is held throughout it. It must also come before
    // waitpid, or both processes would wait for each other.
    ASSERT_EQ(::write(go[1], &c, 1), 1);
    int status = 0;
    ::waitpid(other, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ::close(go[1]);
    ::close(ready[0]);
    EXPECT_EQ(live_names(), (Texts{"TWO"}));
    rt::send(*w, "DESTROY"_sym);
}

namespace exclusive {

TEST_F(CheckWindow, ATableAnotherStationHoldsAloneIsNotTouchedAndTheUserIsTold) {
    append_rows("PRODUCT.DBF", {{{"PDCODE", Value("")}, {"PDNAME", Value("ONE")}}});
    // The other station, started before this one opens the table (so that
    // it shares none of its open files): on the word it opens the table for
    // itself alone, says so, and holds it until the next word.
    int go[2], ready[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(ready), 0);
    const std::string file = dir.str() + "/PRODUCT.DBF";
    pid_t other = testkit::spawn([&] {
        ::close(go[1]);
        ::close(ready[0]);
        char c = 0;
        // Waits before opening, because this station first needs the table for its own check.
        if (::read(go[0], &c, 1) != 1) return 4;
        dbf::OpenOptions o;
        o.shared = false;
        std::shared_ptr<dbf::WorkArea> a;
        // A failed open leaves the pointer empty and is answered with 0, so the test hears of the
        // refusal instead of waiting for an answer.
        try {
            a = dbf::WorkArea::open(file, o);
        } catch (...) {
        }
        c = a ? 1 : 0;
        if (::write(ready[1], &c, 1) != 1) return 3;
        if (::read(go[0], &c, 1) != 1) return 4;
        if (a) a->close();
        return a ? 0 : 2;
    });
    ::close(go[0]);
    ::close(ready[1]);
    auto w = window("PRODUCT");
    tick(*w, "PDCODE", 1);
    // By the time this handler runs the scan is over and its rows are in the list, so the table
    // can change hands between the check and the removal.
    robot->on_modal(Match::cls("REMOVECORRUPTIONWINDOW"), [&](Dialog& d) {
        // This station's check window lets go of the table.
        if (DBFSERVER* t = w->table()) t->CLOSE();
        char c = 1;
        ASSERT_EQ(::write(go[1], &c, 1), 1);
        // Here the byte's value counts: 1 means that the other station has the table to itself, 0
        // that it could not open it.
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ASSERT_EQ(c, 1) << "the other station could not open the table alone";
        d.click("PBSELECTALL");
        d.click("REMOVECORRUPTION");
    });
    EXPECT_TRUE(w->CHECKCORRUPTION());
    char c = 1;
    // Lets the other station close the table. A failure here does not end the test, so the process
    // is still waited for.
    EXPECT_EQ(::write(go[1], &c, 1), 1);
    int status = 0;
    ::waitpid(other, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ::close(go[1]);
    ::close(ready[0]);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text,
              "PRODUCT could not be opened: another user may have it open alone.\r\nNo record was marked deleted.");
    // Read only after the other process has ended, since the table could not be opened while it
    // was held.
    EXPECT_EQ(live_names(), (Texts{"ONE"}));
    rt::send(*w, "DESTROY"_sym);
}

}  // namespace exclusive

}  // namespace

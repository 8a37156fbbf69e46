// The grid as a client of its server: it follows moves, deletions, filters
// and another station's changes, closes the table with itself when it was
// the last client, stays quiet over a closed table, and a cell edit the
// server refuses or the field cannot hold leaves the edit open.
#include <gtest/gtest.h>

#include "platform/dbf/dbf.h"
#include "platform/dbf/table.h"
#include "platform/dbf/test_support.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/dialog.h"
#include "platform/gui/grid.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/resource.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/text.h"

using namespace gui;
using gui::test::Dialog;
using gui::test::Robot;

namespace gridfollow_test {

// A products table of 12 rows: code, name and rate N(8,2).
std::string make_table(const dbf::test::TempDir& dir) {
    std::string p = dir.file("ITEMS.DBF");
    dbf::Table::create(p, {{"PCODE", 'C', 4, 0}, {"PNAME", 'C', 12, 0}, {"PRATE", 'N', 8, 2}});
    auto a = dbf::WorkArea::open(p, dbf::OpenOptions{false, false, true, "SETUP"});
    for (int i = 1; i <= 12; ++i) {
        a->append();
        a->put(1, rt::Value("P" + std::to_string(i)));
        a->put(2, rt::Value("Item " + std::to_string(i)));
        a->put(3, rt::Value::number(i * 1.5, 2));
    }
    a->close();
    return p;
}

// The program's error handler stand-in: records each error and lets the
// failing call go on with its default.
struct ErrorLog {
    std::vector<std::string> seen;
    rt::ErrorHandler prev;
    ErrorLog() {
        prev = rt::set_error_handler([this](rt::Error& e) {
            seen.push_back(e.text());
            return rt::Value(false);
        });
    }
    ~ErrorLog() { rt::set_error_handler(std::move(prev)); }
};

struct Rig {
    rt::Ref<WINDOW> win;
    rt::Ref<BBROWSER> grid;
    // A window of 5 rows with a grid over the server.
    explicit Rig(const rt::Value& server) {
        register_classes();
        rt::register_library();
        dbf::register_library();
        resources().add(DialogTemplate("FollowGrid", 0, 0, 200, 100).custom(100, "BBROWSER", "", 5, 5, 190, 70));
        win = rt::ref_cast<WINDOW>(
            rt::create("DIALOGWINDOW"_sym, {rt::Value(), rt::Value("FollowGrid"), rt::Value(false)}));
        grid = rt::ref_cast<BBROWSER>(rt::create("BBROWSER"_sym, {rt::Value(win), rt::Value(100)}));
        grid->set_name_symbol("GRID"_sym);
        rt::send(*grid, "USE"_sym, {server});
        rt::send(*win, "SHOW"_sym);
    }
    // The second column (names) of the rows shown.
    std::string names() {
        std::string s;
        for (auto& row : grid->shown_texts()) s += (s.empty() ? "" : ",") + std::string(rt::trim_view(row[1]));
        return s;
    }
    long current_row() { return rt::access(*grid, "CURRENTROW"_sym).long_value(); }
};

rt::Value array_server() {
    register_classes();
    rt::register_library();
    rt::Array structure{rt::Value(rt::Array{"PCODE", "C", 4, 0}), rt::Value(rt::Array{"PNAME", "C", 12, 0})};
    rt::Array rows;
    for (int i = 1; i <= 12; ++i)
        rows.add(rt::Value(rt::Array{rt::Value("P" + std::to_string(i)), rt::Value("Item " + std::to_string(i))}));
    return rt::Value(rt::create("BARRAYSERVER"_sym, {rt::Value(structure), rt::Value(rows)}));
}

bool is_client(const rt::Value& server, BBROWSER& g) {
    for (const rt::Value& c : rt::access(server, "CLIENTS"_sym).array_value())
        if (c.object_value() == &g) return true;
    return false;
}

}  // namespace gridfollow_test

using namespace gridfollow_test;

TEST(GridFollowsItsServer, MovesDeletionsAndFiltersOfAnArrayServer) {
    Robot r;
    rt::Value s = array_server();
    Rig rig(s);
    ASSERT_EQ(rig.grid->visible_rows(), 5);
    EXPECT_TRUE(is_client(s, *rig.grid));
    EXPECT_EQ(rig.names(), "Item 1,Item 2,Item 3,Item 4,Item 5");

    // The program moves the server: the grid's current row follows at once.
    rt::send(s, "GOTO"_sym, {rt::Value(9)});
    EXPECT_EQ(rig.current_row(), 5);
    EXPECT_EQ(rig.names(), "Item 5,Item 6,Item 7,Item 8,Item 9");
    EXPECT_EQ(rt::access(*rig.grid, "TBITOPRECNO"_sym).long_value(), 5);
    EXPECT_EQ(rt::access(*rig.grid, "TBIBOTTOMRECNO"_sym).long_value(), 9);
    EXPECT_EQ(rt::access(*rig.grid, "TBIEOFRECNO"_sym).long_value(), 13);

    // The top row deleted: the rows shown close up.
    rt::send(s, "GOTO"_sym, {rt::Value(5)});
    rt::send(s, "DELETE"_sym);
    rt::send(*rig.grid, "REFRESH"_sym);
    EXPECT_EQ(rig.names(), "Item 6,Item 7,Item 8,Item 9,Item 10");

    // A filter: only rows that pass are shown, the top one included, and
    // the current row is one of them.
    auto all_odd = [&] {
        for (auto& row : rig.grid->shown_texts()) {
            std::string n(rt::trim_view(row[1]));
            if ((n.back() - '0') % 2 == 0) return false;
        }
        return true;
    };
    rt::send(s, "SETFILTER"_sym, {rt::Value("VAL(SUBSTR(PNAME, 6)) % 2 = 1")});
    rt::send(*rig.grid, "REFRESH"_sym);
    EXPECT_TRUE(all_odd()) << rig.names();
    EXPECT_GT(rig.current_row(), 0);
    rt::send(s, "GOBOTTOM"_sym);
    EXPECT_EQ(rig.names(), "Item 1,Item 3,Item 7,Item 9,Item 11");  // Item 5 is gone
    EXPECT_EQ(rig.current_row(), 5);
    rt::send(s, "CLEARFILTER"_sym);
    EXPECT_EQ(rig.names(), "Item 7,Item 8,Item 9,Item 10,Item 11");

    // Suspended, the grid stays where it was; the last reset re-reads.
    rt::send(*rig.grid, "SUSPENDNOTIFICATION"_sym);
    rt::send(*rig.grid, "SUSPENDNOTIFICATION"_sym);
    rt::send(s, "GOTOP"_sym);
    EXPECT_EQ(rig.names(), "Item 7,Item 8,Item 9,Item 10,Item 11");
    rt::send(*rig.grid, "RESETNOTIFICATION"_sym);
    EXPECT_EQ(rig.names(), "Item 7,Item 8,Item 9,Item 10,Item 11");
    rt::send(*rig.grid, "RESETNOTIFICATION"_sym);
    EXPECT_EQ(rig.names(), "Item 1,Item 2,Item 3,Item 4,Item 6");
    EXPECT_EQ(rig.current_row(), 1);

    // SETCURRENTROW with a record number puts that record on that row.
    EXPECT_TRUE(rt::send(*rig.grid, "SETCURRENTROW"_sym, {rt::Value(2), rt::Value(4)}).logical_value());
    EXPECT_EQ(rt::access(s, "RECNO"_sym).long_value(), 4);
    EXPECT_EQ(rig.current_row(), 2);
    EXPECT_EQ(rig.names(), "Item 3,Item 4,Item 6,Item 7,Item 8");

    // The single-cell selection mark.
    rt::send(*rig.grid, "SELECTIONSET"_sym, {rt::Value("SINGLE"_sym), rt::Value(2), rt::Value(2), rt::Value(4)});
    EXPECT_TRUE(rig.grid->selected(2, 4));
    rt::send(*rig.grid, "SELECTIONSET"_sym, {rt::Value("SINGLE"_sym), rt::Value(1), rt::Value(2), rt::Value(4)});
    EXPECT_FALSE(rig.grid->selected(2, 4));
    EXPECT_TRUE(rig.grid->selected(1, 4));
    rt::send(*rig.grid, "SELECTIONREMOVE"_sym, {rt::Value("SINGLE"_sym), rt::Value(1), rt::Value(2), rt::Value(4)});
    EXPECT_FALSE(rig.grid->selected(1, 4));
    rt::send(*rig.win, "DESTROY"_sym);
}

TEST(GridFollowsItsServer, AnotherStationsChangesAndTheAutomaticClose) {
    rt::SettingsScope keep;
    Robot r;
    dbf::register_library();
    dbf::test::TempDir dir;
    std::string path = make_table(dir);
    rt::Value ours(rt::create("DBSERVER"_sym, {rt::Value(path), rt::Value(true)}));
    rt::Value theirs(rt::create("DBSERVER"_sym, {rt::Value(path), rt::Value(true)}));
    ASSERT_TRUE(rt::access(theirs, "USED"_sym).logical_value());
    {
        Rig rig(ours);
        EXPECT_TRUE(is_client(ours, *rig.grid));
        EXPECT_EQ(rig.names(), "Item 1,Item 2,Item 3,Item 4,Item 5");
        // Another station deletes the first two rows.
        for (int rec : {1, 2}) {
            rt::send(theirs, "GOTO"_sym, {rt::Value(rec)});
            ASSERT_TRUE(rt::send(theirs, "RLOCK"_sym).logical_value());
            rt::send(theirs, "DELETE"_sym);
            rt::send(theirs, "UNLOCK"_sym);
        }
        rt::send(theirs, "COMMIT"_sym);
        rt::send(*rig.grid, "REFRESH"_sym);
        EXPECT_EQ(rig.names(), "Item 3,Item 4,Item 5,Item 6,Item 7");
        EXPECT_EQ(rt::access(ours, "RECNO"_sym).long_value(), 3);  // off the deleted row
        EXPECT_EQ(rig.current_row(), 1);

        // With a second client the grid leaves the table open.
        rt::Ref<rt::Object> other = rt::create("BCELL"_sym);
        rt::send(ours, "REGISTERCLIENT"_sym, {rt::Value(other)});
        rt::send(*rig.win, "DESTROY"_sym);
        EXPECT_TRUE(rt::access(ours, "USED"_sym).logical_value());
        rt::send(ours, "UNREGISTERCLIENT"_sym, {rt::Value(other)});
    }
    // As the last client it closes it; AUTOCLOSE FALSE leaves it open.
    {
        Rig rig(theirs);
        rig.grid->auto_close = false;
        rt::send(*rig.win, "DESTROY"_sym);
        EXPECT_TRUE(rt::access(theirs, "USED"_sym).logical_value());
    }
    {
        Rig rig(theirs);
        rt::send(*rig.win, "DESTROY"_sym);
        EXPECT_FALSE(rt::access(theirs, "USED"_sym).logical_value());
    }
    rt::send(ours, "CLOSE"_sym);
}

// AUTOCLOSE: TRUE closes the table with the grid, FALSE never, and
// #ONLYWHENLASTCLIENT only when no other client still uses it.
TEST(GridFollowsItsServer, AutoCloseTakesTrueFalseOrOnlyWhenLastClient) {
    rt::SettingsScope keep;
    Robot r;
    dbf::register_library();
    dbf::test::TempDir dir;
    std::string path = make_table(dir);
    struct Case {
        rt::Value mode;
        bool other_client;
        bool left_open;
    };
    const Case cases[] = {
        {rt::Value("ONLYWHENLASTCLIENT"_sym), true, true},
        {rt::Value("ONLYWHENLASTCLIENT"_sym), false, false},
        {rt::Value(true), true, false},
        {rt::Value(true), false, false},
        {rt::Value(false), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode.to_text() + (c.other_client ? " with another client" : " alone"));
        rt::Value server(rt::create("DBSERVER"_sym, {rt::Value(path), rt::Value(true)}));
        Rig rig(server);
        rt::assign(*rig.grid, "AUTOCLOSE"_sym, c.mode);
        rt::Value back = rt::access(*rig.grid, "AUTOCLOSE"_sym);
        EXPECT_EQ(back.kind(), c.mode.kind());
        EXPECT_EQ(back.to_text(), c.mode.to_text());
        rt::Ref<rt::Object> other = rt::create("BCELL"_sym);
        if (c.other_client) rt::send(server, "REGISTERCLIENT"_sym, {rt::Value(other)});
        rt::send(*rig.win, "DESTROY"_sym);
        EXPECT_EQ(rt::access(server, "USED"_sym).logical_value(), c.left_open);
        if (c.other_client) rt::send(server, "UNREGISTERCLIENT"_sym, {rt::Value(other)});
        if (c.left_open) rt::send(server, "CLOSE"_sym);
    }
    // Any other value is an argument error.
    rt::Value server(rt::create("DBSERVER"_sym, {rt::Value(path), rt::Value(true)}));
    Rig rig(server);
    EXPECT_THROW(rt::assign(*rig.grid, "AUTOCLOSE"_sym, rt::Value("ALWAYS"_sym)), rt::Error);
    EXPECT_THROW(rt::assign(*rig.grid, "AUTOCLOSE"_sym, rt::Value(1)), rt::Error);
    rt::send(*rig.win, "DESTROY"_sym);
    EXPECT_FALSE(rt::access(server, "USED"_sym).logical_value());
}

TEST(GridFollowsItsServer, AClosedTableIsNeverRead) {
    rt::SettingsScope keep;
    Robot r;
    dbf::register_library();
    dbf::test::TempDir dir;
    std::string path = make_table(dir);
    rt::Value server(rt::create("DBSERVER"_sym, {rt::Value(path), rt::Value(true)}));
    Rig rig(server);
    ErrorLog errors;
    EXPECT_EQ(rig.names(), "Item 1,Item 2,Item 3,Item 4,Item 5");
    rt::send(server, "CLOSE"_sym);
    // Drawn, read and driven after the close: nothing reaches the
    // program's error handler.
    EXPECT_EQ(rig.names(), "");
    EXPECT_EQ(rig.current_row(), 0);
    EXPECT_TRUE(rig.grid->empty());
    Dialog d = r.driver(*rig.win);
    d.focus("GRID");
    d.key(VK_DOWN);
    d.key(VK_F2);
    rt::send(*rig.grid, "REFRESH"_sym);
    EXPECT_TRUE(errors.seen.empty()) << errors.seen.front();
    rt::send(*rig.win, "DESTROY"_sym);
}

TEST(GridCellEdits, ARefusedWriteOrAValueTooWideKeepsTheEditOpen) {
    rt::SettingsScope keep;
    Robot r;
    dbf::register_library();
    dbf::test::TempDir dir;
    std::string path = make_table(dir);
    rt::Value server(rt::create("DBSERVER"_sym, {rt::Value(path), rt::Value(true)}));
    Rig rig(server);
    rig.grid->editable = true;
    rig.grid->auto_close = false;
    std::vector<int> modes;
    ErrorLog errors;
    Dialog d = r.driver(*rig.win);
    d.focus("GRID");
    d.key(VK_HOME);
    rig.grid->set_column(3);
    int beeps = r.backend().beeps;

    // Shared and not locked: the table refuses; the user heard of it from
    // the error handler, the edit stays open, nothing is stored.
    d.key(VK_F2);
    ASSERT_TRUE(rig.grid->editing());
    for (int i = 0; i < 8; ++i) d.key(VK_BACK);
    d.type("7.5\r");
    ASSERT_EQ(errors.seen.size(), 1u);
    EXPECT_NE(errors.seen[0].find("Lock required"), std::string::npos) << errors.seen[0];
    EXPECT_TRUE(rig.grid->editing());
    EXPECT_EQ(r.backend().beeps, beeps + 1);
    EXPECT_DOUBLE_EQ(rt::send(server, "FIELDGET"_sym, {rt::Value("PRATE")}).number_value(), 1.5);

    // With the record locked the same Enter stores it.
    ASSERT_TRUE(rt::send(server, "RLOCK"_sym).logical_value());
    d.key(VK_RETURN);
    EXPECT_FALSE(rig.grid->editing());
    EXPECT_DOUBLE_EQ(rt::send(server, "FIELDGET"_sym, {rt::Value("PRATE")}).number_value(), 7.5);

    // 123456789 does not fit N(8,2): refused with a beep, the edit stays.
    d.key(VK_F2);
    for (int i = 0; i < 8; ++i) d.key(VK_BACK);
    d.type("123456789\r");
    EXPECT_TRUE(rig.grid->editing());
    EXPECT_EQ(r.backend().beeps, beeps + 2);
    EXPECT_DOUBLE_EQ(rt::send(server, "FIELDGET"_sym, {rt::Value("PRATE")}).number_value(), 7.5);
    d.key(VK_ESCAPE);
    EXPECT_FALSE(rig.grid->editing());
    rt::send(server, "UNLOCK"_sym);
    rt::send(*rig.win, "DESTROY"_sym);
    rt::send(server, "CLOSE"_sym);
}

TEST(ListFill, FillingFromAServerLeavesItOnItsRecord) {
    Robot r;
    rt::Value s = array_server();
    resources().add(DialogTemplate("FillForm", 0, 0, 100, 80).control(100, ControlKind::ComboBox, "", 5, 5, 80, 60));
    rt::Ref<rt::Object> w = rt::create("DIALOGWINDOW"_sym, {rt::Value(), rt::Value("FillForm"), rt::Value(false)});
    rt::Ref<rt::Object> combo = rt::create("COMBOBOX"_sym, {rt::Value(w), rt::Value(100)});
    rt::send(s, "GOTO"_sym, {rt::Value(7)});
    rt::send(*combo, "FILLUSING"_sym, {s, rt::Value("PNAME"), rt::Value("PCODE")});
    EXPECT_EQ(rt::access(*combo, "ITEMCOUNT"_sym).long_value(), 12);
    EXPECT_EQ(rt::access(s, "RECNO"_sym).long_value(), 7);
    EXPECT_FALSE(rt::access(s, "EOF"_sym).logical_value());
    rt::send(*w, "DESTROY"_sym);
}

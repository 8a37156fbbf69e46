// The first edition's "Update Tax Codes" window over improper tax codes,
// and "Update Op Balance" with its account and stock grids, on the Qt
// backend: drawn whole at 1024 x 768 and at 1280 x 1024, and on a real X
// server: every text in its room, no control over another.
#include <gtest/gtest.h>

#include <map>

#include "accounts/windows/tax/updatetaxcode.h"
#include "accounts/windows/transfer/opbalwins.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/gui/element.h"
#include "platform/gui/grid.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace taxopbal_qt_test {

using rt::Value;

// The test below runs its body when this variable is set, and the macro that starts it for each
// screen gets the same name.
const char* const kScreenEnv = "VRQ_TAXOPBAL_SCREEN";

using screenkit::expect_drawn_whole;

using qtcompany::QuietUi;
using qtcompany::day;
using qtcompany::table;
using qtcompany::row;
using qtcompany::pump;

// Checks one window in two ways: the whole drawing must fit, and each listed key must be among the
// drawn controls and visible. The drawing is taken once, so both checks see the same state;
// callers pump the events first. A key not found fails by name and the loop goes on to the next.
void expect_shown(gui::Element& w, std::initializer_list<const char*> keys) {
    const qtgui::DrawnWindow d = qtgui::drawn_window(w);
    expect_drawn_whole(d);
    std::map<std::string, qtgui::DrawnControl> by_key;
    for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
    for (const char* key : keys) EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
}

// The second name must stay equal to the suite and test name below, as it is plain text to the
// compiler.
VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(TaxCodesAndOpBalanceOnQt, kScreenEnv,
                                        "TaxCodesAndOpBalanceOnQt.DrawnWithTheirRows")

TEST(TaxCodesAndOpBalanceOnQt, DrawnWithTheirRows) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    rt::SettingsScope settings_scope;
    testkit::TempDir folder;
    rt::register_library();
    qtcompany::register_classes();
    // The Qt backend goes in before the screen size is asked and before a window is made, as both
    // go through the model. The last line of the test puts a headless backend back.
    gui::Model::reset(qtgui::make_qt_backend());
    QuietUi quiet;
    util::UiScope ui_scope(quiet);
    rt::settings().default_dir = folder.win();
    rt::settings().date_format = "DD/MM/YYYY";
    // The global constants objects are made here because the assignments below write into them.
    // They outlive this function unless cleared, which the loop at the end does.
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    // The size comes from the running backend, so the same body serves each screen the test is
    // started on.
    const gui::Size screen = gui::model().backend().screen_size();
    rt::assign(GOGLOBALCONST, "SCREENWIDTH"_sym, Value(screen.width));
    rt::assign(GOGLOBALCONST, "SCREENHEIGHT"_sym, Value(screen.height));
    rt::assign(GOGLOBALCONST, "MACHINEID"_sym, Value(""));
    rt::assign(GOGLOBALCONST, "STARTFY"_sym, day(2012, 4, 1));
    rt::assign(GOGLOBALCONST, "SDATE"_sym, day(2012, 4, 1));
    rt::assign(GOSYSCONST, "CLEANTAX"_sym, Value(false));
    // The company's constants store, which the tax-code window reloads.
    ASSERT_TRUE(rt::is_true(rt::call_function("SAVEKNCONST"_sym, {})));
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "NAME"_sym, Value("Om Pharma"));
    auto shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("SHELLWINDOW"_sym));
    // The shell takes the full width and 40 less than the height: on a 1024 x 768 screen it is
    // 1024 x 728.
    rt::assign(Value(shell), "SIZE"_sym, gui::make_dimension({screen.width, screen.height - 40}));
    rt::send(*shell, "SHOW"_sym);
    GOMAINWINDOW = Value(shell);

    {
        auto t = table("TAXTYPE"_sym);
        // Three codes of different kinds: a sales code at 4, a sales code with the CST flag at 2,
        // and a purchase code at 12.5 with the MRP flag. The count of 3 checked below rests on
        // these rows.
        row(*t, {{"TXSEQNO", Value("VAT4")}, {"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4.0)}});
        row(*t, {{"TXSEQNO", Value("CST2")},
                 {"TXFLAG", Value("S")},
                 {"TXCSTFLAG", Value(true)},
                 {"TXRSTRATE", Value(2.0)}});
        row(*t, {{"TXSEQNO", Value("P 12")},
                 {"TXFLAG", Value("P")},
                 {"TXRSTRATE", Value(12.5)},
                 {"TXMRPFLAG", Value(true)}});
        t->CLOSE();
        // These tables are left without rows; SCHEDULE gets its one row later, after the first two
        // windows are done.
        for (const char* c : {"ACCOUNT", "SCHEDULE", "CLDTL"}) table(rt::Symbol(c))->CLOSE();
    }

    auto taxes =
        rt::ref_cast<UPDATETAXCODE>(rt::create("UPDATETAXCODE"_sym, {Value(shell), Value(), Value(), Value()}));
    rt::send(*taxes, "SHOW"_sym);
    pump();
    // One entry for each TAXTYPE row put in above. A row added there changes this number.
    EXPECT_EQ(taxes->ATAXARRAY.array_value().size(), 3u);
    expect_shown(*taxes, {"TAXBROWSER", "PBSELECT", "PBSELECTALL", "PBINVERTALL", "PBDESELECTALL", "PBOK", "PBEXIT"});
    rt::send(*taxes, "PBEXIT"_sym);
    pump();

    // The tax-code window has had its PBEXIT and the events are pumped before this one is made, so
    // the two are not checked on top of each other.
    auto carry = rt::ref_cast<UPDATEOPBAL>(rt::create("UPDATEOPBAL"_sym, {Value(shell), Value(), Value(), Value()}));
    rt::send(*carry, "SHOW"_sym);
    pump();
    expect_shown(*carry, {"MCOMPANY", "MDIR", "PBCHECKACCOUNT", "OPBALBROWSER", "PBUPDATE", "OPBALBROWSER1", "DESTROY",
                          "SC_SOURCECOMPANY", "SC_SOURCEDIR", "SC_SOURCEDIR1", "SC_SOURCEDIR2"});
    rt::send(*carry, "DESTROY"_sym);
    pump();

    // The missing schedules: a code chosen with the mouse from the drop-down
    // list of its cell, drawn whole with the list open.
    {
        auto t = table("SCHEDULE"_sym);
        // The schedule is stored without an SCCODE. The end of the test looks for the code in this
        // same row, found by its number 7.
        row(*t, {{"SCISNO", Value(7)}, {"SCNAME", Value("Misc Expenses")}});
        t->CLOSE();
    }
    // One grid row: name, code, schedule number and a flag. The code is the empty second element,
    // the column the mouse fills below, and 7 matches the SCISNO just stored.
    rt::Array rows{Value(rt::Array{Value("Misc Expenses"), Value(""), Value(7), Value("N")})};
    auto missing = rt::ref_cast<MISSINGSCHWIN>(
        rt::create("MISSINGSCHWIN"_sym, {Value(shell), Value(rt::Array{Value(rt::Array{}), Value(rows)})}));
    // These results are filled by the callback and checked after SHOW returns. They are captured
    // by reference, so they have to be declared outside it.
    std::vector<std::string> offered;
    std::vector<std::vector<std::string>> cells;
    bool chosen = false;
    // Queued before SHOW is sent, since the results are read straight after SHOW: the clicks have
    // to happen while that call is still running.
    qtgui::after(0, [&] {
        auto* grid = dynamic_cast<gui::Element*>(ui::control(*missing, "ODCOPBALBROWSER1"_sym).object_value());
        ASSERT_NE(grid, nullptr);
        auto* g = dynamic_cast<gui::BBROWSER*>(grid);
        qtgui::click(*grid);
        pump();
        // The grid counts columns from 1 here, so 2 is the code column. F2 then opens that cell's
        // drop-down list.
        g->set_column(2);
        qtgui::key(gui::VK_F2);
        pump();
        // The choices are read and the window's drawing is checked while the list is still open;
        // the click on an item closes it.
        offered = qtgui::grid_drop_list(*grid);
        expect_drawn_whole(qtgui::drawn_window(*missing));
        chosen = qtgui::click_grid_drop_item(*grid, "Trading A/c");
        pump();
        cells = qtgui::grid_texts(*grid);
        EXPECT_TRUE(qtgui::grid_drop_list(*grid).empty());
        // Sent last, after the grid's texts are copied. The check of the stored SCHEDULE row below
        // depends on it.
        rt::send(*missing, "PBUPDATE"_sym);
    });
    rt::send(*missing, "SHOW"_sym, {Value(), Value(true), Value(folder.win())});
    // The comparison covers the order of the three choices as well as their texts.
    EXPECT_EQ(offered, (std::vector<std::string>{"Balance Sheet", "Trading A/c", "Profit And Loss A/C"}));
    EXPECT_TRUE(chosen);
    // Stops the test before cells[0] is read if the callback collected nothing.
    ASSERT_FALSE(cells.empty());
    // The copied texts count from 0, so [0][1] is the first row's second column, the one chosen as
    // column 2 in the grid.
    EXPECT_EQ(cells[0][1], "Trading A/c");
    {
        auto t = table("SCHEDULE"_sym);
        // The seek by the number 7 needs the order on the schedule number. The chosen "Trading
        // A/c" is stored as the code T, compared after trimming the field's blanks.
        t->lib_setorder(Value("SC_SR"));
        ASSERT_TRUE(t->seek(Value(7), false));
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(t->get("SCCODE"_sym))), "T");
        t->CLOSE();
    }

    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
    rt::send(*shell, "DESTROY"_sym);
    // The shell is destroyed first, then the globals let go of their objects, GOMAINWINDOW's hold
    // on the shell among them, and the backend is changed last.
    for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOCURCOMPANY, &GOMAINWINDOW}) *g = Value();
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace taxopbal_qt_test

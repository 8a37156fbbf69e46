// The program's grid over a real table: columns from column rows, the
// column layout kept in a real INI file, seeking by column value, the
// colour conditions and the array servers.
#include "platform/gui/grid.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/testkit.h"
#include "core/testtables.h"
#include "platform/gui/edit.h"
#include "platform/gui/listbox.h"
#include "platform/gui/menu.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/stored.h"
#include "settings/inifile.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/second-edition-sales/returns.names.h"
#include "ui/classdef.h"
#include "ui/framework/dialogwin.h"
#include "ui/grid/arrays.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/testkit.h"
#include "ui/windecl.h"

namespace grc = names::ui_grid::cls;

using namespace uitest;

namespace {

// A window with one grid; answers 0 to KEYDOWN of the keys it is told to
// keep from the grid, and has the two colour methods of the prefix "Late".
class GRIDWIN : public ui::TBDIALOGWINDOW {
    RT_CLASS(GRIDWIN)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a, false);
        finish(kWindow, a);
        return rt::Value();
    }
    rt::Value KEYDOWN(gui::KEYEVENT* e) override {
        if (e && e->KEYCODE() == kept_key) return rt::Value(0);
        return ui::TBDIALOGWINDOW::KEYDOWN(e);
    }
    int kept_key = -1;
    ui::TBBROWSER& grid() { return *dynamic_cast<ui::TBBROWSER*>(ui::control(*this, "ODCBROWSER"_sym).object_value()); }
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCBROWSER", &grc::TBBROWSER, gui::ControlKind::Custom, "", {5, 5, 300, 120}, 0, "Browser"},
    };
    static constexpr ui::WindowDecl kWindow{"GridWin", {0, 0, 310, 130}, "Customers", {"MS Shell Dlg", 8}, kControls};
};

const rt::Class& GRIDWIN::static_class() {
    using W = GRIDWIN;
    static const rt::Class& c =
        ui::window_class<W>("GRIDWIN", ui::TBDIALOGWINDOW::static_class(), kWindow)
            .method("LATECONDITION", std::function<rt::Value(W&, rt::Args)>([](W&, rt::Args a) {
                        return rt::Value(rt::send(a[0], "FIELDGET"_sym, {rt::Value("AMT"_sym)}).number_value() > 100);
                    }))
            .method("LATEBACKGROUND", std::function<rt::Value(W&, rt::Args)>([](W&, rt::Args) {
                        return rt::Value(rt::create("BRUSH"_sym, {rt::Value(rt::create("COLOR"_sym, {255, 0, 0}))}));
                    }))
            .build();
    return c;
}

struct Cust {
    const char* code;
    const char* name;
    double amt;
};
constexpr Cust kCustomers[] = {{"C001", "Apex Pharma", 50}, {"C002", "abc Traders", 150}, {"C003", "ABX Stores", 20},
                               {"C004", "AB   ", 300},      {"C005", "0012", 0},          {"C006", "12.0", 0},
                               {"C007", "  12", 0},         {"C008", "Zenith", 75}};

class Grid : public UiFixture {
protected:
    testkit::TempDir dir;
    rt::Value table;
    rt::Ref<GRIDWIN> win;

    Grid() {
        testtables::register_test_tables();
        INIFILESPEC::static_class();
        GRIDWIN::static_class();
    }
    void SetUp() override {
        rt::settings().default_dir = dir.win();
        GOINIFILE = rt::Value(rt::create("INIFILESPEC"_sym, {rt::Value(dir.win() + "MRWLAPP.INI")}));
        table = rt::Value(rt::create("TESTCUST"_sym, {rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(),
                                                      rt::Value(), rt::Value(), rt::Value(2)}));
        for (const Cust& c : kCustomers) {
            rt::send(table, "APPEND"_sym);
            rt::send(table, "FIELDPUT"_sym, {rt::Value("CODE"_sym), rt::Value(c.code)});
            rt::send(table, "FIELDPUT"_sym, {rt::Value("CUNAME"_sym), rt::Value(c.name)});
            rt::send(table, "FIELDPUT"_sym, {rt::Value("AMT"_sym), rt::Value(c.amt)});
            rt::send(table, "FIELDPUT"_sym, {rt::Value("DT"_sym), rt::Value::date(rt::ymd_to_day(2024, 4, 1))});
        }
        rt::send(table, "COMMITANDUNLOCK"_sym);
        rt::send(table, "SETORDER"_sym, {rt::Value(0)});
        rt::send(table, "GOTOP"_sym);
        win = make<GRIDWIN>("GRIDWIN");
    }
    void TearDown() override {
        if (win && win->alive()) rt::send(*win, "DESTROY"_sym);
        if (table.is_object()) rt::send(table, "CLOSE"_sym);
        UiFixture::TearDown();
    }
    ui::TBBROWSER& grid() { return win->grid(); }

    static rt::Value row(const char* caption, const char* field, int width) {
        return rt::Value(
            rt::Array{caption ? rt::Value(caption) : rt::Value(), rt::Value(rt::Symbol(field)), rt::Value(width)});
    }
    // Binds the grid to the table with the usual five columns.
    void bind(const std::string& caption = "Customers") {
        rt::assign(rt::Value(win), "CAPTION"_sym, rt::Value(caption));
        rt::send(grid(), "USEWITHFS"_sym,
                 {table, rt::Value(), rt::Value(), rt::Value(),
                  rt::Value(rt::Array{row(nullptr, "CODE", 6), row("Name", "CUNAME", 20), row("Amount", "AMT", 10),
                                      row("Date", "DT", 10), row("Rate", "RATE", 8)})});
        rt::send(*win, "SHOW"_sym);
    }
    std::string ini_text() {
        std::ifstream f(std::filesystem::path(dir.str()) / "MRWLAPP.INI");
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    std::string ini(const std::string& section, const std::string& key) {
        return rt::string_or_empty(rt::send(GOINIFILE, "GETSTRING"_sym,
                                            {rt::Value(section), rt::Value(key), rt::Value(std::string(31, ' '))}));
    }
    std::string shown_names() {
        std::string s;
        for (gui::BDATACOLUMN* c : grid().open_columns()) s += (s.empty() ? "" : ",") + c->namesym.name();
        return s;
    }
    int recno() { return static_cast<int>(rt::access(table, "RECNO"_sym).as_long()); }
    int char_width() { return gui::model().backend().text_extent(gui::FontSpec{"MS Shell Dlg", 8}, "L").width; }
};

}  // namespace

TEST_F(Grid, ColumnsTakeCaptionsFromFieldSpecsAndWidthsInCharacters) {
    bind();
    ui::TBBROWSER& g = grid();
    ASSERT_EQ(shown_names(), "CODE,CUNAME,AMT,DT,RATE");
    auto col = [&](int n) { return g.open_columns()[static_cast<size_t>(n - 1)]; };
    EXPECT_EQ(col(1)->caption, "Character6");  // the field spec's caption
    EXPECT_EQ(col(2)->caption, "Name");
    EXPECT_EQ(col(5)->caption, "Rate");
    int l = char_width();
    EXPECT_EQ(col(1)->width, 10 * l);  // as wide as its caption
    EXPECT_EQ(col(2)->width, 20 * l);
    EXPECT_EQ(col(4)->width, 10 * l);
    EXPECT_EQ(g.shown_texts()[0][1].substr(0, 11), "Apex Pharma");
    EXPECT_EQ(g.shown_texts().size(), std::size(kCustomers));

    // A short width grows to a one-line caption; a two-line caption keeps it.
    rt::Value c2(col(2)), c3(col(3));
    rt::send(g, "FORMATCOLUMN"_sym, {c2, rt::Value("Description"), rt::Value(5)});
    EXPECT_EQ(col(2)->width, 11 * l);
    rt::send(g, "FORMATCOLUMN"_sym, {c3, rt::Value("Net\r\nAmount"), rt::Value(5)});
    EXPECT_EQ(col(3)->width, 5 * l);
    EXPECT_EQ(ui::CAPTIONASTEXT(*col(3)), "Net Amount");
    // Widths follow the screen when the resolution switch is on.
    GOGLOBALCONST = rt::Value(rt::create("GLOBALCONSTCLASS"_sym));
    rt::assign(GOGLOBALCONST, "LSETRESOLUTION"_sym, rt::Value(true));
    rt::assign(GOGLOBALCONST, "SCREENWIDTH"_sym, rt::Value(1024));
    rt::send(g, "FORMATCOLUMN"_sym, {c3, rt::Value(), rt::Value(10)});
    EXPECT_EQ(col(3)->width, static_cast<int>(10 * l * 1024 / 800.0));
    // An expression column and the column's own field spec.
    rt::send(g, "ADDVIRTUALCOLUMN"_sym,
             {rt::Value(rt::make_block([](rt::Args a) {
                  return rt::Value(rt::string_or_empty(rt::send(a[0], "FIELDGET"_sym, {rt::Value("CODE"_sym)})) + "!");
              })),
              rt::Value("Mark"), rt::Value(), rt::Value(8)});
    gui::BDATACOLUMN* mark = g.open_columns().back();
    EXPECT_EQ(ui::TBSYMFIELDMODE(*mark), "EXPRESSION"_sym);
    EXPECT_EQ(rt::string_or_empty(ui::column_value(*mark)), "C001  !");
    rt::Value spec = rt::send(g, "FIELDSPECOFTHECOLUMN"_sym, {rt::Value(mark)});
    EXPECT_EQ(rt::access(spec, "LENGTH"_sym).as_long(), 7);
}

TEST_F(Grid, AnEmptyTableShowsTheNoRecordsTextAndTheOwnerMayKeepKeysFromTheGrid) {
    bind();
    ui::TBBROWSER& g = grid();
    Dialog d = drive(*win);
    d.focus("BROWSER");  // a click on a row in the middle
    d.key(gui::VK_HOME);
    EXPECT_EQ(recno(), 1);
    d.key(gui::VK_DOWN);
    EXPECT_EQ(recno(), 2);
    win->kept_key = gui::VK_DOWN;
    d.key(gui::VK_DOWN);
    EXPECT_EQ(recno(), 2);
    d.key(gui::VK_END);
    EXPECT_EQ(recno(), 8);
    EXPECT_EQ(g.top_recno(), 1);
    EXPECT_EQ(g.bottom_recno(), 8);

    // Emptied: the grid says so and the three record numbers meet.
    rt::send(table, "SETFILTER"_sym, {rt::Value(".F.")});
    rt::send(table, "GOTOP"_sym);
    rt::send(g, "REFRESH"_sym);
    EXPECT_TRUE(g.empty());
    EXPECT_EQ(g.info_text, "(There Are No Records To View)");
    EXPECT_EQ(g.top_recno(), g.bottom_recno());
    EXPECT_EQ(g.top_recno(), g.eof_record());
}

TEST_F(Grid, TheGridClosesItsTableWithItOnlyAsTheTablesLastClient) {
    bind();
    rt::Value mode = rt::access(grid(), "AUTOCLOSE"_sym);
    ASSERT_TRUE(mode.is_symbol());
    EXPECT_EQ(mode.symbol_value(), "ONLYWHENLASTCLIENT"_sym);
    // A second client (another list over the same table) keeps it open.
    rt::Ref<rt::Object> other = rt::create("BCELL"_sym);
    rt::send(table, "REGISTERCLIENT"_sym, {rt::Value(other)});
    rt::send(*win, "DESTROY"_sym);
    EXPECT_TRUE(rt::access(table, "USED"_sym).logical_value());
    rt::send(table, "UNREGISTERCLIENT"_sym, {rt::Value(other)});
    win = make<GRIDWIN>("GRIDWIN");
    bind();
    rt::send(*win, "DESTROY"_sym);
    EXPECT_FALSE(rt::access(table, "USED"_sym).logical_value());
}

// While a cell is edited its keys are the edit's: the window does not take
// them (nor Esc's release, which closes a dialog window).
TEST_F(Grid, TheKeysOfACellEditAreTheEditsNotTheWindows) {
    bind();
    ui::TBBROWSER& g = grid();
    g.editable = true;
    Dialog d = drive(*win);
    d.focus("BROWSER");
    d.key(gui::VK_HOME);
    rt::send(g, "SETCURRENTCOLUMN"_sym, {rt::Value(2)});  // the name, "Apex Pharma"
    d.key(gui::VK_F2);
    ASSERT_TRUE(g.editing());
    win->kept_key = gui::VK_HOME;  // outside an edit the window keeps Home
    d.key(gui::VK_HOME);
    d.key(gui::VK_DELETE);
    EXPECT_EQ(g.edit_text(), "pex Pharma");
    d.key(gui::VK_ESCAPE);
    EXPECT_FALSE(g.editing());
    EXPECT_TRUE(win->alive());
    EXPECT_EQ(rt::string_or_empty(rt::send(table, "FIELDGET"_sym, {rt::Value("CUNAME"_sym)})).substr(0, 11), "Apex Pharma");
    // Outside the edit the window hears the keys again: Esc closes it.
    d.key(gui::VK_ESCAPE);
    EXPECT_FALSE(win->alive());
}

TEST_F(Grid, TheColumnLayoutIsSavedOnMoveAndResizeAndRestoredAtTheNextBinding) {
    bind("Stock Statement As On 31/03/2024");
    ui::TBBROWSER& g = grid();
    const std::string section = "Stock_Statement__005__BROWSER";
    EXPECT_EQ(g.CSECTIONNAME(), section);
    EXPECT_FALSE(g.ISCOLUMNPOSSAVED());

    // The user drags Amount to the front and widens Name.
    g.user_move_column(3, 1);
    g.user_resize_column(3, 200);  // Name is third now
    EXPECT_EQ(shown_names(), "AMT,CODE,CUNAME,DT,RATE");
    EXPECT_TRUE(g.ISCOLUMNPOSSAVED());
    char amt[32];
    std::snprintf(amt, sizeof amt, "AMT%22s%5dT", "", 10 * char_width());
    EXPECT_EQ(ini(section, "COLS001"), amt);
    EXPECT_EQ(ini(section, "COLS003"), "CUNAME                     200T");
    EXPECT_EQ(ini(section, "FREEZECOLS").substr(0, 15), "FREEZECOLS00000");

    // Another window over the same grid, captioned with a later date,
    // comes back as the user left it.
    rt::send(*win, "DESTROY"_sym);
    rt::send(table, "CLOSE"_sym);
    table = rt::Value(rt::create("TESTCUST"_sym));
    win = make<GRIDWIN>("GRIDWIN");
    bind("Stock Statement AS ON 30/04/2024");
    EXPECT_EQ(grid().CSECTIONNAME(), section);
    EXPECT_EQ(shown_names(), "AMT,CODE,CUNAME,DT,RATE");
    EXPECT_EQ(grid().open_columns()[2]->width, 200);

    // "From" is cut as well, and blindly of case, also inside a word.
    rt::assign(rt::Value(win), "CAPTION"_sym, rt::Value("Sales Register fromage 01/04/2024"));
    EXPECT_EQ(grid().CSECTIONNAME().substr(0, 20), "Sales_Register__005_");
    EXPECT_EQ(grid().INISECTIONNAME().substr(0, 27), "Sales_Register_fromage_01/0");
}

TEST_F(Grid, ClosedColumnsAreSavedAfterTheShownOnesAndSetColumnsDefaultForgetsThem) {
    bind();
    ui::TBBROWSER& g = grid();
    std::string section = g.CSECTIONNAME();
    // A leftover key further down is emptied by the next save.
    rt::send(GOINIFILE, "WRITESTRING"_sym, {rt::Value(section), rt::Value("COLS009"), rt::Value("OLD")});
    rt::send(g, "CLOSECOLUMN"_sym, {rt::Value(2)});
    rt::send(g, "CLOSECOLUMN"_sym, {rt::Value(4)});  // RATE, fourth after the first close
    g.NFCOLS = 2;
    rt::send(g, "COLUMNPOSWIDTHSAVE"_sym, {rt::Value(false), rt::Value(2)});
    std::string flags;
    for (int i = 1; i <= 5; ++i)
        flags += ini(section, "COLS00" + std::to_string(i)).substr(0, 6) +
                 ini(section, "COLS00" + std::to_string(i)).substr(30, 1) + ";";
    EXPECT_EQ(flags, "CODE  T;AMT   T;DT    T;CUNAMEF;RATE  F;");
    EXPECT_EQ(ini(section, "COLS009"), std::string(31, ' '));
    EXPECT_EQ(ini(section, "FREEZECOLS").substr(0, 15), "FREEZECOLS00002");

    // The caption menu's "Set Columns (Default)" keeps only the frozen count.
    rt::send(g, "TBBROWSERSETCOLUMNSDEFAULT"_sym);
    EXPECT_EQ(ini(section, "COLS001"), std::string(31, ' '));
    EXPECT_EQ(ini(section, "FREEZECOLS").substr(0, 15), "FREEZECOLS00002");
    EXPECT_FALSE(g.ISCOLUMNPOSSAVED());
    EXPECT_EQ(ini_text().find("CODE"), std::string::npos);
}

TEST_F(Grid, ARestoreStopsAtABlankKeyAndRefusesANameTheGridLacks) {
    rt::assign(rt::Value(win), "CAPTION"_sym, rt::Value("Customers"));
    std::string section = "Customers_005__BROWSER";
    auto put = [&](const char* key, const std::string& v) {
        rt::send(GOINIFILE, "WRITESTRING"_sym, {rt::Value(section), rt::Value(key), rt::Value(v)});
    };
    put("COLS001", "RATE                        50T");
    put("COLS002", "CODE                        60T");
    put("COLS004", "AMT                         70T");  // past the blank COLS003
    bind();
    EXPECT_EQ(shown_names(), "RATE,CODE");
    EXPECT_EQ(grid().open_columns()[0]->width, 50);

    // A saved name the grid does not have: nothing changes.
    put("COLS001", "NOSUCH                      50T");
    rt::send(*win, "DESTROY"_sym);
    win = make<GRIDWIN>("GRIDWIN");
    bind();
    EXPECT_EQ(shown_names(), "CODE,CUNAME,AMT,DT,RATE");
    int frozen = 0;
    EXPECT_FALSE(grid().restore_layout(frozen));
}

TEST_F(Grid, TheLastColumnGrowsToFillTheDataArea) {
    bind();
    ui::TBBROWSER& g = grid();
    for (gui::BDATACOLUMN* c : g.open_columns()) c->width = 75;
    int area = g.client_size().width;
    ASSERT_GT(area, 5 * 75 + 2);
    rt::send(g, "SETCOLUMNWIDTHTOFIT"_sym, {rt::Value(true)});
    EXPECT_EQ(g.open_columns().back()->width, 75 + area - (375 + 1));  // 375 + 1.5, cut
    // Without the flag the widest column grows.
    for (gui::BDATACOLUMN* c : g.open_columns()) c->width = 75;
    g.open_columns()[1]->width = 100;
    rt::send(g, "SETCOLUMNWIDTHTOFIT"_sym, {rt::Value(false)});
    EXPECT_EQ(g.open_columns()[1]->width, 100 + area - (400 + 1));
}

TEST_F(Grid, SeekingAColumnValue) {
    bind();
    ui::TBBROWSER& g = grid();
    rt::Value gv(&g);
    struct Case {
        const char* what;
        rt::Value value;
        const char* column;
        bool match_case;
        bool exact;
        bool numeric;
        int found;  // 0: not found
    };
    const Case cases[] = {
        {"case-blind from the beginning", rt::Value("ab"), "CUNAME", false, false, false, 2},
        {"case-blind exactly wants the whole value", rt::Value("ab"), "CUNAME", false, true, false, 0},
        {"case-sensitive from the beginning", rt::Value("AB"), "CUNAME", true, false, false, 3},
        {"trailing blanks go when not exact", rt::Value("C004     "), "CODE", true, false, false, 4},
        {"exact keeps the blanks", rt::Value("C004  "), "CODE", true, true, false, 4},
        {"exact wants the blanks", rt::Value("C004"), "CODE", true, true, false, 0},
        {"a date column compares exactly", rt::Value::date(rt::ymd_to_day(2024, 4, 1)), "DT", false, false, false, 1},
        {"a number column compares exactly", rt::Value(300), "AMT", false, false, false, 4},
        {"numeric text finds 0012", rt::Value("12"), "CUNAME", true, true, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::send(table, "GOTOP"_sym);
        rt::Value found = rt::send(g, "SEEKCOLVALUE"_sym,
                                   {c.value, rt::Value(rt::Symbol(c.column)), rt::Value(true), rt::Value(c.match_case),
                                    rt::Value(c.exact), rt::Value(c.numeric)});
        EXPECT_EQ(found.logical_value(), c.found != 0);
        EXPECT_EQ(recno(), c.found ? c.found : 1);
    }
    // Numeric text: 12.0 after 0012, never "  12".
    rt::send(table, "GOTO"_sym, {rt::Value(6)});
    EXPECT_TRUE(rt::send(g, "SEEKCOLVALUE"_sym,
                         {rt::Value("12"), rt::Value("CUNAME"_sym), rt::Value(true), rt::Value(false), rt::Value(true),
                          rt::Value(true)})
                    .logical_value());
    EXPECT_EQ(recno(), 6);
    rt::send(table, "GOTO"_sym, {rt::Value(7)});
    EXPECT_FALSE(rt::send(g, "SEEKCOLVALUE"_sym,
                          {rt::Value("12"), rt::Value("CUNAME"_sym), rt::Value(true), rt::Value(false), rt::Value(true),
                           rt::Value(true)})
                     .logical_value());
    EXPECT_EQ(recno(), 7);  // no wrap-around; back where it began
    // Found without the stay flag: the record stays.
    rt::send(table, "GOTO"_sym, {rt::Value(1)});
    EXPECT_TRUE(
        rt::send(g, "SEEKCOLVALUE"_sym,
                 {rt::Value("Zen"), rt::Value("CUNAME"_sym), rt::Value(false), rt::Value(true), rt::Value(false)})
            .logical_value());
    EXPECT_EQ(recno(), 1);
}

TEST_F(Grid, OrderAndFilterLeaveAScopedOrFilteredServerAlone) {
    bind();
    ui::TBBROWSER& g = grid();
    // A filter of the server's own, or a scope, keeps the dialogs closed.
    rt::send(table, "SETFILTER"_sym, {rt::Value("AMT > 0")});
    EXPECT_TRUE(rt::send(g, "TBFILTER"_sym).logical_value());
    EXPECT_EQ(g.TBFILTERFILTERCOND, "");
    rt::send(table, "SETORDER"_sym, {rt::Value("CU_CODE")});
    rt::send(table, "ORDERSCOPE"_sym, {rt::Value(0), rt::Value("C002")});
    EXPECT_TRUE(rt::send(g, "TBORDER"_sym).logical_value());
}

TEST_F(Grid, ColourConditionsPaintRowsAndOneColumn) {
    bind();
    ui::TBBROWSER& g = grid();
    // The owner's LateCondition and LateBackGround; no other colours.
    rt::Value cond(rt::create("TBCOLORCONDITION"_sym, {rt::Value("Late"), rt::Value(win)}));
    rt::send(rt::access(rt::Value(&g), "COLORCONDITION"_sym), "ADD"_sym, {cond});
    EXPECT_TRUE(rt::access(cond, "FOREGROUND"_sym).is_nil());
    gui::BDATACOLUMN* code = g.open_columns()[0];
    rt::send(table, "GOTO"_sym, {rt::Value(2)});  // 150
    EXPECT_TRUE(g.cell_colors(*code).from_condition);
    EXPECT_EQ(g.cell_colors(*code).background, gui::rgb(255, 0, 0));
    rt::send(table, "GOTO"_sym, {rt::Value(1)});  // 50
    EXPECT_FALSE(g.cell_colors(*code).from_condition);
}

TEST_F(Grid, TheCreditNotePresetTintsRowsByEditionAndSeries) {
    // A detail table of the second edition in an array server.
    rt::Value s(
        rt::create("BARRAYSERVER"_sym,
                   {rt::Value(rt::Array{
                       rt::Value(rt::Array{rt::Value("TYPE"), rt::Value("C"), rt::Value(1), rt::Value(0)}),
                       rt::Value(rt::Array{rt::Value("CNSERIES"), rt::Value("C"), rt::Value(1), rt::Value(0)}),
                       rt::Value(rt::Array{rt::Value("CDINVSSR"), rt::Value("C"), rt::Value(1), rt::Value(0)}),
                       rt::Value(rt::Array{rt::Value("CDINVNO"), rt::Value("C"), rt::Value(6), rt::Value(0)}),
                       rt::Value(rt::Array{rt::Value("CDRTTYPE"), rt::Value("C"), rt::Value(1), rt::Value(0)})})}));
    auto line = [](const char* type, const char* series, const char* invs, const char* invno, const char* rt_type) {
        return rt::Value(
            rt::Array{rt::Value(type), rt::Value(series), rt::Value(invs), rt::Value(invno), rt::Value(rt_type)});
    };
    rt::send(s, "USE"_sym,
             {rt::Value(rt::Array{line("M", "S", "A", "000123", "M"), line("C", "t", "", "", "C"),
                                  line("C", "S", "", "", "C")})});
    GOQXCONST = rt::Value(rt::create("QXCONSTCLASS"_sym));
    GOSYSCONST = rt::Value(rt::create("SYSCONSTCLASS"_sym, {rt::Value("QX")}));
    ui::TBBROWSER& g = grid();
    rt::send(g, "USE"_sym, {s});
    // The preset reads the lines by the note details' fields of each edition.
    const ui::TBBROWSER::NoteLineFields second{&names::C_CNDTL::Fld::TYPE, &names::C_CNDTL::Fld::CNSERIES,
                                               &names::C_CNDTL::Fld::CDINVSSR, &names::C_CNDTL::Fld::CDINVNO,
                                               &names::C_CNDTL::Fld::CDRTTYPE};
    const ui::TBBROWSER::NoteLineFields first{&names::CRDRDTL::Fld::CDTYPE, &names::CRDRDTL::Fld::CDSERIES,
                                              &names::CRDRDTL::Fld::CDSICMSR, &names::CRDRDTL::Fld::CDSICMNO,
                                              &names::CRDRDTL::Fld::CDRTTYPE};
    g.ADDCRDRDTLBROWSERCOLORS({rt::Value("S"), rt::Value(2)}, second, first);
    EXPECT_EQ(g.current_mode, "CELL"_sym);
    auto colours = [&](int rec) {
        rt::send(s, "GOTO"_sym, {rt::Value(rec)});
        gui::BDATACOLUMN* c1 = ui::as<gui::BDATACOLUMN>(rt::send(g, "GETCOLUMN"_sym, {rt::Value(1)}));
        gui::BDATACOLUMN* c2 = ui::as<gui::BDATACOLUMN>(rt::send(g, "GETCOLUMN"_sym, {rt::Value(2)}));
        return std::make_pair(g.cell_colors(*c1).background, g.cell_colors(*c2).background);
    };
    const gui::ColorRef red = gui::rgb(255, 185, 170), blue = gui::rgb(201, 220, 250), green = gui::rgb(215, 255, 174);
    // Line 1 is tied to an invoice (blue), of return type M (green in column 2).
    EXPECT_EQ(colours(1).first, blue);  // series S, type M: not red
    EXPECT_EQ(colours(1).second, green);
    EXPECT_NE(colours(2).first, red);  // series t
    EXPECT_EQ(colours(3).first, red);  // series S, type C
    EXPECT_NE(colours(3).second, green);
}

TEST_F(Grid, AFilteredArrayCopiesChosenRowsWithTheirRecordNumbers) {
    rt::Value copy(rt::create("FILTERARRAYSERVER"_sym, {table}));
    EXPECT_EQ(rt::access(copy, "FCOUNT"_sym).as_long(), 7);
    // Nothing collected: an empty grid, the table at its end.
    rt::send(copy, "USEREC"_sym);
    rt::send(copy, "POSITIONSERVER"_sym);
    EXPECT_TRUE(rt::access(table, "EOF"_sym).logical_value());
    EXPECT_EQ(rt::access(copy, "RECNOOFSERVER"_sym).as_long(), 0);

    for (int rec : {2, 4}) {
        rt::send(table, "GOTO"_sym, {rt::Value(rec)});
        rt::send(copy, "ADDREC"_sym);
    }
    rt::send(copy, "USEREC"_sym);
    rt::send(copy, "GOBOTTOM"_sym);
    // The copy's columns bear the file's column names.
    EXPECT_EQ(rt::string_or_empty(rt::send(copy, "FIELDGET"_sym, {rt::Value("NAME"_sym)})).substr(0, 2), "AB");
    EXPECT_EQ(rt::access(copy, "RECNOOFSERVER"_sym).as_long(), 4);
    rt::send(table, "GOTOP"_sym);
    rt::send(copy, "POSITIONSERVER"_sym);
    EXPECT_EQ(recno(), 4);
    // At the table's end ADDREC takes the phantom record.
    rt::send(table, "GOTO"_sym, {rt::Value(9)});
    rt::send(copy, "ADDREC"_sym);
    rt::send(copy, "USEREC"_sym);
    rt::send(copy, "GOBOTTOM"_sym);
    EXPECT_EQ(rt::access(copy, "RECNOOFSERVER"_sym).as_long(), 9);

    // The array's own orders, listed as a table's would be.
    rt::Value m(rt::create(
        "MRWLBARRAYSERVER"_sym,
        {rt::Value(rt::Array{rt::Value(rt::Array{rt::Value("K"), rt::Value("C"), rt::Value(3), rt::Value(0)})})}));
    EXPECT_TRUE(rt::send(m, "INDEXLISTARRAY"_sym).array_value().empty());
    rt::send(m, "CREATEORDER"_sym, {rt::Value("K1")});
    rt::send(m, "CREATEORDER"_sym, {rt::Value("K2"), rt::Value(true)});
    rt::Array list = rt::send(m, "INDEXLISTARRAY"_sym).array_value();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(rt::string_or_empty(list.get(1).array_value().get(1)), "001");
    EXPECT_EQ(rt::string_or_empty(list.get(1).array_value().get(2)), "K1Ascending");
    EXPECT_EQ(rt::string_or_empty(list.get(2).array_value().get(2)), "K2Descending");
}

TEST_F(Grid, ARecordNumberArrayMovesItsTableWithIt) {
    rt::Value a(rt::create("TBARRAYSERVER"_sym, {table}));
    // The records whose amount is above 60, from C002 on.
    rt::send(table, "SETORDER"_sym, {rt::Value("CU_CODE")});
    rt::send(a, "FILL"_sym,
             {rt::Value("C002"), rt::Value(), rt::Value(rt::make_block([](rt::Args x) {
                  return rt::Value(rt::send(x[0], "FIELDGET"_sym, {rt::Value("AMT"_sym)}).number_value() > 60);
              }))});
    EXPECT_EQ(rt::access(a, "LASTREC"_sym).as_long(), 3);
    EXPECT_EQ(recno(), 2);  // the first row's record
    rt::send(a, "SKIP"_sym, {rt::Value(1)});
    EXPECT_EQ(recno(), 4);
    EXPECT_EQ(rt::send(a, "FIELDGET"_sym, {rt::Value("NRECNO"_sym)}).as_long(), 4);
    EXPECT_EQ(rt::string_or_empty(rt::access(a, "CODE"_sym)), "C004  ");  // the table's field
    rt::assign(a, "ATTECHEDRECNO"_sym, rt::Value(8));
    EXPECT_EQ(recno(), 8);
    rt::assign(a, "ATTECHEDRECNO"_sym, rt::Value(1));  // not in the array: its last row
    EXPECT_EQ(recno(), 8);
    EXPECT_EQ(rt::access(a, "ATTECHEDRECNO"_sym).as_long(), 8);

    // A while block that never ends stops when the table no longer moves.
    rt::send(a, "FILL"_sym,
             {rt::Value(), rt::Value(rt::make_block([](rt::Args x) { return rt::Value(x[7].as_long() != 8); }))});
    EXPECT_EQ(rt::access(a, "LASTREC"_sym).as_long(), 8);
}

// A fill without conditions, sent by a stored text, over a table long enough
// that its walk outlasts the run's time bound many times: the bound stops it
// inside the walk (the walk evaluated no text, so nothing looked at the
// run's time and the one call went on to the table's end whatever its
// length). The array server's rows are the run's to put back.
TEST_F(Grid, AFillWithoutConditionsMeetsTheRunsTimeBound) {
    constexpr int kRows = 300000;
    for (int i = 0; i < kRows; ++i) rt::send(table, "APPEND"_sym);
    rt::send(table, "COMMITANDUNLOCK"_sym);
    rt::Value a(rt::create("TBARRAYSERVER"_sym, {table}));
    rt::send(a, "FILL"_sym);  // the program's own fill is not bounded
    const long rows = rt::access(a, "LASTREC"_sym).as_long();
    ASSERT_GT(rows, kRows);
    rt::dyn::PrivateFrame frame;
    frame.declare("OA"_sym, a);
    rt::StoredBoundsScope bounds({.memory = size_t(256) << 20, .time = std::chrono::milliseconds(1)});
    rt::CompileOptions o;
    o.stored = rt::stored_origin("print format 3, block Lines");
    const rt::Ref<rt::Block> fill = rt::compile("OA:FILL()", o);
    rt::Error stopped;
    try {
        fill->eval({});
    } catch (const rt::Error& e) {
        stopped = e;
    }
    EXPECT_EQ(stopped.gencode, rt::EG_LIMIT) << stopped.description;
    EXPECT_NE(stopped.description.find("print format 3, block Lines"), std::string::npos) << stopped.description;
    EXPECT_EQ(rt::access(a, "LASTREC"_sym).as_long(), rows);
}

TEST_F(Grid, TheCaptionMenuSendsItsCommandsToTheGrid) {
    bind();
    ui::TBBROWSER& g = grid();
    gui::MENU* menu = ui::as<gui::MENU>(g.context_menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->item(16189)->caption, "Set Columns");
    EXPECT_EQ(menu->item(16186)->name, "TBBROWSERFILTER"_sym);
    EXPECT_TRUE(menu->item(16186)->enabled);
}

// ---- the search, order and filter dialogs ------------------------------------------

namespace {

// The codes of the rows the table shows, in its order.
std::string codes_of(const rt::Value& t) {
    std::string s;
    rt::send(t, "GOTOP"_sym);
    while (!rt::is_true(rt::access(t, "EOF"_sym))) {
        s += (s.empty() ? "" : ",") +
             rt::rtrim(rt::string_or_empty(rt::send(t, "FIELDGET"_sym, {rt::Value("CODE"_sym)})));
        rt::send(t, "SKIP"_sym, {rt::Value(1)});
    }
    return s;
}

}  // namespace

TEST_F(Grid, TheSearchDialogFindsEachMatchInTurnThenCloses) {
    bind();
    ui::TBBROWSER& g = grid();
    rt::send(g, "SETCURRENTCOLUMN"_sym, {rt::Value(2)});  // Name
    std::vector<std::pair<int, std::string>> seen;
    robot.on_modal(Match::cls("BROWSERSEARCHWINDOW"), [&](Dialog& d) {
        EXPECT_EQ(d.window().caption(), "Search");
        EXPECT_EQ(d.control("LSENSITIVE").caption().substr(0, 15), "Case Sensitive ");
        EXPECT_FALSE(d.control("CTEXT").visible());
        d.set("UVALUE", "ab");
        d.click("LEXACT");  // a prefix, in any case
        for (int i = 0; i < 4; ++i) {
            d.click("PUSHOKBUTTON");
            seen.emplace_back(recno(), d.control("CTEXT").caption());
        }
        EXPECT_FALSE(d.control("UVALUE").enabled());
        EXPECT_TRUE(d.control("CTEXT").visible());
        d.click("PUSHOKBUTTON");
    });
    rt::send(table, "GOTO"_sym, {rt::Value(6)});
    EXPECT_TRUE(rt::is_true(rt::send(g, "TBSEARCH"_sym)));
    EXPECT_TRUE(robot.all_expectations_met());
    const std::vector<std::pair<int, std::string>> want = {{2, "Search Next Value"},
                                                           {3, "Search Next Value"},
                                                           {4, "Search Next Value"},
                                                           {4, "No More Search Value found"}};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(recno(), 4);

    // Nothing found at the first search: the table goes back where it was;
    // the next OK closes. An empty value does nothing.
    robot.on_modal(Match::cls("BROWSERSEARCHWINDOW"), [&](Dialog& d) {
        d.click("PUSHOKBUTTON");
        EXPECT_EQ(d.control("CTEXT").caption(), "");
        d.set("UVALUE", "Nobody");
        d.click("PUSHOKBUTTON");
        EXPECT_EQ(d.control("CTEXT").caption(), "Search Value Not found");
        EXPECT_EQ(recno(), 5);
        d.click("PUSHOKBUTTON");
        EXPECT_FALSE(d.is_open());
    });
    rt::send(table, "GOTO"_sym, {rt::Value(5)});
    rt::send(g, "TBSEARCH"_sym);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(recno(), 5);

    // Digits and a point search a text column as a number: 12 finds "0012".
    robot.on_modal(Match::cls("BROWSERSEARCHWINDOW"), [&](Dialog& d) {
        d.set("UVALUE", "12.00");
        d.click("PUSHOKBUTTON");
        EXPECT_EQ(recno(), 5);
        d.click("PUSHEXITBUTTON");
    });
    rt::send(g, "TBSEARCH"_sym);
    EXPECT_TRUE(robot.all_expectations_met());
}

TEST_F(Grid, TheOrderDialogSwitchesOrdersAndCreatesOrdersOnTheColumn) {
    bind();
    ui::TBBROWSER& g = grid();
    rt::send(table, "SETORDER"_sym, {rt::Value("CU_QTY")});
    rt::send(g, "SETCURRENTCOLUMN"_sym, {rt::Value(3)});  // Amount
    std::vector<std::string> offered;
    auto choose = [&](const std::string& item) {
        robot.on_modal(Match::cls("BROWSERORDERWINDOW"), [&, item](Dialog& d) {
            EXPECT_EQ(d.window().caption(), "Select Order");
            offered.clear();
            if (auto* combo = dynamic_cast<gui::LISTBOX*>(&d.control("NEWORDER")))
                for (const auto& it : combo->items()) offered.push_back(it.text);
            d.select("NEWORDER", item);
            d.click("PUSHOKBUTTON");
        });
        rt::send(g, "TBORDER"_sym);
        EXPECT_TRUE(robot.all_expectations_met()) << item;
    };
    choose("AMT2 => Amount Descending");
    EXPECT_EQ(offered, (std::vector<std::string>{"CU_CODE => Code", "CU_NAME => UPPER(Name)",
                                                 "CU_QTY => STR(QTY,5) (DEFAULT ORDER)", "AMT1 => Amount Ascending",
                                                 "AMT2 => Amount Descending"}));
    EXPECT_EQ(g.TBORDERINDEXORDER, "CU_QTY");
    // Equal keys of a descending order come last record first.
    EXPECT_EQ(codes_of(table), "C004,C002,C008,C001,C003,C007,C006,C005");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir.str()) / "AMT2.CDX") ||
                std::filesystem::exists(std::filesystem::path(dir.str()) / "amt2.cdx"));

    // Back to the order that was in force: the default is forgotten.
    choose("CU_CODE => Code");
    EXPECT_EQ(g.TBORDERINDEXORDER, "CU_QTY");
    choose("CU_QTY => STR(QTY,5) (DEFAULT ORDER)");
    EXPECT_EQ(g.TBORDERINDEXORDER, "");
    EXPECT_EQ(rt::string_or_empty(rt::send(table, "ORDERINFO"_sym, {rt::Value(5)})), "CU_QTY");
}

TEST_F(Grid, AnOrderThatCannotBeCreatedIsReportedAndTheOrderStays) {
    bind();
    ui::TBBROWSER& g = grid();
    rt::send(table, "SETORDER"_sym, {rt::Value("CU_CODE")});
    rt::send(g, "SETCURRENTCOLUMN"_sym, {rt::Value(3)});  // Amount
    // A folder where the order's index file would go.
    std::filesystem::create_directory(std::filesystem::path(dir.str()) / "AMT1.CDX");
    robot.on_modal(Match::cls("BROWSERORDERWINDOW"), [&](Dialog& d) {
        d.select("NEWORDER", "AMT1 => Amount Ascending");
        robot.answer_box(Match::cls("TBERRORBOX").text("The order AMT1 could not be created."), "&Ok");
        d.click("PUSHOKBUTTON");
    });
    rt::send(g, "TBORDER"_sym);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(rt::string_or_empty(rt::send(table, "ORDERINFO"_sym, {rt::Value(5)})), "CU_CODE");
    EXPECT_EQ(g.TBORDERINDEXORDER, "");
    EXPECT_EQ(codes_of(table), "C001,C002,C003,C004,C005,C006,C007,C008");
}

// A key typed into a full edit of the column's width is refused with a
// beep, as each such key is, and no box; typed over the selection, or in
// overwrite mode over the character at the caret, it is taken. A text
// pasted too wide for the field is refused with the field spec's message,
// once; nothing is cut quietly.
TEST_F(Grid, TheSearchDialogRefusesAValueTooWideForTheField) {
    bind();
    ui::TBBROWSER& g = grid();
    rt::send(g, "SETCURRENTCOLUMN"_sym, {rt::Value(1)});
    const int len = static_cast<int>(rt::access(rt::send(g, "FIELDSPECOFTHECOLUMN"_sym), "LENGTH"_sym).as_long());
    ASSERT_GT(len, 0);
    const std::string typed(static_cast<size_t>(len), 'C');
    const std::string message = "Value is longer than " + std::to_string(len);
    robot.on_modal(Match::cls("BROWSERSEARCHWINDOW"), [&](Dialog& d) {
        d.set("UVALUE", typed);
        auto& edit = dynamic_cast<gui::EDIT&>(d.control("UVALUE"));
        edit.set_selection(len, len);
        const int beeps = robot.backend().beeps;
        d.type("XYZ");
        EXPECT_EQ(robot.backend().beeps, beeps + 3);
        EXPECT_EQ(edit.text_value(), typed);
        EXPECT_EQ(d.focus_name(), "UVALUE");
        // Over the selection (its places kept, in the edit's picture), and
        // in overwrite mode at the caret.
        edit.set_selection(0, 2);
        d.type("A");
        EXPECT_EQ(edit.text_value(), "A " + typed.substr(2));
        d.key(gui::VK_INSERT);
        edit.set_selection(0, 0);
        d.type("BD");
        EXPECT_EQ(edit.text_value(), "BD" + typed.substr(2));
        d.key(gui::VK_INSERT);
        // Pasted past the field's width: told once, the text as it was.
        robot.backend().set_clipboard_text("0123456789012345678901234567890123456789");
        edit.set_selection(len - 1, len - 1);
        robot.answer_box(Match::cls("TBERRORBOX").text(message), "&Ok");
        EXPECT_FALSE(edit.paste());
        EXPECT_TRUE(robot.all_expectations_met());
        EXPECT_EQ(edit.text_value(), "BD" + typed.substr(2));
        d.click("PUSHEXITBUTTON");
    });
    rt::send(g, "TBSEARCH"_sym);
    EXPECT_TRUE(robot.all_expectations_met());

    // The filter dialog's edits the same.
    robot.on_modal(Match::cls("BROWSERFILTERWINDOW"), [&](Dialog& d) {
        d.set("UVALUE1", typed);
        auto& edit = dynamic_cast<gui::EDIT&>(d.control("UVALUE1"));
        edit.set_selection(len, len);
        const int beeps = robot.backend().beeps;
        d.type("Y");
        EXPECT_EQ(robot.backend().beeps, beeps + 1);
        EXPECT_EQ(edit.text_value(), typed);
        d.click("PUSHEXITBUTTON");
    });
    rt::send(g, "TBFILTER"_sym);
    EXPECT_TRUE(robot.all_expectations_met());
}

TEST_F(Grid, TheFilterDialogRestrictsTheRowsAndClears) {
    bind();
    ui::TBBROWSER& g = grid();
    auto filter = [&](int column, const char* from, const char* to, bool untick_exact) {
        rt::send(g, "SETCURRENTCOLUMN"_sym, {rt::Value(column)});
        robot.on_modal(Match::cls("BROWSERFILTERWINDOW"), [&](Dialog& d) {
            EXPECT_EQ(d.window().caption(), "Filter");
            d.set("UVALUE1", from);
            d.set("UVALUE2", to);
            if (untick_exact) d.click("LEXACT");
            d.click("PUSHOKBUTTON");
        });
        rt::send(g, "TBFILTER"_sym);
        EXPECT_TRUE(robot.all_expectations_met()) << from;
        return codes_of(table);
    };
    rt::send(table, "SETORDER"_sym, {rt::Value("CU_CODE")});
    // A letter contained anywhere, in either case.
    EXPECT_EQ(filter(2, "a", "", true), "C001,C002,C003,C004");
    EXPECT_FALSE(g.TBFILTERFILTERCOND.empty());
    // Between two amounts, and one amount.
    EXPECT_EQ(filter(3, "50", "150", false), "C001,C002,C008");
    EXPECT_EQ(filter(3, "300", "300", false), "C004");
    // A quote in the value is text like any other.
    EXPECT_EQ(filter(2, "O\"Neil's", "", true), "");
    // So is a value written to end the text and call a routine: it stays
    // one value of the condition, and nothing runs.
    std::ofstream(dir.file("V.TXT")) << "kept";
    for (const char* typed : {"a\"+FErase('V.TXT')+\"", "a\"), FErase('V.TXT'), (\"", "a'+FErase(\"V.TXT\")+'"}) {
        EXPECT_EQ(filter(2, typed, "", true), "") << typed;
        EXPECT_EQ(filter(2, typed, typed, false), "") << typed;
        EXPECT_TRUE(dir.exists("V.TXT")) << typed;
    }
    // A from value alone with Exact: from that value on.
    EXPECT_EQ(filter(2, "abc Traders", "", false), "C001,C002,C003,C008");
    EXPECT_EQ(filter(2, "abc Traders", "ABC TRADERS", false), "C002");
    // Both empty: the filter is gone.
    EXPECT_EQ(filter(2, "", "", false), "C001,C002,C003,C004,C005,C006,C007,C008");
    EXPECT_EQ(g.TBFILTERFILTERCOND, "");
}

TEST_F(Grid, AColumnThatIsNoFieldCannotBeFiltered) {
    rt::send(grid(), "USEWITHFS"_sym,
             {table, rt::Value(), rt::Value(), rt::Value(),
              rt::Value(rt::Array{row("Code", "CODE", 6),
                                  rt::Value(rt::Array{rt::Value("Twice"),
                                                      rt::Value(rt::make_block([](rt::Args) { return rt::Value(2); })),
                                                      rt::Value(8)})})});
    rt::send(*win, "SHOW"_sym);
    rt::send(grid(), "SETCURRENTCOLUMN"_sym, {rt::Value(2)});
    robot.answer_box(Match::cls("TBINFOBOX").text("Filter Not Possible on this column"), "&Ok");
    rt::send(grid(), "TBFILTER"_sym);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(rt::access(table, "FILTER"_sym).is_empty());
}

// A column whose name is code (an array server's structure read from a
// definition, say) is neither ordered nor filtered on: the dialogs name it
// and nothing of it runs.
TEST_F(Grid, AColumnWhoseNameIsCodeIsNeitherOrderedNorFiltered) {
    const std::string marker = dir.file("MARKER.TXT");
    const std::string name = "N')+MEMOWRIT('" + marker + "','x')+('";
    rt::Value m(rt::create(
        "MRWLBARRAYSERVER"_sym,
        {rt::Value(rt::Array{rt::Value(rt::Array{rt::Value(name), rt::Value("C"), rt::Value(10), rt::Value(0)})})}));
    for (const char* v : {"Kiran", "Asha"}) {
        rt::send(m, "APPEND"_sym);
        rt::send(m, "FIELDPUT"_sym, {rt::Value(rt::Symbol(name)), rt::Value(v)});
    }
    rt::send(grid(), "USEWITHFS"_sym,
             {m, rt::Value(), rt::Value(), rt::Value(), rt::Value(rt::Array{row("Name", name.c_str(), 10)})});
    rt::send(*win, "SHOW"_sym);
    rt::send(grid(), "SETCURRENTCOLUMN"_sym, {rt::Value(1)});
    const std::string upper = rt::upper(name);
    robot.on_modal(Match::cls("BROWSERORDERWINDOW"), [&](Dialog& d) {
        d.select("NEWORDER", upper + "1 => Name Ascending");
        robot.answer_box(Match::cls("TBERRORBOX").text("The order " + upper + "1 could not be created."), "&Ok");
        d.click("PUSHOKBUTTON");
    });
    rt::send(grid(), "TBORDER"_sym);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(rt::access(m, "ORDERCOUNT"_sym).as_long(), 0);
    robot.on_modal(Match::cls("BROWSERFILTERWINDOW"), [&](Dialog& d) {
        d.set("UVALUE1", "K");
        robot.answer_box(Match::cls("TBERRORBOX").text("Filter Not Possible on this column: " + upper), "&Ok");
        d.click("PUSHOKBUTTON");
    });
    rt::send(grid(), "TBFILTER"_sym);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(Grid, TheDialogsWorkOnAnArrayServer) {
    rt::Value m(rt::create(
        "MRWLBARRAYSERVER"_sym,
        {rt::Value(rt::Array{rt::Value(rt::Array{rt::Value("NAME"), rt::Value("C"), rt::Value(10), rt::Value(0)}),
                             rt::Value(rt::Array{rt::Value("AMT"), rt::Value("N"), rt::Value(6), rt::Value(0)})})}));
    const std::pair<const char*, int> rows[] = {{"Kiran", 30}, {"Asha", 10}, {"Ravi", 20}};
    for (const auto& [name, amt] : rows) {
        rt::send(m, "APPEND"_sym);
        rt::send(m, "FIELDPUT"_sym, {rt::Value("NAME"_sym), rt::Value(name)});
        rt::send(m, "FIELDPUT"_sym, {rt::Value("AMT"_sym), rt::Value(amt)});
    }
    rt::send(m, "CREATEORDER"_sym, {rt::Value("Server:FieldGet('NAME')")});
    rt::send(m, "CREATEORDER"_sym, {rt::Value("NAME"), rt::Value(true)});
    rt::send(m, "SETORDER"_sym, {rt::Value(1)});
    ui::TBBROWSER& g = grid();
    rt::send(g, "USEWITHFS"_sym,
             {m, rt::Value(), rt::Value(), rt::Value(),
              rt::Value(rt::Array{row("Name", "NAME", 10), row("Amount", "AMT", 6)})});
    rt::send(*win, "SHOW"_sym);
    auto names = [&m]() {
        std::string s;
        rt::send(m, "GOTOP"_sym);
        while (!rt::is_true(rt::access(m, "EOF"_sym))) {
            s += (s.empty() ? "" : ",") +
                 rt::rtrim(rt::string_or_empty(rt::send(m, "FIELDGET"_sym, {rt::Value("NAME"_sym)})));
            rt::send(m, "SKIP"_sym, {rt::Value(1)});
        }
        return s;
    };
    auto order = [&](const std::string& item) {
        robot.on_modal(Match::cls("BROWSERORDERWINDOW"), [&, item](Dialog& d) {
            d.select("NEWORDER", item);
            d.click("PUSHOKBUTTON");
        });
        rt::send(g, "TBORDER"_sym);
        EXPECT_TRUE(robot.all_expectations_met()) << item;
        return names();
    };
    rt::send(g, "SETCURRENTCOLUMN"_sym, {rt::Value(2)});  // Amount
    EXPECT_EQ(order("002 => NAMEDescending"), "Ravi,Kiran,Asha");
    EXPECT_EQ(rt::access(m, "ORDERCOUNT"_sym).as_long(), 2);
    // The column's order is made once and found again the next time.
    EXPECT_EQ(order("AMT1 => Amount Ascending"), "Asha,Ravi,Kiran");
    EXPECT_EQ(order("001 => Server:FieldGet('NAME')Ascending (DEFAULT ORDER)"), "Asha,Kiran,Ravi");
    EXPECT_EQ(order("AMT1 => Amount Ascending"), "Asha,Ravi,Kiran");
    EXPECT_EQ(rt::access(m, "ORDERCOUNT"_sym).as_long(), 3);

    // A filter through the array server's field reads.
    rt::send(g, "SETCURRENTCOLUMN"_sym, {rt::Value(1)});
    robot.on_modal(Match::cls("BROWSERFILTERWINDOW"), [&](Dialog& d) {
        d.set("UVALUE1", "r");
        d.click("LEXACT");
        d.click("PUSHOKBUTTON");
    });
    rt::send(g, "TBFILTER"_sym);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(names(), "Ravi,Kiran");
}

namespace {

std::string run_python(const std::string& script, const std::string& arg) {
    std::string out;
    FILE* p = popen(("/usr/bin/python3 -c \"" + script + "\" " + arg).c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

}  // namespace

// The grid's rows in a workbook, read back by openpyxl: the captions first,
// codes that look like numbers kept as texts, empty amounts empty but in
// their number format, dates as dates, the refused row's text in its first
// cell alone, the footers after one empty row; an older file is replaced.
TEST_F(Grid, TheRowsGoIntoAWorkbookWithCaptionsAndFooters) {
    bind();
    ui::TBBROWSER& g = grid();
    g.open_columns()[2]->footer = rt::Value("Total");
    std::ofstream(dir.file("cust.xlsx")) << "an older file";
    std::vector<int> pointers;
    rt::Value test(rt::make_block([](rt::Args b) {
        return rt::Value(rt::rtrim(rt::string_or_empty(rt::send(b[0], "FIELDGET"_sym, {rt::Value("CODE"_sym)}))) != "C003");
    }));
    rt::Value other(rt::make_block([&pointers](rt::Args b) {
        rt::Value p = rt::access(b[1], "POINTER"_sym);
        pointers.push_back(p.is_object() ? static_cast<int>(rt::access(p, "KIND"_sym).as_long()) : -1);
        return rt::Value("-- left out --");
    }));
    EXPECT_TRUE(rt::is_true(rt::send(g, "BBEXPORTXL"_sym, {rt::Value("cust"), test, other, rt::Value(true)})));
    EXPECT_EQ(pointers, (std::vector<int>{gui::kPointerHourglass}));
    rt::Value after = rt::access(rt::Value(win), "POINTER"_sym);
    EXPECT_EQ(rt::access(after, "KIND"_sym).as_long(), gui::kPointerNormal);
    EXPECT_EQ(recno(), 1);  // the server back on its first row
    const std::string out = run_python(
        "import openpyxl,sys\n"
        "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
        "print(ws.max_row, ws.max_column)\n"
        "for r in (1,2,4,6,8,11):\n"
        "  print('|'.join('' if c.value is None else (c.value.strftime('%d/%m/%Y') if hasattr(c.value,'strftime') else "
        "repr(c.value)) for c in ws[r]))\n"
        "print(ws['E6'].number_format, ws['D2'].number_format, ws['C11'].font.name, ws['C11'].font.sz)\n",
        dir.file("cust.xlsx"));
    EXPECT_EQ(out,
              "11 5\n"
              "'Character6'|'Name'|'Amount'|'Date'|'Rate'\n"
              "'C001  '|'Apex Pharma                   '|50|01/04/2024|\n"
              "'-- left out --'||||\n"
              "'C005  '|'0012                          '||01/04/2024|\n"
              "'C007  '|'  12                          '||01/04/2024|\n"
              "||'Total'||\n"
              "0.00 dd/mm/yyyy Courier New 10.0\n");
}

// The tables' column sets and computed columns in the program's grid,
// driven by the robot: the party columns over the customer master, a
// stock-line view's columns read from its related tables, and a date typed
// into a grid cell of the batch table.
#include <gtest/gtest.h>

#include <functional>

#include "platform/gui/robot.h"
#include "platform/runtime/date.h"
#include "settings/inifile.h"
#include "tables/testkit.h"
#include "ui/framework/dialogwin.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/register.h"
#include "ui/windecl.h"

namespace grc = names::ui_grid::cls;

using namespace tablestest;
using rt::Value;

namespace {

// A dialog holding one grid, which also answers the grid's cell-edit events. The row lock is taken
// and released here, on the same server the grid shows, so rows must be set before a cell is
// edited.
class TABLEGRIDWIN : public ui::TBDIALOGWINDOW {
    RT_CLASS(TABLEGRIDWIN)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a, false);
        finish(kWindow, a);
        return rt::Value();
    }
    rt::Value rows;  // the grid's table
    ui::TBBROWSER& grid() { return *dynamic_cast<ui::TBBROWSER*>(ui::control(*this, "ODCBROWSER"_sym).object_value()); }
    // A value about to be stored takes the row's lock (refused when another
    // station holds it); the stored row lets it go.
    rt::Value CELLEDIT(rt::Args a) {
        // An argument that is not a cell-edit event is answered with NIL and touches no lock.
        auto* e = a[0].is_object() ? dynamic_cast<gui::CELLEDITEVENT*>(a[0].object_value()) : nullptr;
        if (!e) return rt::Value();
        // The answer of RLOCK is passed on as the answer to the event: false refuses the store and
        // leaves the cell's edit open, as the last test checks.
        if (e->EDITMODE == 5) return rt::send(rows, "RLOCK"_sym);
        if (e->EDITMODE == 7) rt::send(rows, "UNLOCK"_sym);
        return rt::Value(true);
    }
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCBROWSER", &grc::TBBROWSER, gui::ControlKind::Custom, "", {5, 5, 400, 120}, 0, "Browser"},
    };
    static constexpr ui::WindowDecl kWindow{"TableGridWin", {0, 0, 410, 130}, "Rows", {"MS Shell Dlg", 8}, kControls};
};

}  // namespace

const rt::Class& TABLEGRIDWIN::static_class() {
    // CELLEDIT is registered by name so that it can be reached as a message. The class must be
    // built before SetUp creates the window by name.
    static const rt::Class& c =
        ui::window_class<TABLEGRIDWIN>("TABLEGRIDWIN", ui::TBDIALOGWINDOW::static_class(), TABLEGRIDWIN::kWindow)
            .method("CELLEDIT", &TABLEGRIDWIN::CELLEDIT)
            .build();
    return c;
}

namespace {

class TableGrids : public TablesFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<TABLEGRIDWIN> win;

    void SetUp() override {
        // The base fixture goes first, since the path of the settings file is made from its dir.
        // Classes are registered before rt::create asks for them by name. The window is created
        // here but not shown; bind shows it once the grid has a table.
        TablesFixture::SetUp();
        ui::register_classes();
        INIFILESPEC::static_class();
        TABLEGRIDWIN::static_class();
        GOMAINWINDOW = Value();
        GOINIFILE = Value(rt::create("INIFILESPEC"_sym, {Value(dir.win() + "MRWLAPP.INI")}));
        win = rt::ref_cast<TABLEGRIDWIN>(rt::create("TABLEGRIDWIN"_sym));
    }
    void TearDown() override {
        // The window goes before the base fixture is taken down, and GOINIFILE is emptied so that
        // no settings object outlives the test in the global.
        if (win && win->alive()) rt::send(*win, "DESTROY"_sym);
        GOINIFILE = Value();
        TablesFixture::TearDown();
    }
    ui::TBBROWSER& grid() { return win->grid(); }
    void bind(const rt::Ref<DBFSERVER>& server, const rt::Array& columns) {
        // Set before the grid gets the server, so that CELLEDIT locks rows of the table on view. A
        // test may call bind again on the same window to change the columns, as the first test
        // does.
        win->rows = Value(server);
        rt::send(grid(), "USEWITHFS"_sym, {Value(server), Value(), Value(), Value(), Value(columns)});
        rt::send(*win, "SHOW"_sym);
    }
    // The shown rows' cells of the columns asked for (1-based), trimmed, "|"-joined.
    std::vector<std::string> rows(std::initializer_list<size_t> cols) {
        std::vector<std::string> out;
        for (const auto& row : grid().shown_texts()) {
            std::string line;
            bool first = true;
            for (size_t c : cols) {
                // Column numbers count from 1 and the row's cells from 0. The separator is written
                // even next to a blank cell, so two blank columns followed by B9 give "||B9". A
                // column past the row's end makes at() throw instead of reading outside the row.
                line += (first ? "" : "|") + rt::alltrim(row.at(c - 1));
                first = false;
            }
            out.push_back(line);
        }
        return out;
    }
    std::vector<std::string> captions() {
        std::vector<std::string> out;
        for (gui::BDATACOLUMN* c : grid().open_columns()) out.push_back(ui::CAPTIONASTEXT(*c));
        return out;
    }
    // The grid takes a column as a triple: caption, field as a symbol, width.
    static Value column(const char* caption, const char* field, int width) {
        return Value(rt::Array{Value(caption), Value(rt::Symbol(field)), Value(width)});
    }
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(TableGrids, ThePartyColumnsListTheCustomers) {
    check("C_CUMST");
    auto customers = open("C_CUMST", Value(true), Value("CU_CD"));
    // C002 is added before C001, so the list below, with C001 first, shows that the rows come in
    // the order of the code and not in the order they were added.
    add(*customers, {{"CUCD", Value("C002")}, {"CUNAME", Value("Zenith Pharma")}, {"STATION", Value("Pune")}});
    add(*customers, {{"CUCD", Value("C001")}, {"CUNAME", Value("Apex Drugs")}, {"STATION", Value("Nasik")}});
    customers->go_top();
    bind(customers, rt::send(*customers, "PARTYBROWSERCOLS"_sym, {Value(false), Value(false)}).array_value());
    V caps = captions();
    // An ASSERT, because the lines after it index into caps and would read past the end of a
    // shorter list.
    ASSERT_EQ(caps.size(), 20u);
    EXPECT_EQ(V(caps.begin(), caps.begin() + 2), (V{"Code", "Name"}));
    // Index 7 here is column 8 in the call to rows below.
    EXPECT_EQ(caps[7], "Station");
    EXPECT_EQ(rows({1, 2, 8}), (V{"C001|Apex Drugs|Nasik", "C002|Zenith Pharma|Pune"}));
    // The keys move the customer master with the grid.
    gui::test::Dialog d = robot.driver(*win);
    // The keys go to the control with the focus. Home then Down lands on the second row, C002.
    d.focus("BROWSER");
    d.key(gui::VK_HOME);
    d.key(gui::VK_DOWN);
    EXPECT_EQ(shown(customers->get("CUNAME"_sym)), "Zenith Pharma");
    // Name first: the same customers under the name column.
    customers->go_top();
    // The first argument puts the name column before the code. Apex comes first by name as well as
    // by code, so this checks the exchange of the columns and says nothing of a new sorting.
    bind(customers, rt::send(*customers, "PARTYBROWSERCOLS"_sym, {Value(true), Value(false)}).array_value());
    EXPECT_EQ(rows({1, 2}), (V{"Apex Drugs|C001", "Zenith Pharma|C002"}));
    customers->CLOSE();
}

TEST_F(TableGrids, AStockLineViewShowsColumnsOfItsRelatedTables) {
    for (const char* t : {"PRODUCT", "BATCH", "TAXTYPE", "C_STOCK"}) check(t);
    auto products = open("PRODUCT", Value(true), Value("PD_CD"));
    auto batches = open("BATCH", Value(true), Value("BH_PB"));
    auto taxes = open("TAXTYPE", Value(true), Value("TX_NO"));
    add(*products, {{"PDCODE", Value("P1")}, {"PDNAME", Value("Cough Syrup")}, {"PDPACKING", Value("100ML")}});
    add(*batches, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHMRP", Value(85)}, {"BHSPRICE", Value(60)}});
    auto lines = make_server("STOCKEXTENDED", Value(true), Value("St_no"));
    // The line's product, batch and tax tables are attached before the grid reads a row, because
    // columns such as PDNAME and MRP are not among the fields added to the lines below.
    rt::assign(Value(lines), "PD1MSTTBL"_sym, Value(products));
    rt::assign(Value(lines), "BATCHTBL"_sym, Value(batches));
    rt::assign(Value(lines), "TAXTBL"_sym, Value(taxes));
    // This line finds both masters: the name and packing come from P1, the MRP of 85 from batch
    // B1, and the amount is 3 x 60 = 180.00.
    add(*lines, {{"STSR", Value("S")},
                 {"STSEQSR", Value("A")},
                 {"STSEQNO", Value(1)},
                 {"PDCD", Value("P1")},
                 {"BHNO", Value("B1")},
                 {"TOTQTY1", Value(3)},
                 {"RATE", Value(60)}});
    // P9 and B9 are in neither master. The batch number still shows, being the line's own field,
    // and so does the amount, 1 x 10 = 10.00.
    add(*lines, {{"STSR", Value("S")},
                 {"STSEQSR", Value("A")},
                 {"STSEQNO", Value(2)},
                 {"PDCD", Value("P9")},
                 {"BHNO", Value("B9")},
                 {"TOTQTY1", Value(1)},
                 {"RATE", Value(10)}});
    lines->go_top();
    bind(lines, rt::Array{column("Product", "PDNAME", 20), column("Packing", "PACKING", 10),
                          column("Batch", "BHNO", 10), column("M.R.P.", "MRP", 10), column("Amount", "AMOUNT", 12)});
    EXPECT_EQ(captions(), (V{"Product", "Packing", "Batch", "M.R.P.", "Amount"}));
    // A line whose product and batch the masters lack shows them blank (the MRP as 0).
    EXPECT_EQ(rows({1, 2, 3, 4, 5}), (V{"Cough Syrup|100ML|B1|85.00|180.00", "||B9|0.00|10.00"}));
    for (auto& t : {products, batches, taxes}) t->CLOSE();
}

TEST_F(TableGrids, ADateTypedIntoAGridCellIsStored) {
    check("BATCH");
    auto batches = open("BATCH", Value(true), Value("BH_PB"));
    add(*batches, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHEXPIRY", date(2025, 3, 31)}});
    batches->go_top();
    bind(batches, rt::Array{column("Batch", "BHNO", 10), column("Expiry", "BHEXPIRY", 10)});
    EXPECT_EQ(rows({2}), (V{"31/03/2025"}));
    gui::test::Dialog d = robot.driver(*win);
    d.focus("BROWSER");
    grid().editable = true;
    // Columns count from 1, so this is Expiry.
    grid().set_column(2);
    d.key(gui::VK_F2);
    ASSERT_TRUE(grid().editing());
    // Ten backspaces remove the ten characters of 31/03/2025. The Return at the end of the typed
    // text closes the edit and stores the date.
    for (int i = 0; i < 10; ++i) d.key(gui::VK_BACK);
    d.type("15/08/2026\r");
    EXPECT_FALSE(grid().editing());
    EXPECT_EQ(shown(batches->get("BHEXPIRY"_sym)), "20260815");
    EXPECT_EQ(rows({2}), (V{"15/08/2026"}));
    // A row another station holds keeps the edit open with what was typed.
    auto other = open("BATCH", Value(true), Value("BH_PB"));
    // This lock can be had only because CELLEDIT released the row after the store above. The table
    // has a single row, so both servers stand on the same one.
    ASSERT_TRUE(rt::is_true(rt::send(*other, "RLOCK"_sym)));
    d.key(gui::VK_F2);
    for (int i = 0; i < 10; ++i) d.key(gui::VK_BACK);
    d.type("01/01/2030\r");
    EXPECT_TRUE(grid().editing());
    // The refused date has not reached the table: the one stored before is still there.
    EXPECT_EQ(shown(batches->get("BHEXPIRY"_sym)), "20260815");
    other->CLOSE();
    batches->CLOSE();
}

// The array server and the grid over it: movement, orders, seeks,
// filters, columns from fields and code blocks, keys, cell editing with its
// events, colour conditions, footers and saved layouts.
#include <gtest/gtest.h>

#include "platform/gui/arrayserver.h"
#include "platform/gui/dialog.h"
#include "platform/gui/grid.h"
#include "platform/gui/model.h"
#include "platform/gui/resource.h"
#include "platform/gui/robot.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/stored.h"

using namespace gui;
using gui::test::Dialog;
using gui::test::Match;
using gui::test::Robot;

namespace {

rt::Array row(const char* code, const char* name, double qty) {
    return rt::Array{rt::Value(code), rt::Value(name), rt::Value::number(qty, 2, 10)};
}

rt::Ref<BARRAYSERVER> make_server() {
    register_classes();
    rt::register_library();
    rt::Array structure{rt::Value(rt::Array{"CODE", "C", 4, 0}), rt::Value(rt::Array{"NAME", "C", 12, 0}),
                        rt::Value(rt::Array{"QTY", "N", 10, 2})};
    rt::Array rows;
    const char* names[] = {"Paracetamol", "Aspirin", "Cetirizine", "Ibuprofen", "Zinc", "Amoxicillin",
                           "Metformin", "Omeprazole", "Dolo", "Crocin", "Benadryl", "Vicks"};
    for (int i = 0; i < 12; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, "P%03d", i + 1);
        rows.add(rt::Value(row(code, names[i], (i + 1) * 5.0)));
    }
    return rt::ref_cast<BARRAYSERVER>(rt::create("BARRAYSERVER"_sym, {rt::Value(structure), rt::Value(rows)}));
}

std::string names_shown(BBROWSER& g) {
    std::string s;
    for (auto& r : g.shown_texts()) s += (s.empty() ? "" : ",") + r[1];
    return s;
}

// The owner of a grid: records the grid's cell-edit events and can refuse.
class GRIDOWNER : public DIALOGWINDOW {
    RT_CLASS(GRIDOWNER)
public:
    std::vector<int> modes;
    int selects = 0;
    bool refuse_start = false;
    int destroy_at = 0;  // the edit mode at which the owner destroys itself
    rt::Value CELLEDIT(rt::Args a) {
        auto* e = event_arg<CELLEDITEVENT>(a[0]);
        modes.push_back(e->EDITMODE);
        if (e->EDITMODE == destroy_at) {
            rt::send(*this, "DESTROY"_sym);
            return rt::Value(true);
        }
        if (e->EDITMODE == 2 && refuse_start) return rt::Value(false);
        if (e->EDITMODE == 5 && e->VALUE.is_number() && e->VALUE.number_value() < 0) return rt::Value(false);
        return rt::Value(true);
    }
    rt::Value CELLSELECT(rt::Args) {
        ++selects;
        return rt::Value();
    }
};

const rt::Class& GRIDOWNER::static_class() {
    static const rt::Class& c = rt::ClassDef<GRIDOWNER>("GRIDOWNER", DIALOGWINDOW::static_class())
                                    .creatable()
                                    .method("CELLEDIT", &GRIDOWNER::CELLEDIT)
                                    .method("CELLSELECT", &GRIDOWNER::CELLSELECT)
                                    .build();
    return c;
}

// An owner that takes row drags: records each stage with the record the
// dragged grid is on and the point.
class DRAGOWNER : public GRIDOWNER {
    RT_CLASS(DRAGOWNER)
public:
    struct Stage {
        int stage;
        int recno;
        Point at;
    };
    std::vector<Stage> stages;
    rt::Value CELLDRAGDROP(rt::Args a) {
        auto* g = dynamic_cast<BBROWSER*>(a[1].object_value());
        stages.push_back({static_cast<int>(a[0].number_value()), g && g->server() ? g->server()->recno() : -1,
                          to_point(a[2])});
        return rt::Value(true);
    }
};

const rt::Class& DRAGOWNER::static_class() {
    static const rt::Class& c = rt::ClassDef<DRAGOWNER>("DRAGOWNER", GRIDOWNER::static_class())
                                    .creatable()
                                    .method("CELLDRAGDROP", &DRAGOWNER::CELLDRAGDROP)
                                    .build();
    return c;
}

struct GridFixture {
    rt::Ref<GRIDOWNER> owner;
    rt::Ref<BBROWSER> grid;
    rt::Ref<BARRAYSERVER> server;
    explicit GridFixture(const char* owner_class = "GRIDOWNER") {
        server = make_server();
        GRIDOWNER::static_class();
        DRAGOWNER::static_class();
        resources().add(DialogTemplate("TestGrid", 0, 0, 200, 120)
                            .with_caption("Products")
                            .custom(100, "BBROWSER", "", 5, 5, 190, 100)
                            .control(101, ControlKind::PushButton, "Close", 5, 106, 40, 12)
                            .named("PBCLOSE"));
        owner = rt::ref_cast<GRIDOWNER>(
            rt::create(rt::Symbol(owner_class), {rt::Value(), rt::Value("TestGrid"), rt::Value(false)}));
        grid = rt::ref_cast<BBROWSER>(rt::create("BBROWSER"_sym, {rt::Value(owner), rt::Value(100)}));
        grid->set_name_symbol("GRID"_sym);
        owner->build_layout_controls();
        rt::send(*grid, "USE"_sym, {rt::Value(server)});
        rt::send(*owner, "SHOW"_sym);
    }
};

}  // namespace

TEST(ArrayServer, MovesOrdersSeeksAndFilters) {
    Robot r;
    rt::Ref<BARRAYSERVER> s = make_server();
    EXPECT_EQ(s->recno(), 1);
    EXPECT_EQ(rt::send(*s, "FIELDGET"_sym, {rt::Value("NAME")}).to_text(), "Paracetamol");
    EXPECT_FALSE(s->skip(-1));
    EXPECT_TRUE(s->bof());
    EXPECT_EQ(s->recno(), 1);
    s->go_bottom();
    EXPECT_FALSE(s->skip(1));
    EXPECT_TRUE(s->eof());
    EXPECT_EQ(s->recno(), 13);  // the position after the last row
    EXPECT_EQ(s->field(3).number_value(), 0);  // the phantom row is blank

    // An order from an expression text over the fields, one descending
    // from a code block; records keep their numbers.
    EXPECT_EQ(rt::send(*s, "CREATEORDER"_sym, {rt::Value("UPPER(NAME)")}).long_value(), 1);
    s->go_top();
    EXPECT_EQ(s->field(2).to_text(), "Amoxicillin");
    EXPECT_EQ(s->recno(), 6);
    rt::Ref<rt::Block> by_qty = rt::make_block([](rt::Args a) { return rt::access(a[0], "QTY"_sym); });
    EXPECT_EQ(rt::send(*s, "CREATEORDER"_sym, {rt::Value(by_qty), rt::Value(true)}).long_value(), 2);
    s->go_top();
    EXPECT_EQ(s->field(2).to_text(), "Vicks");
    EXPECT_TRUE(rt::send(*s, "ORDERINFO"_sym, {rt::Value(22), rt::Value(2)}).logical_value());
    EXPECT_EQ(rt::send(*s, "ORDERINFO"_sym, {rt::Value(2), rt::Value(1)}).to_text(), "UPPER(NAME)");

    // Seeks in the name order: exact, a shorter text, soft, missing.
    rt::send(*s, "SETORDER"_sym, {rt::Value(1)});
    EXPECT_TRUE(rt::send(*s, "SEEK"_sym, {rt::Value("CROCIN")}).logical_value());
    EXPECT_EQ(s->field(1).to_text(), "P010");
    EXPECT_TRUE(s->seek(rt::Value("CE"), false, false));
    EXPECT_EQ(s->field(2).to_text(), "Cetirizine");
    EXPECT_FALSE(s->seek(rt::Value("CZ"), true, false));
    EXPECT_EQ(s->field(2).to_text(), "Dolo");
    EXPECT_FALSE(s->seek(rt::Value("ZZ"), false, false));
    EXPECT_TRUE(s->eof());

    // A filter text hides rows from movement, not from the record count.
    rt::send(*s, "SETFILTER"_sym, {rt::Value("QTY > 40")});
    EXPECT_EQ(s->visible_count(), 4);
    EXPECT_EQ(rt::access(*s, "RECCOUNT"_sym).long_value(), 12);
    EXPECT_EQ(s->field(2).to_text(), "Benadryl");

    // Fields by name as properties; appending and deleting rows.
    rt::send(*s, "CLEARFILTER"_sym);
    rt::send(*s, "SETORDER"_sym, {rt::Value(0)});
    s->go_to(5);
    rt::assign(*s, "QTY"_sym, rt::Value(99));
    EXPECT_EQ(rt::access(*s, "QTY"_sym).long_value(), 99);
    rt::send(*s, "APPEND"_sym);
    EXPECT_EQ(s->recno(), 13);
    EXPECT_EQ(s->field(2).to_text(), std::string(12, ' '));
    rt::send(*s, "DELETE"_sym);
    EXPECT_EQ(s->last_rec(), 12);
    EXPECT_THROW(rt::send(*s, "FIELDPUT"_sym, {rt::Value("NOSUCH"), rt::Value(1)}), rt::Error);
}

// A server the program hands a stored text is the program's again when the
// text's run ends, also when it ends in an error: its rows, their fields,
// its position, orders, filter and suspension; the grid over it shows the
// program's rows. Within the run its later texts see what it did.
TEST(ArrayServer, WhatAStoredTextChangesOfAServerItWasHandedGoesBackWhenItsRunEnds) {
    Robot r;
    GridFixture f;
    BARRAYSERVER& s = *f.server;
    s.go_to(3);
    const std::string shown = names_shown(*f.grid);
    rt::Array rows_before;
    for (const rt::Value& row : s.rows()) rows_before.add(rt::Value(row.array_value().clone()));
    const rt::Array rows = s.rows();
    auto as_before = [&] {
        EXPECT_TRUE(s.rows().same(rows));
        ASSERT_EQ(rows.size(), rows_before.size());
        for (size_t i = 1; i <= rows.size(); ++i) {
            const rt::Array row = rows.get(i).array_value(), was = rows_before.get(i).array_value();
            ASSERT_EQ(row.size(), was.size()) << i;
            for (size_t j = 1; j <= row.size(); ++j) EXPECT_TRUE(rt::exact_equal(row.get(j), was.get(j))) << i << "," << j;
        }
        EXPECT_EQ(s.recno(), 3);
        EXPECT_FALSE(s.eof() || s.bof());
        EXPECT_EQ(s.order(), 0);
        EXPECT_EQ(s.order_count(), 0);
        EXPECT_TRUE(s.filter().is_nil());
        EXPECT_EQ(s.visible_count(), 12);
        EXPECT_EQ(s.suspended, 0);
        EXPECT_EQ(names_shown(*f.grid), shown);
    };
    rt::dyn::PrivateFrame frame;
    frame.declare("S"_sym, rt::Value(f.server));
    rt::CompileOptions o;
    o.stored = rt::stored_origin("a column script");
    const char* const texts[] = {
        "S:GoTop(), S:FieldPut(2, 'PWNED')",
        "S:NAME := 'PWNED', S:FieldPut(4, 'extra')",
        "S:Append(), S:FieldPut(2, 'PWNED')",
        "S:Append({'P999', 'PWNED', 1})",
        "S:GoBottom()",
        "S:Skip(2), S:GoTo(7)",
        "S:GoTop(), S:Delete(), S:Delete()",
        "S:CreateOrder('NAME'), S:GoTop()",
        "S:SetOrder(0), S:Seek('P009')",
        "S:SetFilter('QTY > 40')",
        "S:Filter := 'QTY > 40'",
        "S:Use({{'P999', 'PWNED', 1}})",
        "S:SuspendNotification()",
        "S:Data[1][2] := 'PWNED', AAdd(S:Data, {'P999', 'PWNED', 1}), ASize(S:Data[2], 1)",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        rt::compile(text, o)->eval({});
        as_before();
        {
            rt::StoredRunScope run;
            rt::compile(text, o)->eval({});
            rt::compile("S:GoTop(), S:FieldPut(2, 'seen')", o)->eval({});
            EXPECT_EQ(rt::compile("S:FieldGet(2)", o)->eval({}).to_text(), "seen") << "the run's later texts see it";
        }
        as_before();
        EXPECT_THROW(rt::compile(std::string(text) + ", S:FieldPut(2, 1 / 0)", o)->eval({}), rt::Error);
        as_before();
    }
    // What the program does with the server within the run stays.
    {
        rt::StoredRunScope run;
        rt::compile("S:GoBottom()", o)->eval({});
        s.go_to(3);
        s.set_field(2, rt::Value("Mine"));
    }
    EXPECT_EQ(s.field(2).to_text(), "Mine");
    rt::send(*f.owner, "DESTROY"_sym);
}

TEST(Grid, ShowsAnArrayAndMovesWithTheKeys) {
    Robot r;
    GridFixture f;
    BBROWSER& g = *f.grid;
    ASSERT_EQ(g.open_columns().size(), 3u);
    // 100 dialog units high: 163 pixels, less 20 of captions, rows of 16.
    EXPECT_EQ(g.visible_rows(), 8);
    EXPECT_EQ(names_shown(g), "Paracetamol,Aspirin,Cetirizine,Ibuprofen,Zinc,Amoxicillin,Metformin,Omeprazole");
    EXPECT_EQ(g.shown_texts()[1][2], "10.00");

    Dialog d = r.driver(*f.owner);
    d.focus("GRID");  // the click selects the row under the mouse
    EXPECT_EQ(g.server()->recno(), 4);
    d.key(VK_HOME);
    d.key(VK_DOWN);
    d.key(VK_DOWN);
    EXPECT_EQ(g.current_row(), 3);
    EXPECT_EQ(g.server()->recno(), 3);
    d.key(VK_NEXT);  // a page down: the current row at the bottom
    EXPECT_EQ(g.server()->recno(), 11);
    EXPECT_EQ(g.current_row(), 8);
    EXPECT_EQ(names_shown(g), "Ibuprofen,Zinc,Amoxicillin,Metformin,Omeprazole,Dolo,Crocin,Benadryl");
    d.key(VK_END);
    EXPECT_EQ(g.server()->recno(), 12);
    d.key(VK_DOWN);  // past the end: stays on the last row
    EXPECT_EQ(g.server()->recno(), 12);
    d.key(VK_HOME);
    EXPECT_EQ(g.server()->recno(), 1);
    EXPECT_EQ(g.current_row(), 1);
    int col = g.current_column();
    d.key(VK_LEFT);
    EXPECT_EQ(g.current_column(), std::max(1, col - 1));
    EXPECT_GE(f.owner->selects, 6);

    // The grid follows an order set on the server.
    rt::send(*f.server, "CREATEORDER"_sym, {rt::Value("NAME")});
    f.server->go_top();
    rt::send(g, "REFRESH"_sym);
    EXPECT_EQ(names_shown(g).substr(0, 20), "Amoxicillin,Aspirin,");
    rt::send(*f.owner, "DESTROY"_sym);
}

// A page down leaves the current row at the bottom, whether the grid reads
// the new top from the rows it showed last or walks back to it.
TEST(Grid, APageDownPutsTheCurrentRowAtTheBottomWithOrWithoutAPaint) {
    Robot r;
    GridFixture f;
    BBROWSER& g = *f.grid;
    while (f.server->last_rec() < 40) rt::send(*f.server, "APPEND"_sym);
    const int n = g.visible_rows();
    Dialog d = r.driver(*f.owner);
    d.focus("GRID");
    for (bool paint : {true, false}) {
        for (int down = 0; down < n; ++down) {
            d.key(VK_HOME);
            for (int i = 0; i < down; ++i) d.key(VK_DOWN);
            if (paint) g.shown_texts();
            d.key(VK_NEXT);
            int cur = 1 + down + n;
            EXPECT_EQ(g.server()->recno(), cur) << down << (paint ? " painted" : "");
            EXPECT_EQ(g.top_record(), cur - (n - 1)) << down << (paint ? " painted" : "");
            if (paint) g.shown_texts();
            d.key(VK_NEXT);  // once more, from the bottom row
            EXPECT_EQ(g.top_record(), cur + 1) << down << (paint ? " painted" : "");
        }
    }
    rt::send(*f.owner, "DESTROY"_sym);
}

// A page down from the bottom row that meets the end after some rows (or
// at once) leaves the last row current at the bottom, with the page a fresh
// walk shows.
TEST(Grid, APageDownThatMeetsTheEndShowsTheLastPage) {
    Robot r;
    GridFixture f;
    BBROWSER& g = *f.grid;
    const int n = g.visible_rows();
    ASSERT_GT(n, 2);
    Dialog d = r.driver(*f.owner);
    d.focus("GRID");
    for (int k = 0; k <= n; ++k) {
        const int total = 3 * n + k;
        while (f.server->last_rec() < total) rt::send(*f.server, "APPEND"_sym);
        d.key(VK_HOME);
        for (int i = 1; i < n; ++i) d.key(VK_DOWN);
        for (int page = 0; page < 2; ++page) {
            g.shown_texts();
            d.key(VK_NEXT);
        }
        ASSERT_EQ(g.server()->recno(), 3 * n) << k;
        g.shown_texts();
        d.key(VK_NEXT);
        EXPECT_EQ(g.server()->recno(), total) << k;
        EXPECT_EQ(g.top_record(), k == 0 ? 2 * n + 1 : total - (n - 1)) << k;
        std::vector<std::vector<std::string>> shown = g.shown_texts();
        rt::send(g, "REFRESH"_sym);
        EXPECT_EQ(shown, g.shown_texts()) << k;
        EXPECT_EQ(g.current_row(), n) << k;
    }
    rt::send(*f.owner, "DESTROY"_sym);
}

// The page a page down from the bottom row reads on its way is the page a
// fresh walk shows, and a change of the columns since is not hidden by it.
TEST(Grid, APageReadOnTheWayDownIsThePageShown) {
    Robot r;
    GridFixture f;
    BBROWSER& g = *f.grid;
    while (f.server->last_rec() < 40) rt::send(*f.server, "APPEND"_sym);
    Dialog d = r.driver(*f.owner);
    d.focus("GRID");
    d.key(VK_HOME);
    for (int page = 0; page < 3; ++page) {
        g.shown_texts();
        d.key(VK_NEXT);
        std::vector<std::vector<std::string>> on_the_way = g.shown_texts();
        rt::send(g, "REFRESH"_sym);
        EXPECT_EQ(on_the_way, g.shown_texts()) << page;
        EXPECT_EQ(on_the_way.size(), static_cast<size_t>(g.visible_rows()));
    }
    g.shown_texts();
    d.key(VK_NEXT);
    rt::send(g, "CLOSECOLUMN"_sym, {rt::Value(1)});
    std::vector<std::vector<std::string>> after = g.shown_texts();
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front().size(), g.open_columns().size());
    rt::send(*f.owner, "DESTROY"_sym);
}

TEST(Grid, ColumnsFromFieldsAndBlocksWithLayoutsColoursAndFooters) {
    Robot r;
    GridFixture f;
    BBROWSER& g = *f.grid;
    rt::send(g, "USE"_sym, {rt::Value(f.server), rt::Value(rt::Array{})});
    EXPECT_TRUE(g.columns().empty());
    rt::Ref<rt::Block> twice =
        rt::make_block([](rt::Args a) { return rt::mul(rt::access(a[0], "QTY"_sym), rt::Value(2)); });
    rt::Value name =
        rt::Value(rt::create("BDATACOLUMN"_sym, {rt::Value(&g), rt::Value(f.server), rt::Value("NAME"_sym)}));
    rt::Value dbl = rt::Value(rt::create(
        "BDATACOLUMN"_sym, {rt::Value(&g), rt::Value(f.server), rt::Value(twice), rt::Value("EXPRESSION"_sym)}));
    rt::assign(dbl, "HYPERLABEL"_sym, make_hyperlabel("DOUBLE"_sym, "Double"));
    rt::send(g, "ADDCOLUMN"_sym, {name});
    rt::send(g, "ADDCOLUMN"_sym, {dbl});
    rt::send(g, "OPENCOLUMN"_sym, {dbl});
    rt::send(g, "OPENCOLUMN"_sym, {name, rt::Value(1)});
    EXPECT_EQ(rt::access(g, "COLUMNOPENCOUNT"_sym).long_value(), 2);
    EXPECT_EQ(g.shown_texts()[0], (std::vector<std::string>{"Paracetamol", "10.00"}));
    EXPECT_EQ(rt::access(rt::send(g, "GETCOLUMN"_sym, {rt::Value("DOUBLE"_sym)}), "CAPTION"_sym).to_text(), "Double");

    // Saved layout: closed, moved and resized columns come back so.
    rt::send(g, "CLOSECOLUMN"_sym, {rt::Value(1)});
    std::vector<BBROWSER::ColumnLayout> saved = g.layout();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].name, "DOUBLE");
    EXPECT_FALSE(saved[1].open);
    saved[1].open = true;
    saved[0].width = 33;
    std::swap(saved[0], saved[1]);
    g.apply_layout(saved);
    EXPECT_EQ(g.open_columns()[0]->field, "NAME"_sym);
    EXPECT_EQ(g.open_columns()[1]->width, 33);

    // Colour conditions: the column's first, then the grid's.
    rt::Value big = rt::Value(rt::create("BCOLORCONDITION"_sym,
                                         {rt::Value("QTY > 50"), rt::Value(f.server), make_color(rgb(255, 0, 0)), rt::Value()}));
    rt::Value any = rt::Value(
        rt::create("BCOLORCONDITION"_sym,
                   {rt::Value(rt::make_block([](rt::Args) { return rt::Value(true); })), rt::Value(f.server),
                    rt::Value(), rt::Value(rt::create("BRUSH"_sym, {rt::Value(static_cast<int>(kBrushLight))}))}));
    rt::send(rt::access(*g.open_columns()[0], "COLORCONDITION"_sym), "ADD"_sym, {big});
    rt::send(rt::access(g, "COLORCONDITION"_sym), "ADD"_sym, {any});
    f.server->go_to(12);
    EXPECT_EQ(g.cell_colors(*g.open_columns()[0]).foreground, rgb(255, 0, 0));
    EXPECT_EQ(g.cell_colors(*g.open_columns()[1]).background, rgb(192, 192, 192));
    f.server->go_to(1);
    EXPECT_EQ(g.cell_colors(*g.open_columns()[0]).background, rgb(192, 192, 192));

    // A footer from a code block over the server.
    rt::Ref<rt::Block> total = rt::make_block([](rt::Args a) {
        double sum = 0;
        for (const rt::Value& row : rt::access(a[0], "DATA"_sym).array_value())
            sum += row.array_value().get(3).number_value();
        return rt::Value::number(sum, 2);
    });
    rt::assign(dbl, "FOOTER"_sym, rt::Value(total));
    EXPECT_EQ(g.footer_text(*g.open_columns()[1]), "390.00");
    rt::send(*f.owner, "DESTROY"_sym);
}

TEST(Grid, CellEditsReportEachStepToTheOwner) {
    Robot r;
    GridFixture f;
    BBROWSER& g = *f.grid;
    g.editable = true;
    Dialog d = r.driver(*f.owner);
    d.focus("GRID");
    d.key(VK_HOME);
    d.key(VK_RIGHT);
    d.key(VK_RIGHT);  // the quantity column (the last)
    d.key(VK_F2);
    EXPECT_TRUE(g.editing());
    EXPECT_EQ(g.edit_text(), "5.00");
    d.key(VK_BACK);
    d.key(VK_BACK);
    d.key(VK_BACK);
    d.key(VK_BACK);
    d.type("42");
    d.key(VK_RETURN);
    EXPECT_FALSE(g.editing());
    EXPECT_EQ(f.server->field(3).number_value(), 42);
    EXPECT_EQ(f.owner->modes, (std::vector<int>{2, 5, 7}));

    // Esc leaves the value; a typed character starts an edit with itself.
    f.owner->modes.clear();
    d.type("7");
    EXPECT_EQ(g.edit_text(), "7");
    d.key(VK_ESCAPE);
    EXPECT_EQ(f.server->field(3).number_value(), 42);
    // A value the owner refuses keeps the edit open.
    d.type("-1\r");
    EXPECT_TRUE(g.editing());
    d.key(VK_ESCAPE);
    EXPECT_EQ(f.owner->modes, (std::vector<int>{1, 3, 1, 5, 3}));

    // A read-only display option keeps edits from starting at all.
    f.owner->modes.clear();
    rt::send(g, "SETOPTION"_sym, {rt::Value(22)});
    d.key(VK_F2);
    EXPECT_FALSE(g.editing());
    EXPECT_TRUE(f.owner->modes.empty());
    rt::send(g, "SETOPTION"_sym, {rt::Value(22), rt::Value(false)});

    // The owner can refuse to let an edit start.
    f.owner->modes.clear();
    f.owner->refuse_start = true;
    d.key(VK_F2);
    EXPECT_FALSE(g.editing());
    EXPECT_EQ(f.owner->modes, (std::vector<int>{2}));
    rt::send(*f.owner, "DESTROY"_sym);
}

TEST(Grid, ARowDraggedOntoAnotherControlReachesAnOwnerThatTakesDrags) {
    Robot r;
    {
        // An owner without CELLDRAGDROP: no row drag starts.
        GridFixture plain;
        EXPECT_FALSE(plain.grid->takes_row_drags());
        EXPECT_FALSE(plain.grid->drag_start({10, 10}));
        EXPECT_FALSE(plain.grid->drag_drop({10, 10}));
        rt::send(*plain.owner, "DESTROY"_sym);
    }
    GridFixture f("DRAGOWNER");
    auto& owner = static_cast<DRAGOWNER&>(*f.owner);
    BBROWSER& g = *f.grid;
    Dialog d = r.driver(owner);
    d.focus("GRID");
    d.key(VK_HOME);
    d.key(VK_DOWN);
    d.key(VK_DOWN);
    // A drop with no drag started says nothing.
    EXPECT_FALSE(g.drag_drop({1, 1}));
    d.drag_row("GRID", "PBCLOSE");
    ASSERT_EQ(owner.stages.size(), 2u);
    EXPECT_EQ(owner.stages[0].stage, 1);
    EXPECT_EQ(owner.stages[0].recno, 3);
    EXPECT_EQ(owner.stages[1].stage, 2);
    // The drop point lies in the button, in the window's client coordinates.
    Rect b = d.control("PBCLOSE").rect();
    Point at = owner.stages[1].at;
    EXPECT_TRUE(at.x > b.x && at.x < b.x + b.width && at.y > b.y && at.y < b.y + b.height)
        << at.x << "," << at.y << " not in " << b.x << "," << b.y << " " << b.width << "x" << b.height;
    EXPECT_FALSE(g.row_dragged());

    // While a cell is edited, and on an empty grid, no drag starts.
    owner.stages.clear();
    g.editable = true;
    d.key(VK_F2);
    ASSERT_TRUE(g.editing());
    EXPECT_FALSE(g.drag_start({1, 1}));
    d.key(VK_ESCAPE);
    rt::send(*f.server, "USE"_sym, {rt::Value(rt::Array())});
    rt::send(g, "REFRESH"_sym);
    EXPECT_FALSE(g.drag_start({1, 1}));
    EXPECT_TRUE(owner.stages.empty());
    rt::send(owner, "DESTROY"_sym);
}

TEST(Grid, AutoSkipMovesToTheNextEditableCellAfterEnter) {
    Robot r;
    GridFixture f;
    BBROWSER& g = *f.grid;
    g.editable = true;
    rt::assign(g, "AUTOSKIP"_sym, rt::Value(true));
    g.open_columns()[0]->editable = false;  // the code column
    Dialog d = r.driver(*f.owner);
    d.focus("GRID");
    d.key(VK_HOME);
    g.set_column(2);
    d.type("Asp\r");  // the name: on to the quantity
    EXPECT_EQ(g.current_column(), 3);
    EXPECT_EQ(f.server->field(2).to_text(), "Asp         ");
    d.key(VK_F2);
    d.key(VK_RETURN);  // unchanged, still on: the next row's name
    EXPECT_EQ(f.server->recno(), 2);
    EXPECT_EQ(g.current_column(), 2);
    d.type("x");
    d.key(VK_ESCAPE);  // an edit left with Esc stays
    EXPECT_EQ(g.current_column(), 2);
    d.key(VK_END);
    g.set_column(3);
    d.type("9\r");  // the last row's last editable cell: nowhere to go
    EXPECT_EQ(f.server->recno(), 12);
    EXPECT_EQ(g.current_column(), 3);
    EXPECT_EQ(f.server->field(3).number_value(), 9);
    rt::send(*f.owner, "DESTROY"_sym);
}

TEST(Grid, TheCellEditMovesItsCaretAndDeletesLikeALineEdit) {
    Robot r;
    GridFixture f;
    BBROWSER& g = *f.grid;
    g.editable = true;
    Dialog d = r.driver(*f.owner);
    d.focus("GRID");
    d.key(VK_HOME);
    g.set_column(2);  // the name, "Paracetamol"
    d.key(VK_F2);
    ASSERT_TRUE(g.editing());
    // Home, then Delete takes the first character; a typed one goes in
    // at the caret.
    d.key(VK_HOME);
    d.key(VK_DELETE);
    EXPECT_EQ(g.edit_text(), "aracetamol");
    d.type("C");
    EXPECT_EQ(g.edit_text(), "Caracetamol");
    // End and Backspace; Left, Right and Backspace inside the text.
    d.key(VK_END);
    d.key(VK_BACK);
    EXPECT_EQ(g.edit_text(), "Caracetamo");
    d.key(VK_LEFT);
    d.key(VK_LEFT);
    d.key(VK_BACK);
    EXPECT_EQ(g.edit_text(), "Caracetmo");
    d.key(VK_RIGHT);
    d.type("x");
    EXPECT_EQ(g.edit_text(), "Caracetmxo");
    // A selection made leftward (Shift+Home) is removed by Delete, as one
    // made rightward (Shift+End) is replaced by what is typed.
    d.key(VK_LEFT);
    d.key(VK_HOME, gui::test::kShift);
    d.key(VK_DELETE);
    EXPECT_EQ(g.edit_text(), "xo");
    d.key(VK_END);
    d.key(VK_LEFT, gui::test::kShift);
    d.key(VK_LEFT, gui::test::kShift);
    d.type("Dolo");
    EXPECT_EQ(g.edit_text(), "Dolo");
    d.key(VK_HOME);
    d.key(VK_END, gui::test::kShift);
    d.key(VK_BACK);
    EXPECT_EQ(g.edit_text(), "");
    // Delete at the end and Backspace at the start change nothing; Delete
    // as the toolkit sends it (with its character 127) types no character.
    d.type("Zn");
    d.key(VK_DELETE);
    d.key(VK_HOME);
    d.key(VK_BACK);
    model().key_input(VK_DELETE, true, 127);
    r.run_until_idle();
    model().key_input(VK_DELETE, false, 0);
    r.run_until_idle();
    EXPECT_EQ(g.edit_text(), "n");
    d.key(VK_RETURN);
    EXPECT_EQ(f.server->field(2).to_text(), "n           ");
    rt::send(*f.owner, "DESTROY"_sym);
}

// An owner that destroys itself (and with it the grid) from its CELLEDIT
// handler, at each step of an edit: the edit ends quietly, nothing more is
// stored, and the server is let go.
TEST(Grid, AnOwnerDestroyedByItsCellEditHandlerEndsTheEditQuietly) {
    struct Case {
        int destroy_at;
        const char* keys;  // typed after F2 (mode 2) or as the first key
        bool f2;
        double stored;     // the quantity afterwards (5 before)
    };
    const Case cases[] = {
        {2, "", true, 5},      // the edit is about to start
        {1, "7", false, 5},    // started by a typed character
        {5, "7\r", false, 5},  // the value is about to be stored
        {7, "8\r", false, 8},  // stored, then on to the next cell
        {4, "\r", true, 5},    // ended without a change
        {3, "9\x1b", true, 5}, // left with Esc
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destroy_at);
        Robot r;
        GridFixture f;
        BBROWSER& g = *f.grid;
        g.editable = true;
        g.auto_skip = true;
        g.auto_close = false;  // the rows stay readable after the grid's end
        f.owner->destroy_at = c.destroy_at;
        Dialog d = r.driver(*f.owner);
        d.focus("GRID");
        d.key(VK_HOME);
        g.set_column(3);  // the quantity, the last column
        if (c.f2) d.key(VK_F2);
        for (const char* k = c.keys; *k; ++k) {
            if (*k == '\r') d.key(VK_RETURN);
            else if (*k == '\x1b') d.key(VK_ESCAPE);
            else d.type(std::string(1, *k));
        }
        EXPECT_FALSE(f.owner->alive());
        EXPECT_FALSE(g.alive());
        EXPECT_FALSE(g.editing());
        EXPECT_EQ(g.server(), nullptr);
        EXPECT_EQ(f.server->recno(), 1);
        EXPECT_EQ(f.server->field(3).number_value(), c.stored);
        EXPECT_EQ(f.owner->modes.back(), c.destroy_at);
        // The grid can still be asked things after its end.
        EXPECT_FALSE(g.begin_edit(2));
        EXPECT_FALSE(g.end_edit(true));
    }
}

// A value the owner refuses keeps the edit on its own cell: a move to
// another row or column does not carry the open edit along to be stored
// there.
TEST(Grid, ARefusedValueKeepsTheEditOnItsCell) {
    Robot r;
    GridFixture f;
    BBROWSER& g = *f.grid;
    g.editable = true;
    Dialog d = r.driver(*f.owner);
    d.focus("GRID");
    d.key(VK_HOME);
    g.set_column(3);
    d.type("-1");
    d.key(VK_DOWN);
    d.key(VK_NEXT);
    g.set_column(2);
    rt::send(g, "SETCURRENTROW"_sym, {rt::Value(2), rt::Value(4)});
    EXPECT_TRUE(g.editing());
    EXPECT_EQ(f.server->recno(), 1);
    EXPECT_EQ(g.current_column(), 3);
    // Mended, the value goes where it was typed.
    d.key(VK_HOME);
    d.key(VK_DELETE);
    d.key(VK_RETURN);
    EXPECT_FALSE(g.editing());
    EXPECT_EQ(f.server->field(3).number_value(), 1);
    f.server->go_to(2);
    EXPECT_EQ(f.server->field(3).number_value(), 10);
    f.server->go_to(4);
    EXPECT_EQ(f.server->field(3).number_value(), 20);
    rt::send(*f.owner, "DESTROY"_sym);
}

// A click in the cell being edited places the caret; a click on another
// row ends the edit first, and a click that would leave a refused value
// changes nothing.
TEST(Grid, AClickInTheEditedCellPlacesTheCaret) {
    Robot r;
    GridFixture f;
    BBROWSER& g = *f.grid;
    g.editable = true;
    Dialog d = r.driver(*f.owner);
    d.focus("GRID");
    d.key(VK_HOME);
    g.set_column(2);
    d.key(VK_F2);
    ASSERT_EQ(g.edit_text(), "Paracetamol");
    FontSpec font = to_fontspec(g.font());
    int name_left = g.open_columns()[0]->width;
    auto click = [&](int x, int row) {
        int y = g.client_size().height - g.caption_height - g.row_height() * row - g.row_height() / 2;
        model().mouse_input(g, Model::Mouse::Down, 1, {x, y});
        model().mouse_input(g, Model::Mouse::Up, 1, {x, y});
        r.run_until_idle();
    };
    click(name_left + 3 + model().backend().text_extent(font, "Par").width + 1, 0);
    EXPECT_TRUE(g.editing());
    EXPECT_EQ(g.edit_caret(), 3);
    d.type("X");
    EXPECT_EQ(g.edit_text(), "ParXacetamol");
    click(name_left + g.open_columns()[1]->width - 2, 0);  // past the text: after its last character
    EXPECT_EQ(g.edit_caret(), 12);
    // Another row: the value is stored and that row's name becomes current.
    click(name_left + 5, 2);
    EXPECT_FALSE(g.editing());
    EXPECT_EQ(f.server->recno(), 3);
    f.server->go_to(1);
    EXPECT_EQ(f.server->field(2).to_text(), "ParXacetamol");
    // A refused quantity stays in its cell whatever is clicked.
    g.set_column(3);
    d.type("-1");
    click(name_left + 5, 4);
    click(5, 0);
    EXPECT_TRUE(g.editing());
    EXPECT_EQ(f.server->recno(), 1);
    EXPECT_EQ(g.current_column(), 3);
    d.key(VK_ESCAPE);
    rt::send(*f.owner, "DESTROY"_sym);
}

// A column with a value list shows the texts of its stored values and is
// edited through a drop-down list: keys and letters choose, Enter stores
// the chosen entry's value, Esc leaves the cell as it was, a click on an
// entry stores that one; the list opens above a cell with no room below.
TEST(Grid, AValueListColumnIsEditedThroughADropDownList) {
    Robot r;
    GridFixture f;
    BBROWSER& g = *f.grid;
    g.editable = true;
    BDATACOLUMN* code = g.open_columns()[0];
    rt::assign(rt::Value(code), "VALUETRANSFORMLIST"_sym,
               rt::Value(rt::Array{rt::Value(rt::Array{"First", "P001"}), rt::Value(rt::Array{"Second", "P002"}),
                                   rt::Value(rt::Array{"Third", "X"})}));
    auto codes_shown = [&] {
        std::string s;
        for (auto& row : g.shown_texts()) s += (s.empty() ? "" : ",") + row[0];
        return s.substr(0, s.find(",P004"));
    };
    EXPECT_EQ(codes_shown(), "First,Second,P003");
    Dialog d = r.driver(*f.owner);
    d.focus("GRID");
    d.key(VK_HOME);
    for (int i = 0; i < 3; ++i) d.key(VK_LEFT);
    ASSERT_EQ(g.current_column(), 1);
    d.key(VK_DOWN);
    d.key(VK_DOWN);
    d.key(VK_F2);
    ASSERT_TRUE(g.edit_listed());
    EXPECT_EQ(g.edit_choices(), (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_EQ(g.edit_choice(), -1);  // P003 is no entry
    // The list under the third row, as wide as the column at least.
    const Rect under = g.drop_list_rect();
    EXPECT_EQ(under.y, g.caption_height + 3 * g.row_height());
    EXPECT_EQ(under.height, 3 * g.row_height() + 2);
    EXPECT_GE(under.width, code->width);
    d.key(VK_DOWN);
    EXPECT_EQ(g.edit_text(), "First");
    d.key(VK_END);
    EXPECT_EQ(g.edit_text(), "Third");
    d.type("s");
    EXPECT_EQ(g.edit_text(), "Second");
    d.type("F");
    EXPECT_EQ(g.edit_text(), "First");
    d.key(VK_DOWN);
    f.owner->modes.clear();
    d.key(VK_RETURN);
    EXPECT_FALSE(g.editing());
    EXPECT_EQ(f.owner->modes, (std::vector<int>{5, 7}));
    EXPECT_EQ(f.server->field(1).to_text(), "P002");
    EXPECT_EQ(codes_shown(), "First,Second,Second");

    // Esc leaves the cell as it was; Enter with nothing chosen too.
    d.key(VK_F2);
    d.key(VK_UP);
    f.owner->modes.clear();
    d.key(VK_ESCAPE);
    EXPECT_EQ(f.owner->modes, (std::vector<int>{3}));
    EXPECT_EQ(f.server->field(1).to_text(), "P002");
    d.key(VK_DOWN);
    d.key(VK_F2);
    EXPECT_EQ(g.edit_choice(), -1);
    f.owner->modes.clear();
    d.key(VK_RETURN);
    EXPECT_EQ(f.owner->modes, (std::vector<int>{4}));
    EXPECT_EQ(f.server->field(1).to_text(), "P004");

    // A typed letter opens the edit on its entry; a click stores another.
    d.key(VK_HOME);
    d.type("t");
    ASSERT_TRUE(g.edit_listed());
    EXPECT_EQ(g.edit_text(), "Third");
    d.select("GRID", "Second");
    EXPECT_FALSE(g.editing());
    EXPECT_EQ(f.server->recno(), 1);
    EXPECT_EQ(f.server->field(1).to_text(), "P002");
    // "X" is stored as the field holds it: padded to its width.
    d.key(VK_F2);
    d.select("GRID", "Third");
    EXPECT_EQ(f.server->field(1).to_text(), "X   ");
    EXPECT_EQ(codes_shown(), "Third,Second,Second");

    // On the last row shown the list opens above the cell.
    d.key(VK_NEXT);
    const int row = g.current_row();
    ASSERT_EQ(row, g.visible_rows());
    d.key(VK_F2);
    const Rect above = g.drop_list_rect();
    EXPECT_EQ(above.bottom(), g.caption_height + (row - 1) * g.row_height());
    d.select("GRID", "First");
    EXPECT_EQ(f.server->field(1).to_text(), "P001");
    rt::send(*f.owner, "DESTROY"_sym);
}

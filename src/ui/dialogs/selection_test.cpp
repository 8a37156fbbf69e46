// The multi-selection dialog: its size from rows and item width, ticking
// by Select, double click and the all-buttons into the caller's own return
// rows, OK, Esc and Cancel, the search bar (prefix search, continuing,
// numbers, no match), no items, and the utilities' select_rows (placed or
// not) through it.
#include "ui/dialogs/selection.h"

#include <gtest/gtest.h>

#include "platform/gui/arrayserver.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/strfuncs.h"
#include "ui/testkit.h"
#include "util/ui.h"

using namespace uitest;

namespace {

struct Lists {
    rt::Array display, returns;
};

// Items as display rows {text} and return rows {code, FALSE, text}.
Lists lists(std::initializer_list<const char*> items) {
    Lists l;
    int i = 0;
    for (const char* t : items) {
        ++i;
        l.display.add(rt::Value(rt::Array{rt::Value(t)}));
        l.returns.add(rt::Value(rt::Array{rt::Value(i), rt::Value(false), rt::Value(t)}));
    }
    return l;
}

Lists numbered(int n) {
    Lists l;
    for (int i = 1; i <= n; ++i) {
        l.display.add(rt::Value(rt::Array{rt::Value("Item " + std::to_string(i))}));
        l.returns.add(rt::Value(rt::Array{rt::Value(i), rt::Value(false)}));
    }
    return l;
}

std::vector<bool> flags(const Lists& l) {
    std::vector<bool> out;
    for (const rt::Value& r : l.returns) out.push_back(rt::is_true(r.array_value().get(2)));
    return out;
}

class Selection : public UiFixture {
protected:
    rt::Value show(const Lists& l, std::vector<rt::Value> extra, std::function<void(Dialog&)> script) {
        robot.on_modal(Match::cls("SELECTIONWINDOW"), std::move(script));
        rt::Ref<rt::Object> w = rt::create("SELECTIONWINDOW"_sym, {rt::Value()});
        std::vector<rt::Value> args{rt::Value(), rt::Value(l.display), rt::Value(l.returns)};
        args.insert(args.end(), extra.begin(), extra.end());
        rt::Value r = rt::send(*w, "SHOW"_sym, rt::Args(args.data(), args.size()));
        EXPECT_TRUE(robot.all_expectations_met());
        return r;
    }
    static ui::MULTISELECTIONBROWSER& grid(Dialog& d) {
        return dynamic_cast<ui::MULTISELECTIONBROWSER&>(d.control("SELECTIONLIST"));
    }
    static int current(Dialog& d) {
        return static_cast<int>(rt::access(rt::Value(&grid(d)), "CURRENTRETURN"_sym).array_value().get(1).as_long());
    }
};

}  // namespace

TEST_F(Selection, SizedForRowsAndItemWidth) {
    const int screen_h = gui::model().backend().screen_size().height;
    struct Case {
        int items;
        rt::Value rows, width;
        int sized_rows, width_px;
    };
    const Case cases[] = {
        {5, rt::Value(20), rt::Value(), 12, 267},     // rows never below 12
        {40, rt::Value(), rt::Value(), 12, 267},      // the grid scrolls
        {40, rt::Value(40), rt::Value(10), 41, 267},  // one row more than the items; width at least 30
        {40, rt::Value(50), rt::Value(40), 41, 342}, {11, rt::Value(), rt::Value(), 12, 267},
        {100, rt::Value(60), rt::Value(), 60, 267},  // capped by the screen
    };
    for (const Case& c : cases) {
        Lists l = numbered(c.items);
        show(l, {rt::Value("Groups"), rt::Value(), c.rows, c.width}, [&](Dialog& d) {
            const int h = std::min(static_cast<int>(c.sized_rows * 17.33) + 101, screen_h - 96);
            EXPECT_EQ(d.window().size(), (gui::Size{c.width_px, h})) << c.items;
            EXPECT_EQ(d.control("SELECTIONLIST").size(), (gui::Size{c.width_px - 18, h - 100})) << c.items;
            EXPECT_EQ(d.control("SELECTIONLIST").origin(), (gui::Point{5, 68}));
            // The buttons centred under the list.
            const int G = d.control("COMMANDGROUP").size().width;
            const int a = (c.width_px - G) / 2 - 2;
            EXPECT_EQ(d.control("PBOK").origin(), (gui::Point{a + 112, 6}));
            EXPECT_EQ(d.control("PBSELECTALL").origin(), (gui::Point{a + 4, 32}));
            EXPECT_EQ(d.window().caption(), "Groups");
            // The program's grid, bound column by column as its lists are:
            // the check column "*" and the item column.
            auto* g = dynamic_cast<ui::TBBROWSER*>(&d.control("SELECTIONLIST"));
            ASSERT_NE(g, nullptr);
            ASSERT_EQ(g->open_columns().size(), 2u);
            EXPECT_NE(dynamic_cast<ui::TBDATACOLUMN*>(g->open_columns()[0]), nullptr);
            EXPECT_EQ(g->open_columns()[0]->caption, "*");
            // The item column at most item width x 7.5 pixels (30 or 40
            // here), not that many characters, and inside the list beside
            // its scroll bar: nothing scrolls sideways.
            const int item = g->open_columns()[1]->width;
            EXPECT_LE(item, c.width_px == 342 ? 300 : 225) << c.items;
            EXPECT_GE(item, c.width_px == 342 ? 270 : 195) << c.items;
            EXPECT_LE(g->open_columns()[0]->width + item + gui::model().backend().frame_metrics().scroll + 4,
                      g->size().width)
                << c.items;
            d.click("PBOK");
        });
    }
}

TEST_F(Selection, KeptOffTheScreensRightEdge) {
    const gui::Size screen = gui::model().backend().screen_size();
    Lists l = numbered(3);
    // Without an owner window the origin given is moved by (2, 50) first
    // (the height set afterwards moves the lower edge again).
    show(l, {rt::Value("Groups"), gui::make_point({100, 10})}, [](Dialog& d) {
        EXPECT_EQ(d.window().origin().x, 102);
        d.click("PBOK");
    });
    show(l, {rt::Value("Groups"), gui::make_point({screen.width - 100, 10})}, [&](Dialog& d) {
        EXPECT_EQ(d.window().origin().x, screen.width - d.window().size().width - 5);
        d.click("PBOK");
    });
}

TEST_F(Selection, TicksGoIntoTheCallersRowsAndOkOrEscAccepts) {
    Lists l = lists({"ALPHA", "BETA", "GAMMA", "DELTA"});
    rt::Value r = show(l, {rt::Value("Pick")}, [](Dialog& d) {
        EXPECT_FALSE(d.control("SEARCHFIELD").visible());
        EXPECT_FALSE(d.control("SEARCH").visible());
        // Select ticks the current row and moves down.
        d.click("PBSELECT");
        EXPECT_EQ(current(d), 2);
        d.click("PBSELECT");
        d.click("PBSELECT");
        EXPECT_EQ(current(d), 4);
        // On the last row it stays there.
        d.click("PBSELECT");
        EXPECT_EQ(current(d), 4);
        d.click("PBOK");
    });
    EXPECT_TRUE(rt::is_true(r));
    EXPECT_EQ(flags(l), (std::vector<bool>{true, true, true, true}));

    r = show(l, {}, [](Dialog& d) {
        d.click("PBINVERTALL");
        EXPECT_FALSE(rt::is_true(rt::access(rt::Value(&grid(d)), "ISSELECTED"_sym)));
        d.focus("SELECTIONLIST");
        d.key(gui::VK_DOWN);
        d.click("PBSELECT");    // the second row
        d.key(gui::VK_ESCAPE);  // Esc accepts
    });
    EXPECT_TRUE(rt::is_true(r));
    EXPECT_EQ(flags(l), (std::vector<bool>{false, true, false, false}));

    // Cancel answers FALSE but the ticks made stay in the rows.
    r = show(l, {}, [](Dialog& d) {
        d.click("PBSELECTALL");
        d.click("PBEXIT");
    });
    EXPECT_FALSE(rt::is_true(r));
    EXPECT_EQ(flags(l), (std::vector<bool>{true, true, true, true}));
    r = show(l, {}, [](Dialog& d) {
        d.click("PBDESELECTALL");
        d.click("PBOK");
    });
    EXPECT_EQ(flags(l), (std::vector<bool>{false, false, false, false}));
}

TEST_F(Selection, DoubleClickOnTheLastRowTicksItAndStays) {
    Lists l = lists({"ONE", "TWO", "THREE"});
    show(l, {}, [](Dialog& d) {
        d.focus("SELECTIONLIST");
        d.key(gui::VK_END);
        EXPECT_EQ(current(d), 3);
        d.double_click("SELECTIONLIST");
        EXPECT_EQ(current(d), 3);
        EXPECT_TRUE(rt::is_true(rt::access(rt::Value(&grid(d)), "ISSELECTED"_sym)));
        d.click("PBOK");
    });
    EXPECT_EQ(flags(l), (std::vector<bool>{false, false, true}));
}

TEST_F(Selection, SearchByTheBeginningOfTheText) {
    Lists l = lists({"XABC", "ABC LTD", "BETA", "ABACUS"});
    show(l, {}, [this](Dialog& d) {
        d.click("PBFIND");
        EXPECT_TRUE(d.control("SEARCHFIELD").visible());
        EXPECT_FALSE(d.control("PBOK").visible());
        EXPECT_TRUE(d.control("PBSELECT").visible());
        EXPECT_EQ(d.focus_name(), "SEARCHFIELD");
        d.type("ab  \r");  // case and trailing blanks do not matter
        EXPECT_EQ(current(d), 2);
        d.type("\r");  // continues below the hit
        EXPECT_EQ(current(d), 4);
        robot.answer_box(Match::cls("TBINFOBOX").caption("Search").text("No Search String Found"), "&Ok");
        d.type("\r");
        EXPECT_EQ(current(d), 4);  // stays where the search started
        d.type("\r");              // from the top again
        EXPECT_EQ(current(d), 2);
        // Cancel in search mode only closes the bar.
        d.click("PBEXIT");
        EXPECT_TRUE(d.is_open());
        EXPECT_TRUE(d.control("PBOK").visible());
        EXPECT_FALSE(d.control("SEARCHFIELD").visible());
        d.click("PBSELECT");
        d.click("PBOK");
    });
    EXPECT_EQ(flags(l), (std::vector<bool>{false, true, false, false}));
}

TEST_F(Selection, TypingInTheListOpensTheSearchAndNumbersMatchWhole) {
    // Rows whose first field is a number and that have no DISPITEM field.
    Lists l;
    for (int v : {123, 112, 12, 7}) {
        l.display.add(rt::Value(rt::Array{rt::Value(v), rt::Value("n")}));
        l.returns.add(rt::Value(rt::Array{rt::Value(v), rt::Value(false)}));
    }
    rt::Array structure{rt::Value(rt::Array{rt::Value("CODE"), rt::Value("N"), rt::Value(5), rt::Value(0)}),
                        rt::Value(rt::Array{rt::Value("NAME"), rt::Value("C"), rt::Value(10), rt::Value(0)})};
    rt::Array columns{rt::Value(rt::Array{rt::Value("Code"), rt::Value("CODE"_sym), rt::Value(6)})};
    show(l, {rt::Value("Codes"), rt::Value(), rt::Value(), rt::Value(), rt::Value(structure), rt::Value(columns)},
         [](Dialog& d) {
             d.focus("SELECTIONLIST");
             d.type("1");
             EXPECT_TRUE(d.control("SEARCHFIELD").visible());
             d.type("2\r");
             EXPECT_EQ(current(d), 12);
             d.click("PBSELECT");
             d.key(gui::VK_ESCAPE);
         });
    EXPECT_EQ(flags(l), (std::vector<bool>{false, false, true, false}));
}

TEST_F(Selection, NoItemsSaysSoWithoutAWindow) {
    robot.answer_box(Match::cls("TBINFOBOX").caption("Selection").text("No Item Exist"), "&Ok");
    rt::Ref<rt::Object> w = rt::create("SELECTIONWINDOW"_sym, {rt::Value()});
    EXPECT_FALSE(rt::is_true(rt::send(*w, "SHOW"_sym, {rt::Value(), rt::Value(rt::Array()), rt::Value(rt::Array())})));
    EXPECT_TRUE(robot.all_expectations_met());
}

TEST_F(Selection, TheUtilitiesAskThroughIt) {
    rt::Array choices{rt::Value(rt::Array{rt::Value("SALES.DBF")}), rt::Value(rt::Array{rt::Value("STOCK.DBF")})};
    rt::Array rows{rt::Value(rt::Array{rt::Value("SALES"), rt::Value(false)}),
                   rt::Value(rt::Array{rt::Value("STOCK"), rt::Value(true)})};
    robot.on_modal(Match::cls("SELECTIONWINDOW").caption("Restore"), [](Dialog& d) {
        d.click("PBINVERTALL");
        d.click("PBOK");
    });
    EXPECT_TRUE(util::ui().select_rows(rt::Value(), choices, rows, "Restore", 10, 30));
    EXPECT_TRUE(rt::is_true(rows.get(1).array_value().get(2)));
    EXPECT_FALSE(rt::is_true(rows.get(2).array_value().get(2)));

    // Placed where the caller says (without an owner window, moved by the
    // dialog's own (2, 50)).
    robot.on_modal(Match::cls("SELECTIONWINDOW").caption(" Month "), [](Dialog& d) {
        EXPECT_EQ(d.window().origin().x, 302);
        d.click("PBOK");
    });
    EXPECT_TRUE(util::ui().select_rows_at(rt::Value(), choices, rows, " Month ", gui::make_point({300, 0}), 12, 1));
    EXPECT_TRUE(robot.all_expectations_met());
}

// ---- the two-list window ------------------------------------------------------------

namespace {

// The item texts a list holds, top to bottom (its server's rows that pass
// the list's filter).
std::vector<std::string> shown(Dialog& d, const char* list) {
    auto& g = dynamic_cast<gui::BBROWSER&>(d.control(list));
    auto& srv = dynamic_cast<gui::BARRAYSERVER&>(*g.server_object().object_value());
    gui::BBROWSER::Quiet quiet(g);
    const int at = srv.recno();
    std::vector<std::string> out;
    for (srv.go_top(); !srv.eof(); srv.skip(1)) out.push_back(rt::alltrim(rt::string_or_empty(srv.field(1))));
    srv.go_to(at);
    return out;
}

}  // namespace

TEST_F(Selection, TwoListsMoveItemsBetweenThem) {
    Lists l = lists({"NAME", "CODE", "RATE", "QTY"});
    l.returns.get(3).array_value().at(2) = rt::Value(true);  // RATE starts chosen
    robot.on_modal(Match::cls("SELECTIONWITHSELECTEDWINDOW"), [](Dialog& d) {
        using V = std::vector<std::string>;
        EXPECT_EQ(shown(d, "SELECTIONLIST"), (V{"NAME", "CODE", "QTY"}));
        EXPECT_EQ(shown(d, "SELECTEDLIST"), (V{"RATE"}));
        // Sized for four rows, but tall enough for the five move buttons;
        // item width 15: lists 136 pixels wide.
        const gui::Size b = d.control("PBSELECT").size();
        const int lh = std::max(static_cast<int>(5 * 17.33) + 1, (b.height + 5) * 5);
        EXPECT_EQ(d.control("SELECTIONLIST").size(), (gui::Size{136, lh}));
        EXPECT_EQ(d.window().size(), (gui::Size{2 * 136 + b.width + 20, lh + 60}));
        EXPECT_EQ(d.control("SELECTEDLIST").origin(), (gui::Point{5 + 136 + b.width + 5, 28}));
        // ">" moves the current item over and makes it current there.
        d.click("PBSELECT");
        EXPECT_EQ(shown(d, "SELECTIONLIST"), (V{"CODE", "QTY"}));
        EXPECT_EQ(shown(d, "SELECTEDLIST"), (V{"NAME", "RATE"}));
        EXPECT_EQ(rt::string_or_empty(rt::access(rt::Value(&d.control("SELECTEDLIST")), "CURRENTDISPLAY"_sym)), "NAME");
        // After clicking into the right list, "><" swaps the lists.
        d.focus("SELECTEDLIST");
        d.click("PBINVERTALL");
        EXPECT_EQ(shown(d, "SELECTIONLIST"), (V{"NAME", "RATE"}));
        EXPECT_EQ(shown(d, "SELECTEDLIST"), (V{"CODE", "QTY"}));
        // A double click in the right list moves its current item back.
        d.focus("SELECTEDLIST");
        d.double_click("SELECTEDLIST");
        EXPECT_EQ(shown(d, "SELECTEDLIST").size(), 1u);
        d.click("PBEXIT");
    });
    rt::Ref<rt::Object> w = rt::create("SELECTIONWITHSELECTEDWINDOW"_sym, {rt::Value()});
    rt::Value r =
        rt::send(*w, "SHOW"_sym, {rt::Value(), rt::Value(l.display), rt::Value(l.returns), rt::Value("Field List")});
    EXPECT_TRUE(robot.all_expectations_met());
    // Exit answers FALSE; the moves stay in the caller's rows.
    EXPECT_FALSE(rt::is_true(r));
    const std::vector<bool> f = flags(l);
    EXPECT_EQ(std::count(f.begin(), f.end(), true), 1);
}

TEST_F(Selection, TwoListsSearchTheActiveListAndSelectAllEmptiesTheLeft) {
    Lists l = lists({"ALPHA", "ALBUM", "BETA"});
    l.returns.get(2).array_value().at(2) = rt::Value(true);  // ALBUM chosen
    robot.on_modal(Match::cls("SELECTIONWITHSELECTEDWINDOW"), [this](Dialog& d) {
        using V = std::vector<std::string>;
        // Searching in the right list finds only chosen items.
        d.focus("SELECTEDLIST");
        d.click("PBFIND");
        EXPECT_FALSE(d.control("PBSELECT").visible());
        d.type("al\r");
        EXPECT_EQ(rt::string_or_empty(rt::access(rt::Value(&d.control("SELECTEDLIST")), "CURRENTDISPLAY"_sym)),
                  "ALBUM");
        robot.answer_box(Match::cls("TBINFOBOX").text("No Search String Found"), "&Ok");
        d.type("\r");
        d.click("PBEXIT");  // closes the search bar
        EXPECT_TRUE(d.control("PBSELECT").visible());
        d.click("PBSELECTALL");
        EXPECT_EQ(shown(d, "SELECTIONLIST"), V{});
        EXPECT_EQ(shown(d, "SELECTEDLIST").size(), 3u);
        d.click("PBSELECT");    // nothing left to move
        d.key(gui::VK_ESCAPE);  // Esc accepts
    });
    rt::Ref<rt::Object> w = rt::create("SELECTIONWITHSELECTEDWINDOW"_sym, {rt::Value()});
    EXPECT_TRUE(rt::is_true(rt::send(*w, "SHOW"_sym, {rt::Value(), rt::Value(l.display), rt::Value(l.returns)})));
    EXPECT_EQ(flags(l), (std::vector<bool>{true, true, true}));
}

// ---- the choice window ----------------------------------------------------------------

TEST_F(Selection, ChoiceWindowAnswersTheDoubleClickedRow) {
    const int screen_h = gui::model().backend().screen_size().height;
    struct Case {
        int items;
        rt::Value rows;
        int sized_rows;
    };
    const Case cases[] = {{12, rt::Value(), 13},
                          {11, rt::Value(), 12},
                          {40, rt::Value(), 12},
                          {3, rt::Value(2), 2},
                          {100, rt::Value(60), 60}};
    for (const Case& c : cases) {
        Lists l = numbered(c.items);
        rt::Ref<rt::Object> w = rt::create("CHOICEWINDOW"_sym, {rt::Value()});
        ASSERT_TRUE(
            rt::is_true(rt::send(*w, "USEARRAY"_sym, {rt::Value(l.display), rt::Value("Pick"), rt::Value(), c.rows})));
        robot.on_modal(Match::cls("CHOICEWINDOW").caption("Pick"), [&](Dialog& d) {
            const int h = std::min(static_cast<int>(c.sized_rows * 17.33) + 41, screen_h - 96);
            EXPECT_EQ(d.window().size(), (gui::Size{267, h})) << c.items;
            EXPECT_EQ(d.control("SELECTIONLIST").size(), (gui::Size{249, h - 40})) << c.items;
            d.key(gui::VK_ESCAPE);
        });
        EXPECT_EQ(rt::send(*w, "SHOW"_sym).as_long(), 0) << c.items;
    }
    // Double click on the fifth row.
    Lists l = numbered(5);
    rt::Ref<rt::Object> w = rt::create("CHOICEWINDOW"_sym, {rt::Value()});
    rt::send(*w, "USEARRAY"_sym,
             {rt::Value(l.display), rt::Value("Select Transcation to ViewLog"), gui::make_point({0, 0})});
    robot.on_modal(Match::cls("CHOICEWINDOW"), [](Dialog& d) {
        d.focus("SELECTIONLIST");
        d.key(gui::VK_HOME);
        for (int i = 0; i < 4; ++i) d.key(gui::VK_DOWN);  // below the middle of the grid: no row there
        EXPECT_EQ(rt::string_or_empty(rt::access(rt::Value(&d.control("SELECTIONLIST")), "CURRENTDISPLAY"_sym)),
                  "Item 5");
        auto* g = dynamic_cast<ui::TBBROWSER*>(&d.control("SELECTIONLIST"));
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->open_columns().size(), 1u);
        EXPECT_NE(dynamic_cast<ui::TBDATACOLUMN*>(g->open_columns()[0]), nullptr);
        d.double_click("SELECTIONLIST");
    });
    EXPECT_EQ(rt::send(*w, "SHOW"_sym).as_long(), 5);
    EXPECT_TRUE(robot.all_expectations_met());

    // No rows: said so, FALSE.
    robot.answer_box(Match::cls("TBINFOBOX").caption("Selection").text("No Item Exist"), "&Ok");
    w = rt::create("CHOICEWINDOW"_sym, {rt::Value()});
    EXPECT_FALSE(rt::is_true(rt::send(*w, "USEARRAY"_sym, {rt::Value(rt::Array())})));
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(Selection, F2EditsACellOnlyWhenAsked) {
    auto cheques = [] {
        Lists l;
        for (int i = 1; i <= 3; ++i) {
            l.display.add(rt::Value(rt::Array{rt::Value("CHQ" + std::to_string(i)), rt::Value(100 * i)}));
            l.returns.add(rt::Value(rt::Array{rt::Value(i), rt::Value(false)}));
        }
        return l;
    };
    rt::Array structure{rt::Value(rt::Array{rt::Value("DISPITEM"), rt::Value("C"), rt::Value(10), rt::Value(0)}),
                        rt::Value(rt::Array{rt::Value("AMOUNT"), rt::Value("N"), rt::Value(8), rt::Value(0)})};
    rt::Array columns{rt::Value(rt::Array{rt::Value("Cheque"), rt::Value("DISPITEM"_sym), rt::Value(10)}),
                      rt::Value(rt::Array{rt::Value("Amount"), rt::Value("AMOUNT"_sym), rt::Value(8)})};
    for (bool allowed : {false, true}) {
        Lists l = cheques();
        show(l,
             {rt::Value("Cheques"), rt::Value(), rt::Value(), rt::Value(), rt::Value(structure), rt::Value(columns),
              rt::Value("AMOUNT > 150"), rt::Value(), rt::Value(allowed)},
             [&](Dialog& d) {
                 auto& g = grid(d);
                 d.focus("SELECTIONLIST");
                 d.key(gui::VK_RIGHT);
                 d.key(gui::VK_RIGHT);  // the Amount column
                 d.key(gui::VK_F2);
                 EXPECT_EQ(g.editing(), allowed);
                 if (allowed) {
                     d.type("\b\b\b\b\b\b\b\b250\r");
                     // A double click ends editing and ticks the row.
                     d.double_click("SELECTIONLIST");
                     EXPECT_FALSE(g.editing());
                 }
                 d.click("PBOK");
             });
        EXPECT_EQ(l.display.get(1).array_value().get(2).as_long(), allowed ? 250 : 100) << allowed;
    }
}

// The stock location transfer dialog on the robot: the list, the quantity
// check of the cell edit, OK moving the stock and giving the target's new
// stock, Cancel, the only-show and hand-over modes.
#include "trade/windows/stocktransfer/stocktransferwin.h"

#include "platform/gui/grid.h"
#include "platform/gui/winconst.h"
#include "trade/stocktransfer/stocktransfer_testkit.h"
#include "trade/windows/testkit.h"
#include "ui/grid/browser.h"

using namespace tradewintest;
using namespace stocktransfertest;

namespace stocktransferwin_test {

// An owner of the hand-over mode: it keeps the rows the dialog hands over.
class TRANSFEROWNER : public rt::Object {
    RT_CLASS(TRANSFEROWNER)
public:
    // Starts as an array, not empty of type, because PBOK adds rows only when it finds an array
    // here.
    Value AUTOLCBHARRAY{rt::Array()};
};

// Builds the ten parameters in the order POSTINIT reads them. The defaults give the editable
// dialog that writes at once; the series is blank, and the number and conversion factor are both
// 1.
rt::Array params(const char* code, const char* batch_no, const char* target, bool only_show = false, bool write = true,
                 const Value& owner = Value()) {
    return rt::Array{Value(code),       Value(batch_no), Value(target), Value(""),        Value(1),
                     date(2014, 7, 15), Value(1),        owner,         Value(only_show), Value(write)};
}

// The cast to a reference throws when the control is not a grid, so a wrong control fails the test
// at once.
ui::TBBROWSER& grid_of(Dialog& d) { return dynamic_cast<ui::TBBROWSER&>(d.control("STOCKTRANSFERBROWSER")); }

// The shown rows of the grid, its open columns joined by "|".
std::vector<std::string> shown(Dialog& d) {
    // Columns of no width are hidden.
    const std::vector<gui::BDATACOLUMN*> open = grid_of(d).open_columns();
    std::vector<std::string> out;
    for (const auto& row : grid_of(d).shown_texts()) {
        std::string line;
        bool first = true;
        for (size_t i = 0; i < row.size() && i < open.size(); ++i) {
            // Texts and columns are paired by index, so a hidden column is passed over here rather
            // than removed beforehand. An empty visible cell still counts, which is why a location
            // without a name gives a line starting with "|".
            if (open[i]->width == 0) continue;
            line += (first ? "" : "|") + rt::alltrim(row[i]);
            first = false;
        }
        out.push_back(line);
    }
    return out;
}

// Moves the grid to the row of a location and types a transfer quantity.
void enter_quantity(Dialog& d, int row, const char* qty) {
    // Rows count from one. When an earlier quantity was refused the edit is still open, so the
    // move is skipped and the new text goes into the same cell.
    ui::TBBROWSER& g = grid_of(d);
    if (!g.editing()) {
        g.home();
        g.move(row - 1);
        d.click("PBCHANGEONE");
    }
    ASSERT_TRUE(g.editing());
    // Shift+Home selects what the cell holds, so the typed digits replace it instead of being
    // added to it.
    d.key(gui::VK_HOME, gui::test::kShift);
    d.type(qty);
    d.type("\r");
}

}  // namespace stocktransferwin_test

const rt::Class& stocktransferwin_test::TRANSFEROWNER::static_class() {
    using O = stocktransferwin_test::TRANSFEROWNER;
    // The class must be creatable by name for the test, and its array is published under the name
    // PBOK asks the owner for.
    static const rt::Class& c =
        rt::ClassDef<O>("TRANSFEROWNER").creatable().ivar("AUTOLCBHARRAY", &O::AUTOLCBHARRAY).build();
    return c;
}

using namespace stocktransferwin_test;

class StockTransferWin : public TradeWindowFixture {
protected:
    void SetUp() override {
        TradeWindowFixture::SetUp();
        stock_company();
        // Asking for the class once builds it, so that the hand-over test can create its owner by
        // name.
        TRANSFEROWNER::static_class();
    }
    // The parameter array goes in as the fourth argument, the place where POSTINIT looks for it.
    rt::Ref<STOCKTRANSFERWIN> dialog(const rt::Array& p) {
        return make<STOCKTRANSFERWIN>("STOCKTRANSFERWIN", {GOMAINWINDOW, Value(), Value(), Value(p)});
    }
};

TEST_F(StockTransferWin, OkMovesTheQuantitiesEnteredAndGivesTheTargetsStock) {
    // These totals do not depend on the location, so a transfer must leave them equal; the call
    // with true gives them per location.
    const auto before = stock_totals();
    auto w = dialog(params("P1", "B1", "01"));
    w->TRNQTY = 20;
    // The target's own stock is left out, which leaves Cold Room and Counter for this batch.
    ASSERT_EQ(num(rt::access(w->OARRSERVER, "RECCOUNT"_sym)), 2);
    robot->on_modal(Match::cls("STOCKTRANSFERWIN"), [&](Dialog& d) {
        EXPECT_EQ(d.window().caption(), "Stock Location Transfer Detail of Product P1-Paracip 500");
        EXPECT_EQ(shown(d), (std::vector<std::string>{"Cold Room|B1|-2.00|0.00", "Counter|B1|12.00|0.00"}));
        EXPECT_EQ(d.focus_name(), "PBCHANGEONE");
        EXPECT_EQ(d.text("PBCANCEL"), "&Cancel");
        // More than the location holds is refused and the edit stays open.
        enter_quantity(d, 2, "13");
        EXPECT_TRUE(grid_of(d).editing());
        enter_quantity(d, 2, "7");
        EXPECT_FALSE(grid_of(d).editing());
        EXPECT_EQ(shown(d)[1], "Counter|B1|12.00|7.00");
        d.click("PBOK");
    });
    rt::send(*w, "SHOW"_sym);
    EXPECT_FALSE(w->LCANCEL);
    // The target held 40 and receives 7. The source keeps 12 - 7 = 5, checked below.
    EXPECT_EQ(w->MPDCURQTY, 47);
    EXPECT_FALSE(w->alive());
    rt::send(*w, "DESTROY"_sym);  // the caller's destroy after the dialog's own does no harm
    EXPECT_EQ(stock_totals(), before);
    EXPECT_EQ(stock_totals(true)["P1/B1@02"], 5);
    EXPECT_EQ(live_rows("STTFHDR"), 1);
    EXPECT_EQ(live_rows("STTFDTL"), 1);
}

TEST_F(StockTransferWin, BoxesAreMovedAsTheirUnitsAndCancelMovesNothing) {
    auto w = dialog(params("AB 2", "X1", "01"));
    robot->on_modal(Match::cls("STOCKTRANSFERWIN"), [&](Dialog& d) {
        // The 4.50 are boxes of 10, so 45 units.
        EXPECT_EQ(shown(d), (std::vector<std::string>{"Counter|X1|4.50|0.00"}));
        enter_quantity(d, 1, "2");
        d.click("PBOK");
    });
    rt::send(*w, "SHOW"_sym);
    // Two boxes arrive as 20 units at a target that had none of the batch, and 45 - 20 = 25 stay
    // behind.
    EXPECT_EQ(w->MPDCURQTY, 20);
    EXPECT_EQ(stock_totals(true)["AB 2/X1@02"], 25);

    // Taken after the first transfer, so the comparison below covers the cancelled dialog alone.
    const auto before = stock_totals(true);
    w = dialog(params("AB 2", "", "01"));
    robot->on_modal(Match::cls("STOCKTRANSFERWIN"), [&](Dialog& d) {
        enter_quantity(d, 1, "1");
        d.click("PBCANCEL");
    });
    rt::send(*w, "SHOW"_sym);
    EXPECT_TRUE(w->LCANCEL);
    EXPECT_EQ(stock_totals(true), before);
    // The one header is that of the first transfer; Cancel added none.
    EXPECT_EQ(live_rows("STTFHDR"), 1);
}

TEST_F(StockTransferWin, OnlyShowListsTheMrpAndHandOverGivesTheRowsToTheOwner) {
    auto w = dialog(params("P1", "", "02", true));
    robot->on_modal(Match::cls("STOCKTRANSFERWIN"), [&](Dialog& d) {
        EXPECT_EQ(d.window().caption(), "Stock Location Detail of Product P1-Paracip 500");
        EXPECT_FALSE(d.control("PBOK").visible());
        EXPECT_FALSE(d.control("PBCHANGEONE").visible());
        EXPECT_EQ(d.text("PBCANCEL"), "E&xit");
        EXPECT_EQ(d.focus_name(), "PBCANCEL");
        // A blank batch number lists every batch of the product, and the fourth column is now the
        // MRP instead of the transfer quantity.
        EXPECT_EQ(shown(d), (std::vector<std::string>{"|C9|1.00|55.00", "Cold Room|7|5.00|52.50",
                                                      "Cold Room|B1|-2.00|50.00", "Main Godown|B1|40.00|50.00"}));
        d.click("PBCANCEL");
    });
    rt::send(*w, "SHOW"_sym);

    auto owner = rt::ref_cast<TRANSFEROWNER>(rt::create("TRANSFEROWNER"_sym));
    const auto before = stock_totals(true);
    w = dialog(params("P1", "", "02", false, false, Value(owner)));
    robot->on_modal(Match::cls("STOCKTRANSFERWIN"), [&](Dialog& d) {
        // The fourth row is the main godown's batch B1, which is why the row handed over carries
        // location 01.
        enter_quantity(d, 4, "6");
        d.click("PBOK");
    });
    rt::send(*w, "SHOW"_sym);
    // Handing over leaves the stock alone, per location too.
    EXPECT_EQ(stock_totals(true), before);
    ASSERT_EQ(owner->AUTOLCBHARRAY.array_value().size(), 1u);
    const rt::Array row = owner->AUTOLCBHARRAY.array_value().get(1).array_value();
    EXPECT_EQ(rt::string_or_empty(row.get(4)), "01");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(row.get(6))), "B1");
    EXPECT_EQ(num(row.get(7)), 6);
    EXPECT_EQ(w->MPDCURQTY, 0);  // no batch given and no automatic selection: no single row to read
}

TEST_F(StockTransferWin, WithoutStockPerLocationNothingIsListedOrShown) {
    // The flag has to be off before the dialog is created, because POSTINIT reads it to decide
    // whether to build the list.
    set_sys("MULTIGODOWN"_sym, Value(false));
    auto w = dialog(params("P1", "", "02"));
    EXPECT_TRUE(w->OARRSERVER.is_nil());
    rt::send(*w, "SHOW"_sym);  // no modal expected: the robot fails on any
    EXPECT_FALSE(w->alive());
}

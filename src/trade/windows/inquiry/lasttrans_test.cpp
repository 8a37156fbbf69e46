/*
 * Checks the grid against real tables inside a running modal dialog. The fixture writes five sales
 * of one product to one customer, and a small entry window supplies the group box the grid looks
 * for. The test first asks for that customer's lines and compares content and placement, then asks
 * for a customer without sales and expects grid and box to vanish.
 */
#include "trade/windows/inquiry/lasttrans.h"

#include "platform/gui/arrayserver.h"
#include "platform/gui/element.h"
#include "trade/windows/testkit.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/dialogwin.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;

using namespace tradewintest;

namespace lasttrans_test {

// An entry window as the grid needs it: a group box where the lines go.
class LINEENTRY : public ui::TBDIALOGWINDOW {
    RT_CLASS(LINEENTRY)
public:
    rt::Value INIT(rt::Args a) override;
};

namespace LINEENTRY_decl {
using gui::ControlKind;
// The group box must bear the very name the grid asks its owner for. The Exit button gives the
// test a way to end the dialog.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCLASTRCPTGROUP", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {10, 60, 300, 70}, 0, ""},
    {101, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Exit", {10, 140, 50, 14}, 0, "Exit"},
};
constexpr ui::WindowDecl kWindow{"LineEntry", {0, 0, 320, 160}, "Sale Entry", {"MS Shell Dlg", 8}, kControls};
}  // namespace LINEENTRY_decl

// Builds just the declared controls; the test creates the grid itself once the dialog is up.
rt::Value LINEENTRY::INIT(rt::Args a) {
    begin(LINEENTRY_decl::kWindow, a, true);
    finish(LINEENTRY_decl::kWindow, a);
    return Value();
}

}  // namespace lasttrans_test

const rt::Class& lasttrans_test::LINEENTRY::static_class() {
    using W = lasttrans_test::LINEENTRY;
    // INIT is registered by hand, as this class declares no method list of its own.
    static const rt::Class& c =
        ui::window_class<W>("LINEENTRY", ui::TBDIALOGWINDOW::static_class(), lasttrans_test::LINEENTRY_decl::kWindow)
            .method("INIT", &W::INIT)
            .build();
    return c;
}

namespace lasttrans_test {

// Sets up the settings and tables before each test, closing each table so that the code under test
// can open it itself.
class LastLinesGrid : public TradeWindowFixture {
protected:
    void SetUp() override {
        TradeWindowFixture::SetUp();
        // Registers the class, so that the test can create the window by name.
        LINEENTRY::static_class();
        // The trailing space exercises the trimming of the batch heading in INIT.
        set_sys("BTNAME"_sym, Value("Batch No. "));
        auto customers = open("CUSTOMER", Value(2));
        // The name here is what the party column must show for code C1.
        add(*customers, {{"CUCODE", Value("C1")}, {"CUNAME", Value("Apex Stores")}});
        customers->CLOSE();
        // Opened and closed without adding a row, as are the suppliers.
        open("PRODUCT", Value(2))->CLOSE();
        open("SUPPLIER", Value(2))->CLOSE();
        auto stock = open("STOCK", Value(2));
        // Numbers run from 11 on 1 May to 15 on 5 May, one line more than the grid may show, so
        // both the limit and the order can be checked.
        for (int d = 1; d <= 5; ++d)
            add(*stock, {{"STSR", Value("S")},
                         {"STSERIES", Value("A")},
                         {"STSEQNO", Value(10 + d)},
                         {"STDATE", date(2026, 5, d)},
                         {"STPDCODE", Value("P1")},
                         {"STBHNO", Value("B 1")},
                         {"STSTOCKIST", Value("C1")},
                         {"STQTYIN", Value(6)},
                         {"STRATE", Value(90)},
                         {"STBOXSIZE", Value(10)}});
        stock->CLOSE();
    }
};

}  // namespace lasttrans_test

using namespace lasttrans_test;

TEST_F(LastLinesGrid, OverTheGroupBoxOrHiddenWithIt) {
    // The handler has to be in place before SHOW below, which does not return until the dialog
    // closes.
    robot->on_modal(Match::cls("LINEENTRY"), [&](Dialog& d) {
        auto& owner = d.window();
        // Origin and size are deliberately unlike the group box's, so the later comparisons prove
        // that the grid moved itself.
        auto grid = make<LASTTRNBROWSER>(
            "LASTTRNBROWSER", {Value(&owner), Value(200), gui::make_point({0, 0}), gui::make_dimension({100, 50})});
        ASSERT_TRUE(grid);
        EXPECT_FALSE(grid->visible());
        // The product code is padded with spaces to its full width, as the grid's callers pass it.
        EXPECT_TRUE(grid->SHOWLASTSIDTL({Value("C1"), Value("P1          "), Value()}));
        auto* rows = dynamic_cast<gui::BARRAYSERVER*>(grid->server_object().object_value());
        ASSERT_NE(rows, nullptr);
        // Four of the five lines remain; the oldest, number 11, is left out.
        EXPECT_EQ(rows->last_rec(), 4);
        rows->go_top();
        EXPECT_EQ(rows->NOIVARGET("STSEQNO"_sym).as_int(), 15);  // newest first
        EXPECT_EQ(rt::rtrim(rt::string_or_text(rows->NOIVARGET("STNAME"_sym))), "Apex Stores");
        auto* group = dynamic_cast<gui::Element*>(rt::access(Value(&owner), "ODCLASTRCPTGROUP"_sym).object_value());
        ASSERT_NE(group, nullptr);
        EXPECT_TRUE(grid->visible());
        EXPECT_EQ(grid->origin().x, group->origin().x);
        EXPECT_EQ(grid->origin().y, group->origin().y);
        EXPECT_EQ(grid->size().width, group->size().width);
        // The ten is the strip of height that show_last leaves free.
        EXPECT_EQ(grid->size().height, group->size().height - 10);
        // A customer who never bought it: grid and group box hidden.
        EXPECT_TRUE(grid->SHOWLASTSIDTL({Value("C9"), Value("P1          "), Value()}));
        EXPECT_FALSE(grid->visible());
        EXPECT_FALSE(group->visible());
        // Ends the modal run, which lets the SHOW call at the end of the test return.
        d.click("DESTROY");
    });
    // Creating the window only builds it; the checks above run during SHOW.
    auto w = make<ui::TBDIALOGWINDOW>("LINEENTRY", {Value()});
    rt::send(Value(w.get()), "SHOW"_sym);
}

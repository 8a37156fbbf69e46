// A browse list closed and opened again comes back as the user left it:
// the columns in the order and widths saved in the INI file, the same
// toolbar and the same right-click menu, whose commands still run; a
// right-click on the list brings that menu up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/testkit.h"
#include "core/testtables.h"
#include "platform/gui/menu.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "settings/inifile.h"
#include "ui/classdef.h"
#include "ui/grid/browser.h"
#include "ui/testkit.h"
#include "ui/window/table.h"

using namespace uitest;

namespace {

// Code, name and amount of TESTCUST in code order.
class ROUNDLIST : public ui::TBTABLE {
    RT_CLASS(ROUNDLIST)
public:
    // The caption names the grid's saved layout: it is given before the
    // grid is bound (the binding restores the layout).
    rt::Value POSTINIT(rt::Args a) override {
        rt::assign(rt::Value(this), "CAPTION"_sym, rt::Value("Round List"));
        rt::Value s(rt::create("TESTCUST"_sym));
        rt::send(s, "SETORDER"_sym, {rt::Value("CU_CODE")});
        rt::send(s, "GOTOP"_sym);
        auto col = [](const char* caption, rt::Symbol field, int width) {
            return rt::Value(rt::Array{rt::Value(caption), rt::Value(field), rt::Value(width)});
        };
        grid()->USEWITHFS({s, rt::Value(), rt::Value(), rt::Value(),
                           rt::Value(rt::Array{col("Code", "CODE"_sym, 6), col("Name", "CUNAME"_sym, 20),
                                               col("Amount", "AMT"_sym, 10)})});
        TBWINDOWSYM = rt::Value("NOSUCHFORM"_sym);
        return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], a[3]});
    }
    rt::Value TBORDER(rt::Args) {
        ++orders;
        return rt::Value(true);
    }
    int orders = 0;
};

const rt::Class& ROUNDLIST::static_class() {
    static const rt::Class& c = rt::ClassDef<ROUNDLIST>("ROUNDLIST", ui::TBTABLE::static_class())
                                    .creatable()
                                    .method("TBORDER", &ROUNDLIST::TBORDER)
                                    .build();
    return c;
}

class ListRoundTrip : public UiFixture {
protected:
    testkit::TempDir dir;
    rt::Ref<ROUNDLIST> list;

    ListRoundTrip() {
        testtables::register_test_tables();
        INIFILESPEC::static_class();
        ROUNDLIST::static_class();
    }
    void SetUp() override {
        rt::settings().default_dir = dir.win();
        GOINIFILE = rt::Value(rt::create("INIFILESPEC"_sym, {rt::Value(dir.win() + "MRWLAPP.INI")}));
        GOGLOBALCONST = rt::Value(rt::create("GLOBALCONSTCLASS"_sym));
        rt::assign(GOGLOBALCONST, "LSETRESOLUTION"_sym, rt::Value(false));
        rt::Value t(rt::create("TESTCUST"_sym, {rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(),
                                                rt::Value(), rt::Value(), rt::Value(2)}));
        for (const char* code : {"A1", "B2", "C3"}) {
            rt::send(t, "APPEND"_sym);
            rt::send(t, "FIELDPUT"_sym, {rt::Value("CODE"_sym), rt::Value(code)});
        }
        rt::send(t, "COMMITANDUNLOCK"_sym);
        rt::send(t, "CLOSE"_sym);
    }
    void TearDown() override {
        if (list && list->alive()) rt::send(*list, "DESTROY"_sym);
        UiFixture::TearDown();
    }
    ROUNDLIST& open() {
        list = make<ROUNDLIST>("ROUNDLIST");
        rt::send(*list, "SHOW"_sym);
        return *list;
    }
    // Columns as "NAME:width" and the toolbar's and menu's commands, with
    // a mark for what is enabled.
    std::string columns() {
        std::string s;
        for (gui::BDATACOLUMN* c : list->grid()->open_columns())
            s += c->namesym.name() + ":" + std::to_string(c->width) + " ";
        return s;
    }
    std::string toolbar() {
        std::string s;
        for (const rt::Value& b : list->ATBBUTTONS) {
            gui::Element* e = ui::as<gui::Element>(b);
            s += e ? e->name_symbol().name() + (e->enabled() ? "+ " : "- ") : std::string("| ");
        }
        return s;
    }
    std::string menu() {
        auto* m = ui::as<gui::MENU>(list->grid()->context_menu);
        if (!m) return "none";
        std::string s;
        for (int id = 3200; id < 3260; ++id)
            if (const auto* it = m->item(id); it && !it->name.is_null())
                s += it->name.name() + (it->enabled ? "+ " : "- ");
        return s;
    }
};

}  // namespace

TEST_F(ListRoundTrip, ColumnsToolbarAndMenuComeBackAfterTheListIsClosed) {
    open();
    ui::TBBROWSER* g = list->grid();
    // The user drags Amount to the front and widens Code (second now).
    g->user_move_column(3, 1);
    g->user_resize_column(2, 150);
    std::string cols = columns(), bar = toolbar(), items = menu();
    EXPECT_EQ(cols.substr(0, 4), "AMT:");
    EXPECT_NE(cols.find("CODE:150 "), std::string::npos);
    EXPECT_NE(items, "none");
    // A command switched off for now is not remembered.
    rt::send(*list, "DISABLEADDBUTTON"_sym);
    EXPECT_NE(toolbar(), bar);
    Dialog d = drive(*list);
    d.focus("BROWSER");
    d.key(gui::VK_ESCAPE);
    ASSERT_FALSE(list->alive());

    open();
    EXPECT_EQ(columns(), cols);
    EXPECT_EQ(toolbar(), bar);
    EXPECT_EQ(menu(), items);
    // The toolbar and the Alt key still run the list's commands.
    Dialog d2 = drive(*list);
    d2.click("TBORDER");
    EXPECT_EQ(list->orders, 1);
    d2.focus("BROWSER");
    d2.key('X', gui::test::kAlt);
    EXPECT_FALSE(list->alive());
}

TEST_F(ListRoundTrip, ARightClickOnTheListShowsItsMenuAndTheChosenItemRuns) {
    open();
    Dialog d = drive(*list);
    // Esc leaves the menu and runs nothing.
    robot.leave_popup();
    d.right_click("BROWSER");
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(list->orders, 0);
    robot.choose_popup("Order");
    d.right_click("BROWSER");
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(list->orders, 1);
    // The menu came up for the list at the pointer: the middle of the grid.
    ASSERT_EQ(robot.popups().size(), 2u);
    const auto& shown = robot.popups().back();
    EXPECT_EQ(shown.owner, "ROUNDLIST");
    gui::Element& g = *list->grid();
    gui::Size s = g.client_size();
    gui::Point mid = g.client_to_screen({s.width / 2, s.height / 2});
    EXPECT_EQ(shown.at.x, mid.x);
    EXPECT_EQ(shown.at.y, mid.y);
    EXPECT_NE(std::find(shown.captions.begin(), shown.captions.end(), "Order"), shown.captions.end());
}

// The browse list over a real table, driven through the robot: toolbar and
// menu by the list's permissions, size and layout, keys, quick search with
// completion, and the entry form named by symbol.
#include "ui/window/table.h"

#include <gtest/gtest.h>

#include "core/testkit.h"
#include "core/testtables.h"
#include "platform/gui/edit.h"
#include "platform/gui/menu.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "ui/classdef.h"
#include "ui/grid/browser.h"
#include "ui/testkit.h"

using namespace uitest;
using gui::test::kAlt;

namespace {

// A customer list: code, name and amount of TESTCUST, in code order.
class CUSTLIST : public ui::TBTABLE {
    RT_CLASS(CUSTLIST)
public:
    rt::Value POSTINIT(rt::Args a) override {
        rt::Value s = a[2].is_object() ? a[2] : rt::Value(rt::create("TESTCUST"_sym));
        rt::send(s, "SETORDER"_sym, {rt::Value("CU_CODE")});
        rt::send(s, "GOTOP"_sym);
        grid()->USEWITHFS(
            {s, rt::Value(), rt::Value(), rt::Value(),
             rt::Value(rt::Array{rt::Value(rt::Array{rt::Value("Code"), rt::Value("CODE"_sym), rt::Value(6)}),
                                 rt::Value(rt::Array{rt::Value("Name"), rt::Value("CUNAME"_sym), rt::Value(20)}),
                                 rt::Value(rt::Array{rt::Value("Amount"), rt::Value("AMT"_sym), rt::Value(10)})})});
        TBWINDOWSYM = rt::Value("NOSUCHFORM"_sym);
        rt::assign(rt::Value(this), "CAPTION"_sym, rt::Value("Customer List"));
        return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], a[3]});
    }
};
const rt::Class& CUSTLIST::static_class() {
    static const rt::Class& c = rt::ClassDef<CUSTLIST>("CUSTLIST", ui::TBTABLE::static_class()).creatable().build();
    return c;
}

class Lists : public UiFixture {
protected:
    testkit::TempDir dir;
    rt::Ref<CUSTLIST> list;

    Lists() {
        testtables::register_test_tables();
        CUSTLIST::static_class();
    }
    void SetUp() override {
        rt::settings().default_dir = dir.win();
        GOGLOBALCONST = rt::Value(rt::create("GLOBALCONSTCLASS"_sym));
        rt::assign(GOGLOBALCONST, "LSETRESOLUTION"_sym, rt::Value(false));
        fill({"A1", "A2", "ABCDEF", "B1", "B2"});
    }
    void TearDown() override {
        if (list && list->alive()) rt::send(*list, "DESTROY"_sym);
        UiFixture::TearDown();
    }
    void fill(std::initializer_list<const char*> codes) {
        rt::Value t(rt::create("TESTCUST"_sym, {rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(),
                                                rt::Value(), rt::Value(), rt::Value(2)}));
        int n = 0;
        for (const char* code : codes) {
            rt::send(t, "APPEND"_sym);
            rt::send(t, "FIELDPUT"_sym, {rt::Value("CODE"_sym), rt::Value(code)});
            rt::send(t, "FIELDPUT"_sym, {rt::Value("CUNAME"_sym), rt::Value(std::string("Customer ") + code)});
            rt::send(t, "FIELDPUT"_sym, {rt::Value("AMT"_sym), rt::Value(10 * ++n)});
        }
        rt::send(t, "COMMITANDUNLOCK"_sym);
        rt::send(t, "CLOSE"_sym);
    }
    // A list shown, with the options array.
    ui::TBTABLE& open(rt::Value options = {}) {
        list = make<CUSTLIST>("CUSTLIST", {rt::Value(), rt::Value(), rt::Value(), options});
        rt::send(*list, "SHOW"_sym);
        return *list;
    }
    rt::Value server() { return list->server(); }
    std::string code() { return rt::string_or_empty(rt::send(server(), "FIELDGET"_sym, {rt::Value("CODE"_sym)})); }
    std::string buttons() {
        std::string s;
        for (const rt::Value& b : list->ATBBUTTONS) {
            gui::Element* e = ui::as<gui::Element>(b);
            s += (s.empty() ? "" : " ") + (e ? e->name_symbol().name() : std::string("|"));
        }
        return s;
    }
    std::string search_text() {
        auto* e = dynamic_cast<gui::EDIT*>(list->search_edit());
        return e ? e->text_value() : std::string();
    }
};

}  // namespace

TEST_F(Lists, AListOpensWithItsToolbarMenuAndSize) {
    ui::TBTABLE& l = open();
    EXPECT_EQ(l.caption(), "Customer List");
    EXPECT_EQ(buttons(), "TBADD TBMODIFY TBREMOVE TBVIEW TBPRINT TBEXIT | TBORDER TBSEARCH");
    ui::TBBROWSER* g = l.grid();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(ui::is_a(g->context_menu, "TBENTRY"_sym));
    // Width: the columns plus 35, at least what nine buttons need.
    gui::Size def = gui::to_size(l.ODEFAULTSIZE);
    EXPECT_EQ(def.width, 9 * l.TBTBWIDTH + 60);
    EXPECT_EQ(def.height, 450);
    EXPECT_EQ(l.size().width, def.width);
    // The last column takes the room the columns leave, less 62.
    int total = g->total_column_width();
    EXPECT_EQ(total, def.width - 62);
    // The grid stands over the toolbar row and fills the window's width.
    EXPECT_EQ(g->origin().x, 1);
    EXPECT_EQ(g->origin().y, l.TBTBHEIGHT + 7);
    EXPECT_EQ(g->size().width, l.client_size().width - l.NMARGINWIDTH);
    EXPECT_GT(g->size().height, 300);
    // The rows, in code order.
    ASSERT_EQ(g->shown_texts().size(), 5u);
    EXPECT_EQ(g->shown_texts()[2][0].substr(0, 6), "ABCDEF");
    EXPECT_EQ(rt::string_or_empty(rt::access(rt::Value(&l), "HYPERLABEL"_sym).is_object()
                                      ? rt::access(rt::access(rt::Value(&l), "HYPERLABEL"_sym), "HELPCONTEXT"_sym)
                                      : rt::Value()),
              "Customer List");
}

TEST_F(Lists, AReportsOnlyListOffersNoChangesAndSaysSoWhenEmpty) {
    rt::assign(GOGLOBALCONST, "REPORTSONLY"_sym, rt::Value(true));
    ui::TBTABLE& l = open();
    EXPECT_EQ(buttons(), "TBPRINT TBEXIT | TBORDER TBSEARCH");
    auto* menu = ui::as<gui::MENU>(l.OTBENTRY);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->item(3212)->enabled);  // Add
    EXPECT_FALSE(menu->item(3214)->enabled);  // Remove
    EXPECT_TRUE(menu->item(3215)->enabled);   // Print
    rt::send(server(), "SETFILTER"_sym, {rt::Value(".F.")});
    rt::send(server(), "GOTOP"_sym);
    l.grid()->REFRESH({});
    EXPECT_EQ(l.grid()->info_text, "No Records!");
    EXPECT_TRUE(l.ISEOF());
    // Switching a command the list does not offer does nothing.
    rt::send(l, "ENABLEADDBUTTON"_sym);
    EXPECT_FALSE(menu->item(3212)->enabled);
}

TEST_F(Lists, KeysScrollAndCloseTheList) {
    ui::TBTABLE& l = open();
    Dialog d = drive(l);
    d.focus("BROWSER");
    d.key(gui::VK_HOME);
    EXPECT_EQ(code(), "A1    ");
    d.key(gui::VK_DOWN);
    d.key(gui::VK_DOWN);
    EXPECT_EQ(code(), "ABCDEF");
    d.key(gui::VK_END);
    EXPECT_EQ(code(), "B2    ");
    // Not selectable: a typed letter jumps to the first key with it.
    d.key(gui::VK_HOME);
    d.type("b");
    EXPECT_EQ(code(), "B1    ");
    d.type("z");
    EXPECT_EQ(code(), "B1    ");
    // Alt+F7 is no Alt+V; Alt+X closes.
    d.key(gui::VK_F7, kAlt);
    EXPECT_TRUE(l.alive());
    d.key('X', kAlt);
    EXPECT_FALSE(l.alive());
}

TEST_F(Lists, EscClosesAndTheCloseBoxAsksTheListFirst) {
    ui::TBTABLE& l = open();
    Dialog d = drive(l);
    d.focus("BROWSER");
    d.key(gui::VK_ESCAPE);
    EXPECT_FALSE(l.alive());
    ui::TBTABLE& l2 = open();
    drive(l2).close();
    EXPECT_FALSE(l2.alive());
}

TEST_F(Lists, QuickSearchCompletesAUniqueKeyAndBackspaceReturnsToWhatWasTyped) {
    ui::TBTABLE& l = open(rt::Value(rt::Array{rt::Value(true)}));
    ASSERT_TRUE(l.SELECTABLE);
    gui::Element* edit = l.search_edit();
    ASSERT_TRUE(edit && edit->visible());
    Dialog d = drive(l);
    d.focus("BROWSER");
    d.type("A");
    EXPECT_EQ(l.search_value(), "A");
    EXPECT_EQ(search_text(), "A_");
    EXPECT_EQ(code(), "A1    ");
    d.type("B");  // only ABCDEF begins with AB
    EXPECT_EQ(l.search_value(), "ABCDEF");
    EXPECT_EQ(code(), "ABCDEF");
    d.key(gui::VK_BACK);
    EXPECT_EQ(l.search_value(), "AB");
    d.key(gui::VK_BACK);
    EXPECT_EQ(l.search_value(), "A");
    // A character that matches no key is refused.
    d.type("Q");
    EXPECT_EQ(l.search_value(), "A");
    EXPECT_EQ(code(), "A1    ");
    // Delete empties the search text.
    d.key(gui::VK_DELETE);
    EXPECT_EQ(l.search_value(), "");
}

TEST_F(Lists, TabCompletesAsFarAsTwoRowsAgreeAndTypingBeyondTheFieldReplaces) {
    fill({"ABCDE", "ABCXY"});
    ui::TBTABLE& l = open(rt::Value(rt::Array{rt::Value(true)}));
    Dialog d = drive(l);
    d.focus("BROWSER");
    // To the row ABCDEF, whose next row is ABCXY.
    d.type("ABCDE");
    EXPECT_EQ(l.search_value(), "ABCDE");  // ABCDE and ABCDEF both begin so
    d.type("F");
    EXPECT_EQ(code(), "ABCDEF");
    l.set_search_value("A");
    d.key(gui::VK_TAB);
    EXPECT_EQ(l.search_value(), "ABC");
    // The key is six wide: a seventh character replaces the sixth.
    l.set_search_value("ABCDEF");
    d.type("X");
    EXPECT_EQ(l.CTYPEDVALUE, "ABCDEX");
    EXPECT_EQ(l.search_value(), "ABCDEF");  // no such key: refused
}

TEST_F(Lists, WithoutAnEntryFormTheListComesBackAtOnceAndKeepsItsFilter) {
    ui::TBTABLE& l = open();
    rt::send(server(), "SETFILTER"_sym, {rt::Value("AMT > 20")});
    rt::send(server(), "GOTOP"_sym);
    l.grid()->REFRESH({});
    Dialog d = drive(l);
    d.focus("BROWSER");
    d.key(gui::VK_HOME);
    d.key('A', kAlt);  // no form class: the list hides and comes back
    EXPECT_TRUE(l.alive());
    EXPECT_TRUE(l.visible());
    EXPECT_EQ(rt::string_or_text(rt::access(server(), "FILTERUSUAL"_sym)), "AMT > 20");
    EXPECT_EQ(code(), "ABCDEF");
}

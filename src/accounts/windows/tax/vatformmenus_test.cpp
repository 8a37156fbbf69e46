// The way to the state VAT forms: the gates' check of the tax codes (once
// for the chooser, every time for the agents' menus), the question and the
// tax-code update window it leads to, and the three menus with their
// buttons, their Exit and Escape.
#include "accounts/windows/tax/vatformmenus.h"

#include <functional>

#include "accounts/windows/register.h"
#include "platform/gui/control.h"
#include "platform/gui/element.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "trade/windows/testkit.h"
#include "ui/windecl.h"

using namespace tradewintest;
using accounts_windows::vat_form_gate;
using accounts_windows::VatGate;

namespace vatformmenus_test {

class VatFormMenus : public TradeWindowFixture {
protected:
    void SetUp() override {
        TradeWindowFixture::SetUp();
        accounts_windows::register_classes();
        tax("SV0", {{"TXFLAG", Value("S")}});
        set_sys("UPDATETAX"_sym, Value(false));
        set_sys("CLEANTAX"_sym, Value(false));  // the update window leaves unused types
    }
    void TearDown() override {
        for (gui::WINDOW* w : gui::model().top_windows()) rt::send(Value(w), "DESTROY"_sym);
        TradeWindowFixture::TearDown();
    }
    // "X" is not a code of the scheme.
    void improper_code() {
        tax("X", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4)}});
        taxes->CLOSE();
    }
    // The question answered once; a question not expected fails the test.
    void answer(const char* button) {
        robot->answer_box(
            Match::cls("TBYESNOBOX").caption("Tax Code").text("Some Tax Codes not Proper, Update Tax Codes First"),
            button);
    }
    std::vector<std::string> open_windows() {
        std::vector<std::string> out;
        for (gui::WINDOW* w : gui::model().top_windows())
            if (w->alive()) out.push_back(std::string(w->class_name().name()));
        return out;
    }
    // The visible form buttons of a menu, Exit apart.
    static int shown_buttons(gui::Element& w) {
        int n = 0;
        for (gui::Element* c : w.children()) {
            if (c->visible() && c->name_symbol() != "ENDWINDOW"_sym && dynamic_cast<gui::PUSHBUTTON*>(c)) ++n;
            n += shown_buttons(*c);
        }
        return n;
    }
};

}  // namespace vatformmenus_test

using namespace vatformmenus_test;

TEST_F(VatFormMenus, TheChooserChecksOnceTheAgentMenusEveryTime) {
    improper_code();
    // First use, answered No: nothing opens, and the check is recorded.
    answer("&No");
    EXPECT_FALSE(vat_form_gate(VatGate::Chooser));
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_TRUE(rt::is_true(rt::access(GOSYSCONST, "UPDATETAX"_sym)));
    EXPECT_TRUE(open_windows().empty());
    // The next use goes on without asking to the chooser.
    EXPECT_TRUE(vat_form_gate(VatGate::Chooser));
    EXPECT_EQ(open_windows(), (std::vector<std::string>{"DIRIVOZI"}));
    for (gui::WINDOW* w : gui::model().top_windows()) rt::send(Value(w), "DESTROY"_sym);
    // The agents' menu asks every time; Yes leads to the tax-code update.
    for (VatGate g : {VatGate::Cnf, VatGate::Kov}) {
        answer("&Yes");
        EXPECT_TRUE(vat_form_gate(g));
        EXPECT_TRUE(robot->all_expectations_met());
        EXPECT_EQ(open_windows(), (std::vector<std::string>{"UPDATETAXCODE"}));
        for (gui::WINDOW* w : gui::model().top_windows()) rt::send(Value(w), "DESTROY"_sym);
    }
}

TEST_F(VatFormMenus, WithProperCodesEachMenuOpensWithItsButtons) {
    taxes->CLOSE();
    struct Case {
        VatGate gate;
        const char* cls;
        int buttons;
    } cases[] = {{VatGate::Cnf, "DIRIVOZIFORCNF", 10},
                 {VatGate::Kov, "DIRIVOZIFORKOV", 12},
                 {VatGate::Yom, "DIRIVOZIFORYOM", 28}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        EXPECT_TRUE(vat_form_gate(c.gate));
        Dialog d = robot->find(Match::cls(c.cls));
        EXPECT_EQ(d.window().caption(), "Vat Forms");
        EXPECT_EQ(shown_buttons(d.window()), c.buttons);
        EXPECT_TRUE(d.has("VATFORM07") && d.has("VATFORMBIHARDXI") && d.has("ENDWINDOW"));
        // Escape with Shift held leaves it open; Exit closes it.
        d.key(gui::VK_ESCAPE, gui::test::kShift);
        EXPECT_TRUE(d.window().alive());
        d.click("ENDWINDOW");
        EXPECT_FALSE(d.window().alive());
    }
    // The YOM menu: the two UP 24 buttons are there but hidden; Escape
    // alone closes it.
    EXPECT_TRUE(vat_form_gate(VatGate::Yom));
    Dialog d = robot->find(Match::cls("DIRIVOZIFORYOM"));
    auto* up24 = dynamic_cast<gui::Element*>(&d.control("VATFORMUP24"));
    ASSERT_NE(up24, nullptr);
    EXPECT_FALSE(up24->visible());
    EXPECT_TRUE(d.has("VATFORMHARVATC4"));
    d.key(gui::VK_ESCAPE);
    EXPECT_FALSE(d.window().alive());
}

// The chooser of every state's forms: its 123 buttons in id order, bold
// 9 points but the Jharkhand annexure's 8, single ampersands shown; Escape
// with Shift, Alt or Ctrl leaves it open, Escape alone or Exit closes it.
TEST_F(VatFormMenus, TheChooserHoldsEveryFormInItsOrderAndClosesOnEscapeAlone) {
    taxes->CLOSE();
    set_sys("UPDATETAX"_sym, Value(true));
    set_global("LSETRESOLUTION"_sym, Value(false));
    EXPECT_TRUE(vat_form_gate(VatGate::Chooser));
    Dialog d = robot->find(Match::cls("DIRIVOZI"));
    ASSERT_TRUE(d.is_open());
    EXPECT_EQ(d.window().caption(), "Vat Forms");
    EXPECT_EQ(d.window().owner().object_value(), GOMAINWINDOW.object_value());
    EXPECT_EQ(shown_buttons(d.window()), 122);
    std::vector<int> ids;
    std::function<void(gui::Element&)> collect = [&](gui::Element& e) {
        for (gui::Element* c : e.children()) {
            if (dynamic_cast<gui::PUSHBUTTON*>(c)) ids.push_back(c->control_id());
            collect(*c);
        }
    };
    collect(d.window());
    ASSERT_EQ(ids.size(), 123u);
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], 100 + static_cast<int>(i));
    auto points = [&](const char* name) {
        auto& c = dynamic_cast<gui::Element&>(d.control(name));
        const gui::FontSpec f = gui::to_fontspec(c.font());
        return std::pair(f.point_size, f.bold);
    };
    EXPECT_EQ(points("VATFORMJVAT213ANNEX"), std::pair(8, true));
    EXPECT_EQ(points("VATFORM07"), std::pair(9, true));
    EXPECT_EQ(points("ENDWINDOW"), std::pair(9, true));
    EXPECT_EQ(dynamic_cast<gui::Element&>(d.control("VATFORMJK11")).caption(), "J&&K 11");
    EXPECT_TRUE(dynamic_cast<gui::Element&>(d.control("SVHDRBROWSERCLP")).visible());
    for (gui::test::Mods held : {gui::test::kShift, gui::test::kAlt, gui::test::kCtrl}) {
        d.key(gui::VK_ESCAPE, held);
        EXPECT_TRUE(d.window().alive()) << held;
    }
    d.key(gui::VK_ESCAPE);
    EXPECT_FALSE(d.window().alive());
    // The second edition's version text hides "Cl Stock Prof"; the screen
    // setting gives every button 10 points, not bold; Exit closes.
    set_global("LSETRESOLUTION"_sym, Value(true));
    Value app(rt::create("APPLICATIONID"_sym));
    rt::assign(app, "CVERSION"_sym, Value("C 14.1"));
    set_global("APPID"_sym, app);
    EXPECT_TRUE(vat_form_gate(VatGate::Chooser));
    Dialog c = robot->find(Match::cls("DIRIVOZI"));
    EXPECT_FALSE(dynamic_cast<gui::Element&>(c.control("SVHDRBROWSERCLP")).visible());
    EXPECT_EQ(shown_buttons(c.window()), 121);
    const gui::FontSpec ten = gui::to_fontspec(dynamic_cast<gui::Element&>(c.control("VATFORMJVAT213ANNEX")).font());
    EXPECT_EQ(std::pair(ten.point_size, ten.bold), std::pair(10, false));
    c.click("ENDWINDOW");
    EXPECT_FALSE(c.window().alive());
}

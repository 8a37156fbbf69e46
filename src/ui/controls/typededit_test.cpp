// The typed edit: two types toggle by F4 and the box, more are chosen by
// menu command, the owner may take F4 over, and the type's number and text
// accept only what exists.
#include "ui/controls/typededit.h"

#include <gtest/gtest.h>

#include "platform/gui/edit.h"
#include "platform/gui/event.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/testkit.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;

using namespace uitest;

namespace {

class TESTTYPEWIN : public ui::TBDATAWINDOW {
    RT_CLASS(TESTTYPEWIN)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        finish(kWindow, a);
        return rt::Value();
    }
    rt::Value KEYF4AT_RATE(rt::Args) {
        ++f4;
        return rt::Value();
    }
    int f4 = 0;
    static constexpr ui::ControlDecl kControls[] = {
        {101, "ODCDISC", &uic::TBSLEWITHTYPE, gui::ControlKind::Edit, "", {10, 10, 80, 12}, 0, "Discount"},
        {102, "ODCKIND", &uic::TBSLEWITHTYPE, gui::ControlKind::Edit, "", {10, 26, 80, 12}, 0, "Kind"},
        {103, "ODCRATE", &uic::TBSLEWITHTYPE, gui::ControlKind::Edit, "", {10, 42, 80, 12}, 0, "Rate"},
    };
    static constexpr ui::WindowDecl kWindow{"TestTypeWin", {0, 0, 160, 70}, "Types", {"MS Shell Dlg", 8}, kControls};
};

const rt::Class& TESTTYPEWIN::static_class() {
    static const rt::Class& c = ui::window_class<TESTTYPEWIN>("TESTTYPEWIN", ui::TBDATAWINDOW::static_class(), kWindow)
                                    .method("KeyF4At_RATE", &TESTTYPEWIN::KEYF4AT_RATE)
                                    .build();
    return c;
}

rt::Value pair(const char* caption, const char* short_text) {
    return rt::Value(rt::Array{rt::Value(caption), rt::Value(short_text)});
}

class TypedEdits : public UiFixture {
protected:
    TypedEdits() { TESTTYPEWIN::static_class(); }
    void SetUp() override {
        w = make<TESTTYPEWIN>("TESTTYPEWIN");
        rt::send(*w, "SHOW"_sym);
    }
    void TearDown() override {
        if (w->alive()) rt::send(*w, "DESTROY"_sym);
        UiFixture::TearDown();
    }
    rt::Value ctl(const char* m) { return ui::control(*w, rt::Symbol(m)); }
    ui::TBSLEWITHTYPE& edit(const char* m) { return *ui::as<ui::TBSLEWITHTYPE>(ctl(m)); }
    rt::Ref<TESTTYPEWIN> w;
};

}  // namespace

TEST_F(TypedEdits, TwoTypesToggleByF4AndTheBoxAndSayHowInTheToolTip) {
    rt::Value disc = ctl("ODCDISC");
    ui::TBSLEWITHTYPE& e = edit("ODCDISC");
    EXPECT_EQ(e.type_count, 1);
    EXPECT_EQ(e.trailing_button, 0);  // no box with one type
    rt::send(disc, "SETTYPES"_sym, {rt::Value(rt::Array{pair("Percent", "%"), pair("Amount", "Rs")})});
    EXPECT_EQ(e.trailing_button, 1);
    EXPECT_EQ(e.trailing_caption, "%");
    EXPECT_EQ(e.box_width, 16);
    EXPECT_EQ(e.arrow_width, 0);
    EXPECT_EQ(rt::string_or_text(rt::access(disc, "TOOLTIPTEXT"_sym)), "Use F4 to Change\r\n%-Percent,Rs-Amount");
    Dialog d = drive(*w);
    d.focus("DISC");
    d.key(gui::VK_F4);
    EXPECT_EQ(rt::string_or_text(rt::access(disc, "VALUETYPE"_sym)), "Rs");
    EXPECT_EQ(rt::access(disc, "VALUETYPENO"_sym).as_long(), 2);
    d.click_edit_button("DISC");
    EXPECT_EQ(rt::string_or_text(rt::access(disc, "VALUETYPE"_sym)), "%");
    EXPECT_EQ(e.trailing_caption, "%");
    // Only types that exist are taken.
    for (rt::Value bad : {rt::Value(0), rt::Value(3)}) {
        rt::assign(disc, "VALUETYPENO"_sym, bad);
        EXPECT_EQ(rt::access(disc, "VALUETYPENO"_sym).as_long(), 1);
    }
    rt::assign(disc, "VALUETYPE"_sym, rt::Value("$"));
    EXPECT_EQ(rt::string_or_text(rt::access(disc, "VALUETYPE"_sym)), "%");
    rt::assign(disc, "VALUETYPE"_sym, rt::Value("Rs"));
    EXPECT_EQ(rt::access(disc, "VALUETYPENO"_sym).as_long(), 2);
}

TEST_F(TypedEdits, MoreTypesAreChosenFromTheMenuAndTheOwnerMayTakeF4) {
    rt::Value kind = ctl("ODCKIND");
    ui::TBSLEWITHTYPE& e = edit("ODCKIND");
    rt::send(kind, "SETTYPES"_sym, {rt::Value(rt::Array{rt::Value("A"), rt::Value("B"), rt::Value("C")})});
    EXPECT_EQ(e.box_width, 12);
    EXPECT_EQ(e.arrow_width, 12);
    auto* menu = ui::as<gui::MENU>(e.type_menu);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->item(1961), nullptr);
    EXPECT_EQ(menu->item(1961)->name, rt::Symbol("Type003"));
    EXPECT_EQ(menu->item(1961)->caption, "C");
    // The third entry chosen; a command whose name does not match changes
    // nothing.
    e.send(gui::WM_COMMAND, 1961, 0);
    EXPECT_EQ(e.VALUETYPE, "C");
    rt::Ref<gui::MENUCOMMANDEVENT> m(new gui::MENUCOMMANDEVENT);
    m->item_id = 1960;
    m->namesym = "TYPE003"_sym;
    rt::send(kind, "__PREMENUCOMMAND"_sym, {rt::Value(m)});
    EXPECT_EQ(e.VALUETYPENO, 3);
    // No types at all: nothing shows.
    rt::send(kind, "SETTYPES"_sym, {rt::Value(rt::Array())});
    EXPECT_EQ(e.type_count, 0);
    EXPECT_EQ(e.trailing_button, 0);

    // An owner with KeyF4At_RATE takes F4 and the box.
    rt::Value rate = ctl("ODCRATE");
    rt::send(rate, "SETTYPES"_sym, {rt::Value(rt::Array{rt::Value("%"), rt::Value("Rs")})});
    Dialog d = drive(*w);
    d.focus("RATE");
    d.key(gui::VK_F4);
    d.click_edit_button("RATE");
    EXPECT_EQ(w->f4, 2);
    EXPECT_EQ(rt::string_or_text(rt::access(rate, "VALUETYPE"_sym)), "%");
}

TEST_F(TypedEdits, ThreeTypesOpenTheirMenuUnderTheEditAndEscLeavesItAlone) {
    rt::Value kind = ctl("ODCKIND");
    ui::TBSLEWITHTYPE& e = edit("ODCKIND");
    rt::send(kind, "SETTYPES"_sym,
             {rt::Value(rt::Array{pair("Percent", "%"), pair("Amount", "Rs"), pair("Quantity", "Qty")})});
    EXPECT_EQ(e.VALUETYPE, "%");
    Dialog d = drive(*w);
    d.focus("KIND");

    // F4: the menu of the captions opens under the edit; a choice makes
    // that type current and shows it in the box.
    robot.choose_popup("Amount");
    d.key(gui::VK_F4);
    ASSERT_EQ(robot.popups().size(), 1u);
    EXPECT_EQ(robot.popups()[0].owner, "TBSLEWITHTYPE");
    EXPECT_EQ(robot.popups()[0].captions, (std::vector<std::string>{"Percent", "Amount", "Quantity"}));
    gui::Rect at = e.screen_rect();
    EXPECT_EQ(robot.popups()[0].at, (gui::Point{at.x, at.y + at.height}));
    EXPECT_EQ(e.VALUETYPENO, 2);
    EXPECT_EQ(rt::string_or_text(rt::access(kind, "VALUETYPE"_sym)), "Rs");
    EXPECT_EQ(e.trailing_caption, "Rs");

    // A click on the box opens it too.
    robot.choose_popup("Quantity");
    d.click_edit_button("KIND");
    EXPECT_EQ(robot.popups().size(), 2u);
    EXPECT_EQ(e.VALUETYPE, "Qty");

    // Esc leaves the menu: the type stays, the edit keeps the focus.
    robot.leave_popup();
    d.key(gui::VK_F4);
    EXPECT_EQ(robot.popups().size(), 3u);
    EXPECT_EQ(e.VALUETYPENO, 3);
    EXPECT_EQ(e.trailing_caption, "Qty");
    EXPECT_EQ(d.focus_name(), "KIND");
    EXPECT_TRUE(robot.all_expectations_met());

    // Two types never open a menu: F4 toggles.
    rt::send(kind, "SETTYPES"_sym, {rt::Value(rt::Array{rt::Value("%"), rt::Value("Rs")})});
    d.key(gui::VK_F4);
    EXPECT_EQ(robot.popups().size(), 3u);
    EXPECT_EQ(e.VALUETYPE, "Rs");
}

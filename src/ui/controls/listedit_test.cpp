// The list edit and its drop-down list window, driven through the robot:
// opening by F4 and by typing, the choice by Enter, Esc, the list's size
// and place, the tool tip; the selection button's name and arrays.
#include "ui/controls/listedit.h"

#include <gtest/gtest.h>

#include "platform/gui/edit.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/testkit.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace uic = names::ui_controls::cls;

using namespace uitest;

namespace {

class TESTLISTWIN : public ui::TBDATAWINDOW {
    RT_CLASS(TESTLISTWIN)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        finish(kWindow, a);
        return rt::Value();
    }
    static constexpr ui::ControlDecl kControls[] = {
        {101, "ODCKIND", &uic::TBLISTSLE, gui::ControlKind::Edit, "", {10, 10, 60, 12}, 0, "Kind"},
        {102, "ODCNEXT", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {10, 26, 60, 12}, 0, "Next"},
        {103,
         "OCCPICK",
         &uic::TBSELECTIONPUSHBUTTON1,
         gui::ControlKind::PushButton,
         "Pick",
         {10, 42, 40, 14},
         0,
         "Pick"},
    };
    static constexpr ui::WindowDecl kWindow{"TestListWin", {0, 0, 160, 80}, "Lists", {"MS Shell Dlg", 8}, kControls};
};

const rt::Class& TESTLISTWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<TESTLISTWIN>("TESTLISTWIN", ui::TBDATAWINDOW::static_class(), kWindow).build();
    return c;
}

class ListEdits : public UiFixture {
protected:
    ListEdits() { TESTLISTWIN::static_class(); }
    void SetUp() override {
        GOGLOBALCONST = rt::Value(rt::create("GLOBALCONSTCLASS"_sym));
        w = make<TESTLISTWIN>("TESTLISTWIN");
        rt::send(*w, "SHOW"_sym);
        kind = ui::control(*w, "ODCKIND"_sym);
        rt::send(kind, "FILLUSING"_sym, {choices({"Cash", "Credit", "Cheque"})});
    }
    void TearDown() override {
        if (w->alive()) rt::send(*w, "DESTROY"_sym);
        UiFixture::TearDown();
    }
    static rt::Value choices(std::initializer_list<const char*> texts) {
        rt::Array a;
        for (const char* t : texts) a.add(rt::Value(t));
        return rt::Value(a);
    }
    ui::TBLISTSLE& edit() { return *ui::as<ui::TBLISTSLE>(kind); }
    gui::LISTBOX& list_of(Dialog& d) { return *ui::as<gui::LISTBOX>(ui::control(d.window(), "ODCCHOICELIST"_sym)); }
    rt::Ref<TESTLISTWIN> w;
    rt::Value kind;
};

}  // namespace

TEST_F(ListEdits, EnterTakesTheChosenItemAndMovesOn) {
    EXPECT_EQ(edit().trailing_button, 2);  // the down arrow once there are choices
    EXPECT_EQ(rt::string_or_text(rt::access(kind, "TOOLTIPTEXT"_sym)), "Cash\r\nCredit\r\nCheque");
    Dialog d = drive(*w);
    rt::assign(kind, "VALUE"_sym, rt::Value("Credit"));
    d.focus("KIND");
    robot.on_modal(Match::cls("TBLISTWINDOW"), [&](Dialog& l) {
        gui::LISTBOX& list = list_of(l);
        EXPECT_EQ(list.current(), 2);
        // Three rows of 14.5 pixels and 4 more, at least as wide as the edit.
        gui::Size s = l.window().size();
        EXPECT_EQ(s.height, 48);
        EXPECT_EQ(s.width, edit().size().width);
        // Right under the edit, 3 pixels to its left.
        gui::Point eo = edit().origin();
        EXPECT_EQ(l.window().origin().x, eo.x - 3);
        EXPECT_EQ(l.window().origin().y, eo.y - s.height);
        l.key(gui::VK_DOWN);
        l.key(gui::VK_RETURN);
    });
    d.key(gui::VK_F4);
    robot.run_until_idle();
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(rt::string_or_text(rt::access(kind, "VALUE"_sym)), "Cheque");
    EXPECT_EQ(d.focus_name(), "NEXT");
}

TEST_F(ListEdits, AValueNotAmongTheChoicesBecomesTheFirstAndEscLeavesIt) {
    Dialog d = drive(*w);
    rt::assign(kind, "VALUE"_sym, rt::Value("Other"));
    d.focus("KIND");
    robot.on_modal(Match::cls("TBLISTWINDOW"), [&](Dialog& l) {
        EXPECT_EQ(rt::string_or_text(rt::access(kind, "VALUE"_sym)), "Cash");  // taken before the list shows
        l.key(gui::VK_ESCAPE);
    });
    d.click_edit_button("KIND");
    robot.run_until_idle();
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(rt::string_or_text(rt::access(kind, "VALUE"_sym)), "Cash");
    EXPECT_EQ(d.focus_name(), "KIND");
    // Typing opens the list too; Enter in the edit does not.
    robot.on_modal(Match::cls("TBLISTWINDOW"), [&](Dialog& l) { l.key(gui::VK_ESCAPE); });
    d.type("C");
    robot.run_until_idle();
    EXPECT_TRUE(robot.all_expectations_met());
    d.focus("KIND");
    d.key(gui::VK_RETURN);
    robot.run_until_idle();
    EXPECT_TRUE(robot.all_expectations_met());
}

TEST_F(ListEdits, TheToolTipShowsAsManyChoicesAsTheSettingAllows) {
    rt::assign(GOGLOBALCONST, "BHNOWIDTH"_sym, rt::Value(10));
    rt::Array many;
    for (int i = 1; i <= 15; ++i) many.add(rt::Value(rt::Array{rt::Value("C" + std::to_string(i)), rt::Value(i)}));
    rt::send(kind, "CREATETABLE"_sym, {rt::Value(many), gui::make_dimension({90, 60})});
    std::string tip = rt::string_or_text(rt::access(kind, "TOOLTIPTEXT"_sym));
    EXPECT_EQ(tip.substr(0, 8), "C1\r\nC2\r\n");
    EXPECT_EQ(tip.substr(tip.size() - 3), "C10");
    EXPECT_EQ(gui::to_size(edit().LISTSIZE), (gui::Size{90, 60}));
    rt::send(kind, "FILLUSING"_sym, {rt::Value(rt::Array())});
    EXPECT_EQ(rt::string_or_text(rt::access(kind, "TOOLTIPTEXT"_sym)), "");
}

TEST_F(ListEdits, TheSelectionButtonIsNamedForSelectionAndEmptiesItsArrays) {
    auto* b = ui::as<ui::TBSELECTIONPUSHBUTTON1>(ui::control(*w, "OCCPICK"_sym));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->name_symbol(), rt::Symbol("TbSelectionPICK"));
    EXPECT_EQ(b->NROWS, 12);
    EXPECT_EQ(b->NCOLS, 30);
    EXPECT_EQ(gui::to_point(b->ORIGINSELWIN).x, w->size().width);
    rt::Array choices{rt::Value("A"), rt::Value("B")}, selection{rt::Value("A")};
    rt::send(*b, "CREATEARRAY"_sym, {rt::Value(choices), rt::Value(selection)});
    EXPECT_EQ(choices.size(), 2u);
    EXPECT_EQ(selection.size(), 1u);
    b->CLEARSELECTION = true;
    rt::send(*b, "CREATEARRAY"_sym, {rt::Value(choices), rt::Value(selection)});
    EXPECT_EQ(choices.size(), 0u);
    EXPECT_EQ(selection.size(), 0u);
}

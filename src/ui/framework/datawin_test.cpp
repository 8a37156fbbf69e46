// The data window base: creation order and control lists, the busy pointer,
// the validation chain driven through the keyboard (and a modal box that a
// check or the program shows meanwhile), dialog style over a
// dialog, the window's own toolbar, and its small operations.
#include "ui/framework/datawin.h"

#include <gtest/gtest.h>

#include "core/ui.h"
#include "platform/gui/canvas.h"
#include "platform/gui/edit.h"
#include "platform/gui/event.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "ui/controls/controls.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/dialogwin.h"
#include "ui/testkit.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;

using namespace uitest;

namespace {

// A data window that runs the chain when an edit loses the focus, as the
// entry forms and lists do, with checks on two of its edits.
class TESTDATAWIN : public ui::TBDATAWINDOW {
    RT_CLASS(TESTDATAWIN)
public:
    std::vector<std::string> checked;
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        finish(kWindow, a);
        return rt::Value();
    }
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override {
        auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
        if (f && f->gotfocus) return rt::Value();
        ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
        return LASTCONTROLVALIDATION({f ? f->control : rt::Value(), rt::Value(false), rt::Value(this)});
    }
    // CODE is refused while it reads BAD, or UNKNOWN with an error box;
    // NAME "JUMP" steers the focus to QTY.
    rt::Value TBVALID_CODE(rt::Args a) {
        std::string code = rt::string_or_text(a[0]);
        checked.push_back("CODE " + code);
        if (code.rfind("UNKNOWN", 0) == 0) {
            core::ui().error_box(rt::Value(this), "No party has this code");
            return rt::Value(false);
        }
        return rt::Value(code.rfind("BAD", 0) != 0);
    }
    rt::Value TBVALID_NAME(rt::Args a) {
        checked.push_back("NAME " + rt::string_or_text(a[0]));
        if (rt::string_or_text(a[0]).rfind("JUMP", 0) == 0)
            rt::assign(rt::Value(this), "NEXTCONTROL"_sym, ui::control(*this, "ODCQTY"_sym));
        if (rt::string_or_text(a[0]).rfind("SAVE", 0) == 0)
            rt::assign(rt::Value(this), "NEXTCONTROL"_sym, ui::control(*this, "OCCPBSAVE"_sym));
        return rt::Value(true);
    }
    rt::Value TBWHEN_NAME(rt::Args) { return rt::Value(name_on); }
    rt::Value PBSAVE(rt::Args) {
        ++saved;
        return rt::Value();
    }
    bool name_on = true;
    int saved = 0;

    static constexpr ui::ControlDecl kControls[] = {
        {100, "", &uic::TBFIXEDTEXT, gui::ControlKind::Text, "Code:", {4, 4, 30, 10}},
        {101, "ODCCODE", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 4, 60, 12}, 0, "Code", "Party code"},
        {102, "ODCNAME", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 20, 100, 12}, 0, "Name"},
        {103, "ODCQTY", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 36, 40, 12}, 0, "Qty"},
        {104, "ODCACTIVE", &uic::TBCHECKBOX, gui::ControlKind::CheckBox, "Active", {40, 52, 60, 10}, 0, "Active"},
        {105, "OCCPBSAVE", &uic::TBPUSHBUTTON, gui::ControlKind::PushButton, "&Save", {40, 66, 40, 14}, 0, "Save"},
    };
    static constexpr ui::WindowDecl kWindow{
        "TestDataWin", {0, 0, 200, 100}, "Test Data", {"MS Shell Dlg", 8}, kControls};
};

const rt::Class& TESTDATAWIN::static_class() {
    using W = TESTDATAWIN;
    static const rt::Class& c = ui::window_class<W>("TESTDATAWIN", ui::TBDATAWINDOW::static_class(), kWindow)
                                    .method("TBValid_CODE", &W::TBVALID_CODE)
                                    .method("TBValid_NAME", &W::TBVALID_NAME)
                                    .method("TBWhen_NAME", &W::TBWHEN_NAME)
                                    .method("PBSAVE", &W::PBSAVE)
                                    .build();
    return c;
}

class DataWindow : public UiFixture {
protected:
    DataWindow() { TESTDATAWIN::static_class(); }
    rt::Ref<TESTDATAWIN> open(rt::Value owner = {}) {
        auto w = make<TESTDATAWIN>("TESTDATAWIN", {owner});
        rt::send(*w, "SHOW"_sym);
        return w;
    }
    static std::string names(const rt::Array& controls) {
        std::string s;
        for (const rt::Value& v : controls) s += (s.empty() ? "" : " ") + rt::string_or_text(rt::access(v, "NAME"_sym));
        return s;
    }
};

}  // namespace

TEST_F(DataWindow, RegistersEveryControlOnceInCreationOrderAndFreesThePointerWhenShown) {
    rt::Value owner(rt::create("TBDATAWINDOW"_sym));
    auto w = make<TESTDATAWIN>("TESTDATAWIN", {owner});
    // Data controls (fixed texts, edits, check boxes) and the others (push
    // buttons), each in creation order, all on the form frame.
    EXPECT_EQ(names(w->ACONTROLSDATA), "CODE NAME QTY ACTIVE");
    EXPECT_EQ(w->ACONTROLSDATA.size(), 5u);
    EXPECT_EQ(names(w->ACONTROLSNONDATA), "PBSAVE");
    EXPECT_EQ(w->form_frame()->added.size(), 6u);
    EXPECT_TRUE(w->data_controls.empty());  // nothing is data-aware
    EXPECT_EQ(rt::access(rt::Value(w), "ALLCONTROLS"_sym).array_value().size(), 5u);
    // Until the window is first shown its owner shows the busy pointer and
    // edit events are off.
    EXPECT_EQ(rt::access(rt::access(owner, "POINTER"_sym), "KIND"_sym).long_value(), gui::kPointerHourglass);
    EXPECT_TRUE(rt::is_true(rt::access(rt::Value(w), "EDITFOCUSCHANGEISDISABLE"_sym)));
    rt::send(*w, "SHOW"_sym);
    EXPECT_EQ(rt::access(rt::access(owner, "POINTER"_sym), "KIND"_sym).long_value(), gui::kPointerNormal);
    EXPECT_FALSE(rt::is_true(rt::access(rt::Value(w), "EDITFOCUSCHANGEISDISABLE"_sym)));
    rt::send(*w, "STOPEDITCHANGE"_sym);
    EXPECT_TRUE(rt::is_true(rt::access(rt::Value(w), "EDITFOCUSCHANGEISDISABLE"_sym)));
    rt::send(*w, "STARTEDITCHANGE"_sym);
    rt::send(*w, "DESTROY"_sym);
    EXPECT_TRUE(w->LCLOSING);
    rt::send(owner, "DESTROY"_sym);
}

TEST_F(DataWindow, ARefusedControlHoldsTheFocusAndItsTextUntilItIsCorrected) {
    auto w = open();
    Dialog d = drive(*w);
    d.type("CODE", "BAD1\t");
    // Refused: the focus is back on CODE with what was typed.
    EXPECT_EQ(d.focus_name(), "CODE");
    EXPECT_EQ(d.text("CODE"), "BAD1");
    EXPECT_FALSE(w->LLASTCONTROLOK);
    EXPECT_EQ(rt::string_or_text(rt::access(rt::Value(w), "LASTINVALIDCONTROL"_sym)), "CODE");
    // A click elsewhere validates CODE again (still refused); the control
    // clicked is not validated while the hold is on CODE.
    w->checked.clear();
    d.focus("NAME");
    EXPECT_EQ(d.focus_name(), "CODE");
    EXPECT_EQ(w->checked, (std::vector<std::string>{"CODE BAD1"}));
    // Corrected, it passes and the hold is gone; NAME is checked when left.
    d.set("CODE", "C001");
    d.key(gui::VK_TAB);
    EXPECT_EQ(d.focus_name(), "NAME");
    EXPECT_TRUE(w->LLASTCONTROLOK);
    d.type("ANY\t");
    EXPECT_EQ(w->checked.back(), "NAME ANY");
    EXPECT_EQ(d.focus_name(), "QTY");
    // A control without a check passes at once.
    d.type("5\t");
    EXPECT_TRUE(w->LLASTCONTROLOK);
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(DataWindow, AModalBoxIsNotTheUserLeavingTheFieldAndGivesTheFocusBack) {
    auto w = open();
    Dialog d = drive(*w);
    // A check that refuses with a box: the box comes once, the check runs
    // once, and the field has the focus again when the box closes.
    robot.answer_box(Match::any().caption("Error").text("No party has this code"), Box::Ok);
    d.type("CODE", "UNKNOWN\t");
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(w->checked, (std::vector<std::string>{"CODE UNKNOWN"}));
    EXPECT_EQ(d.focus_name(), "CODE");
    EXPECT_FALSE(w->LLASTCONTROLOK);
    // Corrected, it passes on Tab.
    d.set("CODE", "C001");
    d.key(gui::VK_TAB);
    EXPECT_EQ(d.focus_name(), "NAME");
    // A box shown while a field has the focus (no check asked for it)
    // neither checks the field nor leaves the focus elsewhere.
    w->checked.clear();
    d.set("NAME", "Typed");
    robot.answer_box(Match::any().caption("Note").text("Stock is low"), Box::Ok);
    core::ui().info_box(rt::Value(w), "Note", "Stock is low");
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(w->checked.empty());
    EXPECT_EQ(d.focus_name(), "NAME");
    EXPECT_EQ(d.text("NAME"), "Typed");
    // Leaving it afterwards is checked as usual.
    d.key(gui::VK_TAB);
    EXPECT_EQ(w->checked, (std::vector<std::string>{"NAME Typed"}));
    EXPECT_EQ(d.focus_name(), "QTY");
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(DataWindow, AStepWithNextControlHoldsTheSteeredEditButNotAButton) {
    auto w = open();
    Dialog d = drive(*w);
    d.focus("NAME");
    d.type("JUMP\t");
    // Steered to QTY: the focus is there and CODE... was never passed.
    EXPECT_EQ(d.focus_name(), "QTY");
    EXPECT_FALSE(w->LLASTCONTROLOK);
    EXPECT_EQ(rt::string_or_text(rt::access(rt::Value(w), "LASTINVALIDCONTROL"_sym)), "QTY");
    d.type("2\t");
    EXPECT_TRUE(w->LLASTCONTROLOK);
    // Steered to a button: the focus goes there without a hold.
    d.set("NAME", "SAVE");
    d.key(gui::VK_TAB);
    EXPECT_EQ(d.focus_name(), "PBSAVE");
    EXPECT_TRUE(w->LLASTCONTROLOK);
    // LASTCONTROLOK set FALSE from outside: nothing is validated until TRUE.
    rt::assign(rt::Value(w), "LASTCONTROLOK"_sym, rt::Value(false));
    EXPECT_EQ(rt::string_or_text(rt::access(rt::Value(w), "LASTINVALIDCONTROL"_sym)), "");
    w->checked.clear();
    d.set("CODE", "BAD2");
    d.key(gui::VK_TAB);
    EXPECT_TRUE(w->checked.empty());
    EXPECT_EQ(d.focus_name(), "NAME");
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(DataWindow, AFieldSpecFaultTakesTheFocusBackWithoutAnyCheck) {
    auto w = open();
    Dialog d = drive(*w);
    rt::Value qty = ui::control(*w, "ODCQTY"_sym);
    rt::Value spec(rt::create("FIELDSPEC"_sym,
                              {gui::make_hyperlabel("QTY"_sym, "Qty"), rt::Value("N"), rt::Value(5), rt::Value(0)}));
    rt::send(spec, "SETRANGE"_sym, {rt::Value(1), rt::Value(99)});
    rt::assign(qty, "FIELDSPEC"_sym, spec);
    d.set("QTY", "500");
    d.key(gui::VK_TAB);
    EXPECT_EQ(d.focus_name(), "QTY");
    EXPECT_FALSE(rt::access(qty, "STATUS"_sym).is_nil());
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(DataWindow, ConditionsEnableAndDisableControls) {
    auto w = open();
    rt::Value self(w);
    rt::Value name = ui::control(*w, "ODCNAME"_sym);
    rt::send(self, "ADDCHECKINGCONTROL"_sym, {name});
    EXPECT_EQ(w->NCHECKINGCONTROLS, 1);
    w->name_on = false;
    rt::send(self, "ENABLECHECKINGCONTROLS"_sym, {self});
    EXPECT_FALSE(rt::is_true(rt::send(name, "ISENABLED"_sym)));
    w->name_on = true;
    rt::send(self, "ENABLECHECKINGCONTROLS"_sym, {self});
    EXPECT_TRUE(rt::is_true(rt::send(name, "ISENABLED"_sym)));
    // Every data control but fixed texts.
    rt::send(self, "ENABLEDISABLEEDITCONTROLS"_sym, {rt::Value(false)});
    for (const rt::Value& c : w->ACONTROLSDATA)
        EXPECT_EQ(rt::is_true(rt::send(c, "ISENABLED"_sym)), rt::string_or_text(rt::access(c, "NAME"_sym)).empty())
            << rt::string_or_text(rt::access(c, "NAME"_sym));
    rt::send(self, "ENABLEDISABLEEDITCONTROLS"_sym, {rt::Value(true)});
    // CLEARALL empties edits by their value's type and leaves check boxes.
    rt::assign(ui::control(*w, "ODCCODE"_sym), "VALUE"_sym, rt::Value("C9"));
    rt::assign(ui::control(*w, "ODCQTY"_sym), "VALUE"_sym, rt::Value(12.5));
    rt::assign(ui::control(*w, "ODCACTIVE"_sym), "VALUE"_sym, rt::Value(true));
    rt::send(self, "CLEARALL"_sym);
    EXPECT_EQ(rt::access(ui::control(*w, "ODCCODE"_sym), "VALUE"_sym).to_text(), "");
    EXPECT_EQ(rt::access(ui::control(*w, "ODCQTY"_sym), "VALUE"_sym).number_value(), 0);
    EXPECT_TRUE(rt::is_true(rt::access(ui::control(*w, "ODCACTIVE"_sym), "VALUE"_sym)));
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(DataWindow, OverADialogItRunsAsAModalDialogOfTheDialogsOwner) {
    rt::Value main(rt::create("TBDATAWINDOW"_sym));
    gui::resources().add(gui::DialogTemplate("OwnerDialog", 0, 0, 100, 50));
    rt::Value dlg(rt::create("TBDIALOGWINDOW"_sym, {main, rt::Value("OwnerDialog"), rt::Value(false)}));
    auto w = make<TESTDATAWIN>("TESTDATAWIN", {dlg});
    EXPECT_TRUE(w->ASDIALOG);
    EXPECT_EQ(w->owner().object_value(), main.object_value());
    EXPECT_TRUE(w->dialog_mode());
    // No busy pointer on the dialog: it is not the owner.
    EXPECT_TRUE(rt::access(dlg, "POINTER"_sym).is_nil());
    robot.on_modal(Match::cls("TESTDATAWIN"), [](Dialog& d) {
        d.type("CODE", "C1\t");
        d.key(gui::VK_ESCAPE);
        rt::send(d.window(), "HIDE"_sym);
    });
    rt::send(*w, "SHOW"_sym);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(as_window(main)->enabled());
    rt::send(*w, "DESTROY"_sym);
    rt::send(dlg, "DESTROY"_sym);
    rt::send(main, "DESTROY"_sym);
}

TEST_F(DataWindow, ShowInCentreCentresOnTheOwnerExceptVeryLowWindows) {
    auto w = open();
    rt::Value self(w);
    rt::assign(self, "SIZE"_sym, gui::make_dimension({300, 200}));
    rt::send(self, "SHOWINCENTER"_sym);
    gui::Size screen = gui::model().backend().screen_size();
    gui::Point o = gui::to_point(rt::access(self, "ORIGIN"_sym));
    EXPECT_EQ(o.x, (screen.width - 300) / 2);
    EXPECT_EQ(o.y, (screen.height - 200) / 2);
    rt::assign(self, "SIZE"_sym, gui::make_dimension({300, 30}));
    rt::assign(self, "ORIGIN"_sym, gui::make_point({7, 9}));
    rt::send(self, "SHOWINCENTER"_sym);
    EXPECT_EQ(gui::to_point(rt::access(self, "ORIGIN"_sym)), (gui::Point{7, 9}));
    rt::send(*w, "DESTROY"_sym);
}

// ---- toolbar --------------------------------------------------------------------------

namespace {

// The origins of the toolbar's buttons as "x,y" in slot order.
std::string row(ui::TBDATAWINDOW& w) {
    std::string s;
    for (const rt::Value& b : w.ATBBUTTONS) {
        if (b.is_nil()) continue;
        gui::Point o = gui::to_point(rt::access(b, "ORIGIN"_sym));
        gui::Size z = gui::to_size(rt::access(b, "SIZE"_sym));
        s += (s.empty() ? "" : " ") + std::to_string(o.x) + "," + std::to_string(o.y) + ":" + std::to_string(z.width) +
             "x" + std::to_string(z.height);
    }
    return s;
}

}  // namespace

TEST_F(DataWindow, ToolbarRowIsCentredAlongTheBottomWithItsGap) {
    auto w = open();
    rt::Value self(w);
    rt::assign(self, "SIZE"_sym, gui::make_dimension({300, 200}));
    for (const char* n : {"TBOK", "TBCANCEL"})
        rt::send(self, "TBTOOLBARADD"_sym, {rt::Value(n), rt::Value(rt::Symbol(n))});
    rt::send(self, "TBTOOLBARADDGAP"_sym);
    for (const char* n : {"TBADD", "TBEXIT"})
        rt::send(self, "TBTOOLBARADD"_sym, {rt::Value(n), rt::Value(rt::Symbol(n))});
    // Hidden until laid out.
    EXPECT_FALSE(rt::is_true(rt::send(w->ATBBUTTONS.get(1), "ISVISIBLE"_sym)));
    rt::send(self, "TBTOOLBARSHOW"_sym);
    // Neighbouring buttons four pixels apart, the gap between the groups.
    EXPECT_EQ(row(*w), "41,2:45x20 90,2:45x20 147,2:45x20 196,2:45x20");
    EXPECT_TRUE(rt::is_true(rt::send(w->ATBBUTTONS.get(1), "ISVISIBLE"_sym)));
    EXPECT_EQ(w->NTBBUTTONS, 4);
    EXPECT_EQ(w->NTBGAPS, 1);
    // The line over the row, two pixels above the buttons' tops.
    bool line = false;
    for (const gui::DisplayItem& it : w->paint())
        if (it.kind == gui::DisplayItem::Kind::Rectangle && it.a.y == 24 && it.size.width == 300 && it.size.height == 1)
            line = true;
    EXPECT_TRUE(line);
    // Switches by name; the enabled state is the toolbar's own record.
    EXPECT_FALSE(rt::is_true(rt::send(self, "TBTOOLBARDISABLE"_sym, {rt::Value("NOSUCH"_sym)})));
    EXPECT_TRUE(rt::is_true(rt::send(self, "TBTOOLBARDISABLE"_sym, {rt::Value("TBADD"_sym)})));
    EXPECT_FALSE(rt::is_true(rt::send(self, "TBTOOLBARISACTIVE"_sym, {rt::Value("TBADD"_sym)})));
    EXPECT_TRUE(rt::is_true(rt::send(self, "TBTOOLBARSETFOCUS"_sym, {rt::Value("TBADD"_sym)})));
    EXPECT_NE(drive(*w).focus_name(), "TBADD");
    EXPECT_EQ(rt::send(self, "TBTOOLBARCAPTION"_sym, {rt::Value("TBEXIT"_sym)}).to_text(), "TBEXIT");
    rt::send(self, "TBTOOLBARDESTROY"_sym);
    EXPECT_EQ(w->NTBBUTTONS, 0);
    EXPECT_TRUE(w->ATBBUTTONS.empty());
    rt::send(self, "TBTOOLBARSHOW"_sym);
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(DataWindow, ANarrowWindowWidensForItsRowAndAWindowWithoutRowShowsOnlyTheCloseMark) {
    auto w = open();
    rt::Value self(w);
    rt::assign(self, "SIZE"_sym, gui::make_dimension({200, 150}));
    for (const char* n : {"A1", "A2", "A3", "A4"})
        rt::send(self, "TBTOOLBARADD"_sym, {rt::Value(n), rt::Value(rt::Symbol(n))});
    rt::send(self, "TBTOOLBARSHOW"_sym);
    // The window as wide as the row needs, the room the buttons keep
    // between them included: each keeps its width (a narrower button cuts
    // its caption).
    EXPECT_EQ(w->size().width, 249);
    EXPECT_EQ(row(*w), "20,2:45x20 69,2:45x20 118,2:45x20 167,2:45x20");
    rt::send(self, "TBTOOLBARDESTROY"_sym);
    w->TBTBHEIGHT = 0;
    rt::send(self, "TBTOOLBARADD"_sym, {rt::Value("Ok"), rt::Value("TBOK"_sym)});
    rt::send(self, "TBTOOLBARADD"_sym,
             {rt::Value("Cancel"), rt::Value("TBCANCEL"_sym), rt::Value(), rt::Value(), rt::Value(), rt::Value(true)});
    rt::send(self, "TBTOOLBARSHOW"_sym);
    EXPECT_EQ(row(*w), "0,2:0x0 229,130:14x14");
    rt::Value cancel = rt::send(self, "TBTOOLBARCONTROL"_sym, {rt::Value("TBCANCEL"_sym)});
    EXPECT_EQ(rt::access(cancel, "CAPTION"_sym).to_text(), "");
    EXPECT_EQ(rt::string_or_text(rt::access(rt::access(cancel, "IMAGE"_sym), "RESOURCE"_sym)), "BMPTBCLOSEMARK");
    EXPECT_TRUE(is_a_class(cancel, "TBPUSHBUTTONNOVALIDATION"));
    // No line without a row height.
    for (const gui::DisplayItem& it : w->paint()) EXPECT_NE(it.kind, gui::DisplayItem::Kind::Rectangle);
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(DataWindow, AToolbarButtonRunsTheWindowsMethodAfterTheFieldIsLeft) {
    auto w = open();
    rt::Value self(w);
    rt::send(self, "TBTOOLBARADD"_sym, {rt::Value("Save"), rt::Value("PBSAVE"_sym)});
    rt::send(self, "TBTOOLBARADD"_sym,
             {rt::Value("Quick"), rt::Value("PBSAVE"_sym), rt::Value("Quick save"), rt::Value(), rt::Value(false),
              rt::Value(true)});
    rt::send(self, "TBTOOLBARSHOW"_sym);
    Dialog d = drive(*w);
    // A validating button: the field is left (and refused), nothing runs.
    d.type("CODE", "BAD");
    gui::CONTROL& save = *dynamic_cast<gui::CONTROL*>(w->ATBBUTTONS.get(1).object_value());
    gui::CONTROL& quick = *dynamic_cast<gui::CONTROL*>(w->ATBBUTTONS.get(2).object_value());
    gui::model().mouse_input(save, gui::Model::Mouse::Down, 1, {5, 5});
    robot.run_until_idle();
    gui::model().mouse_input(save, gui::Model::Mouse::Up, 1, {5, 5});
    robot.run_until_idle();
    EXPECT_EQ(w->saved, 0);
    EXPECT_EQ(d.focus_name(), "CODE");
    // Without validation: runs on the press, the focus stays in CODE.
    gui::model().mouse_input(quick, gui::Model::Mouse::Down, 1, {5, 5});
    robot.run_until_idle();
    EXPECT_EQ(w->saved, 1);
    EXPECT_EQ(d.focus_name(), "CODE");
    EXPECT_FALSE(quick.has_style(gui::WS_TABSTOP));
    // Corrected, the validating button runs.
    d.set("CODE", "OK1");
    gui::model().mouse_input(save, gui::Model::Mouse::Down, 1, {5, 5});
    robot.run_until_idle();
    gui::model().mouse_input(save, gui::Model::Mouse::Up, 1, {5, 5});
    robot.run_until_idle();
    EXPECT_EQ(w->saved, 2);
    rt::send(*w, "DESTROY"_sym);
}

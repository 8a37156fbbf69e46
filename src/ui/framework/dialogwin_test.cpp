// The dialog bases: Esc and its replacement, the calculator key, the
// closing-down flag, the check of a typed edit, centring, the colour
// scheme kept or given back on deactivation, and the style switches.
#include "ui/framework/dialogwin.h"

#include <gtest/gtest.h>

#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/testkit.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;

using namespace uitest;

namespace {

// A dialog whose INIT hands begin the negation of its second argument, so TESTDLG made with no
// arguments runs modally and one made with (owner, TRUE) is modeless. The tests below use both
// forms.
class TESTDLG : public ui::TBDIALOGWINDOW {
    RT_CLASS(TESTDLG)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a, !rt::is_true(a[1]));
        finish(kWindow, a);
        return rt::Value();
    }
    // Counts its calls and leaves the dialog open, so a test can tell this method from the default
    // Esc handling, which closes the dialog.
    rt::Value ONESC(rt::Args) {
        ++escapes;
        return rt::Value();
    }
    int escapes = 0;
    // The tests reach these edits in two ways: ui::control takes the full name, ODCAMT, while the
    // driver's type and focus calls take it without the ODC prefix, AMT.
    static constexpr ui::ControlDecl kControls[] = {
        {101, "ODCAMT", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {10, 10, 60, 12}, 0, "Amount"},
        {102, "ODCNOTE", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {10, 30, 60, 12}, 0, "Note"},
    };
    static constexpr ui::WindowDecl kWindow{"TestDlg", {0, 0, 120, 60}, "Test Dialog", {"MS Shell Dlg", 8}, kControls};
};

// The static reference builds the class once, at the first call. ONESC is entered as a method by
// name because SYMESCKEYMETHOD holds a symbol, and the dialog finds the method through it.
const rt::Class& TESTDLG::static_class() {
    static const rt::Class& c = ui::window_class<TESTDLG>("TESTDLG", ui::TBDIALOGWINDOW::static_class(), kWindow)
                                    .method("ONESC", &TESTDLG::ONESC)
                                    .build();
    return c;
}

// The main window's colour operations, counted.
class TESTMAIN : public ui::TBDATAWINDOW {
    RT_CLASS(TESTMAIN)
public:
    int app_colour = 0, system_colour = 0;
    // Entered as an ivar below, so that code which knows the main window just as a value can set
    // it by name. The colour test reads it to see which dialog is current.
    rt::Value CURRENTWINDOW;
};

// The two colour operations do nothing but count and answer TRUE, so a test sees how often each
// was asked for without any real colours changing.
const rt::Class& TESTMAIN::static_class() {
    using M = TESTMAIN;
    static const rt::Class& c =
        rt::ClassDef<M>("TESTMAIN", ui::TBDATAWINDOW::static_class())
            .creatable()
            .ivar("CURRENTWINDOW", &M::CURRENTWINDOW)
            .method("SETAPPCOLOR", std::function<rt::Value(M&, rt::Args)>([](M& m, rt::Args) {
                        ++m.app_colour;
                        return rt::Value(true);
                    }))
            .method("RESTORESYSTEMCOLOR", std::function<rt::Value(M&, rt::Args)>([](M& m, rt::Args) {
                        ++m.system_colour;
                        return rt::Value(true);
                    }))
            .build();
    return c;
}

class Dialogs : public UiFixture {
protected:
    // The tests create these classes by name, so both must be registered before the first create.
    // Calling static_class does that, and calling it again for the next test is harmless because
    // each class is held in a static.
    Dialogs() {
        TESTDLG::static_class();
        TESTMAIN::static_class();
    }
    // A modeless dialog, shown.
    rt::Ref<TESTDLG> modeless(rt::Value owner = {}) {
        auto d = make<TESTDLG>("TESTDLG", {owner, rt::Value(true)});
        rt::send(*d, "SHOW"_sym);
        return d;
    }
};

}  // namespace

// One dialog goes through three cases in turn: Ctrl+Esc is not taken, Esc with a method set runs
// that method, and Esc with none set closes the dialog.
TEST_F(Dialogs, EscClosesTheDialogOrRunsItsEscapeMethod) {
    auto d = modeless();
    Dialog dr = drive(*d);
    dr.key(gui::VK_ESCAPE, gui::test::kCtrl);  // with Ctrl: the library's
    EXPECT_TRUE(d->alive());
    d->SYMESCKEYMETHOD = "ONESC"_sym;
    dr.key(gui::VK_ESCAPE, gui::test::kShift);  // Shift does not matter
    EXPECT_EQ(d->escapes, 1);
    EXPECT_TRUE(d->alive());
    // An empty symbol takes the replacement away again, so the next Esc falls back to closing.
    d->SYMESCKEYMETHOD = rt::Symbol();
    dr.key(gui::VK_ESCAPE);
    EXPECT_FALSE(d->alive());
    EXPECT_TRUE(d->LCLOSINGDOWN);
    // Shown no more, destroyed no more.
    rt::send(*d, "SHOW"_sym);
    // A second DESTROY on a dialog already closed must pass quietly. The reference d still keeps
    // the object, so alive() can be asked afterwards.
    rt::send(*d, "DESTROY"_sym);
    EXPECT_FALSE(d->alive());
}

TEST_F(Dialogs, AModalDialogRunsUntilEscAndADataDialogOnlyWithoutModifiers) {
    // The robot's handler has to be in place before SHOW, because a modal SHOW returns when the
    // dialog has closed and it is the handler that closes it.
    robot.on_modal(Match::cls("TESTDLG"), [](Dialog& d) {
        d.type("AMT", "12");
        d.key(gui::VK_ESCAPE);
    });
    auto d = make<TESTDLG>("TESTDLG");
    rt::send(*d, "SHOW"_sym, {rt::Value(static_cast<int>(gui::kShowCentered))});
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_FALSE(d->alive());

    // The data dialog is built from a template looked up by name, so the template is added before
    // the create. Unlike TESTDLG, this dialog ignores Shift+Esc and closes on plain Esc.
    gui::resources().add(gui::DialogTemplate("TestDataDlg", 0, 0, 80, 40));
    rt::Value dd(rt::create("TBDATADIALOG"_sym, {rt::Value(), rt::Value("TestDataDlg")}));
    robot.on_modal(Match::cls("TBDATADIALOG"), [](Dialog& d) {
        d.key(gui::VK_ESCAPE, gui::test::kShift);
        EXPECT_TRUE(d.is_open());
        d.key(gui::VK_ESCAPE);
    });
    rt::send(dd, "SHOW"_sym);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_FALSE(as_window(dd)->alive());
}

// The counter is compared with its value at the start, since it may have been raised earlier in
// the same run. Of the four key presses just the first, Alt alone, may add one.
TEST_F(Dialogs, AltF1StartsTheCalculatorWithoutShiftOrCtrl) {
    auto d = modeless();
    Dialog dr = drive(*d);
    int before = ui::calculator_requests();
    dr.key(gui::VK_F1, gui::test::kAlt);
    EXPECT_EQ(ui::calculator_requests(), before + 1);
    dr.key(gui::VK_F1, gui::test::kAlt | gui::test::kShift);
    dr.key(gui::VK_F1, gui::test::kAlt | gui::test::kCtrl);
    dr.key(gui::VK_F1);
    EXPECT_EQ(ui::calculator_requests(), before + 1);
    rt::send(*d, "DESTROY"_sym);
}

// The range is 1 to 100 and the typed value 500, so leaving the edit with Tab must set a status.
// The value is still taken: VALUE reads 500 and VALUECHANGED is true.
TEST_F(Dialogs, ATypedEditIsTakenAndValidatedWhenLeftAnUntouchedOneIsNot) {
    auto d = modeless();
    Dialog dr = drive(*d);
    rt::Value amt = ui::control(*d, "ODCAMT"_sym);
    rt::Value spec(rt::create("FIELDSPEC"_sym,
                              {gui::make_hyperlabel("AMT"_sym, "Amount"), rt::Value("N"), rt::Value(6), rt::Value(0)}));
    rt::send(spec, "SETRANGE"_sym, {rt::Value(1), rt::Value(100)});
    rt::assign(amt, "FIELDSPEC"_sym, spec);
    dr.type("AMT", "500\t");
    EXPECT_EQ(rt::access(amt, "VALUE"_sym).number_value(), 500);
    EXPECT_FALSE(rt::access(amt, "STATUS"_sym).is_nil());
    EXPECT_TRUE(rt::is_true(rt::access(amt, "VALUECHANGED"_sym)));
    // Untouched and left: not validated again (the status stays as it was).
    rt::assign(amt, "STATUS"_sym, rt::Value());
    dr.focus("AMT");
    dr.key(gui::VK_TAB);
    EXPECT_TRUE(rt::access(amt, "STATUS"_sym).is_nil());
    // While closing down, lookup edits are told to skip their checks.
    EXPECT_FALSE(rt::is_true(rt::access(rt::Value(d), "EDITFOCUSCHANGEISDISABLE"_sym)));
    rt::send(*d, "ENDDIALOG"_sym, {rt::Value(1)});
    EXPECT_TRUE(rt::is_true(rt::access(rt::Value(d), "EDITFOCUSCHANGEISDISABLE"_sym)));
}

// The two counters tell the cases apart: moving to another dialog of the same owner raises
// app_colour and leaves system_colour at 0, and moving to the plain window raises system_colour to
// 1.
TEST_F(Dialogs, DeactivationKeepsTheProgramColoursForTheProgramsWindowsOnly) {
    rt::Value main(rt::create("TESTMAIN"_sym));
    // The main window has to be known globally before the dialog is shown, as the dialog's showing
    // already records itself in CURRENTWINDOW.
    GOMAINWINDOW = main;
    auto* m = dynamic_cast<TESTMAIN*>(main.object_value());
    auto d = modeless(main);
    EXPECT_EQ(m->CURRENTWINDOW.object_value(), d.get());
    int app = m->app_colour;
    // To a window owned by a data window: the scheme stays.
    rt::Value other(rt::create("TESTDLG"_sym, {main, rt::Value(true)}));
    rt::send(other, "SHOW"_sym);
    EXPECT_GT(m->app_colour, app);
    EXPECT_EQ(m->system_colour, 0);
    // To a window of another kind (one without a listed owner): the
    // desktop's colours come back.
    rt::send(*d, "SETFOCUS"_sym);
    rt::Value plain(rt::create("TOPAPPWINDOW"_sym));
    rt::send(plain, "SHOW"_sym);
    EXPECT_EQ(m->system_colour, 1);
    rt::send(plain, "DESTROY"_sym);
    // The owned dialogs go before the main window that owns them.
    rt::send(other, "DESTROY"_sym);
    rt::send(*d, "DESTROY"_sym);
    rt::send(main, "DESTROY"_sym);
}

TEST_F(Dialogs, CentringAndStyleSwitches) {
    auto d = modeless();
    rt::Value self(d);
    rt::send(self, "SHOWINCENTER"_sym);
    gui::Size screen = gui::model().backend().screen_size();
    gui::Point o = gui::to_point(rt::access(self, "ORIGIN"_sym));
    // With a screen 1024 wide and a dialog 300 wide, x is (1024 - 300) / 2 = 362.
    EXPECT_EQ(o.x, (screen.width - d->size().width) / 2);
    EXPECT_EQ(o.y, (screen.height - d->size().height) / 2);
    // Both boxes are switched on first, so that their absence after ENABLESYSTEMMENU(FALSE) proves
    // that the call removed them.
    d->set_style(gui::WS_MAXIMIZEBOX | gui::WS_MINIMIZEBOX, true);
    EXPECT_TRUE(rt::send(self, "ENABLESYSTEMMENU"_sym, {rt::Value(false)}).is_nil());
    EXPECT_FALSE(d->has_style(gui::WS_SYSMENU));
    EXPECT_FALSE(d->has_style(gui::WS_MAXIMIZEBOX));
    EXPECT_FALSE(d->has_style(gui::WS_MINIMIZEBOX));
    // Switching the system menu on again does not bring the maximize box back.
    rt::send(self, "ENABLESYSTEMMENU"_sym, {rt::Value(true)});
    EXPECT_FALSE(d->has_style(gui::WS_MAXIMIZEBOX));
    uint32_t before = d->style();
    // A border kind of 5 is not one the method knows, and the style must stay bit for bit as it
    // was. Kind 2 gives a plain border without the sizing frame.
    rt::send(self, "ENABLEBORDER"_sym, {rt::Value(5)});
    EXPECT_EQ(d->style(), before);
    rt::send(self, "ENABLEBORDER"_sym, {rt::Value(2)});
    EXPECT_TRUE(d->has_style(gui::WS_BORDER));
    EXPECT_FALSE(d->has_style(gui::WS_THICKFRAME));
    EXPECT_FALSE(rt::is_true(rt::send(self, "ENABLEMAXBOX"_sym, {rt::Value(false)})));
    rt::send(*d, "DESTROY"_sym);
}

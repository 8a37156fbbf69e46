// The window model driven through the robot: a dialog built on a layout in
// dialog units, typing, Enter as Tab, validation when a control loses the
// focus, commands by name, menus, nested modal dialogs, timers on the
// virtual clock, posts from other threads and exceptions across loops.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/gui/app.h"
#include "platform/gui/control.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/dialog.h"
#include "platform/gui/dispatch.h"
#include "platform/gui/edit.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.h"
#include "platform/gui/menu.h"
#include "platform/gui/model.h"
#include "platform/gui/resource.h"
#include "platform/gui/robot.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "platform/gui/winapi.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/error.h"

using namespace gui;
using gui::test::Box;
using gui::test::Dialog;
using gui::test::Match;
using gui::test::Robot;

namespace {

rt::Ref<CONTROL> make_control(const char* cls, WINDOW* w, int id, const char* name) {
    rt::Ref<rt::Object> o = rt::create(rt::Symbol(cls), {rt::Value(w), rt::Value(id)});
    rt::assign(*o, "HYPERLABEL"_sym, make_hyperlabel(rt::Symbol(name), name));
    return rt::ref_cast<CONTROL>(o);
}

// A field spec as the table layer gives one: type, length, decimals,
// picture and a range check.
class TESTFIELDSPEC : public rt::Object {
    RT_CLASS(TESTFIELDSPEC)
public:
    std::string VALTYPE = "N";
    int32_t LENGTH = 6;
    int32_t DECIMALS = 0;
    std::string PICTURE;
    double lo = 1, hi = 100;
    rt::Value STATUS;
    rt::Value PERFORMVALIDATIONS(rt::Args a) {
        double v = a[0].is_number() ? a[0].number_value() : 0;
        bool ok = v >= lo && v <= hi;
        STATUS = ok ? rt::Value() : make_hyperlabel("RANGE"_sym, "Range", "Value out of range");
        return rt::Value(ok);
    }
};

const rt::Class& TESTFIELDSPEC::static_class() {
    using F = TESTFIELDSPEC;
    static const rt::Class& c = rt::ClassDef<F>("TESTFIELDSPEC")
                                    .creatable()
                                    .ivar("VALTYPE", &F::VALTYPE)
                                    .ivar("LENGTH", &F::LENGTH)
                                    .ivar("DECIMALS", &F::DECIMALS)
                                    .ivar("PICTURE", &F::PICTURE)
                                    .ivar("STATUS", &F::STATUS)
                                    .method("PERFORMVALIDATIONS", &F::PERFORMVALIDATIONS)
                                    .build();
    return c;
}

// A choice dialog in the shape of the program's data dialogs: a radio
// group with three buttons carrying values, and two buttons whose names
// are the dialog's methods.
class TESTCHOICE : public DATADIALOG {
    RT_CLASS(TESTCHOICE)
public:
    rt::Value NOPTION;
    bool LEXIT = false;
    rt::Ref<CONTROL> group, first, second, third;

    rt::Value INIT(rt::Args a) override {
        DATADIALOG::INIT({a[0], rt::Value("TestChoice")});
        group = make_control("RADIOBUTTONGROUP", this, 100, "MOPTION");
        first = make_control("RADIOBUTTON", this, 101, "MFIRST");
        second = make_control("RADIOBUTTON", this, 102, "MSECOND");
        third = make_control("RADIOBUTTON", this, 103, "MTHIRD");
        make_control("PUSHBUTTON", this, 104, "PBSELECT");
        make_control("PUSHBUTTON", this, 105, "PBEXIT");
        rt::send(*group, "FILLUSING"_sym,
                 {rt::Value(rt::Array{rt::Value(rt::Array{rt::Value(first), "U"}),
                                      rt::Value(rt::Array{rt::Value(second), "C"}),
                                      rt::Value(rt::Array{rt::Value(third), "R"})})});
        set_caption("Choose");
        first->assign_value(rt::Value(true));
        return rt::Value();
    }
    void PBSELECT() { rt::send(*this, "DESTROY"_sym); }
    void PBEXIT() {
        LEXIT = true;
        rt::send(*this, "DESTROY"_sym);
    }
    rt::Value SHOW(rt::Args a) override {
        DATADIALOG::SHOW(a);
        NOPTION = LEXIT ? rt::Value("E") : group->value();
        return NOPTION;
    }
};

const rt::Class& TESTCHOICE::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTCHOICE>("TESTCHOICE", DATADIALOG::static_class())
                                    .creatable()
                                    .method("PBSELECT", &TESTCHOICE::PBSELECT)
                                    .method("PBEXIT", &TESTCHOICE::PBEXIT)
                                    .build();
    return c;
}

void add_layouts() {
    resources().add(DialogTemplate("TestChoice", 10, 9, 114, 109)
                        .with_caption("Select")
                        .control(100, ControlKind::GroupBox, "Select", 11, 3, 89, 78, WS_GROUP)
                        .control(101, ControlKind::RadioButton, "FIRST", 14, 14, 59, 9)
                        .control(102, ControlKind::RadioButton, "SECOND", 14, 33, 45, 9)
                        .control(103, ControlKind::RadioButton, "THIRD", 14, 51, 78, 9)
                        .control(104, ControlKind::PushButton, "Select", 13, 85, 40, 12, WS_GROUP)
                        .control(105, ControlKind::PushButton, "Exit", 60, 85, 40, 12));
    resources().add(DialogTemplate("TestEntry", 0, 0, 200, 100)
                        .with_caption("Entry")
                        .control(100, ControlKind::Text, "Name", 5, 5, 40, 10)
                        .named("LNAME")
                        .control(101, ControlKind::Edit, "", 50, 5, 100, 12)
                        .named("ENAME")
                        .control(102, ControlKind::Text, "Quantity", 5, 20, 40, 10)
                        .named("LQTY")
                        .control(103, ControlKind::Edit, "", 50, 20, 60, 12)
                        .named("EQTY")
                        .control(104, ControlKind::PushButton, "&Ok", 50, 80, 40, 14)
                        .named("PBOK")
                        .control(105, ControlKind::PushButton, "&Cancel", 100, 80, 40, 14)
                        .named("PBCANCEL"));
    resources().add(DialogTemplate("TestBox", 0, 0, 150, 60)
                        .with_caption(".")
                        .control(100, ControlKind::Text, "text", 30, 5, 110, 24)
                        .named("CTEXT")
                        .control(101, ControlKind::PushButton, "&Yes", 20, 40, 50, 13)
                        .named("PBYES")
                        .control(102, ControlKind::PushButton, "&No", 80, 40, 50, 13)
                        .named("PBNO"));
}

// A yes/no box: a dialog on a layout whose two buttons set the answer.
class TESTBOX : public DIALOGWINDOW {
    RT_CLASS(TESTBOX)
public:
    bool RTNVAL = false;
    rt::Value INIT(rt::Args a) override {
        DIALOGWINDOW::INIT({a[0], rt::Value("TestBox")});
        build_layout_controls();
        set_caption(a[1].is_string() ? std::string(a[1].string_value()) : std::string());
        control("CTEXT"_sym)->set_caption(a[2].is_string() ? std::string(a[2].string_value()) : std::string());
        return rt::Value();
    }
    void PBYES() {
        RTNVAL = true;
        rt::send(*this, "ENDDIALOG"_sym, {rt::Value(true)});
    }
    void PBNO() { rt::send(*this, "ENDDIALOG"_sym, {rt::Value(false)}); }
};

const rt::Class& TESTBOX::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTBOX>("TESTBOX", DIALOGWINDOW::static_class())
                                    .creatable()
                                    .method("PBYES", &TESTBOX::PBYES)
                                    .method("PBNO", &TESTBOX::PBNO)
                                    .build();
    return c;
}

bool ask(WINDOW* owner, const char* caption, const char* text) {
    rt::Ref<rt::Object> box = rt::create("TESTBOX"_sym, {rt::Value(owner), caption, text});
    return rt::send(*box, "SHOW"_sym).logical_value();
}

// An entry dialog: its own validation when a control loses the focus
// (quantity 1 to 100; a failure asks in a box and holds the focus).
class TESTENTRY : public DIALOGWINDOW {
    RT_CLASS(TESTENTRY)
public:
    std::vector<std::string> log;
    rt::Value INIT(rt::Args a) override {
        DIALOGWINDOW::INIT({a[0], rt::Value("TestEntry")});
        build_layout_controls();
        rt::Ref<rt::Object> fs = rt::create("TESTFIELDSPEC"_sym);
        control("EQTY"_sym)->fieldspec = rt::Value(fs);
        return rt::Value();
    }
    rt::Value EDITFOCUSCHANGE(EVENT* e) override {
        auto* f = dynamic_cast<EDITFOCUSCHANGEEVENT*>(e);
        CONTROL* c = f ? f->control_ptr() : nullptr;
        if (!c) return rt::Value();
        log.push_back(c->name_symbol().name() + (f->gotfocus ? "+" : "-"));
        if (!f->gotfocus && c->name_symbol() == "EQTY"_sym && c->modified) {
            c->update();
            if (!c->perform_validations()) {
                ask(this, "Error", "Quantity out of range");
                c->SETFOCUS({});
            }
        }
        return rt::Value();
    }
    void PBOK() { rt::send(*this, "ENDDIALOG"_sym, {rt::Value("ok")}); }
    void PBCANCEL() { rt::send(*this, "ENDDIALOG"_sym, {rt::Value("cancel")}); }
};

const rt::Class& TESTENTRY::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTENTRY>("TESTENTRY", DIALOGWINDOW::static_class())
                                    .creatable()
                                    .method("PBOK", &TESTENTRY::PBOK)
                                    .method("PBCANCEL", &TESTENTRY::PBCANCEL)
                                    .build();
    return c;
}

void register_test_classes() {
    register_classes();
    TESTFIELDSPEC::static_class();
    TESTCHOICE::static_class();
    TESTBOX::static_class();
    TESTENTRY::static_class();
    add_layouts();
}

}  // namespace

TEST(Layout, DialogUnitsBecomePixelsInThePlatformConvention) {
    Robot r;
    register_test_classes();
    rt::Ref<rt::Object> o = rt::create("TESTCHOICE"_sym, {rt::Value()});
    auto& dlg = dynamic_cast<TESTCHOICE&>(*o);
    // 114 x 109 dialog units at 6 x 13 base units: 171 x 177 pixels of
    // client area, plus the frame (4 each side, caption 22).
    EXPECT_EQ(dlg.client_size(), (Size{171, 177}));
    EXPECT_EQ(dlg.size(), (Size{179, 207}));
    // The radio button at 14,14 (59 x 9): x 21, top 23, 89 x 15; its
    // origin is its bottom-left corner, y up from the bottom of the form.
    CONTROL& first = *dlg.first;
    EXPECT_EQ(first.size(), (Size{89, 15}));
    EXPECT_EQ(first.origin(), (Point{21, 177 - 23 - 15}));
    EXPECT_EQ(first.caption(), "FIRST");
    // Controls take the layout's texts and sit on the form surface; the
    // data hook saw every control but the push buttons and radio buttons.
    EXPECT_EQ(first.parent(), dlg.surface());
    EXPECT_EQ(dlg.form_frame()->added.size(), 6u);
    EXPECT_EQ(dlg.radio_groups.size(), 1u);
    rt::send(dlg, "DESTROY"_sym);
    EXPECT_FALSE(dlg.alive());
    rt::send(dlg, "DESTROY"_sym);  // a second destroy does nothing
}

// A window manager cuts a caption its title bar cannot hold: a top-level
// dialog narrower than its caption needs is widened about its middle when
// it is shown; one wide enough, a dialog on a window, and one whose caption
// needs more than the screen's width (then as wide as the screen) are not.
TEST(Layout, ATopLevelWindowIsAsWideAsItsCaptionNeeds) {
    Robot r;
    const Backend& b = model().backend();
    resources().add(DialogTemplate("CaptionNarrowBox", 200, 100, 40, 20).with_caption("Enter PassWord"));
    resources().add(DialogTemplate("CaptionWideBox", 10, 10, 200, 20).with_caption("Enter PassWord"));
    auto open = [](const char* layout, rt::Value owner = rt::Value()) {
        rt::Ref<rt::Object> o = rt::create("DIALOGWINDOW"_sym, {owner, rt::Value(layout), rt::Value(false)});
        return rt::ref_cast<DIALOGWINDOW>(o);
    };
    rt::Ref<DIALOGWINDOW> narrow = open("CaptionNarrowBox");
    const Rect before = narrow->rect();
    ASSERT_LT(before.width, b.caption_bar_width("Enter PassWord"));
    rt::send(*narrow, "SHOW"_sym);
    EXPECT_EQ(narrow->rect().width, b.caption_bar_width("Enter PassWord"));
    EXPECT_EQ(narrow->rect().x + narrow->rect().width / 2, before.x + before.width / 2);
    EXPECT_EQ(narrow->rect().height, before.height);
    rt::Ref<DIALOGWINDOW> wide = open("CaptionWideBox");
    const Size wide_size = wide->size();
    rt::send(*wide, "SHOW"_sym);
    EXPECT_EQ(wide->size(), wide_size);
    rt::Ref<DIALOGWINDOW> huge = open("CaptionNarrowBox");
    huge->set_caption(std::string(400, 'W'));
    rt::send(*huge, "SHOW"_sym);
    EXPECT_EQ(huge->size().width, b.screen_size().width);
    for (auto& w : {narrow, wide, huge}) rt::send(*w, "DESTROY"_sym);
}

TEST(Robot, AnswersAChoiceDialogThroughItsButtons) {
    Robot r;
    register_test_classes();
    struct Case {
        const char* radio;
        const char* button;
        const char* letter;
    };
    for (Case c : {Case{"MSECOND", "PBSELECT", "C"}, Case{"MTHIRD", "PBSELECT", "R"}, Case{nullptr, "PBSELECT", "U"},
                   Case{"MSECOND", "PBEXIT", "E"}}) {
        r.on_modal(Match::cls("TESTCHOICE").resource("TestChoice"), [&](Dialog& d) {
            if (c.radio) d.click(c.radio);
            EXPECT_EQ(d.peek("MOPTION").to_text(), c.radio ? (c.radio[1] == 'S' ? "C" : "R") : "U");
            d.click(c.button);
        });
        rt::Ref<rt::Object> dlg = rt::create("TESTCHOICE"_sym, {rt::Value()});
        rt::Value letter = rt::send(*dlg, "SHOW"_sym, {rt::Value(3)});
        EXPECT_EQ(letter.to_text(), c.letter) << c.button;
        EXPECT_TRUE(r.all_expectations_met());
    }
    ASSERT_EQ(r.transcript().size(), 4u);
    EXPECT_EQ(r.transcript()[0], "TESTCHOICE \"Choose\"");
}

TEST(Robot, ArrowsMoveWithinTheRadioGroupAndTabStopsAtTheCheckedOne) {
    Robot r;
    register_test_classes();
    r.on_modal(Match::cls("TESTCHOICE"), [](Dialog& d) {
        // The focus starts on the checked radio button (the group's stop).
        EXPECT_EQ(d.focus_name(), "MFIRST");
        d.key(VK_DOWN);
        EXPECT_EQ(d.focus_name(), "MSECOND");
        EXPECT_EQ(d.peek("MOPTION").to_text(), "C");
        d.key(VK_TAB);
        EXPECT_EQ(d.focus_name(), "PBSELECT");
        d.key(VK_TAB, gui::test::kShift);
        EXPECT_EQ(d.focus_name(), "MSECOND");
        d.key(VK_TAB);
        d.key(VK_RETURN);  // Enter on a push button presses it
    });
    rt::Ref<rt::Object> dlg = rt::create("TESTCHOICE"_sym, {rt::Value()});
    EXPECT_EQ(rt::send(*dlg, "SHOW"_sym).to_text(), "C");
}

TEST(Robot, TypingEnterAsTabAndValidationWhenTheFocusLeaves) {
    Robot r;
    register_test_classes();
    r.on_modal(Match::cls("TESTENTRY").caption("Entry"), [&](Dialog& d) {
        EXPECT_EQ(d.focus_name(), "ENAME");
        d.type("Anil\r");  // Enter moves on like Tab
        EXPECT_EQ(d.text("ENAME"), "Anil");
        EXPECT_EQ(d.focus_name(), "EQTY");
        d.type("150\r");  // out of range: a box, then the focus stays
        EXPECT_EQ(d.focus_name(), "EQTY");
        EXPECT_FALSE(d.control("EQTY").status.is_nil());
        d.set("EQTY", "15");
        d.key(VK_TAB);
        EXPECT_EQ(d.focus_name(), "PBOK");
        EXPECT_EQ(d.peek("EQTY").number_value(), 15);
        d.key(VK_SPACE);  // Space presses the focused button
    });
    r.answer_box(Match::cls("TESTBOX").text("out of range"), Box::Yes);
    rt::Ref<rt::Object> dlg = rt::create("TESTENTRY"_sym, {rt::Value()});
    EXPECT_EQ(rt::send(*dlg, "SHOW"_sym).to_text(), "ok");
    EXPECT_TRUE(r.all_expectations_met()) << r.unmet().size();
    ASSERT_EQ(r.transcript().size(), 2u);
    EXPECT_EQ(r.transcript()[1], "TESTBOX \"Error\" | Quantity out of range");
    auto& log = dynamic_cast<TESTENTRY&>(*dlg).log;
    // The failed control was told it lost the focus, and got it back; the
    // button it was going to never heard of it.
    std::vector<std::string> want{"ENAME+", "ENAME-", "EQTY+", "EQTY-", "EQTY+", "EQTY-"};
    EXPECT_EQ(log, want);
}

TEST(Robot, AnUnansweredModalFailsAtOnceAndClosesTheDialog) {
    Robot r;
    register_test_classes();
    rt::Ref<rt::Object> dlg = rt::create("TESTENTRY"_sym, {rt::Value()});
    EXPECT_THROW(rt::send(*dlg, "SHOW"_sym), HeadlessFailure);
    EXPECT_FALSE(dynamic_cast<WINDOW&>(*dlg).alive());
    EXPECT_EQ(model().modal_depth(), 0);

    // A script that leaves the window open fails as well, naming it.
    r.on_modal(Match::any(), [](Dialog& d) { d.type("x"); });
    dlg = rt::create("TESTENTRY"_sym, {rt::Value()});
    try {
        rt::send(*dlg, "SHOW"_sym);
        FAIL();
    } catch (const HeadlessFailure& e) {
        EXPECT_NE(std::string(e.what()).find("left the window open: TESTENTRY"), std::string::npos);
    }
    // A mismatch names both sides.
    r.on_modal(Match::cls("TESTCHOICE"), [](Dialog&) {});
    dlg = rt::create("TESTENTRY"_sym, {rt::Value()});
    EXPECT_THROW(rt::send(*dlg, "SHOW"_sym), HeadlessFailure);
}

TEST(Keys, OwnerSeesKeysFirstAndEscReshowsTheValue) {
    Robot r;
    register_test_classes();
    std::vector<int> seen;
    // The owner window's KEYDOWN answers 0 for F2: the edit never sees it.
    const rt::Class& cls = TESTENTRY::static_class();
    const_cast<rt::Class&>(cls).add_method("KEYDOWN"_sym, [&seen](rt::Object&, rt::Args a) {
        auto* k = event_arg<KEYEVENT>(a[0]);
        seen.push_back(k->KEYCODE());
        return k->KEYCODE() == VK_HOME ? rt::Value(0) : rt::Value();
    });
    r.on_modal(Match::cls("TESTENTRY"), [&](Dialog& d) {
        d.type("abc");
        d.key(VK_HOME);  // swallowed: the caret stays at the end
        auto& ed = dynamic_cast<EDIT&>(d.control("ENAME"));
        EXPECT_EQ(ed.caret(), 3);
        d.key(VK_LEFT);  // passed on
        EXPECT_EQ(ed.caret(), 2);
        ed.assign_value(rt::Value("stored"));
        d.type("zz");
        EXPECT_TRUE(ed.modified);
        d.key(VK_ESCAPE);  // released: the stored value shows again
        EXPECT_EQ(ed.text_value(), "stored");
        d.click("PBCANCEL");
    });
    rt::Ref<rt::Object> dlg = rt::create("TESTENTRY"_sym, {rt::Value()});
    EXPECT_EQ(rt::send(*dlg, "SHOW"_sym).to_text(), "cancel");
    EXPECT_NE(std::find(seen.begin(), seen.end(), VK_HOME), seen.end());
    const_cast<rt::Class&>(cls).add_method("KEYDOWN"_sym, [](rt::Object& o, rt::Args a) {
        return static_cast<WINDOW&>(o).WINDOW::KEYDOWN(event_arg<KEYEVENT>(a[0]));
    });
}

TEST(RobotMatch, CaptionWildcards) {
    using gui::test::Match;
    struct Case {
        const char* pattern;
        const char* caption;
        bool matches;
    };
    const Case cases[] = {
        {"Delete*", "Delete Voucher", true},      {"Delete*", "Undelete", false},
        {"*Error*", "Data Error [CUSTOMER]", true}, {"Data Error [*]", "Data Error [CUSTOMER]", true},
        {"File ?.DBF", "File A.DBF", true},        {"File ?.DBF", "File AB.DBF", false},
        {"C:\\KN\\*", "C:\\KN\\ATEST.DBF", true},   {"*", "", true},
        {"", "Anything", true},  // no pattern: any caption
        {"a*b*c", "aXbYbZc", true},                {"a*b*c", "aXbYbZ", false},
    };
    for (const Case& c : cases) {
        gui::CommonDialogRequest r;
        r.caption = c.caption;
        EXPECT_EQ(Match::any().caption_like(c.pattern).matches(r), c.matches) << c.pattern << " / " << c.caption;
    }
}

// The dialog manager driven as window authors and users drive it: leave
// handlers that end the window or the control Tab was going to, one default
// push button per dialog, Enter on a grid that cannot edit, buttons that take
// the focus before they run, ENDWINDOW inside QUERYCLOSE, an exception in a
// focus handler, controls registered twice, and the focus given back when a
// modal dialog closes.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/gui/app.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/control.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/dialog.h"
#include "platform/gui/edit.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.h"
#include "platform/gui/listbox.h"
#include "platform/gui/model.h"
#include "platform/gui/resource.h"
#include "platform/gui/robot.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/functions.h"

using namespace gui;
using gui::test::Dialog;
using gui::test::Robot;

namespace dialogkeys_test {

// A form whose controls act when they lose the focus, as the program's
// validation hooks do: end the window, destroy it, destroy another control,
// hold the focus (a failed validation) or throw.
class LEAVEFORM : public DIALOGWINDOW {
    RT_CLASS(LEAVEFORM)
public:
    rt::Symbol watch;    // the control whose leaving acts
    std::string action;  // "end", "destroy", "victim", "hold", "throw"
    rt::Symbol victim;   // destroyed by "victim"
    std::vector<std::string> ran;
    int closes = 0;
    int queries = 0;
    std::string on_query;  // "endwindow", "endwindow-false", "destroy"

    rt::Value CONTROLFOCUSCHANGE(EVENT* e) override {
        auto* f = dynamic_cast<CONTROLFOCUSCHANGEEVENT*>(e);
        CONTROL* c = f ? f->control_ptr() : nullptr;
        if (!c || f->gotfocus || c->name_symbol() != watch) return rt::Value();
        if (action == "end")
            rt::send(*this, "ENDWINDOW"_sym);
        else if (action == "destroy")
            rt::send(*this, "DESTROY"_sym);
        else if (action == "victim")
            rt::send(*control(victim), "DESTROY"_sym);
        else if (action == "hold")
            c->SETFOCUS({});
        else if (action == "throw")
            throw std::runtime_error("validation failed");
        return rt::Value();
    }
    rt::Value QUERYCLOSE(EVENT* e) override {
        ++queries;
        if (queries > 5) throw std::runtime_error("QUERYCLOSE entered again and again");
        if (on_query == "destroy") {
            rt::send(*this, "DESTROY"_sym);
            return rt::Value(true);
        }
        if (on_query.rfind("endwindow", 0) == 0) {
            rt::send(*this, "ENDWINDOW"_sym);
            return rt::Value(on_query == "endwindow");
        }
        return WINDOW::QUERYCLOSE(e);
    }
    rt::Value CLOSE(EVENT* e) override {
        ++closes;
        EXPECT_TRUE(alive()) << "CLOSE ran on a destroyed window";
        return WINDOW::CLOSE(e);
    }
    rt::Symbol focus_after_ok;  // where Ok puts the focus (a refusal)
    void PBOK() {
        ran.push_back("PBOK");
        if (!focus_after_ok.name().empty()) control(focus_after_ok)->SETFOCUS({});
    }
    void PBDELETE() { ran.push_back("PBDELETE"); }
    void PBCANCEL() { ran.push_back("PBCANCEL"); }
};

const rt::Class& LEAVEFORM::static_class() {
    static const rt::Class& c = rt::ClassDef<LEAVEFORM>("LEAVEFORM", DIALOGWINDOW::static_class())
                                    .creatable()
                                    .method("PBOK", &LEAVEFORM::PBOK)
                                    .method("PBDELETE", &LEAVEFORM::PBDELETE)
                                    .method("PBCANCEL", &LEAVEFORM::PBCANCEL)
                                    .build();
    return c;
}

// A grid that records the keys it is given.
class KEYGRID : public BBROWSER {
    RT_CLASS(KEYGRID)
public:
    std::vector<int> keys;
    rt::Value KEYDOWN(KEYEVENT* e) override {
        keys.push_back(e->KEYCODE());
        return BBROWSER::KEYDOWN(e);
    }
};

const rt::Class& KEYGRID::static_class() {
    static const rt::Class& c = rt::ClassDef<KEYGRID>("KEYGRID", BBROWSER::static_class()).creatable().build();
    return c;
}

void add_dialogkey_layouts() {
    // An edit, a group of two radio buttons, a second edit, Delete, a list
    // and Ok and Cancel, in tab order; Ok is the layout's default button.
    resources().add(DialogTemplate("LeaveForm", 0, 0, 200, 120)
                        .with_caption("Entry")
                        .control(101, ControlKind::Edit, "", 50, 5, 100, 12, WS_GROUP)
                        .named("EQTY")
                        .control(102, ControlKind::RadioButton, "&First", 50, 20, 60, 10, WS_GROUP)
                        .named("RFIRST")
                        .control(103, ControlKind::RadioButton, "&Second", 50, 32, 60, 10)
                        .named("RSECOND")
                        .control(104, ControlKind::Edit, "", 50, 45, 100, 12, WS_GROUP)
                        .named("ENAME")
                        .control(100, ControlKind::PushButton, "&Delete", 5, 100, 40, 14, WS_GROUP)
                        .named("PBDELETE")
                        .control(105, ControlKind::ListBox, "", 50, 60, 100, 30, WS_GROUP)
                        .named("LITEMS")
                        .control(106, ControlKind::DefPushButton, "&Ok", 50, 100, 40, 14, WS_GROUP)
                        .named("PBOK")
                        .control(107, ControlKind::PushButton, "&Cancel", 100, 100, 40, 14)
                        .named("PBCANCEL"));
    // Two edits and a radio group before the default Ok.
    resources().add(DialogTemplate("EnterForm", 0, 0, 200, 120)
                        .with_caption("Login")
                        .control(101, ControlKind::Edit, "", 50, 5, 100, 12, WS_GROUP)
                        .named("EQTY")
                        .control(102, ControlKind::RadioButton, "&First", 50, 20, 60, 10, WS_GROUP)
                        .named("RFIRST")
                        .control(103, ControlKind::RadioButton, "&Second", 50, 32, 60, 10)
                        .named("RSECOND")
                        .control(104, ControlKind::Edit, "", 50, 45, 100, 12, WS_GROUP)
                        .named("ENAME")
                        .control(106, ControlKind::DefPushButton, "&Ok", 50, 100, 40, 14, WS_GROUP)
                        .named("PBOK")
                        .control(107, ControlKind::PushButton, "&Cancel", 100, 100, 40, 14)
                        .named("PBCANCEL"));
    resources().add(DialogTemplate("KeyGrid", 0, 0, 200, 120)
                        .with_caption("List")
                        .custom(100, "KEYGRID", "", 5, 5, 190, 90)
                        .named("GRID")
                        .control(101, ControlKind::DefPushButton, "&Ok", 5, 100, 40, 14)
                        .named("PBOK"));
}

struct KeyForm {
    rt::Ref<LEAVEFORM> w;
    explicit KeyForm(bool modal = false, const char* layout = "LeaveForm") {
        register_classes();
        LEAVEFORM::static_class();
        KEYGRID::static_class();
        add_dialogkey_layouts();
        w = rt::ref_cast<LEAVEFORM>(rt::create("LEAVEFORM"_sym, {rt::Value(), rt::Value(layout), rt::Value(modal)}));
        w->build_layout_controls();
        if (CONTROL* items = w->control("LITEMS"_sym))
            rt::send(*items, "FILLUSING"_sym, {rt::Value(rt::Array{"one", "two"})});
        if (!modal) rt::send(*w, "SHOW"_sym);
    }
    std::vector<std::string> defaults() const {
        std::vector<std::string> out;
        for (auto& c : w->controls())
            if (auto* b = dynamic_cast<PUSHBUTTON*>(c.get()); b && b->is_default())
                out.push_back(b->name_symbol().name());
        return out;
    }
};

using Strings = std::vector<std::string>;

}  // namespace dialogkeys_test

using namespace dialogkeys_test;

TEST(LeaveHandlers, EndingTheWindowOrTheNextControlOnLeaveIsSafeOnEveryKeyPath) {
    // How the focus leaves the watched control, and what its leave handler
    // ends. None may touch a freed control (the sanitizer run checks it).
    struct Case {
        const char* leave;   // control whose leaving acts
        const char* action;  // what it does
        const char* victim;
        int vk;
        unsigned mods;
        bool window_ends;
    };
    const Case cases[] = {
        {"EQTY", "end", "", VK_TAB, 0, true},
        {"EQTY", "destroy", "", VK_TAB, 0, true},
        {"EQTY", "victim", "RFIRST", VK_TAB, 0, false},  // the control Tab was going to
        {"RFIRST", "end", "", VK_DOWN, 0, true},         // arrows in a group
        {"RFIRST", "victim", "RSECOND", VK_DOWN, 0, false},
        {"EQTY", "end", "", 'O', test::kAlt, true},  // a mnemonic
        {"EQTY", "victim", "PBOK", 'O', test::kAlt, false},
        {"EQTY", "destroy", "", 'S', test::kAlt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.leave) + " " + c.action + " on key " + std::to_string(c.vk));
        Robot r;
        KeyForm f;
        f.w->watch = rt::Symbol(c.leave);
        f.w->action = c.action;
        if (*c.victim) f.w->victim = rt::Symbol(c.victim);
        if (std::string(c.leave) == "RFIRST") rt::send(*f.w->control("RFIRST"_sym), "SETFOCUS"_sym);
        Dialog d = r.driver(*f.w);
        if (std::string(c.leave) == "EQTY") d.focus("EQTY");
        d.key(c.vk, c.mods);
        EXPECT_EQ(f.w->alive(), !c.window_ends);
        if (!c.window_ends) {
            EXPECT_FALSE(f.w->control(rt::Symbol(c.victim)));
            Element* focus = model().focus();
            ASSERT_TRUE(focus);
            EXPECT_TRUE(focus->alive());
        }
        EXPECT_TRUE(f.w->ran.empty());
    }
}

TEST(LeaveHandlers, AnExceptionInAFocusHandlerLeavesTheFocusWhereItWas) {
    Robot r;
    KeyForm f;
    f.w->watch = "EQTY"_sym;
    f.w->action = "throw";
    Dialog d = r.driver(*f.w);
    d.focus("EQTY");
    EXPECT_THROW(d.key(VK_TAB), std::runtime_error);
    ASSERT_TRUE(model().focus());
    EXPECT_EQ(d.focus_name(), "EQTY");
    // The next key finds it there and the form goes on.
    f.w->action.clear();
    d.key(VK_TAB);
    EXPECT_EQ(d.focus_name(), "RFIRST");
}

TEST(DefaultButton, OneDefaultPerDialogRestoredWhenTheFocusLeavesAPushButton) {
    Robot r;
    KeyForm f;
    Dialog d = r.driver(*f.w);
    EXPECT_EQ(d.focus_name(), "EQTY");
    EXPECT_EQ(f.defaults(), Strings{"PBOK"});
    // Shift+Tab from the list to Delete and Tab back: Delete was the
    // default only while it had the focus.
    d.focus("LITEMS");
    d.key(VK_TAB, test::kShift);
    EXPECT_EQ(d.focus_name(), "PBDELETE");
    EXPECT_EQ(f.defaults(), Strings{"PBDELETE"});
    d.key(VK_TAB);
    EXPECT_EQ(d.focus_name(), "LITEMS");
    EXPECT_EQ(f.defaults(), Strings{"PBOK"});
    // A round of Tab over every stop keeps exactly one default.
    for (int i = 0; i < 8; ++i) {
        d.key(VK_TAB);
        EXPECT_EQ(f.defaults().size(), 1u) << "at " << d.focus_name();
    }
    // Shift+Tab, Tab, Enter in the list box: the dialog's default runs,
    // not Delete.
    d.focus("LITEMS");
    d.key(VK_TAB, test::kShift);
    d.key(VK_TAB);
    EXPECT_EQ(d.focus_name(), "LITEMS");
    d.key(VK_RETURN);
    EXPECT_EQ(f.w->ran, Strings{"PBOK"});
}

TEST(DefaultButton, EnterOnTheFieldJustBeforeTheDefaultButtonPressesItWithoutMovingOn) {
    Robot r;
    KeyForm f(false, "EnterForm");
    Dialog d = r.driver(*f.w);
    // Ok refuses and puts the focus back into the first field: it stays there.
    f.w->focus_after_ok = "EQTY"_sym;
    d.focus("ENAME");
    d.key(VK_RETURN);
    EXPECT_EQ(f.w->ran, Strings{"PBOK"});
    EXPECT_EQ(d.focus_name(), "EQTY");
    // Elsewhere Enter moves on as Tab does.
    f.w->focus_after_ok = rt::Symbol();
    d.key(VK_RETURN);
    EXPECT_EQ(d.focus_name(), "RFIRST");
}

TEST(ModalDialogs, ClosingOneGivesTheFocusBackToTheControlThatHadIt) {
    Robot r;
    KeyForm f;
    Dialog d = r.driver(*f.w);
    d.focus("ENAME");
    rt::Ref<LEAVEFORM> box =
        rt::ref_cast<LEAVEFORM>(rt::create("LEAVEFORM"_sym, {rt::Value(f.w), rt::Value("LeaveForm"), rt::Value(true)}));
    box->build_layout_controls();
    std::string inside;
    r.on_modal(test::Match::cls("LEAVEFORM"), [&](Dialog& b) {
        inside = b.focus_name();
        b.close();
    });
    rt::send(*box, "SHOW"_sym);
    EXPECT_TRUE(r.all_expectations_met());
    // The dialog had the focus while it ran; its owner has it again, on
    // the control the user was in.
    EXPECT_EQ(inside, "EQTY");
    EXPECT_EQ(model().active_window(), f.w.get());
    EXPECT_EQ(d.focus_name(), "ENAME");
}

TEST(DefaultButton, SetAndGetTheDefaultId) {
    Robot r;
    KeyForm f;
    Dialog d = r.driver(*f.w);
    EXPECT_EQ(model().send(*f.w, DM_GETDEFID), static_cast<intptr_t>(make_wparam(106, DC_HASDEFID)));
    d.focus("LITEMS");
    model().send(*f.w, DM_SETDEFID, 107);
    EXPECT_EQ(model().send(*f.w, DM_GETDEFID), static_cast<intptr_t>(make_wparam(107, DC_HASDEFID)));
    EXPECT_EQ(f.defaults(), Strings{"PBCANCEL"});
    d.key(VK_RETURN);
    EXPECT_EQ(f.w->ran, Strings{"PBCANCEL"});
    // While a push button has the focus it stays the default; the new
    // default shows when the focus leaves it.
    d.focus("PBDELETE");
    model().send(*f.w, DM_SETDEFID, 106);
    EXPECT_EQ(f.defaults(), Strings{"PBDELETE"});
    d.key(VK_TAB);
    EXPECT_EQ(f.defaults(), Strings{"PBOK"});
    // No default: Enter is the dialog's IDOK, no button runs.
    model().send(*f.w, DM_SETDEFID, 0);
    EXPECT_EQ(model().send(*f.w, DM_GETDEFID), 0);
    EXPECT_TRUE(f.defaults().empty());
    f.w->ran.clear();
    d.focus("LITEMS");
    d.key(VK_RETURN);
    EXPECT_TRUE(f.w->ran.empty());
}

TEST(GridKeys, EnterReachesAGridThatCannotEdit) {
    Robot r;
    KeyForm f;  // registers the classes and layouts
    rt::Array structure{rt::Value(rt::Array{"NAME", "C", 10, 0})};
    rt::Ref<rt::Object> server =
        rt::create("BARRAYSERVER"_sym, {rt::Value(structure), rt::Value(rt::Array{rt::Value(rt::Array{"Dolo"})})});
    rt::Ref<rt::Object> o = rt::create("LEAVEFORM"_sym, {rt::Value(), rt::Value("KeyGrid"), rt::Value(false)});
    auto& w = dynamic_cast<LEAVEFORM&>(*o);
    w.build_layout_controls();
    auto* grid = dynamic_cast<KEYGRID*>(w.control("GRID"_sym));
    ASSERT_TRUE(grid);
    rt::send(*grid, "USE"_sym, {rt::Value(server)});
    rt::send(w, "SHOW"_sym);
    Dialog d = r.driver(w);
    d.focus("GRID");
    ASSERT_FALSE(grid->editable);
    d.key(VK_RETURN);
    EXPECT_EQ(grid->keys, std::vector<int>{VK_RETURN});
    EXPECT_TRUE(w.ran.empty());  // not taken by the default button
}

TEST(Buttons, MnemonicsClicksAndBmClickTakeTheFocusBeforeTheyRun) {
    // A field that fails its check holds the focus; a button that could not
    // take the focus from it does not run.
    for (const char* how : {"mnemonic", "click", "bm_click"}) {
        SCOPED_TRACE(how);
        Robot r;
        KeyForm f;
        f.w->watch = "EQTY"_sym;
        f.w->action = "hold";
        Dialog d = r.driver(*f.w);
        d.focus("EQTY");
        d.type("500");
        std::string h = how;
        if (h == "mnemonic")
            d.key('O', test::kAlt);
        else if (h == "click")
            d.click("PBOK");
        else
            model().send(*f.w->control("PBOK"_sym), BM_CLICK);
        EXPECT_TRUE(f.w->ran.empty());
        EXPECT_EQ(d.focus_name(), "EQTY");
        // Once the field lets go, the same way runs the button.
        f.w->action.clear();
        if (h == "mnemonic")
            d.key('O', test::kAlt);
        else if (h == "click")
            d.click("PBOK");
        else
            model().send(*f.w->control("PBOK"_sym), BM_CLICK);
        EXPECT_EQ(f.w->ran, Strings{"PBOK"});
        EXPECT_EQ(d.focus_name(), "PBOK");
    }
}

TEST(CloseProtocol, EndwindowInsideQuerycloseClosesOnceWithoutAskingAgain) {
    struct Case {
        const char* on_query;
        int queries, closes;
    };
    const Case cases[] = {
        {"endwindow", 1, 1},
        {"endwindow-false", 1, 1},  // the handler's own ENDWINDOW wins over its answer
        {"destroy", 1, 0},          // destroyed inside: no CLOSE on a dead window
        {"", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on_query);
        Robot r;
        KeyForm f;
        f.w->on_query = c.on_query;
        Dialog d = r.driver(*f.w);
        d.close();
        EXPECT_FALSE(f.w->alive());
        EXPECT_EQ(f.w->queries, c.queries);
        EXPECT_EQ(f.w->closes, c.closes);
    }
    // The same through ENDWINDOW from the program.
    Robot r;
    KeyForm f;
    f.w->on_query = "endwindow";
    rt::send(*f.w, "ENDWINDOW"_sym);
    EXPECT_FALSE(f.w->alive());
    EXPECT_EQ(f.w->queries, 1);
    EXPECT_EQ(f.w->closes, 1);
}

TEST(CloseProtocol, AClosedWindowIsFreedWithItsControlsAndTheBlocksTheyCarry) {
    // Each control carries a block that holds the window, as a handler the
    // program hangs on a control does. However the window ends (the close
    // box, its own leave handler ending or destroying it, modal or not),
    // once the model has let go nothing holds the window or its controls.
    struct Case {
        bool modal;
        const char* action;  // what leaving EQTY does ("": the close box ends it)
    };
    const Case cases[] = {{false, ""}, {false, "end"}, {false, "destroy"}, {true, ""}, {true, "destroy"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.modal ? "modal " : "") + c.action);
        Robot r;
        KeyForm f(c.modal);
        // Each block notes when it goes (with its control).
        struct Gone {
            int& n;
            ~Gone() { ++n; }
        };
        int gone = 0;
        const size_t controls = f.w->controls().size();
        ASSERT_GT(controls, 0u);
        rt::Value self(f.w);
        for (auto& k : f.w->controls()) {
            auto note = std::make_shared<Gone>(gone);
            k->cargo = rt::Value(
                rt::make_block([self, note](rt::Args) { return rt::Value(self.object_value()->class_name()); }));
        }
        rt::Ref<CONTROL> edit(f.w->control("EQTY"_sym));
        self = rt::Value();
        f.w->watch = "EQTY"_sym;
        f.w->action = c.action;
        auto use = [&](Dialog& d) {
            d.focus("EQTY");
            d.type("12");
            if (*c.action)
                d.key(VK_TAB);
            else
                d.close();
        };
        if (c.modal) {
            r.on_modal(test::Match::cls("LEAVEFORM"), use);
            rt::send(*f.w, "SHOW"_sym);
        } else {
            Dialog d = r.driver(*f.w);
            use(d);
        }
        EXPECT_FALSE(f.w->alive());
        // Closed, the window and a control the caller kept still answer.
        EXPECT_EQ(f.w->caption(), "Entry");
        EXPECT_EQ(rt::eval(edit->cargo).symbol_value(), "LEAVEFORM"_sym);
        EXPECT_EQ(rt::string_or_empty(edit->value()), "12");
        edit.reset();
        pump_events();
        EXPECT_EQ(gone, static_cast<int>(controls));
        EXPECT_EQ(f.w->ref_count(), 1) << "something still holds the closed window";
    }
}

TEST(Registration, AControlRegisteredTwiceIsListedOnce) {
    Robot r;
    register_classes();
    resources().add(DialogTemplate("TwiceForm", 0, 0, 100, 60)
                        .control(100, ControlKind::GroupBox, "Group", 5, 5, 90, 40, WS_GROUP)
                        .control(101, ControlKind::RadioButton, "A", 10, 15, 40, 10)
                        .control(102, ControlKind::RadioButton, "B", 10, 50, 40, 10));
    rt::Ref<rt::Object> o = rt::create("DATAWINDOW"_sym, {rt::Value(), rt::Value("TwiceForm")});
    auto& w = dynamic_cast<DATAWINDOW&>(*o);
    w.data_aware = true;
    rt::Ref<rt::Object> group = rt::create("RADIOBUTTONGROUP"_sym, {rt::Value(o), rt::Value(100)});
    rt::send(w, "__SETUPDATACONTROL"_sym, {rt::Value(group)});
    rt::send(w, "__SETUPDATACONTROL"_sym, {rt::Value(group)});
    EXPECT_EQ(w.radio_groups.size(), 1u);
    EXPECT_EQ(w.data_controls.size(), 1u);
    EXPECT_EQ(w.form_frame()->added.size(), 1u);
    // A radio button stands for its group as the window's focus.
    rt::Ref<rt::Object> button = rt::create("RADIOBUTTON"_sym, {rt::Value(o), rt::Value(101)});
    rt::send(*group, "FILLUSING"_sym, {rt::Value(rt::Array{rt::Value(rt::Array{rt::Value(button), rt::Value(1)})})});
    rt::Value b(button);
    EXPECT_EQ(rt::send(b, "UPDATEDSELF"_sym, {b}).object_value(), group.get());
    // One outside every group stands for itself.
    rt::Ref<rt::Object> lone = rt::create("RADIOBUTTON"_sym, {rt::Value(o), rt::Value(102)});
    EXPECT_EQ(rt::send(rt::Value(lone), "UPDATEDSELF"_sym, {rt::Value(lone)}).object_value(), lone.get());
    rt::send(w, "DESTROY"_sym);
}

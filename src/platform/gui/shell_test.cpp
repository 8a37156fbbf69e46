// The frame window with its children, menus and commands by name, the
// status bar, timers on the virtual clock, posts from other threads,
// exceptions raised in handlers, the close protocol and tab order.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/gui/app.h"
#include "platform/gui/control.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/dialog.h"
#include "platform/gui/dispatch.h"
#include "platform/gui/event.h"
#include "platform/gui/menu.h"
#include "platform/gui/model.h"
#include "platform/gui/palette.h"
#include "platform/gui/resource.h"
#include "platform/gui/robot.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "platform/gui/winapi.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/error.h"

using namespace gui;
using gui::test::Dialog;
using gui::test::Match;
using gui::test::Robot;

namespace {

class TESTFRAME : public SHELLWINDOW {
    RT_CLASS(TESTFRAME)
public:
    int hellos = 0;
    int ticks = 0;
    std::string greeting;
    std::vector<std::pair<uintptr_t, std::thread::id>> posts;
    void SAYHELLO() { ++hellos; }
    void GREET(std::string who) { greeting = who; }
    rt::Value TIMER(rt::Args a) override {
        if (a[0].is_object() && dynamic_cast<TIMEREVENT*>(a[0].object_value())) ++ticks;
        return rt::Value();
    }
    rt::Value PREMENUCOMMAND(EVENT* e) override {
        auto* m = dynamic_cast<MENUCOMMANDEVENT*>(e);
        if (m && !m->namesym.is_null() && send_nomethod_event(*this, m->namesym.name())) return rt::Value(true);
        return SHELLWINDOW::PREMENUCOMMAND(e);
    }
    rt::Value DISPATCH(EVENT* e) override {
        if (e && e->msg == WM_USER + 5) {
            posts.emplace_back(e->wparam, std::this_thread::get_id());
            return rt::Value(0);
        }
        return SHELLWINDOW::DISPATCH(e);
    }
};

const rt::Class& TESTFRAME::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTFRAME>("TESTFRAME", SHELLWINDOW::static_class())
                                    .creatable()
                                    .method("SAYHELLO", &TESTFRAME::SAYHELLO)
                                    .method("GREET", &TESTFRAME::GREET)
                                    .build();
    return c;
}

// A child data window of the frame; its close can be vetoed and its Quit
// button leaves the job that is running (a non-local exit).
class TESTCHILD : public DATAWINDOW {
    RT_CLASS(TESTCHILD)
public:
    bool may_close = true;
    int closes = 0;
    rt::Value INIT(rt::Args a) override {
        DATAWINDOW::INIT({a[0], rt::Value()});
        build_layout_controls();
        set_caption("Child");
        return rt::Value();
    }
    rt::Value QUERYCLOSE(EVENT*) override { return rt::Value(may_close); }
    rt::Value CLOSE(EVENT*) override {
        ++closes;
        return rt::Value();
    }
    void PBQUIT() { throw rt::Break{rt::Value("quit")}; }
    void PBFAIL() { throw rt::Error::make(rt::EG_ARG, "PBFAIL", "Broken handler"); }
};

const rt::Class& TESTCHILD::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTCHILD>("TESTCHILD", DATAWINDOW::static_class())
                                    .creatable()
                                    .method("PBQUIT", &TESTCHILD::PBQUIT)
                                    .method("PBFAIL", &TESTCHILD::PBFAIL)
                                    .build();
    return c;
}

// A box that closes itself when its one-shot timer fires.
class TESTAUTOBOX : public DIALOGWINDOW {
    RT_CLASS(TESTAUTOBOX)
public:
    rt::Value INIT(rt::Args a) override {
        DIALOGWINDOW::INIT({a[0], rt::Value("TestWait")});
        set_caption("Wait");
        REGISTERTIMER({rt::Value(2), rt::Value(true)});
        return rt::Value();
    }
    rt::Value TIMER(rt::Args) override {
        rt::send(*this, "ENDDIALOG"_sym, {rt::Value("timed out")});
        return rt::Value();
    }
};

const rt::Class& TESTAUTOBOX::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TESTAUTOBOX>("TESTAUTOBOX", DIALOGWINDOW::static_class()).creatable().build();
    return c;
}

void setup() {
    register_classes();
    TESTFRAME::static_class();
    TESTCHILD::static_class();
    TESTAUTOBOX::static_class();
    resources().add(DialogTemplate("TestChild", 0, 0, 160, 80)
                        .with_style(WS_CHILD)
                        .control(100, ControlKind::Edit, "", 10, 10, 60, 12)
                        .named("EONE")
                        .control(101, ControlKind::Edit, "", 10, 25, 60, 12)
                        .named("ETWO")
                        .control(102, ControlKind::Edit, "", 10, 40, 60, 12)
                        .named("ETHREE")
                        .control(103, ControlKind::PushButton, "Hello", 90, 10, 50, 14)
                        .named("SAYHELLO")
                        .control(104, ControlKind::PushButton, "Quit", 90, 30, 50, 14)
                        .named("PBQUIT")
                        .control(105, ControlKind::PushButton, "Fail", 90, 50, 50, 14)
                        .named("PBFAIL"));
    resources().add(DialogTemplate("TestWait", 0, 0, 80, 30).with_caption("Wait"));
    resources().add(MenuTemplate("TestMenu")
                        .popup("&Window")
                        .item(1001, "&Open Child", "TESTCHILD", "Opens a child")
                        .item(1002, "&Hello", "SAYHELLO")
                        .item(1003, "&Nothing", "NOSUCHTHING")
                        .item(1004, "&Greet", std::string("NOMETHOD\x80GREET\x80Sir"))
                        .separator()
                        .item(1005, "&Off", "SAYHELLO")
                        .disabled()
                        .item(1006, "&Find\tCtrl+F", "SAYHELLO")
                        .key('F', 2)
                        .end());
}

TESTFRAME& open_frame(Robot& r) {
    rt::Ref<rt::Object> o = rt::create("TESTFRAME"_sym, {rt::Value()});
    rt::assign(*o, "MENU"_sym, rt::Value(rt::create("MENU"_sym, {rt::Value("TestMenu")})));
    rt::send(*o, "SHOW"_sym);
    r.run_until_idle();
    return dynamic_cast<TESTFRAME&>(*o);
}

}  // namespace

TEST(Frame, MenuItemsDispatchByName) {
    Robot r;
    setup();
    TESTFRAME& frame = open_frame(r);
    Dialog d = r.find(Match::cls("TESTFRAME"));

    d.choose_menu("&Window/Hello");  // a method of the frame
    EXPECT_EQ(frame.hellos, 1);
    d.choose_menu("Window/&Nothing");  // neither method nor class: nothing
    d.choose_menu("Window/Greet");     // the NOMETHOD form, with its argument
    EXPECT_EQ(frame.greeting, "SIR");
    EXPECT_THROW(d.choose_menu("Window/Off"), HeadlessFailure);
    model().menu_input(frame, 1005);  // a greyed item does nothing even when sent
    r.run_until_idle();
    EXPECT_EQ(frame.hellos, 1);

    d.choose_menu("Window/Open Child");  // a class: created with the frame as owner, shown
    std::vector<WINDOW*> kids = frame.children_windows();
    ASSERT_EQ(kids.size(), 1u);
    EXPECT_EQ(kids[0]->class_name().name(), "TESTCHILD");
    EXPECT_TRUE(kids[0]->visible());
    EXPECT_EQ(kids[0]->parent(), &frame);
    EXPECT_EQ(model().active_window(), kids[0]);

    // A button of the child whose name is a method of the owner.
    Dialog child = r.find(Match::cls("TESTCHILD"));
    child.click("SAYHELLO");
    EXPECT_EQ(frame.hellos, 2);

    // Status messages of the child go to the frame's bar; an error message
    // shows over a menu message, and an empty text clears its kind.
    rt::send(*kids[0], "STATUSMESSAGE"_sym, {rt::Value("Ready"), rt::Value(1)});
    rt::send(*kids[0], "STATUSMESSAGE"_sym, {rt::Value("Bad date"), rt::Value(4)});
    EXPECT_EQ(frame.status_bar->message(), "Bad date");
    rt::send(*kids[0], "STATUSMESSAGE"_sym, {rt::Value(""), rt::Value(4)});
    EXPECT_EQ(frame.status_bar->message(), "Ready");

    EXPECT_EQ(rt::send(frame, "GETALLCHILDREN"_sym).array_value().size(), 1u);
}

TEST(Frame, CloseProtocolWithVeto) {
    Robot r;
    setup();
    TESTFRAME& frame = open_frame(r);
    rt::Ref<rt::Object> o = rt::create("TESTCHILD"_sym, {rt::Value(&frame)});
    auto& child = dynamic_cast<TESTCHILD&>(*o);
    rt::send(child, "SHOW"_sym);
    child.may_close = false;
    Dialog d = r.driver(child);
    d.close();
    EXPECT_TRUE(child.alive());
    EXPECT_EQ(child.closes, 0);
    child.may_close = true;
    rt::send(child, "ENDWINDOW"_sym);
    EXPECT_FALSE(child.alive());
    EXPECT_EQ(child.closes, 1);
    EXPECT_TRUE(frame.children_windows().empty());
}

TEST(Frame, StyleSwitchesOfApplicationWindows) {
    Robot r;
    setup();
    TESTFRAME& frame = open_frame(r);
    rt::Ref<rt::Object> o = rt::create("TESTCHILD"_sym, {rt::Value(&frame)});
    auto& child = dynamic_cast<WINDOW&>(*o);
    struct Case {
        const char* method;
        uint32_t style;
    };
    for (Case c : {Case{"ENABLEMAXBOX", WS_MAXIMIZEBOX}, Case{"ENABLEMINBOX", WS_MINIMIZEBOX}, Case{"ENABLESYSTEMMENU", WS_SYSMENU}}) {
        EXPECT_FALSE(rt::send(child, rt::Symbol(c.method), {rt::Value(false)}).logical_value());
        EXPECT_FALSE(child.has_style(c.style)) << c.method;
        EXPECT_TRUE(rt::send(child, rt::Symbol(c.method)).logical_value());  // on by default
        EXPECT_TRUE(child.has_style(c.style)) << c.method;
    }
    rt::send(child, "DESTROY"_sym);
}

TEST(Timers, FireOnTheVirtualClock) {
    Robot r;
    setup();
    TESTFRAME& frame = open_frame(r);
    frame.REGISTERTIMER({rt::Value(5)});
    r.advance(4.9);
    EXPECT_EQ(frame.ticks, 0);
    r.advance(7.1);  // at 5 and 10
    EXPECT_EQ(frame.ticks, 2);
    frame.REGISTERTIMER({rt::Value(3), rt::Value(true)});  // replaces: one shot
    r.advance(20);
    EXPECT_EQ(frame.ticks, 3);

    // A box that its own timer closes: the script leaves it open.
    r.on_modal(Match::cls("TESTAUTOBOX"), [](Dialog& d) { d.expect_open(); });
    double before = r.backend().clock;
    rt::Ref<rt::Object> box = rt::create("TESTAUTOBOX"_sym, {rt::Value(&frame)});
    EXPECT_EQ(rt::send(*box, "SHOW"_sym).to_text(), "timed out");
    EXPECT_DOUBLE_EQ(r.backend().clock - before, 2);
}

TEST(Threads, PostsFromOtherThreadsRunOnTheWindowThread) {
    Robot r;
    setup();
    TESTFRAME& frame = open_frame(r);
    std::atomic<std::thread::id> job_thread{};
    Handle h = frame.handle();
    std::thread t([&] {
        win::post_message(h, WM_USER + 5, 42, 0);
        post_to_window_thread([&] { job_thread = std::this_thread::get_id(); });
    });
    t.join();
    EXPECT_TRUE(frame.posts.empty());  // nothing runs until the loop does
    r.run_until_idle();
    ASSERT_EQ(frame.posts.size(), 1u);
    EXPECT_EQ(frame.posts[0].first, 42u);
    EXPECT_EQ(frame.posts[0].second, std::this_thread::get_id());
    EXPECT_EQ(job_thread.load(), std::this_thread::get_id());

    // A call that waits for its answer; the job's error reaches the caller.
    std::atomic<bool> done{false};
    std::string caption;
    bool raised = false;
    std::thread w([&] {
        call_on_window_thread([&] { caption = frame.caption(); });
        try {
            call_on_window_thread([] { throw rt::Error::make(rt::EG_ARG, "JOB", "failed"); });
        } catch (const rt::Error&) {
            raised = true;
        }
        done = true;
    });
    for (int i = 0; i < 10000 && !done; ++i) {
        r.run_until_idle();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    w.join();
    EXPECT_TRUE(raised);
    EXPECT_EQ(caption, frame.caption());
}

TEST(Errors, HandlerErrorsGoToTheProgramHandlerOrToTheModalCall) {
    Robot r;
    setup();
    // Without a program-wide handler the error surfaces at SHOW, and the
    // dialog does not stay behind.
    r.on_modal(Match::cls("TESTCHILD"), [](Dialog& d) { d.click("PBFAIL"); });
    rt::Ref<rt::Object> o = rt::create("TESTCHILD"_sym, {rt::Value()});
    dynamic_cast<DATAWINDOW&>(*o).set_dialog_mode(true);
    try {
        rt::send(*o, "SHOW"_sym);
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.description, "Broken handler");
    }
    EXPECT_FALSE(dynamic_cast<WINDOW&>(*o).alive());
    EXPECT_EQ(model().modal_depth(), 0);

    // With one, the handler gets it and the dialog goes on.
    std::vector<std::string> handled;
    rt::ErrorHandlerScope scope([&](rt::Error& e) {
        handled.push_back(e.description);
        return rt::Value(false);
    });
    r.on_modal(Match::cls("TESTCHILD"), [](Dialog& d) {
        d.click("PBFAIL");
        EXPECT_TRUE(d.is_open());
        d.close();
    });
    o = rt::create("TESTCHILD"_sym, {rt::Value()});
    dynamic_cast<DATAWINDOW&>(*o).set_dialog_mode(true);
    rt::send(*o, "SHOW"_sym);
    EXPECT_EQ(handled, std::vector<std::string>{"Broken handler"});
}

TEST(Errors, AQuitInsideAPumpingJobReachesTheJob) {
    Robot r;
    setup();
    TESTFRAME& frame = open_frame(r);
    rt::Ref<rt::Object> o = rt::create("TESTCHILD"_sym, {rt::Value(&frame)});
    rt::send(*o, "SHOW"_sym);
    // The job lets waiting events run at each step; at its third pass the
    // user presses Quit, whose handler leaves the job.
    r.during_pump(3, [&] { r.driver(dynamic_cast<WINDOW&>(*o)).click("PBQUIT"); });
    int steps = 0;
    try {
        for (; steps < 100; ++steps) pump_events();
        FAIL();
    } catch (const rt::Break& b) {
        EXPECT_EQ(b.value.to_text(), "quit");
    }
    EXPECT_EQ(steps, 2);
}

TEST(TabOrder, QueriesAndMoves) {
    Robot r;
    setup();
    TESTFRAME& frame = open_frame(r);
    rt::Ref<rt::Object> o = rt::create("TESTCHILD"_sym, {rt::Value(&frame)});
    auto& child = dynamic_cast<TESTCHILD&>(*o);
    rt::send(child, "SHOW"_sym);
    CONTROL* one = child.control("EONE"_sym);
    CONTROL* two = child.control("ETWO"_sym);
    CONTROL* three = child.control("ETHREE"_sym);
    Handle surface = child.surface()->handle();
    EXPECT_EQ(win::get_next_dlg_tab_item(surface, one->handle(), false), two->handle());
    two->set_enabled(false);
    EXPECT_EQ(win::get_next_dlg_tab_item(surface, one->handle(), false), three->handle());
    EXPECT_EQ(win::get_window(one->handle(), GW_HWNDNEXT), two->handle());  // no skipping
    two->set_enabled(true);
    // ETHREE after EONE: the tab order is the z-order.
    EXPECT_TRUE(win::set_window_pos_after(three->handle(), one->handle()));
    EXPECT_EQ(win::get_window(one->handle(), GW_HWNDNEXT), three->handle());

    // Disabling the focused edit and posting a Tab (as the program's
    // controls do) moves the focus on once the message is handled.
    Dialog d = r.driver(child);
    d.focus("EONE");
    EXPECT_EQ(d.focus_name(), "EONE");
    one->post(WM_KEYDOWN, VK_TAB, 0);
    one->set_enabled(false);
    EXPECT_EQ(d.focus_name(), "EONE");
    r.run_until_idle();
    EXPECT_EQ(d.focus_name(), "ETHREE");
}

TEST(Frame, MenuKeysToolBarsAndTheWindowList) {
    Robot r;
    setup();
    TESTFRAME& frame = open_frame(r);
    rt::Value menu = frame.menu();
    rt::send(menu, "SETAUTOUPDATE"_sym, {rt::Value(0)});
    rt::Ref<rt::Object> a = rt::create("TESTCHILD"_sym, {rt::Value(&frame)});
    rt::Ref<rt::Object> b = rt::create("TESTCHILD"_sym, {rt::Value(&frame)});
    dynamic_cast<WINDOW&>(*b).set_caption("Second");
    rt::send(*a, "SHOW"_sym);
    rt::send(*b, "SHOW"_sym);
    EXPECT_EQ(frame.window_list(), (std::vector<std::string>{"Child", "Second"}));
    Dialog d = r.driver(frame);
    d.choose_menu("Window/Child");  // an entry of the window list
    EXPECT_EQ(model().active_window(), a.get());

    // A menu key pressed in a child's edit chooses the item; the edit never
    // sees the key.
    Dialog child = r.driver(dynamic_cast<WINDOW&>(*a));
    child.focus("EONE");
    child.key('F', gui::test::kCtrl);
    EXPECT_EQ(frame.hellos, 1);
    EXPECT_EQ(child.text("EONE"), "");
    rt::send(menu, "DISABLEITEM"_sym, {rt::Value(1006)});
    child.key('F', gui::test::kCtrl);  // a greyed item's key does nothing
    EXPECT_EQ(frame.hellos, 1);

    // A tool bar button sends its item's command.
    rt::Ref<rt::Object> tb = rt::create("TOOLBAR"_sym);
    rt::send(*tb, "APPENDITEM"_sym, {rt::Value(5), rt::Value(1002), "Hello"});
    rt::assign(frame, "TOOLBAR"_sym, rt::Value(tb));
    d.press_tool(1002);
    EXPECT_EQ(frame.hellos, 2);
    rt::send(*tb, "DISABLEITEM"_sym, {rt::Value(1002)});
    EXPECT_THROW(d.press_tool(1002), HeadlessFailure);
}

TEST(Frame, AChildsToolBarShowsInTheFrameWhileItOrADialogOverItIsActive) {
    Robot r;
    setup();
    TESTFRAME& frame = open_frame(r);
    const int top = frame.frame_insets().y;
    rt::Ref<rt::Object> plain = rt::create("TESTCHILD"_sym, {rt::Value(&frame)});
    rt::Ref<rt::Object> tools = rt::create("TESTCHILD"_sym, {rt::Value(&frame)});
    rt::Ref<rt::Object> tb = rt::create("TOOLBAR"_sym);
    rt::send(*tb, "APPENDITEM"_sym, {rt::Value(129), rt::Value(1002), "First Page"});
    rt::assign(*tools, "TOOLBAR"_sym, rt::Value(tb));
    rt::send(*plain, "SHOW"_sym);
    rt::send(*tools, "SHOW"_sym);
    ASSERT_EQ(model().active_window(), tools.get());
    EXPECT_EQ(frame.shown_toolbar().object_value(), tb.get());
    EXPECT_EQ(frame.toolbar_child(), tools.get());
    // The frame's area for its windows starts below the tool bar.
    EXPECT_EQ(frame.frame_insets().y, top + model().backend().frame_metrics().toolbar);
    // A dialog the child owns keeps the child's tool bar shown.
    rt::Ref<rt::Object> dialog = rt::create("DIALOGWINDOW"_sym, {rt::Value(tools.get())});
    model().activate(dynamic_cast<WINDOW*>(dialog.get()));
    EXPECT_EQ(frame.shown_toolbar().object_value(), tb.get());
    // Another child: the frame's own (none).
    model().activate(dynamic_cast<WINDOW*>(plain.get()));
    EXPECT_TRUE(frame.shown_toolbar().is_nil());
    EXPECT_EQ(frame.toolbar_child(), nullptr);
    EXPECT_EQ(frame.frame_insets().y, top);
}

// A child with a menu of its own opens a modal box (a password prompt):
// the frame goes on showing the child's menu, not its own, and neither
// menu bar nor tool bar runs a command until the box is closed.
TEST(Frame, AModalBoxOverAChildKeepsItsMenuShownAndEveryMenuOutOfReach) {
    Robot r;
    setup();
    TESTFRAME& frame = open_frame(r);
    rt::Ref<rt::Object> tb = rt::create("TOOLBAR"_sym);
    rt::send(*tb, "APPENDITEM"_sym, {rt::Value(5), rt::Value(1002), "Hello"});
    rt::assign(frame, "TOOLBAR"_sym, rt::Value(tb));
    rt::Ref<rt::Object> list = rt::create("TESTCHILD"_sym, {rt::Value(&frame)});
    rt::Value own = rt::Value(rt::create("MENU"_sym, {rt::Value("TestMenu")}));
    rt::assign(*list, "MENU"_sym, own);
    rt::send(*list, "SHOW"_sym);
    ASSERT_EQ(frame.shown_menu().object_value(), own.object_value());
    bool ran = false;
    r.on_modal(Match::cls("TESTAUTOBOX"), [&](Dialog& box) {
        ran = true;
        EXPECT_EQ(frame.active_child(), list.get());
        EXPECT_EQ(frame.shown_menu().object_value(), own.object_value());
        for (WINDOW* w : {static_cast<WINDOW*>(&frame), dynamic_cast<WINDOW*>(list.get())})
            EXPECT_FALSE(model().menu_input(*w, 1002)) << w->class_name().name();
        EXPECT_THROW(r.driver(frame).press_tool(1002), HeadlessFailure);
        r.run_until_idle();
        EXPECT_EQ(frame.hellos, 0);
        box.close();
    });
    rt::Ref<rt::Object> prompt = rt::create("TESTAUTOBOX"_sym, {rt::Value(list.get())});
    rt::send(*prompt, "SHOW"_sym);
    EXPECT_TRUE(ran);
    // The box closed: the frame's own tool bar works again.
    r.driver(frame).press_tool(1002);
    EXPECT_EQ(frame.hellos, 1);
}

TEST(Frame, MenuItemsRegisteredByIdAndByPosition) {
    Robot r;
    setup();
    TESTFRAME& frame = open_frame(r);
    rt::Value menu = frame.menu();
    auto reg = [&](rt::Args a) { return rt::send(menu, "REGISTERITEM"_sym, a).logical_value(); };
    auto label = [](const char* name, const char* caption) { return make_hyperlabel(rt::Symbol(name), caption); };
    Dialog d = r.driver(frame);

    // By id: the item takes the label's name and caption.
    EXPECT_TRUE(reg({rt::Value(1003), label("SAYHELLO", "&Hi there")}));
    // By position in a menu: the bar's first entry (the pop-up) takes the
    // id and label and keeps its items.
    rt::Value bar = rt::access(menu, "HANDLE"_sym);
    EXPECT_TRUE(reg({rt::Value(1950), label("_WINDOW", "&Windows"), bar, rt::Value(0)}));
    // A position the pop-up does not have changes nothing but is listed.
    rt::Value popup = rt::send(menu, "GETSUBMENU"_sym, {rt::Value(0)});
    EXPECT_FALSE(reg({rt::Value(1004), label("X", "X"), popup, rt::Value(99)}));
    EXPECT_FALSE(reg({rt::Value("1005"), label("Y", "Y")}));  // not a number: not even listed
    d.choose_menu("Windows/Hi there");
    EXPECT_EQ(frame.hellos, 1);
    EXPECT_TRUE(rt::send(menu, "ISVISIBLE"_sym, {rt::Value(1001)}).logical_value());

    // A caption changed by id, then by position in the first pop-up.
    rt::send(menu, "SETMENUCAPTION"_sym, {rt::Value(1003), "&Hello Again"});
    d.choose_menu("Windows/Hello Again");
    rt::send(menu, "SETMENUCAPTION"_sym, {rt::Value(1001), "&New Child", rt::Value(0), rt::Value(0)});
    d.choose_menu("Windows/New Child");
    EXPECT_EQ(frame.hellos, 2);
    EXPECT_EQ(frame.children_windows().size(), 1u);

    // The list of registrations, in order, one row each {id, label}.
    rt::Array rows = rt::access(menu, "AITEMS"_sym).array_value();
    std::vector<long> ids;
    for (const rt::Value& row : rows) ids.push_back(static_cast<long>(row.array_value().get(1).long_value()));
    EXPECT_EQ(ids, (std::vector<long>{1003, 1950, 1004, 1003, 1001}));
}

TEST(Palette, TheSchemeStaysInsideTheProgram) {
    Robot r;
    ColorRef window = standard_sys_color(5);
    set_sys_colors({5, 99}, {rgb(1, 2, 3), rgb(4, 5, 6)});
    EXPECT_EQ(sys_color(5), rgb(1, 2, 3));
    EXPECT_EQ(sys_color(99), 0u);
    restore_sys_colors();
    EXPECT_EQ(sys_color(5), window);
}

TEST(App, ExecRunsUntilTheFrameCloses) {
    Robot r;
    setup();
    TESTFRAME& frame = open_frame(r);
    rt::Ref<TESTFRAME> keep(&frame);  // read after the frame has ended
    rt::Ref<rt::Object> app = rt::create("APP"_sym);
    // One pass over waiting events runs what is queued and says so.
    frame.post(WM_USER + 5, 1, 0);
    EXPECT_TRUE(rt::send(*app, "EXEC"_sym, {rt::Value(kExecWhileEvent)}).logical_value());
    EXPECT_FALSE(rt::send(*app, "EXEC"_sym, {rt::Value(kExecWhileEvent)}).logical_value());
    // The main loop: a job closes the frame, and EXEC returns.
    post_to_window_thread([&] {});
    model().post_job([&] { rt::send(frame, "ENDWINDOW"_sym); });
    rt::send(*app, "EXEC"_sym);
    EXPECT_FALSE(frame.alive());
    EXPECT_EQ(frame.posts.size(), 1u);
}

// The window system activates the frame (its first showing, the user coming
// back to the program): the active child keeps the activation and its
// focus, so no edit of it hears that it lost the focus. With no child shown
// the frame itself becomes active.
TEST(Frame, ActivatingTheFrameLeavesItsActiveChildAndItsFocus) {
    Robot r;
    setup();
    TESTFRAME& frame = open_frame(r);
    rt::Ref<rt::Object> a = rt::create("TESTCHILD"_sym, {rt::Value(&frame)});
    auto& child = dynamic_cast<WINDOW&>(*a);
    rt::send(*a, "SHOW"_sym);
    Dialog d = r.driver(child);
    d.focus("ETWO");
    Element* two = model().focus();
    ASSERT_EQ(model().active_window(), &child);
    model().activate(&frame);
    EXPECT_EQ(model().active_window(), &child);
    EXPECT_EQ(model().focus(), two);
    // A hidden child gives the activation back to the frame.
    rt::send(*a, "HIDE"_sym);
    EXPECT_EQ(model().active_window(), &frame);
    rt::send(*a, "SHOW"_sym);
    EXPECT_EQ(model().active_window(), &child);
    rt::send(*a, "DESTROY"_sym);
    model().activate(&frame);
    EXPECT_EQ(model().active_window(), &frame);
}

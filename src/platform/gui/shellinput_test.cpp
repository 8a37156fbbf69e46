// Input from the desktop beyond keys and clicks, on the headless backend:
// files dropped on an element that takes them, clicks on the links a rich
// edit detects, and menus popped up at a point with the user's choice.
#include <gtest/gtest.h>

#include "platform/gui/control.h"
#include "platform/gui/dialog.h"
#include "platform/gui/edit.h"
#include "platform/gui/event.h"
#include "platform/gui/headless.h"
#include "platform/gui/menu.h"
#include "platform/gui/model.h"
#include "platform/gui/resource.h"
#include "platform/gui/robot.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"

using namespace gui;
using gui::test::Dialog;
using gui::test::Robot;

namespace shellinput_test {

// A dialog that notes what reaches it.
struct NOTINGFORM : DIALOGWINDOW {
    std::vector<std::string> dropped;
    Point dropped_at;
    rt::Value dropped_on;
    int drops = 0;
    std::vector<std::string> links;
    std::vector<uint32_t> link_messages;
    std::vector<rt::Symbol> commands;
    rt::Value DROP(EVENT* e) override {
        auto* d = dynamic_cast<DRAGEVENT*>(e);
        ++drops;
        dropped = d->files;
        dropped_at = d->position;
        dropped_on = d->control;
        return rt::Value();
    }
    rt::Value DISPATCH(EVENT* e) override {
        if (auto* n = dynamic_cast<CONTROLNOTIFYEVENT*>(e); n && n->code == EN_LINK) {
            links.push_back(n->link_text());
            link_messages.push_back(n->mouse_msg);
        }
        return DIALOGWINDOW::DISPATCH(e);
    }
    rt::Value PREMENUCOMMAND(EVENT* e) override {
        if (auto* m = dynamic_cast<MENUCOMMANDEVENT*>(e)) commands.push_back(m->namesym);
        return rt::Value();
    }
};

struct ShellInput : ::testing::Test {
    Robot robot;
    rt::Ref<NOTINGFORM> f;
    void SetUp() override {
        register_classes();
        resources().add(DialogTemplate("ShellInputForm", 0, 0, 200, 100)
                            .with_caption("Input")
                            .control(100, ControlKind::Edit, "", 5, 5, 80, 12)
                            .named("ENAME")
                            .control(101, ControlKind::RichEdit, "", 5, 22, 180, 60)
                            .named("RTBODY"));
        f = rt::Ref<NOTINGFORM>(new NOTINGFORM);
        f->INIT({rt::Value(), rt::Value("ShellInputForm"), rt::Value(false)});
        f->build_layout_controls();
        f->SHOW({rt::Value(static_cast<int>(kShowNormal))});
    }
    void TearDown() override {
        if (f->alive()) rt::send(*f, "DESTROY"_sym);
    }
    RICHEDIT& body() { return static_cast<RICHEDIT&>(*f->control("RTBODY"_sym)); }
};

}  // namespace shellinput_test

using namespace shellinput_test;

TEST_F(ShellInput, DroppedFilesGoToTheElementThatTakesThemWithThePointInItsArea) {
    Dialog d = robot.driver(*f);
    CONTROL& name = *f->control("ENAME"_sym);
    // Nobody takes files: the drop is refused and nothing arrives.
    EXPECT_FALSE(model().drop_files(name, {"C:\\A.TXT"}, {2, 3}));
    robot.run_until_idle();
    EXPECT_EQ(f->drops, 0);

    // The rich edit takes them: its window's DROP hears of them, told the
    // control, with the files in the order dropped.
    body().set_exstyle(WS_EX_ACCEPTFILES, true);
    d.drop_files("RTBODY", {"C:\\A.TXT", "C:\\B C.ZIP"});
    EXPECT_EQ(f->drops, 1);
    EXPECT_EQ(f->dropped, (std::vector<std::string>{"C:\\A.TXT", "C:\\B C.ZIP"}));
    EXPECT_EQ(f->dropped_on.object_value(), &body());

    // Dropped on a control that does not take them, the window that does
    // gets them at the point in its own client area.
    f->set_exstyle(WS_EX_ACCEPTFILES, true);
    ASSERT_TRUE(model().drop_files(name, {"C:\\A.TXT"}, {2, 3}));
    robot.run_until_idle();
    EXPECT_EQ(f->drops, 2);
    EXPECT_TRUE(f->dropped_on.is_nil());
    Point at = name.client_to_screen({2, 3}), o = f->client_to_screen({0, 0});
    EXPECT_EQ(f->dropped_at, (Point{at.x - o.x, o.y - at.y}));
    // The drop event as the program reads it.
    rt::Ref<DRAGEVENT> ev(new DRAGEVENT);
    ev->files = {"C:\\A.TXT", "C:\\B.TXT"};
    EXPECT_EQ(rt::access(rt::Value(ev), "FILECOUNT"_sym).as_long(), 2);
    EXPECT_EQ(rt::send(rt::Value(ev), "FILENAME"_sym, {rt::Value(2)}).to_text(), "C:\\B.TXT");
    EXPECT_EQ(rt::send(rt::Value(ev), "FILENAME"_sym, {rt::Value(3)}).to_text(), "");

    // A disabled window takes no drop.
    f->set_enabled(false);
    EXPECT_FALSE(model().drop_files(body(), {"C:\\A.TXT"}, {1, 1}));
}

TEST_F(ShellInput, ARichEditDetectsLinksAndTellsItsWindowOfAClickOnOne) {
    struct Case {
        const char* text;
        std::vector<std::string> links;
    };
    const Case cases[] = {
        {"see www.example.test/a.", {"www.example.test/a"}},
        {"(https://x.test/p?q=1), mailto:a@b.test", {"https://x.test/p?q=1", "mailto:a@b.test"}},
        {"HTTP://UP.TEST and ftp://f.test", {"HTTP://UP.TEST", "ftp://f.test"}},
        {"nowww.example.test www. http://", {}},
        {"line\r\nfile:C:/A.TXT\r\nend", {"file:C:/A.TXT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        body().set_value(rt::Value(c.text));
        std::vector<std::string> found;
        for (auto [from, to] : body().links())
            found.push_back(std::string(c.text).substr(static_cast<size_t>(from), static_cast<size_t>(to - from)));
        EXPECT_EQ(found, c.links);
    }

    Dialog d = robot.driver(*f);
    body().set_value(rt::Value("Order at www.example.test/order today"));
    // Without detection switched on a click on the text is no link.
    EXPECT_FALSE(model().link_input(body(), WM_LBUTTONDOWN, 10, 11));
    body().send(EM_AUTOURLDETECT, 1, 0);
    EXPECT_FALSE(model().link_input(body(), WM_LBUTTONDOWN, 2, 3));  // "Order"
    d.click_link("RTBODY", "www.example.test/order");
    EXPECT_EQ(f->links, (std::vector<std::string>{"www.example.test/order", "www.example.test/order"}));
    EXPECT_EQ(f->link_messages, (std::vector<uint32_t>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    // Any character of the link names the whole link.
    f->links.clear();
    EXPECT_TRUE(model().link_input(body(), WM_LBUTTONDOWN, 15, 16));
    EXPECT_EQ(f->links, (std::vector<std::string>{"www.example.test/order"}));
}

TEST_F(ShellInput, APopUpMenuShowsItsFirstPopUpAndItsChoiceIsTheOwnersCommand) {
    resources().add(MenuTemplate("ShellInputMenu")
                        .popup("&Edit")
                        .item(601, "&Copy", "COPY")
                        .separator()
                        .popup("&More")
                        .item(602, "&Paste", "PASTE")
                        .end()
                        .end());
    rt::Value menu(rt::create("MENU"_sym, {rt::Value("ShellInputMenu")}));
    Point at{40, 50};
    robot.choose_popup("More/Paste");
    EXPECT_TRUE(rt::is_true(rt::send(menu, "SHOWASPOPUP"_sym, {rt::Value(f.get()), make_point(at)})));
    robot.run_until_idle();
    ASSERT_EQ(robot.popups().size(), 1u);
    EXPECT_EQ(robot.popups()[0].captions, (std::vector<std::string>{"Copy", "-", "More"}));
    EXPECT_EQ(robot.popups()[0].at, at);
    EXPECT_EQ(robot.popups()[0].owner, f->class_name().name());
    EXPECT_EQ(f->commands, (std::vector<rt::Symbol>{"PASTE"_sym}));

    // Esc: nothing is chosen and no command comes.
    robot.leave_popup();
    EXPECT_FALSE(rt::is_true(rt::send(menu, "SHOWASPOPUP"_sym, {rt::Value(f.get())})));
    robot.run_until_idle();
    EXPECT_EQ(f->commands.size(), 1u);

    // An item the menu does not have, or a pop-up nobody expected, fails
    // the test at once and says what was shown.
    robot.choose_popup("Cut");
    try {
        rt::send(menu, "SHOWASPOPUP"_sym, {rt::Value(f.get())});
        ADD_FAILURE() << "no failure";
    } catch (const HeadlessFailure& e) {
        EXPECT_NE(std::string(e.what()).find("no item \"Cut\" (it shows \"Copy\", \"-\", \"More\")"), std::string::npos)
            << e.what();
    }
    try {
        rt::send(menu, "SHOWASPOPUP"_sym, {rt::Value(f.get())});
        ADD_FAILURE() << "no failure";
    } catch (const HeadlessFailure& e) {
        EXPECT_NE(std::string(e.what()).find("unexpected pop-up menu"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(robot.all_expectations_met());
}

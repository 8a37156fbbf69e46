// The robot answers only what a user could, and a failure says where it
// happened: the window, its layout and the values of its controls.
#include "platform/gui/robot.h"

#include <gtest/gtest.h>

#include "platform/gui/control.h"
#include "platform/gui/dialog.h"
#include "platform/gui/headless.h"
#include "platform/gui/resource.h"
#include "platform/gui/winconst.h"

using namespace gui;
using gui::test::Box;
using gui::test::Dialog;
using gui::test::Match;
using gui::test::Robot;

namespace robot_test {

// The object is created by class name, so register_classes() has to come first, as it does in the
// tests.
rt::Value box(const char* cls, rt::Args a) { return rt::Value(rt::create(rt::Symbol(cls), a)); }

// The failure a call ends in ("" when it did not fail).
template <class F>
std::string failure_of(F&& f) {
    // Only HeadlessFailure is turned into text; another exception leaves the helper and gtest
    // reports it as a failed test.
    try {
        f();
    } catch (const HeadlessFailure& e) {
        return e.what();
    }
    return {};
}

}  // namespace robot_test

using namespace robot_test;

TEST(RobotAnswers, ABoxIsAnsweredOnlyWithAButtonItOffers) {
    struct Case {
        uint32_t style;
        Box answer;
        int result;  // 0: the robot refuses
    };
    // A box offers just the buttons of its style, so the refused rows pair a style with a button
    // it lacks: an MB_YESNO box has no Cancel, an MB_RETRYCANCEL box no Ok.
    const Case cases[] = {
        {MB_OK, Box::Ok, IDOK},
        {MB_OK, Box::Yes, 0},
        {MB_OK, Box::Cancel, 0},
        {MB_YESNO, Box::No, IDNO},
        {MB_YESNO, Box::Cancel, 0},
        {MB_OKCANCEL, Box::Cancel, IDCANCEL},
        {MB_RETRYCANCEL, Box::Retry, IDRETRY},
        {MB_RETRYCANCEL, Box::Ok, 0},
        {MB_YESNOCANCEL, Box::Cancel, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.style) + " answered " + std::to_string(static_cast<int>(c.answer)));
        // A new Robot for each row keeps an answer queued in one row out of the next.
        Robot r;
        register_classes();
        r.answer_box(Match::cls("TEXTBOX"), c.answer);
        rt::Value b = box("TEXTBOX", {rt::Value(), "Note", "Saved", rt::Value(static_cast<int>(c.style))});
        rt::Value got;
        std::string failed = failure_of([&] { got = rt::send(b, "SHOW"_sym); });
        if (c.result) {
            EXPECT_EQ(failed, "");
            EXPECT_EQ(got.long_value(), c.result);
        } else {
            // The refusal has to identify the box by class, caption and text, not just say that
            // the answer was wrong.
            EXPECT_NE(failed.find("TEXTBOX \"Note\": Saved"), std::string::npos) << failed;
            EXPECT_NE(failed.find("offers"), std::string::npos) << failed;
        }
    }
}

TEST(RobotAnswers, AClassMatchesItsHeirs) {
    Robot r;
    register_classes();
    // Answers are used in the order they were queued. The ERRORBOX takes the first through its
    // base class and its text, the INFOBOX takes the second, and the plain TEXTBOX meets the
    // third, which waits for an ERRORBOX.
    r.answer_box(Match::cls("TEXTBOX").text("Disk full"), Box::Ok);
    r.answer_box(Match::cls("TEXTBOX"), Box::Ok);
    r.answer_box(Match::cls("ERRORBOX"), Box::Ok);
    rt::send(box("ERRORBOX", {rt::Value(), "Disk full"}), "SHOW"_sym);
    rt::send(box("INFOBOX", {rt::Value(), "Note", "Done"}), "SHOW"_sym);
    // An heir's class does not stand for its base.
    std::string failed = failure_of([&] { rt::send(box("TEXTBOX", {rt::Value(), "Note", "Plain"}), "SHOW"_sym); });
    EXPECT_NE(failed.find("expected a message box (class ERRORBOX)"), std::string::npos) << failed;
}

TEST(RobotAnswers, AFailureNamesTheWindowItsLayoutAndItsValues) {
    Robot r;
    register_classes();
    resources().add(DialogTemplate("RobotForm", 0, 0, 160, 80)
                        .with_caption("Party")
                        .control(100, ControlKind::Edit, "", 5, 5, 100, 12)
                        .named("ENAME")
                        .control(101, ControlKind::CheckBox, "Active", 5, 20, 60, 10)
                        .named("CHACTIVE")
                        .control(102, ControlKind::PushButton, "&Yes", 5, 60, 40, 14)
                        .named("PBYES")
                        .control(103, ControlKind::PushButton, "&No", 50, 60, 40, 14)
                        .named("PBNO"));
    // Each call makes a new form and builds its controls before SHOW, so nothing entered under an
    // earlier robot is left in a later one.
    auto open_form = [] {
        rt::Ref<rt::Object> o = rt::create("DIALOGWINDOW"_sym, {rt::Value(), rt::Value("RobotForm")});
        dynamic_cast<WINDOW&>(*o).build_layout_controls();
        return rt::send(*o, "SHOW"_sym);
    };

    r.on_modal(Match::any().caption("Party"), [](Dialog& d) {
        // The first two steps succeed and leave their marks on the form. PBSAVE is not in the
        // layout, so the third step fails, and the message has to show the state reached by then.
        d.set("ENAME", "Mehta");
        d.click("CHACTIVE");
        d.click("PBSAVE");
    });
    std::string failed = failure_of(open_form);
    EXPECT_NE(failed.find("no control \"PBSAVE\""), std::string::npos) << failed;
    EXPECT_NE(failed.find("DIALOGWINDOW \"Party\" on layout \"RobotForm\""), std::string::npos) << failed;
    EXPECT_NE(failed.find("ENAME=\"Mehta\""), std::string::npos) << failed;
    EXPECT_NE(failed.find("CHACTIVE=[X]"), std::string::npos) << failed;
    // The focus stays on the last control that was really clicked; the failed click has no control
    // to move it to.
    EXPECT_NE(failed.find("focus CHACTIVE"), std::string::npos) << failed;

    // A box answered with a caption it does not show says what it shows.
    Robot r2;
    register_classes();
    // The wanted caption is quoted with its ampersand as given, while the buttons are listed
    // without theirs.
    r2.answer_box(Match::any().caption("Party"), "&Cancel");
    failed = failure_of(open_form);
    EXPECT_NE(failed.find("no button \"&Cancel\" (it shows \"Yes\", \"No\")"), std::string::npos) << failed;
    EXPECT_NE(failed.find("on layout \"RobotForm\""), std::string::npos) << failed;

    // A window shown where a box was expected is described the same way.
    Robot r3;
    register_classes();
    r3.answer_box(Match::cls("TEXTBOX"), Box::Ok);
    failed = failure_of(open_form);
    // ENAME is empty because this is a new form that no handler has filled.
    EXPECT_NE(failed.find("but the program showed DIALOGWINDOW \"Party\" on layout \"RobotForm\"; ENAME=\"\""),
              std::string::npos)
        << failed;
}

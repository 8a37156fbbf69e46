// The message boxes: answers by button and by Esc, sizing to the text,
// placement by owner, the error log, the self-closing box and the system
// question box; and the boxes of the layers below the framework, which
// reach the user through util/ui.h.
#include "ui/dialogs/msgbox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/serverhelp.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/os/config.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/files.h"
#include "ui/testkit.h"
#include "util/context.h"
#include "util/testkit.h"
#include "util/ui.h"

using namespace uitest;

namespace {

class Boxes : public UiFixture {
protected:
    // A box of a class with its arguments, shown; its answer. The script
    // answers it.
    rt::Value ask(const char* cls, rt::Args args, std::function<void(Dialog&)> script) {
        robot.on_modal(Match::cls(cls), std::move(script));
        rt::Ref<rt::Object> box = rt::create(rt::Symbol(cls), args);
        rt::Value r = rt::send(*box, "SHOW"_sym);
        EXPECT_TRUE(robot.all_expectations_met());
        return r;
    }
    static gui::Size size_of(Dialog& d, const char* name) { return d.control(name).size(); }
    static gui::Point origin_of(Dialog& d, const char* name) { return d.control(name).origin(); }
};

}  // namespace

TEST_F(Boxes, ButtonsAndEscAnswerByStyle) {
    struct Case {
        const char* cls;
        rt::Value flag;     // fourth argument
        const char* press;  // a button, or "" for Esc
        unsigned mods;
        bool answer;
    };
    const Case cases[] = {
        {"TBYESNOBOX", rt::Value(), "PBYES", 0, true},
        {"TBYESNOBOX", rt::Value(), "PBNO", 0, false},
        {"TBYESNOBOX", rt::Value(), "", 0, false},
        {"TBYESNOBOX", rt::Value(true), "", 0, true},
        {"TBYESNOBOX", rt::Value(true), "", gui::test::kShift, true},  // Shift does not matter
        {"TBOKCANCELBOX", rt::Value(true), "", 0, true},
        {"TBRETRYCANCELBOX", rt::Value(), "PBYES", 0, true},
        {"TBRETRYCANCELBOX", rt::Value(), "", 0, false},
        {"TBINFOBOX", rt::Value(), "", 0, false},
        {"TBINFOBOX", rt::Value(), "PBYES", 0, true},
        {"TBWARNINGBOX", rt::Value(), "", 0, false},
    };
    for (const Case& c : cases) {
        rt::Value r = ask(c.cls, {rt::Value(), rt::Value("Question"), rt::Value("Go on?"), c.flag}, [&c](Dialog& d) {
            if (*c.press)
                d.click(c.press);
            else
                d.key(gui::VK_ESCAPE, c.mods);
        });
        EXPECT_EQ(rt::is_true(r), c.answer) << c.cls << " " << c.press;
    }
    // Esc with Ctrl or Alt goes to the dialog base: the box stays open.
    rt::Value r = ask("TBYESNOBOX", {rt::Value(), rt::Value("Q"), rt::Value("?"), rt::Value(true)}, [](Dialog& d) {
        d.key(gui::VK_ESCAPE, gui::test::kCtrl);
        d.key(gui::VK_ESCAPE, gui::test::kAlt);
        EXPECT_TRUE(d.is_open());
        d.click("PBNO");
    });
    EXPECT_FALSE(rt::is_true(r));
}

TEST_F(Boxes, EnterPressesTheFocusedFirstButton) {
    rt::Value r = ask("TBYESNOBOX", {rt::Value(), rt::Value("Delete"), rt::Value("Delete this Entry")}, [](Dialog& d) {
        EXPECT_EQ(d.focus_name(), "PBYES");
        d.type("\r");
    });
    EXPECT_TRUE(rt::is_true(r));
    // The free captions: a first button reading "No" answers TRUE.
    r = ask("TBYESNOBOX",
            {rt::Value(), rt::Value("Save"), rt::Value("Leave without saving?"), rt::Value(false), rt::Value("&No"),
             rt::Value("&Yes")},
            [](Dialog& d) {
                EXPECT_EQ(d.control("PBYES").caption(), "&No");
                EXPECT_EQ(d.control("PBNO").caption(), "&Yes");
                d.click("PBYES");
            });
    EXPECT_TRUE(rt::is_true(r));
}

TEST_F(Boxes, CaptionsIconsAndButtonsByStyle) {
    struct Case {
        const char* cls;
        std::vector<rt::Value> args;
        const char* caption;
        const char* yes;
        const char* no;  // "" when hidden
        int icon;
    };
    const Case cases[] = {
        {"TBYESNOBOX", {rt::Value(), rt::Value("C"), rt::Value("t")}, "C", "&Yes", "&No", 10001},
        {"TBOKCANCELBOX", {rt::Value(), rt::Value("C"), rt::Value("t")}, "C", "&Ok", "&Cancel", 10001},
        {"TBRETRYCANCELBOX", {rt::Value(), rt::Value("C"), rt::Value("t")}, "C", "&Retry", "&Cancel", 10003},
        {"TBWARNINGBOX", {rt::Value(), rt::Value("C"), rt::Value("t")}, "C", "&Ok", "", 10004},
        {"TBINFOBOX", {rt::Value(), rt::Value("C"), rt::Value("t"), rt::Value(1)}, "C", "&Ok", "", 10005},
        {"TBERRORBOX", {rt::Value(), rt::Value("t")}, "Error", "&Ok", "", 10006},
        {"TBMESSAGEBOX", {rt::Value(), rt::Value("C"), rt::Value("t")}, "C", "&Ok", "", 10005},
        // An unusable caption gives an empty one; an invalid style leaves 1.
        {"DLGTEXTBOX", {rt::Value(), rt::Value(5), rt::Value("t"), rt::Value(9)}, "", "&Yes", "&No", 10001},
        {"DLGTEXTBOX", {rt::Value(), rt::Value("C"), rt::Value("t"), rt::Value(false)}, "C", "&Ok", "&Cancel", 10001},
    };
    for (const Case& c : cases) {
        ask(c.cls, rt::Args(c.args.data(), c.args.size()), [&c](Dialog& d) {
            EXPECT_EQ(d.window().caption(), c.caption) << c.cls;
            EXPECT_EQ(d.control("PBYES").caption(), c.yes) << c.cls;
            EXPECT_EQ(d.control("PBNO").visible(), *c.no != 0) << c.cls;
            if (*c.no) {
                EXPECT_EQ(d.control("PBNO").caption(), c.no) << c.cls;
            }
            rt::Value icon = rt::access(rt::Value(&d.control("ICON")), "ICON"_sym);
            EXPECT_EQ(rt::string_or_text(rt::access(icon, "RESOURCE"_sym)), "#" + std::to_string(c.icon)) << c.cls;
            EXPECT_EQ(d.text("CTEXT"), "\r\nt") << c.cls;
            d.click("PBYES");
        });
    }
    // A hyperlabel as caption without a text: its caption and description.
    ask("TBINFOBOX", {rt::Value(), gui::make_hyperlabel("NOTE"_sym, "Note", "Read me")}, [](Dialog& d) {
        EXPECT_EQ(d.window().caption(), "Note");
        EXPECT_EQ(d.text("CTEXT"), "\r\nRead me");
        d.click("PBYES");
    });
    // An error box with only an owner: an empty message under "Error".
    ask("TBERRORBOX", {rt::Value()}, [](Dialog& d) {
        EXPECT_EQ(d.window().caption(), "Error");
        EXPECT_EQ(d.text("CTEXT"), "\r\n");
        d.click("PBYES");
    });
}

TEST_F(Boxes, SizeFollowsTheTextAndTheButtons) {
    gui::Backend& b = gui::model().backend();
    // The text is measured in the bold face it is drawn in; a line takes
    // its height and a pixel of leading, its width and a pixel either side.
    const gui::FontSpec bold{"Microsoft Sans Serif", 8, 0, true};
    const int lh = b.text_extent(bold, "x").height + 1;
    const gui::FrameMetrics m = b.frame_metrics();
    // One line: two lines with the empty first, still three lines high; the
    // client area holds icon, text and button, the frame comes on top.
    ask("TBINFOBOX", {rt::Value(), rt::Value("Info"), rt::Value("Saved")}, [&](Dialog& d) {
        gui::Size yes = size_of(d, "PBYES"), icon = size_of(d, "ICON");
        gui::Size t = size_of(d, "CTEXT");
        const int Wt = b.text_extent(bold, "Saved").width + 2;
        EXPECT_EQ(t, (gui::Size{Wt, lh * 2 + 5}));
        const gui::Size client = d.window().client_size();
        const int Wc = std::max(icon.width + 20 + Wt + 10, yes.width + 20);
        EXPECT_EQ(client.height, std::max(lh * 3 + 5, icon.height) + yes.height + 20);
        // The caption needs more than the text: the box is as wide as its
        // title bar needs.
        EXPECT_EQ(d.window().size().width, std::max(Wc + 2 * m.border, b.caption_bar_width("Info")));
        // One button, centred alone.
        EXPECT_EQ(origin_of(d, "PBYES"), (gui::Point{(client.width - yes.width) / 2, 5}));
        EXPECT_EQ(origin_of(d, "ICON"), (gui::Point{7, client.height - 5 - icon.height}));
        // The text lies inside the client area, beside the icon.
        gui::Point at = origin_of(d, "CTEXT");
        EXPECT_EQ(at.x, icon.width + 20);
        EXPECT_LE(at.x + t.width, client.width);
        EXPECT_GE(at.y, 5 + yes.height);
        EXPECT_LE(at.y + t.height, client.height);
        d.click("PBYES");
    });
    // A long line sets the width; two buttons sit side by side, 5 apart.
    const std::string longest(60, 'M');
    ask("TBYESNOBOX", {rt::Value(), rt::Value("Q"), rt::Value("first\r\n" + longest + "\r\nlast")}, [&](Dialog& d) {
        gui::Size icon = size_of(d, "ICON"), yes = size_of(d, "PBYES"), no = size_of(d, "PBNO");
        const int Wt = b.text_extent(bold, longest).width + 2;
        EXPECT_EQ(size_of(d, "CTEXT"), (gui::Size{Wt, lh * 4 + 5}));
        const gui::Size client = d.window().client_size();
        EXPECT_EQ(client.width, icon.width + 20 + Wt + 10);
        gui::Point y = origin_of(d, "PBYES");
        EXPECT_EQ(y, (gui::Point{(client.width - yes.width - no.width - 5) / 2, 5}));
        EXPECT_EQ(origin_of(d, "PBNO"), (gui::Point{y.x + yes.width + 5, 5}));
        d.click("PBNO");
    });
    // A line wider than three quarters of the screen wraps at its blanks:
    // the box stays on the screen and grows in height.
    std::string words;
    for (int i = 0; i < 40; ++i) words += "Stockist ";
    ask("TBERRORBOX", {rt::Value(), rt::Value(words)}, [&](Dialog& d) {
        const gui::Size screen = b.screen_size();
        EXPECT_LE(d.window().size().width, screen.width * 3 / 4 + 40);
        const int per_line =
            (screen.width * 3 / 4 - size_of(d, "ICON").width - 30) / b.text_extent(bold, "Stockist ").width;
        const int wrapped = (40 + per_line - 1) / per_line;
        EXPECT_EQ(size_of(d, "CTEXT").height, lh * (1 + wrapped) + 5);
        d.click("PBYES");
    });
    // A caption wider than message and icon sets the width instead.
    const std::string wide_caption(70, 'W');
    ask("TBWARNINGBOX", {rt::Value(), rt::Value(wide_caption), rt::Value("x")}, [&](Dialog& d) {
        EXPECT_EQ(d.window().size().width, b.caption_bar_width(wide_caption));
        EXPECT_GE(d.window().size().width, b.text_extent(m.caption_font, wide_caption).width + 4 * m.caption);
        d.click("PBYES");
    });
}

TEST_F(Boxes, PlacedOnTheScreenOrOverTheMiddleOfItsOwner) {
    const gui::Size screen = gui::model().backend().screen_size();
    // No owner: centred on the screen.
    ask("TBINFOBOX", {rt::Value(), rt::Value("A"), rt::Value("b")}, [&](Dialog& d) {
        gui::Size s = d.window().size();
        EXPECT_EQ(d.window().origin(),
                  (gui::Point{std::max(screen.width - s.width, 1) / 2, std::max(screen.height - s.height, 1) / 2}));
        d.click("PBYES");
    });
    // Owned by another window: over its middle.
    gui::resources().add(gui::DialogTemplate("BoxOwnerWin", 0, 0, 300, 200));
    rt::Value owner(rt::create("TBDIALOGWINDOW"_sym, {rt::Value(), rt::Value("BoxOwnerWin"), rt::Value(false)}));
    gui::WINDOW& o = *as_window(owner);
    o.set_rect({40, 30, o.rect().width, o.rect().height});
    rt::send(owner, "SHOW"_sym);
    const gui::Rect at = o.screen_rect();
    ask("TBINFOBOX", {owner, rt::Value("A"), rt::Value("b")}, [&](Dialog& d) {
        const gui::Rect r = d.window().screen_rect();
        EXPECT_NEAR(r.x + r.width / 2, at.x + at.width / 2, 1);
        EXPECT_NEAR(r.y + r.height / 2, at.y + at.height / 2, 1);
        d.click("PBYES");
    });
    // One wider than its owner near the screen's edge stays whole on it.
    o.set_rect({0, 0, o.rect().width, o.rect().height});
    const std::string wide(120, 'W');
    ask("TBINFOBOX", {owner, rt::Value("A"), rt::Value(wide)}, [&](Dialog& d) {
        const gui::Rect r = d.window().screen_rect();
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.right(), screen.width);
        d.click("PBYES");
    });
    rt::send(owner, "DESTROY"_sym);
}

TEST_F(Boxes, TheLoggingBoxAppendsToAnExistingLogOnly) {
    testkit::TempDir dir;
    rt::settings().default_dir = dir.win();
    const std::string log = dir.file("MRWLERR.LOG");
    // No log: nothing is created, the box shows all the same.
    ask("TBLOGERRORBOX", {rt::Value(), rt::Value("Lock failed")}, [](Dialog& d) {
        EXPECT_EQ(d.window().caption(), "Mrwl Log Error");
        d.click("PBYES");
    });
    EXPECT_FALSE(std::ifstream(log).good());
    std::ofstream(log, std::ios::binary) << "old line\r\n";
    ask("TBLOGERRORBOX", {rt::Value(), rt::Value("two\r\nlines")}, [](Dialog& d) { d.key(gui::VK_ESCAPE); });
    std::stringstream got;
    got << std::ifstream(log, std::ios::binary).rdbuf();
    const std::string text = got.str();
    ASSERT_EQ(text.rfind("old line\r\ntwo\r\nlines ", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // The date and the time follow the text on its last line.
    EXPECT_NE(text.find(" " + rt::dtoc(rt::today()) + " "), std::string::npos);
    // With the switch off nothing is written.
    rt::settings().error_log = false;
    ask("TBLOGERRORBOX", {rt::Value(), rt::Value("quiet")}, [](Dialog& d) { d.click("PBYES"); });
    std::stringstream again;
    again << std::ifstream(log, std::ios::binary).rdbuf();
    EXPECT_EQ(again.str(), text);
}

TEST_F(Boxes, TheMessageBoxClosesOnItsTimerWithoutAnAnswer) {
    rt::Value r = ask("TBMESSAGEBOX", {rt::Value(), rt::Value("Done"), rt::Value("Saved")}, [](Dialog& d) {
        // The box starts no timer itself; its caller does.
        rt::send(d.window(), "REGISTERTIMER"_sym, {rt::Value(2), rt::Value(true)});
        d.expect_open();
    });
    EXPECT_FALSE(rt::is_true(r));
}

TEST_F(Boxes, TheSystemQuestionBox) {
    struct Case {
        rt::Value yes_no, ok_cancel;
        gui::test::Box press;
        bool answer;
    };
    const Case cases[] = {
        {rt::Value(), rt::Value(), gui::test::Box::Yes, true},
        {rt::Value(), rt::Value(), gui::test::Box::No, false},
        {rt::Value(false), rt::Value(true), gui::test::Box::Ok, true},
        {rt::Value(false), rt::Value(true), gui::test::Box::Cancel, false},
        {rt::Value(false), rt::Value(false), gui::test::Box::Retry, true},
        {rt::Value(false), rt::Value(false), gui::test::Box::Cancel, false},
    };
    for (const Case& c : cases) {
        robot.answer_box(Match::cls("QUESTIONBOX").text("Replace?"), c.press);
        rt::Ref<rt::Object> q = rt::create(
            "QUESTIONBOX"_sym, {rt::Value(), rt::Value("File"), rt::Value("Replace?"), c.yes_no, c.ok_cancel});
        EXPECT_EQ(rt::is_true(rt::send(*q, "SHOW"_sym)), c.answer);
    }
    EXPECT_TRUE(robot.all_expectations_met());
}

TEST_F(Boxes, TheLayersBelowReachTheUserThroughTheProgramsBoxes) {
    robot.answer_box(Match::cls("TBERRORBOX").text("File not found"), "&Ok");
    util::error_box("File not found");
    robot.answer_box(Match::cls("TBYESNOBOX").caption("Network Error").text("Keep Trying"), "&Yes");
    EXPECT_TRUE(util::ui().yes_no_box(rt::Value(), "Network Error", "Keep Trying to lock record ?"));
    robot.on_modal(Match::cls("TBRETRYCANCELBOX"), [](Dialog& d) { d.key(gui::VK_ESCAPE); });
    EXPECT_FALSE(util::ui().retry_cancel_box(rt::Value(), "Warning", "Invalid"));
    robot.answer_box(Match::cls("TBOKCANCELBOX").caption("Close Financial Year").text("Continue"), "&Ok");
    EXPECT_TRUE(util::ui().ok_cancel_box(rt::Value(), "Close Financial Year", "Do You want to Continue ?"));
    robot.answer_box(Match::cls("TBOKCANCELBOX").caption("Close Financial Year"), "&Cancel");
    EXPECT_FALSE(util::ui().ok_cancel_box(rt::Value(), "Close Financial Year", "Do You want to Continue ?"));
    robot.answer_box(Match::cls("TBWARNINGBOX").caption("Stock"), "&Ok");
    util::ui().warning_box(rt::Value(), "Stock", "Has no Stock");
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(util::ui().screen_width(), gui::model().backend().screen_size().width);
}

// The information and tax detail windows driven by the robot, and the
// string breaker they use.
#include "ui/picklists/infowin.h"

#include <algorithm>

#include "platform/gui/element.h"
#include "platform/gui/values.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/picklists/testkit.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;

using namespace picktest;
using gui::test::Match;

namespace {

// A window that keeps what INFOSAVE reports.
class INFOOWNERWIN : public ui::TBDATAWINDOW {
    RT_CLASS(INFOOWNERWIN)
public:
    // One entry for each INFOSAVE call, its two arguments joined by a bar, so a test can compare
    // both the number of reports and their content at once.
    std::vector<std::string> saved;
    // Runs begin and finish on the same declaration with nothing between them, as the window has
    // no set-up of its own.
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        finish(kWindow, a);
        return rt::Value();
    }
    rt::Value INFOSAVE(rt::Args a) {
        saved.push_back(rt::string_or_empty(a[0]) + "|" + rt::string_or_empty(a[1]));
        return rt::Value();
    }
    static constexpr ui::ControlDecl kControls[] = {
        {101, "ODCNOTE", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {10, 10, 60, 12}, 0, "Note"},
    };
    // Has to stay below kControls, because a constexpr member's initializer can only use names
    // already declared in the class.
    static constexpr ui::WindowDecl kWindow{"InfoOwnerWin", {0, 0, 120, 40}, "Owner", {"MS Shell Dlg", 8}, kControls};
};

class InfoWindows : public PickFixture {
protected:
    // Builds the owner's runtime class up front, since the OK and Cancel test asks for it by name.
    void SetUp() override {
        PickFixture::SetUp();
        INFOOWNERWIN::static_class();
    }
    // The value must hold an object that is a gui::Element, as the cast's result is dereferenced
    // at once.
    static gui::Element& el(const rt::Value& v) { return *dynamic_cast<gui::Element*>(v.object_value()); }
};

}  // namespace

// The local static makes the class once, on the first call. INFOSAVE is added by name so that the
// window under test can send it to its owner.
const rt::Class& INFOOWNERWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<INFOOWNERWIN>("INFOOWNERWIN", ui::TBDATAWINDOW::static_class(), kWindow)
            .method("INFOSAVE", &INFOOWNERWIN::INFOSAVE)
            .build();
    return c;
}

// The count is the whole-number quotient plus one: 141 / 140 + 1 = 2 leaves "b" as the last piece,
// 7 / 3 + 1 = 3 gives abc, def and g, and an empty text still gives one piece.
TEST_F(InfoWindows, ArrangeStringBreaksIntoPiecesWithAnEmptyLastOneOnAMultiple) {
    struct Case {
        std::string text;
        int width;
        int pieces;
        std::string last;  // the last piece
    } cases[] = {
        {std::string(140, 'a'), 140, 2, ""},
        {std::string(141, 'b'), 140, 2, "b"},
        {"", 140, 1, ""},
        {"abcdefg", 3, 3, "g"},
        {"abcdef", 3, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        rt::Value r = rt::call_function("ARRANGESTRING"_sym, {Value(c.text), Value(c.width)});
        ASSERT_TRUE(r.is_array());
        // The result array counts from 1: the text is element 1 and the number of pieces element
        // 2.
        EXPECT_EQ(r.array_value().get(2).as_int(), c.pieces);
        std::string text = rt::string_or_empty(r.array_value().get(1));
        // Stops the case here if the text is shorter than two characters, because size() - 2 is
        // unsigned and would wrap round.
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        std::string body = text.substr(0, text.size() - 2);
        // With the closing CR LF cut off, the last piece is what follows the last break left. For
        // "abcdef" at width 3 the body is abc, CR LF, def, CR LF: the break is found at 8 and
        // substr(10) is empty. Without a break the whole body is the one piece.
        size_t cut = body.rfind("\r\n");
        EXPECT_EQ(cut == std::string::npos ? body : body.substr(cut + 2), c.last);
    }
}

// The expected sizes fit 11 pixels a line: 16 lines give 176, and 20 more make the window 196. Two
// lines would give only 22, so the first case shows the least height, 80 and 100.
TEST_F(InfoWindows, TaxDetailHeightFollowsTheLineCount) {
    struct Case {
        int descriptions;
        int lines;
        gui::Size window;
        gui::Size text;
    } cases[] = {{1, 2, {790, 100}, {780, 80}}, {8, 16, {790, 196}, {780, 176}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.descriptions);
        rt::Array d;
        // Each description is far below 140 characters, so it takes one line and its blank line: 8
        // descriptions make 16 lines.
        for (int i = 0; i < c.descriptions; ++i) d.add(Value("VAT 5% on goods " + std::to_string(i)));
        auto w = make<ui::TAXDETAILWINDOW>("TAXDETAILWINDOW", {GOMAINWINDOW});
        std::string shown;
        // The handler must be in place before SHOW is sent, as it runs while the modal window is
        // open. The caption is copied out there for the check made afterwards.
        robot.on_modal(Match::cls("TAXDETAILWINDOW"), [&](Dialog& dlg) {
            shown = dlg.window().caption();
            EXPECT_EQ(dlg.window().size().width, c.window.width);
            EXPECT_EQ(dlg.window().size().height, c.window.height);
            auto& t = el(ui::control(*w, "ODCTAXTYPEDESC"_sym));
            // As high as its lines, but no lower than the client area (the
            // window's frame takes more than the 20 pixels over the text).
            const int client = dlg.window().client_size().height;
            const int height = std::min(c.text.height, client);
            EXPECT_EQ(t.size().width, c.text.width);
            EXPECT_EQ(t.size().height, height);
            // Its first line at the top of the window, where the layout
            // puts the text.
            EXPECT_EQ(t.rect().y, 0);
            // The origin is measured from the bottom of the client area, so a text touching the
            // top has the remaining height below it.
            EXPECT_EQ(t.origin().y, client - height);
            EXPECT_NE(t.caption().find("VAT 5% on goods 0\r\n\r\n"), std::string::npos);
            dlg.key(gui::VK_ESCAPE);
        });
        rt::send(*w, "SHOW"_sym, {Value(3), Value(d)});
        EXPECT_EQ(shown, "Tax Description");
        EXPECT_EQ(w->NOOFLINES, c.lines);
        EXPECT_TRUE(robot.all_expectations_met());
    }
}

TEST_F(InfoWindows, OkHandsTheEditedTextToTheOwnerAndCancelNothing) {
    auto owner = make<INFOOWNERWIN>("INFOOWNERWIN");
    rt::send(*owner, "SHOW"_sym);
    // Both rounds use the same owner, so a report made by Cancel would appear as a second entry in
    // saved.
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        auto w = make<ui::INFORMATIONWINDOW>("INFORMATIONWINDOW", {Value(owner)});
        EXPECT_EQ(w->caption(), "INFORMATION FORM");
        robot.on_modal(Match::any().caption("Text of C:\\KN\\VRQ.INI"), [&](Dialog& d) {
            EXPECT_EQ(d.text("MLEINFORMATION"), "[Section]\r\nKey=1");
            d.set("MLEINFORMATION", "[Section]\rKey=2");  // Enter makes the line break
            d.click(ok ? "PBOK" : "PBCANCEL");
        });
        rt::send(*w, "SHOW"_sym, {Value(3), Value("[Section]\r\nKey=1"), Value("Text of C:\\KN\\VRQ.INI")});
        EXPECT_TRUE(robot.all_expectations_met());
        EXPECT_FALSE(w->alive());
    }
    // Only OK reported, with the text as edited and the caption.
    EXPECT_EQ(owner->saved, (std::vector<std::string>{"[Section]\r\nKey=2|Text of C:\\KN\\VRQ.INI"}));
    // No robot click closes the owner, so the test destroys it itself.
    rt::send(*owner, "DESTROY"_sym);
}

TEST_F(InfoWindows, WithoutAnOwnerOkReportsNothing) {
    auto w = make<ui::INFORMATIONWINDOW>("INFORMATIONWINDOW");
    robot.on_modal(Match::cls("INFORMATIONWINDOW"), [&](Dialog& d) { d.click("PBOK"); });
    rt::send(*w, "SHOW"_sym, {Value(3), Value("text"), Value("Text of x")});
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(w->OWNERWINDOW.is_nil());
}

TEST_F(InfoWindows, NewSizeScalesTextAndButtonsButNeverLowersTheWindow) {
    auto w = make<ui::INFORMATIONWINDOW>("INFORMATIONWINDOW");
    gui::Size before = w->size();
    auto& mle = el(ui::control(*w, "ODCMLEINFORMATION"_sym));
    auto& ok = el(ui::control(*w, "OCCPBOK"_sym));
    // Sizes and position are copied before the assignment, because mle and ok refer to the live
    // controls.
    gui::Size mle0 = mle.size();
    gui::Point ok0 = ok.origin();
    // For a window 400 wide this asks for 740. The controls are still expected to double, so their
    // factor is not the plain ratio 740 / 400 = 1.85.
    const int wide = before.width * 2 - 60;  // the width factor is 2
    rt::assign(*w, "NEWSIZE"_sym, gui::make_dimension({wide, before.height - 50}));
    EXPECT_EQ(w->size().width, wide);
    EXPECT_EQ(w->size().height, before.height);  // kept
    EXPECT_EQ(mle.size().width, mle0.width * 2);
    EXPECT_EQ(mle.size().height, mle0.height);  // factor 1
    EXPECT_EQ(ok.origin().x, ok0.x * 2);
    EXPECT_EQ(ok.origin().y, ok0.y);
    rt::send(*w, "DESTROY"_sym);
}

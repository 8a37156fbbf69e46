// The program's controls: the shared members (tab order, conditional
// switches, the moving disable, value change tracking, the owner's key
// veto), group boxes, combo boxes filled from a server, the push-button
// kinds, the key-press, multi-line and date edits, rich-edit printing, and
// the classes declared over the library's controls that add nothing.
#include "ui/controls/controls.h"

#include <gtest/gtest.h>

#include "platform/gui/arrayserver.h"
#include "platform/gui/edit.h"
#include "platform/gui/event.h"
#include "platform/gui/headless.h"
#include "platform/gui/listbox.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "ui/controls/combo.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/testkit.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;

using namespace uitest;

namespace {

class TESTCTLWIN : public ui::TBDATAWINDOW {
    RT_CLASS(TESTCTLWIN)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        finish(kWindow, a);
        return rt::Value();
    }
    // Swallows End in any control while asked to.
    rt::Value KEYDOWN(gui::KEYEVENT* e) override {
        if (e && swallow_end && e->KEYCODE() == gui::VK_END) return rt::Value(0);
        return ui::TBDATAWINDOW::KEYDOWN(e);
    }
    rt::Value PBGO(rt::Args) {
        ++go;
        go_focus = gui::model().focus() ? gui::model().focus()->name_symbol().name() : "";
        return rt::Value();
    }
    rt::Value TBVALID_QTYKEYPRESS(rt::Args a) {
        reported.push_back(a[0]);
        return rt::Value();
    }
    // The status messages the controls sent their window.
    rt::Value STATUSMESSAGE(rt::Args a) override {
        statuses.push_back(rt::string_or_text(a[0]));
        return ui::TBDATAWINDOW::STATUSMESSAGE(a);
    }
    std::vector<std::string> statuses;
    bool swallow_end = false;
    int go = 0;
    std::string go_focus;
    std::vector<rt::Value> reported;

    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCBOX", &uic::TBGROUPBOX, gui::ControlKind::GroupBox, "Group", {2, 2, 150, 70}},
        {101, "ODCCODE", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {10, 12, 60, 12}, 0, "Code", "Party code"},
        {102, "ODCLABEL", &uic::TBFIXEDTEXT, gui::ControlKind::Text, "Label", {10, 28, 60, 10}, 0, "Label"},
        {103, "ODCFLAG", &uic::TBCHECKBOX, gui::ControlKind::CheckBox, "Flag", {10, 42, 60, 10}, 0, "Flag"},
        {104, "ODCQTY", &uic::TBSINGLELINEEDITKEYPRESS, gui::ControlKind::Edit, "", {10, 80, 60, 12}, 0, "Qty"},
        {105,
         "ODCTYPE",
         &uic::TBCOMBOBOX,
         gui::ControlKind::ComboBox,
         "",
         {10, 96, 80, 60},
         gui::CBS_DROPDOWNLIST,
         "Type"},
        {106, "ODCNOTE", &uic::TBMULTILINEEDIT, gui::ControlKind::MultiLineEdit, "", {100, 80, 80, 30}, 0, "Note"},
        {107, "OCCPBGO", &uic::TBPUSHBUTTONONFOCUS, gui::ControlKind::PushButton, "Go", {100, 115, 40, 14}, 0, "Go"},
        {108,
         "OCCPBQUICK",
         &uic::TBPUSHBUTTONNOVALIDATION,
         gui::ControlKind::PushButton,
         "Quick",
         {145, 115, 40, 14},
         0,
         "Quick"},
    };
    static constexpr ui::WindowDecl kWindow{"TestCtlWin", {0, 0, 200, 140}, "Controls", {"MS Shell Dlg", 8}, kControls};
};

const rt::Class& TESTCTLWIN::static_class() {
    using W = TESTCTLWIN;
    static const rt::Class& c = ui::window_class<W>("TESTCTLWIN", ui::TBDATAWINDOW::static_class(), kWindow)
                                    .method("PBGO", &W::PBGO)
                                    .method("PBQUICK", &W::PBGO)
                                    .method("TBValid_QTYKeyPress", &W::TBVALID_QTYKEYPRESS)
                                    .build();
    return c;
}

class Controls : public UiFixture {
protected:
    Controls() { TESTCTLWIN::static_class(); }
    void SetUp() override {
        w = make<TESTCTLWIN>("TESTCTLWIN");
        rt::send(*w, "SHOW"_sym);
    }
    void TearDown() override {
        if (w->alive()) rt::send(*w, "DESTROY"_sym);
        UiFixture::TearDown();
    }
    rt::Value ctl(const char* member) { return ui::control(*w, rt::Symbol(member)); }
    std::string name_of(const rt::Value& v) {
        return v.is_object() ? rt::string_or_text(rt::access(v, "NAME"_sym)) : std::string("NIL");
    }
    rt::Ref<TESTCTLWIN> w;
};

}  // namespace

TEST_F(Controls, TabOrderQueriesSkipWhatTabSkipsAndSiblingQueriesDoNot) {
    rt::Value code = ctl("ODCCODE");
    // The fixed text after CODE is no tab stop; the check box is next.
    EXPECT_EQ(name_of(rt::send(code, "NEXTCONTROLINTABORDER"_sym)), "FLAG");
    EXPECT_EQ(name_of(rt::send(code, "NEXTEDITCONTROLINTABORDER"_sym)), "LABEL");
    EXPECT_EQ(name_of(rt::send(code, "PREVEDITCONTROLINTABORDER"_sym)), "");  // the group box (unnamed)
    rt::send(ctl("ODCFLAG"), "DISABLE"_sym);
    EXPECT_EQ(name_of(rt::send(code, "NEXTCONTROLINTABORDER"_sym)), "QTY");
    rt::send(ctl("ODCFLAG"), "ENABLE"_sym);
    // Moving FLAG behind QTY makes it QTY's next sibling.
    EXPECT_TRUE(rt::is_true(rt::send(ctl("ODCFLAG"), "SETTABORDERAFTER"_sym, {ctl("ODCQTY")})));
    EXPECT_EQ(name_of(rt::send(ctl("ODCQTY"), "NEXTEDITCONTROLINTABORDER"_sym)), "FLAG");
    EXPECT_EQ(name_of(rt::send(code, "FIRSTCONTROLINTABORDER"_sym)), "");  // the group box
    // Placement helpers work on copies; ORIGINSIZE copies size, then origin.
    gui::Point o = gui::to_point(rt::access(code, "ORIGIN"_sym));
    EXPECT_EQ(gui::to_point(rt::send(code, "ORIGINNEW"_sym, {rt::Value(3), rt::Value(-2)})),
              (gui::Point{o.x + 3, o.y - 2}));
    EXPECT_EQ(gui::to_point(rt::access(code, "ORIGIN"_sym)), o);
    rt::send(ctl("ODCQTY"), "ORIGINSIZE"_sym, {code});
    EXPECT_EQ(gui::to_point(rt::access(ctl("ODCQTY"), "ORIGIN"_sym)), o);
    EXPECT_EQ(gui::to_size(rt::access(ctl("ODCQTY"), "SIZE"_sym)), gui::to_size(rt::access(code, "SIZE"_sym)));
}

// BADFIELDSPEC gives an edit a field spec with a picture of its type and
// size (the edit's own picture first), the type's empty value, unmodified.
TEST_F(Controls, AnEditGivenABadFieldSpecTakesAPictureOfItsTypeAndAnEmptyValue) {
    auto* code = dynamic_cast<ui::TBSINGLELINEEDIT*>(ctl("ODCCODE").object_value());
    ASSERT_NE(code, nullptr);
    struct Case {
        rt::Value spec;
        std::string own_picture, picture;
        rt::Value value;
    } cases[] = {
        {rt::Value(rt::create("NUMERICFS"_sym, {rt::Value(8), rt::Value(2)})), "", "#####.##", rt::Value(0.0)},
        {rt::Value(rt::create("NUMERICFS"_sym, {rt::Value(5)})), "", "#####", rt::Value(0)},
        {rt::Value(rt::create("CHARACTERFS"_sym, {rt::Value(4)})), "", "XXXX", rt::Value()},
        {rt::Value(rt::create("CHARACTERFS"_sym, {rt::Value(4)})), "!!!!", "!!!!", rt::Value()},
    };
    for (const Case& c : cases) {
        code->picture = c.own_picture;
        code->set_value(rt::Value("AB"));
        code->modified = true;
        rt::assign(*code, "BADFIELDSPEC"_sym, c.spec);
        EXPECT_EQ(code->picture, c.picture);
        EXPECT_FALSE(code->modified);
        EXPECT_EQ(rt::access(*code, "FIELDSPEC"_sym).object_value(), c.spec.object_value());
        if (!c.value.is_nil()) {
            const rt::Value v = code->stored_value();
            EXPECT_TRUE(v.is_number() && v.number_value() == 0) << c.picture << ": " << v.to_text();
        }
    }
}

TEST_F(Controls, AControlTakingTheFocusShowsItsDescriptionAnEmptyOneIncluded) {
    rt::send(ctl("ODCCODE"), "SETFOCUS"_sym);
    ASSERT_FALSE(w->statuses.empty());
    EXPECT_EQ(w->statuses.back(), "Party code");
    // No description: the one before does not stay.
    rt::send(ctl("ODCQTY"), "SETFOCUS"_sym);
    EXPECT_EQ(w->statuses.back(), "");
    rt::send(ctl("ODCCODE"), "SETFOCUS"_sym);
    rt::send(ctl("ODCFLAG"), "SETFOCUS"_sym);
    EXPECT_EQ(w->statuses.back(), "");
}

TEST_F(Controls, EnableWhenShowsHidesEnablesAndDisables) {
    rt::Value code = ctl("ODCCODE");
    auto visible = [&] { return rt::is_true(rt::send(code, "ISVISIBLE"_sym)); };
    auto enabled = [&] { return rt::is_true(rt::send(code, "ISENABLED"_sym)); };
    rt::send(code, "ENABLEWHEN"_sym, {rt::Value("EMPTY"_sym)});
    EXPECT_TRUE(visible() && enabled());
    rt::assign(code, "VALUE"_sym, rt::Value("X1"));
    rt::send(code, "ENABLEWHEN"_sym, {rt::Value("EMPTY"_sym)});
    EXPECT_TRUE(visible());
    EXPECT_FALSE(enabled());
    rt::send(code, "ENABLEWHEN"_sym, {rt::Value("ANYTHING"_sym)});
    EXPECT_TRUE(visible() && enabled());
    rt::send(code, "DISABLE"_sym);
    rt::send(code, "ENABLEWHEN"_sym, {rt::Value(false), rt::Value(true)});
    EXPECT_FALSE(visible());
    rt::send(code, "ENABLEWHEN"_sym, {rt::Value(true), rt::Value(true)});
    EXPECT_TRUE(visible());
    EXPECT_FALSE(enabled());  // the hide form leaves the enabled state
}

TEST_F(Controls, DisablingTheFocusedEditMovesTheFocusOnAndValueChangedMeansAChangedText) {
    Dialog d = drive(*w);
    d.focus("CODE");
    rt::send(ctl("ODCCODE"), "DISABLE"_sym);
    EXPECT_EQ(gui::model().pending_messages(), 1u);  // the Tab
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "FLAG");
    // A disabled control posts nothing; nor does a focused push button.
    rt::send(ctl("ODCCODE"), "DISABLE"_sym);
    EXPECT_EQ(gui::model().pending_messages(), 0u);
    rt::send(ctl("ODCCODE"), "ENABLE"_sym);

    rt::Value code = ctl("ODCCODE");
    rt::assign(code, "VALUE"_sym, rt::Value("ABC"));
    EXPECT_TRUE(rt::is_true(rt::access(code, "VALUECHANGED"_sym)));
    rt::assign(code, "VALUE"_sym, rt::Value("ABC"));
    EXPECT_FALSE(rt::is_true(rt::access(code, "VALUECHANGED"_sym)));
    rt::assign(code, "VALUE"_sym, rt::Value("ABD"));
    EXPECT_TRUE(rt::is_true(rt::access(code, "VALUECHANGED"_sym)));
}

TEST_F(Controls, AValueGivenInCodeOrThroughTheRowTellsTheSameChange) {
    // Each class of the shared members, two of a kind: one given its values
    // through the VALUE row, the other through the C++ member, each value
    // twice and then another.
    struct Case {
        const char* cls;
        rt::Value first, second;
    } cases[] = {
        {"TBCHECKBOX", rt::Value(true), rt::Value(false)},
        {"TBRADIOBUTTON", rt::Value(true), rt::Value(false)},
        {"TBSINGLELINEEDIT", rt::Value("ABC"), rt::Value("ABD")},
        {"TBMULTILINEEDIT", rt::Value("first line"), rt::Value("second line")},
        {"TBRICHEDIT", rt::Value("rich"), rt::Value("richer")},
        {"TBFIXEDTEXT", rt::Value("Label"), rt::Value("Other")},
        {"TBPUSHBUTTON", rt::Value("Go"), rt::Value("Stop")},
    };
    int id = 300;
    for (const Case& c : cases) {
        auto make_one = [&] {
            return rt::Value(rt::create(rt::Symbol(c.cls), {rt::Value(w.get()), rt::Value(id++),
                                                             gui::make_point({5, 5}), gui::make_dimension({60, 12})}));
        };
        rt::Value by_row = make_one(), in_code = make_one();
        auto* code = dynamic_cast<gui::CONTROL*>(in_code.object_value());
        ASSERT_NE(code, nullptr) << c.cls;
        for (const rt::Value& v : {c.first, c.first, c.second}) {
            rt::assign(by_row, "VALUE"_sym, v);
            code->assign_value(v);
            const bool changed = rt::is_true(rt::access(by_row, "VALUECHANGED"_sym));
            EXPECT_EQ(changed, code->value_changed) << c.cls << " given " << rt::string_or_text(v);
            EXPECT_EQ(rt::string_or_text(rt::access(by_row, "VALUE"_sym)), rt::string_or_text(code->value()))
                << c.cls;
        }
        // The second of two equal values changed nothing.
        rt::assign(by_row, "VALUE"_sym, c.second);
        EXPECT_FALSE(rt::is_true(rt::access(by_row, "VALUECHANGED"_sym))) << c.cls;
    }
}

TEST_F(Controls, AnOwnerThatAnswersZeroKeepsTheKeyFromTheControl) {
    Dialog d = drive(*w);
    d.set("CODE", "ABC");
    auto* code = dynamic_cast<gui::EDIT*>(ctl("ODCCODE").object_value());
    code->set_selection(0, 0);
    w->swallow_end = true;
    d.key(gui::VK_END);
    EXPECT_EQ(code->caret(), 0);
    w->swallow_end = false;
    d.key(gui::VK_END);
    EXPECT_EQ(code->caret(), 3);
}

TEST_F(Controls, AGroupBoxActsOnTheControlsInsideItsFrame) {
    rt::Value box = ctl("ODCBOX");
    auto enabled = [&](const char* m) { return rt::is_true(rt::send(ctl(m), "ISENABLED"_sym)); };
    auto visible = [&](const char* m) { return rt::is_true(rt::send(ctl(m), "ISVISIBLE"_sym)); };
    rt::send(box, "DISABLE"_sym);
    EXPECT_FALSE(enabled("ODCCODE"));
    EXPECT_FALSE(enabled("ODCFLAG"));
    EXPECT_TRUE(enabled("ODCLABEL"));  // fixed texts of the window stay
    EXPECT_TRUE(enabled("ODCQTY"));    // outside the frame
    rt::send(box, "ENABLE"_sym);
    // Leave-out names match without case and surrounding blanks.
    rt::send(box, "HIDE"_sym, {rt::Value(rt::Array{rt::Value("  code ")})});
    EXPECT_TRUE(visible("ODCCODE"));
    EXPECT_FALSE(visible("ODCFLAG"));
    EXPECT_FALSE(visible("ODCLABEL"));
    EXPECT_FALSE(rt::is_true(rt::send(box, "ISVISIBLE"_sym)));
    // Only the named ones, inside the box; an extra control outside the box
    // is left alone, a fixed text given as extra is disabled.
    rt::send(box, "SHOW"_sym, {rt::Value(), rt::Value(rt::Array{rt::Value("FLAG"), rt::Value("QTY")})});
    EXPECT_TRUE(visible("ODCFLAG"));
    EXPECT_FALSE(visible("ODCLABEL"));
    rt::send(box, "SHOW"_sym);
    rt::send(box, "DISABLE"_sym, {rt::Value(), rt::Value(), rt::Value(rt::Array{ctl("ODCLABEL")})});
    EXPECT_FALSE(enabled("ODCLABEL"));
    rt::send(box, "ENABLE"_sym, {rt::Value(), rt::Value(), rt::Value(rt::Array{ctl("ODCLABEL")})});
    // A move takes the inside controls along by the same offsets.
    gui::Point b = gui::to_point(rt::access(box, "ORIGIN"_sym));
    gui::Point c = gui::to_point(rt::access(ctl("ODCCODE"), "ORIGIN"_sym));
    gui::Point q = gui::to_point(rt::access(ctl("ODCQTY"), "ORIGIN"_sym));
    rt::send(box, "MOVETO"_sym, {gui::make_point({b.x + 10, b.y + 5})});
    EXPECT_EQ(gui::to_point(rt::access(box, "ORIGIN"_sym)), (gui::Point{b.x + 10, b.y + 5}));
    EXPECT_EQ(gui::to_point(rt::access(ctl("ODCCODE"), "ORIGIN"_sym)), (gui::Point{c.x + 10, c.y + 5}));
    EXPECT_EQ(gui::to_point(rt::access(ctl("ODCQTY"), "ORIGIN"_sym)), q);
}

TEST_F(Controls, ComboBoxFillsFromAServerWithItsBlankEntry) {
    rt::Value rows(rt::Array{rt::Value(rt::Array{rt::Value("A1"), rt::Value("Alpha")}),
                             rt::Value(rt::Array{rt::Value("B2"), rt::Value("Beta")}),
                             rt::Value(rt::Array{rt::Value("C3"), rt::Value("Gamma")})});
    rt::Value st(rt::Array{rt::Value(rt::Array{rt::Value("CODE"), rt::Value("C"), rt::Value(2), rt::Value(0)}),
                           rt::Value(rt::Array{rt::Value("NAME"), rt::Value("C"), rt::Value(8), rt::Value(0)})});
    rt::Value server(rt::create("BARRAYSERVER"_sym, {st, rows}));
    auto* combo = dynamic_cast<ui::TBCOMBOBOX*>(ctl("ODCTYPE").object_value());
    auto texts = [&] {
        std::string s;
        for (const auto& it : combo->items()) s += "[" + it.text + "]";
        return s;
    };
    rt::send(*combo, "FILLUSINGBLANK"_sym, {server, rt::Value("NAME"_sym), rt::Value("CODE"_sym)});
    EXPECT_EQ(texts(), "[        ][Alpha][Beta][Gamma]");
    EXPECT_EQ(combo->current(), 1);
    rt::send(*combo, "FILLUSINGBLANK"_sym,
             {server, rt::Value("NAME"_sym), rt::Value("CODE"_sym), rt::Value(true), rt::Value("*All*")});
    EXPECT_EQ(texts(), "[*All*][Alpha][Beta][Gamma]");
    EXPECT_EQ(combo->items()[0].value.to_text(), "  ");
    rt::send(*combo, "FILLUSINGBLANK"_sym,
             {server, rt::Value("NAME"_sym), rt::Value("CODE"_sym), rt::Value(false), rt::Value("*All*")});
    EXPECT_EQ(texts(), "[Alpha][Beta][Gamma][        ]");
    EXPECT_EQ(rt::access(rt::Value(combo), "VALUE"_sym).to_text(), "A1");
    // Conditional: records that the for block accepts, a blank entry first
    // with its text, the blocks given the server and the owner window.
    rt::Value for_block(rt::make_block(
        [](rt::Args a) { return rt::Value(rt::send(a[0], "FIELDGET"_sym, {rt::Value(1)}).to_text() != "B2"); }, {}, 2));
    rt::Value text_block(rt::make_block(
        [this](rt::Args a) {
            EXPECT_EQ(a[1].object_value(), w.get());
            return rt::send(a[0], "FIELDGET"_sym, {rt::Value(2)});
        },
        {}, 2));
    rt::send(*combo, "FILLCONDITIONALY"_sym,
             {server, rt::Value(), rt::Value(), for_block, text_block, rt::Value(), rt::Value(true), rt::Value("--")});
    EXPECT_EQ(texts(), "[--][Alpha][Gamma]");
    // Without a text block: the first field, two blanks before its width.
    rt::send(*combo, "FILLCONDITIONALY"_sym, {server});
    EXPECT_EQ(texts(), "[A1][B2][C3]");
    // Asked for its drop state it answers "closed" and moves on like Tab.
    Dialog d = drive(*w);
    d.focus("TYPE");
    EXPECT_EQ(combo->send(gui::CB_GETDROPPEDSTATE, 0, 0).number_value(), 0);
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "NOTE");
}

TEST_F(Controls, PushButtonKinds) {
    Dialog d = drive(*w);
    // On focus: tabbing from the edit before it runs the command once, with
    // the focus back on that edit.
    d.focus("NOTE");
    d.key(gui::VK_TAB);
    EXPECT_EQ(w->go, 1);
    EXPECT_EQ(w->go_focus, "NOTE");
    EXPECT_EQ(d.focus_name(), "NOTE");
    // Without validation: runs on the press, leaves the focus where it is;
    d.focus("CODE");
    gui::CONTROL& quick = d.control("PBQUICK");
    gui::model().mouse_input(quick, gui::Model::Mouse::Down, 1, {3, 3});
    robot.run_until_idle();
    EXPECT_EQ(w->go, 2);
    EXPECT_EQ(d.focus_name(), "CODE");
}

TEST_F(Controls, EditVariants) {
    Dialog d = drive(*w);
    // The key-press edit reports what is typed so far, by its field spec.
    rt::Value qty = ctl("ODCQTY");
    rt::assign(
        qty, "FIELDSPEC"_sym,
        rt::create("FIELDSPEC"_sym, {gui::make_hyperlabel("QTY"_sym), rt::Value("N"), rt::Value(8), rt::Value(2)}));
    d.focus("QTY");
    d.type(" 12.50");
    ASSERT_FALSE(w->reported.empty());
    EXPECT_DOUBLE_EQ(w->reported.back().number_value(), 12.5);
    size_t n = w->reported.size();
    d.key(gui::VK_SHIFT);  // keys that change nothing are reported too
    EXPECT_EQ(w->reported.size(), n + 1);
    // Multi-line focus selection: an out-of-range mode is 1.
    rt::Value note = ctl("ODCNOTE");
    rt::assign(note, "FOCUSSELECT"_sym, rt::Value(7));
    EXPECT_EQ(rt::access(note, "FOCUSSELECT"_sym).long_value(), 1);
    rt::assign(note, "VALUE"_sym, rt::Value("abc   "));
    auto* ed = dynamic_cast<gui::EDIT*>(note.object_value());
    d.focus("NOTE");
    EXPECT_EQ(ed->sel_start(), 0);
    EXPECT_EQ(ed->sel_end(), 3);
    rt::assign(note, "FOCUSSELECT"_sym, rt::Value(3));
    d.focus("CODE");
    d.focus("NOTE");
    EXPECT_EQ(ed->caret(), 6);
    rt::assign(note, "FOCUSSELECT"_sym, rt::Value(4));
    d.focus("CODE");
    d.focus("NOTE");
    EXPECT_EQ(ed->caret(), 3);
    // A date edit: a date field spec, nothing selected, scroll mode 1.
    rt::Value date(rt::create(
        "TBDATESLE"_sym, {rt::Value(w.get()), rt::Value(200), gui::make_point({5, 5}), gui::make_dimension({60, 12})}));
    EXPECT_TRUE(is_a_class(rt::access(date, "FIELDSPEC"_sym), "DATEFS"));
    EXPECT_EQ(rt::access(date, "FOCUSSELECT"_sym).long_value(), 0);
    EXPECT_EQ(rt::access(date, "SCROLLMODE"_sym).long_value(), 1);
    EXPECT_TRUE(rt::access(date, "VALUE"_sym).is_date());
}

TEST_F(Controls, RichEditPrintsWithItsMarginsAndPageNumbers) {
    EXPECT_EQ(ui::MMTOTWIPS(25.4), 1440);
    EXPECT_EQ(ui::MMTOTWIPS(10), 566);
    rt::Value re(rt::create("TBRICHEDIT"_sym, {rt::Value(w.get()), rt::Value(201), gui::make_point({5, 5}),
                                               gui::make_dimension({60, 40})}));
    rt::assign(re, "TOPMARGIN"_sym, rt::Value(0));
    EXPECT_EQ(rt::access(re, "TOP"_sym).long_value(), 1);
    rt::assign(re, "PRINTPAGENO"_sym, rt::Value(true));
    std::string text;
    for (int i = 1; i <= 200; ++i) text += "Line " + std::to_string(i) + "\r\n";
    rt::assign(re, "TEXTVALUE"_sym, rt::Value(text));
    robot.backend().printer_list = {gui::PrinterSettings{"Office", "LPT1:"}};
    EXPECT_FALSE(rt::is_true(rt::send(re, "PRINTWITHMARGIN"_sym, {rt::Value("No such printer")})));
    EXPECT_TRUE(rt::is_true(rt::send(re, "PRINTWITHMARGIN"_sym, {rt::Value("Office")})));
    ASSERT_EQ(robot.printed().size(), 1u);
    const gui::PrintJob& job = robot.printed().front();
    ASSERT_GE(job.pages.size(), 2u);
    for (size_t p = 0; p < job.pages.size(); ++p)
        EXPECT_EQ(job.pages[p].texts().front(), "Page No: " + std::to_string(p + 1));
    EXPECT_EQ(job.pages.front().texts()[1], "Line 1");
    // Cancelled print set-up: nothing printed.
    robot.answer_print_setup(std::nullopt);
    EXPECT_FALSE(rt::is_true(rt::send(re, "PRINTWITHMARGIN"_sym)));
    EXPECT_EQ(robot.printed().size(), 1u);
}

TEST_F(Controls, TheControlsOverTheLibrarysAnswerAsTheClassTheyWereMadeAs) {
    // Those windows create: each is an instance of its own class over the
    // library's control, and says so by name.
    struct Made {
        const char* cls;
        const char* base;
    } made[] = {{"TBTABCONTROL", "TABCONTROL"},   {"TBLISTVIEW", "LISTVIEW"},
                {"TBTREEVIEW", "TREEVIEW"},       {"TBPROGRESSBAR", "PROGRESSBAR"},
                {"TBFIXEDBITMAP", "FIXEDBITMAP"}, {"TBCUSTOMCONTROL", "CUSTOMCONTROL"}};
    for (const Made& m : made) {
        rt::Value c(rt::create(rt::Symbol(m.cls), {rt::Value(w.get()), rt::Value(300), gui::make_point({5, 5}),
                                                   gui::make_dimension({60, 40})}));
        EXPECT_TRUE(is_a_class(c, m.cls)) << m.cls;
        EXPECT_TRUE(is_a_class(c, m.base)) << m.cls;
        EXPECT_EQ(c.object_value()->class_name().name(), m.cls);
    }
    // Those no window creates are classes over their control all the same.
    for (const char* cls : {"TBVERTICALSCROLLBAR", "TBCOMBOBOXEX", "TBDATALISTVIEW", "TBMONTHCALENDAR"}) {
        const rt::Class* c = rt::find_class(rt::Symbol(cls));
        ASSERT_NE(c, nullptr) << cls;
        EXPECT_FALSE(c->creatable()) << cls;
    }
    EXPECT_EQ(rt::find_class("TBCOMBOBOXEX"_sym)->base()->name().name(), "COMBOBOX");
    EXPECT_EQ(rt::find_class("TBDATALISTVIEW"_sym)->base()->name().name(), "LISTVIEW");
    EXPECT_EQ(rt::find_class("TBHOTKEYEDIT"_sym)->base()->name().name(), "CONTROL");
}

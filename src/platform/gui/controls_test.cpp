// Controls through the robot: edits with field specs and pictures, the
// data window's own validation, combo and list boxes, check boxes,
// mnemonics, the skip marks and arrow navigation of text controls, and tab
// controls.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gui/control.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/dialog.h"
#include "platform/gui/edit.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.h"
#include "platform/gui/model.h"
#include "platform/gui/resource.h"
#include "platform/gui/robot.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "platform/gui/winapi.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/text.h"

using namespace gui;
using gui::test::Dialog;
using gui::test::Match;
using gui::test::Robot;

namespace {

class SPEC : public rt::Object {
    RT_CLASS(SPEC)
public:
    std::string VALTYPE = "C";
    int32_t LENGTH = 10;
    int32_t DECIMALS = 0;
    std::string PICTURE;
    rt::Value STATUS;
    rt::Value PERFORMVALIDATIONS(rt::Args a) {
        bool ok = !a[0].is_number() || a[0].number_value() <= 100;
        STATUS = ok ? rt::Value() : make_hyperlabel("RANGE"_sym, "Range", "Value out of range");
        return rt::Value(ok);
    }
};

const rt::Class& SPEC::static_class() {
    static const rt::Class& c = rt::ClassDef<SPEC>("SPEC")
                                    .creatable()
                                    .ivar("VALTYPE", &SPEC::VALTYPE)
                                    .ivar("LENGTH", &SPEC::LENGTH)
                                    .ivar("DECIMALS", &SPEC::DECIMALS)
                                    .ivar("PICTURE", &SPEC::PICTURE)
                                    .ivar("STATUS", &SPEC::STATUS)
                                    .method("PERFORMVALIDATIONS", &SPEC::PERFORMVALIDATIONS)
                                    .build();
    return c;
}

rt::Value spec(const char* type, int len, int dec, const char* picture = "") {
    rt::Ref<SPEC> s(new SPEC);
    s->VALTYPE = type;
    s->LENGTH = len;
    s->DECIMALS = dec;
    s->PICTURE = picture;
    return rt::Value(s);
}

class LISTENER : public DIALOGWINDOW {
    RT_CLASS(LISTENER)
public:
    std::vector<std::string> events;
    rt::Value LISTBOXSELECT(EVENT* e) override {
        auto* c = dynamic_cast<CONTROLEVENT*>(e);
        events.push_back("select " + c->NAMESYM().name() + " " + std::string(rt::trim_view(c->control_ptr()->value().to_text())));
        return rt::Value();
    }
    rt::Value BUTTONCLICK(EVENT* e) override {
        events.push_back("click " + dynamic_cast<CONTROLEVENT*>(e)->NAMESYM().name());
        return rt::Value();
    }
    // F9 is the window's own: the control never sees it.
    rt::Value KEYDOWN(KEYEVENT* e) override {
        if (e && e->KEYCODE() == VK_F9) {
            events.push_back("key F9");
            return rt::Value(0);
        }
        return DIALOGWINDOW::KEYDOWN(e);
    }
    rt::Value TABSELECT(EVENT* e) override {
        rt::Value ev(e);
        std::string page = rt::access(ev, "TABPAGE"_sym).is_object() ? " page" : "";
        events.push_back("tab " + rt::access(ev, "TABNAME"_sym).symbol_value().name() + page);
        return rt::Value();
    }
};

const rt::Class& LISTENER::static_class() {
    static const rt::Class& c = rt::ClassDef<LISTENER>("LISTENER", DIALOGWINDOW::static_class()).creatable().build();
    return c;
}

// An edit whose trailing button opens something, as the program's button
// edits do: the click on the button posts the private open message.
class BUTTONEDIT : public SINGLELINEEDIT {
    RT_CLASS(BUTTONEDIT)
public:
    int opened = 0;
    rt::Value DISPATCH(EVENT* e) override {
        if (e && e->msg == WM_NCLBUTTONDOWN && e->wparam == HT_EDITBUTTON) {
            post(0x1301, 0, 0);
            return rt::Value(1);
        }
        if (e && e->msg == 0x1301) {
            ++opened;
            return rt::Value(1);
        }
        return SINGLELINEEDIT::DISPATCH(e);
    }
};

const rt::Class& BUTTONEDIT::static_class() {
    static const rt::Class& c = rt::ClassDef<BUTTONEDIT>("BUTTONEDIT", SINGLELINEEDIT::static_class()).creatable().build();
    return c;
}

LISTENER& open(Robot& r) {
    register_classes();
    BUTTONEDIT::static_class();
    rt::register_library();
    SPEC::static_class();
    LISTENER::static_class();
    resources().add(DialogTemplate("Controls", 0, 0, 240, 160)
                        .with_caption("Controls")
                        .control(100, ControlKind::Edit, "", 5, 5, 60, 12)
                        .named("EA")
                        .control(101, ControlKind::Edit, "", 5, 20, 60, 12)
                        .named("EB")
                        .control(102, ControlKind::Edit, "", 5, 35, 60, 12)
                        .named("EC")
                        .control(103, ControlKind::Edit, "", 5, 50, 60, 12)
                        .named("ED")
                        .control(104, ControlKind::ComboBox, "", 80, 5, 60, 60)
                        .named("CBPAY")
                        .control(105, ControlKind::ListBox, "", 80, 25, 60, 60)
                        .named("LBCITY")
                        .control(106, ControlKind::CheckBox, "&Print", 150, 5, 60, 10)
                        .named("CKPRINT")
                        .control(107, ControlKind::MultiLineEdit, "", 150, 20, 80, 40)
                        .named("MLNOTE")
                        .control(108, ControlKind::PushButton, "&Cancel", 150, 140, 40, 14)
                        .named("PBCANCEL"));
    rt::Ref<rt::Object> o = rt::create("LISTENER"_sym, {rt::Value(), rt::Value("Controls"), rt::Value(false)});
    auto& w = dynamic_cast<LISTENER&>(*o);
    w.build_layout_controls();
    rt::send(w, "SHOW"_sym);
    r.run_until_idle();
    return w;
}

}  // namespace

TEST(Edits, FieldSpecsAndPicturesFormatAndReadValues) {
    Robot r;
    LISTENER& w = open(r);
    Dialog d = r.driver(w);
    auto& ea = dynamic_cast<EDIT&>(d.control("EA"));
    ea.fieldspec = spec("N", 8, 2);
    ea.assign_value(rt::Value::number(12.5, 2));
    EXPECT_EQ(ea.text_value(), "   12.50");
    d.set("EA", "7a3.256");  // a letter and a third decimal are refused
    EXPECT_EQ(ea.text_value(), "73.25");
    rt::Value v = ea.value();
    EXPECT_DOUBLE_EQ(v.number_value(), 73.25);
    EXPECT_EQ(v.decimals(), 2);
    EXPECT_TRUE(ea.value_changed);

    auto& eb = dynamic_cast<EDIT&>(d.control("EB"));
    eb.fieldspec = spec("C", 6, 0, "@!");
    d.set("EB", "ab12cd99");  // upper case, and no longer than the field
    EXPECT_EQ(eb.text_value(), "AB12CD");

    auto& ec = dynamic_cast<EDIT&>(d.control("EC"));
    ec.picture = "@R 99:99";
    ec.fieldspec = spec("C", 4, 0);
    ec.assign_value(rt::Value("1230"));
    EXPECT_EQ(ec.text_value(), "12:30");
    EXPECT_EQ(ec.value().to_text(), "1230");  // the literal is not part of the value

    auto& ed = dynamic_cast<EDIT&>(d.control("ED"));
    ed.fieldspec = spec("D", 8, 0);
    d.set("ED", "01/04/2024");
    EXPECT_EQ(ed.value().date_value(), rt::ymd_to_day(2024, 4, 1));
    d.set("ED", "31/02/2024");
    // No such day: refused, the date stays and STATUS says why.
    EXPECT_EQ(ed.value().date_value(), rt::ymd_to_day(2024, 4, 1));
    EXPECT_EQ(ed.text_value(), "01/04/2024");
    ASSERT_TRUE(ed.status.is_object());
    EXPECT_EQ(rt::access(ed.status, "CAPTION"_sym).to_text(), "Invalid date");
}

TEST(Edits, CutCopyAndPasteGoThroughTheClipboardWithinTheFieldsLength) {
    Robot r;
    LISTENER& w = open(r);
    Dialog d = r.driver(w);
    auto& ea = dynamic_cast<EDIT&>(d.control("EA"));
    auto& eb = dynamic_cast<EDIT&>(d.control("EB"));
    ea.fieldspec = spec("C", 10, 0);
    eb.fieldspec = spec("C", 6, 0);
    ea.set_text_value("ACME TRADE");
    ea.set_selection(5, 10);
    EXPECT_FALSE(eb.copy()) << "nothing selected";
    ASSERT_TRUE(ea.cut());
    EXPECT_EQ(ea.text_value(), "ACME ");
    EXPECT_EQ(model().backend().clipboard_text(), "TRADE");
    EXPECT_TRUE(ea.modified);
    eb.set_text_value("A1");
    eb.set_selection(2, 2);
    EXPECT_FALSE(eb.paste()) << "longer than the field: refused whole";
    EXPECT_EQ(eb.text_value(), "A1");
    eb.set_selection(0, 2);
    ASSERT_TRUE(eb.paste());
    EXPECT_EQ(eb.text_value(), "TRADE");
    ea.set_selection(0, 4);
    ASSERT_TRUE(ea.copy());
    EXPECT_EQ(ea.text_value(), "ACME ");
    EXPECT_EQ(model().backend().clipboard_text(), "ACME");
}

TEST(Edits, DataWindowRunsFieldSpecValidationsWhenTheFocusLeaves) {
    Robot r;
    register_classes();
    SPEC::static_class();
    resources().add(DialogTemplate("Form", 0, 0, 120, 60)
                        .control(100, ControlKind::Edit, "", 5, 5, 60, 12)
                        .named("EQTY")
                        .control(101, ControlKind::Edit, "", 5, 20, 60, 12)
                        .named("ENEXT"));
    rt::Ref<rt::Object> frame = rt::create("SHELLWINDOW"_sym, {rt::Value()});
    rt::send(*frame, "SHOW"_sym);
    rt::Ref<rt::Object> o = rt::create("DATAWINDOW"_sym, {rt::Value(frame), rt::Value("Form")});
    auto& w = dynamic_cast<DATAWINDOW&>(*o);
    w.build_layout_controls();
    w.control("EQTY"_sym)->fieldspec = spec("N", 6, 0);
    rt::send(w, "SHOW"_sym);
    Dialog d = r.driver(w);
    d.type("EQTY", "500\t");
    CONTROL& qty = d.control("EQTY");
    EXPECT_FALSE(qty.status.is_nil());
    EXPECT_EQ(dynamic_cast<SHELLWINDOW&>(*frame).status_bar->message(), "Value out of range");
    d.type("EQTY", "\b\b\b50\t");
    EXPECT_TRUE(qty.status.is_nil());
    EXPECT_EQ(qty.value().long_value(), 50);
    // Unchanged text is not validated again.
    qty.status = rt::Value("stale");
    d.focus("EQTY");
    d.key(VK_TAB);
    EXPECT_EQ(qty.status.to_text(), "stale");
}

TEST(Lists, ComboAndListBoxesSelectAndTellTheOwner) {
    Robot r;
    LISTENER& w = open(r);
    Dialog d = r.driver(w);
    auto& combo = dynamic_cast<COMBOBOX&>(d.control("CBPAY"));
    rt::send(combo, "FILLUSING"_sym,
             {rt::Value(rt::Array{rt::Value(rt::Array{"Cash", 1}), rt::Value(rt::Array{"Credit", 2})})});
    d.select("CBPAY", "Credit");
    EXPECT_EQ(d.peek("CBPAY").long_value(), 2);
    EXPECT_EQ(combo.text_value(), "Credit");
    combo.assign_value(rt::Value(1));
    EXPECT_EQ(combo.text_value(), "Cash");
    d.key(VK_DOWN);  // the arrows move the selection and tell the owner
    EXPECT_EQ(d.peek("CBPAY").long_value(), 2);

    auto& list = dynamic_cast<LISTBOX&>(d.control("LBCITY"));
    rt::send(list, "FILLUSING"_sym, {rt::Value(rt::Array{"Delhi", "Mumbai", "Madurai", "Pune"})});
    d.select("LBCITY", "Madurai");
    EXPECT_EQ(list.current(), 3);
    d.type("m");  // the next item starting with the letter
    EXPECT_EQ(d.peek("LBCITY").to_text(), "Mumbai");
    std::vector<std::string> want{"select CBPAY 2", "select CBPAY 2", "select LBCITY Madurai", "select LBCITY Mumbai"};
    EXPECT_EQ(w.events, want);
}

TEST(Keys, MnemonicsCheckBoxesAndMultiLineEdits) {
    Robot r;
    LISTENER& w = open(r);
    Dialog d = r.driver(w);
    d.focus("CKPRINT");
    d.key(VK_SPACE);
    EXPECT_TRUE(d.peek("CKPRINT").logical_value());
    d.key('P', gui::test::kAlt);  // its mnemonic toggles it again
    EXPECT_FALSE(d.peek("CKPRINT").logical_value());
    d.key('C', gui::test::kAlt);  // and presses "&Cancel"
    EXPECT_EQ(w.events, (std::vector<std::string>{"click CKPRINT", "click CKPRINT", "click PBCANCEL"}));
    // Enter in a multi-line edit does not move on.
    d.focus("MLNOTE");
    d.type("a\rb");
    EXPECT_EQ(d.focus_name(), "MLNOTE");
}

TEST(Keys, SkipMarksAndArrowNavigationOfTextControls) {
    Robot r;
    LISTENER& w = open(r);
    Dialog d = r.driver(w);
    d.control("EB").set_focus_when_up_arrow(true);
    rt::assign(rt::Value(&d.control("EC")), "FOCUSWHENUPARROW"_sym, rt::Value(true));
    d.focus("EA");
    d.key(VK_RETURN);  // Enter moves on, and the marked edits are passed over
    EXPECT_EQ(d.focus_name(), "ED");
    d.key(VK_TAB, gui::test::kShift);  // backwards the marked ones are reached
    EXPECT_EQ(d.focus_name(), "EC");

    // Down in an edit switches the window to arrow navigation.
    d.focus("EA");
    d.key(VK_DOWN);
    EXPECT_TRUE(w.arrow_navigation);
    EXPECT_EQ(d.focus_name(), "EB");
    d.key(VK_UP);
    EXPECT_EQ(d.focus_name(), "EA");
    d.key(VK_TAB);  // Tab switches it off again
    EXPECT_FALSE(w.arrow_navigation);
}

TEST(Keys, TextControlAccessorsOfTheProgram) {
    Robot r;
    LISTENER& w = open(r);
    Dialog d = r.driver(w);
    rt::Value ea(&d.control("EA"));
    // The property object comes with a hyperlabel, and each new hyperlabel
    // brings a fresh one: the skip mark is gone again.
    EXPECT_TRUE(rt::access(ea, "EXTENTEDTEXTCONTROLPROPERTY"_sym).is_nil());
    EXPECT_FALSE(rt::is_true(rt::access(ea, "FOCUSWHENUPARROW"_sym)));
    rt::assign(ea, "HYPERLABEL"_sym, rt::Value(rt::create("HYPERLABEL"_sym, {rt::Value("EA"_sym), rt::Value("A")})));
    rt::Value prop = rt::access(ea, "EXTENTEDTEXTCONTROLPROPERTY"_sym);
    ASSERT_TRUE(prop.is_object());
    EXPECT_FALSE(rt::is_true(rt::access(prop, "FOCUSWHENUPARROW"_sym)));
    rt::assign(ea, "FOCUSWHENUPARROW"_sym, rt::Value(true));
    EXPECT_TRUE(rt::is_true(rt::access(prop, "FOCUSWHENUPARROW"_sym)));
    rt::assign(ea, "HYPERLABEL"_sym, rt::Value(rt::create("HYPERLABEL"_sym, {rt::Value("EA"_sym), rt::Value("A")})));
    EXPECT_NE(rt::access(ea, "EXTENTEDTEXTCONTROLPROPERTY"_sym).object_value(), prop.object_value());
    EXPECT_FALSE(rt::is_true(rt::access(ea, "FOCUSWHENUPARROW"_sym)));

    // DISPATCHKEYDOWN: FALSE when the owner took the key, TRUE otherwise.
    auto key = [&](int vk) {
        rt::Ref<rt::Object> e = rt::create("KEYEVENT"_sym);
        auto& k = dynamic_cast<KEYEVENT&>(*e);
        k.msg = WM_KEYDOWN;
        k.wparam = static_cast<uintptr_t>(vk);
        return rt::send(ea, "DISPATCHKEYDOWN"_sym, {rt::Value(e)});
    };
    EXPECT_FALSE(rt::is_true(key(VK_F9)));
    EXPECT_TRUE(rt::is_true(key(VK_F8)));
    EXPECT_EQ(w.events, std::vector<std::string>{"key F9"});
    // And through the keyboard the edit never sees F9.
    d.set("EA", "ab");
    d.key(VK_F9);
    EXPECT_EQ(d.control("EA").text_value(), "ab");
    EXPECT_EQ(w.events.size(), 2u);

    // UPDATEDSELF of a control that is no radio button is the control.
    EXPECT_EQ(rt::send(ea, "UPDATEDSELF"_sym, {ea}).object_value(), ea.object_value());
}

TEST(Tabs, PagesComeForwardAndTheOwnerHears) {
    Robot r;
    LISTENER& w = open(r);
    rt::Ref<rt::Object> tabs = rt::create("TABCONTROL"_sym, {rt::Value(&w), rt::Value(200), rt::Value(rt::Array{0, 0}),
                                                                     rt::Value(rt::Array{100, 100})});
    resources().add(DialogTemplate("Page", 0, 0, 80, 40).with_style(WS_CHILD));
    rt::Value p1 = rt::Value(rt::create("DIALOGWINDOW"_sym, {rt::Value(&w), rt::Value("Page"), rt::Value(false)}));
    rt::Value p2 = rt::Value(rt::create("DIALOGWINDOW"_sym, {rt::Value(&w), rt::Value("Page"), rt::Value(false)}));
    rt::send(*tabs, "APPENDTAB"_sym, {rt::Value("ONE"_sym), "One", p1});
    rt::send(*tabs, "APPENDTAB"_sym, {rt::Value("TWO"_sym), "Two", p2});
    auto& page1 = dynamic_cast<WINDOW&>(*p1.object_value());
    auto& page2 = dynamic_cast<WINDOW&>(*p2.object_value());
    EXPECT_TRUE(page1.visible());
    EXPECT_FALSE(page2.visible());
    EXPECT_EQ(page1.parent(), &w);  // a page lies inside the dialog
    rt::send(*tabs, "SELECTTAB"_sym, {rt::Value("TWO"_sym)});
    EXPECT_FALSE(page1.visible());
    EXPECT_TRUE(page2.visible());
    EXPECT_EQ(rt::access(*tabs, "CURRENTTAB"_sym).symbol_value(), "TWO"_sym);
    rt::send(*tabs, "SELECTTAB"_sym, {rt::Value("TWO"_sym)});  // already in front: no news
    EXPECT_EQ(w.events, (std::vector<std::string>{"tab ONE page", "tab TWO page"}));
}

TEST(Links, AClickOpensTheTargetOrTheCaption) {
    Robot r;
    LISTENER& w = open(r);
    auto link = [&](int id, const char* name, const char* caption) {
        rt::Ref<rt::Object> o =
            rt::create("HYPERLINK"_sym, {rt::Value(&w), rt::Value(id), rt::Value(rt::Array{5, 5 + (id - 300) * 15}),
                                         rt::Value(rt::Array{120, 12}), caption});
        dynamic_cast<CONTROL&>(*o).set_name_symbol(rt::Symbol(name));
        return o;
    };
    rt::Ref<rt::Object> web = link(300, "LWEB", "www.example.in");
    rt::Ref<rt::Object> doc = link(301, "LDOC", "Read me");
    rt::assign(*doc, "TARGET"_sym, rt::Value("C:\\KN\\SUPPORT.TXT"));
    Dialog d = r.driver(w);
    d.click("LWEB");
    d.click("LDOC");
    EXPECT_EQ(r.backend().opened_links, (std::vector<std::string>{"www.example.in", "C:\\KN\\SUPPORT.TXT"}));
}

TEST(Edits, TrailingButtonsAndFormScrolling) {
    Robot r;
    LISTENER& w = open(r);
    rt::Ref<rt::Object> o = rt::create("BUTTONEDIT"_sym, {rt::Value(&w), rt::Value(300), rt::Value(rt::Array{5, 5}),
                                                                  rt::Value(rt::Array{120, 20})});
    auto& ed = dynamic_cast<BUTTONEDIT&>(*o);
    ed.set_name_symbol("EFILE"_sym);
    ed.trailing_button = 2;
    Dialog d = r.driver(w);
    d.focus("EFILE");  // a click in the text: no button
    EXPECT_EQ(ed.opened, 0);
    d.click_edit_button("EFILE");
    EXPECT_EQ(ed.opened, 1);
    EXPECT_THROW(d.click_edit_button("EA"), HeadlessFailure);

    // A form larger than its window scrolls within bounds.
    resources().add(DialogTemplate("Tall", 0, 0, 100, 300));
    rt::Ref<rt::Object> form = rt::create("DATAWINDOW"_sym, {rt::Value(), rt::Value("Tall")});
    auto& dw = dynamic_cast<DATAWINDOW&>(*form);
    dw.set_size({200, 200});
    Handle frame = dw.form_frame()->handle();
    int room = dw.surface()->size().height - dw.form_frame()->client_size().height;
    EXPECT_GT(room, 0);
    EXPECT_EQ(win::set_scroll_pos(frame, SB_VERT, 10), 0);
    EXPECT_EQ(win::get_scroll_pos(frame, SB_VERT), 10);
    win::set_scroll_pos(frame, SB_VERT, 100000);
    EXPECT_EQ(win::get_scroll_pos(frame, SB_VERT), room);
    win::set_scroll_pos(frame, SB_HORZ, 50);
    EXPECT_EQ(win::get_scroll_pos(frame, SB_HORZ), 0);  // the form is not wider
}

TEST(Edits, SelectionsMadeLeftwardKeepTheirAnchorCtrlASelectsAllAndDelTypesNothing) {
    Robot r;
    LISTENER& w = open(r);
    Dialog d = r.driver(w);
    auto& ea = dynamic_cast<EDIT&>(d.control("EA"));
    d.set("EA", "abcdef");
    d.key(VK_LEFT);
    d.key(VK_LEFT);
    d.key(VK_LEFT, test::kShift);
    d.key(VK_LEFT, test::kShift);
    EXPECT_EQ(ea.sel_start(), 2);
    EXPECT_EQ(ea.sel_end(), 4);
    EXPECT_EQ(ea.caret(), 2);
    d.key(VK_RIGHT, test::kShift);  // the anchor stays at 4
    EXPECT_EQ(ea.sel_start(), 3);
    EXPECT_EQ(ea.sel_end(), 4);
    d.key(VK_DELETE);
    EXPECT_EQ(ea.text_value(), "abcef");
    d.key(VK_RIGHT);
    d.key(VK_HOME, test::kShift);
    EXPECT_EQ(ea.sel_start(), 0);
    EXPECT_EQ(ea.sel_end(), 4);
    d.key(VK_END, test::kShift);  // from the anchor at 4 to the end
    EXPECT_EQ(ea.sel_start(), 4);
    EXPECT_EQ(ea.sel_end(), 5);
    d.key(VK_HOME, test::kShift);
    d.key(VK_DELETE);
    EXPECT_EQ(ea.text_value(), "f");

    d.set("EA", "xyz");
    d.key(VK_HOME);
    d.key('A', test::kCtrl);
    EXPECT_EQ(ea.sel_start(), 0);
    EXPECT_EQ(ea.sel_end(), 3);
    EXPECT_EQ(ea.text_value(), "xyz");
    // Delete as a toolkit sends it, with the DEL character: only the key acts.
    d.key(VK_END);
    model().key_input(VK_DELETE, true, 0x7F);
    model().key_input(VK_DELETE, false, 0);
    r.run_until_idle();
    EXPECT_EQ(ea.text_value(), "xyz");
    d.key(VK_HOME);
    model().key_input(VK_DELETE, true, 0x7F);
    model().key_input(VK_DELETE, false, 0);
    r.run_until_idle();
    EXPECT_EQ(ea.text_value(), "yz");
}

TEST(Edits, BlankPaddedFieldsTakeAClickAfterTheirTextAndTypingIntoTheirBlanks) {
    Robot r;
    LISTENER& w = open(r);
    Dialog d = r.driver(w);
    auto click = [&](EDIT& e, int x) {
        model().mouse_input(e, Model::Mouse::Down, 1, {x, 5});
        r.run_until_idle();
        model().mouse_input(e, Model::Mouse::Up, 1, {x, 5});
        r.run_until_idle();
    };
    int cw = model().backend().text_extent(FontSpec{}, "a").width;
    auto& ea = dynamic_cast<EDIT&>(d.control("EA"));
    ea.fieldspec = spec("C", 10, 0);
    ea.assign_value(rt::Value(std::string(10, ' ')));
    // A field of blanks: the caret goes to its start wherever it is clicked.
    click(ea, 5 * cw);
    EXPECT_EQ(ea.caret(), 0);
    // Typing takes the trailing blanks as room.
    d.type("abc");
    EXPECT_EQ(ea.text_value(), "abc       ");
    d.key(VK_TAB);
    EXPECT_EQ(ea.value().to_text(), "abc       ");
    // Past the text: right after its last character; inside it: the nearest
    // boundary between characters.
    click(ea, 8 * cw);
    EXPECT_EQ(ea.caret(), 3);
    click(ea, cw + cw * 3 / 4);
    EXPECT_EQ(ea.caret(), 2);
    d.type("X");
    EXPECT_EQ(ea.text_value(), "abXc      ");
    // A full field refuses more, and what it holds stays valid.
    d.type("1234567");
    EXPECT_EQ(ea.text_value(), "abX123456c");
    EXPECT_TRUE(ea.status.is_nil());
    // End goes where the text ends, not past the blanks that pad it (the
    // arrow keys reach them).
    ea.assign_value(rt::Value("abc       "));
    d.focus("EA");
    ea.set_selection(1, 1);
    d.key(VK_END);
    EXPECT_EQ(ea.caret(), 3);
    d.key(VK_END);
    EXPECT_EQ(ea.caret(), 3);
    d.key(VK_RIGHT);
    EXPECT_EQ(ea.caret(), 4);
    d.key(VK_END);
    EXPECT_EQ(ea.caret(), 10);
    d.type("d");
    EXPECT_EQ(ea.text_value(), "abc       ");
    EXPECT_TRUE(ea.status.is_nil());

    // Blanks typed before the text of a field that held nothing are not
    // kept; in a field that held a value they are.
    auto& eb = dynamic_cast<EDIT&>(d.control("EB"));
    eb.fieldspec = spec("C", 10, 0);
    eb.assign_value(rt::Value(std::string(10, ' ')));
    d.focus("EB");
    eb.set_selection(3, 3);
    d.type("xy");
    d.key(VK_TAB);
    EXPECT_EQ(eb.value().to_text(), "xy        ");
    EXPECT_EQ(eb.text_value(), "xy        ");
    d.focus("EB");
    eb.set_selection(0, 0);
    d.type(" ");
    d.key(VK_TAB);
    EXPECT_EQ(eb.value().to_text(), " xy       ");
    // A multi-line edit keeps the blanks that indent its first line.
    d.type("MLNOTE", "  note");
    EXPECT_EQ(d.control("MLNOTE").value().to_text(), "  note");

    // A password field shaped by its picture, clicked in its blanks: all
    // eight characters are taken, in capitals as the edit asks.
    auto& ec = dynamic_cast<EDIT&>(d.control("EC"));
    ec.set_style(ES_UPPERCASE | ES_PASSWORD, true);
    ec.fieldspec = spec("C", 8, 0);
    ec.picture = "XXXXXXXX";
    ec.assign_value(rt::Value(std::string(8, ' ')));
    click(ec, 5 * cw);
    d.type("boss1234");
    EXPECT_EQ(ec.text_value(), "BOSS1234");

    // A right-aligned edit: its text ends at the right edge.
    auto& ed = dynamic_cast<EDIT&>(d.control("ED"));
    ed.set_style(ES_RIGHT, true);
    ed.set_text_value("abcd");
    int right = ed.client_size().width;
    click(ed, right - 4 * cw);
    EXPECT_EQ(ed.caret(), 0);
    click(ed, right - cw);
    EXPECT_EQ(ed.caret(), 3);
}

// A control with the proportional owner alignment keeps its place and
// size in proportion to the client area that holds it whenever that is
// resized; others stay where they are. Many resizes and a return to the
// first size bring it back to the pixel; a control the program moves
// scales from its new place.
TEST(Alignment, ProportionalControlsFollowTheirWindow) {
    Robot r;
    LISTENER& w = open(r);
    CONTROL& ea = *w.control("EA"_sym);
    CONTROL& eb = *w.control("EB"_sym);
    rt::assign(rt::Value(&ea), "OWNERALIGNMENT"_sym, rt::Value(kOwnerAlignProportional));
    const Size client = w.client_size();
    const Rect a = ea.rect(), b = eb.rect();
    auto rect_of = [](const CONTROL& c) {
        const Rect& x = c.rect();
        return std::vector<int>{x.x, x.y, x.width, x.height};
    };
    const Rect f = w.frame_insets();
    auto resize_client = [&](int width, int height) { w.set_size({width + f.x + f.width, height + f.y + f.height}); };
    resize_client(client.width * 3 / 2, client.height * 2);
    const Size big = w.client_size();
    auto scale = [](int v, int to, int from) { return static_cast<int>(std::lround(double(v) * to / from)); };
    const int x = scale(a.x, big.width, client.width), y = scale(a.y, big.height, client.height);
    EXPECT_EQ(rect_of(ea), (std::vector<int>{x, y, scale(a.right(), big.width, client.width) - x,
                                             scale(a.bottom(), big.height, client.height) - y}));
    EXPECT_EQ(rect_of(eb), (std::vector<int>{b.x, b.y, b.width, b.height}));
    for (int i = 1; i <= 25; ++i) resize_client(client.width + 7 * i % 53, client.height + 11 * i % 37);
    resize_client(client.width, client.height);
    EXPECT_EQ(rect_of(ea), (std::vector<int>{a.x, a.y, a.width, a.height}));
    // Moved by the program at the first size, then the window doubled.
    ea.set_rect({40, 30, 50, 20});
    resize_client(client.width * 2, client.height * 2);
    EXPECT_EQ(rect_of(ea), (std::vector<int>{80, 60, 100, 40}));
    // Another alignment code is the program's: the control stays.
    rt::assign(rt::Value(&ea), "OWNERALIGNMENT"_sym, rt::Value(10));
    resize_client(client.width, client.height);
    EXPECT_EQ(rect_of(ea), (std::vector<int>{80, 60, 100, 40}));
}

// A data window's surface grows with its window when it holds proportional
// controls, and they with it; the pages of a proportional tab control fill
// its display area at its new size, and their proportional controls follow.
TEST(Alignment, DataWindowSurfacesAndTabPagesFollow) {
    Robot r;
    LISTENER& w = open(r);
    resources().add(DialogTemplate("Form", 0, 0, 200, 100)
                        .control(301, ControlKind::Edit, "", 10, 10, 80, 12)
                        .named("EFORM")
                        .control(302, ControlKind::Text, "Name", 100, 10, 40, 10)
                        .named("TFIXED"));
    rt::Ref<rt::Object> form = rt::create("DATAWINDOW"_sym, {rt::Value(), rt::Value("Form")});
    auto& dw = dynamic_cast<DATAWINDOW&>(*form);
    dw.build_layout_controls();
    CONTROL& e = *dw.control("EFORM"_sym);
    CONTROL& t = *dw.control("TFIXED"_sym);
    rt::assign(rt::Value(&e), "OWNERALIGNMENT"_sym, rt::Value(kOwnerAlignProportional));
    const Size surface = dw.surface()->size();
    const Rect er = e.rect(), tr = t.rect();
    const Size outer = dw.size();
    dw.set_size({outer.width + dw.client_size().width, outer.height + dw.client_size().height});
    EXPECT_EQ(dw.surface()->size(), (Size{surface.width * 2, surface.height * 2}));
    EXPECT_EQ(e.rect(), (Rect{er.x * 2, er.y * 2, er.width * 2, er.height * 2}));
    EXPECT_EQ(t.rect(), tr);

    rt::Ref<rt::Object> tabs = rt::create("TABCONTROL"_sym, {rt::Value(&w), rt::Value(200), rt::Value(rt::Array{0, 0}),
                                                                     rt::Value(rt::Array{100, 100})});
    resources().add(DialogTemplate("AlignPage", 0, 0, 80, 40)
                        .with_style(WS_CHILD)
                        .control(310, ControlKind::Edit, "", 4, 4, 40, 12)
                        .named("EPAGE"));
    rt::Value p(rt::create("DIALOGWINDOW"_sym, {rt::Value(&w), rt::Value("AlignPage"), rt::Value(false)}));
    auto& page = dynamic_cast<WINDOW&>(*p.object_value());
    page.build_layout_controls();
    rt::send(*tabs, "APPENDTAB"_sym, {rt::Value("ONE"_sym), "One", p});
    auto& tc = dynamic_cast<CONTROL&>(*tabs);
    CONTROL& pe = *page.control("EPAGE"_sym);
    rt::assign(rt::Value(&tc), "OWNERALIGNMENT"_sym, rt::Value(kOwnerAlignProportional));
    rt::assign(rt::Value(&pe), "OWNERALIGNMENT"_sym, rt::Value(kOwnerAlignProportional));
    const Rect before = page.rect(), pr = pe.rect();
    const Size pc = page.client_size();
    w.set_size({w.size().width + w.client_size().width, w.size().height});
    const Rect now = page.rect();
    // Inside the tab control's frame and under its strip, as wide as it.
    EXPECT_EQ(now.x, tc.rect().x + 2);
    EXPECT_EQ(now.width, tc.rect().width - 4);
    EXPECT_EQ(now.y, before.y);
    EXPECT_EQ(now.height, before.height);
    EXPECT_GT(now.width, before.width);
    const Size pn = page.client_size();
    auto scale = [](int v, int to, int from) { return static_cast<int>(std::lround(double(v) * to / from)); };
    EXPECT_EQ(pe.rect().x, scale(pr.x, pn.width, pc.width));
    EXPECT_EQ(pe.rect().right(), scale(pr.right(), pn.width, pc.width));
    EXPECT_EQ(pe.rect().y, pr.y);
}

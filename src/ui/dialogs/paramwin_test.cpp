// Parameter rows and parameter windows: the rows' extents and names, the
// controls they draw and where, the window's size, ids and buttons, and the
// windows driven as a user drives them: typing, OK and Exit by button and
// key, refused OK, the event target's handlers, automatic actions and the
// data window's validation and lookup routing.
#include "ui/dialogs/paramwin.h"

#include <gtest/gtest.h>

#include <map>

#include "core/paramrows.h"
#include "platform/dbf/classes.h"
#include "platform/gui/app.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "ui/dialogs/paramrow.h"
#include "ui/framework/form.h"
#include "ui/testkit.h"

using namespace uitest;

namespace {

// An event target that records its calls and answers as told.
class PARAMTARGET : public rt::Object {
    RT_CLASS(PARAMTARGET)
public:
    // Names are kept in call order and in the upper-case spelling used for registration. Tests
    // compare whole sequences, so an extra call or a changed order fails as surely as a lost one.
    std::vector<std::string> calls;
    // The key is the registered method name. A name without an entry answers NIL, which an
    // UpdateParam handler may return to accept, and text that starts with "raise:" makes the
    // method throw instead of answering.
    std::map<std::string, rt::Value> answers;
    // The arguments of the latest call, which include the window for most handlers. Holding them
    // keeps a reference to that window, so a test that counts references must empty this first.
    std::vector<rt::Value> last_args;
    // The call and its arguments are stored before the answer is looked up, so a handler told to
    // throw still appears in calls.
    rt::Value record(const char* name, rt::Args a) {
        calls.push_back(name);
        last_args.assign(a.begin(), a.end());
        auto it = answers.find(name);
        // The prefix is six characters long, so substr(6) leaves the message: "raise:Variable does
        // not exist: MPARTY" throws an error with the text "Variable does not exist: MPARTY".
        if (it != answers.end() && it->second.is_string() && it->second.string_value().starts_with("raise:"))
            throw rt::Error::make(rt::EG_ARG, name, std::string(it->second.string_value().substr(6)));
        return it == answers.end() ? rt::Value() : it->second;
    }
};

const rt::Class& PARAMTARGET::static_class() {
    using T = PARAMTARGET;
    // The function-local static builds the class at the first call and hands back the same object
    // afterwards, so the fixture can call this before each test without registering the class
    // twice.
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<T> d("PARAMTARGET");
        d.creatable();
        // This list decides which handlers the target has, and so what a window may call. With the
        // prefix "Lot" a focus change is recorded, but there is no plain EDITFOCUSCHANGE: a window
        // drawn without a prefix leaves no focus entries, and its last call can be compared
        // directly with "DESTROY".
        for (const char* m : {"LOTPOSTINIT", "LOTUPDATEPARAM", "LOTDESTROY", "LOTBUTTONCLICK", "LOTEDITFOCUSCHANGE",
                              "PBGROUPLIST", "POSTINIT", "UPDATEPARAM", "DESTROY", "BUTTONCLICK", "TBVALID_MQTY",
                              "TBSLEVALID_MACNAME", "TBSLECELLDOUBLECLICK_MACNAME", "GLOBALUNIQUECHECK"}) {
            // Each registered function captures its own copy of the name, which is how one
            // record() can serve the whole list and still know which method was called.
            std::string name = m;
            d.method(m, std::function<rt::Value(T&, rt::Args)>(
                            [name](T& t, rt::Args a) { return t.record(name.c_str(), a); }));
        }
        return d.build();
    }();
    return c;
}

// An export-style data window: its own OK checks a value first.
class TESTEXPORTWIN : public ui::PARAMETERDATAWINDOW {
    RT_CLASS(TESTEXPORTWIN)
public:
    // Counts the OKs that passed the quantity check. A refused OK leaves it unchanged.
    int runs = 0;
    // The check comes before the base method because the base method is what asks the target and
    // closes the window. Returning FALSE here leaves the window open and the target's UpdateParam
    // handler uncalled.
    rt::Value PUSHOKBUTTON(rt::Args a) override {
        // The value is fetched by message, as a program's own window would do it; the window
        // classes declare no C++ member called GETPARAMVALUE.
        rt::Value qty = rt::send(*this, "GETPARAMVALUE"_sym, {rt::Value("MQTY"_sym)});
        if (rt::string_or_empty(qty).empty()) {
            util_error("Enter Quantity");
            return rt::Value(false);
        }
        // Counted before the base call, so that a run is recorded whatever the target's handler
        // then answers.
        ++runs;
        return ui::PARAMETERDATAWINDOW::PUSHOKBUTTON(a);
    }
    // SHOW of the error box waits for an answer, so a test that reaches this must have given the
    // robot one beforehand.
    void util_error(const char* t) {
        rt::send(rt::create("TBERRORBOX"_sym, {rt::Value(this), rt::Value(t)}), "SHOW"_sym);
    }
};

const rt::Class& TESTEXPORTWIN::static_class() {
    // Naming the parent class brings in the data window's methods. PUSHOKBUTTON is registered
    // again for this class, so the override is what a message by name finds here.
    static const rt::Class& c = rt::ClassDef<TESTEXPORTWIN>("TESTEXPORTWIN", ui::PARAMETERDATAWINDOW::static_class())
                                    .creatable()
                                    .method("PUSHOKBUTTON", &TESTEXPORTWIN::PUSHOKBUTTON)
                                    .build();
    return c;
}

// The calls of a target without the focus changes.
std::vector<std::string> without_focus(const std::vector<std::string>& calls) {
    // The match is on a part of the name, so "LOTEDITFOCUSCHANGE" is dropped too. How often focus
    // moves depends on the path taken through the window, and leaving those entries out lets the
    // remaining calls be compared as an exact sequence.
    std::vector<std::string> out;
    for (const std::string& c : calls)
        if (c.find("EDITFOCUSCHANGE") == std::string::npos) out.push_back(c);
    return out;
}

// The helpers drive the windows by name, through rt::create, rt::send and rt::access, so the tests
// cover the registered methods and fields as well as the C++ code behind them.
class ParamWindows : public UiFixture {
protected:
    // Both classes are created by name later on, so they have to be registered before the body of
    // a test runs.
    ParamWindows() {
        PARAMTARGET::static_class();
        TESTEXPORTWIN::static_class();
    }
    // No owner is passed unless the test supplies arguments. The returned value holds a reference
    // to the window, so the window object can still be questioned after it has closed.
    rt::Value win(const char* cls = "PARAMETERWINDOW", rt::Args a = {}) {
        return rt::Value(rt::create(rt::Symbol(cls), a));
    }
    // ADDPARAM with its fourteen arguments.
    static void add(const rt::Value& w, std::vector<rt::Value> a) {
        // Arguments left out become NIL, which ADDPARAM replaces with its defaults. A test can
        // therefore stop after the last argument it cares about; the vector is taken by value
        // because it is resized here.
        a.resize(14);
        rt::send(w, "ADDPARAM"_sym, rt::Args(a.data(), a.size()));
    }
    // The index counts from 1 and is the row's place in the list, not its ROW in pixels. A row
    // inserted at a given position moves the ones behind it.
    static ui::PARAMETERCONTROL& row(const rt::Value& w, size_t i) {
        rt::Array rows = rt::access(w, "PARAMARR"_sym).array_value();
        return *dynamic_cast<ui::PARAMETERCONTROL*>(rows.get(i).object_value());
    }
    // A missing control throws with its name, so the failure says which one was not drawn instead
    // of ending in a null pointer.
    static gui::CONTROL& ctl(const rt::Value& w, const char* name) {
        rt::Value c = rt::send(w, "GETCONTROL"_sym, {rt::Value(rt::Symbol(name))});
        if (!c.is_object()) throw std::runtime_error(std::string("no control ") + name);
        return *dynamic_cast<gui::CONTROL*>(c.object_value());
    }
    rt::Ref<PARAMTARGET> target() { return rt::ref_cast<PARAMTARGET>(rt::create("PARAMTARGET"_sym)); }
    // The view over the initializer list is used within the same full expression, while the list
    // still exists.
    static rt::Value spec(const char* cls, std::initializer_list<rt::Value> a = {}) {
        return rt::Value(rt::create(rt::Symbol(cls), rt::Args(a.begin(), a.size())));
    }
};

}  // namespace

// A text line is 22 pixels and a text column 7.5. A tenth of a line is added to the row before it
// is converted, and the fraction is cut: row 1 gives 1.1 x 22 = 24.2, stored as 24.
TEST_F(ParamWindows, RowsTurnTextUnitsIntoPixels) {
    rt::Value w = win();
    const rt::Value E = rt::Value("TBSINGLELINEEDIT"_sym);
    // The last column is where the field ends: 15 for column 2, 180 for 24 columns of caption, a
    // gap of 10 and 60 for 8 columns of field make 265.
    add(w, {rt::Value(1), rt::Value(2), rt::Value("Month"), rt::Value(24), rt::Value("MMONTH"_sym), rt::Value(8)});
    add(w, {rt::Value(2), rt::Value(1), rt::Value("Code"), rt::Value(4), rt::Value("MCODE"_sym), rt::Value(9)});
    // A row may lie between two lines: 1.6 x 22 = 35.2 gives 35. The field width of 40 is there to
    // be ignored, since a check box takes 3 columns, 22.5 pixels, which are stored as 23.
    add(w, {rt::Value(1.5), rt::Value(2), rt::Value("Sales"), rt::Value(18), rt::Value("LSALES"_sym), rt::Value(40),
            rt::Value(true), rt::Value(), rt::Value("TBCHECKBOX"_sym)});
    // Three entries are fewer than ten, so this list tests the lower bound of the drop-down
    // height: ten lines of 20 pixels, 200 in all.
    rt::Array three{rt::Value(rt::Array{rt::Value("A"), rt::Value(1)}),
                    rt::Value(rt::Array{rt::Value("B"), rt::Value(2)}),
                    rt::Value(rt::Array{rt::Value("C"), rt::Value(3)})};
    // Twenty-five entries would need 500 pixels; the limit of twenty lines brings that down to
    // 400.
    rt::Array many;
    for (int i = 0; i < 25; ++i) many.add(rt::Value(rt::Array{rt::Value("x"), rt::Value(i)}));
    add(w, {rt::Value(4), rt::Value(2), rt::Value("Kind"), rt::Value(6), rt::Value("MKIND"_sym), rt::Value(10),
            rt::Value(), rt::Value(), rt::Value("TBCOMBOBOX"_sym), rt::Value(three)});
    add(w, {rt::Value(5), rt::Value(2), rt::Value("Long"), rt::Value(6), rt::Value("MLONG"_sym), rt::Value(10),
            rt::Value(), rt::Value(), rt::Value("TBCOMBOBOX"_sym), rt::Value(many)});
    // Three values take three lines of 20 pixels, and unlike a combo box's list they count as part
    // of the row: 134 + 60 = 194.
    add(w, {rt::Value(6), rt::Value(2), rt::Value("Kind"), rt::Value(6), rt::Value("MOPT"_sym), rt::Value(10),
            rt::Value(), rt::Value(), rt::Value("TBRADIOBUTTONGROUP"_sym),
            rt::Value(rt::Array{rt::Value(1), rt::Value(2), rt::Value(3)})});
    struct Expect {
        int row, col, capw, fieldw, lastrow, lastcol, extra;
    };
    const Expect expect[] = {
        {24, 15, 180, 60, 24, 265, 0},     // edit
        {46, 7, 30, 68, 46, 115, 0},       // field width 9: 67.5 rounds up
        {35, 15, 135, 23, 35, 182, 0},     // check box: field width 3 whatever was given
        {90, 15, 45, 75, 90, 145, 200},    // combo: ten lines hanging below
        {112, 15, 45, 75, 112, 145, 400},  // twenty at most
        {134, 15, 45, 75, 194, 145, 60},   // radio group: a line per value
    };
    // The table counts from 0 and the rows from 1. The check box's last column shows that the sum
    // uses unrounded widths: 15 + 135 + 10 + 22.5 = 182.5 is cut to 182, although the stored field
    // width is 23.
    for (size_t i = 0; i < std::size(expect); ++i) {
        ui::PARAMETERCONTROL& r = row(w, i + 1);
        const Expect& e = expect[i];
        EXPECT_EQ(r.ROW, e.row) << i;
        EXPECT_EQ(r.COL, e.col) << i;
        EXPECT_EQ(r.CAPTIONWIDTH, e.capw) << i;
        EXPECT_EQ(r.SYMFIELDWIDTH, e.fieldw) << i;
        EXPECT_EQ(r.LASTROW, e.lastrow) << i;
        EXPECT_EQ(r.LASTCOL, e.lastcol) << i;
        EXPECT_EQ(r.NEXTRALINES, e.extra) << i;
    }
    EXPECT_EQ(row(w, 1).SYMCLASS.symbol_value(), E.symbol_value());
    EXPECT_TRUE(rt::is_true(row(w, 1).UEXTRA));  // upper case by default
    // The radio group reaches furthest down. The lists hanging below the combo boxes do not count,
    // otherwise the long one, at 112 + 400, would set the height of the window.
    EXPECT_EQ(rt::access(w, "MAXROW"_sym).as_long(), 194);
    EXPECT_EQ(rt::access(w, "MAXCOL"_sym).as_long(), 265);
    // The window and its rows refer to each other, so a window that is never shown is destroyed
    // explicitly, which makes the rows let go of it.
    rt::send(w, "DESTROY"_sym);
}

TEST_F(ParamWindows, NamesKindsAndRefusedKinds) {
    rt::Value w = win();
    add(w, {rt::Value(), rt::Value(), rt::Value("Heading")});  // an unnamed fixed text, row 1
    add(w, {rt::Value(), rt::Value(), rt::Value("A"), rt::Value(), rt::Value("MA"_sym)});
    add(w, {rt::Value(), rt::Value(), rt::Value("B"), rt::Value(), rt::Value("MB"_sym)});
    add(w, {rt::Value(), rt::Value(), rt::Value("Note")});
    EXPECT_EQ(row(w, 1).SYMFIELD.symbol_value().name(), "TBFIXEDTEXT00000");
    // Three rows stood before this one, hence the ending 00003. Named rows count as well, so the
    // numbers of successive fixed texts need not be consecutive.
    EXPECT_EQ(row(w, 4).SYMFIELD.symbol_value().name(), "TBFIXEDTEXT00003");
    EXPECT_EQ(row(w, 2).SYMCLASS.symbol_value(), "TBSINGLELINEEDIT"_sym);
    EXPECT_EQ(row(w, 3).ROW, 68);  // row 3 at 3.1 lines of 22 pixels
    // A date edit is an actual class, not a kind.
    robot.answer_box(Match::cls("TBERRORBOX").text("Only SingleLineEdit, TbComboBox"), "&Ok");
    // The class is passed as the ninth argument, the kind, where it is refused. The thirteenth
    // argument, the actual class, is its proper place. The box appears during ADDPARAM, so its
    // answer is prepared before this call.
    add(w, {rt::Value(), rt::Value(), rt::Value("Date"), rt::Value(), rt::Value("MDATE"_sym), rt::Value(10),
            rt::Value(), rt::Value(), rt::Value("TBDATESLE"_sym)});
    EXPECT_TRUE(robot.all_expectations_met());
    // The refused row still enters the list as the fifth one, which keeps the positions of later
    // rows regular. It has no kind, no extent and nothing to draw.
    ui::PARAMETERCONTROL& bad = row(w, 5);
    EXPECT_TRUE(bad.SYMCLASS.is_nil());
    EXPECT_EQ(bad.LASTCOL, 0);
    EXPECT_EQ(bad.LINEHEIGHT, 20);
    EXPECT_TRUE(bad.draw_method().is_null());
    rt::send(w, "DESTROY"_sym);
}

TEST_F(ParamWindows, TheSpecimenExportLayout) {
    rt::Value w = win("PARAMETERDATAWINDOW");
    const rt::Value CB("TBCHECKBOX"_sym);
    add(w, {rt::Value(1), rt::Value(2), rt::Value("Month"), rt::Value(24), rt::Value("MMONTH"_sym), rt::Value(8)});
    add(w, {rt::Value(2), rt::Value(2), rt::Value("Sales"), rt::Value(18), rt::Value("LS"_sym), rt::Value(),
            rt::Value(true), rt::Value(), CB});
    add(w, {rt::Value(3), rt::Value(2), rt::Value("Purchase"), rt::Value(16), rt::Value("LP"_sym), rt::Value(),
            rt::Value(false), rt::Value(), CB});
    add(w, {rt::Value(4), rt::Value(2), rt::Value("Masters"), rt::Value(18), rt::Value("LM"_sym), rt::Value(),
            rt::Value(false), rt::Value(), CB});
    add(w, {rt::Value(5), rt::Value(2), rt::Value("Prices"), rt::Value(22), rt::Value("LR"_sym), rt::Value(),
            rt::Value(false), rt::Value(), CB});
    // Row 7 gives 7.1 x 22 = 156.2, so this button, not the last row added, determines MAXROW.
    add(w, {rt::Value(7), rt::Value(2), rt::Value("Group List..."), rt::Value(15), rt::Value("PBGROUPLIST"_sym),
            rt::Value(0), rt::Value(), rt::Value(), rt::Value("TBPUSHBUTTON"_sym)});
    add(w, {rt::Value(5.5), rt::Value(1), rt::Value(""), rt::Value(1), rt::Value(), rt::Value(1)});
    EXPECT_EQ(rt::access(w, "MAXROW"_sym).as_long(), 156);
    EXPECT_EQ(rt::access(w, "MAXCOL"_sym).as_long(), 265);
    EXPECT_TRUE(rt::is_true(rt::send(w, "DRAWPARAM"_sym, {rt::Value("Export Sales Data To VRQ Files")})));
    gui::WINDOW& pw = *as_window(w);
    // The width is the last column plus 15, 265 + 15 = 280, and the height the last row plus 60,
    // 156 + 60 = 216. The space below the rows includes the one the buttons stand in.
    EXPECT_EQ(pw.size(), (gui::Size{280, 216}));
    EXPECT_EQ(pw.caption(), "Export Sales Data To VRQ Files");
    // The first row: caption text and edit on one line.
    EXPECT_EQ(ctl(w, "TXT05000").origin(), (gui::Point{15, 157}));
    EXPECT_EQ(ctl(w, "TXT05000").size(), (gui::Size{180, 20}));
    // The edit begins 10 pixels after its caption: 15 + 180 + 10 = 205.
    EXPECT_EQ(ctl(w, "MMONTH").origin(), (gui::Point{205, 157}));
    EXPECT_EQ(ctl(w, "MMONTH").size(), (gui::Size{60, 20}));
    // The caption text has the first id of the row's pair, 5000, and the edit the second.
    EXPECT_EQ(ctl(w, "MMONTH").control_id(), 5001);
    EXPECT_TRUE(ctl(w, "MMONTH").has_style(gui::ES_UPPERCASE));
    // The y coordinate grows upwards, so a lower row has a smaller one: ROW 24 stands at 157, ROW
    // 46 at 135 and ROW 156 at 25, each pair adding up to 181.
    EXPECT_EQ(ctl(w, "LS").origin(), (gui::Point{14, 135}));
    // A check box carries its caption itself, so the row draws one control, which takes the first
    // id of its pair: 5000 + 2 x 1.
    EXPECT_EQ(ctl(w, "LS").control_id(), 5002);
    EXPECT_EQ(ctl(w, "PBGROUPLIST").origin(), (gui::Point{15, 25}));
    EXPECT_EQ(ctl(w, "PBGROUPLIST").caption(), "Group List...");
    EXPECT_TRUE(rt::is_true(rt::send(w, "GETPARAMVALUE"_sym, {rt::Value("LS"_sym)})));
    // An unknown name answers NIL without an error, so a handler cannot tell a misspelt field from
    // one whose value is NIL.
    EXPECT_TRUE(rt::send(w, "GETPARAMVALUE"_sym, {rt::Value("NOSUCH"_sym)}).is_nil());
    // OK and Exit: ids after the seven rows, centred at the bottom.
    gui::CONTROL* ok = pw.control("PUSHOKBUTTON"_sym);
    gui::CONTROL* exit = pw.control("PUSHEXITBUTTON"_sym);
    ASSERT_TRUE(ok && exit);
    EXPECT_EQ(ok->origin(), (gui::Point{88, 3}));
    EXPECT_EQ(exit->origin(), (gui::Point{142, 3}));
    // The buttons count from 10000 and skip two numbers per row: 10000 + 2 x 7 = 10014 for OK, and
    // the next one for Exit.
    EXPECT_EQ(ok->control_id(), 10014);
    EXPECT_EQ(exit->control_id(), 10015);
    EXPECT_EQ(ok->caption(), "&Ok");
    EXPECT_TRUE(is_a_class(rt::Value(exit), "TBPUSHBUTTONNOVALIDATION"));
    EXPECT_EQ(gui::model().focus(), &ctl(w, "MMONTH"));
    rt::send(w, "DESTROY"_sym);
}

TEST_F(ParamWindows, IdsFollowTheListAndButtonsAreOptional) {
    rt::Value w = win();
    add(w, {rt::Value(1), rt::Value(2), rt::Value("First"), rt::Value(8), rt::Value("MFIRST"_sym), rt::Value(5)});
    add(w, {rt::Value(2), rt::Value(2), rt::Value("Second"), rt::Value(8), rt::Value("MSECOND"_sym), rt::Value(5)});
    // Inserted at position 1: first in the list, so the first ids.
    std::vector<rt::Value> a{rt::Value(3), rt::Value(2), rt::Value("Third"), rt::Value(8), rt::Value("MTHIRD"_sym),
                             rt::Value(5)};
    // The vector is brought to its full length first, because the position is the twelfth argument
    // and index 11 does not exist before that.
    a.resize(14);
    a[11] = rt::Value(1);
    rt::send(w, "ADDPARAM"_sym, rt::Args(a.data(), a.size()));
    rt::send(w, "DRAWPARAM"_sym, {rt::Value("Ids")});
    gui::WINDOW& pw = *as_window(w);
    // Ids follow the place in the list and not the line on the screen. The third row is drawn
    // lowest but now heads the list and gets 5000 and 5001, which moves the first row on to 5002
    // and 5003.
    EXPECT_EQ(ctl(w, "MTHIRD").control_id(), 5001);
    EXPECT_EQ(ctl(w, "TXT05000").caption(), "Third");
    EXPECT_EQ(ctl(w, "MFIRST").control_id(), 5003);
    EXPECT_EQ(pw.control("PUSHOKBUTTON"_sym)->control_id(), 10006);
    EXPECT_EQ(pw.control("PUSHEXITBUTTON"_sym)->control_id(), 10007);
    // Its caption is first in the list too, so the focus starts there.
    EXPECT_EQ(gui::model().focus(), &ctl(w, "MTHIRD"));
    // Kept before the window is destroyed, to be compared with the window without buttons below.
    const int with_buttons = pw.size().height;
    rt::send(w, "DESTROY"_sym);

    rt::Value w2 = win();
    add(w2, {rt::Value(1), rt::Value(2), rt::Value("First"), rt::Value(8), rt::Value("MFIRST"_sym), rt::Value(5)});
    add(w2, {rt::Value(2), rt::Value(2), rt::Value("Second"), rt::Value(8), rt::Value("MSECOND"_sym), rt::Value(5)});
    add(w2, {rt::Value(3), rt::Value(2), rt::Value("Third"), rt::Value(8), rt::Value("MTHIRD"_sym), rt::Value(5)});
    // The fourth argument switches the buttons off with FALSE. Leaving it out, as the first window
    // does, draws them.
    rt::send(w2, "DRAWPARAM"_sym, {rt::Value("No buttons"), rt::Value(), rt::Value(), rt::Value(false)});
    EXPECT_EQ(as_window(w2)->control("PUSHOKBUTTON"_sym), nullptr);
    EXPECT_EQ(as_window(w2)->size().height, with_buttons - 20);
    // Two lines more above: every row 44 pixels lower, the window higher.
    rt::Value w3 = win();
    add(w3, {rt::Value(1), rt::Value(2), rt::Value("First"), rt::Value(8), rt::Value("MFIRST"_sym), rt::Value(5)});
    // The shift is given in text lines, 2 x 22 = 44 pixels. MAXROW has to move with the rows,
    // since the window takes its height from it.
    rt::send(w3, "SHIFTALLROWS"_sym, {rt::Value(2)});
    EXPECT_EQ(row(w3, 1).ROW, 24 + 44);
    EXPECT_EQ(rt::access(w3, "MAXROW"_sym).as_long(), 24 + 44);
    rt::send(w2, "DESTROY"_sym);
    rt::send(w3, "DESTROY"_sym);
}

TEST_F(ParamWindows, ComboRadioAndCheckRows) {
    rt::Value w = win();
    const rt::Value RB("TBRADIOBUTTON"_sym);
    // No list is passed, so the row falls back on the two answers Yes and No, whose values are "Y"
    // and "N". The default "N" is therefore a value and not the text shown.
    add(w, {rt::Value(1), rt::Value(2), rt::Value("Answer"), rt::Value(8), rt::Value("MANS"_sym), rt::Value(6),
            rt::Value("N"), rt::Value(), rt::Value("TBCOMBOBOX"_sym)});
    add(w, {rt::Value(2), rt::Value(2), rt::Value("One"), rt::Value(8), rt::Value("R1"_sym), rt::Value(0),
            rt::Value(false), rt::Value(), RB});
    add(w, {rt::Value(3), rt::Value(2), rt::Value("Two"), rt::Value(8), rt::Value("R2"_sym), rt::Value(0),
            rt::Value(false), rt::Value(), RB});
    add(w, {rt::Value(4), rt::Value(2), rt::Value("Three"), rt::Value(8), rt::Value("R3"_sym), rt::Value(0),
            rt::Value(true), rt::Value(), RB});
    // The group comes after its buttons in the list. It has two values for three buttons and takes
    // the last two: "B" goes to R2 and "C" to R3, which leaves R1 without a value.
    add(w, {rt::Value(2), rt::Value(1), rt::Value("Choose"), rt::Value(20), rt::Value("MCHOICE"_sym), rt::Value(0),
            rt::Value(), rt::Value(), rt::Value("TBRADIOBUTTONGROUP"_sym),
            rt::Value(rt::Array{rt::Value("B"), rt::Value("C")})});
    add(w, {rt::Value(6), rt::Value(2), rt::Value("Left"), rt::Value(8), rt::Value("LLEFT"_sym), rt::Value(),
            rt::Value(true), rt::Value(), rt::Value("TBCHECKBOX"_sym), rt::Value(true)});
    rt::send(w, "DRAWPARAM"_sym, {rt::Value("Rows")});
    // Radio buttons wait here until a group claims them. The count takes no window, so anything
    // left over after drawing would still be there when the next window is drawn.
    EXPECT_EQ(ui::pending_radio_buttons(), 0u);
    // The combo box without entries of its own offers Yes and No.
    EXPECT_EQ(rt::string_or_text(rt::access(rt::Value(&ctl(w, "MANS")), "VALUE"_sym)), "N");
    // The group's values belong to the two radio buttons drawn last.
    EXPECT_EQ(rt::string_or_text(rt::access(rt::send(w, "GETCONTROL"_sym, {rt::Value("MCHOICE"_sym)}), "VALUE"_sym)),
              "C");
    // The script is handed over before SHOW, which does not return until the dialog has closed.
    robot.on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        // The user picks the text "Yes"; the value read back after the close is "Y".
        d.select("MANS", "Yes");
        d.click("R2");
        EXPECT_EQ(
            rt::string_or_text(rt::access(rt::send(w, "GETCONTROL"_sym, {rt::Value("MCHOICE"_sym)}), "VALUE"_sym)),
            "B");
        // Choosing R1 takes the mark from R2, so no button with a value is set and the group
        // answers NIL rather than its last value.
        d.click("R1");  // a button that belongs to no value
        EXPECT_TRUE(rt::send(w, "GETPARAMVALUE"_sym, {rt::Value("MCHOICE"_sym)}).is_nil());
        d.click("PUSHOKBUTTON");
    });
    // The window was drawn without an event target, so nothing can refuse the OK.
    EXPECT_TRUE(rt::is_true(rt::send(w, "SHOW"_sym)));
    EXPECT_EQ(rt::string_or_text(rt::access(rt::Value(&ctl(w, "MANS")), "VALUE"_sym)), "Y");
    EXPECT_FALSE(ctl(w, "R1").has_style(gui::WS_TABSTOP));
    EXPECT_FALSE(ctl(w, "MCHOICE").has_style(gui::WS_TABSTOP));
    // The group keeps its caption as its own; the texts "One" to "Three" belong to the buttons.
    EXPECT_EQ(ctl(w, "MCHOICE").caption(), "Choose");
    // The check box's caption is padded to its width; the caption stands left.
    EXPECT_EQ(ctl(w, "LLEFT").caption().size(), static_cast<size_t>(60 + 2 + 23));
    EXPECT_TRUE(ctl(w, "LLEFT").has_style(0x20));

    // More values than radio buttons: the message, a group without entries.
    rt::Value w2 = win();
    // One button for a group of two values, one too few.
    add(w2, {rt::Value(1), rt::Value(2), rt::Value("One"), rt::Value(8), rt::Value("R1"_sym), rt::Value(0),
             rt::Value(true), rt::Value(), RB});
    add(w2, {rt::Value(2), rt::Value(1), rt::Value("Choose"), rt::Value(20), rt::Value("MCHOICE"_sym), rt::Value(0),
             rt::Value(), rt::Value(), rt::Value("TBRADIOBUTTONGROUP"_sym),
             rt::Value(rt::Array{rt::Value("A"), rt::Value("B")})});
    robot.answer_box(Match::cls("TBERRORBOX").text("Length of aComboValue For RadioButton Group"), "&Ok");
    // The group is matched with its buttons while the window is drawn, so the message comes from
    // this call and its answer has to be ready before it.
    rt::send(w2, "DRAWPARAM"_sym, {rt::Value("Rows")});
    EXPECT_TRUE(robot.all_expectations_met());
    // The waiting button is released even though the group could not use it.
    EXPECT_EQ(ui::pending_radio_buttons(), 0u);
    EXPECT_EQ(rt::access(w2, "MYCONTROLS"_sym).array_value().size(), 2u);  // the group, then the button
    rt::send(w2, "DESTROY"_sym);
}

TEST_F(ParamWindows, AModalWindowAnswersOkOrExitAndCallsItsTarget) {
    auto t = target();
    rt::Value tv(t);
    // A closed window is not shown again, so each way of leaving gets a fresh one, drawn for the
    // same target and with the same prefix.
    auto make = [&]() {
        rt::Value w = win();
        add(w, {rt::Value(1), rt::Value(2), rt::Value("Lot No"), rt::Value(10), rt::Value("MLOT"_sym), rt::Value(10)});
        // The extra value FALSE turns off the upper case that an edit has by default.
        add(w, {rt::Value(2), rt::Value(2), rt::Value("Plain"), rt::Value(10), rt::Value("MPLAIN"_sym), rt::Value(10),
                rt::Value(""), rt::Value(), rt::Value(), rt::Value(false)});
        rt::send(w, "DRAWPARAM"_sym, {rt::Value("Lot"), rt::Value(), tv, rt::Value(true), rt::Value("Lot")});
        return w;
    };
    // The prefix names the handlers: PostInit at once.
    rt::Value w = make();
    // PostInit has run by the end of DRAWPARAM, before SHOW; a handler for it can rely on the
    // controls but not on a visible window.
    EXPECT_EQ(without_focus(t->calls), (std::vector<std::string>{"LOTPOSTINIT"}));
    // A refused OK keeps the window; then OK with nil closes with TRUE.
    t->answers["LOTUPDATEPARAM"] = rt::Value(false);
    // The answer is changed while the dialog is open. The first OK meets FALSE and must leave the
    // dialog standing, the second meets NIL: refusing takes an explicit FALSE, and a handler that
    // returns nothing accepts.
    robot.on_modal(Match::cls("PARAMETERWINDOW").caption("Lot"), [&](Dialog& d) {
        d.type("MLOT", "ab12");
        d.type("\t");
        d.type("low");
        d.click("PUSHOKBUTTON");
        EXPECT_TRUE(d.is_open());
        t->answers["LOTUPDATEPARAM"] = rt::Value();
        d.key('O', gui::test::kAlt);
    });
    EXPECT_TRUE(rt::is_true(rt::send(w, "SHOW"_sym)));
    EXPECT_TRUE(robot.all_expectations_met());
    // The target is asked once for each OK, by button and by key alike, and Destroy follows once,
    // after the accepted one.
    EXPECT_EQ(without_focus(t->calls),
              (std::vector<std::string>{"LOTPOSTINIT", "LOTUPDATEPARAM", "LOTUPDATEPARAM", "LOTDESTROY"}));
    // The focus changes of the modal window reach the handler both ways.
    size_t changes = 0;
    for (const std::string& c : t->calls) changes += c == "LOTEDITFOCUSCHANGE";
    // A lower bound, because the exact number depends on how focus moves through the window.
    // Gaining and losing the focus both count.
    EXPECT_GE(changes, 3u);

    // Exit, Alt+X and Esc all answer FALSE; Destroy runs once each time.
    for (int how = 0; how < 3; ++how) {
        // The target is shared by the three rounds, so its record is emptied for each. Its answers
        // remain, which means that an OK would be accepted; the FALSE below comes from the way of
        // leaving.
        t->calls.clear();
        rt::Value w2 = make();
        robot.on_modal(Match::cls("PARAMETERWINDOW"), [how](Dialog& d) {
            if (how == 0) d.click("PUSHEXITBUTTON");
            if (how == 1) d.key('X', gui::test::kAlt);
            if (how == 2) d.key(gui::VK_ESCAPE);
        });
        EXPECT_FALSE(rt::is_true(rt::send(w2, "SHOW"_sym))) << how;
        // UpdateParam is absent: leaving by Exit does not ask the target whether it may.
        EXPECT_EQ(without_focus(t->calls), (std::vector<std::string>{"LOTPOSTINIT", "LOTDESTROY"})) << how;
    }
    EXPECT_TRUE(robot.all_expectations_met());
}

TEST_F(ParamWindows, TypedValuesAreReadBackInTheirCase) {
    auto t = target();
    rt::Value w = win();
    add(w, {rt::Value(1), rt::Value(2), rt::Value("Code"), rt::Value(10), rt::Value("MCODE"_sym), rt::Value(10),
            rt::Value("")});
    add(w, {rt::Value(2), rt::Value(2), rt::Value("Name"), rt::Value(10), rt::Value("MNAME"_sym), rt::Value(10),
            rt::Value(""), rt::Value(), rt::Value(), rt::Value(false)});
    rt::send(w, "DRAWPARAM"_sym, {rt::Value("Values"), rt::Value(), rt::Value(t)});
    std::string code, name;
    // No prefix is given to DRAWPARAM, so the handler goes by its suffix alone.
    t->answers["UPDATEPARAM"] = rt::Value(true);
    robot.on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        // The typing starts in the first edit, where the focus stands after drawing. The second
        // tab leaves the name edit, so that both values have been entered before they are read.
        d.type("ab12\tMixed Case\t");
        code = rt::string_or_empty(rt::send(w, "GETPARAMVALUE"_sym, {rt::Value("MCODE"_sym)}));
        name = rt::string_or_empty(rt::send(w, "GETPARAMVALUE"_sym, {rt::Value("MNAME"_sym)}));
        d.click("PUSHOKBUTTON");
    });
    EXPECT_TRUE(rt::is_true(rt::send(w, "SHOW"_sym)));
    // The first edit keeps the default upper case, so "ab12" becomes "AB12". The second has it
    // turned off, and its ten characters fill the field width of 10 exactly.
    EXPECT_EQ(rt::rtrim(code), "AB12");
    EXPECT_EQ(rt::rtrim(name), "Mixed Case");
}

TEST_F(ParamWindows, PushButtonRowsAndCheckBoxesReachTheTarget) {
    auto t = target();
    rt::Value w = win();
    add(w, {rt::Value(1), rt::Value(2), rt::Value("Group List..."), rt::Value(15), rt::Value("PBGROUPLIST"_sym),
            rt::Value(0), rt::Value(), rt::Value(), rt::Value("TBPUSHBUTTON"_sym)});
    add(w, {rt::Value(2), rt::Value(2), rt::Value("Sales"), rt::Value(12), rt::Value("LSALES"_sym), rt::Value(),
            rt::Value(false), rt::Value(), rt::Value("TBCHECKBOX"_sym)});
    rt::send(w, "DRAWPARAM"_sym, {rt::Value("Buttons"), rt::Value(), rt::Value(t), rt::Value(true), rt::Value("Lot")});
    robot.on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        // The target has a method called PBGROUPLIST, so that method is called, without the
        // prefix, and ButtonClick is not.
        d.click("PBGROUPLIST");
        d.click("LSALES");
        d.click("PUSHEXITBUTTON");
    });
    rt::send(w, "SHOW"_sym);
    // The check box has no method of its own name and goes to the prefixed ButtonClick. The click
    // on Exit leaves no ButtonClick entry, since the window handles its own buttons itself. There
    // is no edit here, so the list needs no filtering.
    EXPECT_EQ(t->calls, (std::vector<std::string>{"LOTPOSTINIT", "PBGROUPLIST", "LOTBUTTONCLICK", "LOTDESTROY"}));
}

TEST_F(ParamWindows, AutomaticActionsAndEmptyWindows) {
    // Nothing to draw: the window closes and DRAWPARAM answers FALSE.
    rt::Value empty = win();
    // Without rows there is nothing to size the window by, so drawing gives it up. A caller has to
    // check the answer before it calls SHOW.
    EXPECT_FALSE(rt::is_true(rt::send(empty, "DRAWPARAM"_sym, {rt::Value("Empty")})));
    EXPECT_FALSE(as_window(empty)->alive());
    // Exit pressed at the first paint: the window closes with FALSE.
    auto t = target();
    t->answers["UPDATEPARAM"] = rt::Value(true);
    // A number in place of the logical fourth argument asks for an automatic action: 1 presses OK,
    // 2 presses Exit.
    for (int action : {1, 2}) {
        rt::Value w = win();
        add(w, {rt::Value(1), rt::Value(2), rt::Value("Code"), rt::Value(8), rt::Value("MCODE"_sym), rt::Value(5)});
        rt::send(w, "DRAWPARAM"_sym, {rt::Value("Auto"), rt::Value(), rt::Value(t), rt::Value(action)});
        // The script does nothing but paint. The close must come from the window itself, otherwise
        // the dialog would stay open.
        robot.on_modal(Match::cls("PARAMETERWINDOW"), [](Dialog& d) { d.window().paint(); });
        EXPECT_EQ(rt::is_true(rt::send(w, "SHOW"_sym)), action == 1) << action;
    }
    // An automatic OK without rows draws the window all the same.
    rt::Value w = win();
    // The difference from the first window in this test is the action 1: it lets a window without
    // rows be drawn, so that its OK can still run.
    EXPECT_TRUE(rt::is_true(rt::send(w, "DRAWPARAM"_sym, {rt::Value("Auto"), rt::Value(), rt::Value(), rt::Value(1)})));
    rt::send(w, "DESTROY"_sym);
}

TEST_F(ParamWindows, AClosedWindowIsFreedAndLetsGoOfItsTarget) {
    // The window holds its rows and its target, and each row holds the
    // window: however the window closes (Exit, Esc, an accepted OK that ends
    // it from inside its own handler), nothing keeps it once the model has
    // let go, and what the user entered is still answered until then.
    using core::ParamKind;
    using V = rt::Value;
    enum How { kExit, kEsc, kOk };
    // Both window classes are covered because they close differently: the modal one ends inside
    // SHOW, while the data window ends from a later event, when SHOW has long returned.
    struct Case {
        const char* cls;
        How how;
    } cases[] = {{"PARAMETERWINDOW", kExit},
                 {"PARAMETERWINDOW", kOk},
                 {"PARAMETERDATAWINDOW", kExit},
                 {"PARAMETERDATAWINDOW", kEsc},
                 {"PARAMETERDATAWINDOW", kOk}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.how));
        auto t = target();
        t->answers["UPDATEPARAM"] = V(true);
        V w = win(c.cls);
        // The rows cover edits, a combo box, radio buttons with their group, a check box, a push
        // button and a date edit, because each kind could keep a reference to the window in its
        // own way.
        core::add_param_rows(w, {{.row = 1,
                                  .caption = "Party Code",
                                  .caption_width = 12,
                                  .field = "MPCODE"_sym,
                                  .field_width = 6,
                                  .value = V(""),
                                  .spec = spec("FIELDSPEC", {gui::make_hyperlabel("MPCODE"_sym), V("C"), V(6), V(0)})},
                                 {.row = 2,
                                  .caption = "Ask",
                                  .field = "MASK"_sym,
                                  .field_width = 4,
                                  .value = V("N"),
                                  .kind = ParamKind::ComboBox},
                                 {.row = 3,
                                  .caption = "Free",
                                  .caption_width = 8,
                                  .field = "R1"_sym,
                                  .value = V(false),
                                  .kind = ParamKind::RadioButton},
                                 {.row = 4,
                                  .caption = "Paid",
                                  .caption_width = 8,
                                  .field = "R2"_sym,
                                  .value = V(true),
                                  .kind = ParamKind::RadioButton},
                                 {.row = 3,
                                  .col = 1,
                                  .caption = "Kind",
                                  .caption_width = 20,
                                  .field = "MKIND"_sym,
                                  .kind = ParamKind::RadioGroup,
                                  .extra = V(rt::Array{V("C"), V("D")})},
                                 {.row = 5,
                                  .caption = "Sales",
                                  .caption_width = 12,
                                  .field = "LSALES"_sym,
                                  .value = V(false),
                                  .kind = ParamKind::CheckBox},
                                 {.row = 6,
                                  .caption = "Group List...",
                                  .caption_width = 15,
                                  .field = "PBGROUPLIST"_sym,
                                  .kind = ParamKind::PushButton},
                                 {.row = 7,
                                  .caption = "From :",
                                  .field = "MDATEFROM"_sym,
                                  .field_width = 10,
                                  .value = V::date(rt::ymd_to_day(2026, 4, 1)),
                                  .kind = ParamKind::Edit,
                                  .actual = "TBDATESLE"_sym}});
        rt::send(w, "DRAWPARAM"_sym, {V("Parties"), V(), V(t)});
        // One script serves both classes. For the modal window it runs inside SHOW, for the data
        // window it is applied after SHOW has returned.
        auto use = [&](Dialog& d) {
            d.type("MPCODE", "a 1\t");
            d.click("PBGROUPLIST");
            d.click("LSALES");
            if (c.how == kExit) d.click("PUSHEXITBUTTON");
            if (c.how == kEsc) d.key(gui::VK_ESCAPE);
            if (c.how == kOk) d.click("PUSHOKBUTTON");
        };
        if (std::string(c.cls) == "PARAMETERWINDOW") {
            robot.on_modal(Match::cls(c.cls), use);
            // Of the ways of leaving, only an accepted OK answers TRUE.
            EXPECT_EQ(rt::is_true(rt::send(w, "SHOW"_sym)), c.how == kOk);
        } else {
            rt::send(w, "SHOW"_sym);
            Dialog d = drive(*as_window(w));
            use(d);
        }
        EXPECT_TRUE(robot.all_expectations_met());
        EXPECT_FALSE(as_window(w)->alive());
        EXPECT_EQ(t->calls.back(), "DESTROY");
        // Read after the close: the controls still give their values, so a caller can use what was
        // entered once SHOW has returned. "a 1" comes back in upper case.
        EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::send(w, "GETPARAMVALUE"_sym, {V("MPCODE"_sym)}))), "A 1");
        EXPECT_TRUE(rt::is_true(rt::send(w, "GETPARAMVALUE"_sym, {V("LSALES"_sym)})));
        // Closing takes the window out of the rows but leaves the rows in the list, all eight of
        // them.
        EXPECT_EQ(rt::access(w, "PARAMARR"_sym).array_value().size(), 8u);
        t->last_args.clear();  // the target's record of the window it was called with
        // Events still queued are worked off first, since a reference that is about to be dropped
        // would spoil the count.
        gui::pump_events();
        // The one reference left is w itself.
        EXPECT_EQ(w.object_value()->ref_count(), 1) << "something still holds the closed window";
        // Dropping the last reference frees the window, and with it the window's hold on the
        // target. The target is then left with the reference in t.
        w = V();
        EXPECT_EQ(t->ref_count(), 1) << "the closed window kept its target";
    }
}

TEST_F(ParamWindows, ADataWindowValidatesItsControlsAndRunsItsOwnOk) {
    auto t = target();
    rt::Value w = win("TESTEXPORTWIN");
    add(w, {rt::Value(1), rt::Value(2), rt::Value("Qty"), rt::Value(8), rt::Value("MQTY"_sym), rt::Value(6),
            rt::Value("")});
    add(w, {rt::Value(2), rt::Value(2), rt::Value("Note"), rt::Value(8), rt::Value("MNOTE"_sym), rt::Value(6),
            rt::Value("")});
    rt::send(w, "DRAWPARAM"_sym, {rt::Value("Export"), rt::Value(), rt::Value(t)});
    // SHOW returns at once with FALSE.
    EXPECT_FALSE(rt::is_true(rt::send(w, "SHOW"_sym)));
    // The plain pointer stays usable after the close because w holds the object; the checks of
    // runs and alive() at the end depend on that.
    auto* ex = dynamic_cast<TESTEXPORTWIN*>(w.object_value());
    Dialog d = drive(*ex);
    // The target's TBValid_ hook refuses: the focus comes back.
    t->answers["TBVALID_MQTY"] = rt::Value(false);
    d.type("MQTY", "5\t");
    EXPECT_EQ(d.focus_name(), "MQTY");
    t->answers["TBVALID_MQTY"] = rt::Value(true);
    // The text is still in the field, so one more tab repeats the check, now with TRUE, and the
    // focus moves on.
    d.type("\t");
    EXPECT_EQ(d.focus_name(), "MNOTE");
    // The subclass's OK by Alt+O refuses an empty value with its message.
    d.set("MQTY", "\b");
    robot.answer_box(Match::cls("TBERRORBOX").text("Enter Quantity"), "&Ok");
    d.key('O', gui::test::kAlt);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(ex->alive());
    // The refusal came before the count, so the base method was not reached and the window stayed
    // open.
    EXPECT_EQ(ex->runs, 0);
    d.set("MQTY", "7");
    d.key('O', gui::test::kAlt);
    EXPECT_EQ(ex->runs, 1);
    // The target has no answer set for UpdateParam, and NIL accepts, so the second Alt+O closes
    // the window.
    EXPECT_FALSE(ex->alive());
    EXPECT_EQ(t->calls.back(), "DESTROY");
}

TEST_F(ParamWindows, LookupEditsOfADataWindowReachTheTarget) {
    auto t = target();
    rt::Value w = win("PARAMETERDATAWINDOW");
    add(w, {rt::Value(1), rt::Value(2), rt::Value("Account"), rt::Value(8), rt::Value("MACNAME"_sym), rt::Value(6)});
    rt::send(w, "DRAWPARAM"_sym, {rt::Value("Lookup")});
    rt::Value edit = rt::send(w, "GETCONTROL"_sym, {rt::Value("MACNAME"_sym)});
    // Without a target and without a method of its own: valid.
    EXPECT_TRUE(rt::is_true(rt::send(w, "TBSLEVALID"_sym, {rt::Value("CASH"), edit, rt::Value(false)})));
    rt::send(w, "DESTROY"_sym);

    rt::Value w2 = win("PARAMETERDATAWINDOW");
    add(w2, {rt::Value(1), rt::Value(2), rt::Value("Account"), rt::Value(8), rt::Value("MACNAME"_sym), rt::Value(6)});
    rt::send(w2, "DRAWPARAM"_sym, {rt::Value("Lookup"), rt::Value(), rt::Value(t)});
    edit = rt::send(w2, "GETCONTROL"_sym, {rt::Value("MACNAME"_sym)});
    t->answers["TBSLEVALID_MACNAME"] = rt::Value(false);
    EXPECT_FALSE(rt::is_true(rt::send(w2, "TBSLEVALID"_sym, {rt::Value("CASH"), edit, rt::Value(false)})));
    // Three arguments were sent and four arrive: the window appends itself, so that a target
    // serving several windows knows which one is asking.
    ASSERT_EQ(t->last_args.size(), 4u);
    EXPECT_EQ(t->last_args[0].to_text(), "CASH");
    EXPECT_EQ(t->last_args[3].object_value(), w2.object_value());
    t->answers["TBSLECELLDOUBLECLICK_MACNAME"] = rt::Value(7);
    // The target's answer is passed back as it is. The 7 stands for a value that a plain TRUE or
    // FALSE could not be mistaken for.
    EXPECT_EQ(rt::send(w2, "TBSLECELLDOUBLECLICK"_sym, {rt::Value("CASH"), edit}).as_long(), 7);
    EXPECT_TRUE(rt::is_true(rt::access(w2, "ISAPPENDMODE"_sym)));
    t->answers["GLOBALUNIQUECHECK"] = rt::Value(false);
    // The data window hands this question to the target as well, and its FALSE comes back.
    EXPECT_FALSE(rt::is_true(rt::send(w2, "GLOBALUNIQUECHECK"_sym, {rt::Value(1), rt::Value(2), rt::Value(3)})));
    rt::send(w2, "DESTROY"_sym);
}

TEST_F(ParamWindows, AHandlerThatFailsLeavesTheWindowOpenWithItsEntries) {
    // The program-wide handler shows the error; here it records it.
    std::vector<std::string> shown;
    // The handler is in force until the test ends. It records the text and answers FALSE, in place
    // of a box that would wait for a user.
    rt::ErrorHandlerScope handler([&shown](rt::Error& e) {
        shown.push_back(e.text());
        return rt::Value(false);
    });
    // After the error the user leaves by Exit or by the close box.
    for (const char* leave : {"exit", "close"}) {
        // The list is shared by both rounds, and the script expects exactly one entry.
        shown.clear();
        auto t = target();
        t->answers["UPDATEPARAM"] = rt::Value("raise:Variable does not exist: MPARTY");
        rt::Value w = win();
        add(w, {rt::Value(1), rt::Value(2), rt::Value("Month"), rt::Value(8), rt::Value("MMONTH"_sym), rt::Value(7),
                rt::Value("")});
        rt::send(w, "DRAWPARAM"_sym, {rt::Value("Export"), rt::Value(), rt::Value(t)});
        robot.on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
            d.set("MMONTH", "04/2016");
            d.click("PUSHOKBUTTON");
            // ASSERT_EQ returns from the script alone, not from the test; it guards the access to
            // shown[0] on the next line.
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_NE(shown[0].find("Variable does not exist: MPARTY"), std::string::npos) << shown[0];
            EXPECT_TRUE(d.is_open());
            // The entry survives the failed handler, so the user can correct or note it before
            // leaving.
            EXPECT_EQ(rt::string_or_empty(rt::send(w, "GETPARAMVALUE"_sym, {rt::Value("MMONTH"_sym)})), "04/2016");
            if (std::string(leave) == "exit")
                d.click("PUSHEXITBUTTON");
            else
                d.close();
        });
        // OK was pressed, but its handler never finished, so the window must not report
        // acceptance, whether it is left by Exit or by the close box.
        EXPECT_FALSE(rt::is_true(rt::send(w, "SHOW"_sym))) << leave;
        EXPECT_TRUE(robot.all_expectations_met()) << leave;
    }
}

TEST_F(ParamWindows, AValueWiderThanItsFieldIsKeptWhole) {
    rt::Value w = win();
    // Ten characters in a field of four columns, and below six digits in a field of three: the
    // width determines the size on screen and must not cut the value.
    add(w, {rt::Value(1), rt::Value(2), rt::Value("Code"), rt::Value(8), rt::Value("MCODE"_sym), rt::Value(4),
            rt::Value("ABCDEFGHIJ")});
    add(w, {rt::Value(2), rt::Value(2), rt::Value("Qty"), rt::Value(8), rt::Value("MQTY"_sym), rt::Value(3),
            rt::Value(123456)});
    rt::send(w, "DRAWPARAM"_sym, {rt::Value("Export")});
    auto value = [&w](rt::Symbol name) { return rt::send(w, "GETPARAMVALUE"_sym, {rt::Value(name)}); };
    robot.on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        EXPECT_EQ(d.control("MCODE").text_value(), "ABCDEFGHIJ");
        // Passing through the rows changes nothing.
        d.type("\t\t");
        // Moving through the fields makes each edit take its text back as its value, which is
        // where a cut to the field width would show.
        EXPECT_EQ(rt::string_or_empty(value("MCODE"_sym)), "ABCDEFGHIJ");
        // The number is also compared as a number, so a version of it shortened to three digits
        // would be noticed.
        EXPECT_EQ(value("MQTY"_sym).as_long(), 123456);
        d.click("PUSHOKBUTTON");
    });
    EXPECT_TRUE(rt::is_true(rt::send(w, "SHOW"_sym)));
    EXPECT_EQ(rt::string_or_empty(value("MCODE"_sym)), "ABCDEFGHIJ");
}

TEST_F(ParamWindows, OnAScreenTheRowsTakeTheScreensFontAndScaleWithTheWindow) {
    // n = 8 x width / 800 without its fraction; 8 points below n = 8, else n - 2.
    const std::pair<int, int> sizes[] = {{640, 8}, {800, 6}, {1024, 8}, {1280, 10}, {1440, 12}, {1920, 17}};
    // At 1440 pixels, 8 x 1440 / 800 = 14.4 is cut to 14 and gives 12 points. At 640 the result is
    // 6, and the lower limit of 8 points applies. At 800 it is exactly 8, which gives 6.
    for (auto [width, points] : sizes) EXPECT_EQ(ui::formbase::scaled_control_points(width), points) << width;
    GOGLOBALCONST = rt::Value(rt::create("GLOBALCONSTCLASS"_sym));
    rt::assign(GOGLOBALCONST, "SCREENWIDTH"_sym, rt::Value(1280));
    rt::assign(GOGLOBALCONST, "SCREENHEIGHT"_sym, rt::Value(1024));
    // Both windows come from the same rows and differ only in the setting at the time of drawing,
    // so the unscaled one serves as the measure for the other.
    auto draw = [this] {
        rt::Value w = win("PARAMETERDATAWINDOW");
        add(w, {rt::Value(1), rt::Value(2), rt::Value("Month"), rt::Value(24), rt::Value("MMONTH"_sym), rt::Value(8)});
        add(w, {rt::Value(2), rt::Value(2), rt::Value("Transfer Discount Detail"), rt::Value(16), rt::Value("LD"_sym),
                rt::Value(), rt::Value(true), rt::Value(), rt::Value("TBCHECKBOX"_sym)});
        EXPECT_TRUE(rt::is_true(rt::send(w, "DRAWPARAM"_sym, {rt::Value("Export")})));
        return w;
    };
    // The setting is changed between the two calls because it takes effect while a window is
    // drawn; the plain window keeps its size after the switch.
    rt::assign(GOGLOBALCONST, "LSETRESOLUTION"_sym, rt::Value(false));
    rt::Value plain = draw();
    rt::assign(GOGLOBALCONST, "LSETRESOLUTION"_sym, rt::Value(true));
    rt::Value scaled = draw();
    // The window grows by 1280 / 800 across and 1024 / 600 down, and its
    // controls keep their places and sizes in proportion to its client area.
    const gui::Size from = as_window(plain)->client_size(), to = as_window(scaled)->client_size();
    // The multiplication comes first, so the integer division loses less. The month row makes the
    // plain window 280 wide, as in the specimen layout, which becomes 280 x 1280 / 800 = 448.
    EXPECT_EQ(as_window(scaled)->size().width, as_window(plain)->size().width * 1280 / 800);
    for (const char* name : {"TXT05000", "MMONTH", "LD", "PUSHOKBUTTON", "PUSHEXITBUTTON"}) {
        SCOPED_TRACE(name);
        // Controls are paired by name, so the comparison does not depend on the order in which
        // they were created.
        gui::CONTROL* pa = as_window(plain)->control(rt::Symbol(name));
        gui::CONTROL* pb = as_window(scaled)->control(rt::Symbol(name));
        ASSERT_TRUE(pa && pb);
        const gui::Rect a = pa->rect(), b = pb->rect();
        // Positions and sizes are whole pixels, while the proportion is not. A place may be off by
        // one pixel; a size may be off by two, since both its ends can be rounded.
        EXPECT_NEAR(b.x, a.x * to.width / double(from.width), 1);
        EXPECT_NEAR(b.y, a.y * to.height / double(from.height), 1);
        EXPECT_NEAR(b.width, a.width * to.width / double(from.width), 2);
        EXPECT_NEAR(b.height, a.height * to.height / double(from.height), 2);
        // Even with that rounding the control must not run over the right edge of the client area.
        EXPECT_LE(b.x + b.width, to.width);
        // One plain font at the screen's size: 10 points at 1280 pixels.
        gui::FontSpec f = gui::to_fontspec(pb->font());
        EXPECT_EQ(f.point_size, 10);
        EXPECT_FALSE(f.bold);
    }
    rt::send(plain, "DESTROY"_sym);
    rt::send(scaled, "DESTROY"_sym);
}

namespace {

// Two values alike: of one kind, arrays element by element, other values as `==`.
bool alike(const rt::Value& a, const rt::Value& b) {
    // Kinds are compared first, so a number and a text, or NIL and FALSE, do not count as alike.
    // That matters here, where a row left out must mean NIL and not something similar.
    if (a.kind() != b.kind()) return false;
    if (!a.is_array()) return rt::exact_equal(a, b);
    const rt::Array &x = a.array_value(), &y = b.array_value();
    if (x.size() != y.size()) return false;
    // Runtime arrays count from 1, so the last index is size() itself. Nested lists, such as a
    // combo box's pairs of text and value, are compared by recursion.
    for (size_t i = 1; i <= x.size(); ++i)
        if (!alike(x.get(i), y.get(i))) return false;
    return true;
}

// What a drawn window shows: per control its class, name, id, place,
// caption, value, styles and hyperlabel; then the window's size.
std::vector<std::string> drawn(const rt::Value& w) {
    std::vector<std::string> out;
    for (const rt::Value& c : rt::access(w, "MYCONTROLS"_sym).array_value()) {
        auto* ctl = dynamic_cast<gui::CONTROL*>(c.object_value());
        // An entry that is not a control has no place or style to report and is passed over.
        if (!ctl) continue;
        rt::Value label = rt::access(c, "HYPERLABEL"_sym);
        // Everything about a control goes into one line of text, so a failed comparison prints the
        // two lines and the difference can be read directly.
        out.push_back(ctl->class_name().name() + " " + ctl->name_symbol().name() + " " +
                      std::to_string(ctl->control_id()) + " " + std::to_string(ctl->origin().x) + "," +
                      std::to_string(ctl->origin().y) + " " + std::to_string(ctl->size().width) + "x" +
                      std::to_string(ctl->size().height) + " [" + ctl->caption() + "] " +
                      rt::string_or_text(rt::access(c, "VALUE"_sym)) + " " + std::to_string(ctl->style()) + " " +
                      rt::string_or_text(rt::access(label, "CAPTION"_sym)) + "/" +
                      rt::string_or_text(rt::access(label, "DESCRIPTION"_sym)));
    }
    gui::Size s = as_window(w)->size();
    // The size stands last, after the controls, so the list is one longer than the number of
    // controls it describes.
    out.push_back(std::to_string(s.width) + "x" + std::to_string(s.height));
    return out;
}

}  // namespace

// The named rows give the window the rows, controls, names and values the
// fourteen positional arguments gave it: every field once, with the ones
// left out meaning what NIL means.
TEST_F(ParamWindows, NamedRowsBuildWhatPositionalRowsBuilt) {
    using core::ParamKind;
    using V = rt::Value;
    // Both windows get the same two specification objects, so comparing the rows' FIELDSPEC values
    // does not depend on how two separate objects would compare.
    const V code_spec = spec("FIELDSPEC", {gui::make_hyperlabel("MPCODE"_sym), V("C"), V(6), V(0)});
    const V qty_spec = spec("FIELDSPEC", {gui::make_hyperlabel("MQTY"_sym), V("N"), V(5), V(0)});
    const V series(rt::Array{V(rt::Array{V("Sales Invoice"), V("rS")}), V(rt::Array{V("Sales Return "), V("rR")})});
    const V kinds(rt::Array{V("C"), V("D")});
    const int32_t day = rt::ymd_to_day(2026, 4, 1);
    auto target_v = V(target());

    rt::Value positional = win();
    // The rows are chosen to use each argument at least once: a row without position or name, rows
    // between lines, a number of extra lines with a fraction, an insertion at position 1, an
    // actual class and help texts.
    const std::vector<std::vector<V>> rows = {
        {V(1), V(2), V("Party Code"), V(12), V("MPCODE"_sym), V(6), V("A01"), code_spec},
        {V(), V(), V("Party  Name :")},
        {V(2.5), V(30), V("Series :"), V(8), V("MSR"_sym), V(20), V("rR"), V(), V("TBCOMBOBOX"_sym), series},
        {V(3), V(2), V("Ask"), V(), V("MASK"_sym), V(4), V("N"), V(), V("TBCOMBOBOX"_sym)},
        {V(4), V(2), V("Qty"), V(5), V("MQTY"_sym), V(5), V(12), qty_spec, V("TBSINGLELINEEDIT"_sym), V(false)},
        {V(5), V(2), V("Free"), V(8), V("R1"_sym), V(0), V(false), V(), V("TBRADIOBUTTON"_sym)},
        {V(6), V(2), V("Paid"), V(8), V("R2"_sym), V(0), V(true), V(), V("TBRADIOBUTTON"_sym)},
        {V(5), V(1), V("Kind"), V(20), V("MKIND"_sym), V(0), V(), V(), V("TBRADIOBUTTONGROUP"_sym), kinds},
        {V(7), V(2), V("Print Bill"), V(12), V("LPRINT"_sym), V(), V(true), V(), V("TBCHECKBOX"_sym), V(true)},
        {V(8), V(2), V("&Series..."), V(11), V("PBSERIES"_sym), V(0), V(), V(), V("TBPUSHBUTTON"_sym), V(), V(), V(),
         V(), V(", Series")},
        {V(9), V(2), V("From :"), V(), V("MDATEFROM"_sym), V(10), V::date(day), V(), V("TBSINGLELINEEDIT"_sym), V(),
         V(), V(), V("TBDATESLE"_sym), V("Date Range")},
        {V(0.5), V(1), V("Range"), V(16), V("MRANGE"_sym), V(30), V(), V(), V("TBGROUPBOX"_sym), V(), V(1.1), V(1)},
        {V(10), V(2), V(" 1. 10+1"), V(30), V("Sch1"), V(0), V(), V(), V("TBFIXEDTEXT"_sym)},
    };
    // The shorter rows are filled with NIL up to fourteen arguments.
    for (const std::vector<V>& r : rows) add(positional, r);

    rt::Value named = win();
    // Fields left out here correspond to more than one spelling above. A missing column lands
    // where an explicit 2 does, as in the row "Ask", and a missing field width stands for 0 in
    // some rows and for NIL in the print row.
    core::add_param_rows(
        named,
        {{.row = 1,
          .col = 2,
          .caption = "Party Code",
          .caption_width = 12,
          .field = "MPCODE"_sym,
          .field_width = 6,
          .value = V("A01"),
          .spec = code_spec},
         {.caption = "Party  Name :"},
         {.row = 2.5,
          .col = 30,
          .caption = "Series :",
          .caption_width = 8,
          .field = "MSR"_sym,
          .field_width = 20,
          .value = V("rR"),
          .kind = ParamKind::ComboBox,
          .extra = series},
         {.row = 3, .caption = "Ask", .field = "MASK"_sym, .field_width = 4, .value = V("N"), .kind = ParamKind::ComboBox},
         {.row = 4,
          .caption = "Qty",
          .caption_width = 5,
          .field = "MQTY"_sym,
          .field_width = 5,
          .value = V(12),
          .spec = qty_spec,
          .kind = ParamKind::Edit,
          .extra = V(false)},
         {.row = 5,
          .caption = "Free",
          .caption_width = 8,
          .field = "R1"_sym,
          .value = V(false),
          .kind = ParamKind::RadioButton},
         {.row = 6,
          .caption = "Paid",
          .caption_width = 8,
          .field = "R2"_sym,
          .value = V(true),
          .kind = ParamKind::RadioButton},
         {.row = 5,
          .col = 1,
          .caption = "Kind",
          .caption_width = 20,
          .field = "MKIND"_sym,
          .kind = ParamKind::RadioGroup,
          .extra = kinds},
         {.row = 7,
          .caption = "Print Bill",
          .caption_width = 12,
          .field = "LPRINT"_sym,
          .value = V(true),
          .kind = ParamKind::CheckBox,
          .extra = V(true)},
         {.row = 8,
          .caption = "&Series...",
          .caption_width = 11,
          .field = "PBSERIES"_sym,
          .kind = ParamKind::PushButton,
          .help = ", Series"},
         {.row = 9,
          .caption = "From :",
          .field = "MDATEFROM"_sym,
          .field_width = 10,
          .value = V::date(day),
          .kind = ParamKind::Edit,
          .actual = "TBDATESLE"_sym,
          .help = "Date Range"},
         {.row = 0.5,
          .col = 1,
          .caption = "Range",
          .caption_width = 16,
          .field = "MRANGE"_sym,
          .field_width = 30,
          .kind = ParamKind::GroupBox,
          .extra_lines = 1.1,
          .position = 1},
         {.row = 10, .caption = " 1. 10+1", .caption_width = 30, .field = V("Sch1"), .kind = ParamKind::Text}});

    // The rows, field by field.
    const rt::Array a = rt::access(positional, "PARAMARR"_sym).array_value();
    const rt::Array b = rt::access(named, "PARAMARR"_sym).array_value();
    // Both lengths are asserted before the loop, since it uses one index for both lists.
    ASSERT_EQ(a.size(), rows.size());
    ASSERT_EQ(b.size(), a.size());
    for (size_t i = 1; i <= a.size(); ++i) {
        const ui::PARAMETERCONTROL& x = row(positional, i);
        const ui::PARAMETERCONTROL& y = row(named, i);
        // The positions and widths are compared in pixels, after conversion, so different
        // arguments that lead to the same place would pass here.
        EXPECT_EQ(x.ROW, y.ROW) << i;
        EXPECT_EQ(x.COL, y.COL) << i;
        EXPECT_EQ(x.CAPTIONWIDTH, y.CAPTIONWIDTH) << i;
        EXPECT_EQ(x.SYMFIELDWIDTH, y.SYMFIELDWIDTH) << i;
        EXPECT_EQ(x.NEXTRALINES, y.NEXTRALINES) << i;
        EXPECT_EQ(x.LASTROW, y.LASTROW) << i;
        EXPECT_EQ(x.LASTCOL, y.LASTCOL) << i;
        // The remaining fields hold values of varying kinds, so they go through alike(), with a
        // label that tells which field of the row differed.
        for (auto [vx, vy, what] : {std::tuple{x.CAPTION, y.CAPTION, "caption"},
                                    {x.SYMFIELD, y.SYMFIELD, "field"},
                                    {x.DEFAULTVAL, y.DEFAULTVAL, "default"},
                                    {x.FIELDSPEC, y.FIELDSPEC, "spec"},
                                    {x.SYMCLASS, y.SYMCLASS, "kind"},
                                    {x.UEXTRA, y.UEXTRA, "extra"},
                                    {x.SYMACTUALCLASS, y.SYMACTUALCLASS, "actual"},
                                    {x.CHELPCONTEXT, y.CHELPCONTEXT, "help"}})
            EXPECT_TRUE(alike(vx, vy)) << i << " " << what;
    }
    // A few rows as they must stand, so that both cannot be wrong alike.
    EXPECT_EQ(row(named, 1).SYMCLASS.symbol_value(), "TBGROUPBOX"_sym);        // inserted first
    EXPECT_EQ(row(named, 3).SYMFIELD.symbol_value(), "TBFIXEDTEXT00001"_sym);  // one row before it
    // The name was numbered when its row was added, with one row in front of it. The group box
    // inserted later moved the row to third place but did not rename it.
    EXPECT_TRUE(row(named, 13).SYMFIELD.is_string());                          // a name given as text stays text
    EXPECT_EQ(row(named, 5).CAPTIONWIDTH, 22);                                 // the caption's length, 3 columns
    // The kind of this row is a plain edit; the date class is kept separately as the class to
    // create.
    EXPECT_EQ(row(named, 12).SYMACTUALCLASS.symbol_value(), "TBDATESLE"_sym);
    EXPECT_EQ(rt::access(named, "MAXROW"_sym).as_long(), rt::access(positional, "MAXROW"_sym).as_long());
    EXPECT_EQ(rt::access(named, "MAXCOL"_sym).as_long(), rt::access(positional, "MAXCOL"_sym).as_long());

    // Drawn: the same controls, names, ids, places and values.
    for (const V& w : {positional, named}) rt::send(w, "DRAWPARAM"_sym, {V("Named Rows"), V(), target_v});
    // Taken after both windows are drawn, because the controls and their ids do not exist before
    // that.
    const std::vector<std::string> want = drawn(positional);
    EXPECT_EQ(drawn(named), want);
    // There are more lines than rows, since an edit's caption is a control of its own and the
    // buttons and the size add further lines. Without this check two empty lists would pass as
    // equal.
    EXPECT_GT(want.size(), rows.size());
    EXPECT_EQ(rt::string_or_text(rt::send(named, "GETPARAMVALUE"_sym, {V("MPCODE"_sym)})), "A01");
    // The date edit answers with a date rather than its text, so the day number comes back
    // unchanged.
    EXPECT_EQ(rt::send(named, "GETPARAMVALUE"_sym, {V("MDATEFROM"_sym)}).date_value(), day);
    // The combo box answers the value of the entry, not the text "Sales Return " that it shows.
    EXPECT_EQ(rt::string_or_text(rt::send(named, "GETPARAMVALUE"_sym, {V("MSR"_sym)})), "rR");
    // The control drawn is of the actual class, although the row's kind says edit.
    EXPECT_TRUE(is_a_class(rt::send(named, "GETCONTROL"_sym, {V("MDATEFROM"_sym)}), "TBDATESLE"));
    rt::send(positional, "DESTROY"_sym);
    rt::send(named, "DESTROY"_sym);
}

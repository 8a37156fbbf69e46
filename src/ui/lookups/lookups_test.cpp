// The list over rows held in memory and the lookup edit that opens it as
// its pick list, driven through the robot: the plain list's toolbar, size
// and quick search; the edit's list opened by typing, F4 and the drop
// button, rows picked by Enter and double click, Esc keeping the old value,
// and a text that is no key keeping the focus.
#include <gtest/gtest.h>

#include "core/testkit.h"
#include "core/testtables.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/edit.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/framework/dialogwin.h"
#include "ui/grid/browser.h"
#include "ui/lookups/arraysle.h"
#include "ui/lookups/arraytable.h"
#include "ui/lookups/names.cls.h"
#include "ui/testkit.h"
#include "ui/windecl.h"

namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using namespace uitest;
using gui::test::kAlt;

namespace {

rt::Value row(const char* name, const char* code) { return rt::Value(rt::Array{rt::Value(name), rt::Value(code)}); }

// Fruit names and codes, in name order.
rt::Value fruit_server() {
    rt::Array structure{rt::Value(rt::Array{rt::Value("NAME"), rt::Value("C"), rt::Value(10), rt::Value(0)}),
                        rt::Value(rt::Array{rt::Value("CODE"), rt::Value("C"), rt::Value(4), rt::Value(0)})};
    rt::Array rows{row("APPLE", "F1"), row("APRICOT", "F2"), row("BANANA", "F3"), row("BERRY", "F4"),
                   row("CHERRY", "F5")};
    rt::Value s(rt::create("BARRAYSERVER"_sym, {rt::Value(structure), rt::Value(rows)}));
    rt::Value order = rt::send(s, "CREATEORDER"_sym, {rt::Value("NAME")});
    rt::send(s, "SETORDER"_sym, {order});
    rt::send(s, "GOTOP"_sym);
    return s;
}

rt::Value name_spec() {
    return rt::Value(
        rt::create("FIELDSPEC"_sym, {gui::make_hyperlabel("NAME"_sym), rt::Value("C"), rt::Value(10), rt::Value(0)}));
}

// An order form with a fruit picked from the array and a quantity; its
// handlers note what the edit reports.
class FRUITWIN : public ui::TBDATAWINDOW {
    RT_CLASS(FRUITWIN)
public:
    rt::Value server;
    std::vector<std::string> heard;
    bool refuse = false;
    bool fail = false;
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        server = a[2].is_object() ? a[2] : fruit_server();
        rt::Value edit = ui::control(*this, "ODCFRUIT"_sym);
        // A fourth argument FALSE: the edit gets no field spec.
        if (!(a[3].is_logical() && !a[3].logical_value())) rt::assign(edit, "FIELDSPEC"_sym, name_spec());
        rt::assign(edit, "TBINDEXORD"_sym, rt::Value(1));
        rt::send(edit, "CREATETABLE"_sym, {rt::Value(), server});
        finish(kWindow, {a[0], a[1]});
        return rt::Value();
    }
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override {
        auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
        if (f && f->gotfocus) return rt::Value();
        ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
        return LASTCONTROLVALIDATION({f ? f->control : rt::Value(), rt::Value(false), rt::Value(this)});
    }
    rt::Value VALID_FRUIT(rt::Args a) {
        heard.push_back("valid " + rt::string_or_text(a[0]));
        if (fail) throw rt::Error::make(rt::EG_ARG, "TbSLEValid_FRUIT", "price list missing");
        return rt::Value(!refuse);
    }
    rt::Value PICKED_FRUIT(rt::Args a) {
        heard.push_back("picked " + rt::string_or_text(a[0]));
        return rt::Value(true);
    }

    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCFRUIT", &lkc::EMPTYTBTABLEBARRAYSLE, gui::ControlKind::Edit, "", {40, 4, 80, 12}, 0, "Fruit"},
        {101, "ODCQTY", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 20, 40, 12}, 0, "Qty"},
    };
    static constexpr ui::WindowDecl kWindow{"FruitWin", {0, 0, 200, 60}, "Fruit Order", {"MS Shell Dlg", 8}, kControls};
};

const rt::Class& FRUITWIN::static_class() {
    using W = FRUITWIN;
    static const rt::Class& c = ui::window_class<W>("FRUITWIN", ui::TBDATAWINDOW::static_class(), kWindow)
                                    .method("TbSLEValid_FRUIT", &W::VALID_FRUIT)
                                    .method("TbSLECellDoubleClick_FRUIT", &W::PICKED_FRUIT)
                                    .build();
    return c;
}

// A lookup of customer codes that loads its rows from the customer table
// as the user searches: NARRAYROWS rows from the searched text on.
class CODELOOKUP : public ui::EMPTYTBTABLEBARRAYSLE {
    RT_CLASS(CODELOOKUP)
public:
    std::vector<std::string> loads;
    bool loads_rows() const override { return true; }
    rt::Value GETDATA(rt::Args a) override {
        ui::TBTABLEBARRAY* t = table();
        auto* arr = ui::as<gui::BARRAYSERVER>(OSERVER);
        if (!t || !arr || !t->ODBF.is_object()) return rt::Value(true);
        std::string from = rt::string_or_text(a[0]);
        while (!from.empty() && from.back() == ' ') from.pop_back();
        loads.push_back(from + "/" + std::to_string(NARRAYROWS));
        rt::Value db = t->ODBF;
        rt::send(db, "SEEK"_sym, {rt::Value(from), rt::Value(true)});
        rt::Array rows;
        while (!rt::is_true(rt::access(db, "EOF"_sym)) && static_cast<int>(rows.size()) < NARRAYROWS) {
            rows.add(rt::Value(rt::Array{rt::send(db, "FIELDGET"_sym, {rt::Value("CODE"_sym)}),
                                         rt::send(db, "FIELDGET"_sym, {rt::Value("CUNAME"_sym)})}));
            rt::send(db, "SKIP"_sym, {rt::Value(1)});
        }
        arr->use(rows);
        arr->go_top();
        return rt::Value(true);
    }
};
const rt::Class& CODELOOKUP::static_class() {
    static const rt::Class& c =
        rt::ClassDef<CODELOOKUP>("CODELOOKUP", ui::EMPTYTBTABLEBARRAYSLE::static_class()).creatable().build();
    return c;
}

// The lookup's class as the rows name it: by a constant of its name.
const rt::Symbol& codelookup_class() { return "CODELOOKUP"_sym; }

// A window that picks a customer by code from the customer table.
class CUSTPICKWIN : public ui::TBDATAWINDOW {
    RT_CLASS(CUSTPICKWIN)
public:
    rt::Value table;
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        table = a[2];
        rt::Value edit = ui::control(*this, "ODCCUST"_sym);
        rt::assign(edit, "FIELDSPEC"_sym,
                   rt::Value(rt::create("FIELDSPEC"_sym, {gui::make_hyperlabel("CODE"_sym), rt::Value("C"),
                                                          rt::Value(6), rt::Value(0)})));
        rt::Array structure{rt::Value(rt::Array{rt::Value("CODE"), rt::Value("C"), rt::Value(6), rt::Value(0)}),
                            rt::Value(rt::Array{rt::Value("NAME"), rt::Value("C"), rt::Value(30), rt::Value(0)})};
        rt::Value rows(rt::create("BARRAYSERVER"_sym, {rt::Value(structure), rt::Value(rt::Array())}));
        rt::send(edit, "CREATETABLE"_sym, {rt::Value(), rows, rt::Value(), table});
        finish(kWindow, {a[0], a[1]});
        return rt::Value();
    }
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override {
        auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
        if (f && f->gotfocus) return rt::Value();
        ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
        return LASTCONTROLVALIDATION({f ? f->control : rt::Value(), rt::Value(false), rt::Value(this)});
    }
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCCUST", &codelookup_class, gui::ControlKind::Edit, "", {40, 4, 60, 12}, 0, "Customer"},
        {101, "ODCQTY", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 20, 40, 12}, 0, "Qty"},
    };
    static constexpr ui::WindowDecl kWindow{"CustPickWin", {0, 0, 200, 60}, "Customer", {"MS Shell Dlg", 8}, kControls};
};
const rt::Class& CUSTPICKWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<CUSTPICKWIN>("CUSTPICKWIN", ui::TBDATAWINDOW::static_class(), CUSTPICKWIN::kWindow).build();
    return c;
}

// Two fruit lookups in a row and a quantity: Enter in the first, with its
// extra Tab armed, passes over the second.
class TWOFRUITWIN : public ui::TBDATAWINDOW {
    RT_CLASS(TWOFRUITWIN)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        rt::Value rows = fruit_server();
        for (rt::Symbol m : {"ODCFIRST"_sym, "ODCSECOND"_sym}) {
            rt::Value edit = ui::control(*this, m);
            rt::assign(edit, "FIELDSPEC"_sym, name_spec());
            rt::send(edit, "CREATETABLE"_sym, {rt::Value(), rows});
        }
        finish(kWindow, {a[0], a[1]});
        return rt::Value();
    }
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override {
        auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
        if (f && f->gotfocus) return rt::Value();
        ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
        return LASTCONTROLVALIDATION({f ? f->control : rt::Value(), rt::Value(false), rt::Value(this)});
    }
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCFIRST", &lkc::EMPTYTBTABLEBARRAYSLE, gui::ControlKind::Edit, "", {40, 4, 80, 12}, 0, "First"},
        {101, "ODCSECOND", &lkc::EMPTYTBTABLEBARRAYSLE, gui::ControlKind::Edit, "", {40, 20, 80, 12}, 0, "Second"},
        {102, "ODCQTY", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 36, 40, 12}, 0, "Qty"},
    };
    static constexpr ui::WindowDecl kWindow{"TwoFruitWin", {0, 0, 200, 60}, "Fruits", {"MS Shell Dlg", 8}, kControls};
};
const rt::Class& TWOFRUITWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<TWOFRUITWIN>("TWOFRUITWIN", ui::TBDATAWINDOW::static_class(), TWOFRUITWIN::kWindow).build();
    return c;
}

// A modeless dialog with a fruit lookup: the dialog checks the edit through
// its field spec.
class FRUITDLG : public ui::TBDIALOGWINDOW {
    RT_CLASS(FRUITDLG)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a, false);
        rt::Value edit = ui::control(*this, "ODCFRUIT"_sym);
        rt::assign(edit, "FIELDSPEC"_sym, name_spec());
        rt::send(edit, "CREATETABLE"_sym, {rt::Value(), fruit_server()});
        finish(kWindow, a);
        return rt::Value();
    }
    static constexpr ui::ControlDecl kControls[] = {
        {101, "ODCFRUIT", &lkc::EMPTYTBTABLEBARRAYSLE, gui::ControlKind::Edit, "", {10, 10, 80, 12}, 0, "Fruit"},
        {102, "ODCQTY", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {10, 30, 60, 12}, 0, "Qty"},
    };
    static constexpr ui::WindowDecl kWindow{"FruitDlg", {0, 0, 120, 60}, "Fruit", {"MS Shell Dlg", 8}, kControls};
};
const rt::Class& FRUITDLG::static_class() {
    static const rt::Class& c =
        ui::window_class<FRUITDLG>("FRUITDLG", ui::TBDIALOGWINDOW::static_class(), FRUITDLG::kWindow).build();
    return c;
}

// An entry form that notes the server it was given and how it was shown.
class FRUITFORM : public ui::TBDATAWINDOW {
    RT_CLASS(FRUITFORM)
public:
    rt::Value server_given, list_given;
    std::string shown;
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        server_given = a[2];
        list_given = a[3];
        finish(kWindow, {a[0], a[1]});
        return rt::Value();
    }
    rt::Value TBDISPLAY(rt::Args a) {
        shown = std::string(rt::is_true(a[0])   ? "append"
                            : rt::is_true(a[1]) ? "remove"
                                                : "modify") +
                " " + std::to_string(a[2].as_long());
        rt::send(*this, "SHOW"_sym);
        return rt::Value(true);
    }
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCNAME", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 4, 80, 12}, 0, "Name"},
    };
    static constexpr ui::WindowDecl kWindow{"FruitForm", {0, 0, 150, 40}, "Fruit", {"MS Shell Dlg", 8}, kControls};
};
const rt::Class& FRUITFORM::static_class() {
    static const rt::Class& c =
        ui::window_class<FRUITFORM>("FRUITFORM", ui::TBDATAWINDOW::static_class(), FRUITFORM::kWindow)
            .method("TBDISPLAY", &FRUITFORM::TBDISPLAY)
            .build();
    return c;
}

// The event target of a parameter window: notes the fruit it was asked
// about and refuses CHERRY.
class FRUITTARGET : public rt::Object {
    RT_CLASS(FRUITTARGET)
public:
    std::vector<std::string> asked;
};
const rt::Class& FRUITTARGET::static_class() {
    using T = FRUITTARGET;
    static const rt::Class& c =
        rt::ClassDef<T>("FRUITTARGET")
            .creatable()
            .method("TbSLEValid_MFRUIT", std::function<rt::Value(T&, rt::Args)>([](T& t, rt::Args a) {
                        std::string v = rt::string_or_text(a[0]);
                        t.asked.push_back(v.substr(0, v.find(' ')));
                        return rt::Value(v.rfind("CHERRY", 0) != 0);
                    }))
            .build();
    return c;
}

class ArrayLists : public UiFixture {
protected:
    ArrayLists() {
        FRUITWIN::static_class();
        FRUITDLG::static_class();
        TWOFRUITWIN::static_class();
        FRUITFORM::static_class();
        FRUITTARGET::static_class();
        CODELOOKUP::static_class();
        CUSTPICKWIN::static_class();
    }
    void SetUp() override {
        GOGLOBALCONST = rt::Value(rt::create("GLOBALCONSTCLASS"_sym));
        rt::assign(GOGLOBALCONST, "LSETRESOLUTION"_sym, rt::Value(false));
    }
};

std::string buttons(ui::TBTABLE& l) {
    std::string s;
    for (const rt::Value& b : l.ATBBUTTONS) {
        gui::Element* e = ui::as<gui::Element>(b);
        s += (s.empty() ? "" : " ") + (e ? e->name_symbol().name() : std::string("|"));
    }
    return s;
}

std::string current_name(const rt::Value& server) {
    return rt::string_or_empty(rt::send(server, "FIELDGET"_sym, {rt::Value("NAME"_sym)}));
}

// ---- the plain list ------------------------------------------------------------------------

TEST_F(ArrayLists, APlainListShowsTheArrayWithItsToolbarAndSearches) {
    rt::Value s = fruit_server();
    auto list = make<ui::TBTABLEBARRAY>(
        "TBTABLEBARRAY", {rt::Value(), rt::Value(), s, rt::Value(rt::Array{rt::Value(true), rt::Value(true)})});
    rt::send(*list, "SHOW"_sym);
    EXPECT_EQ(list->caption(), "Data List");
    EXPECT_EQ(gui::label_parts(list->hyperlabel()).name, "TBTABLEBARRAY"_sym);
    EXPECT_EQ(buttons(*list), "TBADD TBMODIFY TBREMOVE TBVIEW TBPRINT TBEXIT | TBORDER TBSEARCH TBSELECT");
    EXPECT_GE(list->size().width, 9 * list->TBTBWIDTH + 60);
    ui::TBBROWSER* g = list->grid();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->shown_texts().size(), 5u);
    EXPECT_EQ(g->shown_texts()[2][0].substr(0, 6), "BANANA");

    // The search follows the typed text; a unique start completes the key.
    Dialog d = drive(*list);
    rt::send(*g, "SETFOCUS"_sym);
    d.type("B");
    EXPECT_EQ(current_name(s), "BANANA");
    EXPECT_EQ(list->search_value(), "B");
    d.type("E");
    EXPECT_EQ(current_name(s), "BERRY");
    EXPECT_EQ(list->search_value(), "BERRY");
    // A letter that starts no key is refused.
    d.type("Z");
    EXPECT_EQ(list->search_value(), "BERRY");
    EXPECT_EQ(current_name(s), "BERRY");
    // Esc closes the list.
    d.type("\x1b");
    robot.run_until_idle();
    EXPECT_FALSE(list->alive());
}

TEST_F(ArrayLists, ThePlainListsSizeAndToolbarFollowItsRights) {
    rt::Value s = fruit_server();
    auto list = make<ui::TBTABLEBARRAY>("TBTABLEBARRAY", {rt::Value(), rt::Value(), s, rt::Value()});
    rt::send(*list, "POSTINIT"_sym,
             {rt::Value(), rt::Value(), s, rt::Value(), rt::Value(200), rt::Value(), rt::Value(), rt::Value(),
              rt::Value(), rt::Value(false), rt::Value(false), rt::Value(false), rt::Value(false)});
    rt::send(*list, "SHOW"_sym);
    // Without Add, Modify and Remove there is no View button either.
    EXPECT_EQ(buttons(*list), "TBEXIT | TBORDER TBSEARCH");
    EXPECT_EQ(list->size().width, 9 * list->TBTBWIDTH + 60);
    // Alt+A without the Add right is no command; Alt+X closes.
    Dialog d = drive(*list);
    rt::send(*list->grid(), "SETFOCUS"_sym);
    d.key('A', kAlt);
    EXPECT_TRUE(list->alive());
    d.key('X', kAlt);
    robot.run_until_idle();
    EXPECT_FALSE(list->alive());
}

TEST_F(ArrayLists, TheEntryFormWorksOnTheTableBehindTheRows) {
    rt::Value s = fruit_server();
    auto list = make<ui::TBTABLEBARRAY>("TBTABLEBARRAY", {rt::Value(), rt::Value(), s, rt::Value()});
    // The table behind the rows (any server object stands for it here).
    rt::Value table = fruit_server();
    list->ODBF = table;
    rt::assign(rt::Value(list.get()), "SYMFORMCLASS"_sym, rt::Value("FRUITFORM"_sym));
    rt::send(*list, "SHOW"_sym);
    Dialog d = drive(*list);
    rt::send(*list->grid(), "SETFOCUS"_sym);
    d.key(gui::VK_DOWN);
    d.key('M', kAlt);
    auto* form = ui::as<FRUITFORM>(list->TBWINDOW);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->server_given.object_value(), table.object_value());
    EXPECT_EQ(form->list_given.object_value(), list.get());
    EXPECT_EQ(form->shown, "modify 2");
    EXPECT_FALSE(list->visible());
    // While the form is open the list stays.
    EXPECT_FALSE(rt::is_true(rt::send(*list, "TBEXIT"_sym)));
    EXPECT_TRUE(list->alive());
    // The form done, the list comes back; then it closes, and the form with it.
    rt::send(*form, "HIDE"_sym);
    rt::send(*list, "TBDISPLAY"_sym);
    EXPECT_TRUE(list->visible());
    EXPECT_TRUE(rt::is_true(rt::send(*list, "TBEXIT"_sym)));
    EXPECT_FALSE(list->alive());
    EXPECT_FALSE(form->alive());
}

TEST_F(ArrayLists, TabCompletesTheSearchAndBackspaceTakesItBack) {
    rt::Value s = fruit_server();
    auto list = make<ui::TBTABLEBARRAY>(
        "TBTABLEBARRAY", {rt::Value(), rt::Value(), s, rt::Value(rt::Array{rt::Value(true), rt::Value(false)})});
    rt::send(*list, "SHOW"_sym);
    Dialog d = drive(*list);
    rt::send(*list->grid(), "SETFOCUS"_sym);
    d.type("A");
    EXPECT_EQ(list->search_value(), "A");
    // Tab takes the current row's key whole.
    d.key(gui::VK_TAB);
    EXPECT_EQ(list->search_value(), "APPLE");
    // Backspace goes back to what was typed, then one letter less.
    d.type("\b");
    EXPECT_EQ(list->search_value(), "A");
    d.type("\b");
    EXPECT_EQ(list->search_value(), "");
    d.type("\b");
    EXPECT_EQ(list->search_value(), "");
    // F2 on a column not editable by F2 says so and changes nothing.
    list->LF2EDITALLOWED = true;
    robot.answer_box(Match::any().text("This Column is Not Editable"), gui::test::Box::Ok);
    rt::send(*list, "TBF2EDIT"_sym);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_FALSE(list->grid()->editable);
    rt::send(*list, "TBEXIT"_sym);
}

// ---- the lookup edit -------------------------------------------------------------------------

struct Form {
    rt::Ref<FRUITWIN> win;
    ui::TBTABLEBARRAYSLE* edit = nullptr;
    ui::TBTABLEBARRAY* list = nullptr;
};

class Lookups : public ArrayLists {
protected:
    Form open() {
        Form f;
        f.win = make<FRUITWIN>("FRUITWIN");
        rt::send(*f.win, "SHOW"_sym);
        f.edit = ui::as<ui::TBTABLEBARRAYSLE>(ui::control(*f.win, "ODCFRUIT"_sym));
        f.list = f.edit ? f.edit->table() : nullptr;
        robot.run_until_idle();
        return f;
    }
    void TearDown() override {
        for (gui::WINDOW* w : gui::model().top_windows())
            if (w->alive()) rt::send(*w, "DESTROY"_sym);
        ArrayLists::TearDown();
    }
    static std::string value_of(ui::TBTABLEBARRAYSLE* e) {
        return rt::string_or_text(rt::access(rt::Value(e), "VALUE"_sym));
    }
};

TEST_F(Lookups, TypingOpensThePickListAndEnterTakesTheRow) {
    Form f = open();
    ASSERT_TRUE(f.edit && f.list);
    EXPECT_EQ(rt::string_or_text(rt::access(rt::Value(f.edit), "TOOLTIPTEXT"_sym)), "Use F4 To View List");
    Dialog d = drive(*f.win);
    d.set("FRUIT", "B");
    ASSERT_TRUE(f.list->visible());
    // The list hangs under the edit without caption bar and searches on.
    EXPECT_EQ(buttons(*f.list), "TBADD TBMODIFY TBREMOVE TBVIEW TBPRINT TBEXIT | TBSEARCH TBSELECT");
    EXPECT_EQ(f.list->search_value(), "B");
    Dialog l = drive(*f.list);
    l.type("E");
    EXPECT_EQ(current_name(f.edit->OSERVER), "BERRY");
    l.type("\r");
    robot.run_until_idle();
    EXPECT_FALSE(f.list->visible());
    EXPECT_EQ(value_of(f.edit).substr(0, 5), "BERRY");
    // Enter moved the entry on past the edit, which found its value valid.
    EXPECT_EQ(d.focus_name(), "QTY");
    ASSERT_FALSE(f.win->heard.empty());
    EXPECT_EQ(f.win->heard.back().substr(0, 11), "valid BERRY");
}

TEST_F(Lookups, EscKeepsTheOldValueAndAltSTakesTheRowForTheEdit) {
    Form f = open();
    ASSERT_TRUE(f.edit && f.list);
    Dialog d = drive(*f.win);
    // The first letter opens the list, which takes the rest of the typing
    // and completes a key only one row starts with.
    d.set("FRUIT", "BA");
    ASSERT_TRUE(f.list->visible());
    EXPECT_EQ(f.list->search_value(), "BANANA");
    drive(*f.list).type("\x1b");
    EXPECT_EQ(value_of(f.edit).substr(0, 6), "BANANA");
    // F4 opens the list on the value; moving and Esc leave the value alone.
    d.focus("FRUIT");
    d.key(gui::VK_F4);
    robot.run_until_idle();
    ASSERT_TRUE(f.list->visible());
    EXPECT_EQ(current_name(f.edit->OSERVER), "BANANA");
    Dialog l = drive(*f.list);
    l.key(gui::VK_UP);
    EXPECT_EQ(current_name(f.edit->OSERVER), "APRICOT");
    l.type("\x1b");
    robot.run_until_idle();
    EXPECT_FALSE(f.list->visible());
    EXPECT_EQ(value_of(f.edit).substr(0, 6), "BANANA");
    // The drop button opens it too; Alt+S picks the row and tells the form.
    d.click_edit_button("FRUIT");
    robot.run_until_idle();
    ASSERT_TRUE(f.list->visible());
    rt::send(f.edit->OSERVER, "GOTOP"_sym);
    drive(*f.list).key('S', kAlt);
    robot.run_until_idle();
    EXPECT_FALSE(f.list->visible());
    EXPECT_EQ(value_of(f.edit).substr(0, 5), "APPLE");
    // The form heard of the pick while the edit still held its value, then
    // the edit, left by the Enter the pick sends, found APPLE valid.
    std::vector<std::string> heard;
    for (const std::string& h : f.win->heard) heard.push_back(h.substr(0, h.find_first_of(" _", 7)));
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[heard.size() - 2], "picked BANANA");
    EXPECT_EQ(heard.back(), "valid APPLE");
    EXPECT_EQ(d.focus_name(), "QTY");
    // The picked row stays the edit's row.
    rt::send(f.edit->OSERVER, "GOBOTTOM"_sym);
    EXPECT_EQ(rt::string_or_text(rt::send(rt::Value(f.edit), "FIELDGET"_sym, {rt::Value("CODE"_sym)})), "F1");
}

TEST_F(Lookups, ATextThatIsNoKeyKeepsTheFocusAndOpensTheList) {
    Form f = open();
    ASSERT_TRUE(f.edit && f.list);
    f.edit->CALLWINDOW = false;
    Dialog d = drive(*f.win);
    d.set("FRUIT", "BANANAS");
    d.type("\t");
    robot.run_until_idle();
    // The text stays, the list shows the nearest rows and the focus is in it.
    EXPECT_EQ(f.edit->text_value().substr(0, 7), "BANANAS");
    EXPECT_TRUE(f.list->visible());
    drive(*f.list).type("\x1b");
    robot.run_until_idle();
    EXPECT_EQ(value_of(f.edit).substr(0, 7), "BANANAS");
    EXPECT_EQ(d.focus_name(), "FRUIT");
    // A key the form's handler refuses keeps the focus too; blank passes.
    f.win->refuse = true;
    d.set("FRUIT", "APPLE");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "FRUIT");
    f.win->refuse = false;
    d.set("FRUIT", "");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "QTY");
}

TEST_F(Lookups, AnEditWithoutFieldSpecSaysSoAndStillWorks) {
    robot.answer_box(Match::any().text("FieldSpec Required"), gui::test::Box::Ok);
    auto w = make<FRUITWIN>("FRUITWIN", {rt::Value(), rt::Value(), rt::Value(), rt::Value(false)});
    EXPECT_TRUE(robot.all_expectations_met());
    auto* e = ui::as<ui::TBTABLEBARRAYSLE>(ui::control(*w, "ODCFRUIT"_sym));
    ASSERT_TRUE(e && e->table());
}

TEST_F(Lookups, WhatOpensTheList) {
    Form f = open();
    ASSERT_TRUE(f.edit && f.list);
    Dialog d = drive(*f.win);
    auto close_list = [&] {
        if (f.list->visible()) drive(*f.list).type("\x1b");
        robot.run_until_idle();
    };
    // Only a letter opens it when digits are left to the edit.
    f.edit->CALLWINDOWONLYONALPHAKEY = true;
    d.set("FRUIT", "12");
    EXPECT_FALSE(f.list->visible());
    d.type("A");
    EXPECT_TRUE(f.list->visible());
    close_list();
    f.edit->CALLWINDOWONLYONALPHAKEY = false;
    // Backspace and "." never open it.
    f.edit->CALLWINDOW = false;
    d.set("FRUIT", "APPLE");
    f.edit->CALLWINDOW = true;
    d.type("\b.");
    EXPECT_FALSE(f.list->visible());
    EXPECT_EQ(f.edit->text_value().substr(0, 5), "APPL.");
    // With new values allowed any text passes, and F4 still opens the list.
    f.edit->ALLOWNEW = true;
    f.edit->CALLWINDOW = false;
    d.set("FRUIT", "KIWI");
    d.type("\t");
    EXPECT_EQ(d.focus_name(), "QTY");
    EXPECT_EQ(value_of(f.edit).substr(0, 4), "KIWI");
    d.focus("FRUIT");
    d.key(gui::VK_F4);
    EXPECT_TRUE(f.list->visible());
    close_list();
    f.edit->ALLOWNEW = false;
    // A list built to open by Enter does so on an empty edit; on a filled
    // one Enter moves on.
    rt::send(rt::Value(f.edit), "CREATETABLE"_sym, {rt::Value(), f.win->server, rt::Value(true)});
    ui::TBTABLEBARRAY* fresh = f.edit->table();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, f.list);
    EXPECT_FALSE(f.list->alive());
    // The rows are the edit's: the old list took none of them along.
    EXPECT_EQ(ui::as<gui::BARRAYSERVER>(f.edit->OSERVER)->last_rec(), 5);
    f.list = fresh;
    d.set("FRUIT", "");
    d.key(gui::VK_DELETE);
    d.type("\r");
    EXPECT_TRUE(f.list->visible());
    close_list();
    d.set("FRUIT", "BERRY");
    close_list();
    d.focus("FRUIT");
    d.type("\r");
    EXPECT_FALSE(f.list->visible());
    EXPECT_EQ(d.focus_name(), "QTY");
}

TEST_F(Lookups, ThePickListHangsUnderItsEditWithinTheScreen) {
    Form f = open();
    ASSERT_TRUE(f.edit && f.list);
    rt::send(rt::Value(f.edit), "OPENTABLE"_sym, {rt::Value(true)});
    ASSERT_TRUE(f.list->visible());
    // No caption bar, no Index button; at least nine buttons wide.
    EXPECT_FALSE(f.list->has_style(gui::WS_CAPTION));
    EXPECT_EQ(buttons(*f.list).find("TBORDER"), std::string::npos);
    EXPECT_GE(f.list->size().width, 9 * f.list->TBTBWIDTH + 60);
    const int screen_h = ui::int_of(rt::access(GOGLOBALCONST, "SCREENHEIGHT"_sym), 600);
    EXPECT_LE(f.list->size().height, screen_h - 96);
    // Its left edge is 4 right of the edit's (both in the screen's terms).
    gui::Point list_left = f.list->client_to_screen({0, 0});
    gui::Point edit_left = f.edit->client_to_screen({0, 0});
    EXPECT_NEAR(list_left.x, edit_left.x + 4, 8);
}

TEST_F(Lookups, TheListHidesWhenItsWindowIsLeftAndTheEditKeepsTheSearch) {
    Form f = open();
    ASSERT_TRUE(f.edit && f.list);
    Dialog d = drive(*f.win);
    d.set("FRUIT", "BA");
    ASSERT_TRUE(f.list->visible());
    // A click into the form takes the activation from the list.
    d.click("QTY");
    robot.run_until_idle();
    EXPECT_FALSE(f.list->visible());
    EXPECT_TRUE(f.list->alive());
    EXPECT_EQ(value_of(f.edit).substr(0, 6), "BANANA");
}

TEST_F(Lookups, AHandlerThatFailsLeavesTheValueToBeCheckedAgain) {
    Form f = open();
    ASSERT_TRUE(f.edit && f.list);
    f.edit->CALLWINDOW = false;
    Dialog d = drive(*f.win);
    f.win->fail = true;
    d.set("FRUIT", "APPLE");
    // The window's check reports the failure in an error box.
    robot.answer_box(Match::cls("TBERRORBOX"), Box::Ok);
    d.type("\t");
    robot.run_until_idle();
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(f.edit->text_value().substr(0, 5), "APPLE");
    EXPECT_TRUE(f.edit->PERFORMVALIDATION);
    // Once the handler works, leaving the edit asks it again.
    f.win->fail = false;
    d.focus("FRUIT");
    d.type("\t");
    EXPECT_EQ(d.focus_name(), "QTY");
    ASSERT_EQ(f.win->heard.size(), 2u);
    EXPECT_EQ(f.win->heard.back().substr(0, 11), "valid APPLE");
}

TEST_F(Lookups, AListOfAnotherKindIsRefusedAndTheEditKeepsItsOwn) {
    Form f = open();
    ASSERT_TRUE(f.edit && f.list);
    rt::Value e(f.edit);
    rt::assign(e, "TBTABLESYM"_sym, rt::Value("TBTABLE"_sym));
    try {
        rt::send(e, "CREATETABLE"_sym, {rt::Value(), f.win->server});
        ADD_FAILURE() << "a TBTABLE was taken as the pick list";
    } catch (const rt::Error& err) {
        EXPECT_NE(err.description.find("must be a TBTABLEBARRAY, not TBTABLE"), std::string::npos) << err.description;
    }
    EXPECT_EQ(f.edit->table(), f.list);
    EXPECT_EQ(ui::as<gui::BARRAYSERVER>(f.edit->OSERVER)->last_rec(), 5);
    rt::send(e, "OPENTABLE"_sym, {rt::Value(true)});
    EXPECT_TRUE(f.list->visible());
}

TEST_F(Lookups, ValuesReadThroughTheOrdersAndThePickedRow) {
    Form f = open();
    ASSERT_TRUE(f.edit && f.list);
    rt::Value e(f.edit);
    // A second order, by code, for the stored value.
    rt::Value by_code = rt::send(f.edit->OSERVER, "CREATEORDER"_sym, {rt::Value("CODE")});
    rt::assign(e, "TBINDEXORDFORRETURNVAL"_sym, by_code);
    rt::assign(e, "VALUE"_sym, rt::Value("cherry"));
    EXPECT_EQ(rt::string_or_text(rt::access(e, "DISPLAYVALUE"_sym)), "CHERRY");
    EXPECT_EQ(rt::string_or_text(rt::access(e, "RETURNVALUE"_sym)), "CHERRY");
    rt::assign(e, "RETURNVALUE"_sym, rt::Value("F2"));
    EXPECT_EQ(value_of(f.edit).substr(0, 7), "APRICOT");
    // RECNO, FIELDGET and FIELDPUT stay on the row set, wherever the list is.
    rt::assign(e, "RECNO"_sym, rt::Value(4));
    rt::send(f.edit->OSERVER, "GOTOP"_sym);
    EXPECT_EQ(rt::string_or_text(rt::send(e, "FIELDGET"_sym, {rt::Value("NAME"_sym)})), "BERRY");
    rt::send(f.edit->OSERVER, "GOTOP"_sym);
    rt::send(e, "FIELDPUT"_sym, {rt::Value("CODE"_sym), rt::Value("F9")});
    rt::send(f.edit->OSERVER, "GOTO"_sym, {rt::Value(4)});
    EXPECT_EQ(rt::string_or_text(rt::send(f.edit->OSERVER, "FIELDGET"_sym, {rt::Value("CODE"_sym)})), "F9");
    // A tag must be text; the tag stays as it was.
    rt::assign(e, "TAG"_sym, rt::Value("X"));
    EXPECT_THROW(rt::assign(e, "TAG"_sym, rt::Value(5)), rt::Error);
    EXPECT_EQ(rt::string_or_text(rt::access(e, "TAG"_sym)), "X");
    // The search order set also becomes the stored value's when it has none.
    rt::Value fresh(rt::create("EMPTYTBTABLEBARRAYSLE"_sym, {rt::Value(f.win.get()), rt::Value(900),
                                                             gui::make_point({0, 0}), gui::make_dimension({50, 20})}));
    rt::assign(fresh, "TBINDEXORD"_sym, rt::Value(1));
    EXPECT_EQ(rt::access(fresh, "TBINDEXORDFORRETURNVAL"_sym).as_long(), 1);
    rt::send(fresh, "DESTROY"_sym);
}

TEST_F(Lookups, AParameterWindowHearsItsLookupEditsThroughItsTarget) {
    rt::Ref<FRUITTARGET> t = rt::ref_cast<FRUITTARGET>(rt::create("FRUITTARGET"_sym));
    rt::Value w(rt::create("PARAMETERDATAWINDOW"_sym, {rt::Value()}));
    std::vector<rt::Value> fruit{rt::Value(1),  rt::Value(2), rt::Value("Fruit"), rt::Value(8), rt::Value("MFRUIT"_sym),
                                 rt::Value(10), rt::Value(),  name_spec(),        rt::Value(),  rt::Value(),
                                 rt::Value(),   rt::Value()};
    fruit.resize(14);
    fruit[12] = rt::Value("EMPTYTBTABLEBARRAYSLE"_sym);  // the row's actual class
    rt::send(w, "ADDPARAM"_sym, rt::Args(fruit.data(), fruit.size()));
    std::vector<rt::Value> qty{rt::Value(2), rt::Value(2),          rt::Value("Qty"),
                               rt::Value(8), rt::Value("MQTY"_sym), rt::Value(6)};
    qty.resize(14);
    rt::send(w, "ADDPARAM"_sym, rt::Args(qty.data(), qty.size()));
    rt::send(w, "DRAWPARAM"_sym, {rt::Value("Fruit Export"), rt::Value(), rt::Value(t)});
    rt::Value edit = rt::send(w, "GETCONTROL"_sym, {rt::Value("MFRUIT"_sym)});
    auto* e = ui::as<ui::TBTABLEBARRAYSLE>(edit);
    ASSERT_NE(e, nullptr);
    rt::send(edit, "CREATETABLE"_sym, {rt::Value(), fruit_server()});
    rt::send(w, "SHOW"_sym);
    e->CALLWINDOW = false;
    Dialog d = drive(*ui::as<gui::WINDOW>(w));
    d.set("MFRUIT", "CHERRY");
    d.type("\t");
    EXPECT_EQ(d.focus_name(), "MFRUIT");
    d.set("MFRUIT", "APPLE");
    d.type("\t");
    EXPECT_EQ(d.focus_name(), "MQTY");
    EXPECT_EQ(t->asked, (std::vector<std::string>{"CHERRY", "APPLE"}));
    rt::send(w, "DESTROY"_sym);
}

TEST_F(Lookups, EnterWithTheExtraTabPassesOverTheNextLookup) {
    auto w = make<TWOFRUITWIN>("TWOFRUITWIN");
    rt::send(*w, "SHOW"_sym);
    auto* first = ui::as<ui::TBTABLEBARRAYSLE>(ui::control(*w, "ODCFIRST"_sym));
    ASSERT_NE(first, nullptr);
    first->CALLWINDOW = false;
    Dialog d = drive(*w);
    // Without the extra Tab, Enter goes to the next lookup.
    d.set("FIRST", "APPLE");
    d.type("\r");
    EXPECT_EQ(d.focus_name(), "SECOND");
    // With it, a valid value goes past the next lookup.
    first->TABONENTER = true;
    d.set("FIRST", "BERRY");
    d.type("\r");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "QTY");
    EXPECT_FALSE(first->PRESSEXTRATAB);
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(Lookups, ADialogChecksTheEditThroughItsFieldSpec) {
    auto w = make<FRUITDLG>("FRUITDLG");
    rt::send(*w, "SHOW"_sym);
    auto* e = ui::as<ui::TBTABLEBARRAYSLE>(ui::control(*w, "ODCFRUIT"_sym));
    ASSERT_TRUE(e && e->table());
    e->CALLWINDOW = false;
    Dialog d = drive(*w);
    // In a dialog the list is modal too: the user leaves it with Esc.
    bool listed = false;
    robot.on_modal(Match::cls("TBTABLEBARRAY"), [&](Dialog& l) {
        listed = true;
        EXPECT_EQ(current_name(e->OSERVER), "BERRY");
        l.type("\x1b");
    });
    d.set("FRUIT", "BANANAS");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_TRUE(listed);
    EXPECT_FALSE(e->table()->visible());
    EXPECT_EQ(d.focus_name(), "FRUIT");
    EXPECT_EQ(e->text_value().substr(0, 7), "BANANAS");
    d.set("FRUIT", "BANANA");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_FALSE(e->table()->visible());
    EXPECT_EQ(d.focus_name(), "QTY");
    rt::send(*w, "DESTROY"_sym);
}

// ---- a lookup that loads its rows from a table -------------------------------------------

class LoadingLookups : public Lookups {
protected:
    testkit::TempDir dir;
    rt::Value table;
    void SetUp() override {
        Lookups::SetUp();
        testtables::register_test_tables();
        rt::settings().default_dir = dir.win();
        rt::Value t(rt::create("TESTCUST"_sym, {rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(),
                                                rt::Value(), rt::Value(), rt::Value(2)}));
        for (int i = 1; i <= 40; ++i) {
            char code[16];
            std::snprintf(code, sizeof code, "C%02d", i);
            rt::send(t, "APPEND"_sym);
            rt::send(t, "FIELDPUT"_sym, {rt::Value("CODE"_sym), rt::Value(code)});
            rt::send(t, "FIELDPUT"_sym, {rt::Value("CUNAME"_sym), rt::Value(std::string("Customer ") + code)});
        }
        rt::send(t, "COMMITANDUNLOCK"_sym);
        rt::send(t, "CLOSE"_sym);
        table = rt::Value(rt::create("TESTCUST"_sym));
        rt::send(table, "SETORDER"_sym, {rt::Value("CU_CODE")});
    }
    void TearDown() override {
        Lookups::TearDown();
        if (table.is_object()) rt::send(table, "CLOSE"_sym);
    }
};

TEST_F(LoadingLookups, TheSearchLoadsRowsFromTheTableAndScrollingLoadsMore) {
    auto w = make<CUSTPICKWIN>("CUSTPICKWIN", {rt::Value(), rt::Value(), table});
    rt::send(*w, "SHOW"_sym);
    auto* edit = dynamic_cast<CODELOOKUP*>(ui::as<gui::CONTROL>(ui::control(*w, "ODCCUST"_sym)));
    ASSERT_NE(edit, nullptr);
    ui::TBTABLEBARRAY* list = edit->table();
    ASSERT_NE(list, nullptr);
    auto* rows = ui::as<gui::BARRAYSERVER>(edit->OSERVER);
    ASSERT_NE(rows, nullptr);
    Dialog d = drive(*w);
    // "C" opens the list with fifteen rows from C on; "2" searches the
    // table and loads fifteen rows from C2 on.
    d.set("CUST", "C2");
    ASSERT_TRUE(list->visible());
    ASSERT_GE(edit->loads.size(), 2u);
    EXPECT_EQ(edit->loads.back(), "C2/15");
    EXPECT_EQ(list->search_value(), "C2");
    EXPECT_EQ(rows->last_rec(), 15);
    EXPECT_EQ(rt::string_or_text(rows->field(1)), "C20   ");
    // A letter no code goes on with is refused, and the rows stay.
    Dialog l = drive(*list);
    l.type("X");
    EXPECT_EQ(list->search_value(), "C2");
    EXPECT_EQ(rows->last_rec(), 15);
    EXPECT_EQ(rt::string_or_text(rows->field(1)), "C20   ");
    // Down through the rows: the last two load fifteen more.
    for (int i = 0; i < 14; ++i) l.key(gui::VK_DOWN);
    EXPECT_EQ(edit->loads.back(), "C2/30");
    EXPECT_EQ(rows->last_rec(), 21);  // C20 to C40: all there are
    std::string current = rt::string_or_text(rows->field(1));
    EXPECT_GT(current, "C33");
    // Enter takes the row: the edit shows its code and the table is as it was.
    l.type("\r");
    robot.run_until_idle();
    EXPECT_FALSE(list->visible());
    EXPECT_EQ(rt::string_or_text(rt::access(rt::Value(edit), "VALUE"_sym)).substr(0, 3), current.substr(0, 3));
    EXPECT_EQ(rt::access(table, "RECCOUNT"_sym).as_long(), 40);
}

}  // namespace

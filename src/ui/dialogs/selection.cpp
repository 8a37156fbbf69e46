/*
 * Shows lists from which the user ticks several items or picks one. A window's SHOW or USEARRAY
 * hands the caller's arrays to a grid, which puts an array server over the display rows. Ticks are
 * kept in element 2 of the parallel return rows and are written straight into the caller's arrays,
 * so a window's answer tells just how it was closed. Grids send keys and double clicks to their
 * owner window first, and that window may be destroyed meanwhile, hence the references held and
 * the alive() tests. The search bar shares one base class and one search routine.
 */
#include "ui/dialogs/selection.h"

#include <algorithm>
#include <cmath>

#include "core/arraydecl.h"
#include "core/globalconst.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.names.h"
#include "platform/gui/backend.h"
#include "platform/gui/control.h"
#include "platform/gui/edit.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/names.value.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/controls/controls.names.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/dlgkit.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/names.control.h"
#include "ui/dialogs/paramrow.names.h"
#include "ui/dialogs/selection.names.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

namespace ui {

// The rows of a selection list given no structure of their own: one text
// column, the item shown. The choice browser's rows take the same.
namespace MULTISELECTIONSERVER_decl {
// The name matters beyond the column: search_list looks for DISPITEM in the server's structure and
// compares the first field when there is none.
constexpr core::ArrayFieldDecl kFields[] = {{"DISPITEM", "C", 254, 0}};
}  // namespace MULTISELECTIONSERVER_decl

namespace SELECTIONWINDOW_decl {

using gui::ControlKind;

// The first number of a row is the control's id. SEARCHOPEN makes 109, the Search button, the
// default by that number, so the two must change together. The search controls overlap the buttons
// here: Search starts at 40 and is 70 wide, over Find and Ok. INIT therefore hides them until a
// search opens.
constexpr ControlDecl kControls[] = {
    {100,
     "ODCSELECTIONLIST",
     &names::ui_dialogs::cls::MULTISELECTIONBROWSER,
     ControlKind::Custom,
     "",
     {2, 2, 148, 77},
     0,
     ""},
    {101,
     "OCCPBSELECTALL",
     &guic::PUSHBUTTON,
     ControlKind::PushButton,
     "Select &All",
     {4, 121, 45, 15},
     0,
     "Select &All",
     "Select All"},
    {102,
     "OCCPBINVERTALL",
     &guic::PUSHBUTTON,
     ControlKind::PushButton,
     "&Invert All",
     {52, 121, 43, 15},
     0,
     "&Invert All",
     "Invert All"},
    {103,
     "OCCPBDESELECTALL",
     &guic::PUSHBUTTON,
     ControlKind::PushButton,
     "&Deselect All",
     {98, 121, 50, 15},
     0,
     "&Deselect All",
     "Deselect All"},
    {104,
     "OCCPBSELECT",
     &guic::PUSHBUTTON,
     ControlKind::PushButton,
     "&Select",
     {4, 139, 35, 15},
     0,
     "&Select",
     "Select"},
    {105, "OCCPBFIND", &guic::PUSHBUTTON, ControlKind::PushButton, "&Find", {40, 139, 35, 15}, 0, "&Find", "Find"},
    {106, "OCCPBOK", &guic::PUSHBUTTON, ControlKind::PushButton, "&Ok", {76, 139, 34, 15}, 0, "&Ok", "ok"},
    {107,
     "OCCPBEXIT",
     &guic::PUSHBUTTON,
     ControlKind::PushButton,
     "&Cancel",
     {112, 139, 35, 15},
     0,
     "&Cancel",
     "Cancel"},
    {108, "ODCCOMMANDGROUP", &guic::GROUPBOX, ControlKind::GroupBox, "", {1, 116, 149, 40}, 0, ""},
    {109, "OCCSEARCH", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Search", {40, 139, 70, 15}, 0, "Search"},
    {110, "ODCSEARCHFIELD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {40, 121, 105, 13}, 0, ""},
    {111, "ODCSEARCHCAPTION", &uic::TBFIXEDTEXT, ControlKind::Text, "Search for:", {4, 123, 36, 8}, 0, "Search for:"},
};
// Position, size and caption are starting values, as SHOW replaces the three. The buttons keep the
// sizes of the table, and SHOW computes their places from those.
constexpr WindowDecl kWindow{"SelectionWindow", {0, 0, 152, 158}, "Selection Window", {"MS Shell Dlg", 8}, kControls};

}  // namespace SELECTIONWINDOW_decl

namespace SELECTIONWITHSELECTEDWINDOW_decl {

using gui::ControlKind;

// The ids differ from the other window's: Search is 108 here and 109 is the search field, so this
// window's SEARCHOPEN passes 108 to set_default_id. There is no tick column; the list an item
// stands in tells whether it is selected.
constexpr ControlDecl kControls[] = {
    {100,
     "ODCSELECTIONLIST",
     &names::ui_dialogs::cls::MULTISELECTIONBROWSER,
     ControlKind::Custom,
     "",
     {2, 2, 72, 84},
     0,
     "Selection List"},
    {101, "OCCPBSELECTALL", &guic::PUSHBUTTON, ControlKind::PushButton, ">>", {77, 10, 14, 13}, 0, ">>", "Select All"},
    {102, "OCCPBINVERTALL", &guic::PUSHBUTTON, ControlKind::PushButton, "><", {77, 42, 14, 12}, 0, "><", "Invert All"},
    {103,
     "OCCPBDESELECTALL",
     &guic::PUSHBUTTON,
     ControlKind::PushButton,
     "<<",
     {77, 26, 13, 12},
     0,
     "<<",
     "Deselect All"},
    {104, "OCCPBSELECT", &guic::PUSHBUTTON, ControlKind::PushButton, ">", {77, 57, 14, 12}, 0, ">", "Select"},
    {105, "OCCPBFIND", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Find", {94, 98, 35, 15}, 0, "&Find"},
    {106, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Ok", {57, 98, 35, 15}, 0, "&Ok"},
    {107, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {131, 98, 34, 15}, 0, "E&xit"},
    {108, "OCCSEARCH", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Search", {2, 98, 35, 15}, 0, "&Search"},
    {109, "ODCSEARCHFIELD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {40, 100, 86, 12}, 0, ""},
    {110, "ODCSEARCHCAPTION", &uic::TBFIXEDTEXT, ControlKind::Text, "Search for:", {2, 102, 36, 9}, 0, "Search for:"},
    {111,
     "ODCSELECTEDLIST",
     &names::ui_dialogs::cls::MULTISELECTIONBROWSER,
     ControlKind::Custom,
     "",
     {93, 2, 74, 84},
     0,
     "Selected List"},
    {112, "OCCPBDESELECT", &guic::PUSHBUTTON, ControlKind::PushButton, "<", {77, 72, 14, 12}, 0, "<", "DeSelect"},
};
constexpr WindowDecl kWindow{
    "SelectionWithSelectedWindow", {0, 0, 169, 117}, "Selection Window", {"MS Shell Dlg", 8}, kControls};

}  // namespace SELECTIONWITHSELECTEDWINDOW_decl

namespace CHOICEWINDOW_decl {

using gui::ControlKind;

// The list is the one control: a choice is made by double click and Escape leaves without one, so
// no buttons are needed.
constexpr ControlDecl kControls[] = {
    {100, "ODCSELECTIONLIST", &names::ui_dialogs::cls::CHOICEBROWSER, ControlKind::Custom, "", {3, 1, 148, 117}, 0, ""},
};
constexpr WindowDecl kWindow{"ChoiceWindow", {0, 0, 154, 119}, "Choice Window", {"MS Shell Dlg", 8}, kControls};

}  // namespace CHOICEWINDOW_decl

namespace {

// Posted to the window after a search: the search field takes the focus.
constexpr uint32_t kRefocusSearch = gui::WM_USER + 0x51;

// A setting of the global settings object, else the screen's.
int screen_metric(rt::Symbol name, bool height) {
    // A number in the settings wins over the real screen, 0 included; a value of another type
    // falls through to the backend's size.
    rt::Value v = get_if(GOGLOBALCONST, name);
    if (v.is_number()) return static_cast<int>(v.as_long());
    gui::Size s = gui::model().backend().screen_size();
    return height ? s.height : s.width;
}

rt::Array default_structure() { return core::array_structure(MULTISELECTIONSERVER_decl::kFields); }

// Element i of an array value (NIL when it is no array or out of range).
rt::Value item_at(const rt::Value& arr, size_t i) { return arr.is_array() ? arr.array_value().get(i) : rt::Value(); }

// Sends one argumentless message to the named controls in the order given; the windows use it to
// show, hide or disable groups of them.
void send_each(rt::Object& w, std::initializer_list<rt::Symbol> members, rt::Symbol method) {
    for (rt::Symbol m : members) rt::send(ui::control(w, m), method);
}

}  // namespace

// ---- MULTISELECTIONSERVER ------------------------------------------------------------------

bool MULTISELECTIONSERVER::selection_flag() {
    // Record n of the server belongs to row n of ARETURN, both counted from 1: record 3 reads
    // ARETURN[3][2]. The two arrays must therefore stay in the same order. A missing row gives NIL
    // from item_at and counts as not ticked.
    if (eof() || recno() < 1) return false;
    return rt::is_true(item_at(item_at(ARETURN, static_cast<size_t>(recno())), 2));
}

// ---- MULTISELECTIONBROWSER -----------------------------------------------------------------

rt::Value MULTISELECTIONBROWSER::INIT(rt::Args a) {
    TBBROWSER::INIT(a);
    editable = false;
    view_logic_as = names::ui::PARAMETERCONTROL::Msg::CHECKBOX();
    current_mode = names::ui::PARAMETERCONTROL::Msg::ROW();
    NTOTALREC = 0;
    // Asked once, when the grid is made: it settles whether a double click goes to the owner as
    // CELLDOUBLECLICK or as PBSELECT.
    LFIRECELLDOUBLECLICK = has_method(owner(), names::ui::CHOICEBROWSER::Msg::CELLDOUBLECLICK());
    return rt::Value();
}

namespace {

// Binds a grid to the server with one column per column row (the
// program's grid binding; the caller's rows are left as they are).
void bind_columns(TBBROWSER& g, const rt::Value& server, const rt::Array& columns) {
    // An rt::Array copy shares its elements with the original, as the tick code below relies on.
    // The column rows are therefore cloned, so that changes made to them by the grid don't reach
    // the caller's.
    rt::Array rows;
    for (const rt::Value& c : columns) rows.add(c.is_array() ? rt::Value(c.array_value().clone()) : c);
    g.USEWITHFS({server, rt::Value(), rt::Value(), rt::Value(), rt::Value(rows)});
    g.REFRESH({});
}

// A plain list of texts shows them in a fixed-pitch face. Its default
// column is item width x 7.5 pixels wide, the face's pitch, as its window
// is sized for it (a column row's width counts characters of the grid's
// own face, which would make it many times wider than its window, its
// tick column scrolled away at the first click on an item).
void fixed_face_column(TBBROWSER& g, gui::BDATACOLUMN* c, int default_width_chars) {
    // A width of 0 means the caller described the column: it gets the face but keeps its own
    // width. Otherwise 30 characters give 30 x 7.5 = 225 pixels, and 31 give 232.5, rounded to
    // 233.
    if (!c) return;
    c->data_view = rt::Value(rt::create(names::platform_gui::cls::BVIEWSTYLE(),
                                        {rt::Value(), rt::Value(), rt::Value(), dlg::font("Courier New", 8, false)}));
    if (default_width_chars > 0) {
        c->width = static_cast<int>(std::lround(default_width_chars * 7.5));
        g.REFRESH({});
    }
}

// The item column ends inside the list, beside its scroll bar: a click on
// an item never scrolls the tick column out of sight.
void fit_item_column(TBBROWSER& g) {
    // Applies to the plain layout of a tick column and an item column. In a grid 249 wide with a
    // scroll bar of 17 and a tick column of 24, the room is 249 - 17 - 4 - 24 = 204, so an item
    // column of 225 shrinks to 204. A narrower one is not widened, and a grid without room is left
    // alone.
    std::vector<gui::BDATACOLUMN*> open = g.open_columns();
    if (open.size() != 2) return;
    const int room = g.size().width - gui::model().backend().frame_metrics().scroll - 4 - open[0]->width;
    if (room > 0 && open[1]->width > room) {
        open[1]->width = room;
        g.REFRESH({});
    }
}

}  // namespace

// Takes the display rows, the return rows, the width in characters (at least 30), the structure
// and the column rows. The last two may be left out, which gives the DISPITEM structure and one
// "List" column. The arrays are kept, not copied, so ticks show up in the caller's return rows.
rt::Value MULTISELECTIONBROWSER::USEARRAY(rt::Args a) {
    int width = std::max(int_of(a[2], 30), 30);
    rt::Value structure = a[3].is_array() ? a[3] : rt::Value(default_structure());
    // The tick column: heading, an empty place for what it shows, and its width. The block made
    // below goes into the empty place.
    rt::Array columns{rt::Value(rt::Array{rt::Value("*"), rt::Value(), rt::Value(3)})};
    // The check column reads the flag of the current record.
    rt::Ref<MULTISELECTIONSERVER> server(new MULTISELECTIONSERVER);
    // The block keeps this plain pointer and holds no reference, so it must not be run after the
    // server is gone.
    rt::Object* srv = server.get();
    // Arrays count from 1: at(1) is the tick column's row and at(2) its second element, where the
    // item column has its field name.
    columns.at(1).array_value().at(2) = rt::Value(
        rt::make_block([srv](rt::Args) { return rt::Value(static_cast<MULTISELECTIONSERVER*>(srv)->selection_flag()); },
                       "{|s| s:SelectionFlag }", 1));
    // The caller's columns come after the tick column, so the first of them is open column 2.
    // SEARCHOPEN counts on that place when it takes the field spec for the search field.
    if (a[4].is_array()) {
        for (const rt::Value& c : a[4].array_value())
            columns.add(c.is_array() ? rt::Value(c.array_value().clone()) : c);
    } else {
        columns.add(rt::Value(
            rt::Array{rt::Value("List"), rt::Value(names::ui::MULTISELECTIONSERVER::Fld::DISPITEM()), rt::Value(width * 7.5)}));
    }
    ADISPLAY = a[0];
    ARETURN = a[1];
    // Counts the return rows, not the display rows. It is 0 when there is no return array, and
    // PBSELECT uses that as its guard before it reads ARETURN.
    NTOTALREC = ARETURN.is_array() ? static_cast<uint32_t>(ARETURN.array_value().size()) : 0;
    server->INIT({structure, ADISPLAY});
    // Set before the grid is bound, as the tick block reads the flags from here as soon as the
    // grid asks for its cells.
    server->ARETURN = ARETURN;
    bind_columns(*this, rt::Value(server), columns);
    std::vector<gui::BDATACOLUMN*> open = open_columns();
    // Two open columns mean ticks and a single item column, which is shown in the fixed-pitch
    // face. With more columns the grid keeps its own face.
    if (open.size() == 2) fixed_face_column(*this, open[1], a[4].is_array() ? 0 : width);
    return rt::Value(true);
}

// The row number in both arrays, from 1. It is 0 without a server or when the server stands past
// its last record, and the callers below take 0 as "no row".
int MULTISELECTIONBROWSER::current_recno() {
    auto* srv = as<gui::BARRAYSERVER>(server_object());
    if (!srv || srv->eof()) return 0;
    return srv->recno();
}

// Gives the row itself, so a change made to it changes the caller's array. Without a current row
// it gives a fresh row of nine with a false tick, so element 2 can still be read; writing to that
// one changes nothing in the list.
rt::Value MULTISELECTIONBROWSER::CURRENTRETURN() {
    int n = current_recno();
    if (n > 0 && ARETURN.is_array() && static_cast<size_t>(n) <= ARETURN.array_value().size())
        return ARETURN.array_value().get(static_cast<size_t>(n));
    rt::Array row(9);
    row.at(2) = rt::Value(false);
    return rt::Value(row);
}

// The shown text is element 1 of the display row. No current row gives an empty string instead of
// NIL.
rt::Value MULTISELECTIONBROWSER::CURRENTDISPLAY() {
    int n = current_recno();
    if (n > 0) return item_at(item_at(ADISPLAY, static_cast<size_t>(n)), 1);
    return rt::Value("");
}

// Writes element 1 of the current display row in place; r shares its elements with the row in
// ADISPLAY, so the grid shows the new text after REFRESH. With no current row, or an empty one,
// nothing is written and v is still returned, as an assignment gives its value.
rt::Value MULTISELECTIONBROWSER::set_current_display(const rt::Value& v) {
    int n = current_recno();
    rt::Value row = item_at(ADISPLAY, static_cast<size_t>(n));
    if (n > 0 && row.is_array() && !row.array_value().empty()) {
        rt::Array r = row.array_value();
        r.at(1) = v;
        REFRESH({});
    }
    return v;
}

// The state of the current row, read through the server just as the tick column reads it; without
// a server it is false.
bool MULTISELECTIONBROWSER::ISSELECTED() {
    auto* srv = as<MULTISELECTIONSERVER>(server_object());
    return srv && srv->selection_flag();
}

// Flips the tick of the current row, then steps down, so that pressing Select repeatedly walks
// through the list.
rt::Value MULTISELECTIONBROWSER::PBSELECT(rt::Args) {
    auto* srv = as<gui::BARRAYSERVER>(server_object());
    if (!srv) return rt::Value();
    int n = current_recno();
    // The bound also proves that ARETURN is an array, because NTOTALREC is 0 otherwise. Rows with
    // fewer than two elements have no place for a tick and are passed over.
    if (n > 0 && static_cast<uint32_t>(n) <= NTOTALREC) {
        rt::Value row = ARETURN.array_value().get(static_cast<size_t>(n));
        if (row.is_array() && row.array_value().size() >= 2) {
            rt::Array r = row.array_value();
            r.at(2) = rt::Value(!rt::is_true(r.get(2)));
        }
    }
    REFRESH({});
    // The next row becomes current; the last row stays so.
    move(1);
    // Stepping down from the last row can leave the server past its end. It is put back on the
    // last record and the grid brought in line, so there is still a current row for the next
    // press.
    if (srv->eof()) {
        srv->go_bottom();
        sync();
    }
    // Reported last, when both the tick and the current row have their new state.
    changed(gui::kChangeValue);
    return rt::Value();
}

// how is 1 to tick, 0 to untick and -1 to flip. The loop runs over ARETURN and not over the
// server, so rows hidden by a filter change too and the current record doesn't move. In the window
// with two lists this is why one grid can change the flags for both.
void MULTISELECTIONBROWSER::set_all(int how) {
    if (ARETURN.is_array()) {
        for (const rt::Value& row : ARETURN.array_value()) {
            if (!row.is_array() || row.array_value().size() < 2) continue;
            rt::Array r = row.array_value();
            r.at(2) = rt::Value(how < 0 ? !rt::is_true(r.get(2)) : how > 0);
        }
    }
    REFRESH({});
    changed(gui::kChangeValue);
}

rt::Value MULTISELECTIONBROWSER::PBSELECTALL(rt::Args) {
    set_all(1);
    return rt::Value(true);
}
rt::Value MULTISELECTIONBROWSER::PBDESELECTALL(rt::Args) {
    set_all(0);
    return rt::Value(true);
}
rt::Value MULTISELECTIONBROWSER::PBINVERTALL(rt::Args) {
    set_all(-1);
    return rt::Value(true);
}

// Ends a cell edit begun with F2 and locks the grid again before the owner hears of the click. The
// owner may close the window in answer, so the grid holds a reference to itself meanwhile.
rt::Value MULTISELECTIONBROWSER::CELLDOUBLECLICK(rt::Args) {
    rt::Ref<MULTISELECTIONBROWSER> keep(this);
    if (editing()) end_edit(true);
    editable = false;
    // An owner with a CELLDOUBLECLICK of its own gets it with this grid as argument; for another
    // the double click works like its Select button.
    if (LFIRECELLDOUBLECLICK)
        send_if(owner(), names::ui::CHOICEBROWSER::Msg::CELLDOUBLECLICK(), {rt::Value(this)});
    else
        send_if(owner(), names::ui::CHOICEBROWSER::Msg::PBSELECT());
    return rt::Value();
}

rt::Value MULTISELECTIONBROWSER::MOUSEBUTTONDOUBLECLICK(gui::EVENT*) {
    CELLDOUBLECLICK({});
    return rt::Value();
}

// Keys reach the owner first; an answer of 0 keeps them from the grid.
rt::Value MULTISELECTIONBROWSER::KEYDOWN(gui::KEYEVENT* e) {
    // The owner's handler can destroy the window and this grid with it: the reference keeps the
    // object valid, and alive() stops the key from reaching a closed grid. While a cell is edited
    // the owner is not asked at all. An answer of 0 is what SELECTIONWINDOW gives for F2, whose
    // key must not reach the grid after the edit has begun.
    rt::Ref<MULTISELECTIONBROWSER> keep(this);
    if (!editing() && is_zero(send_if(owner(), names::ui::CHOICEBROWSER::Msg::KEYDOWN(), {rt::Value(e)})))
        return rt::Value(0);
    return alive() ? gui::BBROWSER::KEYDOWN(e) : rt::Value();
}

// Same path as KEYDOWN. It matters for Escape: the owner closes the window when the key comes up
// and answers 0, so the grid does nothing more with it.
rt::Value MULTISELECTIONBROWSER::KEYUP(gui::KEYEVENT* e) {
    rt::Ref<MULTISELECTIONBROWSER> keep(this);
    if (!editing() && is_zero(send_if(owner(), names::ui::CHOICEBROWSER::Msg::KEYUP(), {rt::Value(e)})))
        return rt::Value(0);
    return alive() ? gui::BBROWSER::KEYUP(e) : rt::Value();
}

// Unlike the other two key methods this one ignores the owner's answer: the owner may open its
// search bar with the character, and the grid still gets it if it is alive.
rt::Value MULTISELECTIONBROWSER::KEYCHAR(gui::KEYEVENT* e) {
    rt::Ref<MULTISELECTIONBROWSER> keep(this);
    // While a cell is edited the keys are the edit's.
    if (!editing()) send_if(owner(), names::ui::MULTISELECTIONBROWSER::Msg::KEYCHAR(), {rt::Value(e)});
    return alive() ? gui::BBROWSER::KEYCHAR(e) : rt::Value();
}

// ---- what the selection windows share ----------------------------------------------------------

rt::Value SelectionSearchWindow::PBOK(rt::Args) {
    // LACCEPTED is set before DESTROY because SHOW returns it once the window has closed. The
    // reference keeps the object valid through its own destruction.
    rt::Ref<SelectionSearchWindow> keep(this);
    LACCEPTED = true;
    DESTROY({});
    return rt::Value();
}

// One button with two uses, told apart by Find, which SEARCHOPEN hides. With Find visible the
// window closes unaccepted; with it hidden just the search bar closes. Ticks already made stay in
// the caller's rows either way, so a caller has to look at the answer of SHOW.
rt::Value SelectionSearchWindow::PBEXIT(rt::Args) {
    gui::Element* find = dlg::element(*this, names::ui::SELECTIONWINDOW::Ctl::OCCPBFIND());
    if (find && find->visible()) {
        rt::Ref<SelectionSearchWindow> keep(this);
        LACCEPTED = false;
        DESTROY({});
    } else {
        SEARCHCLOSE({});
    }
    return rt::Value();
}

// The field opens empty, so Search starts disabled; a key released in the field enables it through
// KEYUP.
rt::Value SelectionSearchWindow::PBFIND(rt::Args) {
    rt::send(ui::control(*this, names::ui::SELECTIONWINDOW::Ctl::OCCSEARCH()), gui::msg::DISABLE());
    return SEARCHOPEN({});
}

void SelectionSearchWindow::refocus_search() {
    // Enter in a text control also moves the focus on (a Tab is already
    // waiting): the field takes it back once that has passed.
    post(kRefocusSearch);
}

rt::Value SelectionSearchWindow::DISPATCH(gui::EVENT* e) {
    // The message was posted, so the search bar may have been closed before it arrives; a hidden
    // field must not be given the focus.
    if (e && e->msg == kRefocusSearch) {
        gui::Element* f = dlg::element(*this, names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHFIELD());
        if (f && f->visible()) rt::send(rt::Value(f), gui::msg::SETFOCUS());
        return rt::Value(0);
    }
    return TBDIALOGWINDOW::DISPATCH(e);
}

// Compares window handles, because key events of the child controls also arrive at this window.
bool SelectionSearchWindow::from_search_field(gui::EVENT* e) {
    gui::Element* f = dlg::element(*this, names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHFIELD());
    return e && f && e->hwnd == f->handle();
}

// Called from the windows' KEYDOWN. When the key came from the search field and the field holds no
// text, Search is disabled, so an empty search can't be started with the button. The answer is
// true in that case and SELECTIONWINDOW then handles the key no further.
bool SelectionSearchWindow::search_field_emptied(gui::KEYEVENT* e) {
    if (!from_search_field(e) ||
        !rt::string_or_empty(
             rt::access(ui::control(*this, names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHFIELD()), gui::msg::TEXTVALUE()))
             .empty())
        return false;
    rt::send(ui::control(*this, names::ui::SELECTIONWINDOW::Ctl::OCCSEARCH()), gui::msg::DISABLE());
    return true;
}

// Typing over the list starts a search: a character of code 32 or more opens the bar, while
// control characters such as Tab (9) and Enter (13) are left alone.
rt::Value SelectionSearchWindow::KEYCHAR(gui::KEYEVENT* e) {
    rt::Ref<SelectionSearchWindow> keep(this);
    if (e && !from_search_field(e) && e->KEYCODE() >= 32) {
        // A blank alone is no search text, so Search is disabled for it.
        if (e->KEYCODE() == ' ')
            rt::send(ui::control(*this, names::ui::SELECTIONWINDOW::Ctl::OCCSEARCH()), gui::msg::DISABLE());
        SEARCHOPEN({});
        // The character is posted on to the field so that it isn't lost. This comes after
        // SEARCHOPEN, which empties the field: typing "p" leaves "p" in it as the first letter.
        if (gui::Element* f = dlg::element(*this, names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHFIELD()))
            f->post(e->msg, e->wparam, e->lparam);
    }
    return rt::Value();
}

rt::Value SelectionSearchWindow::KEYUP(gui::KEYEVENT* e) {
    rt::Ref<SelectionSearchWindow> keep(this);
    // Keys held with Alt or Ctrl are shortcuts and go to the base class untouched.
    gui::Model& m = gui::model();
    if (!e || m.key_down(gui::VK_MENU) || m.key_down(gui::VK_CONTROL)) return TBDIALOGWINDOW::KEYUP(e);
    const int vk = e->KEYCODE();
    const bool field = from_search_field(e);
    // Escape closes these windows as Ok does, with LACCEPTED true, also when it comes from the
    // search field. Cancelling is the work of PBEXIT.
    if (vk == gui::VK_ESCAPE) {
        PBOK({});
        return rt::Value(0);
    }
    if (field && vk == gui::VK_RETURN) return rt::Value(0);  // searched when it went down
    // These are key codes, not characters: A (65) enables Search, while Backspace (8) and Space
    // (32) leave it as it is. After a change of the text the next search begins at the top, as the
    // rows above may match the new text.
    if (field && vk > 32) {
        rt::send(ui::control(*this, names::ui::SELECTIONWINDOW::Ctl::OCCSEARCH()), gui::msg::ENABLE());
        LSEARCHFROMTOP = true;
        return TBDIALOGWINDOW::KEYUP(e);
    }
    // What is left of the field's keys ends here and doesn't go on to the dialog.
    if (field) return rt::Value(0);
    return TBDIALOGWINDOW::KEYUP(e);
}

// ---- SELECTIONWINDOW -------------------------------------------------------------------

rt::Value SELECTIONWINDOW::INIT(rt::Args a) {
    // begin comes first and finish last, both with the same declaration; the steps between them
    // look controls up by name and so need them in place.
    begin(SELECTIONWINDOW_decl::kWindow, a);
    rt::Value bold = dlg::font("Microsoft Sans Serif", 8, true);
    for (rt::Symbol m :
         {names::ui::SELECTIONWINDOW::Ctl::OCCPBSELECTALL(), names::ui::SELECTIONWINDOW::Ctl::OCCPBINVERTALL(),
          names::ui::SELECTIONWINDOW::Ctl::OCCPBDESELECTALL(), names::ui::SELECTIONWINDOW::Ctl::OCCPBSELECT(),
          names::ui::SELECTIONWINDOW::Ctl::OCCPBFIND(), names::ui::SELECTIONWINDOW::Ctl::OCCPBOK(),
          names::ui::SELECTIONWINDOW::Ctl::OCCPBEXIT(), names::ui::SELECTIONWINDOW::Ctl::OCCSEARCH(),
          names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHCAPTION()})
        rt::assign(ui::control(*this, m), gui::msg::FONT(), bold);
    // The search controls share their places with the buttons and stay hidden until SEARCHOPEN
    // swaps the two groups.
    send_each(*this,
              {names::ui::SELECTIONWINDOW::Ctl::OCCSEARCH(), names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHFIELD(),
               names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHCAPTION()},
              gui::msg::HIDE());
    rt::send(ui::control(*this, names::ui::SELECTIONWINDOW::Ctl::OCCSEARCH()), gui::msg::DISABLE());
    set_if(ui::control(*this, names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHFIELD()),
           names::ui::TBMULTILINEEDIT::Msg::FOCUSSELECT(), rt::Value(4));
    finish(SELECTIONWINDOW_decl::kWindow, a);
    return rt::Value();
}

// Null when the control is missing or of another class; the callers test for that.
MULTISELECTIONBROWSER* SELECTIONWINDOW::grid() {
    return as<MULTISELECTIONBROWSER>(ui::control(*this, names::ui::SELECTIONWINDOW::Ctl::ODCSELECTIONLIST()));
}

// Arguments by place: 0 goes to the base SHOW, 1 display rows or a server, 2 return rows, 3
// caption, 4 position, 5 rows, 6 width in characters, 7 structure, 8 column rows, 11 allows
// editing with F2. The call returns after the window has closed: true for Ok or Escape, false for
// Cancel or an empty list.
rt::Value SELECTIONWINDOW::SHOW(rt::Args a) {
    rt::Ref<SELECTIONWINDOW> keep(this);
    LCEDIT = flag(a[11], false);
    rt::Value display = a[1], returns = a[2], structure = a[7];
    // A server may stand in for the display array. Its own data and structure are then used, in
    // place of a structure that was passed. Without return rows the data rows take both parts, so
    // their element 2 is the tick.
    if (!display.is_array() && display.is_object()) {
        rt::Value srv = display;
        display = rt::access(srv, ::names::gui::BARRAYSERVER::Msg::DATA());
        structure = rt::access(srv, dbf::msg::DBSTRUCT());
        if (!returns.is_array()) returns = display;
    }
    // Nothing to choose from: the user is told so, and the window is destroyed before it was
    // shown.
    if (!display.is_array() || display.array_value().empty()) {
        rt::Ref<rt::Object> box = rt::create(names::ui_dialogs::cls::TBINFOBOX(),
                                             {owner(), rt::Value("Selection"), rt::Value("No Item Exist")});
        rt::send(*box, gui::msg::SHOW());
        DESTROY({});
        return rt::Value(false);
    }
    // Reset for this showing, so closing the window by a way other than PBOK answers false.
    LACCEPTED = false;
    LSEARCHFROMTOP = true;
    const int n = static_cast<int>(display.array_value().size());
    // At least 12 rows. When the items would fit, the list shrinks to them plus one spare row:
    // with 20 asked for, 15 items give 16 rows, 5 items give 12, and 40 items leave it at 20.
    int rows = std::max(int_of(a[5], 12), 12);
    const int width_chars = std::max(int_of(a[6], 30), 30);
    if (rows >= n) rows = std::max(n + 1, 12);
    set_caption(rt::string_or_empty(a[3]));
    MULTISELECTIONBROWSER* g = grid();
    if (g) g->USEARRAY({display, returns, rt::Value(width_chars), structure, a[8]});
    gui::Point at{0, 0};
    // Without an owner window the point is shifted by 2 and 50; without a point the window goes to
    // 0, 0.
    if (a[4].is_object()) {
        at = gui::to_point(a[4]);
        if (!as<gui::WINDOW>(owner())) at = {at.x + 2, at.y + 50};
    }
    ORIGIN_set(gui::make_point(at));
    // 12 rows give 12 x 17.33 = 207, plus 101 for the caption, the buttons and the borders: 308.
    // The limit keeps the window on the screen: 672 at a height of 768. A width of 30 characters
    // gives 33 x 7.5 + 20 = 267.
    int h = static_cast<int>(rows * 17.33) + 101;
    h = std::min(h, screen_metric(names::GLOBALCONSTCLASS::Msg::SCREENHEIGHT(), true) - 96);
    const int w = static_cast<int>((width_chars + 3) * 7.5 + 20);
    SIZE_set(gui::make_dimension({w, h}));
    // Read back after SIZE_set, so the layout below follows the size the window really has.
    const int W = size().width;
    if (g) {
        // y counts upwards from the bottom: the list starts at 68, above the two button rows at 6
        // and 32.
        rt::assign(rt::Value(g), gui::msg::SIZE(), gui::make_dimension({W - 18, h - 100}));
        rt::assign(rt::Value(g), gui::msg::ORIGIN(), gui::make_point({5, 68}));
        // Runs after the grid has its final width, which it measures. Columns the caller described
        // keep their widths.
        if (!a[8].is_array()) fit_item_column(*g);
    }
    // The buttons centred under the list; the search bar takes the places
    // of the buttons it hides.
    gui::Element* frame = dlg::element(*this, names::ui::SELECTIONWINDOW::Ctl::ODCCOMMANDGROUP());
    // Without the frame its width counts as 0. With W = 267 and a frame of 230, x0 is 37 / 2 - 2,
    // cut to 16; the places below are offsets from it.
    const int G = frame ? frame->size().width : 0;
    const int x0 = static_cast<int>((W - G) / 2.0) - 2;
    struct Place {
        rt::Symbol member;
        int dx, y;
    };
    // Entries that share a spot are not visible together: Search takes the place of Find, the
    // search field that of the upper buttons. Select and Cancel remain in both states and have
    // their spots to themselves.
    static const Place places[] = {
        {names::ui::SELECTIONWINDOW::Ctl::ODCCOMMANDGROUP(), -1, 2},
        {names::ui::SELECTIONWINDOW::Ctl::OCCPBSELECTALL(), 4, 32},
        {names::ui::SELECTIONWINDOW::Ctl::OCCPBINVERTALL(), 76, 32},
        {names::ui::SELECTIONWINDOW::Ctl::OCCPBDESELECTALL(), 149, 32},
        {names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHCAPTION(), 4, 34},
        {names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHFIELD(), 58, 32},
        {names::ui::SELECTIONWINDOW::Ctl::OCCPBSELECT(), 4, 6},
        {names::ui::SELECTIONWINDOW::Ctl::OCCPBFIND(), 58, 6},
        {names::ui::SELECTIONWINDOW::Ctl::OCCPBOK(), 112, 6},
        {names::ui::SELECTIONWINDOW::Ctl::OCCPBEXIT(), 165, 6},
        {names::ui::SELECTIONWINDOW::Ctl::OCCSEARCH(), 58, 6},
    };
    // In a frame 225 wide with a Deselect All of 75, the limit is 225 - 5 - 75 = 145, which wins
    // over the 149 of the table.
    for (const Place& p : places)
        if (gui::Element* e = dlg::element(*this, p.member)) {
            // Deselect All ends inside the frame's right edge, as far in as
            // Select All starts from its left (it reached onto the line).
            const int dx = p.member == names::ui::SELECTIONWINDOW::Ctl::OCCPBDESELECTALL() && frame
                               ? std::min(p.dx, G - 5 - e->size().width)
                               : p.dx;
            rt::assign(rt::Value(e), gui::msg::ORIGIN(), gui::make_point({x0 + dx, p.y}));
        }
    const int screen_w = screen_metric(names::GLOBALCONSTCLASS::Msg::SCREENWIDTH(), false);
    // A window that would run past the right edge is moved in: on a screen of 1024 with W = 267,
    // an x of 757 or more becomes 752. This needs the final width, so it comes after the sizing.
    if (origin().x >= screen_w - W) ORIGIN_set(gui::make_point({screen_w - W - 5, origin().y}));
    // LACCEPTED is read after the window has been destroyed; the reference taken at the top keeps
    // the object readable until then.
    TBDIALOGWINDOW::SHOW({a[0]});
    return rt::Value(LACCEPTED);
}

// This button method and the three after it pass the press on to the grid, which writes the ticks
// and refreshes itself.
rt::Value SELECTIONWINDOW::PBSELECT(rt::Args) {
    if (MULTISELECTIONBROWSER* g = grid()) g->PBSELECT({});
    return rt::Value();
}
rt::Value SELECTIONWINDOW::PBSELECTALL(rt::Args) {
    if (MULTISELECTIONBROWSER* g = grid()) g->PBSELECTALL({});
    return rt::Value();
}
rt::Value SELECTIONWINDOW::PBINVERTALL(rt::Args) {
    if (MULTISELECTIONBROWSER* g = grid()) g->PBINVERTALL({});
    return rt::Value();
}
rt::Value SELECTIONWINDOW::PBDESELECTALL(rt::Args) {
    if (MULTISELECTIONBROWSER* g = grid()) g->PBDESELECTALL({});
    return rt::Value();
}

// Readies the field before it is shown, swaps the buttons for the search controls, and gives the
// field the focus last, when it is visible. Called again while the bar is open, it empties the
// field and starts over.
rt::Value SELECTIONWINDOW::SEARCHOPEN(rt::Args) {
    LSEARCHFROMTOP = true;
    rt::Value field = ui::control(*this, names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHFIELD());
    if (MULTISELECTIONBROWSER* g = grid()) {
        std::vector<gui::BDATACOLUMN*> open = g->open_columns();
        // Column 1 is the tick, so the item is open[1]. Its field spec goes to the search field,
        // after the picture of an earlier one is cleared so that it can't restrict the typing.
        rt::Value fs = open.size() >= 2 ? open[1]->fieldspec : rt::Value();
        if (auto* ed = as<gui::EDIT>(field)) ed->picture.clear();
        if (fs.is_object()) rt::assign(field, dbf::msg::FIELDSPEC(), fs);
    }
    rt::assign(field, gui::msg::TEXTVALUE(), rt::Value(""));
    send_each(*this,
              {names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHCAPTION(), names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHFIELD(),
               names::ui::SELECTIONWINDOW::Ctl::OCCSEARCH()},
              gui::msg::SHOW());
    // Select stays, so a found row can be ticked without leaving the search, and so does Cancel.
    // Hiding Find is also the sign by which PBEXIT knows that the bar is open.
    send_each(*this,
              {names::ui::SELECTIONWINDOW::Ctl::OCCPBSELECTALL(), names::ui::SELECTIONWINDOW::Ctl::OCCPBINVERTALL(),
               names::ui::SELECTIONWINDOW::Ctl::OCCPBDESELECTALL(), names::ui::SELECTIONWINDOW::Ctl::OCCPBFIND(),
               names::ui::SELECTIONWINDOW::Ctl::OCCPBOK()},
              gui::msg::HIDE());
    // 109 is the id of Search in this window's table: Enter in the field then starts the search.
    set_default_id(109);
    rt::send(field, gui::msg::SETFOCUS());
    return rt::Value();
}

// Undoes SEARCHOPEN: Find is visible again, so the next PBEXIT closes the window, and Search is no
// longer the default button.
rt::Value SELECTIONWINDOW::SEARCHCLOSE(rt::Args) {
    send_each(*this,
              {names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHCAPTION(), names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHFIELD(),
               names::ui::SELECTIONWINDOW::Ctl::OCCSEARCH()},
              gui::msg::HIDE());
    send_each(*this,
              {names::ui::SELECTIONWINDOW::Ctl::OCCPBSELECTALL(), names::ui::SELECTIONWINDOW::Ctl::OCCPBINVERTALL(),
               names::ui::SELECTIONWINDOW::Ctl::OCCPBDESELECTALL(), names::ui::SELECTIONWINDOW::Ctl::OCCPBFIND(),
               names::ui::SELECTIONWINDOW::Ctl::OCCPBOK()},
              gui::msg::SHOW());
    set_default_id(0);
    return rt::Value();
}

namespace {

// Searches a list for the first row at or after the start (the top, else
// the row below the current one) whose item text begins with the search
// text; rows without an item text are compared by their first field (a
// number whole). A miss says so and goes back to the row it started on.
bool search_list(gui::WINDOW& w, gui::BBROWSER* g, const std::string& typed, bool& from_top, bool item_only) {
    // Without a server there is nothing to search and no message is shown.
    auto* srv = g ? as<gui::BARRAYSERVER>(g->server_object()) : nullptr;
    if (!srv) return false;
    rt::Ref<gui::WINDOW> keep(&w);
    // Case doesn't count and neither do trailing blanks, but leading blanks do for texts. Numbers
    // are compared with the blanks of both sides removed.
    const std::string text = rt::upper(rt::rtrim(typed));
    const std::string text_trimmed = rt::alltrim(text);
    const int start = srv->recno();
    // The place of DISPITEM counted from 1, or 0 when the structure has no such field.
    int pos = 0;
    for (size_t i = 0; i < srv->structure().size(); ++i)
        if (srv->structure()[i].name == names::ui::MULTISELECTIONSERVER::Fld::DISPITEM()) pos = static_cast<int>(i + 1);
    // Typed "para" matches the item "Paracetamol" by its beginning. A number must match whole:
    // "12" finds 12 but not 120. With item_only set, a list without DISPITEM matches nothing.
    auto matches = [&]() {
        if (pos == 0 && item_only) return false;
        rt::Value v = srv->field(pos > 0 ? pos : 1);
        if (v.is_string()) return rt::upper(v.string_value()).starts_with(text);
        if (pos == 0 && v.is_number()) return rt::alltrim(rt::string_or_text(v)) == text_trimmed;
        return false;
    };
    bool found = false;
    {
        // The grid is kept quiet while the server walks through the records. The block ends this
        // before the message box and the refresh below.
        gui::BBROWSER::Quiet quiet(*g);
        // After a hit on row 4 the next search starts at row 5, so repeating the same text goes
        // from match to match instead of finding row 4 again.
        if (from_top)
            srv->go_top();
        else
            srv->skip(1);
        while (!srv->eof()) {
            if (matches()) {
                found = true;
                break;
            }
            srv->skip(1);
        }
        if (!found) srv->go_to(start);
    }
    // Written back to the window's flag: a hit lets the next search go on below it, a miss sends
    // it to the top.
    from_top = !found;
    if (!found) {
        rt::Ref<rt::Object> box = rt::create(names::ui_dialogs::cls::TBINFOBOX(),
                                             {rt::Value(&w), rt::Value("Search"), rt::Value("No Search String Found")});
        rt::send(*box, gui::msg::SHOW());
    }
    // The box may have been open for a while, and the grid may be gone by the time it closes.
    if (g->alive()) {
        g->REFRESH({});
        g->sync();
    }
    return found;
}

}  // namespace

rt::Value SELECTIONWINDOW::SEARCH(rt::Args) {
    rt::Ref<SELECTIONWINDOW> keep(this);
    rt::Value field = ui::control(*this, names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHFIELD());
    bool found = search_list(*this, grid(), rt::string_or_empty(rt::access(field, gui::msg::TEXTVALUE())),
                             LSEARCHFROMTOP, false);
    // The window can be closed while the "not found" box is up; its controls must not be used
    // then.
    if (!alive()) return rt::Value();
    // The focus is set at once and again by the posted message, since the Enter that started the
    // search still moves it on.
    rt::send(field, gui::msg::SETFOCUS());
    refocus_search();
    return rt::Value(found);
}

rt::Value SELECTIONWINDOW::KEYDOWN(gui::KEYEVENT* e) {
    rt::Ref<SELECTIONWINDOW> keep(this);
    // The base class goes first and may close the window, hence the test before anything else is
    // touched.
    TBDIALOGWINDOW::KEYDOWN(e);
    if (!e || !alive()) return rt::Value();
    if (search_field_emptied(e)) return rt::Value();
    // F2 edits the current cell when SHOW allowed it. Both the column and the grid are unlocked
    // before begin_edit. The column number counts from 1 and the vector from 0, so column 2 is
    // open[1]. The 0 returned keeps the key from the grid.
    if (LCEDIT && e->KEYCODE() == gui::VK_F2) {
        if (MULTISELECTIONBROWSER* g = grid()) {
            std::vector<gui::BDATACOLUMN*> open = g->open_columns();
            int c = g->current_column();
            if (c >= 1 && c <= static_cast<int>(open.size())) open[static_cast<size_t>(c - 1)]->editable = true;
            g->editable = true;
            g->begin_edit(2);
            return rt::Value(0);
        }
    }
    return rt::Value();
}

// ---- SELECTIONWITHSELECTEDWINDOW -------------------------------------------------------------

rt::Value SELECTIONWITHSELECTEDWINDOW::INIT(rt::Args a) {
    // Built in the same steps as SELECTIONWINDOW. Controls with the same name in both windows are
    // reached through SELECTIONWINDOW's symbols; Deselect exists just here.
    begin(SELECTIONWITHSELECTEDWINDOW_decl::kWindow, a);
    rt::Value arrows = dlg::font("MS Sans Serif", 10, true), bold = dlg::font("MS Sans Serif", 8, true);
    for (rt::Symbol m :
         {names::ui::SELECTIONWINDOW::Ctl::OCCPBSELECTALL(), names::ui::SELECTIONWINDOW::Ctl::OCCPBINVERTALL(),
          names::ui::SELECTIONWINDOW::Ctl::OCCPBDESELECTALL(), names::ui::SELECTIONWINDOW::Ctl::OCCPBSELECT(),
          names::ui::SELECTIONWITHSELECTEDWINDOW::Ctl::OCCPBDESELECT()})
        rt::assign(ui::control(*this, m), gui::msg::FONT(), arrows);
    for (rt::Symbol m : {names::ui::SELECTIONWINDOW::Ctl::OCCPBFIND(), names::ui::SELECTIONWINDOW::Ctl::OCCPBOK(),
                         names::ui::SELECTIONWINDOW::Ctl::OCCPBEXIT(), names::ui::SELECTIONWINDOW::Ctl::OCCSEARCH(),
                         names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHCAPTION()})
        rt::assign(ui::control(*this, m), gui::msg::FONT(), bold);
    send_each(*this,
              {names::ui::SELECTIONWINDOW::Ctl::OCCSEARCH(), names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHFIELD(),
               names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHCAPTION()},
              gui::msg::HIDE());
    rt::send(ui::control(*this, names::ui::SELECTIONWITHSELECTEDWINDOW::Ctl::OCCSEARCH()), gui::msg::DISABLE());
    set_if(ui::control(*this, names::ui::SELECTIONWITHSELECTEDWINDOW::Ctl::ODCSEARCHFIELD()),
           names::ui::TBMULTILINEEDIT::Msg::FOCUSSELECT(), rt::Value(4));
    finish(SELECTIONWITHSELECTEDWINDOW_decl::kWindow, a);
    return rt::Value();
}

// true gives the right-hand list of selected items, false the left-hand one. Null when the control
// isn't there.
MULTISELECTIONBROWSER* SELECTIONWITHSELECTEDWINDOW::list(bool selected) {
    return as<MULTISELECTIONBROWSER>(
        ui::control(*this, selected ? names::ui::SELECTIONWITHSELECTEDWINDOW::Ctl::ODCSELECTEDLIST()
                                    : names::ui::SELECTIONWITHSELECTEDWINDOW::Ctl::ODCSELECTIONLIST()));
}

// Fills one of the two lists: grid, display rows, return rows, width in characters, heading. SHOW
// calls it twice with the same arrays. Each list gets a server of its own, and so its own filter
// and current record, while the ticks are common to both.
rt::Value SELECTIONWITHSELECTEDWINDOW::USEARRAY(rt::Args a) {
    auto* g = as<MULTISELECTIONBROWSER>(a[0]);
    if (!g) return rt::Value(false);
    const int width = int_of(a[3], 15);
    g->ADISPLAY = a[1];
    g->ARETURN = a[2];
    g->NTOTALREC = a[2].is_array() ? static_cast<uint32_t>(a[2].array_value().size()) : 0;
    rt::Ref<MULTISELECTIONSERVER> server(new MULTISELECTIONSERVER);
    server->INIT({rt::Value(default_structure()), a[1]});
    server->ARETURN = a[2];
    bind_columns(
        *g, rt::Value(server),
        rt::Array{rt::Value(rt::Array{a[4], rt::Value(names::ui::MULTISELECTIONSERVER::Fld::DISPITEM()), rt::Value(width * 7.5)})});
    // With no tick column the item is the first column, open[0].
    std::vector<gui::BDATACOLUMN*> open = g->open_columns();
    if (!open.empty()) fixed_face_column(*g, open[0], width);
    g->frozen = 1;
    return rt::Value(true);
}

// Splits the common rows between the lists: unticked on the left, ticked on the right. It has to
// run after each change of the ticks, because a current record may no longer belong to its list.
void SELECTIONWITHSELECTEDWINDOW::refilter() {
    for (bool selected : {false, true}) {
        MULTISELECTIONBROWSER* g = list(selected);
        auto* srv = g ? as<MULTISELECTIONSERVER>(g->server_object()) : nullptr;
        if (!srv) continue;
        // The server holds the filter block, so a counted reference inside the block would keep
        // the server alive for good; a plain pointer avoids that circle.
        rt::Object* so = srv;
        srv->set_filter(rt::Value(rt::make_block(
            [so, selected](rt::Args) {
                return rt::Value(static_cast<MULTISELECTIONSERVER*>(so)->selection_flag() == selected);
            },
            selected ? "{|s| s:SelectionFlag }" : "{|s| !s:SelectionFlag }", 1)));
        // The current record comes back to a row the list still shows.
        if (!srv->eof() && srv->selection_flag() != selected) {
            // The filter is already set, so skip goes to the next row this list shows; if none
            // follows, the last one is taken.
            srv->skip(1);
            if (srv->eof()) srv->go_bottom();
        }
        g->REFRESH({});
        g->sync();
    }
}

// The arguments have the places of SELECTIONWINDOW's SHOW, but only 0 to 6 are read. The display
// rows must be an array here, and the structure is the default one.
rt::Value SELECTIONWITHSELECTEDWINDOW::SHOW(rt::Args a) {
    rt::Ref<SELECTIONWITHSELECTEDWINDOW> keep(this);
    const rt::Value& display = a[1];
    if (!display.is_array() || display.array_value().empty()) {
        rt::Ref<rt::Object> box = rt::create(names::ui_dialogs::cls::TBINFOBOX(),
                                             {owner(), rt::Value("Selection"), rt::Value("No Item Exist")});
        rt::send(*box, gui::msg::SHOW());
        DESTROY({});
        return rt::Value(false);
    }
    LACCEPTED = false;
    LSEARCHFROMTOP = true;
    const int n = static_cast<int>(display.array_value().size());
    int rows = std::max(int_of(a[5], 12), 12);
    const int width_chars = std::max(int_of(a[6], 15), 15);
    // The list may be shorter than 12 rows here: 3 items give 4. The five buttons between the
    // lists set the least height further down.
    if (rows >= n) rows = n + 1;
    set_caption(rt::string_or_empty(a[3]));
    USEARRAY({rt::Value(list(false)), a[1], a[2], rt::Value(width_chars), rt::Value("Selection List")});
    USEARRAY({rt::Value(list(true)), a[1], a[2], rt::Value(width_chars), rt::Value("Selected List")});
    // Comes after both lists have their servers, as refilter passes over a list without one.
    refilter();
    if (a[4].is_object()) {
        gui::Point at = gui::to_point(a[4]);
        if (!as<gui::WINDOW>(owner())) at = {at.x + 2, at.y + 50};
        ORIGIN_set(gui::make_point(at));
    }
    gui::Element* sel = dlg::element(*this, names::ui::SELECTIONWITHSELECTEDWINDOW::Ctl::OCCPBSELECT());
    const gui::Size b = sel ? sel->size() : gui::Size{};
    // 15 characters give a list of 18 x 7.5 + 1 = 136. 13 rows give 225 + 1 = 226 in height, and
    // five buttons of 20 with gaps of 5 need at least 125.
    const int lw = static_cast<int>((width_chars + 3) * 7.5 + 1);
    const int lh = std::max(static_cast<int>(rows * 17.33) + 1, (b.height + 5) * 5);
    SIZE_set(gui::make_dimension({2 * lw + b.width + 20, lh + 60}));
    for (bool selected : {false, true}) {
        if (MULTISELECTIONBROWSER* g = list(selected)) {
            rt::assign(rt::Value(g), gui::msg::SIZE(), gui::make_dimension({lw, lh}));
            rt::assign(rt::Value(g), gui::msg::ORIGIN(), gui::make_point({selected ? 5 + lw + b.width + 5 : 5, 28}));
        }
    }
    // Centres the button column beside the lists. With lh = 226 and buttons 20 high, y starts at
    // 28 + 226 - 50 = 204 and drops by 25 before each button: 179, 154, 129, 104, 79. As y counts
    // upwards, the first in the list stands highest.
    int y = 28 + lh - (lh - (b.height + 5) * 5) / 2;
    for (rt::Symbol m :
         {names::ui::SELECTIONWINDOW::Ctl::OCCPBSELECTALL(), names::ui::SELECTIONWINDOW::Ctl::OCCPBDESELECTALL(),
          names::ui::SELECTIONWINDOW::Ctl::OCCPBINVERTALL(), names::ui::SELECTIONWINDOW::Ctl::OCCPBSELECT(),
          names::ui::SELECTIONWITHSELECTEDWINDOW::Ctl::OCCPBDESELECT()}) {
        y -= b.height + 5;
        if (gui::Element* e = dlg::element(*this, m))
            rt::assign(rt::Value(e), gui::msg::ORIGIN(), gui::make_point({5 + lw + 2, y}));
    }
    const int W = size().width;
    auto width_of = [this](rt::Symbol m) {
        gui::Element* e = dlg::element(*this, m);
        return e ? e->size().width : 0;
    };
    const int ok_w = width_of(names::ui::SELECTIONWINDOW::Ctl::OCCPBOK()),
              find_w = width_of(names::ui::SELECTIONWINDOW::Ctl::OCCPBFIND()),
              exit_w = width_of(names::ui::SELECTIONWINDOW::Ctl::OCCPBEXIT());
    // Sets Ok, Find and Exit against the right edge. With the two gaps of 2, Exit ends 6 short of
    // W, the same place SEARCHCLOSE computes for it.
    const int x0 = W - ok_w - find_w - exit_w - 10;
    const struct {
        rt::Symbol member;
        int x;
    } places[] = {{names::ui::SELECTIONWINDOW::Ctl::OCCPBOK(), x0},
                  {names::ui::SELECTIONWINDOW::Ctl::OCCPBFIND(), x0 + ok_w + 2},
                  {names::ui::SELECTIONWINDOW::Ctl::OCCPBEXIT(), x0 + ok_w + 2 + find_w + 2},
                  {names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHCAPTION(), 5},
                  {names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHFIELD(), 65},
                  {names::ui::SELECTIONWINDOW::Ctl::OCCSEARCH(), 5 + lw + b.width + 5}};
    for (const auto& p : places)
        if (gui::Element* e = dlg::element(*this, p.member))
            rt::assign(rt::Value(e), gui::msg::ORIGIN(), gui::make_point({p.x, 2}));
    TBDIALOGWINDOW::SHOW({a[0]});
    return rt::Value(LACCEPTED);
}

// Moving an item means flipping its tick and filtering both lists anew; no row changes its place
// in the arrays.
void SELECTIONWITHSELECTEDWINDOW::move_item(bool from_selected) {
    MULTISELECTIONBROWSER* from = list(from_selected);
    MULTISELECTIONBROWSER* to = list(!from_selected);
    auto* fs = from ? as<gui::BARRAYSERVER>(from->server_object()) : nullptr;
    auto* ts = to ? as<gui::BARRAYSERVER>(to->server_object()) : nullptr;
    if (!fs || !ts || fs->eof()) return;  // an empty list moves nothing
    // Taken before PBSELECT, which steps on to the next row. Both servers hold the same rows, so
    // the number is valid in the other list as well: record 4 moved from the left becomes the
    // current row on the right.
    const int n = fs->recno();
    from->PBSELECT({});
    refilter();
    ts->go_to(n);
    to->REFRESH({});
    to->sync();
}

rt::Value SELECTIONWITHSELECTEDWINDOW::PBSELECT(rt::Args) {
    move_item(false);
    return rt::Value();
}
rt::Value SELECTIONWITHSELECTEDWINDOW::PBDESELECT(rt::Args) {
    move_item(true);
    return rt::Value();
}
// The ticks are common, so setting them through the left grid empties the left list and fills the
// right one.
rt::Value SELECTIONWITHSELECTEDWINDOW::PBSELECTALL(rt::Args) {
    if (MULTISELECTIONBROWSER* g = list(false)) g->PBSELECTALL({});
    refilter();
    return rt::Value();
}
// Flipping the common ticks swaps the contents of the two lists, whichever of them has the focus.
rt::Value SELECTIONWITHSELECTEDWINDOW::PBINVERTALL(rt::Args) {
    if (MULTISELECTIONBROWSER* g = list(LSELECTEDACTIVE)) g->PBINVERTALL({});
    refilter();
    return rt::Value();
}
rt::Value SELECTIONWITHSELECTEDWINDOW::PBDESELECTALL(rt::Args) {
    if (MULTISELECTIONBROWSER* g = list(LSELECTEDACTIVE)) g->PBDESELECTALL({});
    refilter();
    return rt::Value();
}

// The clicked grid comes as an argument but isn't read; the list is told by LSELECTEDACTIVE, which
// follows the focus.
rt::Value SELECTIONWITHSELECTEDWINDOW::CELLDOUBLECLICK(rt::Args) {
    move_item(LSELECTEDACTIVE);
    return rt::Value();
}

rt::Value SELECTIONWITHSELECTEDWINDOW::CONTROLFOCUSCHANGE(gui::EVENT* e) {
    auto* f = dynamic_cast<gui::CONTROLFOCUSCHANGEEVENT*>(e);
    gui::CONTROL* c = f ? f->control_ptr() : nullptr;
    // Changes when one of the lists gains the focus. A button or the search field leaves it as it
    // was, so the buttons and the search work on the list last used.
    if (c && f->gotfocus) {
        if (c->name_symbol() == names::ui_dialogs::control::SELECTEDLIST())
            LSELECTEDACTIVE = true;
        else if (c->name_symbol() == names::ui_dialogs::control::SELECTIONLIST())
            LSELECTEDACTIVE = false;
    }
    return TBDIALOGWINDOW::CONTROLFOCUSCHANGE(e);
}

// The search field goes under the list being searched, with Search and Exit under the other one,
// so the places depend on LSELECTEDACTIVE and are computed anew at each opening.
rt::Value SELECTIONWITHSELECTEDWINDOW::SEARCHOPEN(rt::Args) {
    send_each(
        *this,
        {names::ui::SELECTIONWINDOW::Ctl::OCCPBSELECTALL(), names::ui::SELECTIONWINDOW::Ctl::OCCPBINVERTALL(),
         names::ui::SELECTIONWINDOW::Ctl::OCCPBDESELECTALL(), names::ui::SELECTIONWINDOW::Ctl::OCCPBSELECT(),
         names::ui::SELECTIONWITHSELECTEDWINDOW::Ctl::OCCPBDESELECT(), names::ui::SELECTIONWINDOW::Ctl::OCCPBOK()},
        gui::msg::HIDE());
    auto width_of = [this](rt::Symbol m) {
        gui::Element* e = dlg::element(*this, m);
        return e ? e->size().width : 0;
    };
    auto place = [this](rt::Symbol m, int x) {
        if (gui::Element* e = dlg::element(*this, m))
            rt::assign(rt::Value(e), gui::msg::ORIGIN(), gui::make_point({x, 2}));
    };
    const int lw = width_of(names::ui::CHOICEWINDOW::Ctl::ODCSELECTIONLIST()),
              bw = width_of(names::ui::SELECTIONWINDOW::Ctl::OCCPBSELECT());
    const int search_w = width_of(names::ui::SELECTIONWINDOW::Ctl::OCCSEARCH()),
              exit_w = width_of(names::ui::SELECTIONWINDOW::Ctl::OCCPBEXIT());
    // The right list is searched: its left edge is 5 + list + button + 5, where the caption goes,
    // with the field 60 further on.
    if (LSELECTEDACTIVE) {
        place(names::ui::SELECTIONWINDOW::Ctl::OCCPBEXIT(), 5 + search_w + 2);
        place(names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHCAPTION(), 5 + lw + bw + 5);
        place(names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHFIELD(), 5 + lw + bw + 5 + 60);
        place(names::ui::SELECTIONWINDOW::Ctl::OCCSEARCH(), 5);
    } else {
        place(names::ui::SELECTIONWINDOW::Ctl::OCCPBEXIT(), size().width - exit_w - 6);
        place(names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHCAPTION(), 5);
        place(names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHFIELD(), 65);
        // Search stands left of Exit under the right list. With lists of 136, a middle button of
        // 20 and both buttons 50 wide, it starts at 302 - 50 - 2 - 50 = 200; Exit follows at 312 -
        // 50 - 6 = 256.
        place(names::ui::SELECTIONWINDOW::Ctl::OCCSEARCH(),
              5 + lw + bw + 5 + width_of(names::ui::SELECTIONWITHSELECTEDWINDOW::Ctl::ODCSELECTEDLIST()) - search_w -
                  2 - exit_w);
    }
    LSEARCHFROMTOP = true;
    rt::Value field = ui::control(*this, names::ui::SELECTIONWITHSELECTEDWINDOW::Ctl::ODCSEARCHFIELD());
    if (MULTISELECTIONBROWSER* g = list(LSELECTEDACTIVE)) {
        std::vector<gui::BDATACOLUMN*> open = g->open_columns();
        if (auto* ed = as<gui::EDIT>(field)) ed->picture.clear();
        // The item is the first column here, as there is no tick column before it.
        if (!open.empty() && open[0]->fieldspec.is_object())
            rt::assign(field, dbf::msg::FIELDSPEC(), open[0]->fieldspec);
    }
    rt::assign(field, gui::msg::TEXTVALUE(), rt::Value(""));
    send_each(*this,
              {names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHFIELD(), names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHCAPTION(),
               names::ui::SELECTIONWINDOW::Ctl::OCCSEARCH()},
              gui::msg::SHOW());
    // 108 is Search in this window's table; 109, its number in SELECTIONWINDOW, is the search
    // field here.
    set_default_id(108);
    rt::send(field, gui::msg::SETFOCUS());
    // Find is hidden after the field has taken the focus. From then on PBEXIT closes the search
    // bar and not the window.
    rt::send(ui::control(*this, names::ui::SELECTIONWITHSELECTEDWINDOW::Ctl::OCCPBFIND()), gui::msg::HIDE());
    return rt::Value();
}

rt::Value SELECTIONWITHSELECTEDWINDOW::SEARCHCLOSE(rt::Args) {
    send_each(*this,
              {names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHCAPTION(), names::ui::SELECTIONWINDOW::Ctl::ODCSEARCHFIELD(),
               names::ui::SELECTIONWINDOW::Ctl::OCCSEARCH()},
              gui::msg::HIDE());
    send_each(*this,
              {names::ui::SELECTIONWINDOW::Ctl::OCCPBSELECTALL(), names::ui::SELECTIONWINDOW::Ctl::OCCPBINVERTALL(),
               names::ui::SELECTIONWINDOW::Ctl::OCCPBDESELECTALL(), names::ui::SELECTIONWINDOW::Ctl::OCCPBSELECT(),
               names::ui::SELECTIONWITHSELECTEDWINDOW::Ctl::OCCPBDESELECT(),
               names::ui::SELECTIONWINDOW::Ctl::OCCPBFIND(), names::ui::SELECTIONWINDOW::Ctl::OCCPBOK()},
              gui::msg::SHOW());
    set_default_id(0);
    // Of the buttons that are shown outside a search, Exit is the one SEARCHOPEN moved, so it
    // alone is put back.
    if (gui::Element* e = dlg::element(*this, names::ui::SELECTIONWITHSELECTEDWINDOW::Ctl::OCCPBEXIT()))
        rt::assign(rt::Value(e), gui::msg::ORIGIN(), gui::make_point({size().width - e->size().width - 6, 2}));
    return rt::Value();
}

rt::Value SELECTIONWITHSELECTEDWINDOW::SEARCH(rt::Args) {
    rt::Ref<SELECTIONWITHSELECTEDWINDOW> keep(this);
    rt::Value field = ui::control(*this, names::ui::SELECTIONWITHSELECTEDWINDOW::Ctl::ODCSEARCHFIELD());
    // Searches the list last used, through its filter, so rows of the other list aren't found. The
    // true at the end limits the search to DISPITEM.
    bool found = search_list(*this, list(LSELECTEDACTIVE),
                             rt::string_or_empty(rt::access(field, gui::msg::TEXTVALUE())), LSEARCHFROMTOP, true);
    if (!alive()) return rt::Value();
    rt::send(field, gui::msg::SETFOCUS());
    refocus_search();
    return rt::Value(found);
}

rt::Value SELECTIONWITHSELECTEDWINDOW::KEYDOWN(gui::KEYEVENT* e) {
    rt::Ref<SELECTIONWITHSELECTEDWINDOW> keep(this);
    TBDIALOGWINDOW::KEYDOWN(e);
    // The answer isn't needed: the call is made for disabling Search when the field is empty.
    if (e && alive()) search_field_emptied(e);
    return rt::Value();
}

// ---- CHOICEBROWSER and CHOICEWINDOW -----------------------------------------------------------

rt::Value CHOICEBROWSER::INIT(rt::Args a) {
    TBBROWSER::INIT(a);
    editable = false;
    // The current mark is a cell here, where the selection grid marks the whole row.
    current_mode = names::platform_gui::value::CELL();
    return rt::Value();
}

// Takes the rows, the width in characters (at least 30), the structure and the column rows. The
// caller's columns can be passed on as they are, since bind_columns clones them.
rt::Value CHOICEBROWSER::USEARRAY(rt::Args a) {
    const int width = std::max(int_of(a[1], 30), 30);
    rt::Value structure = a[2].is_array() ? a[2] : rt::Value(default_structure());
    rt::Array columns =
        a[3].is_array()
            ? a[3].array_value()
            : rt::Array{rt::Value(rt::Array{rt::Value("List"), rt::Value(names::ui::MULTISELECTIONSERVER::Fld::DISPITEM()),
                                            rt::Value(width * 7.5)})};
    AROWS = a[0];
    rt::Value first = item_at(AROWS, 1);
    // The first row decides for the whole list: with more than one element the display value is
    // the whole row, otherwise its single text.
    LMULTICOLUMN = first.is_array() && first.array_value().size() > 1;
    rt::Ref<gui::BARRAYSERVER> server(new gui::BARRAYSERVER);
    server->INIT({structure, AROWS});
    bind_columns(*this, rt::Value(server), columns);
    std::vector<gui::BDATACOLUMN*> open = open_columns();
    if (!LMULTICOLUMN && !open.empty()) fixed_face_column(*this, open[0], a[3].is_array() ? 0 : width);
    return rt::Value(true);
}

// The choice is a row number from 1; 0 stands for none, also past the end or without a server.
int CHOICEBROWSER::CURRENTRETURN() {
    auto* srv = as<gui::BARRAYSERVER>(server_object());
    return srv && !srv->eof() ? srv->recno() : 0;
}

rt::Value CHOICEBROWSER::CURRENTDISPLAY() {
    int n = CURRENTRETURN();
    // The empty answer has the same type as a real one: an array for several columns, a text for
    // one.
    if (n == 0) return LMULTICOLUMN ? rt::Value(rt::Array()) : rt::Value("");
    rt::Value row = item_at(AROWS, static_cast<size_t>(n));
    return LMULTICOLUMN ? row : item_at(row, 1);
}

// With several columns v replaces the whole row, otherwise just its text. The rows are changed in
// place, so the caller's array changes too. v is returned even when there is no current row to
// write.
rt::Value CHOICEBROWSER::set_current_display(const rt::Value& v) {
    int n = CURRENTRETURN();
    if (n == 0 || !AROWS.is_array()) return v;
    rt::Array rows = AROWS.array_value();
    if (LMULTICOLUMN) {
        rows.at(static_cast<size_t>(n)) = v;
    } else if (rows.get(static_cast<size_t>(n)).is_array()) {
        rt::Array r = rows.get(static_cast<size_t>(n)).array_value();
        if (!r.empty()) r.at(1) = v;
    }
    REFRESH({});
    return v;
}

// Gives the row number and closes nothing; closing is done by the window's method of the same
// name.
rt::Value CHOICEBROWSER::PBSELECT(rt::Args) { return rt::Value(CURRENTRETURN()); }

// Goes to the owner's PBSELECT, which in CHOICEWINDOW notes the row and closes the window.
rt::Value CHOICEBROWSER::CELLDOUBLECLICK(rt::Args) {
    send_if(owner(), names::ui::CHOICEBROWSER::Msg::PBSELECT());
    return rt::Value();
}

rt::Value CHOICEBROWSER::MOUSEBUTTONDOUBLECLICK(gui::EVENT*) {
    CELLDOUBLECLICK({});
    return rt::Value();
}

rt::Value CHOICEBROWSER::KEYDOWN(gui::KEYEVENT* e) {
    // The owner may close the window while it handles the key; the reference and alive() cover
    // that, as in the selection grid.
    rt::Ref<CHOICEBROWSER> keep(this);
    if (is_zero(send_if(owner(), names::ui::CHOICEBROWSER::Msg::KEYDOWN(), {rt::Value(e)}))) return rt::Value(0);
    return alive() ? gui::BBROWSER::KEYDOWN(e) : rt::Value();
}

rt::Value CHOICEBROWSER::KEYUP(gui::KEYEVENT* e) {
    rt::Ref<CHOICEBROWSER> keep(this);
    if (is_zero(send_if(owner(), names::ui::CHOICEBROWSER::Msg::KEYUP(), {rt::Value(e)}))) return rt::Value(0);
    return alive() ? gui::BBROWSER::KEYUP(e) : rt::Value();
}

rt::Value CHOICEWINDOW::INIT(rt::Args a) {
    begin(CHOICEWINDOW_decl::kWindow, a);
    finish(CHOICEWINDOW_decl::kWindow, a);
    return rt::Value();
}

// Fills and sizes the window and must come before SHOW, which takes no rows. Arguments: rows,
// caption, position, row count, width in characters, structure, column rows. An empty list is told
// to the user and answered with false; the window is not destroyed here.
rt::Value CHOICEWINDOW::USEARRAY(rt::Args a) {
    if (!a[0].is_array() || a[0].array_value().empty()) {
        rt::Ref<rt::Object> box = rt::create(names::ui_dialogs::cls::TBINFOBOX(),
                                             {owner(), rt::Value("Selection"), rt::Value("No Item Exist")});
        rt::send(*box, gui::msg::SHOW());
        return rt::Value(false);
    }
    NRETURN = 0;
    const int n = static_cast<int>(a[0].array_value().size());
    int rows = int_of(a[3], 12);
    const int width_chars = int_of(a[4], 30);
    // A list exactly as long as its rows gets a spare one: 12 items in 12 rows give 13. Other
    // counts are taken as asked.
    if (rows == n) rows = n + 1;
    set_caption(rt::string_or_empty(a[1]));
    auto* g = as<CHOICEBROWSER>(ui::control(*this, names::ui::CHOICEWINDOW::Ctl::ODCSELECTIONLIST()));
    if (g) g->USEARRAY({a[0], rt::Value(width_chars), a[5], a[6]});
    if (a[2].is_object()) {
        gui::Point at = gui::to_point(a[2]);
        if (!as<gui::WINDOW>(owner())) at = {at.x + 2, at.y + 50};
        ORIGIN_set(gui::make_point(at));
    }
    // 12 rows give 207 + 41 = 248, and the grid takes 40 less, 208. The height is limited to the
    // screen's less 96.
    int h = static_cast<int>(rows * 17.33) + 41;
    h = std::min(h, screen_metric(names::GLOBALCONSTCLASS::Msg::SCREENHEIGHT(), true) - 96);
    SIZE_set(gui::make_dimension({static_cast<int>((width_chars + 3) * 7.5 + 20), h}));
    if (g) {
        rt::assign(rt::Value(g), gui::msg::SIZE(), gui::make_dimension({size().width - 18, h - 40}));
        rt::assign(rt::Value(g), gui::msg::ORIGIN(), gui::make_point({5, 8}));
    }
    return rt::Value(true);
}

// Answers with the number of the chosen row, or 0 when the window was closed without a choice, as
// USEARRAY set it.
rt::Value CHOICEWINDOW::SHOW(rt::Args a) {
    rt::Ref<CHOICEWINDOW> keep(this);
    TBDIALOGWINDOW::SHOW({a[0]});
    return rt::Value(static_cast<int64_t>(NRETURN));
}

rt::Value CHOICEWINDOW::PBSELECT(rt::Args) {
    auto* g = as<CHOICEBROWSER>(ui::control(*this, names::ui::CHOICEWINDOW::Ctl::ODCSELECTIONLIST()));
    // Read before DESTROY, as the grid belongs to the window being closed.
    NRETURN = g ? static_cast<uint32_t>(g->CURRENTRETURN()) : 0;
    DESTROY({});
    return rt::Value();
}

rt::Value CHOICEWINDOW::CELLDOUBLECLICK(rt::Args a) { return PBSELECT(a); }

rt::Value CHOICEWINDOW::KEYUP(gui::KEYEVENT* e) {
    gui::Model& m = gui::model();
    // Escape means no choice here, so the answer is 0, where in the selection windows it accepts.
    // With Alt or Ctrl held the key goes on to the base class.
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL)) {
        rt::Ref<CHOICEWINDOW> keep(this);
        NRETURN = 0;
        DESTROY({});
        return rt::Value(0);
    }
    return TBDIALOGWINDOW::KEYUP(e);
}

// ---- registration --------------------------------------------------------------------------

const rt::Class& MULTISELECTIONSERVER::static_class() {
    using S = MULTISELECTIONSERVER;
    // Built at the first call and kept for good. The filter and tick blocks give their text as
    // s:SelectionFlag, the name registered here.
    static const rt::Class& c = rt::ClassDef<S>("MULTISELECTIONSERVER", gui::BARRAYSERVER::static_class())
                                    .creatable()
                                    .declared()
                                    .access("SELECTIONFLAG", &S::selection_flag)
                                    .build();
    return c;
}

const rt::Class& MULTISELECTIONBROWSER::static_class() {
    using B = MULTISELECTIONBROWSER;
    // The key and mouse methods take an event instead of rt::Args, so on_event adapts them for
    // calls by name. A method added to the class needs its entry here to be reached that way.
    static const rt::Class& c =
        rt::ClassDef<B>("MULTISELECTIONBROWSER", TBBROWSER::static_class())
            .creatable()
            .declared()
            .access("NTOTALREC", Getter<B>([](B& b) { return rt::Value(static_cast<int64_t>(b.NTOTALREC)); }))
            .assign("CURRENTDISPLAY", Setter<B>([](B& b, const rt::Value& v) { return b.set_current_display(v); }))
            .method("KEYDOWN", on_event(&B::KEYDOWN))
            .method("KEYUP", on_event(&B::KEYUP))
            .method("KEYCHAR", on_event(&B::KEYCHAR))
            .method("MOUSEBUTTONDOUBLECLICK", on_event(&B::MOUSEBUTTONDOUBLECLICK))
            .build();
    return c;
}

const rt::Class& SELECTIONWINDOW::static_class() {
    using W = SELECTIONWINDOW;
    // KEYUP and KEYCHAR are inherited from SelectionSearchWindow, yet registered under this class,
    // whose registered parent is TBDIALOGWINDOW.
    static const rt::Class& c =
        window_class<W>("SELECTIONWINDOW", TBDIALOGWINDOW::static_class(), SELECTIONWINDOW_decl::kWindow)
            .declared()
            .method("KEYDOWN", on_event(&W::KEYDOWN))
            .method("KEYUP", on_event(&W::KEYUP))
            .method("KEYCHAR", on_event(&W::KEYCHAR))
            .build();
    return c;
}

const rt::Class& SELECTIONWITHSELECTEDWINDOW::static_class() {
    using W = SELECTIONWITHSELECTEDWINDOW;
    // CONTROLFOCUSCHANGE is listed besides the keys, as this window has to follow which list is in
    // use.
    static const rt::Class& c = window_class<W>("SELECTIONWITHSELECTEDWINDOW", TBDIALOGWINDOW::static_class(),
                                                SELECTIONWITHSELECTEDWINDOW_decl::kWindow)
                                    .declared()
                                    .method("CONTROLFOCUSCHANGE", on_event(&W::CONTROLFOCUSCHANGE))
                                    .method("KEYDOWN", on_event(&W::KEYDOWN))
                                    .method("KEYUP", on_event(&W::KEYUP))
                                    .method("KEYCHAR", on_event(&W::KEYCHAR))
                                    .build();
    return c;
}

const rt::Class& CHOICEBROWSER::static_class() {
    using B = CHOICEBROWSER;
    static const rt::Class& c =
        rt::ClassDef<B>("CHOICEBROWSER", TBBROWSER::static_class())
            .creatable()
            .declared()
            .assign("CURRENTDISPLAY", Setter<B>([](B& b, const rt::Value& v) { return b.set_current_display(v); }))
            .method("KEYDOWN", on_event(&B::KEYDOWN))
            .method("KEYUP", on_event(&B::KEYUP))
            .method("MOUSEBUTTONDOUBLECLICK", on_event(&B::MOUSEBUTTONDOUBLECLICK))
            .build();
    return c;
}

const rt::Class& CHOICEWINDOW::static_class() {
    using W = CHOICEWINDOW;
    // NRETURN can be read by name as well as taken from the answer of SHOW.
    static const rt::Class& c =
        window_class<W>("CHOICEWINDOW", TBDIALOGWINDOW::static_class(), CHOICEWINDOW_decl::kWindow)
            .access("NRETURN", Getter<W>([](W& w) { return rt::Value(static_cast<int64_t>(w.NRETURN)); }))
            .declared()
            .method("KEYUP", on_event(&W::KEYUP))
            .build();
    return c;
}

}  // namespace ui

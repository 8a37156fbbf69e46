// The list window over rows held in memory.
#include "ui/lookups/arraytable.h"

#include <cctype>

#include "core/dbfserver.names.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/lookups/arraysle.h"
#include "ui/lookups/arraytable.names.h"
#include "ui/lookups/names.cls.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

namespace ui {

namespace TBTABLEBARRAY_decl {
using gui::ControlKind;
// Shows rows in a grid under a search edit, either as a window of its own or as the pick list of a
// lookup edit. As a pick list it takes its keys from the edit in FOREIGNSLE and never closes the
// rows, which belong to that edit. Paging past the loaded rows raises the edit's NARRAYROWS and
// asks for more through GETDATA(), which reaches the edit only if it loads rows itself. Enter and
// a double click both end in pick().
constexpr ControlDecl kControls[] = {
    {100, "ODCBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {0, 11, 60, 21}, 0, "bBrowser"},
    {101, "ODCSELECTIONSLE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {0, 0, 60, 12}, 0, ""},
};
constexpr WindowDecl kWindow{"TBTableBArray", {0, 0, 61, 32}, "Data List", {"MS Shell Dlg", 8}, kControls};
}  // namespace TBTABLEBARRAY_decl

const WindowDecl& tbtablebarray_window() { return TBTABLEBARRAY_decl::kWindow; }

namespace arraytable {

// Works byte by byte. The cast to unsigned char is needed because toupper() is undefined for
// negative values.
std::string upper_text(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace arraytable

rt::Value TBTABLEBARRAY::INIT(rt::Args a) {
    build(a, TBTABLEBARRAY_decl::kWindow, ::names::ui_lookups::cls::TBTABLEBARRAY());
    return rt::Value();
}

rt::Value TBTABLEBARRAY::PREINIT(rt::Args a) {
    rt::Value r = TBTABLE::PREINIT(a);
    // The pick list keeps its caption as it is given.
    selection_caption_ = false;
    return r;
}

rt::Value TBTABLEBARRAY::POSTINIT(rt::Args a) {
    TBBROWSER* g = grid();
    // A grid that has no server yet gets the one passed in a[2], with one column for each field of
    // its structure. This precedes the base POSTINIT(), which then finds the grid filled.
    if (g && !g->server_object().is_object() && a[2].is_object()) {
        rt::Array columns;
        rt::Value fields = get_if(a[2], dbf::msg::DBSTRUCT());
        if (fields.is_array())
            for (const rt::Value& f : fields.array_value()) {
                if (!f.is_array()) continue;
                rt::Array row = f.array_value();
                std::string name = rt::string_or_text(row.get(1));
                // Name, symbol and length: a field of "CODE", "C", 5, 0 becomes "CODE", its symbol
                // and 5.
                columns.add(rt::Value(rt::Array{rt::Value(name), rt::Value(rt::Symbol(name)), row.get(3)}));
            }
        g->USEWITHFS({a[2], rt::Value(), rt::Value(), rt::Value(), rt::Value(columns)});
    }
    rt::Value r = TBTABLE::POSTINIT(a);
    // Done after the base POSTINIT(), so that these settings are the ones that stand.
    if (popup()) {
        // The rows of a pick list are its lookup edit's: neither the list
        // nor its grid closes them.
        AUTOCLOSESERVER = false;
        if (g) g->auto_close = false;
    }
    return r;
}

// Calls TBDATAWINDOW directly and so passes over anything TBTABLE would do with the menu.
void TBTABLEBARRAY::set_menu(const rt::Value& m) { TBDATAWINDOW::set_menu(m); }

// Null for a list without an edit or with an edit of another class, so callers test it.
TBTABLEBARRAYSLE* TBTABLEBARRAY::array_edit() { return as<TBTABLEBARRAYSLE>(FOREIGNSLE); }

bool TBTABLEBARRAY::edit_loads_rows() {
    TBTABLEBARRAYSLE* e = array_edit();
    return e && e->loads_rows();
}

// A table that is read-only is not handed out itself: another server is opened from it and kept in
// OTBWINDOWSERVER. Otherwise the answer is ODBF, which may be nil.
rt::Value TBTABLEBARRAY::TBWINDOWSERVER(rt::Args) {
    if (ODBF.is_object() && truthy(get_if(ODBF, gui::msg::READONLY()))) {
        OTBWINDOWSERVER =
            rt::send(ODBF, names::DBFSERVER::Msg::OPENNEW(), {rt::Value(), rt::Value(), rt::Value(false)});
        return OTBWINDOWSERVER;
    }
    return ODBF;
}

// As a pick list the key comes from the edit and s is not looked at. Otherwise s is asked for its
// own order key, and an array server falls back to column 1, or "" at its end.
rt::Value TBTABLEBARRAY::row_key(const rt::Value& s) {
    if (popup()) return prop(FOREIGNSLE, dbf::msg::ORDERKEYVAL());
    if (has_access(s, dbf::msg::ORDERKEYVAL())) return rt::access(s, dbf::msg::ORDERKEYVAL());
    // An array server has no order key: its rows are keyed by their first
    // column, as the lookup edit keys them.
    if (auto* a = as<gui::BARRAYSERVER>(s)) return a->eof() ? rt::Value("") : a->field(1);
    return prop(s, dbf::msg::ORDERKEYVAL());
}

// When the grid has index orders for its columns, a key that is not a string is turned into text.
rt::Value TBTABLEBARRAY::ORDERKEYVAL() {
    rt::Value v = row_key(server());
    TBBROWSER* g = grid();
    if (g && !g->TBORDERINDEXORDER.empty() && !v.is_string()) v = rt::Value(rt::string_or_text(v));
    return v;
}

// While the edit loads rows itself, the array holds just what was loaded, so a search goes to the
// whole table behind it.
rt::Value TBTABLEBARRAY::search_server() {
    if (popup() && edit_loads_rows() && ODBF.is_object()) return ODBF;
    return server();
}

// Undoes the growth made by page_key(), so a new search starts again with 15 rows.
void TBTABLEBARRAY::start_search() {
    if (TBTABLEBARRAYSLE* e = array_edit()) e->NARRAYROWS = 15;
}

void TBTABLEBARRAY::load_rows(const std::string& key) {
    if (popup()) GETDATA({rt::Value(key), rt::Value(true)});
}

rt::Value TBTABLEBARRAY::GETDATA(rt::Args a) {
    // An edit that does not load rows would hand the request straight back.
    if (popup() && edit_loads_rows()) rt::send(FOREIGNSLE, names::ui::TBTABLEBARRAY::Msg::GETDATA(), {a[0], a[1]});
    return rt::Value(true);
}

// Fetches more rows when Page Down or Down comes within one row of the end. With 15 rows and row
// 14 current, NARRAYROWS becomes 30 and the rows are loaded again for the search text, after which
// row 15 is made current.
void TBTABLEBARRAY::page_key(int key) {
    if (key != gui::VK_NEXT && key != gui::VK_DOWN) return;
    rt::Ref<TBTABLEBARRAY> keep(this);
    // The same server is used after the reload, so a GETDATA() override has to refill it rather
    // than put another in its place.
    rt::Value s = server();
    int recno = int_of(prop(s, dbf::msg::RECNO()));
    int count = int_of(prop(s, dbf::msg::RECCOUNT()));
    if (s.is_object() && recno + 1 >= count) {
        int target = recno + 1;
        if (TBTABLEBARRAYSLE* e = array_edit()) e->NARRAYROWS = count + 15;
        load_rows(arraytable::upper_text(search_value()));
        // LASTREC is read anew because the reload may have changed it. If row 15 of 15 was current
        // and nothing was added, the target 16 lies past the end and the last row is taken.
        if (target > int_of(prop(s, dbf::msg::LASTREC())))
            rt::send(s, dbf::msg::GOBOTTOM());
        else
            rt::send(s, dbf::msg::GOTO(), {rt::Value(target)});
    }
    // Happens even when nothing was loaded, so either key takes the user from the search edit into
    // the grid.
    if (TBBROWSER* g = grid()) rt::send(*g, gui::msg::SETFOCUS());
}

rt::Value TBTABLEBARRAY::KEYDOWN(gui::KEYEVENT* e) {
    rt::Ref<TBTABLEBARRAY> keep(this);
    rt::Value r = TBTABLE::KEYDOWN(e);
    gui::Model& m = gui::model();
    TBBROWSER* g = grid();
    // Tested after the base has handled the key, since that may already have closed or hidden the
    // list. A zero answer from the base, a grid open for editing or a held Alt, Ctrl or Shift
    // leaves Enter without a pick.
    if (e && e->KEYCODE() == gui::VK_RETURN && popup() && !is_zero(r) && alive() && visible() && g && !g->editable &&
        !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL) && !m.key_down(gui::VK_SHIFT))
        pick({});
    return r;
}

// Once a pick has hidden or closed the list, a further Enter or double click still on its way is
// answered with true and selects nothing.
rt::Value TBTABLEBARRAY::pick(rt::Args a) {
    if (popup() && (!alive() || !visible())) return rt::Value(true);
    return TBSELECT(a);
}

rt::Value TBTABLEBARRAY::KEYCHAR(gui::KEYEVENT* e) {
    // Tab completes the search text to the current row's key.
    gui::Model& m = gui::model();
    // Any other character, Tab with Alt or Ctrl, and a list that is not SELECTABLE go to the base.
    if (!e || e->wparam != gui::VK_TAB || !SELECTABLE || m.key_down(gui::VK_MENU) || m.key_down(gui::VK_CONTROL))
        return TBTABLE::KEYCHAR(e);
    start_search();
    // The length limit comes from the field spec of the lookup edit for a pick list, else from the
    // list's own search edit; without a length, 255 applies.
    rt::Value spec =
        popup() ? get_if(FOREIGNSLE, dbf::msg::FIELDSPEC()) : get_if(rt::Value(search_edit()), dbf::msg::FIELDSPEC());
    int max = int_of(get_if(spec, dbf::msg::LENGTH()));
    if (max <= 0) max = 255;
    std::string key = rt::string_or_text(row_key(search_server()));
    std::string v = search_value();
    // Typed characters stay as they are and only the rest of the key is added: "AB" on the row
    // "AB105" with a length of 4 becomes "AB10".
    for (size_t i = v.size(); static_cast<int>(i) < max && i < key.size(); ++i) v += key[i];
    set_search_value(v);
    STATUSMESSAGE({rt::Value(""), rt::Value(1)});
    // The base never sees this Tab, so it does not also act on it.
    return rt::Value(true);
}

// ---- registration ---------------------------------------------------------------------------

const rt::Class& TBTABLEBARRAY::static_class() {
    using T = TBTABLEBARRAY;
    // Built once, on the first call. The layout is registered ahead of the class. Both TBSELECT
    // and CELLDOUBLECLICK are bound to pick(), so messages sent by either name pass its check for
    // a closed list.
    static const rt::Class& c = []() -> const rt::Class& {
        register_layout(TBTABLEBARRAY_decl::kWindow);
        rt::ClassDef<T> d("TBTABLEBARRAY", TBTABLE::static_class());
        d.creatable()
            .declared()
            // The list's own names for the state it shares with the browse list.
            .ivar("SYMFORMCLASS", static_cast<rt::Value T::*>(&T::TBWINDOWSYM))
            .ivar("OENTRYMENU", static_cast<rt::Value T::*>(&T::OTBENTRY))
            .ivar("NWIDTHMARGIN", static_cast<int32_t T::*>(&T::NMARGINWIDTH))
            .ivar("NHEIGHTMARGIN", static_cast<int32_t T::*>(&T::NMARGINHEIGHT))
            .ivar("NMINGRIDWIDTH", static_cast<int32_t T::*>(&T::NMINBROWSERWIDTH))
            .ivar("NMINGRIDHEIGHT", static_cast<int32_t T::*>(&T::NMINBROWSERHEIGHT))
            .ivar("LRESIZEGRID", static_cast<bool T::*>(&T::LRESIZEBROWSER))
            .ivar("SYMGRIDMODE", static_cast<rt::Value T::*>(&T::SYMBROWSERMODE))
            .ivar("LSELECTEDBYKEY", static_cast<bool T::*>(&T::LSELECTED))
            .ivar("OLISTSIZE", static_cast<rt::Value T::*>(&T::ODEFAULTSIZE))
            .method("TBSELECT", &T::pick)
            .method("CELLDOUBLECLICK", &T::pick);
        return d.build();
    }();
    return c;
}

}  // namespace ui

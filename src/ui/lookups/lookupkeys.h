// The keys and clicks a lookup edit answers, the same for the edit over a
// table (TBTABLESLE) and the one over rows in memory (TBTABLEBARRAYSLE):
// Tab, Enter in an empty edit (OPENBYENTER) or on a text (TABONENTER), F4,
// Escape and Delete, typing (which opens the list unless CALLWINDOW is off),
// the drop button, and the private message that opens the list; and the
// owner's handlers and the dialog's field-spec check, bound alike.
#pragma once

#include <cstdint>
#include <string>

#include "core/ui.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/dialog.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "ui/classdef.h"
#include "ui/controls/controls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/framework/datawin.names.h"
#include "ui/framework/names.cls.h"
#include "ui/lookups/tablesle.h"
#include "util/words.h"

namespace ui {

// Whether the window a lookup edit sits in is an entry form whose focus
// stays on another control that has not passed its check: the edit then
// opens no list of its own.
inline bool focus_held_elsewhere(const rt::Value& window, const gui::Element& edit) {
    if (!rt::is_class(::names::ui_framework::cls::TBFORM()) || !is_a(window, ::names::ui_framework::cls::TBFORM()))
        return false;
    if (truthy(get_if(window, names::ui::TBDATAWINDOW::Msg::LASTCONTROLOK()))) return false;
    const rt::Value invalid = get_if(window, names::ui::TBDATAWINDOW::Msg::LASTINVALIDCONTROL());
    return !(invalid.is_symbol() && invalid.symbol_value() == edit.name_symbol());
}

// The edit's DISPATCH for those keys: keyf4(alt, shift, control) says
// whether F4 opens the list, open_list(forced) opens it on the private
// message, and open_posted is cleared when that message arrives. Anything
// else goes to the single-line edit.
template <class Edit, class KeyF4, class OpenList>
rt::Value answer_lookup_keys(Edit& edit, gui::EVENT* e, bool& open_posted, KeyF4 keyf4, OpenList open_list) {
    if (!e) return edit.TBSINGLELINEEDIT::DISPATCH(e);
    rt::Ref<Edit> keep(&edit);
    auto handled = [&](int r) {
        edit.event_return() = rt::Value(r);
        return rt::Value(r);
    };
    auto text_empty = [&] {
        // All blanks count as empty, as does the search mark alone.
        std::string t = lookup_trim(edit.text_value());
        return t.empty() || t == "_";
    };
    gui::Model& m = gui::model();
    switch (e->msg) {
        case gui::WM_GETDLGCODE:
            if (e->wparam == gui::VK_TAB) {
                edit.PERFORMVALIDATION = true;
            } else if (e->wparam == gui::VK_RETURN) {
                if (edit.OPENBYENTER && text_empty()) {
                    edit.post(Edit::kOpenList, 1, 0);
                    return handled(0);
                }
                if (edit.TABONENTER && !edit.text_value().empty()) edit.PRESSEXTRATAB = true;
            }
            break;
        case gui::WM_KEYDOWN:
            if (e->wparam == gui::VK_F4 &&
                keyf4(rt::Args{rt::Value(m.key_down(gui::VK_MENU)), rt::Value(m.key_down(gui::VK_SHIFT)),
                               rt::Value(m.key_down(gui::VK_CONTROL))})) {
                edit.send(Edit::kOpenList, 1, 0);
                return handled(0);
            }
            break;
        case gui::WM_KEYUP:
            if (e->wparam == gui::VK_ESCAPE) edit.PERFORMVALIDATION = false;
            if (e->wparam == gui::VK_DELETE) edit.PERFORMVALIDATION = true;
            break;
        case gui::WM_CHAR:
        case gui::WM_SYSCHAR: {
            if (e->wparam == 8 || e->wparam == 46) {
                edit.PERFORMVALIDATION = true;
                break;
            }
            rt::Value r = edit.TBSINGLELINEEDIT::DISPATCH(e);
            if (is_zero(r) || !edit.alive()) return r;
            if (edit.CALLWINDOW) {
                if (!edit.CALLWINDOWONLYONALPHAKEY || !ISDIGITALL(rt::Value(edit.text_value())))
                    edit.post(Edit::kOpenList, lookup_trim(edit.text_value()).size() <= 1 ? 1 : 0, 0);
            } else {
                edit.PERFORMVALIDATION = true;
            }
            return r;
        }
        case gui::WM_NCLBUTTONDOWN:
            if (e->wparam == gui::HT_EDITBUTTON) {
                m.set_focus(&edit);
                rt::Value w = edit.owner();
                if (!edit.alive()) return handled(0);
                if (!focus_held_elsewhere(w, edit)) {
                    edit.send(Edit::kOpenList, 1, 0);
                    return handled(0);
                }
                send_if(w, gui::msg::SETFOCUS());
            }
            break;
        case Edit::kOpenList:
            open_posted = false;
            open_list(e->wparam == 1);
            return handled(0);
        default:
            break;
    }
    return edit.TBSINGLELINEEDIT::DISPATCH(e);
}

// SLEVALIDATION: with the owner shown and checking focus changes, a value
// the list holds (seek) is passed, as `value_text` gives it, to the owner's
// validation hook, which may refuse it and keep the focus; a value the list
// does not hold opens the list (a dialog's once the focus has moved, the
// edit's own `open_posted` then set) and is refused. A Tab asked for goes on
// to the next tab stop when `takes_tab` says that one answers it.
template <class Edit, class Seek, class ValueText, class OpenList, class TakesTab>
bool validate_lookup(Edit& edit, bool in_modal_list, bool& open_posted, Seek seek, ValueText value_text,
                     OpenList open_list, TakesTab takes_tab) {
    rt::Ref<Edit> keep(&edit);
    rt::Value self(&edit);
    rt::Value w = edit.owner();
    gui::Element* we = as<gui::Element>(w);
    bool ok = true;
    if (edit.PERFORMVALIDATION && !in_modal_list && we && we->visible() && edit.visible() &&
        !truthy(get_if(w, names::ui::TBDATAWINDOW::Msg::EDITFOCUSCHANGEISDISABLE()))) {
        if (seek()) {
            edit.PERFORMVALIDATION = false;
            if (edit.LHASVALIDATION) {
                try {
                    ok = truthy(rt::send(w, edit.SYMVALIDATION.symbol_value(),
                                         {rt::Value(value_text()), self, rt::Value(false)}));
                } catch (...) {
                    // A hook that failed has not passed the value.
                    edit.PERFORMVALIDATION = true;
                    throw;
                }
                if (!ok) {
                    // Refused: the edit is checked again when it is left again.
                    edit.PERFORMVALIDATION = true;
                    if (edit.alive()) gui::model().set_focus(&edit);
                }
            }
        } else {
            edit.PRESSEXTRATAB = false;
            // A dialog checks the edit in the middle of moving the focus;
            // its list, modal there, opens once the move is done.
            if (as<gui::DIALOGWINDOW>(w) || as<gui::DATADIALOG>(w)) {
                if (!open_posted) edit.post(Edit::kOpenList, 0, 0);
                open_posted = true;
            } else {
                open_list();
            }
            ok = false;
        }
    }
    if (edit.PRESSEXTRATAB && ok) {
        edit.PRESSEXTRATAB = false;
        gui::Element* next = next_tab_stop(edit, false);
        if (!next) next = gui::model().focus();
        if (next && takes_tab(next)) next->post(gui::WM_KEYDOWN, gui::VK_TAB, 0);
    }
    return ok;
}

// Binds the owner's handlers by the edit's name (HYPERLABEL assign): a
// parameter window's shared TbSLEValid and TbSLECellDoubleClick, another
// window's TbSLEValid_NAME and TbSLECellDoubleClick_NAME, none for an edit
// without a name; each counts only where the owner has it.
template <class Edit>
void bind_lookup_handlers(Edit& edit) {
    rt::Value w = edit.owner();
    if (is_a(w, ::names::ui_dialogs::cls::PARAMETERDATAWINDOW())) {
        edit.SYMVALIDATION = rt::Value("TbSLEValid"_sym);
        edit.SYMDOUBLECLICK = rt::Value("TbSLECellDoubleClick"_sym);
    } else if (!edit.name_symbol().is_null()) {
        edit.SYMVALIDATION = rt::Value(rt::Symbol("TbSLEValid_" + edit.name_symbol().name()));
        edit.SYMDOUBLECLICK = rt::Value(rt::Symbol("TbSLECellDoubleClick_" + edit.name_symbol().name()));
    } else {
        edit.SYMVALIDATION = edit.SYMDOUBLECLICK = rt::Value();
    }
    edit.LHASVALIDATION = edit.SYMVALIDATION.is_symbol() && has_method(w, edit.SYMVALIDATION.symbol_value());
    edit.LHASDOUBLECLICK = edit.SYMDOUBLECLICK.is_symbol() && has_method(w, edit.SYMDOUBLECLICK.symbol_value());
}

// FIELDSPEC assign: the edit shows the stored value; a dialog checks its
// controls through their field specs, so there this one's asks the edit's
// SLEVALIDATION, and `validating` keeps that field description for the edit
// to let go of when it leaves.
template <class Edit>
void give_lookup_field_spec(Edit& edit, const rt::Value& spec, rt::Value& validating) {
    edit.fieldspec = spec;
    edit.set_value(edit.stored_value());
    rt::Value w = edit.owner();
    if (is_a(spec, dbf::msg::FIELDSPEC()) && (as<gui::DIALOGWINDOW>(w) || as<gui::DATADIALOG>(w))) {
        rt::Ref<Edit> keep(&edit);
        rt::send(spec, ::names::FIELDSPEC::Msg::SETVALIDATION(),
                 {rt::Value(rt::make_block(
                     [keep](rt::Args) { return rt::Value(keep->alive() ? keep->SLEVALIDATION() : true); },
                     "{|u| oControl:SLEValidation() }", 1))});
        validating = spec;
    }
}

// The rule given to a dialog's field spec holds the edit: let go of it
// when the edit leaves.
inline void let_go_of_field_spec(rt::Value& validating) {
    if (validating.is_object()) rt::send(validating, ::names::FIELDSPEC::Msg::SETVALIDATION(), {rt::Value()});
    validating = rt::Value();
}

// SETORDER of a lookup edit: the server's order set to `order` and its row
// read again; the order it had (0 without a server). before() gives the
// server's order as the edit reads it.
template <class Before>
rt::Value set_lookup_order(const rt::Value& server, const rt::Value& order, Before before) {
    if (!server.is_object()) return rt::Value(0);
    rt::Value had = before();
    rt::send(server, dbf::msg::SETORDER(), {order});
    rt::send(server, dbf::msg::SKIP(), {rt::Value(0)});
    return had;
}

// SERVERSEEK of a lookup edit: the server's SEEK(key, soft, last); FALSE
// without a server.
inline rt::Value seek_lookup_server(const rt::Value& server, rt::Args a) {
    if (!server.is_object()) return rt::Value(false);
    return rt::send(server, dbf::msg::SEEK(), {a[0], a[1], a[2]});
}

// FIELDGET and FIELDPUT of a lookup edit: the server put back on the row
// the edit read (`row`) when it has moved, then the field read or written;
// NIL without a server.
inline void back_to_lookup_row(const rt::Value& server, int32_t row) {
    if (int_of(prop(server, dbf::msg::RECNO())) != row) rt::send(server, dbf::msg::GOTO(), {rt::Value(row)});
}

inline rt::Value lookup_field_get(const rt::Value& server, int32_t row, rt::Args a) {
    if (!server.is_object()) return rt::Value();
    back_to_lookup_row(server, row);
    return rt::send(server, dbf::msg::FIELDGET(), {a[0]});
}

inline rt::Value lookup_field_put(const rt::Value& server, int32_t row, rt::Args a) {
    if (!server.is_object()) return rt::Value();
    back_to_lookup_row(server, row);
    return rt::send(server, dbf::msg::FIELDPUT(), {a[0], a[1]});
}

// The end of a lookup edit's CREATETABLE, its list made: the edit is
// checked when it is left, its field settings are asked for, and the edit's
// POSTCREATETABLE runs. TRUE.
template <class Edit>
rt::Value list_made(Edit& edit) {
    edit.PERFORMVALIDATION = true;
    if (!is_a(edit.fieldspec, dbf::msg::FIELDSPEC())) core::ui().error_box(edit.owner(), "FieldSpec Required");
    edit.POSTCREATETABLE({});
    return rt::Value(true);
}

// The first steps of a lookup edit's OPENTABLE: its window takes the focus
// a moment (an edit that allows new keys keeps its caret where it was) and
// the edit is checked again once it is left; the window is returned.
template <class Edit>
rt::Value focus_owner_for_list(Edit& edit) {
    edit.PERFORMVALIDATION = false;
    const int caret_at = edit.caret();
    rt::Value w = edit.owner();
    send_if(w, gui::msg::SETFOCUS());
    if (edit.ALLOWNEW) edit.post(gui::EM_SETSEL, static_cast<uintptr_t>(caret_at), caret_at);
    edit.PERFORMVALIDATION = true;
    return w;
}

// A list shared by several edits serves the one that opens it last: the
// list is bound to `edit` and its search edit takes the edit's field settings.
template <class Edit, class List>
void bind_list_to(Edit& edit, List& list) {
    if (as<Edit>(list.FOREIGNSLE) == &edit) return;
    list.FOREIGNSLE = rt::Value(&edit);
    if (gui::Element* e = list.search_edit()) rt::assign(rt::Value(e), dbf::msg::FIELDSPEC(), edit.fieldspec);
}

// CLOSETABLE's first steps: the edit is checked again when it is left and
// its window's status line is cleared.
template <class Edit>
void list_closed(Edit& edit) {
    edit.PERFORMVALIDATION = true;
    send_if(edit.owner(), gui::msg::STATUSMESSAGE(), {rt::Value(""), rt::Value(1)});
}

// OPENINDIRECT: the edit takes the focus, then F4 opens its list.
inline rt::Value open_list_indirectly(gui::Element& edit) {
    edit.post(gui::WM_SETFOCUS);
    edit.post(gui::WM_KEYDOWN, gui::VK_F4, 0);
    return rt::Value(true);
}

// CELLDOUBLECLICK: the edit keeps the row picked, and the owner's
// double-click handler, where it has one, is given `text` and the edit.
template <class Edit>
rt::Value lookup_double_click(Edit& edit, const std::string& text) {
    edit.NRECNO = int_of(prop(edit.OSERVER, dbf::msg::RECNO()));
    if (edit.LHASDOUBLECLICK)
        rt::send(edit.owner(), edit.SYMDOUBLECLICK.symbol_value(), {rt::Value(text), rt::Value(&edit)});
    return rt::Value(true);
}

// TBINDEXORD assign: the search order, which the return order follows
// while it is empty.
template <class Edit>
void set_lookup_index_order(Edit& edit, const rt::Value& v) {
    edit.TBINDEXORD = v;
    if (edit.TBINDEXORDFORRETURNVAL.is_empty()) edit.TBINDEXORDFORRETURNVAL = v;
}

// TBFILTER assign: the server's filter set (cleared by an empty value) and
// the list's grid put back at its top.
template <class Edit>
rt::Value set_lookup_filter(Edit& edit, const rt::Value& v) {
    if (v.is_empty())
        send_if(edit.OSERVER, dbf::msg::CLEARFILTER());
    else
        send_if(edit.OSERVER, dbf::msg::SETFILTER(), {v});
    if (auto* list = edit.table())
        if (auto* g = list->grid()) {
            rt::send(*g, dbf::msg::GOTOP());
            g->REFRESH({});
        }
    return v;
}

}  // namespace ui

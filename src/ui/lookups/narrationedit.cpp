/*
 * Gives a multi-line edit a pop-up list that is made when it is first needed. DISPATCH turns F4 or
 * a press on the arrow into the private message kOpenList, whose handling calls OPENTABLE; that
 * calls CREATETABLE when there is no list yet, shows the list and moves the focus into its grid.
 * ONARRATIONBROWSER keeps the list between openings and is emptied once the list has ended.
 * DESTROY closes a living list before the edit itself goes.
 */
#include "ui/lookups/narrationedit.h"

#include "platform/gui/backend.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/object.h"
#include "ui/classdef.h"
#include "ui/framework/datawin.names.h"
#include "ui/framework/names.cls.h"
#include "ui/lookups/arraysle.h"
#include "ui/lookups/arraytable.names.h"
#include "ui/lookups/names.msg.h"
#include "ui/lookups/names.tag.h"
#include "ui/lookups/names.upper.h"
#include "ui/lookups/narrationedit.names.h"
#include "ui/window/table.names.h"

namespace ui {

rt::Value NONDATAWINDOWOWNER(const rt::Value& window) { return first_non_data_window(window); }

rt::Value TBNARRATIONEDIT::INIT(rt::Args a) {
    TBMULTILINEEDIT::INIT(a);
    // Enter moves on instead of breaking the line.
    set_style(gui::ES_WANTRETURN, false);
    focus_select = 3;
    DRAWBUTTON({});
    return rt::Value(this);
}

// The answer is TRUE even when no list was made, so a caller has to test ONARRATIONBROWSER and not
// the result.
rt::Value TBNARRATIONEDIT::CREATETABLE(rt::Args) {
    if (ONARRATIONBROWSER.is_object() || !rt::is_class(names::ui_lookups::upper::NARRATIONBROWSER()))
        return rt::Value(true);
    rt::Value start = owner();
    // When the owner is a data window the climb starts one step above it; NONDATAWINDOWOWNER
    // passes over further ones.
    if (as<gui::DATAWINDOW>(start)) start = as<gui::DATAWINDOW>(start)->owner();
    ONARRATIONBROWSER = rt::Value(
        rt::create(names::ui_lookups::upper::NARRATIONBROWSER(),
                   {NONDATAWINDOWOWNER(start), rt::Value(), rt::Value(),
                    rt::Value(rt::Array{rt::Value(true), rt::Value(true), rt::Value(this), names::ui_lookups::tag::SP_VAP()})}));
    return rt::Value(true);
}

rt::Value TBNARRATIONEDIT::OPENTABLE(rt::Args) {
    // Showing the list and moving the focus run other handlers, so a reference keeps the edit
    // until they return.
    rt::Ref<TBNARRATIONEDIT> keep(this);
    // A list that has ended since is made again for this opening.
    if (auto* e = as<gui::Element>(ONARRATIONBROWSER); e && !e->alive()) ONARRATIONBROWSER = rt::Value();
    CREATETABLE({});
    if (!ONARRATIONBROWSER.is_object()) return rt::Value(true);
    rt::send(ONARRATIONBROWSER, gui::msg::SHOW());
    rt::Value grid = get_if(ONARRATIONBROWSER, names::ui::TBTABLEBARRAY::Ctl::ODCBROWSER());
    if (grid.is_object()) rt::send(grid, gui::msg::SETFOCUS());
    return rt::Value(true);
}

// Example: a client area 200 wide and 60 high with a scroll width of 17 gives {183, 0, 200, 60}.
// An argument that is not an array is left alone, and the answer is still TRUE.
rt::Value TBNARRATIONEDIT::GETBUTTONAREA(rt::Args a) {
    gui::Size s = client_size();
    int w = gui::model().backend().frame_metrics().scroll;
    if (a[0].is_array()) {
        rt::Array r = a[0].array_value();
        int edge[] = {s.width - w, 0, s.width, s.height};
        for (size_t i = 0; i < 4; ++i) {
            // A short array grows and a longer one is overwritten in its first four places; at()
            // counts from 1, hence i + 1.
            if (r.size() <= i)
                r.add(rt::Value(edge[i]));
            else
                r.at(i + 1) = rt::Value(edge[i]);
        }
    }
    return rt::Value(true);
}

// Paints nothing itself: it records the button's state and reports the change.
rt::Value TBNARRATIONEDIT::DRAWBUTTON(rt::Args) {
    trailing_button = 2;
    trailing_caption.clear();
    changed(gui::kChangeValue);
    return rt::Value(0);
}

rt::Value TBNARRATIONEDIT::DISPATCH(gui::EVENT* e) {
    if (!e) return TBMULTILINEEDIT::DISPATCH(e);
    auto answer = [this](int v) {
        event_return() = rt::Value(v);
        return rt::Value(v);
    };
    switch (e->msg) {
        case gui::WM_NCLBUTTONDOWN:
            if ((e->wparam & 0xFFFF) == gui::HT_EDITBUTTON) {
                rt::Value o = owner();
                rt::Value bad = get_if(o, names::ui::TBDATAWINDOW::Msg::LASTINVALIDCONTROL());
                // The list opens when the owner is no form, when the form's last control was in
                // order, or when the invalid control is this edit. With another control still
                // invalid, the form gets the focus and the list stays closed.
                if (!is_a(o, names::ui_framework::cls::TBFORM()) ||
                    truthy(get_if(o, names::ui::TBDATAWINDOW::Msg::LASTCONTROLOK())) ||
                    (bad.is_symbol() && bad.symbol_value() == name_symbol())) {
                    rt::Ref<TBNARRATIONEDIT> keep(this);
                    send(kOpenList, 1, 0);
                    return answer(0);
                }
                rt::send(o, gui::msg::SETFOCUS());
            }
            break;
        case gui::WM_KEYDOWN:
            if (e->wparam == static_cast<uintptr_t>(gui::VK_F4)) {
                rt::Ref<TBNARRATIONEDIT> keep(this);
                send(kOpenList, 1, 0);
                return answer(0);
            }
            break;
        case gui::WM_KEYUP:
            if (e->wparam == static_cast<uintptr_t>(gui::VK_RETURN)) {
                // Posted, not sent, so the Tab is handled after this key release is done with.
                post(gui::WM_KEYDOWN, gui::VK_TAB, 0);
                return answer(0);
            }
            break;
        case kOpenList: {
            rt::Ref<TBNARRATIONEDIT> keep(this);
            OPENTABLE({rt::Value(e->wparam == 1)});
            return answer(0);
        }
        default:
            break;
    }
    return TBMULTILINEEDIT::DISPATCH(e);
}

rt::Value TBNARRATIONEDIT::DESTROY(rt::Args a) {
    if (ONARRATIONBROWSER.is_object()) {
        if (auto* e = as<gui::Element>(ONARRATIONBROWSER); e && e->alive()) {
            // The list's link back to the edit is cut before the list is told to exit, so its
            // closing code no longer finds the edit there.
            if (rt::is_assign(*ONARRATIONBROWSER.object_value(), names::ui_lookups::msg::OMLE()))
                rt::assign(ONARRATIONBROWSER, names::ui_lookups::msg::OMLE(), rt::Value());
            send_if(ONARRATIONBROWSER, names::ui::TBTABLE::Msg::TBEXIT());
        }
        ONARRATIONBROWSER = rt::Value();
    }
    return TBMULTILINEEDIT::DESTROY(a);
}

const rt::Class& TBNARRATIONEDIT::static_class() {
    using N = TBNARRATIONEDIT;
    static const rt::Class& c = rt::ClassDef<N>("TBNARRATIONEDIT", TBMULTILINEEDIT::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace ui

// Registration of the shared control members (controls.h) on a class of
// the framework. Included by the .cpp files that register such classes.
#pragma once

#include "platform/gui/datawindow.names.h"
#include "platform/gui/element.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "ui/classdef.h"
#include "ui/controls/controls.h"
#include "ui/controls/names.msg.h"
#include "ui/controls/names.value.h"

namespace ui {

// The layout and tab-order members; ENABLEWHEN only when asked.
template <class T>
void add_layout_members(rt::ClassDef<T>& d, bool enable_when) {
    auto ctl = [](const rt::Value& v) -> rt::Value {
        gui::Element* e = as<gui::Element>(v);
        if (!e) return rt::Value();
        // Only the program's objects count: a window element of no class
        // of ours is no control object.
        return dynamic_cast<gui::CONTROL*>(e) || e->is_window() ? v : rt::Value();
    };
    auto value_of = [](gui::Element* e) { return e ? rt::Value(e) : rt::Value(); };
    d.slot("__DATAAWARE", rt::Value(false))
        .assign("DATAAWARE", Setter<T>([](T& o, const rt::Value& v) {
                    rt::Value b(truthy(v));
                    rt::assign(o, names::ui_controls::msg::__DATAAWARE(), b);
                    return b;
                }))
        .access("DIALOGOWNERHANDLE", Getter<T>([](T& o) {
                    rt::Value owner = o.owner();
                    if (gui::Element* ow = as<gui::Element>(owner)) {
                        if (has_access(owner, names::gui::DATAWINDOW::Msg::SURFACE())) {
                            if (gui::Element* s =
                                    as<gui::Element>(rt::access(owner, names::gui::DATAWINDOW::Msg::SURFACE())))
                                return rt::Value::pointer(reinterpret_cast<void*>(s->handle()));
                        }
                        return rt::Value::pointer(reinterpret_cast<void*>(ow->handle()));
                    }
                    return rt::Value();
                }))
        .method("FIRSTCONTROLINTABORDER", Method<T>([ctl, value_of](T& o, rt::Args) {
                    gui::Element* p = o.parent();
                    return ctl(value_of(p && !p->children().empty() ? p->children().front() : nullptr));
                }))
        .method("NEXTCONTROLINTABORDER",
                Method<T>([ctl, value_of](T& o, rt::Args) { return ctl(value_of(next_tab_stop(o, false))); }))
        .method("PREVCONTROLINTABORDER",
                Method<T>([ctl, value_of](T& o, rt::Args) { return ctl(value_of(next_tab_stop(o, true))); }))
        .method("NEXTEDITCONTROLINTABORDER",
                Method<T>([ctl, value_of](T& o, rt::Args) { return ctl(value_of(next_sibling(o, false))); }))
        .method("PREVEDITCONTROLINTABORDER",
                Method<T>([ctl, value_of](T& o, rt::Args) { return ctl(value_of(next_sibling(o, true))); }))
        .method("ISSHOWED", Method<T>([](T& o, rt::Args) { return rt::Value(o.alive() && o.shown()); }))
        .method("ORIGINNEW", Method<T>([](T& o, rt::Args a) {
                    gui::Point p = o.origin();
                    return gui::make_point({p.x + int_of(a[0]), p.y + int_of(a[1])});
                }))
        .method("SIZENEW", Method<T>([](T& o, rt::Args a) {
                    gui::Size s = o.size();
                    return gui::make_dimension({s.width + int_of(a[0]), s.height + int_of(a[1])});
                }))
        .method("ORIGINSIZE", Method<T>([](T& o, rt::Args a) {
                    if (gui::Element* other = as<gui::Element>(a[0])) {
                        rt::assign(o, gui::msg::SIZE(), gui::make_dimension(other->size()));
                        rt::assign(o, gui::msg::ORIGIN(), gui::make_point(other->origin()));
                    }
                    return rt::Value(true);
                }))
        .method("SETTABORDERAFTER", Method<T>([](T& o, rt::Args a) {
                    gui::Element* other = as<gui::Element>(a[0]);
                    return rt::Value(other && set_tab_order_after(o, *other));
                }))
        .method("SETTABSTOP", Method<T>([](T& o, rt::Args a) {
                    o.set_style(gui::WS_TABSTOP, flag(a[0], true));
                    return rt::Value(static_cast<int64_t>(o.style()));
                }));
    if (enable_when)
        d.method("ENABLEWHEN", Method<T>([](T& o, rt::Args a) {
                     bool hide = flag(a[1], false);
                     bool on;
                     if (a[0].is_symbol()) {
                         if (a[0].symbol_value() == names::ui_controls::value::EMPTY()) {
                             on = rt::access(o, gui::msg::VALUE()).is_empty();
                         } else {
                             on = true;
                         }
                     } else {
                         on = truthy(a[0]);
                     }
                     if (hide) {
                         rt::send(o, on ? gui::msg::SHOW() : gui::msg::HIDE());
                     } else if (on) {
                         rt::send(o, gui::msg::SHOW());
                         rt::send(o, gui::msg::ENABLE());
                     } else {
                         rt::send(o, gui::msg::DISABLE());
                     }
                     return rt::Value(true);
                 }));
}

// The VALUE assign of the text-control members: the class's own
// assign_value, which is assign_value_tracked, so that a caller in C++ and
// one through the row take one road.
template <class T>
void add_value_member(rt::ClassDef<T>& d) {
    d.assign("VALUE", Setter<T>([](T& o, const rt::Value& v) { return o.assign_value(v); }));
}

}  // namespace ui

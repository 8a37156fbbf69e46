// What the accounts windows share: their controls and the controls' values
// by member name, their switches and focus, and the lookup edits' pick lists.
#pragma once

#include <string>

#include "accounts/names.var.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "ui/classdef.h"
#include "ui/lookups/tablesle.h"
#include "ui/windecl.h"

namespace formkit {

inline rt::Value ctl(rt::Object& w, const rt::Symbol& m) { return ui::control(w, m); }
inline rt::Value get(rt::Object& w, const rt::Symbol& m) {
    rt::Value c = ctl(w, m);
    return c.is_object() ? rt::access(c, gui::msg::VALUE()) : rt::Value();
}
inline void put(rt::Object& w, const rt::Symbol& m, const rt::Value& v) {
    if (rt::Value c = ctl(w, m); c.is_object()) rt::assign(c, gui::msg::VALUE(), v);
}
inline void enable(rt::Object& w, const rt::Symbol& m, bool on) {
    if (rt::Value c = ctl(w, m); c.is_object()) rt::send(c, on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}
inline void focus(rt::Object& w, const rt::Symbol& m) {
    if (rt::Value c = ctl(w, m); c.is_object()) rt::send(c, gui::msg::SETFOCUS());
}
inline double number(const rt::Value& v) { return v.is_number() ? v.number_value() : 0.0; }
inline int32_t day(const rt::Value& v) { return v.is_date() ? v.date_value() : 0; }

// Whether a lookup edit's pick list is a class of the program.
inline bool has_list(const rt::Value& edit) {
    auto* e = ui::as<ui::TBTABLESLE>(edit);
    return e && e->TBTABLESYM.is_symbol() && rt::is_class(e->TBTABLESYM.symbol_value());
}

// The lookup edit's current row, when it has a pick list.
inline rt::Value lookup_row(rt::Object& w, const rt::Symbol& m) {
    rt::Value c = ctl(w, m);
    return c.is_object() && rt::is_access(*c.object_value(), names::accounts::var::TBSERVER())
               ? rt::access(c, names::accounts::var::TBSERVER())
               : rt::Value();
}

}  // namespace formkit

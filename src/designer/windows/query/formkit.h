// The designers' forms reach their controls by their members' symbols and
// their servers' fields by the fields' symbols.
#pragma once

#include <string>

#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "ui/windecl.h"

namespace queryforms {

inline rt::Value ctl(rt::Object& w, const rt::Symbol& member) { return ui::control(w, member); }
inline rt::Value get(rt::Object& w, const rt::Symbol& member) { return rt::access(ctl(w, member), gui::msg::VALUE()); }
inline void put(rt::Object& w, const rt::Symbol& member, const rt::Value& v) {
    rt::assign(ctl(w, member), gui::msg::VALUE(), v);
}
inline void spec(rt::Object& w, const rt::Symbol& member, const rt::Symbol& cls) {
    rt::assign(ctl(w, member), dbf::msg::FIELDSPEC(), rt::Value(rt::create(cls)));
}
inline void focus(rt::Object& w, const rt::Symbol& member) { rt::send(ctl(w, member), gui::msg::SETFOCUS()); }
inline void enable(rt::Object& w, const rt::Symbol& member, bool on) {
    rt::send(ctl(w, member), on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}
inline rt::Value field(const rt::Value& server, const rt::Symbol& f) {
    return rt::send(server, dbf::msg::FIELDGET(), {rt::Value(f)});
}
inline void write(const rt::Value& server, const rt::Symbol& f, const rt::Value& v) {
    rt::send(server, dbf::msg::FIELDPUT(), {rt::Value(f), v});
}
// The server of a grid control.
inline rt::Value grid_server(rt::Object& w, const rt::Symbol& member) {
    return rt::access(ctl(w, member), gui::msg::SERVER());
}
// A number as a whole number, 0 for anything else.
inline int whole(const rt::Value& v) { return v.is_number() ? static_cast<int>(v.number_value()) : 0; }
// The list filled with a one-element row for each value.
inline void fill_single(rt::Object& w, const rt::Symbol& member, const rt::Array& values) {
    rt::Array rows;
    for (const rt::Value& v : values) rows.add(rt::Value(rt::Array{v}));
    rt::send(ctl(w, member), gui::msg::FILLUSING(), {rt::Value(rows)});
}
// The caption, type, width and decimals of the field `chosen` put from its
// row {name, caption, type, width, decimals} of `details`; false when no
// row names it. F is the fields detail form, whose controls these are.
template <class F>
bool take_field_detail(F& w, const rt::Array& details, const std::string& chosen) {
    for (const rt::Value& d : details) {
        const rt::Array row = d.array_value();
        if (rt::string_or_empty(row.get(1)) != chosen) continue;
        put(w, F::Ctl::ODCCAPTION(), row.get(2));
        put(w, F::Ctl::ODCFIELDTYPE(), row.get(3));
        put(w, F::Ctl::ODCWIDTH(), row.get(4));
        put(w, F::Ctl::ODCDECIMALS(), row.get(5));
        return true;
    }
    return false;
}
// Both are objects, and the same one.
inline bool same(const rt::Value& a, const rt::Value& b) {
    return a.is_object() && b.is_object() && a.object_value() == b.object_value();
}

}  // namespace queryforms

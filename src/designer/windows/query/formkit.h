// The designers' forms reach their controls by their members' symbols and
// their servers' fields by the fields' symbols; the two designers' column
// forms show and check a column alike.
#pragma once

#include <string>

#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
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
// A column form's controls for its column's kind: a script column ("C")
// has no field name and its script button on, a field column the other way
// round (its master's column script let go of). F is the fields detail form,
// whose master() is its designer form.
template <class F>
void show_column_kind(F& w) {
    if (rt::string_or_empty(get(w, F::Ctl::ODCTYPE())) == "C") {
        put(w, F::Ctl::ODCFIELDNAME(), rt::Value(std::string(10, ' ')));
        enable(w, F::Ctl::ODCFIELDNAME(), false);
        enable(w, F::Ctl::OCCPBCODEBLOCK(), true);
    } else {
        if (auto* m = w.master()) m->COLUMNBLOCK.clear();
        enable(w, F::Ctl::ODCFIELDNAME(), true);
        enable(w, F::Ctl::OCCPBCODEBLOCK(), false);
    }
}
// A column form's check of its row: "Blank Field" (the field name edit
// focused) for a column with neither a field nor a script, "" otherwise.
template <class F>
rt::Value column_check(F& w) {
    if (rt::alltrim(rt::string_or_empty(get(w, F::Ctl::ODCFIELDNAME()))).empty() &&
        rt::alltrim(w.master()->COLUMNBLOCK).empty()) {
        focus(w, F::Ctl::ODCFIELDNAME());
        return rt::Value("Blank Field");
    }
    return rt::Value("");
}
// Both are objects, and the same one.
inline bool same(const rt::Value& a, const rt::Value& b) {
    return a.is_object() && b.is_object() && a.object_value() == b.object_value();
}

}  // namespace queryforms

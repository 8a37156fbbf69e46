// Small helpers of the mail windows over their declared controls.
#pragma once

#include <string>

#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "ui/windecl.h"

namespace mail::win {

inline rt::Value ctl(rt::Object& w, rt::Symbol member) { return ui::control(w, member); }
inline std::string txt(rt::Object& w, rt::Symbol member) {
    return rt::string_or_empty(rt::access(ui::control(w, member), gui::msg::TEXTVALUE()));
}
inline void put(rt::Object& w, rt::Symbol member, const std::string& s) {
    rt::assign(ui::control(w, member), gui::msg::TEXTVALUE(), rt::Value(s));
}
inline rt::Value value(rt::Object& w, rt::Symbol member) {
    return rt::access(ui::control(w, member), gui::msg::VALUE());
}
inline void set_value(rt::Object& w, rt::Symbol member, const rt::Value& v) {
    rt::assign(ui::control(w, member), gui::msg::VALUE(), v);
}
inline void set_caption(rt::Object& w, const std::string& c) {
    rt::assign(rt::Value(&w), gui::msg::CAPTION(), rt::Value(c));
}
inline void enable(rt::Object& w, rt::Symbol member, bool on) {
    rt::send(ui::control(w, member), on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}

}  // namespace mail::win

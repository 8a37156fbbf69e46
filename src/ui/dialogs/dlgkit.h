// Small helpers the common dialogs share (included by their .cpp files only).
#pragma once

#include <string>

#include "platform/gui/element.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "ui/classdef.h"
#include "ui/windecl.h"

namespace ui::dlg {

// A font value of a face and size, bold or not.
inline rt::Value font(const char* face, int points, bool bold) {
    gui::FontSpec f;
    f.face = face;
    f.point_size = points;
    f.bold = bold;
    return gui::make_font(f);
}

// The element of a control member (null when the window has none).
inline gui::Element* element(rt::Object& w, rt::Symbol member) { return as<gui::Element>(ui::control(w, member)); }

// Sets a control member's caption (nothing when the window has none).
inline void set_text(rt::Object& w, rt::Symbol member, const std::string& t) {
    rt::Value c = ui::control(w, member);
    if (c.is_object()) rt::assign(c, gui::msg::CAPTION(), rt::Value(t));
}

inline std::string text(rt::Object& w, rt::Symbol member) {
    gui::Element* e = element(w, member);
    return e ? e->caption() : std::string();
}

// Moves a control member to x (pixels), keeping its y.
inline void move_x(rt::Object& w, rt::Symbol member, int x) {
    if (gui::Element* e = element(w, member))
        rt::assign(rt::Value(e), gui::msg::ORIGIN(), gui::make_point({x, e->origin().y}));
}

inline void resize(rt::Object& w, rt::Symbol member, gui::Size s) {
    if (gui::Element* e = element(w, member)) rt::assign(rt::Value(e), gui::msg::SIZE(), gui::make_dimension(s));
}

}  // namespace ui::dlg

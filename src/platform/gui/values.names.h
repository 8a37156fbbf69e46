// Written by cmake/declared_classes.py from src/platform/gui/values.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/gui/values.h"
#include "platform/runtime/symbol.h"

// POINT: its members.
struct gui::POINT::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& X() { return "X"_sym; }
    static const ::rt::Symbol& Y() { return "Y"_sym; }
};

// DIMENSION: its members.
struct gui::DIMENSION::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& WIDTH() { return "WIDTH"_sym; }
    static const ::rt::Symbol& HEIGHT() { return "HEIGHT"_sym; }
};

// BOUNDINGBOX: its members.
struct gui::BOUNDINGBOX::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& ORIGIN() { return "ORIGIN"_sym; }
    static const ::rt::Symbol& SIZE() { return "SIZE"_sym; }
    static const ::rt::Symbol& EXTENT() { return "EXTENT"_sym; }
    static const ::rt::Symbol& LEFT() { return "LEFT"_sym; }
    static const ::rt::Symbol& BOTTOM() { return "BOTTOM"_sym; }
    static const ::rt::Symbol& RIGHT() { return "RIGHT"_sym; }
    static const ::rt::Symbol& TOP() { return "TOP"_sym; }
    static const ::rt::Symbol& WIDTH() { return "WIDTH"_sym; }
    static const ::rt::Symbol& HEIGHT() { return "HEIGHT"_sym; }
};

// COLOR: its members.
struct gui::COLOR::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& RED() { return "RED"_sym; }
    static const ::rt::Symbol& GREEN() { return "GREEN"_sym; }
    static const ::rt::Symbol& BLUE() { return "BLUE"_sym; }
    static const ::rt::Symbol& COLORREF() { return "COLORREF"_sym; }
};

// BRUSH: its members.
struct gui::BRUSH::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& COLOR() { return "COLOR"_sym; }
};

// PEN: its members.
struct gui::PEN::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& COLOR() { return "COLOR"_sym; }
    static const ::rt::Symbol& WIDTH() { return "WIDTH"_sym; }
    static const ::rt::Symbol& LINESTYLE() { return "LINESTYLE"_sym; }
};

// FONT: its members.
struct gui::FONT::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& CREATEFORCED() { return "CREATEFORCED"_sym; }
    static const ::rt::Symbol& BOLD() { return "BOLD"_sym; }
    static const ::rt::Symbol& ITALIC() { return "ITALIC"_sym; }
    static const ::rt::Symbol& UNDERLINE() { return "UNDERLINE"_sym; }
    static const ::rt::Symbol& STRIKEOUT() { return "STRIKEOUT"_sym; }
    static const ::rt::Symbol& PITCHFIXED() { return "PITCHFIXED"_sym; }
    static const ::rt::Symbol& NORMAL() { return "NORMAL"_sym; }
    static const ::rt::Symbol& NAME() { return "NAME"_sym; }
    static const ::rt::Symbol& SIZE() { return "SIZE"_sym; }
    static const ::rt::Symbol& FAMILY() { return "FAMILY"_sym; }
    static const ::rt::Symbol& CHARSET() { return "CHARSET"_sym; }
    static const ::rt::Symbol& ANGLE() { return "ANGLE"_sym; }
};

// RESOURCEID: its members.
struct gui::RESOURCEID::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& ID() { return "ID"_sym; }
};

// POINTER: its members.
struct gui::POINTER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& KIND() { return "KIND"_sym; }
};

// ICON: its members.
struct gui::ICON::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& RESOURCE() { return "RESOURCE"_sym; }
};

// BITMAP: its members.
struct gui::BITMAP::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SIZE() { return "SIZE"_sym; }
    static const ::rt::Symbol& RESOURCE() { return "RESOURCE"_sym; }
};

// HYPERLABEL: its members.
struct gui::HYPERLABEL::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& NAMESYM() { return "NAMESYM"_sym; }
    static const ::rt::Symbol& CAPTION() { return "CAPTION"_sym; }
    static const ::rt::Symbol& DESCRIPTION() { return "DESCRIPTION"_sym; }
    static const ::rt::Symbol& HELPCONTEXT() { return "HELPCONTEXT"_sym; }
    static const ::rt::Symbol& NAME() { return "NAME"_sym; }
};

// Written by cmake/declared_classes.py from src/platform/gui/values.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace gui {
class POINT;
class DIMENSION;
class BOUNDINGBOX;
class COLOR;
class BRUSH;
class PEN;
class FONT;
class RESOURCEID;
class POINTER;
class ICON;
class BITMAP;
class HYPERLABEL;
}  // namespace gui

namespace names::gui {

// POINT: its members.
struct POINT {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& X() { return "X"_sym; }
        static const ::rt::Symbol& Y() { return "Y"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// DIMENSION: its members.
struct DIMENSION {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& WIDTH() { return "WIDTH"_sym; }
        static const ::rt::Symbol& HEIGHT() { return "HEIGHT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// BOUNDINGBOX: its members.
struct BOUNDINGBOX {
    struct Msg {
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

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// COLOR: its members.
struct COLOR {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& RED() { return "RED"_sym; }
        static const ::rt::Symbol& GREEN() { return "GREEN"_sym; }
        static const ::rt::Symbol& BLUE() { return "BLUE"_sym; }
        static const ::rt::Symbol& COLORREF() { return "COLORREF"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// BRUSH: its members.
struct BRUSH {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& COLOR() { return "COLOR"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PEN: its members.
struct PEN {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& COLOR() { return "COLOR"_sym; }
        static const ::rt::Symbol& WIDTH() { return "WIDTH"_sym; }
        static const ::rt::Symbol& LINESTYLE() { return "LINESTYLE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// FONT: its members.
struct FONT {
    struct Msg {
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

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// RESOURCEID: its members.
struct RESOURCEID {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& ID() { return "ID"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// POINTER: its members.
struct POINTER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& KIND() { return "KIND"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// ICON: its members.
struct ICON {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& RESOURCE() { return "RESOURCE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// BITMAP: its members.
struct BITMAP {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SIZE() { return "SIZE"_sym; }
        static const ::rt::Symbol& RESOURCE() { return "RESOURCE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// HYPERLABEL: its members.
struct HYPERLABEL {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& NAMESYM() { return "NAMESYM"_sym; }
        static const ::rt::Symbol& CAPTION() { return "CAPTION"_sym; }
        static const ::rt::Symbol& DESCRIPTION() { return "DESCRIPTION"_sym; }
        static const ::rt::Symbol& HELPCONTEXT() { return "HELPCONTEXT"_sym; }
        static const ::rt::Symbol& NAME() { return "NAME"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::gui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::gui::POINT> : ::names::gui::POINT {};
template <>
struct rt::ClassNames<::gui::DIMENSION> : ::names::gui::DIMENSION {};
template <>
struct rt::ClassNames<::gui::BOUNDINGBOX> : ::names::gui::BOUNDINGBOX {};
template <>
struct rt::ClassNames<::gui::COLOR> : ::names::gui::COLOR {};
template <>
struct rt::ClassNames<::gui::BRUSH> : ::names::gui::BRUSH {};
template <>
struct rt::ClassNames<::gui::PEN> : ::names::gui::PEN {};
template <>
struct rt::ClassNames<::gui::FONT> : ::names::gui::FONT {};
template <>
struct rt::ClassNames<::gui::RESOURCEID> : ::names::gui::RESOURCEID {};
template <>
struct rt::ClassNames<::gui::POINTER> : ::names::gui::POINTER {};
template <>
struct rt::ClassNames<::gui::ICON> : ::names::gui::ICON {};
template <>
struct rt::ClassNames<::gui::BITMAP> : ::names::gui::BITMAP {};
template <>
struct rt::ClassNames<::gui::HYPERLABEL> : ::names::gui::HYPERLABEL {};

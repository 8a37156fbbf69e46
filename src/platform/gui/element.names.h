// Written by cmake/declared_classes.py from src/platform/gui/element.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace gui {
class Element;
}  // namespace gui

namespace names::gui {

// Element: its members.
struct Element {
    struct Msg {
        static const ::rt::Symbol& HANDLE() { return "HANDLE"_sym; }
        static const ::rt::Symbol& OWNER() { return "OWNER"_sym; }
        static const ::rt::Symbol& ORIGIN() { return "ORIGIN"_sym; }
        static const ::rt::Symbol& SIZE() { return "SIZE"_sym; }
        static const ::rt::Symbol& CANVASAREA() { return "CANVASAREA"_sym; }
        static const ::rt::Symbol& CAPTION() { return "CAPTION"_sym; }
        static const ::rt::Symbol& NAMESYM() { return "NAMESYM"_sym; }
        static const ::rt::Symbol& NAME() { return "NAME"_sym; }
        static const ::rt::Symbol& HYPERLABEL() { return "HYPERLABEL"_sym; }
        static const ::rt::Symbol& FONT() { return "FONT"_sym; }
        static const ::rt::Symbol& BACKGROUND() { return "BACKGROUND"_sym; }
        static const ::rt::Symbol& TEXTCOLOR() { return "TEXTCOLOR"_sym; }
        static const ::rt::Symbol& TOOLTIPTEXT() { return "TOOLTIPTEXT"_sym; }
        static const ::rt::Symbol& POINTER() { return "POINTER"_sym; }
        static const ::rt::Symbol& EVENTRETURNVALUE() { return "EVENTRETURNVALUE"_sym; }
        static const ::rt::Symbol& CONTROLID() { return "CONTROLID"_sym; }
        static const ::rt::Symbol& ISVISIBLE() { return "ISVISIBLE"_sym; }
        static const ::rt::Symbol& ISENABLED() { return "ISENABLED"_sym; }
        static const ::rt::Symbol& SETSTYLE() { return "SETSTYLE"_sym; }
        static const ::rt::Symbol& GETSTYLE() { return "GETSTYLE"_sym; }
        static const ::rt::Symbol& SETEXSTYLE() { return "SETEXSTYLE"_sym; }
        static const ::rt::Symbol& GETEXSTYLE() { return "GETEXSTYLE"_sym; }
        static const ::rt::Symbol& DISPATCH() { return "DISPATCH"_sym; }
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
struct rt::ClassNames<::gui::Element> : ::names::gui::Element {};

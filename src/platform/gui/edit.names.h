// Written by cmake/declared_classes.py from src/platform/gui/edit.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace gui {
class EDIT;
class RICHEDIT;
}  // namespace gui

namespace names::gui {

// EDIT: its members.
struct EDIT {
    struct Msg {
        static const ::rt::Symbol& PICTURE() { return "PICTURE"_sym; }
        static const ::rt::Symbol& READONLY() { return "READONLY"_sym; }
        static const ::rt::Symbol& FOCUSSELECT() { return "FOCUSSELECT"_sym; }
        static const ::rt::Symbol& SCROLLMODE() { return "SCROLLMODE"_sym; }
        static const ::rt::Symbol& SELECTION() { return "SELECTION"_sym; }
        static const ::rt::Symbol& CARETPOSITION() { return "CARETPOSITION"_sym; }
        static const ::rt::Symbol& TRAILINGBUTTON() { return "TRAILINGBUTTON"_sym; }
        static const ::rt::Symbol& TRAILINGCAPTION() { return "TRAILINGCAPTION"_sym; }
        static const ::rt::Symbol& SELECTALL() { return "SELECTALL"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// RICHEDIT: its members.
struct RICHEDIT {
    struct Msg {
        static const ::rt::Symbol& BACKGROUNDCOLOR() { return "BACKGROUNDCOLOR"_sym; }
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
struct rt::ClassNames<::gui::EDIT> : ::names::gui::EDIT {};
template <>
struct rt::ClassNames<::gui::RICHEDIT> : ::names::gui::RICHEDIT {};

// Written by cmake/declared_classes.py from src/platform/gui/listbox.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace gui {
class LISTBOX;
class COMBOBOX;
}  // namespace gui

namespace names::gui {

// LISTBOX: its members.
struct LISTBOX {
    struct Msg {
        static const ::rt::Symbol& FILLUSING() { return "FILLUSING"_sym; }
        static const ::rt::Symbol& ADDITEM() { return "ADDITEM"_sym; }
        static const ::rt::Symbol& DELETEITEM() { return "DELETEITEM"_sym; }
        static const ::rt::Symbol& CLEAR() { return "CLEAR"_sym; }
        static const ::rt::Symbol& GETITEM() { return "GETITEM"_sym; }
        static const ::rt::Symbol& SELECTITEM() { return "SELECTITEM"_sym; }
        static const ::rt::Symbol& DESELECTITEM() { return "DESELECTITEM"_sym; }
        static const ::rt::Symbol& ITEMCOUNT() { return "ITEMCOUNT"_sym; }
        static const ::rt::Symbol& CURRENTITEMNO() { return "CURRENTITEMNO"_sym; }
        static const ::rt::Symbol& CURRENTITEM() { return "CURRENTITEM"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// COMBOBOX: its members.
struct COMBOBOX {
    struct Msg {
        static const ::rt::Symbol& SHOWDROPPED() { return "SHOWDROPPED"_sym; }
        static const ::rt::Symbol& ISDROPPED() { return "ISDROPPED"_sym; }
        static const ::rt::Symbol& TEXTLIMIT() { return "TEXTLIMIT"_sym; }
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
struct rt::ClassNames<::gui::LISTBOX> : ::names::gui::LISTBOX {};
template <>
struct rt::ClassNames<::gui::COMBOBOX> : ::names::gui::COMBOBOX {};

// Written by cmake/declared_classes.py from src/ui/lookups/narrationedit.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class TBNARRATIONEDIT;
}  // namespace ui

namespace names::ui {

// TBNARRATIONEDIT: its members.
struct TBNARRATIONEDIT {
    struct Msg {
        static const ::rt::Symbol& ONARRATIONBROWSER() { return "ONARRATIONBROWSER"_sym; }
        static const ::rt::Symbol& CREATETABLE() { return "CREATETABLE"_sym; }
        static const ::rt::Symbol& OPENTABLE() { return "OPENTABLE"_sym; }
        static const ::rt::Symbol& GETBUTTONAREA() { return "GETBUTTONAREA"_sym; }
        static const ::rt::Symbol& DRAWBUTTON() { return "DRAWBUTTON"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::TBNARRATIONEDIT> : ::names::ui::TBNARRATIONEDIT {};

// Written by cmake/declared_classes.py from src/admin/corruption/windows/netuse.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace corruption_windows {
class NETUSEWIN;
}  // namespace corruption_windows

namespace names::corruption_windows {

// NETUSEWIN: its members.
struct NETUSEWIN {
    struct Msg {
        static const ::rt::Symbol& CCAPTION() { return "CCAPTION"_sym; }
        static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
        static const ::rt::Symbol& MQUEUE() { return "MQUEUE"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::corruption_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::corruption_windows::NETUSEWIN> : ::names::corruption_windows::NETUSEWIN {};

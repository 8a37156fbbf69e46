// Written by cmake/declared_classes.py from src/designer/windows/report/repprintface.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class REP_PRINT;

namespace names {

// REP_PRINT: its members.
struct REP_PRINT {
    struct Msg {
        static const ::rt::Symbol& PARAMARRAY() { return "PARAMARRAY"_sym; }
        static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
        static const ::rt::Symbol& DRAWWINDOW() { return "DRAWWINDOW"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& PBMETHOD() { return "PBMETHOD"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::REP_PRINT> : ::names::REP_PRINT {};

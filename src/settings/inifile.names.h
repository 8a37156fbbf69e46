// Written by cmake/declared_classes.py from src/settings/inifile.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class INIFILESPEC;

namespace names {

// INIFILESPEC: its members.
struct INIFILESPEC {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& GETSTRING() { return "GETSTRING"_sym; }
        static const ::rt::Symbol& GETINT() { return "GETINT"_sym; }
        static const ::rt::Symbol& GETSECTION() { return "GETSECTION"_sym; }
        static const ::rt::Symbol& WRITESTRING() { return "WRITESTRING"_sym; }
        static const ::rt::Symbol& WRITEINT() { return "WRITEINT"_sym; }
        static const ::rt::Symbol& WRITESECTION() { return "WRITESECTION"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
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
struct rt::ClassNames<::INIFILESPEC> : ::names::INIFILESPEC {};

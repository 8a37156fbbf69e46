// Written by cmake/declared_classes.py from src/app/verinfo.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class VERINFO;

namespace names {

// VERINFO: its members, its fields, its orders (Tag).
struct VERINFO {
    struct Msg {
        static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& VERNAME() { return "VERNAME"_sym; }
        static const ::rt::Symbol& VERDATE() { return "VERDATE"_sym; }
        static const ::rt::Symbol& VERWINFLAG() { return "VERWINFLAG"_sym; }
        static const ::rt::Symbol& VERID() { return "VERID"_sym; }
        static const ::rt::Symbol& VERPCCODE() { return "VERPCCODE"_sym; }
        static const ::rt::Symbol& VERFLAG() { return "VERFLAG"_sym; }
        static const ::rt::Symbol& VERPKFLAG() { return "VERPKFLAG"_sym; }
        static const ::rt::Symbol& VERINSTDT() { return "VERINSTDT"_sym; }
    };

    struct Tag {
        static ::rt::Value VER_ID() { return ::rt::Value("VER_ID"); }
        static ::rt::Value VER_FLAG() { return ::rt::Value("VER_FLAG"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::VERINFO> : ::names::VERINFO {};

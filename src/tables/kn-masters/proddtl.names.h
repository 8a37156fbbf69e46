// Written by cmake/declared_classes.py from src/tables/kn-masters/proddtl.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class PRODDTL;

namespace names {

// PRODDTL: its members, its fields, its orders (Tag).
struct PRODDTL {
    struct Msg {
        static const ::rt::Symbol& GETITEMDESC() { return "GETITEMDESC"_sym; }
        static const ::rt::Symbol& UPDATEITEMDESC() { return "UPDATEITEMDESC"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& PLCD() { return "PLCD"_sym; }
        static const ::rt::Symbol& PLPDCODE() { return "PLPDCODE"_sym; }
        static const ::rt::Symbol& PLPDDESC() { return "PLPDDESC"_sym; }
    };

    struct Tag {
        static ::rt::Value Pl_cd() { return ::rt::Value("Pl_cd"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::PRODDTL> : ::names::PRODDTL {};

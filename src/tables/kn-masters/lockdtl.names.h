// Written by cmake/declared_classes.py from src/tables/kn-masters/lockdtl.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class LOCKDTL;

namespace names {

// LOCKDTL: its members, its fields, its orders (Tag).
struct LOCKDTL {
    struct Msg {
        static const ::rt::Symbol& FINDINVLOCK() { return "FINDINVLOCK"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& ILCUCODE() { return "ILCUCODE"_sym; }
        static const ::rt::Symbol& ILCATCODE() { return "ILCATCODE"_sym; }
        static const ::rt::Symbol& ILMGCODE() { return "ILMGCODE"_sym; }
        static const ::rt::Symbol& ILGPCODE() { return "ILGPCODE"_sym; }
        static const ::rt::Symbol& ILPDCODE() { return "ILPDCODE"_sym; }
        static const ::rt::Symbol& ILBHNO() { return "ILBHNO"_sym; }
    };

    struct Tag {
        static ::rt::Value IL_CD() { return ::rt::Value("IL_CD"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::LOCKDTL> : ::names::LOCKDTL {};

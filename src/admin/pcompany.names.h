// Written by cmake/declared_classes.py from src/admin/pcompany.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class PCOMPANY;

namespace names {

// PCOMPANY: its fields, its orders (Tag).
struct PCOMPANY {
    struct Fld {
        static const ::rt::Symbol& PCNAME() { return "PCNAME"_sym; }
        static const ::rt::Symbol& PCCODE() { return "PCCODE"_sym; }
        static const ::rt::Symbol& PCADDR1() { return "PCADDR1"_sym; }
        static const ::rt::Symbol& PCADDR2() { return "PCADDR2"_sym; }
        static const ::rt::Symbol& PCDIR() { return "PCDIR"_sym; }
        static const ::rt::Symbol& PCREMARKS() { return "PCREMARKS"_sym; }
        static const ::rt::Symbol& PCALIAS() { return "PCALIAS"_sym; }
        static const ::rt::Symbol& PCDCFLAG() { return "PCDCFLAG"_sym; }
    };

    struct Tag {
        static ::rt::Value PC_NM() { return ::rt::Value("PC_NM"); }
        static ::rt::Value PC_CD() { return ::rt::Value("PC_CD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::PCOMPANY> : ::names::PCOMPANY {};

// Written by cmake/declared_classes.py from src/tables/kn-stock/shortstk.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class SHORTSTK;

namespace names {

// SHORTSTK: its members, its fields, its orders (Tag).
struct SHORTSTK {
    struct Msg {
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& SSSR() { return "SSSR"_sym; }
        static const ::rt::Symbol& SSINVNO() { return "SSINVNO"_sym; }
        static const ::rt::Symbol& SSDATE() { return "SSDATE"_sym; }
        static const ::rt::Symbol& SSPDCODE() { return "SSPDCODE"_sym; }
        static const ::rt::Symbol& SSCUCODE() { return "SSCUCODE"_sym; }
        static const ::rt::Symbol& SSINVQTY() { return "SSINVQTY"_sym; }
        static const ::rt::Symbol& SSSTKQTY() { return "SSSTKQTY"_sym; }
        static const ::rt::Symbol& SSINVSR() { return "SSINVSR"_sym; }
        static const ::rt::Symbol& SSREMARK() { return "SSREMARK"_sym; }
    };

    struct Tag {
        static ::rt::Value SS_NO() { return ::rt::Value("SS_NO"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::SHORTSTK> : ::names::SHORTSTK {};

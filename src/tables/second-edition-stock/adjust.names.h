// Written by cmake/declared_classes.py from src/tables/second-edition-stock/adjust.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class C_ADJHDR;

namespace names {

// C_ADJHDR: its members, its fields, its orders (Tag).
struct C_ADJHDR {
    struct Msg {
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& ADSR() { return "ADSR"_sym; }
        static const ::rt::Symbol& ADSSR() { return "ADSSR"_sym; }
        static const ::rt::Symbol& ADSEQNO() { return "ADSEQNO"_sym; }
        static const ::rt::Symbol& ADDATE() { return "ADDATE"_sym; }
        static const ::rt::Symbol& URCD() { return "URCD"_sym; }
        static const ::rt::Symbol& ADJAMT() { return "ADJAMT"_sym; }
    };

    struct Tag {
        static ::rt::Value AD_NO() { return ::rt::Value("AD_NO"); }
        static ::rt::Value AD_DT() { return ::rt::Value("AD_DT"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::C_ADJHDR> : ::names::C_ADJHDR {};

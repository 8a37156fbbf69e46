// Written by cmake/declared_classes.py from src/tables/kn-masters/itemrt.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class ITEMRT;

namespace names {

// ITEMRT: its members, its fields, its orders (Tag).
struct ITEMRT {
    struct Msg {
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        static const ::rt::Symbol& UPDATEITRATE() { return "UPDATEITRATE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& IRPDCODE() { return "IRPDCODE"_sym; }
        static const ::rt::Symbol& IRCUCODE() { return "IRCUCODE"_sym; }
        static const ::rt::Symbol& IRDATE() { return "IRDATE"_sym; }
        static const ::rt::Symbol& IRRATE() { return "IRRATE"_sym; }
        static const ::rt::Symbol& IRBOXSIZE() { return "IRBOXSIZE"_sym; }
        static const ::rt::Symbol& IRSICMSR() { return "IRSICMSR"_sym; }
        static const ::rt::Symbol& IRSICMNO() { return "IRSICMNO"_sym; }
        static const ::rt::Symbol& IRSICMSERI() { return "IRSICMSERI"_sym; }
    };

    struct Tag {
        static ::rt::Value Ir_pd() { return ::rt::Value("Ir_pd"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ITEMRT> : ::names::ITEMRT {};

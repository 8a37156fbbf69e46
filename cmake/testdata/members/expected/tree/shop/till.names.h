// Written by cmake/declared_classes.py from src/shop/till.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace shop {
class TILL;
class DRAWER;
}  // namespace shop

namespace names::shop {

// TILL: its members, its controls.
struct TILL {
    struct Msg {
        static const ::rt::Symbol& CASH() { return "CASH"_sym; }
        static const ::rt::Symbol& FLOAT() { return "FLOAT"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
        static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
        static const ::rt::Symbol& TOTAL() { return "TOTAL"_sym; }
        static const ::rt::Symbol& DELETE_() { return "DELETE"_sym; }
        static const ::rt::Symbol& COUNT() { return "COUNT"_sym; }
        static const ::rt::Symbol& RING() { return "RING"_sym; }
        static const ::rt::Symbol& ISOPEN() { return "ISOPEN"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCAMOUNT() { return "ODCAMOUNT"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// DRAWER: its members.
struct DRAWER {
    struct Msg {
        static const ::rt::Symbol& EOF_() { return "EOF"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::shop

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::shop::TILL> : ::names::shop::TILL {};
template <>
struct rt::ClassNames<::shop::DRAWER> : ::names::shop::DRAWER {};

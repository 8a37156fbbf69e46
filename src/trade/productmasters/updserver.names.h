// Written by cmake/declared_classes.py from src/trade/productmasters/updserver.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class UPDSERVER;

namespace names {

// UPDSERVER: its members, its fields.
struct UPDSERVER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& PDCODE() { return "PDCODE"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& PDPACKING() { return "PDPACKING"_sym; }
        static const ::rt::Symbol& PDCATNM() { return "PDCATNM"_sym; }
        static const ::rt::Symbol& PDCATNAME() { return "PDCATNAME"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::UPDSERVER> : ::names::UPDSERVER {};

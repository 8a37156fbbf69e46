// Written by cmake/declared_classes.py from src/trade/productinfo/servers.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace trade {
class PDSUPARRSERVER;
class SCHEMEARRSERVER;
}  // namespace trade

namespace names::trade {

// PDSUPARRSERVER: its members, its fields.
struct PDSUPARRSERVER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SUPNAME() { return "SUPNAME"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& SUPCD() { return "SUPCD"_sym; }
        static const ::rt::Symbol& SUNAME() { return "SUNAME"_sym; }
        static const ::rt::Symbol& STATION() { return "STATION"_sym; }
        static const ::rt::Symbol& PHONE() { return "PHONE"_sym; }
        static const ::rt::Symbol& MOBILENO() { return "MOBILENO"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SCHEMEARRSERVER: its members, its fields.
struct SCHEMEARRSERVER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& IDATE() { return "IDATE"_sym; }
        static const ::rt::Symbol& FDATE() { return "FDATE"_sym; }
        static const ::rt::Symbol& BASEQTY() { return "BASEQTY"_sym; }
        static const ::rt::Symbol& FREEQTY() { return "FREEQTY"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::trade

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::trade::PDSUPARRSERVER> : ::names::trade::PDSUPARRSERVER {};
template <>
struct rt::ClassNames<::trade::SCHEMEARRSERVER> : ::names::trade::SCHEMEARRSERVER {};

// Written by cmake/declared_classes.py from src/tables/qx-masters/discount.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class C_DISMST;
class C_DICMST;
class DISMST_GPSUP;
class DICMST_GPCU;

namespace names {

// C_DISMST: its members, its fields, its orders (Tag).
struct C_DISMST {
    struct Msg {
        static const ::rt::Symbol& GETBESTSUPPLIERGP() { return "GETBESTSUPPLIERGP"_sym; }
        static const ::rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
        static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& SUPCD() { return "SUPCD"_sym; }
        static const ::rt::Symbol& GPCD() { return "GPCD"_sym; }
        static const ::rt::Symbol& TXPCD() { return "TXPCD"_sym; }
        static const ::rt::Symbol& CASH() { return "CASH"_sym; }
        static const ::rt::Symbol& CREDIT() { return "CREDIT"_sym; }
        static const ::rt::Symbol& LESS() { return "LESS"_sym; }
    };

    struct Tag {
        static ::rt::Value DS_CD() { return ::rt::Value("DS_CD"); }
        static ::rt::Value DS_GS() { return ::rt::Value("DS_GS"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// C_DICMST: its members, its fields, its orders (Tag).
struct C_DICMST {
    struct Msg {
        static const ::rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
        static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& CUCD() { return "CUCD"_sym; }
        static const ::rt::Symbol& GPCD() { return "GPCD"_sym; }
        static const ::rt::Symbol& TXSCD() { return "TXSCD"_sym; }
        static const ::rt::Symbol& CASH() { return "CASH"_sym; }
        static const ::rt::Symbol& CREDIT() { return "CREDIT"_sym; }
        static const ::rt::Symbol& LESS() { return "LESS"_sym; }
    };

    struct Tag {
        static ::rt::Value DC_CD() { return ::rt::Value("DC_CD"); }
        static ::rt::Value DC_GC() { return ::rt::Value("DC_GC"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// DISMST_GPSUP: its members.
struct DISMST_GPSUP {
    struct Msg {
        static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
        static const ::rt::Symbol& SUPCUMSTTBL() { return "SUPCUMSTTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& GROUPNAME() { return "GROUPNAME"_sym; }
        static const ::rt::Symbol& PARTYNAME() { return "PARTYNAME"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// DICMST_GPCU: its members.
struct DICMST_GPCU {
    struct Msg {
        static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
        static const ::rt::Symbol& SUPCUMSTTBL() { return "SUPCUMSTTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& GROUPNAME() { return "GROUPNAME"_sym; }
        static const ::rt::Symbol& PARTYNAME() { return "PARTYNAME"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::C_DISMST> : ::names::C_DISMST {};
template <>
struct rt::ClassNames<::C_DICMST> : ::names::C_DICMST {};
template <>
struct rt::ClassNames<::DISMST_GPSUP> : ::names::DISMST_GPSUP {};
template <>
struct rt::ClassNames<::DICMST_GPCU> : ::names::DICMST_GPCU {};

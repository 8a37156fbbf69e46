// Written by cmake/declared_classes.py from src/tables/common/group.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class GROUP;

namespace names {

// GROUP: its members, its fields, its orders (Tag).
struct GROUP {
    struct Msg {
        static const ::rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& GPCODE() { return "GPCODE"_sym; }
        static const ::rt::Symbol& GPNAME() { return "GPNAME"_sym; }
        static const ::rt::Symbol& GPPMNAME() { return "GPPMNAME"_sym; }
        static const ::rt::Symbol& GPADDVAL() { return "GPADDVAL"_sym; }
        static const ::rt::Symbol& GPMGPCODE() { return "GPMGPCODE"_sym; }
        static const ::rt::Symbol& GPLILESSBY() { return "GPLILESSBY"_sym; }
        static const ::rt::Symbol& GPLELESSBY() { return "GPLELESSBY"_sym; }
        static const ::rt::Symbol& GPLIBLESS() { return "GPLIBLESS"_sym; }
        static const ::rt::Symbol& GPLEBLESS() { return "GPLEBLESS"_sym; }
        static const ::rt::Symbol& GPLIRLESS() { return "GPLIRLESS"_sym; }
        static const ::rt::Symbol& GPLERLESS() { return "GPLERLESS"_sym; }
        static const ::rt::Symbol& SHORTNAME() { return "SHORTNAME"_sym; }
        static const ::rt::Symbol& ADRESS1() { return "ADRESS1"_sym; }
        static const ::rt::Symbol& ADRESS2() { return "ADRESS2"_sym; }
        static const ::rt::Symbol& STATE() { return "STATE"_sym; }
        static const ::rt::Symbol& TXSCD() { return "TXSCD"_sym; }
        static const ::rt::Symbol& TXPCD() { return "TXPCD"_sym; }
        static const ::rt::Symbol& LT() { return "LT"_sym; }
        static const ::rt::Symbol& LTRT() { return "LTRT"_sym; }
        static const ::rt::Symbol& SUPCD() { return "SUPCD"_sym; }
        static const ::rt::Symbol& LTILESSBY() { return "LTILESSBY"_sym; }
        static const ::rt::Symbol& LTELESSBY() { return "LTELESSBY"_sym; }
        static const ::rt::Symbol& MARGIN() { return "MARGIN"_sym; }
        static const ::rt::Symbol& STMTSTDT() { return "STMTSTDT"_sym; }
    };

    struct Tag {
        static ::rt::Value GP_CD() { return ::rt::Value("GP_CD"); }
        static ::rt::Value GP_GP() { return ::rt::Value("GP_GP"); }
        static ::rt::Value GP_NM() { return ::rt::Value("GP_NM"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::GROUP> : ::names::GROUP {};

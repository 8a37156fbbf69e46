// Written by cmake/declared_classes.py from src/tables/common/group.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/common/group.h"

// GROUP: its members, its fields, its orders (Tag).
struct GROUP::Msg {
    static const ::rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
};

struct GROUP::Fld {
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

struct GROUP::Tag {
    static ::rt::Value GP_CD() { return ::rt::Value("GP_CD"); }
    static ::rt::Value GP_GP() { return ::rt::Value("GP_GP"); }
    static ::rt::Value GP_NM() { return ::rt::Value("GP_NM"); }
};

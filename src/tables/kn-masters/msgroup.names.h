// Written by cmake/declared_classes.py from src/tables/kn-masters/msgroup.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-masters/msgroup.h"

// MSGROUP: its members, its fields, its orders (Tag).
struct MSGROUP::Msg {
    static const ::rt::Symbol& POSTCHANGENEWDBF() { return "POSTCHANGENEWDBF"_sym; }
};

struct MSGROUP::Fld {
    static const ::rt::Symbol& MGCODE() { return "MGCODE"_sym; }
    static const ::rt::Symbol& MGNAME() { return "MGNAME"_sym; }
};

struct MSGROUP::Tag {
    static ::rt::Value MG_CD() { return ::rt::Value("MG_CD"); }
};

// MSGINFO: its fields, its orders (Tag).
struct MSGINFO::Fld {
    static const ::rt::Symbol& MSGSR() { return "MSGSR"_sym; }
    static const ::rt::Symbol& MSGISNO() { return "MSGISNO"_sym; }
    static const ::rt::Symbol& MESSAGE() { return "MESSAGE"_sym; }
};

struct MSGINFO::Tag {
    static ::rt::Value MSG_SR() { return ::rt::Value("MSG_SR"); }
    static ::rt::Value MSG_MSG() { return ::rt::Value("MSG_MSG"); }
};

// ZVSPMAS: its fields, its orders (Tag).
struct ZVSPMAS::Fld {
    static const ::rt::Symbol& ZVSPCODE() { return "ZVSPCODE"_sym; }
    static const ::rt::Symbol& ZVSPNAME() { return "ZVSPNAME"_sym; }
    static const ::rt::Symbol& ZVDATE() { return "ZVDATE"_sym; }
    static const ::rt::Symbol& ZVCLMADE() { return "ZVCLMADE"_sym; }
    static const ::rt::Symbol& ZVCLPROD() { return "ZVCLPROD"_sym; }
    static const ::rt::Symbol& ZVLINESD() { return "ZVLINESD"_sym; }
    static const ::rt::Symbol& ZVBEAT() { return "ZVBEAT"_sym; }
    static const ::rt::Symbol& ZVSVALUE() { return "ZVSVALUE"_sym; }
};

struct ZVSPMAS::Tag {
    static ::rt::Value ZVSP_CD() { return ::rt::Value("ZVSP_CD"); }
};

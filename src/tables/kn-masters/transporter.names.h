// Written by cmake/declared_classes.py from src/tables/kn-masters/transporter.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-masters/transporter.h"

// STPART: its members, its fields, its orders (Tag).
struct STPART::Msg {
    static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
};

struct STPART::Fld {
    static const ::rt::Symbol& STPNAME() { return "STPNAME"_sym; }
};

struct STPART::Tag {
    static ::rt::Value STP_NM() { return ::rt::Value("STP_NM"); }
};

// TCSINFO: its fields, its orders (Tag).
struct TCSINFO::Fld {
    static const ::rt::Symbol& TCSCUCODE() { return "TCSCUCODE"_sym; }
    static const ::rt::Symbol& TCSRATE() { return "TCSRATE"_sym; }
    static const ::rt::Symbol& TCSSCRATE() { return "TCSSCRATE"_sym; }
    static const ::rt::Symbol& TCSEDUCES() { return "TCSEDUCES"_sym; }
};

struct TCSINFO::Tag {
    static ::rt::Value TC_CU() { return ::rt::Value("TC_CU"); }
};

// TGOOD: its fields, its orders (Tag).
struct TGOOD::Fld {
    static const ::rt::Symbol& GTDOCNO() { return "GTDOCNO"_sym; }
    static const ::rt::Symbol& GTDATE() { return "GTDATE"_sym; }
    static const ::rt::Symbol& GTPDCODE() { return "GTPDCODE"_sym; }
    static const ::rt::Symbol& GTQTY() { return "GTQTY"_sym; }
};

struct TGOOD::Tag {
    static ::rt::Value Gt_pd() { return ::rt::Value("Gt_pd"); }
};

// TRANMAS: its members, its fields, its orders (Tag).
struct TRANMAS::Msg {
    static const ::rt::Symbol& POSTCHANGENEWDBF() { return "POSTCHANGENEWDBF"_sym; }
};

struct TRANMAS::Fld {
    static const ::rt::Symbol& TRANNAME() { return "TRANNAME"_sym; }
    static const ::rt::Symbol& TRANADD1() { return "TRANADD1"_sym; }
    static const ::rt::Symbol& TRANADD2() { return "TRANADD2"_sym; }
    static const ::rt::Symbol& TRANADD3() { return "TRANADD3"_sym; }
    static const ::rt::Symbol& TRANSTN() { return "TRANSTN"_sym; }
};

struct TRANMAS::Tag {
    static ::rt::Value TR_NM() { return ::rt::Value("TR_NM"); }
};

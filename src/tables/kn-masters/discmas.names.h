// Written by cmake/declared_classes.py from src/tables/kn-masters/discmas.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-masters/discmas.h"

// DISCMAS: its members, its fields, its orders (Tag).
struct DISCMAS::Msg {
    static const ::rt::Symbol& SEEKDISC() { return "SEEKDISC"_sym; }
    static const ::rt::Symbol& GETMDRATE() { return "GETMDRATE"_sym; }
    static const ::rt::Symbol& GETMDSPCOMRATE() { return "GETMDSPCOMRATE"_sym; }
    static const ::rt::Symbol& SEEKDISCOLD() { return "SEEKDISCOLD"_sym; }
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};

struct DISCMAS::Fld {
    static const ::rt::Symbol& MDGPCODE() { return "MDGPCODE"_sym; }
    static const ::rt::Symbol& MDPDCODE() { return "MDPDCODE"_sym; }
    static const ::rt::Symbol& MDCUCODE() { return "MDCUCODE"_sym; }
    static const ::rt::Symbol& MDMINAMT() { return "MDMINAMT"_sym; }
    static const ::rt::Symbol& MDCASH() { return "MDCASH"_sym; }
    static const ::rt::Symbol& MDCREDIT() { return "MDCREDIT"_sym; }
    static const ::rt::Symbol& MDSCHDISC() { return "MDSCHDISC"_sym; }
    static const ::rt::Symbol& MDLESS() { return "MDLESS"_sym; }
    static const ::rt::Symbol& MDSPCOMRT() { return "MDSPCOMRT"_sym; }
    static const ::rt::Symbol& MDCATCODE() { return "MDCATCODE"_sym; }
};

struct DISCMAS::Tag {
    static ::rt::Value MD_CD() { return ::rt::Value("MD_CD"); }
};

// DISCSUP: its members, its fields, its orders (Tag).
struct DISCSUP::Msg {
    static const ::rt::Symbol& SEEKDISC() { return "SEEKDISC"_sym; }
    static const ::rt::Symbol& GETMDRATE() { return "GETMDRATE"_sym; }
};

struct DISCSUP::Fld {
    static const ::rt::Symbol& MDGPCODE() { return "MDGPCODE"_sym; }
    static const ::rt::Symbol& MDPDCODE() { return "MDPDCODE"_sym; }
    static const ::rt::Symbol& MDCUCODE() { return "MDCUCODE"_sym; }
    static const ::rt::Symbol& MDMINAMT() { return "MDMINAMT"_sym; }
    static const ::rt::Symbol& MDCREDIT() { return "MDCREDIT"_sym; }
    static const ::rt::Symbol& MDLESS() { return "MDLESS"_sym; }
    static const ::rt::Symbol& MDCATCODE() { return "MDCATCODE"_sym; }
};

struct DISCSUP::Tag {
    static ::rt::Value MD_CD() { return ::rt::Value("MD_CD"); }
};

// CUDISCMAS: its members.
struct CUDISCMAS::Msg {
    static const ::rt::Symbol& CUSTTBL() { return "CUSTTBL"_sym; }
    static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& MDCUNAME() { return "MDCUNAME"_sym; }
    static const ::rt::Symbol& MDPDNAME() { return "MDPDNAME"_sym; }
};

// SUDISCMAS: its members.
struct SUDISCMAS::Msg {
    static const ::rt::Symbol& SUPTBL() { return "SUPTBL"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& MDCUNAME() { return "MDCUNAME"_sym; }
};

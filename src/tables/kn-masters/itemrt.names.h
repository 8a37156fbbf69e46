// Written by cmake/declared_classes.py from src/tables/kn-masters/itemrt.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-masters/itemrt.h"

// ITEMRT: its members, its fields, its orders (Tag).
struct ITEMRT::Msg {
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    static const ::rt::Symbol& UPDATEITRATE() { return "UPDATEITRATE"_sym; }
};

struct ITEMRT::Fld {
    static const ::rt::Symbol& IRPDCODE() { return "IRPDCODE"_sym; }
    static const ::rt::Symbol& IRCUCODE() { return "IRCUCODE"_sym; }
    static const ::rt::Symbol& IRDATE() { return "IRDATE"_sym; }
    static const ::rt::Symbol& IRRATE() { return "IRRATE"_sym; }
    static const ::rt::Symbol& IRBOXSIZE() { return "IRBOXSIZE"_sym; }
    static const ::rt::Symbol& IRSICMSR() { return "IRSICMSR"_sym; }
    static const ::rt::Symbol& IRSICMNO() { return "IRSICMNO"_sym; }
    static const ::rt::Symbol& IRSICMSERI() { return "IRSICMSERI"_sym; }
};

struct ITEMRT::Tag {
    static ::rt::Value Ir_pd() { return ::rt::Value("Ir_pd"); }
};

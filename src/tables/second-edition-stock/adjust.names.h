// Written by cmake/declared_classes.py from src/tables/second-edition-stock/adjust.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/second-edition-stock/adjust.h"

// C_ADJHDR: its members, its fields, its orders (Tag).
struct C_ADJHDR::Msg {
    static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};

struct C_ADJHDR::Fld {
    static const ::rt::Symbol& ADSR() { return "ADSR"_sym; }
    static const ::rt::Symbol& ADSSR() { return "ADSSR"_sym; }
    static const ::rt::Symbol& ADSEQNO() { return "ADSEQNO"_sym; }
    static const ::rt::Symbol& ADDATE() { return "ADDATE"_sym; }
    static const ::rt::Symbol& URCD() { return "URCD"_sym; }
    static const ::rt::Symbol& ADJAMT() { return "ADJAMT"_sym; }
};

struct C_ADJHDR::Tag {
    static ::rt::Value AD_NO() { return ::rt::Value("AD_NO"); }
    static ::rt::Value AD_DT() { return ::rt::Value("AD_DT"); }
};

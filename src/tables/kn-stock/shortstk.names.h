// Written by cmake/declared_classes.py from src/tables/kn-stock/shortstk.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-stock/shortstk.h"

// SHORTSTK: its members, its fields, its orders (Tag).
struct SHORTSTK::Msg {
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};

struct SHORTSTK::Fld {
    static const ::rt::Symbol& SSSR() { return "SSSR"_sym; }
    static const ::rt::Symbol& SSINVNO() { return "SSINVNO"_sym; }
    static const ::rt::Symbol& SSDATE() { return "SSDATE"_sym; }
    static const ::rt::Symbol& SSPDCODE() { return "SSPDCODE"_sym; }
    static const ::rt::Symbol& SSCUCODE() { return "SSCUCODE"_sym; }
    static const ::rt::Symbol& SSINVQTY() { return "SSINVQTY"_sym; }
    static const ::rt::Symbol& SSSTKQTY() { return "SSSTKQTY"_sym; }
    static const ::rt::Symbol& SSINVSR() { return "SSINVSR"_sym; }
    static const ::rt::Symbol& SSREMARK() { return "SSREMARK"_sym; }
};

struct SHORTSTK::Tag {
    static ::rt::Value SS_NO() { return ::rt::Value("SS_NO"); }
};

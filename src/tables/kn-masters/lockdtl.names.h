// Written by cmake/declared_classes.py from src/tables/kn-masters/lockdtl.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-masters/lockdtl.h"

// LOCKDTL: its members, its fields, its orders (Tag).
struct LOCKDTL::Msg {
    static const ::rt::Symbol& FINDINVLOCK() { return "FINDINVLOCK"_sym; }
};

struct LOCKDTL::Fld {
    static const ::rt::Symbol& ILCUCODE() { return "ILCUCODE"_sym; }
    static const ::rt::Symbol& ILCATCODE() { return "ILCATCODE"_sym; }
    static const ::rt::Symbol& ILMGCODE() { return "ILMGCODE"_sym; }
    static const ::rt::Symbol& ILGPCODE() { return "ILGPCODE"_sym; }
    static const ::rt::Symbol& ILPDCODE() { return "ILPDCODE"_sym; }
    static const ::rt::Symbol& ILBHNO() { return "ILBHNO"_sym; }
};

struct LOCKDTL::Tag {
    static ::rt::Value IL_CD() { return ::rt::Value("IL_CD"); }
};

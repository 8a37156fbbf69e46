// Written by cmake/declared_classes.py from src/admin/pcompany.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/pcompany.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// PCOMPANY: its fields, its orders (Tag).
struct PCOMPANY::Fld {
    static const ::rt::Symbol& PCNAME() { return "PCNAME"_sym; }
    static const ::rt::Symbol& PCCODE() { return "PCCODE"_sym; }
    static const ::rt::Symbol& PCADDR1() { return "PCADDR1"_sym; }
    static const ::rt::Symbol& PCADDR2() { return "PCADDR2"_sym; }
    static const ::rt::Symbol& PCDIR() { return "PCDIR"_sym; }
    static const ::rt::Symbol& PCREMARKS() { return "PCREMARKS"_sym; }
    static const ::rt::Symbol& PCALIAS() { return "PCALIAS"_sym; }
    static const ::rt::Symbol& PCDCFLAG() { return "PCDCFLAG"_sym; }
};

struct PCOMPANY::Tag {
    static ::rt::Value PC_NM() { return ::rt::Value("PC_NM"); }
    static ::rt::Value PC_CD() { return ::rt::Value("PC_CD"); }
};

// Written by cmake/declared_classes.py from src/tables/kn-masters/proddtl.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-masters/proddtl.h"

// PRODDTL: its members, its fields, its orders (Tag).
struct PRODDTL::Msg {
    static const ::rt::Symbol& GETITEMDESC() { return "GETITEMDESC"_sym; }
    static const ::rt::Symbol& UPDATEITEMDESC() { return "UPDATEITEMDESC"_sym; }
};

struct PRODDTL::Fld {
    static const ::rt::Symbol& PLCD() { return "PLCD"_sym; }
    static const ::rt::Symbol& PLPDCODE() { return "PLPDCODE"_sym; }
    static const ::rt::Symbol& PLPDDESC() { return "PLPDDESC"_sym; }
};

struct PRODDTL::Tag {
    static ::rt::Value Pl_cd() { return ::rt::Value("Pl_cd"); }
};

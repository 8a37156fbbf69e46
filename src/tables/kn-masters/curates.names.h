// Written by cmake/declared_classes.py from src/tables/kn-masters/curates.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-masters/curates.h"

// CURATES: its members, its fields, its orders (Tag).
struct CURATES::Msg {
    static const ::rt::Symbol& CUSTTBL() { return "CUSTTBL"_sym; }
    static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
    static const ::rt::Symbol& CUNAME() { return "CUNAME"_sym; }
    static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
};

struct CURATES::Fld {
    static const ::rt::Symbol& CUCODE() { return "CUCODE"_sym; }
    static const ::rt::Symbol& PDCODE() { return "PDCODE"_sym; }
    static const ::rt::Symbol& MRP() { return "MRP"_sym; }
    static const ::rt::Symbol& SPRICE() { return "SPRICE"_sym; }
    static const ::rt::Symbol& TPRICE() { return "TPRICE"_sym; }
};

struct CURATES::Tag {
    static ::rt::Value CU_RT() { return ::rt::Value("CU_RT"); }
};

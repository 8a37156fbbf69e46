// Written by cmake/declared_classes.py from src/tables/kn-masters/history.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-masters/history.h"

// HISTORY: its fields, its orders (Tag).
struct HISTORY::Fld {
    static const ::rt::Symbol& HTCUCODE() { return "HTCUCODE"_sym; }
    static const ::rt::Symbol& HTPDCODE() { return "HTPDCODE"_sym; }
    static const ::rt::Symbol& HTBHNO() { return "HTBHNO"_sym; }
    static const ::rt::Symbol& HTSALEQTY() { return "HTSALEQTY"_sym; }
    static const ::rt::Symbol& HTRTNQTY() { return "HTRTNQTY"_sym; }
    static const ::rt::Symbol& HTBKGQTY() { return "HTBKGQTY"_sym; }
    static const ::rt::Symbol& HTEXPQTY() { return "HTEXPQTY"_sym; }
};

struct HISTORY::Tag {
    static ::rt::Value HT_CUPD() { return ::rt::Value("HT_CUPD"); }
};

// FREE: its fields, its orders (Tag).
struct FREE::Fld {
    static const ::rt::Symbol& FRPDCODE() { return "FRPDCODE"_sym; }
    static const ::rt::Symbol& FRDATE() { return "FRDATE"_sym; }
    static const ::rt::Symbol& FRQTY() { return "FRQTY"_sym; }
};

struct FREE::Tag {
    static ::rt::Value FR_PD() { return ::rt::Value("FR_PD"); }
};

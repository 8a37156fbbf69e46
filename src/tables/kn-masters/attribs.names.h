// Written by cmake/declared_classes.py from src/tables/kn-masters/attribs.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-masters/attribs.h"

// ATTRIBS: its fields, its orders (Tag).
struct ATTRIBS::Fld {
    static const ::rt::Symbol& ATCODE() { return "ATCODE"_sym; }
    static const ::rt::Symbol& ATNAME() { return "ATNAME"_sym; }
    static const ::rt::Symbol& ATDESC() { return "ATDESC"_sym; }
};

struct ATTRIBS::Tag {
    static ::rt::Value AT_CD() { return ::rt::Value("AT_CD"); }
};

// ATLIST: its fields, its orders (Tag).
struct ATLIST::Fld {
    static const ::rt::Symbol& ALATCODE() { return "ALATCODE"_sym; }
    static const ::rt::Symbol& ALPDCODE() { return "ALPDCODE"_sym; }
};

struct ATLIST::Tag {
    static ::rt::Value AL_ATPD() { return ::rt::Value("AL_ATPD"); }
    static ::rt::Value AL_PDAT() { return ::rt::Value("AL_PDAT"); }
};

// Written by cmake/declared_classes.py from src/app/verinfo.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "app/verinfo.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// VERINFO: its members, its fields, its orders (Tag).
struct VERINFO::Msg {
    static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};

struct VERINFO::Fld {
    static const ::rt::Symbol& VERNAME() { return "VERNAME"_sym; }
    static const ::rt::Symbol& VERDATE() { return "VERDATE"_sym; }
    static const ::rt::Symbol& VERWINFLAG() { return "VERWINFLAG"_sym; }
    static const ::rt::Symbol& VERID() { return "VERID"_sym; }
    static const ::rt::Symbol& VERPCCODE() { return "VERPCCODE"_sym; }
    static const ::rt::Symbol& VERFLAG() { return "VERFLAG"_sym; }
    static const ::rt::Symbol& VERPKFLAG() { return "VERPKFLAG"_sym; }
    static const ::rt::Symbol& VERINSTDT() { return "VERINSTDT"_sym; }
};

struct VERINFO::Tag {
    static ::rt::Value VER_ID() { return ::rt::Value("VER_ID"); }
    static ::rt::Value VER_FLAG() { return ::rt::Value("VER_FLAG"); }
};

// Written by cmake/declared_classes.py from src/tables/common/postdue.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/common/postdue.h"

// POSTDUE: its members, its fields, its orders (Tag).
struct POSTDUE::Msg {
    static const ::rt::Symbol& UPDATESTATUS() { return "UPDATESTATUS"_sym; }
};

struct POSTDUE::Fld {
    static const ::rt::Symbol& PPSR() { return "PPSR"_sym; }
    static const ::rt::Symbol& PPDATE() { return "PPDATE"_sym; }
};

struct POSTDUE::Tag {
    static ::rt::Value Pp_sr() { return ::rt::Value("Pp_sr"); }
};

// Written by cmake/declared_classes.py from src/app/atest.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "app/atest.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// ATEST: its fields, its orders (Tag).
struct ATEST::Fld {
    static const ::rt::Symbol& ENTRYNO() { return "ENTRYNO"_sym; }
};

struct ATEST::Tag {
    static ::rt::Value E_No() { return ::rt::Value("E_No"); }
};

// Written by cmake/declared_classes.py from src/core/globalconst.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "core/globalconst.h"
#include "platform/runtime/symbol.h"

// GLOBALCONSTCLASS: its members.
struct GLOBALCONSTCLASS::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SUPERUSER() { return "SUPERUSER"_sym; }
};

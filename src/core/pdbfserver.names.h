// Written by cmake/declared_classes.py from src/core/pdbfserver.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "core/pdbfserver.h"
#include "platform/runtime/symbol.h"

// PDBFSERVER: its members.
struct PDBFSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

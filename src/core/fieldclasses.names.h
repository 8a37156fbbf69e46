// Written by cmake/declared_classes.py from src/core/fieldclasses.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "core/fieldclasses.h"
#include "platform/runtime/symbol.h"

// TBFIELDSPEC: its members.
struct TBFIELDSPEC::Msg {
    static const ::rt::Symbol& DEFAULTVALUE() { return "DEFAULTVALUE"_sym; }
    static const ::rt::Symbol& EMPTYVALUE() { return "EMPTYVALUE"_sym; }
};

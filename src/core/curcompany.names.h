// Written by cmake/declared_classes.py from src/core/curcompany.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "core/curcompany.h"
#include "platform/runtime/symbol.h"

// CURCOMPANYCLASS: its members.
struct CURCOMPANYCLASS::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& UPDATE() { return "UPDATE"_sym; }
    static const ::rt::Symbol& GETCOMP() { return "GETCOMP"_sym; }
    static const ::rt::Symbol& SETASCURRENT() { return "SETASCURRENT"_sym; }
};

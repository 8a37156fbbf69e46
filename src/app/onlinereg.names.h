// Written by cmake/declared_classes.py from src/app/onlinereg.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "app/onlinereg.h"
#include "platform/runtime/symbol.h"

// OMBRELREG: its members.
struct OMBRELREG::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& PBREGISTER() { return "PBREGISTER"_sym; }
    static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
};

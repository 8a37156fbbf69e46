// Written by cmake/declared_classes.py from src/settings/sysconst.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "settings/sysconst.h"

// SYSCONSTCLASS: its members.
struct SYSCONSTCLASS::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& INITREPCONST() { return "INITREPCONST"_sym; }
    static const ::rt::Symbol& INITFORBRASK() { return "INITFORBRASK"_sym; }
    static const ::rt::Symbol& INITFORQZ() { return "INITFORQZ"_sym; }
    static const ::rt::Symbol& PBATTRIBLISTPROMPT() { return "PBATTRIBLISTPROMPT"_sym; }
    static const ::rt::Symbol& GETINVSRARRAY() { return "GETINVSRARRAY"_sym; }
    static const ::rt::Symbol& GETVATTXAMT() { return "GETVATTXAMT"_sym; }
};

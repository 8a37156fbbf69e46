// Written by cmake/declared_classes.py from src/app/eregistration.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "app/eregistration.h"
#include "platform/runtime/symbol.h"

// EREGISTRATIONWIN: its members.
struct EREGISTRATIONWIN::Msg {
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBUNREGISTER() { return "PBUNREGISTER"_sym; }
    static const ::rt::Symbol& PBREGISTER() { return "PBREGISTER"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

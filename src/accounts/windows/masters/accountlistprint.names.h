// Written by cmake/declared_classes.py from src/accounts/windows/masters/accountlistprint.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/masters/accountlistprint.h"
#include "platform/runtime/symbol.h"

// ACLISTPRINT: its members.
struct ACLISTPRINT::Msg {
    static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& SETDEFAULTVALUES() { return "SETDEFAULTVALUES"_sym; }
    static const ::rt::Symbol& BUTTONCLICK() { return "BUTTONCLICK"_sym; }
};

// Written by cmake/declared_classes.py from src/accounts/inquiry/balanceprint.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/inquiry/balanceprint.h"
#include "platform/runtime/symbol.h"

// ACBAL: its members.
struct ACBAL::Msg {
    static const ::rt::Symbol& ACARRAY() { return "ACARRAY"_sym; }
    static const ::rt::Symbol& HEADERLINE() { return "HEADERLINE"_sym; }
    static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
    static const ::rt::Symbol& START() { return "START"_sym; }
};

// Written by cmake/declared_classes.py from src/accounts/inquiry/tranprint.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/inquiry/tranprint.h"
#include "platform/runtime/symbol.h"

// INQUIRETRANPRINT: its members.
struct INQUIRETRANPRINT::Msg {
    static const ::rt::Symbol& OITW() { return "OITW"_sym; }
    static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
};

// Written by cmake/declared_classes.py from src/accounts/windows/interest/interestlist.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/interest/interestlist.h"
#include "platform/runtime/symbol.h"

// INTERESTCALCBROWSER: its members.
struct INTERESTCALCBROWSER::Msg {
    static const ::rt::Symbol& LBANKRECON() { return "LBANKRECON"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
};

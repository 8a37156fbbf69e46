// Written by cmake/declared_classes.py from src/accounts/windows/bank/pdcrepost.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/bank/pdcrepost.h"
#include "platform/runtime/symbol.h"

// PDCREPOST: its members.
struct PDCREPOST::Msg {
    static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
    static const ::rt::Symbol& IDATE() { return "IDATE"_sym; }
    static const ::rt::Symbol& LDATE() { return "LDATE"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
};

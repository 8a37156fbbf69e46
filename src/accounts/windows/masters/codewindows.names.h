// Written by cmake/declared_classes.py from src/accounts/windows/masters/codewindows.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/masters/codewindows.h"
#include "platform/runtime/symbol.h"

// CHANGEACCOUNTCODE: its members.
struct CHANGEACCOUNTCODE::Msg {
    static const ::rt::Symbol& LMERGE() { return "LMERGE"_sym; }
    static const ::rt::Symbol& TBSLEVALID_MSLENAME() { return "TBSLEVALID_MSLENAME"_sym; }
};

// Written by cmake/declared_classes.py from src/accounts/windows/inquiry/inqbalprint.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/inquiry/inqbalprint.h"
#include "platform/runtime/symbol.h"

// INQBALPRINT: its members.
struct INQBALPRINT::Msg {
    static const ::rt::Symbol& OACC() { return "OACC"_sym; }
    static const ::rt::Symbol& HEADERLINE() { return "HEADERLINE"_sym; }
    static const ::rt::Symbol& BAL() { return "BAL"_sym; }
    static const ::rt::Symbol& STMNT() { return "STMNT"_sym; }
    static const ::rt::Symbol& LEDGER() { return "LEDGER"_sym; }
    static const ::rt::Symbol& REPTYPE() { return "REPTYPE"_sym; }
    static const ::rt::Symbol& OREPORT() { return "OREPORT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
};

// Written by cmake/declared_classes.py from src/accounts/windows/bank/reconcileprint.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/bank/reconcileprint.h"
#include "platform/runtime/symbol.h"

// BANKRECONCILEPRINT: its members.
struct BANKRECONCILEPRINT::Msg {
    static const ::rt::Symbol& LASKACCOUNT() { return "LASKACCOUNT"_sym; }
    static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
    static const ::rt::Symbol& SETDEFAULTVALUES() { return "SETDEFAULTVALUES"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& TBSLEVALID_MACISNO() { return "TBSLEVALID_MACISNO"_sym; }
    static const ::rt::Symbol& TBSLEVALID_MACNAME() { return "TBSLEVALID_MACNAME"_sym; }
};

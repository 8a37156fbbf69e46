// Written by cmake/declared_classes.py from src/accounts/bank/bankprint.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/bank/bankprint.h"
#include "platform/runtime/symbol.h"

// BANKRECONCILEREPORT: its members.
struct BANKRECONCILEREPORT::Msg {
    static const ::rt::Symbol& NREPTYPE() { return "NREPTYPE"_sym; }
    static const ::rt::Symbol& CACCOUNT() { return "CACCOUNT"_sym; }
    static const ::rt::Symbol& OBLEDGER() { return "OBLEDGER"_sym; }
    static const ::rt::Symbol& OACCOUNT() { return "OACCOUNT"_sym; }
    static const ::rt::Symbol& START() { return "START"_sym; }
    static const ::rt::Symbol& PRINTHEADLINE() { return "PRINTHEADLINE"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
};

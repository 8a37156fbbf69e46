// Written by cmake/declared_classes.py from src/accounts/cashbook/cashbookprint.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/cashbook/cashbookprint.h"
#include "platform/runtime/symbol.h"

// CASHBOOKREPORT: its members.
struct CASHBOOKREPORT::Msg {
    static const ::rt::Symbol& PGSKIP() { return "PGSKIP"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    static const ::rt::Symbol& START() { return "START"_sym; }
};

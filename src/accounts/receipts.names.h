// Written by cmake/declared_classes.py from src/accounts/receipts.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/receipts.h"
#include "platform/runtime/symbol.h"

// POSTPTCURBAL: its members.
struct POSTPTCURBAL::Msg {
    static const ::rt::Symbol& POSTPTCURBAL() { return "POSTPTCURBAL"_sym; }
};

// Written by cmake/declared_classes.py from src/trade/validation/orders.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "trade/validation/orders.h"

// POBALVALID: its members.
struct trade::POBALVALID::Msg {
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
};

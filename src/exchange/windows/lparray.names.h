// Written by cmake/declared_classes.py from src/exchange/windows/lparray.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/lparray.h"
#include "platform/runtime/symbol.h"

// LPARRAY: its members.
struct exchange_windows::LPARRAY::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

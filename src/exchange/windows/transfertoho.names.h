// Written by cmake/declared_classes.py from src/exchange/windows/transfertoho.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/transfertoho.h"
#include "platform/runtime/symbol.h"

// TRANSFERTOHO: its members.
struct exchange_windows::TRANSFERTOHO::Msg {
    static const ::rt::Symbol& COPYACCOUNT() { return "COPYACCOUNT"_sym; }
    static const ::rt::Symbol& COPYTAX() { return "COPYTAX"_sym; }
    static const ::rt::Symbol& PATH() { return "PATH"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
};

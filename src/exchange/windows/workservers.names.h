// Written by cmake/declared_classes.py from src/exchange/windows/workservers.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/workservers.h"
#include "platform/runtime/symbol.h"

// M1ARRAY: its members.
struct exchange_windows::M1ARRAY::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// M2ARRAY: its members.
struct exchange_windows::M2ARRAY::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// M3ARRAY: its members.
struct exchange_windows::M3ARRAY::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// M4ARRAY: its members.
struct exchange_windows::M4ARRAY::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// M6ARRAY: its members.
struct exchange_windows::M6ARRAY::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// T1ARRAY: its members.
struct exchange_windows::T1ARRAY::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// T2ARRAY: its members.
struct exchange_windows::T2ARRAY::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// T3ARRAY: its members.
struct exchange_windows::T3ARRAY::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// Written by cmake/declared_classes.py from src/exchange/windows/onlineservers.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/onlineservers.h"
#include "platform/runtime/symbol.h"

// UPCSERVER: its members.
struct exchange_windows::UPCSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
};

// PRICESERVER: its members.
struct exchange_windows::PRICESERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
};

// PRICESERVER1: its members.
struct exchange_windows::PRICESERVER1::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
};

// ORDERSERVER: its members.
struct exchange_windows::ORDERSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

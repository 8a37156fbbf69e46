// Written by cmake/declared_classes.py from src/trade/productinfo/servers.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "trade/productinfo/servers.h"

// PDSUPARRSERVER: its members.
struct trade::PDSUPARRSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// SCHEMEARRSERVER: its members.
struct trade::SCHEMEARRSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// Written by cmake/declared_classes.py from src/trade/inquiry/rows.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "trade/inquiry/rows.h"

// STSERVER: its members.
struct trade::STSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
};

// LASTTRNARRSERVER: its members.
struct trade::LASTTRNARRSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// PDLINKARRAYSERVER: its members.
struct trade::PDLINKARRAYSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SETORDER() { return "SETORDER"_sym; }
};

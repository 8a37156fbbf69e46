// Written by cmake/declared_classes.py from src/trade/inquiryqx/servers.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "trade/inquiryqx/servers.h"

// CSTARRAYSERVER: its members.
struct trade::CSTARRAYSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
};

// SUPQRYSERVER: its members.
struct trade::SUPQRYSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// CDATEDETAILSERVER: its members.
struct trade::CDATEDETAILSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// CMONTHDETAILSERVER: its members.
struct trade::CMONTHDETAILSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

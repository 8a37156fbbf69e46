// Written by cmake/declared_classes.py from src/trade/productmasters/updserver.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "trade/productmasters/updserver.h"

// UPDSERVER: its members, its fields.
struct UPDSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
};

struct UPDSERVER::Fld {
    static const ::rt::Symbol& PDCODE() { return "PDCODE"_sym; }
    static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
    static const ::rt::Symbol& PDPACKING() { return "PDPACKING"_sym; }
    static const ::rt::Symbol& PDCATNM() { return "PDCATNM"_sym; }
    static const ::rt::Symbol& PDCATNAME() { return "PDCATNAME"_sym; }
};

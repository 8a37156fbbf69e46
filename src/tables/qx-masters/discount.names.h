// Written by cmake/declared_classes.py from src/tables/qx-masters/discount.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/qx-masters/discount.h"

// C_DISMST: its members, its fields, its orders (Tag).
struct C_DISMST::Msg {
    static const ::rt::Symbol& GETBESTSUPPLIERGP() { return "GETBESTSUPPLIERGP"_sym; }
    static const ::rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
    static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
};

struct C_DISMST::Fld {
    static const ::rt::Symbol& SUPCD() { return "SUPCD"_sym; }
    static const ::rt::Symbol& GPCD() { return "GPCD"_sym; }
    static const ::rt::Symbol& TXPCD() { return "TXPCD"_sym; }
    static const ::rt::Symbol& CASH() { return "CASH"_sym; }
    static const ::rt::Symbol& CREDIT() { return "CREDIT"_sym; }
    static const ::rt::Symbol& LESS() { return "LESS"_sym; }
};

struct C_DISMST::Tag {
    static ::rt::Value DS_CD() { return ::rt::Value("DS_CD"); }
    static ::rt::Value DS_GS() { return ::rt::Value("DS_GS"); }
};

// C_DICMST: its members, its fields, its orders (Tag).
struct C_DICMST::Msg {
    static const ::rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
    static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
};

struct C_DICMST::Fld {
    static const ::rt::Symbol& CUCD() { return "CUCD"_sym; }
    static const ::rt::Symbol& GPCD() { return "GPCD"_sym; }
    static const ::rt::Symbol& TXSCD() { return "TXSCD"_sym; }
    static const ::rt::Symbol& CASH() { return "CASH"_sym; }
    static const ::rt::Symbol& CREDIT() { return "CREDIT"_sym; }
    static const ::rt::Symbol& LESS() { return "LESS"_sym; }
};

struct C_DICMST::Tag {
    static ::rt::Value DC_CD() { return ::rt::Value("DC_CD"); }
    static ::rt::Value DC_GC() { return ::rt::Value("DC_GC"); }
};

// DISMST_GPSUP: its members.
struct DISMST_GPSUP::Msg {
    static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
    static const ::rt::Symbol& SUPCUMSTTBL() { return "SUPCUMSTTBL"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& GROUPNAME() { return "GROUPNAME"_sym; }
    static const ::rt::Symbol& PARTYNAME() { return "PARTYNAME"_sym; }
};

// DICMST_GPCU: its members.
struct DICMST_GPCU::Msg {
    static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
    static const ::rt::Symbol& SUPCUMSTTBL() { return "SUPCUMSTTBL"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& GROUPNAME() { return "GROUPNAME"_sym; }
    static const ::rt::Symbol& PARTYNAME() { return "PARTYNAME"_sym; }
};

// Written by cmake/declared_classes.py from src/exchange/windows/exppelldata.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/exppelldata.h"
#include "platform/runtime/symbol.h"

// EXPPELLDATA: its members, its controls.
struct exchange_windows::EXPPELLDATA::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    static const ::rt::Symbol& PBEXPORT() { return "PBEXPORT"_sym; }
    static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
};

struct exchange_windows::EXPPELLDATA::Ctl {
    static const ::rt::Symbol& ODCMSTOREID() { return "ODCMSTOREID"_sym; }
    static const ::rt::Symbol& ODCMSTORENAME() { return "ODCMSTORENAME"_sym; }
    static const ::rt::Symbol& ODCMCMBQTY() { return "ODCMCMBQTY"_sym; }
    static const ::rt::Symbol& ODCMONLYMASTER() { return "ODCMONLYMASTER"_sym; }
    static const ::rt::Symbol& OCCPBEXPORT() { return "OCCPBEXPORT"_sym; }
    static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    static const ::rt::Symbol& ODCSC_BHNO() { return "ODCSC_BHNO"_sym; }
    static const ::rt::Symbol& ODCSC_BHNO1() { return "ODCSC_BHNO1"_sym; }
    static const ::rt::Symbol& ODCTXTOPTION() { return "ODCTXTOPTION"_sym; }
};

// Written by cmake/declared_classes.py from src/exchange/windows/conslog.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/conslog.h"
#include "platform/runtime/symbol.h"

// CONSSERVER: its members.
struct CONSSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// CONSLOGWIN: its members, its controls.
struct CONSLOGWIN::Msg {
    static const ::rt::Symbol& OCONSARRSERVER() { return "OCONSARRSERVER"_sym; }
    static const ::rt::Symbol& GETBROWSERCOL() { return "GETBROWSERCOL"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
};

struct CONSLOGWIN::Ctl {
    static const ::rt::Symbol& ODCMCONSBROWSER() { return "ODCMCONSBROWSER"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
};

// Written by cmake/declared_classes.py from src/exchange/windows/createretaildata.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/createretaildata.h"
#include "platform/runtime/symbol.h"

// CREATERETAILDATA: its members, its controls.
struct exchange_windows::CREATERETAILDATA::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
};

struct exchange_windows::CREATERETAILDATA::Ctl {
    static const ::rt::Symbol& ODCPATH() { return "ODCPATH"_sym; }
    static const ::rt::Symbol& OCCPBBALANCEVALIDATION() { return "OCCPBBALANCEVALIDATION"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    static const ::rt::Symbol& ODCFIXEDTEXT4() { return "ODCFIXEDTEXT4"_sym; }
};

// Written by cmake/declared_classes.py from src/trade/windows/entrydialogs/remarkwins.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "trade/windows/entrydialogs/remarkwins.h"

// REMARKWINDOW: its members, its controls.
struct REMARKWINDOW::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
};

struct REMARKWINDOW::Ctl {
    static const ::rt::Symbol& ODCMREMARKS() { return "ODCMREMARKS"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
};

// AUTOBATCHSELECTIONWINDOW: its members, its controls.
struct AUTOBATCHSELECTIONWINDOW::Msg {
    static const ::rt::Symbol& OSERVER() { return "OSERVER"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
};

struct AUTOBATCHSELECTIONWINDOW::Ctl {
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& ODCAUTOBATCHSELECTIONBROWSER() { return "ODCAUTOBATCHSELECTIONBROWSER"_sym; }
};

// Written by cmake/declared_classes.py from src/ui/picklists/servers.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/picklists/servers.h"

// PDSERVER: its members.
struct ui::PDSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
};

// PD_GPGENBARRAY: its members.
struct ui::PD_GPGENBARRAY::Msg {
    static const ::rt::Symbol& PDTYPETBL() { return "PDTYPETBL"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& SETRELATION() { return "SETRELATION"_sym; }
};

// STOCKQRYDETAIL: its members.
struct ui::STOCKQRYDETAIL::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
};

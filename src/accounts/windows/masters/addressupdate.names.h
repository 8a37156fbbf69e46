// Written by cmake/declared_classes.py from src/accounts/windows/masters/addressupdate.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/masters/addressupdate.h"
#include "platform/runtime/symbol.h"

// UPDATEACADDRESS: its members, its controls.
struct UPDATEACADDRESS::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
};

struct UPDATEACADDRESS::Ctl {
    static const ::rt::Symbol& ODCLOVERWRITE() { return "ODCLOVERWRITE"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
};

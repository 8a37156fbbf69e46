// Written by cmake/declared_classes.py from src/admin/masters/windows/netrate.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/masters/windows/netrate.h"
#include "platform/runtime/symbol.h"

// UPDNETRATE: its members.
struct UPDNETRATE::Msg {
    static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
    static const ::rt::Symbol& OOWNER() { return "OOWNER"_sym; }
    static const ::rt::Symbol& MALL() { return "MALL"_sym; }
    static const ::rt::Symbol& MZERO() { return "MZERO"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
};

// Written by cmake/declared_classes.py from src/reports/windows/graphoptions.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "reports/windows/graphoptions.h"

// GRAPHOPTIONS: its members.
struct GRAPHOPTIONS::Msg {
    static const ::rt::Symbol& SELECTVALUES() { return "SELECTVALUES"_sym; }
    static const ::rt::Symbol& SELECTRECORD() { return "SELECTRECORD"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBDESTROY() { return "PBDESTROY"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
};

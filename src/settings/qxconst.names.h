// Written by cmake/declared_classes.py from src/settings/qxconst.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "settings/qxconst.h"

// QXCONSTCLASS: its members.
struct QXCONSTCLASS::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& INITFILENAME() { return "INITFILENAME"_sym; }
    static const ::rt::Symbol& ISSUESERIES() { return "ISSUESERIES"_sym; }
    static const ::rt::Symbol& RCPTSERIES() { return "RCPTSERIES"_sym; }
};

// Written by cmake/declared_classes.py from src/settings/inifile.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "settings/inifile.h"

// INIFILESPEC: its members.
struct INIFILESPEC::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& GETSTRING() { return "GETSTRING"_sym; }
    static const ::rt::Symbol& GETINT() { return "GETINT"_sym; }
    static const ::rt::Symbol& GETSECTION() { return "GETSECTION"_sym; }
    static const ::rt::Symbol& WRITESTRING() { return "WRITESTRING"_sym; }
    static const ::rt::Symbol& WRITEINT() { return "WRITEINT"_sym; }
    static const ::rt::Symbol& WRITESECTION() { return "WRITESECTION"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
};

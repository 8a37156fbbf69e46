// Written by cmake/declared_classes.py from src/core/regsetup.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "core/regsetup.h"
#include "platform/runtime/symbol.h"

// REGSETUP: its members.
struct core::REGSETUP::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& QUERYSTRING() { return "QUERYSTRING"_sym; }
    static const ::rt::Symbol& QUERYINT() { return "QUERYINT"_sym; }
    static const ::rt::Symbol& QUERYVALUE() { return "QUERYVALUE"_sym; }
    static const ::rt::Symbol& SETSTRING() { return "SETSTRING"_sym; }
    static const ::rt::Symbol& SETINT() { return "SETINT"_sym; }
};

// TIMECHECKER: its members.
struct core::TIMECHECKER::Msg {
    static const ::rt::Symbol& ATIMES() { return "ATIMES"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& ADDTIME() { return "ADDTIME"_sym; }
    static const ::rt::Symbol& PRINT() { return "PRINT"_sym; }
};

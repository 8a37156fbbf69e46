// Written by cmake/declared_classes.py from src/admin/urmenu.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/urmenu.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// URMENUSERVER: its members, its fields, its orders (Tag).
struct URMENUSERVER::Msg {
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
    static const ::rt::Symbol& POSTCHANGENEWDBF() { return "POSTCHANGENEWDBF"_sym; }
    static const ::rt::Symbol& GETMENUID() { return "GETMENUID"_sym; }
    static const ::rt::Symbol& UPDATEMENUID() { return "UPDATEMENUID"_sym; }
};

struct URMENUSERVER::Fld {
    static const ::rt::Symbol& UMURCODE() { return "UMURCODE"_sym; }
    static const ::rt::Symbol& UMMENUID() { return "UMMENUID"_sym; }
};

struct URMENUSERVER::Tag {
    static ::rt::Value UM_CD() { return ::rt::Value("UM_CD"); }
};

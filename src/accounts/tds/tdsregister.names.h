// Written by cmake/declared_classes.py from src/accounts/tds/tdsregister.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/tds/tdsregister.h"
#include "platform/runtime/symbol.h"

// TDSREGISTER: its members.
struct TDSREGISTER::Msg {
    static const ::rt::Symbol& TDSDTL() { return "TDSDTL"_sym; }
    static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& DEFINECOLUMNS() { return "DEFINECOLUMNS"_sym; }
    static const ::rt::Symbol& START() { return "START"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    static const ::rt::Symbol& PRINTDETAILLINE() { return "PRINTDETAILLINE"_sym; }
};

// Written by cmake/declared_classes.py from src/exchange/windows/mailing/ownimport.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/mailing/ownimport.h"
#include "platform/runtime/symbol.h"

// PAIMPORTDATA: its members.
struct PAIMPORTDATA::Msg {
    static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
    static const ::rt::Symbol& OOWNER() { return "OOWNER"_sym; }
    static const ::rt::Symbol& DBARRAY() { return "DBARRAY"_sym; }
    static const ::rt::Symbol& DBRNGARRAY() { return "DBRNGARRAY"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBDBLIST() { return "PBDBLIST"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& IMPORTSTART() { return "IMPORTSTART"_sym; }
};

// Written by cmake/declared_classes.py from src/accounts/windows/postings/salesrepost.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/postings/salesrepost.h"
#include "platform/runtime/symbol.h"

// SALESPOST: its members.
struct SALESPOST::Msg {
    static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
    static const ::rt::Symbol& MSR() { return "MSR"_sym; }
    static const ::rt::Symbol& IDATE() { return "IDATE"_sym; }
    static const ::rt::Symbol& LDATE() { return "LDATE"_sym; }
    static const ::rt::Symbol& LDIRECTFLAG() { return "LDIRECTFLAG"_sym; }
    static const ::rt::Symbol& MINVICENO() { return "MINVICENO"_sym; }
    static const ::rt::Symbol& MSRARRAY() { return "MSRARRAY"_sym; }
    static const ::rt::Symbol& MSRRNGARRAY() { return "MSRRNGARRAY"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& PBSERIES() { return "PBSERIES"_sym; }
};

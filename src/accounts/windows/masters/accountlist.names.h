// Written by cmake/declared_classes.py from src/accounts/windows/masters/accountlist.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/masters/accountlist.h"
#include "platform/runtime/symbol.h"

// ACCOUNTBROWSER: its members.
struct ACCOUNTBROWSER::Msg {
    static const ::rt::Symbol& UNLOCKSECURITY() { return "UNLOCKSECURITY"_sym; }
    static const ::rt::Symbol& UNLOCKSECURITYFORADD() { return "UNLOCKSECURITYFORADD"_sym; }
    static const ::rt::Symbol& ACADD() { return "ACADD"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
    static const ::rt::Symbol& PBADDRESSDTL() { return "PBADDRESSDTL"_sym; }
    static const ::rt::Symbol& PBOPENINGBALANCE() { return "PBOPENINGBALANCE"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
};

// ACCOUNTBROWSERWS: its members.
struct ACCOUNTBROWSERWS::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
};

// ACCOUNTBROWSERWSADD: its members.
struct ACCOUNTBROWSERWSADD::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
};

// Written by cmake/declared_classes.py from src/admin/windows/loginwindow.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/windows/loginwindow.h"
#include "platform/runtime/symbol.h"

// LOGINWINDOW: its members, its controls.
struct LOGINWINDOW::Msg {
    static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
    static const ::rt::Symbol& USERTBL() { return "USERTBL"_sym; }
    static const ::rt::Symbol& LCHANGEUSER() { return "LCHANGEUSER"_sym; }
    static const ::rt::Symbol& PUSERLOGID() { return "PUSERLOGID"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
};

struct LOGINWINDOW::Ctl {
    static const ::rt::Symbol& OCCTXTURNAME() { return "OCCTXTURNAME"_sym; }
    static const ::rt::Symbol& ODCMURNAME() { return "ODCMURNAME"_sym; }
    static const ::rt::Symbol& ODCMURPASSWORD() { return "ODCMURPASSWORD"_sym; }
    static const ::rt::Symbol& OCCTXTPASSWORD() { return "OCCTXTPASSWORD"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
};

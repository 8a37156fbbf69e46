// Written by cmake/declared_classes.py from src/admin/windows/passwords.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/windows/passwords.h"
#include "platform/runtime/symbol.h"

// CHANGEPASSWORDWINDOW: its members, its controls.
struct CHANGEPASSWORDWINDOW::Msg {
    static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
    static const ::rt::Symbol& COLDPASSWORD() { return "COLDPASSWORD"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
};

struct CHANGEPASSWORDWINDOW::Ctl {
    static const ::rt::Symbol& ODCTXTLINE() { return "ODCTXTLINE"_sym; }
    static const ::rt::Symbol& ODCMOLDPWD() { return "ODCMOLDPWD"_sym; }
    static const ::rt::Symbol& ODCMNEWPWD() { return "ODCMNEWPWD"_sym; }
    static const ::rt::Symbol& ODCMCONFIRMPWD() { return "ODCMCONFIRMPWD"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
    static const ::rt::Symbol& ODCTXTOLDPWD() { return "ODCTXTOLDPWD"_sym; }
    static const ::rt::Symbol& ODCTXTNEWPWD() { return "ODCTXTNEWPWD"_sym; }
    static const ::rt::Symbol& ODCTXTCONFIRMPWD() { return "ODCTXTCONFIRMPWD"_sym; }
};

// USERPASSWORDWIN: its members, its controls.
struct USERPASSWORDWIN::Msg {
    static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
    static const ::rt::Symbol& USERTBL() { return "USERTBL"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
};

struct USERPASSWORDWIN::Ctl {
    static const ::rt::Symbol& ODCMURNAME() { return "ODCMURNAME"_sym; }
    static const ::rt::Symbol& ODCMURPASSWORD() { return "ODCMURPASSWORD"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
    static const ::rt::Symbol& ODCTXTPASSWORD() { return "ODCTXTPASSWORD"_sym; }
    static const ::rt::Symbol& ODCTXTURNAME() { return "ODCTXTURNAME"_sym; }
};

// Written by cmake/declared_classes.py from src/admin/windows/copyuser.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/windows/copyuser.h"
#include "platform/runtime/symbol.h"

// COPYUSERWIN: its members, its controls.
struct COPYUSERWIN::Msg {
    static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
    static const ::rt::Symbol& USERTBL() { return "USERTBL"_sym; }
    static const ::rt::Symbol& MURCODE() { return "MURCODE"_sym; }
    static const ::rt::Symbol& MCOPYURCODE() { return "MCOPYURCODE"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    static const ::rt::Symbol& PBCOPY() { return "PBCOPY"_sym; }
    static const ::rt::Symbol& COPYUSERRIGHT() { return "COPYUSERRIGHT"_sym; }
};

struct COPYUSERWIN::Ctl {
    static const ::rt::Symbol& ODCTXTURNAME() { return "ODCTXTURNAME"_sym; }
    static const ::rt::Symbol& ODCMURNAME() { return "ODCMURNAME"_sym; }
    static const ::rt::Symbol& ODCSC_URCODE() { return "ODCSC_URCODE"_sym; }
    static const ::rt::Symbol& ODCMURCODE() { return "ODCMURCODE"_sym; }
    static const ::rt::Symbol& ODCTXTPASSWORD() { return "ODCTXTPASSWORD"_sym; }
    static const ::rt::Symbol& ODCMURPASSWORD() { return "ODCMURPASSWORD"_sym; }
    static const ::rt::Symbol& ODCSC_COPYSTR() { return "ODCSC_COPYSTR"_sym; }
    static const ::rt::Symbol& ODCMUMCOPYNAME() { return "ODCMUMCOPYNAME"_sym; }
    static const ::rt::Symbol& OCCPBCOPY() { return "OCCPBCOPY"_sym; }
    static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
};

// COPYUSERWINOLD: its members.
struct COPYUSERWINOLD::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// Written by cmake/declared_classes.py from src/accounts/windows/bank/balvalid.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/bank/balvalid.h"
#include "platform/runtime/symbol.h"

// BAL_VALID: its members.
struct BAL_VALID::Msg {
    static const ::rt::Symbol& UPDATEBAL() { return "UPDATEBAL"_sym; }
    static const ::rt::Symbol& UPDATELINK() { return "UPDATELINK"_sym; }
    static const ::rt::Symbol& OSBWINDOW() { return "OSBWINDOW"_sym; }
    static const ::rt::Symbol& LDIRECTUPDATELINK() { return "LDIRECTUPDATELINK"_sym; }
    static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
    static const ::rt::Symbol& RUNBALVALIDATION() { return "RUNBALVALIDATION"_sym; }
};

// BALVALIDWINDOW: its members, its controls.
struct BALVALIDWINDOW::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

struct BALVALIDWINDOW::Ctl {
    static const ::rt::Symbol& ODCDETAILLIST() { return "ODCDETAILLIST"_sym; }
    static const ::rt::Symbol& ODCTXTINFO() { return "ODCTXTINFO"_sym; }
    static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
};

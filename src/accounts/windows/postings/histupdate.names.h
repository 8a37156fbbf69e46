// Written by cmake/declared_classes.py from src/accounts/windows/postings/histupdate.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/postings/histupdate.h"
#include "platform/runtime/symbol.h"

// HISTORYWIN: its members.
struct HISTORYWIN::Msg {
    static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
    static const ::rt::Symbol& MCOMPANY() { return "MCOMPANY"_sym; }
    static const ::rt::Symbol& OCOMPANY() { return "OCOMPANY"_sym; }
    static const ::rt::Symbol& MDATEFROM() { return "MDATEFROM"_sym; }
    static const ::rt::Symbol& MDATEUPTO() { return "MDATEUPTO"_sym; }
    static const ::rt::Symbol& LDIRECTFLAG() { return "LDIRECTFLAG"_sym; }
    static const ::rt::Symbol& MNODAYS() { return "MNODAYS"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
};

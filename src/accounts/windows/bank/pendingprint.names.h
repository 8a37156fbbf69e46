// Written by cmake/declared_classes.py from src/accounts/windows/bank/pendingprint.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/bank/pendingprint.h"
#include "platform/runtime/symbol.h"

// PDCLPRINT: its members.
struct PDCLPRINT::Msg {
    static const ::rt::Symbol& LSHOWPARAM() { return "LSHOWPARAM"_sym; }
    static const ::rt::Symbol& LWIN() { return "LWIN"_sym; }
    static const ::rt::Symbol& ACARRAY() { return "ACARRAY"_sym; }
    static const ::rt::Symbol& REPACSC() { return "REPACSC"_sym; }
    static const ::rt::Symbol& MSCISNO() { return "MSCISNO"_sym; }
    static const ::rt::Symbol& MSCNAME() { return "MSCNAME"_sym; }
    static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& BUTTONCLICK() { return "BUTTONCLICK"_sym; }
    static const ::rt::Symbol& TBSLEVALID_MSCNAME() { return "TBSLEVALID_MSCNAME"_sym; }
    static const ::rt::Symbol& PBACLIST() { return "PBACLIST"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
};

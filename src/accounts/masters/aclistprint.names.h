// Written by cmake/declared_classes.py from src/accounts/masters/aclistprint.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/masters/aclistprint.h"
#include "platform/runtime/symbol.h"

// ACLISTREPORT: its members.
struct ACLISTREPORT::Msg {
    static const ::rt::Symbol& MORDER() { return "MORDER"_sym; }
    static const ::rt::Symbol& MSCNAME() { return "MSCNAME"_sym; }
    static const ::rt::Symbol& MSCNUMBER() { return "MSCNUMBER"_sym; }
    static const ::rt::Symbol& OACCOUNT() { return "OACCOUNT"_sym; }
    static const ::rt::Symbol& DEFINECOLUMNS() { return "DEFINECOLUMNS"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    static const ::rt::Symbol& DETAILLINE() { return "DETAILLINE"_sym; }
};

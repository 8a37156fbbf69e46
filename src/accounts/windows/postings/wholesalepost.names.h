// Written by cmake/declared_classes.py from src/accounts/windows/postings/wholesalepost.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/postings/wholesalepost.h"
#include "platform/runtime/symbol.h"

// SIPOST: its members.
struct SIPOST::Msg {
    static const ::rt::Symbol& MINVSSR() { return "MINVSSR"_sym; }
    static const ::rt::Symbol& MFINV() { return "MFINV"_sym; }
    static const ::rt::Symbol& MLINV() { return "MLINV"_sym; }
    static const ::rt::Symbol& INVHDRTBL() { return "INVHDRTBL"_sym; }
    static const ::rt::Symbol& OWNERWIN() { return "OWNERWIN"_sym; }
    static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& RUN() { return "RUN"_sym; }
};

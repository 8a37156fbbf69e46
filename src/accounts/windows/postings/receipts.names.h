// Written by cmake/declared_classes.py from src/accounts/windows/postings/receipts.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/postings/receipts.h"
#include "platform/runtime/symbol.h"

// REPOSTINACC: its members.
struct REPOSTINACC::Msg {
    static const ::rt::Symbol& MINVSSR() { return "MINVSSR"_sym; }
    static const ::rt::Symbol& MFINV() { return "MFINV"_sym; }
    static const ::rt::Symbol& MLINV() { return "MLINV"_sym; }
    static const ::rt::Symbol& MSERIES() { return "MSERIES"_sym; }
    static const ::rt::Symbol& MTITLE() { return "MTITLE"_sym; }
    static const ::rt::Symbol& MVHSERIES() { return "MVHSERIES"_sym; }
    static const ::rt::Symbol& OSERVER() { return "OSERVER"_sym; }
    static const ::rt::Symbol& SIHDRTBL() { return "SIHDRTBL"_sym; }
    static const ::rt::Symbol& RCHTBL() { return "RCHTBL"_sym; }
    static const ::rt::Symbol& OWNERWIN() { return "OWNERWIN"_sym; }
    static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& INITIALIZEVALUES() { return "INITIALIZEVALUES"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& REPOSTINACCOUNT() { return "REPOSTINACCOUNT"_sym; }
};

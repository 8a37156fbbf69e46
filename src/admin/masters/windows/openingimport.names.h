// Written by cmake/declared_classes.py from src/admin/masters/windows/openingimport.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/masters/windows/openingimport.h"
#include "platform/runtime/symbol.h"

// IMPPDBAL: its members.
struct IMPPDBAL::Msg {
    static const ::rt::Symbol& OWNERWIN() { return "OWNERWIN"_sym; }
    static const ::rt::Symbol& STOCKTBL() { return "STOCKTBL"_sym; }
    static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
    static const ::rt::Symbol& MZEROBALANCE() { return "MZEROBALANCE"_sym; }
    static const ::rt::Symbol& MNEGATIVEBAL() { return "MNEGATIVEBAL"_sym; }
    static const ::rt::Symbol& MCOMPANY() { return "MCOMPANY"_sym; }
    static const ::rt::Symbol& MOLDCOMP() { return "MOLDCOMP"_sym; }
    static const ::rt::Symbol& MOLDCOALIAS() { return "MOLDCOALIAS"_sym; }
    static const ::rt::Symbol& MOLDDIR() { return "MOLDDIR"_sym; }
    static const ::rt::Symbol& PCOMPANY() { return "PCOMPANY"_sym; }
    static const ::rt::Symbol& PCRNGARRAY() { return "PCRNGARRAY"_sym; }
    static const ::rt::Symbol& PCARRAY() { return "PCARRAY"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& EDITFOCUSCHANGE() { return "EDITFOCUSCHANGE"_sym; }
    static const ::rt::Symbol& PBPRINCIPLELIST() { return "PBPRINCIPLELIST"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& IMPPDBAL() { return "IMPPDBAL"_sym; }
    static const ::rt::Symbol& DISPAERROR() { return "DISPAERROR"_sym; }
};

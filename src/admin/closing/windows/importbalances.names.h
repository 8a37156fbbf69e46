// Written by cmake/declared_classes.py from src/admin/closing/windows/importbalances.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/closing/windows/importbalances.h"
#include "platform/runtime/symbol.h"

// IMPPTBAL: its members.
struct closing_windows::IMPPTBAL::Msg {
    static const ::rt::Symbol& OWNERWIN() { return "OWNERWIN"_sym; }
    static const ::rt::Symbol& STOCKTBL() { return "STOCKTBL"_sym; }
    static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
    static const ::rt::Symbol& MZEROBALANCE() { return "MZEROBALANCE"_sym; }
    static const ::rt::Symbol& MNEGATIVEBAL() { return "MNEGATIVEBAL"_sym; }
    static const ::rt::Symbol& MCOMPANY() { return "MCOMPANY"_sym; }
    static const ::rt::Symbol& MOLDCOMP() { return "MOLDCOMP"_sym; }
    static const ::rt::Symbol& MOLDCOALIAS() { return "MOLDCOALIAS"_sym; }
    static const ::rt::Symbol& MOLDDIR() { return "MOLDDIR"_sym; }
    static const ::rt::Symbol& LUPDATE() { return "LUPDATE"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& EDITFOCUSCHANGE() { return "EDITFOCUSCHANGE"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& IMPPTBAL() { return "IMPPTBAL"_sym; }
};

// CIMPPDBAL: its members.
struct closing_windows::CIMPPDBAL::Msg {
    static const ::rt::Symbol& OWNERWIN() { return "OWNERWIN"_sym; }
    static const ::rt::Symbol& STOCKTBL() { return "STOCKTBL"_sym; }
    static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
    static const ::rt::Symbol& MZEROBALANCE() { return "MZEROBALANCE"_sym; }
    static const ::rt::Symbol& MNEGATIVEBAL() { return "MNEGATIVEBAL"_sym; }
    static const ::rt::Symbol& MCOMPANY() { return "MCOMPANY"_sym; }
    static const ::rt::Symbol& MOLDCOMP() { return "MOLDCOMP"_sym; }
    static const ::rt::Symbol& MOLDCOALIAS() { return "MOLDCOALIAS"_sym; }
    static const ::rt::Symbol& MOLDDIR() { return "MOLDDIR"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& EDITFOCUSCHANGE() { return "EDITFOCUSCHANGE"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& CIMPPDBAL() { return "CIMPPDBAL"_sym; }
};

// Written by cmake/declared_classes.py from src/admin/closing/windows/closedata.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/closing/windows/closedata.h"
#include "platform/runtime/symbol.h"

// CLOSEDATA: its members.
struct closing_windows::CLOSEDATA::Msg {
    static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
    static const ::rt::Symbol& MCLOSINGDATE() { return "MCLOSINGDATE"_sym; }
    static const ::rt::Symbol& LRECALCPRODBAL() { return "LRECALCPRODBAL"_sym; }
    static const ::rt::Symbol& MDISCONTINUED() { return "MDISCONTINUED"_sym; }
    static const ::rt::Symbol& MTRANSPKSLIP() { return "MTRANSPKSLIP"_sym; }
    static const ::rt::Symbol& MTRANSSTOCK() { return "MTRANSSTOCK"_sym; }
    static const ::rt::Symbol& MTRANSPRET() { return "MTRANSPRET"_sym; }
    static const ::rt::Symbol& MTRANSHOLD() { return "MTRANSHOLD"_sym; }
    static const ::rt::Symbol& MTRANSCRNOTE() { return "MTRANSCRNOTE"_sym; }
    static const ::rt::Symbol& MTIME() { return "MTIME"_sym; }
    static const ::rt::Symbol& OLDDIR() { return "OLDDIR"_sym; }
    static const ::rt::Symbol& NEWDIR() { return "NEWDIR"_sym; }
    static const ::rt::Symbol& PCOMP() { return "PCOMP"_sym; }
    static const ::rt::Symbol& LREINIT() { return "LREINIT"_sym; }
    static const ::rt::Symbol& MTRANSUNPAIDBILLS() { return "MTRANSUNPAIDBILLS"_sym; }
    static const ::rt::Symbol& MDELPACK() { return "MDELPACK"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& CLOSEFINANCIALYEAR() { return "CLOSEFINANCIALYEAR"_sym; }
    static const ::rt::Symbol& SHOWMSG() { return "SHOWMSG"_sym; }
};

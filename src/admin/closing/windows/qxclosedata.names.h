// Written by cmake/declared_classes.py from src/admin/closing/windows/qxclosedata.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/closing/windows/qxclosedata.h"
#include "platform/runtime/symbol.h"

// CCLOSEDATA: its members.
struct closing_windows::CCLOSEDATA::Msg {
    static const ::rt::Symbol& PWINDOW() { return "PWINDOW"_sym; }
    static const ::rt::Symbol& MDATE() { return "MDATE"_sym; }
    static const ::rt::Symbol& ZEROBALANCE() { return "ZEROBALANCE"_sym; }
    static const ::rt::Symbol& NEGATIVEBAL() { return "NEGATIVEBAL"_sym; }
    static const ::rt::Symbol& MTIME() { return "MTIME"_sym; }
    static const ::rt::Symbol& TRANSFERSTOCK() { return "TRANSFERSTOCK"_sym; }
    static const ::rt::Symbol& TRANSFERPTBAL() { return "TRANSFERPTBAL"_sym; }
    static const ::rt::Symbol& LUPDATEBALANCEES() { return "LUPDATEBALANCEES"_sym; }
    static const ::rt::Symbol& OSBWINDOW() { return "OSBWINDOW"_sym; }
    static const ::rt::Symbol& TRANSFERPHCHLN() { return "TRANSFERPHCHLN"_sym; }
    static const ::rt::Symbol& TRANSFERWHCHLN() { return "TRANSFERWHCHLN"_sym; }
    static const ::rt::Symbol& TRANSFERPHRTN() { return "TRANSFERPHRTN"_sym; }
    static const ::rt::Symbol& TRANSFERWHRTN() { return "TRANSFERWHRTN"_sym; }
    static const ::rt::Symbol& TRANSFERDISCONTCUST() { return "TRANSFERDISCONTCUST"_sym; }
    static const ::rt::Symbol& TRANSFERDISCONTPROD() { return "TRANSFERDISCONTPROD"_sym; }
    static const ::rt::Symbol& SECLASTYEARCOIS() { return "SECLASTYEARCOIS"_sym; }
    static const ::rt::Symbol& SSECLASTYEARCO() { return "SSECLASTYEARCO"_sym; }
    static const ::rt::Symbol& THILASTYEARCOIS() { return "THILASTYEARCOIS"_sym; }
    static const ::rt::Symbol& STHILASTYEARCO() { return "STHILASTYEARCO"_sym; }
    static const ::rt::Symbol& FOULASTYEARCOIS() { return "FOULASTYEARCOIS"_sym; }
    static const ::rt::Symbol& SFOULASTYEARCO() { return "SFOULASTYEARCO"_sym; }
    static const ::rt::Symbol& FIVLASTYEARCOIS() { return "FIVLASTYEARCOIS"_sym; }
    static const ::rt::Symbol& SFIVLASTYEARCO() { return "SFIVLASTYEARCO"_sym; }
    static const ::rt::Symbol& LASTYEARCOIS() { return "LASTYEARCOIS"_sym; }
    static const ::rt::Symbol& SLASTYEARCO() { return "SLASTYEARCO"_sym; }
    static const ::rt::Symbol& DRAWWINDOW() { return "DRAWWINDOW"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& CLOSEFINANCIALYEAR() { return "CLOSEFINANCIALYEAR"_sym; }
    static const ::rt::Symbol& UPDATETIME() { return "UPDATETIME"_sym; }
};

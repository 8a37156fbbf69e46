// Written by cmake/declared_classes.py from src/designer/windows/report/exchangewin.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "designer/windows/report/exchangewin.h"
#include "platform/runtime/symbol.h"

// EXPORTWINDOW: its members, its controls.
struct EXPORTWINDOW::Msg {
    static const ::rt::Symbol& REPARRAY() { return "REPARRAY"_sym; }
    static const ::rt::Symbol& REPRNGARRAY() { return "REPRNGARRAY"_sym; }
    static const ::rt::Symbol& PBREPCODE() { return "PBREPCODE"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
};

struct EXPORTWINDOW::Ctl {
    static const ::rt::Symbol& ODCEXPORTPATH() { return "ODCEXPORTPATH"_sym; }
    static const ::rt::Symbol& ODCREPCLCODE() { return "ODCREPCLCODE"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
    static const ::rt::Symbol& OCCPBREPCODE() { return "OCCPBREPCODE"_sym; }
};

// IMPORTWINDOW: its members, its controls.
struct IMPORTWINDOW::Msg {
    static const ::rt::Symbol& TMREPTBL() { return "TMREPTBL"_sym; }
    static const ::rt::Symbol& TBSLEVALID_IMPORTPATH() { return "TBSLEVALID_IMPORTPATH"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
};

struct IMPORTWINDOW::Ctl {
    static const ::rt::Symbol& ODCIMPORTPATH() { return "ODCIMPORTPATH"_sym; }
    static const ::rt::Symbol& ODCREPCLCODE() { return "ODCREPCLCODE"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
};

// Written by cmake/declared_classes.py from src/tables/qx-masters/scheme.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/qx-masters/scheme.h"

// C_SCHMST: its members, its fields, its orders (Tag).
struct C_SCHMST::Msg {
    static const ::rt::Symbol& PRNSCHEME() { return "PRNSCHEME"_sym; }
    static const ::rt::Symbol& GETTOTSCHEMES() { return "GETTOTSCHEMES"_sym; }
};

struct C_SCHMST::Fld {
    static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
    static const ::rt::Symbol& IDATE() { return "IDATE"_sym; }
    static const ::rt::Symbol& FDATE() { return "FDATE"_sym; }
    static const ::rt::Symbol& BASEQTY() { return "BASEQTY"_sym; }
    static const ::rt::Symbol& FREEQTY() { return "FREEQTY"_sym; }
    static const ::rt::Symbol& REMARK() { return "REMARK"_sym; }
};

struct C_SCHMST::Tag {
    static ::rt::Value SC_PD() { return ::rt::Value("SC_PD"); }
};

// C_CSCHMS: its fields, its orders (Tag).
struct C_CSCHMS::Fld {
    static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
    static const ::rt::Symbol& IDATE() { return "IDATE"_sym; }
    static const ::rt::Symbol& FDATE() { return "FDATE"_sym; }
    static const ::rt::Symbol& BASEQTY() { return "BASEQTY"_sym; }
    static const ::rt::Symbol& FREEQTY() { return "FREEQTY"_sym; }
    static const ::rt::Symbol& REMARK() { return "REMARK"_sym; }
};

struct C_CSCHMS::Tag {
    static ::rt::Value SCC_PD() { return ::rt::Value("SCC_PD"); }
};

// CPDSCHMAS: its members.
struct CPDSCHMAS::Msg {
    static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& SMPDNAME() { return "SMPDNAME"_sym; }
    static const ::rt::Symbol& SMPDPACKING() { return "SMPDPACKING"_sym; }
};

// PDCSCHMAS: its members.
struct PDCSCHMAS::Msg {
    static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& SMPDNAME() { return "SMPDNAME"_sym; }
    static const ::rt::Symbol& SMPDPACKING() { return "SMPDPACKING"_sym; }
};

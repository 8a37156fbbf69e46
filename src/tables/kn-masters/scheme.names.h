// Written by cmake/declared_classes.py from src/tables/kn-masters/scheme.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-masters/scheme.h"

// SCHMAS: its members, its fields, its orders (Tag).
struct SCHMAS::Msg {
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    static const ::rt::Symbol& GETFREEQTY() { return "GETFREEQTY"_sym; }
    static const ::rt::Symbol& POSITIONED() { return "POSITIONED"_sym; }
    static const ::rt::Symbol& GETSCHEMES() { return "GETSCHEMES"_sym; }
    static const ::rt::Symbol& GETTOTSCHEMES() { return "GETTOTSCHEMES"_sym; }
    static const ::rt::Symbol& PRNSCHEME() { return "PRNSCHEME"_sym; }
    static const ::rt::Symbol& SETSCHPTR() { return "SETSCHPTR"_sym; }
};

struct SCHMAS::Fld {
    static const ::rt::Symbol& SMSR() { return "SMSR"_sym; }
    static const ::rt::Symbol& SMPDCODE() { return "SMPDCODE"_sym; }
    static const ::rt::Symbol& SMIDATE() { return "SMIDATE"_sym; }
    static const ::rt::Symbol& SMFDATE() { return "SMFDATE"_sym; }
    static const ::rt::Symbol& SMBASEQTY() { return "SMBASEQTY"_sym; }
    static const ::rt::Symbol& SMFREEQTY() { return "SMFREEQTY"_sym; }
    static const ::rt::Symbol& SMBHNO() { return "SMBHNO"_sym; }
    static const ::rt::Symbol& SMSDISCOUN() { return "SMSDISCOUN"_sym; }
    static const ::rt::Symbol& SMSDISCTYP() { return "SMSDISCTYP"_sym; }
    static const ::rt::Symbol& SMSTOCKIST() { return "SMSTOCKIST"_sym; }
    static const ::rt::Symbol& SMCATEGORY() { return "SMCATEGORY"_sym; }
    static const ::rt::Symbol& SMFRPDCODE() { return "SMFRPDCODE"_sym; }
    static const ::rt::Symbol& SMAUTO() { return "SMAUTO"_sym; }
};

struct SCHMAS::Tag {
    static ::rt::Value SM_CD() { return ::rt::Value("SM_CD"); }
    static ::rt::Value SM_SI() { return ::rt::Value("SM_SI"); }
};

// PDSCHMAS: its members.
struct PDSCHMAS::Msg {
    static const ::rt::Symbol& PRODUCT() { return "PRODUCT"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& SMPDNAME() { return "SMPDNAME"_sym; }
    static const ::rt::Symbol& SMFRPDNAME() { return "SMFRPDNAME"_sym; }
    static const ::rt::Symbol& SMPDPACKING() { return "SMPDPACKING"_sym; }
};

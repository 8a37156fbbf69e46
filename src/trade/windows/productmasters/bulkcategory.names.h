// Written by cmake/declared_classes.py from src/trade/windows/productmasters/bulkcategory.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "trade/windows/productmasters/bulkcategory.h"

// UPDCATEGORYWIN: its members, its fields, its controls.
struct UPDCATEGORYWIN::Msg {
    static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
    static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
    static const ::rt::Symbol& CATTBL() { return "CATTBL"_sym; }
    static const ::rt::Symbol& OARRSERVER() { return "OARRSERVER"_sym; }
    static const ::rt::Symbol& MACARR() { return "MACARR"_sym; }
    static const ::rt::Symbol& MACRNGARR() { return "MACRNGARR"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& PBGROUPLIST() { return "PBGROUPLIST"_sym; }
    static const ::rt::Symbol& PBSHOW() { return "PBSHOW"_sym; }
    static const ::rt::Symbol& PBUPDATE() { return "PBUPDATE"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    static const ::rt::Symbol& CELLEDIT() { return "CELLEDIT"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
};

struct UPDCATEGORYWIN::Fld {
    static const ::rt::Symbol& PDCODE() { return "PDCODE"_sym; }
    static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
    static const ::rt::Symbol& PDPACKING() { return "PDPACKING"_sym; }
    static const ::rt::Symbol& PDCATNM() { return "PDCATNM"_sym; }
};

struct UPDCATEGORYWIN::Ctl {
    static const ::rt::Symbol& OCCPBGROUPLIST() { return "OCCPBGROUPLIST"_sym; }
    static const ::rt::Symbol& OCCPBSHOW() { return "OCCPBSHOW"_sym; }
    static const ::rt::Symbol& ODCPRODUCTLISTBROWSER() { return "ODCPRODUCTLISTBROWSER"_sym; }
    static const ::rt::Symbol& OCCPBUPDATE() { return "OCCPBUPDATE"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    static const ::rt::Symbol& ODCSC_PDCATEGORY() { return "ODCSC_PDCATEGORY"_sym; }
    static const ::rt::Symbol& ODCMCMBCATEGORY() { return "ODCMCMBCATEGORY"_sym; }
};

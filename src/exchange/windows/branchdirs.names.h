// Written by cmake/declared_classes.py from src/exchange/windows/branchdirs.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/branchdirs.h"
#include "platform/runtime/symbol.h"

// CNFWINDOW: its members, its controls.
struct CNFWINDOW::Msg {
    static const ::rt::Symbol& TBSLEVALID_MCOMPANYNAME() { return "TBSLEVALID_MCOMPANYNAME"_sym; }
};

struct CNFWINDOW::Ctl {
    static const ::rt::Symbol& ODCMCOMPANYNAME() { return "ODCMCOMPANYNAME"_sym; }
    static const ::rt::Symbol& ODCMBRANCH() { return "ODCMBRANCH"_sym; }
    static const ::rt::Symbol& ODCTXTDATADIR() { return "ODCTXTDATADIR"_sym; }
    static const ::rt::Symbol& ODCMPREFIX() { return "ODCMPREFIX"_sym; }
    static const ::rt::Symbol& ODCFIXEDTEXT11() { return "ODCFIXEDTEXT11"_sym; }
    static const ::rt::Symbol& ODCMLOCATION() { return "ODCMLOCATION"_sym; }
    static const ::rt::Symbol& ODCTXTLOCATION() { return "ODCTXTLOCATION"_sym; }
    static const ::rt::Symbol& ODCMDATADIR() { return "ODCMDATADIR"_sym; }
    static const ::rt::Symbol& ODCTXTDATADIR1() { return "ODCTXTDATADIR1"_sym; }
    static const ::rt::Symbol& ODCTXTBRANCH() { return "ODCTXTBRANCH"_sym; }
};

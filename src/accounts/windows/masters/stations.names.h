// Written by cmake/declared_classes.py from src/accounts/windows/masters/stations.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/masters/stations.h"
#include "platform/runtime/symbol.h"

// STATIONWINDOW: its members, its controls.
struct STATIONWINDOW::Msg {
    static const ::rt::Symbol& TBVALID_MSNNAME() { return "TBVALID_MSNNAME"_sym; }
    static const ::rt::Symbol& TBVALID_MSNOCTRTKEYPRESS() { return "TBVALID_MSNOCTRTKEYPRESS"_sym; }
    static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
    static const ::rt::Symbol& VALIDOCT() { return "VALIDOCT"_sym; }
};

struct STATIONWINDOW::Ctl {
    static const ::rt::Symbol& ODCMSNNAME() { return "ODCMSNNAME"_sym; }
    static const ::rt::Symbol& ODCMSNSTDCODE() { return "ODCMSNSTDCODE"_sym; }
    static const ::rt::Symbol& ODCMSNARNAME() { return "ODCMSNARNAME"_sym; }
    static const ::rt::Symbol& ODCMSNRGNAME() { return "ODCMSNRGNAME"_sym; }
    static const ::rt::Symbol& ODCMSNSTATE() { return "ODCMSNSTATE"_sym; }
    static const ::rt::Symbol& ODCMSNOCTRT() { return "ODCMSNOCTRT"_sym; }
    static const ::rt::Symbol& ODCMSNOCTTYPE() { return "ODCMSNOCTTYPE"_sym; }
    static const ::rt::Symbol& OCCMPERCENT() { return "OCCMPERCENT"_sym; }
    static const ::rt::Symbol& OCCMRSQTL() { return "OCCMRSQTL"_sym; }
    static const ::rt::Symbol& ODCSC_SNNAME() { return "ODCSC_SNNAME"_sym; }
    static const ::rt::Symbol& ODCSC_SNSTDCODE() { return "ODCSC_SNSTDCODE"_sym; }
    static const ::rt::Symbol& ODCSC_SNARNAME() { return "ODCSC_SNARNAME"_sym; }
    static const ::rt::Symbol& ODCSC_SNRGNAME() { return "ODCSC_SNRGNAME"_sym; }
    static const ::rt::Symbol& ODCSC_SNOCTRT() { return "ODCSC_SNOCTRT"_sym; }
    static const ::rt::Symbol& ODCSC_SNRGNAME1() { return "ODCSC_SNRGNAME1"_sym; }
};

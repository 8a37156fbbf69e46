// Written by cmake/declared_classes.py from src/accounts/windows/masters/places.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/masters/places.h"
#include "platform/runtime/symbol.h"

// AREAWINDOW: its members, its controls.
struct AREAWINDOW::Msg {
    static const ::rt::Symbol& EAREA() { return "EAREA"_sym; }
    static const ::rt::Symbol& TBDEL() { return "TBDEL"_sym; }
    static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
    static const ::rt::Symbol& TBVALID_MARNAME() { return "TBVALID_MARNAME"_sym; }
};

struct AREAWINDOW::Ctl {
    static const ::rt::Symbol& ODCSC_ARNAME() { return "ODCSC_ARNAME"_sym; }
    static const ::rt::Symbol& ODCMARNAME() { return "ODCMARNAME"_sym; }
};

// REGIONWINDOW: its members, its controls.
struct REGIONWINDOW::Msg {
    static const ::rt::Symbol& EREGION() { return "EREGION"_sym; }
    static const ::rt::Symbol& TBDEL() { return "TBDEL"_sym; }
    static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
    static const ::rt::Symbol& TBVALID_MRGNAME() { return "TBVALID_MRGNAME"_sym; }
};

struct REGIONWINDOW::Ctl {
    static const ::rt::Symbol& ODCSC_RGNAME() { return "ODCSC_RGNAME"_sym; }
    static const ::rt::Symbol& ODCMRGNAME() { return "ODCMRGNAME"_sym; }
};

// LOCALITYWINDOW: its members, its controls.
struct LOCALITYWINDOW::Msg {
    static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
    static const ::rt::Symbol& TBVALID_MLOCNAME() { return "TBVALID_MLOCNAME"_sym; }
};

struct LOCALITYWINDOW::Ctl {
    static const ::rt::Symbol& ODCSC_LOCNAME() { return "ODCSC_LOCNAME"_sym; }
    static const ::rt::Symbol& ODCMLOCNAME() { return "ODCMLOCNAME"_sym; }
    static const ::rt::Symbol& ODCSC_LOCREMARK() { return "ODCSC_LOCREMARK"_sym; }
    static const ::rt::Symbol& ODCMLOCREMARK() { return "ODCMLOCREMARK"_sym; }
};

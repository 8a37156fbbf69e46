// Written by cmake/declared_classes.py from src/exchange/windows/mailing/masters.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/mailing/masters.h"
#include "platform/runtime/symbol.h"

// PROFWINDOW: its members, its controls.
struct PROFWINDOW::Msg {
    static const ::rt::Symbol& TBVALID_MPFCD() { return "TBVALID_MPFCD"_sym; }
    static const ::rt::Symbol& TBVALID_MPFNAME() { return "TBVALID_MPFNAME"_sym; }
    static const ::rt::Symbol& TBDEL() { return "TBDEL"_sym; }
    static const ::rt::Symbol& GLOBALPFCD() { return "GLOBALPFCD"_sym; }
    static const ::rt::Symbol& GLOBALPFNM() { return "GLOBALPFNM"_sym; }
};

struct PROFWINDOW::Ctl {
    static const ::rt::Symbol& ODCSC_PFNAME() { return "ODCSC_PFNAME"_sym; }
    static const ::rt::Symbol& ODCMPFNAME() { return "ODCMPFNAME"_sym; }
    static const ::rt::Symbol& ODCSC_PFCD() { return "ODCSC_PFCD"_sym; }
    static const ::rt::Symbol& ODCMPFCD() { return "ODCMPFCD"_sym; }
};

// PLACEWINDOW: its members, its controls.
struct PLACEWINDOW::Msg {
    static const ::rt::Symbol& TBVALID_MPLNAME() { return "TBVALID_MPLNAME"_sym; }
    static const ::rt::Symbol& TBDEL() { return "TBDEL"_sym; }
    static const ::rt::Symbol& GLOBALPLNM() { return "GLOBALPLNM"_sym; }
};

struct PLACEWINDOW::Ctl {
    static const ::rt::Symbol& ODCSC_PLNAME() { return "ODCSC_PLNAME"_sym; }
    static const ::rt::Symbol& ODCMPLNAME() { return "ODCMPLNAME"_sym; }
    static const ::rt::Symbol& ODCSC_PLSTDCD() { return "ODCSC_PLSTDCD"_sym; }
    static const ::rt::Symbol& ODCMPLSTDCD() { return "ODCMPLSTDCD"_sym; }
};

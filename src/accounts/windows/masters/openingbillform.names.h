// Written by cmake/declared_classes.py from src/accounts/windows/masters/openingbillform.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/masters/openingbillform.h"
#include "platform/runtime/symbol.h"

// BILLBYBILLOPBALWINDOW: its members, its controls.
struct BILLBYBILLOPBALWINDOW::Msg {
    static const ::rt::Symbol& PGLVTSERIES() { return "PGLVTSERIES"_sym; }
    static const ::rt::Symbol& FIRSTCHAROFGLVHNO() { return "FIRSTCHAROFGLVHNO"_sym; }
    static const ::rt::Symbol& MGLISNO() { return "MGLISNO"_sym; }
    static const ::rt::Symbol& TBSLEVALID_MGLVTSERIES() { return "TBSLEVALID_MGLVTSERIES"_sym; }
    static const ::rt::Symbol& TBVALID_MGLVHNO() { return "TBVALID_MGLVHNO"_sym; }
};

struct BILLBYBILLOPBALWINDOW::Ctl {
    static const ::rt::Symbol& ODCMGLVTSERIES() { return "ODCMGLVTSERIES"_sym; }
    static const ::rt::Symbol& ODCMGLVHNO() { return "ODCMGLVHNO"_sym; }
    static const ::rt::Symbol& ODCMGLDATE() { return "ODCMGLDATE"_sym; }
    static const ::rt::Symbol& ODCMGLAMOUNT() { return "ODCMGLAMOUNT"_sym; }
    static const ::rt::Symbol& ODCMCRDRFLAG() { return "ODCMCRDRFLAG"_sym; }
    static const ::rt::Symbol& OCCMCRDRFLAGCR() { return "OCCMCRDRFLAGCR"_sym; }
    static const ::rt::Symbol& OCCMCRDRFLAGDR() { return "OCCMCRDRFLAGDR"_sym; }
    static const ::rt::Symbol& ODCMGLDUEDATE() { return "ODCMGLDUEDATE"_sym; }
    static const ::rt::Symbol& ODCMGLREFVNO() { return "ODCMGLREFVNO"_sym; }
    static const ::rt::Symbol& ODCMVDTLPART() { return "ODCMVDTLPART"_sym; }
    static const ::rt::Symbol& ODCSC_GLVTSERIES() { return "ODCSC_GLVTSERIES"_sym; }
    static const ::rt::Symbol& ODCSC_GLDATE() { return "ODCSC_GLDATE"_sym; }
    static const ::rt::Symbol& ODCSC_GLAMOUNT() { return "ODCSC_GLAMOUNT"_sym; }
    static const ::rt::Symbol& ODCSC_GLDUEDATE() { return "ODCSC_GLDUEDATE"_sym; }
    static const ::rt::Symbol& ODCSC_REFVNO() { return "ODCSC_REFVNO"_sym; }
    static const ::rt::Symbol& ODCSC_GLNARRATION() { return "ODCSC_GLNARRATION"_sym; }
};

// Written by cmake/declared_classes.py from src/accounts/windows/masters/openingbillform.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class BILLBYBILLOPBALWINDOW;

namespace names {

// BILLBYBILLOPBALWINDOW: its members, its controls.
struct BILLBYBILLOPBALWINDOW {
    struct Msg {
        static const ::rt::Symbol& PGLVTSERIES() { return "PGLVTSERIES"_sym; }
        static const ::rt::Symbol& FIRSTCHAROFGLVHNO() { return "FIRSTCHAROFGLVHNO"_sym; }
        static const ::rt::Symbol& MGLISNO() { return "MGLISNO"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MGLVTSERIES() { return "TBSLEVALID_MGLVTSERIES"_sym; }
        static const ::rt::Symbol& TBVALID_MGLVHNO() { return "TBVALID_MGLVHNO"_sym; }
    };

    struct Ctl {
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

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::BILLBYBILLOPBALWINDOW> : ::names::BILLBYBILLOPBALWINDOW {};

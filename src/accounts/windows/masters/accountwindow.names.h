// Written by cmake/declared_classes.py from src/accounts/windows/masters/accountwindow.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class ACCOUNTWINDOW;

namespace names {

// ACCOUNTWINDOW: its members, its controls.
struct ACCOUNTWINDOW {
    struct Msg {
        static const ::rt::Symbol& SCHEDULE() { return "SCHEDULE"_sym; }
        static const ::rt::Symbol& MSCCODE() { return "MSCCODE"_sym; }
        static const ::rt::Symbol& PALLOWALL() { return "PALLOWALL"_sym; }
        static const ::rt::Symbol& TBDEL() { return "TBDEL"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& TBVALID_MACISNO() { return "TBVALID_MACISNO"_sym; }
        static const ::rt::Symbol& TBVALID_MACNAME() { return "TBVALID_MACNAME"_sym; }
        static const ::rt::Symbol& TBVALID_MACSCISNO() { return "TBVALID_MACSCISNO"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MACSCISNAME() { return "TBSLEVALID_MACSCISNAME"_sym; }
        static const ::rt::Symbol& VALIDSCHEDULE() { return "VALIDSCHEDULE"_sym; }
        static const ::rt::Symbol& GENACISNO() { return "GENACISNO"_sym; }
        static const ::rt::Symbol& PBADDRESSDTL() { return "PBADDRESSDTL"_sym; }
        static const ::rt::Symbol& PBOPENINGBAL() { return "PBOPENINGBAL"_sym; }
        static const ::rt::Symbol& GLOBALSRNM() { return "GLOBALSRNM"_sym; }
        static const ::rt::Symbol& GLOBALSRSR() { return "GLOBALSRSR"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCTXTLINE() { return "ODCTXTLINE"_sym; }
        static const ::rt::Symbol& ODCMACNAME() { return "ODCMACNAME"_sym; }
        static const ::rt::Symbol& ODCMACISNO() { return "ODCMACISNO"_sym; }
        static const ::rt::Symbol& ODCMACSCISNO() { return "ODCMACSCISNO"_sym; }
        static const ::rt::Symbol& ODCMACSCISNAME() { return "ODCMACSCISNAME"_sym; }
        static const ::rt::Symbol& ODCMACSTATION() { return "ODCMACSTATION"_sym; }
        static const ::rt::Symbol& ODCMACCREDITDY() { return "ODCMACCREDITDY"_sym; }
        static const ::rt::Symbol& ODCMACOPBAL() { return "ODCMACOPBAL"_sym; }
        static const ::rt::Symbol& ODCMCRDRFLAG() { return "ODCMCRDRFLAG"_sym; }
        static const ::rt::Symbol& OCCMCRDRFLAGCR() { return "OCCMCRDRFLAGCR"_sym; }
        static const ::rt::Symbol& OCCMCRDRFLAGDR() { return "OCCMCRDRFLAGDR"_sym; }
        static const ::rt::Symbol& ODCMACPNAME() { return "ODCMACPNAME"_sym; }
        static const ::rt::Symbol& ODCSC_ACISNO() { return "ODCSC_ACISNO"_sym; }
        static const ::rt::Symbol& ODCSC_ACNAME() { return "ODCSC_ACNAME"_sym; }
        static const ::rt::Symbol& ODCSC_ACSTATION() { return "ODCSC_ACSTATION"_sym; }
        static const ::rt::Symbol& ODCSC_ACOPBAL() { return "ODCSC_ACOPBAL"_sym; }
        static const ::rt::Symbol& ODCSC_ACSCISNO() { return "ODCSC_ACSCISNO"_sym; }
        static const ::rt::Symbol& ODCSC_ACCREDITDY() { return "ODCSC_ACCREDITDY"_sym; }
        static const ::rt::Symbol& ODCSC_ACPNAME() { return "ODCSC_ACPNAME"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ACCOUNTWINDOW> : ::names::ACCOUNTWINDOW {};

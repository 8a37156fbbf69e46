// Written by cmake/declared_classes.py from src/exchange/windows/mailing/masters.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class PROFWINDOW;
class PLACEWINDOW;

namespace names {

// PROFWINDOW: its members, its controls.
struct PROFWINDOW {
    struct Msg {
        static const ::rt::Symbol& TBVALID_MPFCD() { return "TBVALID_MPFCD"_sym; }
        static const ::rt::Symbol& TBVALID_MPFNAME() { return "TBVALID_MPFNAME"_sym; }
        static const ::rt::Symbol& TBDEL() { return "TBDEL"_sym; }
        static const ::rt::Symbol& GLOBALPFCD() { return "GLOBALPFCD"_sym; }
        static const ::rt::Symbol& GLOBALPFNM() { return "GLOBALPFNM"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSC_PFNAME() { return "ODCSC_PFNAME"_sym; }
        static const ::rt::Symbol& ODCMPFNAME() { return "ODCMPFNAME"_sym; }
        static const ::rt::Symbol& ODCSC_PFCD() { return "ODCSC_PFCD"_sym; }
        static const ::rt::Symbol& ODCMPFCD() { return "ODCMPFCD"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// PLACEWINDOW: its members, its controls.
struct PLACEWINDOW {
    struct Msg {
        static const ::rt::Symbol& TBVALID_MPLNAME() { return "TBVALID_MPLNAME"_sym; }
        static const ::rt::Symbol& TBDEL() { return "TBDEL"_sym; }
        static const ::rt::Symbol& GLOBALPLNM() { return "GLOBALPLNM"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSC_PLNAME() { return "ODCSC_PLNAME"_sym; }
        static const ::rt::Symbol& ODCMPLNAME() { return "ODCMPLNAME"_sym; }
        static const ::rt::Symbol& ODCSC_PLSTDCD() { return "ODCSC_PLSTDCD"_sym; }
        static const ::rt::Symbol& ODCMPLSTDCD() { return "ODCMPLSTDCD"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::PROFWINDOW> : ::names::PROFWINDOW {};
template <>
struct rt::ClassNames<::PLACEWINDOW> : ::names::PLACEWINDOW {};

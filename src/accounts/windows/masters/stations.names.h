// Written by cmake/declared_classes.py from src/accounts/windows/masters/stations.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class STATIONWINDOW;

namespace names {

// STATIONWINDOW: its members, its controls.
struct STATIONWINDOW {
    struct Msg {
        static const ::rt::Symbol& TBVALID_MSNNAME() { return "TBVALID_MSNNAME"_sym; }
        static const ::rt::Symbol& TBVALID_MSNOCTRTKEYPRESS() { return "TBVALID_MSNOCTRTKEYPRESS"_sym; }
        static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
        static const ::rt::Symbol& VALIDOCT() { return "VALIDOCT"_sym; }
    };

    struct Ctl {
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

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::STATIONWINDOW> : ::names::STATIONWINDOW {};

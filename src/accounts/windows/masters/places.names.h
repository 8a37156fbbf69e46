// Written by cmake/declared_classes.py from src/accounts/windows/masters/places.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class AREAWINDOW;
class REGIONWINDOW;
class LOCALITYWINDOW;

namespace names {

// AREAWINDOW: its members, its controls.
struct AREAWINDOW {
    struct Msg {
        static const ::rt::Symbol& EAREA() { return "EAREA"_sym; }
        static const ::rt::Symbol& TBDEL() { return "TBDEL"_sym; }
        static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
        static const ::rt::Symbol& TBVALID_MARNAME() { return "TBVALID_MARNAME"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSC_ARNAME() { return "ODCSC_ARNAME"_sym; }
        static const ::rt::Symbol& ODCMARNAME() { return "ODCMARNAME"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// REGIONWINDOW: its members, its controls.
struct REGIONWINDOW {
    struct Msg {
        static const ::rt::Symbol& EREGION() { return "EREGION"_sym; }
        static const ::rt::Symbol& TBDEL() { return "TBDEL"_sym; }
        static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
        static const ::rt::Symbol& TBVALID_MRGNAME() { return "TBVALID_MRGNAME"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSC_RGNAME() { return "ODCSC_RGNAME"_sym; }
        static const ::rt::Symbol& ODCMRGNAME() { return "ODCMRGNAME"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// LOCALITYWINDOW: its members, its controls.
struct LOCALITYWINDOW {
    struct Msg {
        static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
        static const ::rt::Symbol& TBVALID_MLOCNAME() { return "TBVALID_MLOCNAME"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSC_LOCNAME() { return "ODCSC_LOCNAME"_sym; }
        static const ::rt::Symbol& ODCMLOCNAME() { return "ODCMLOCNAME"_sym; }
        static const ::rt::Symbol& ODCSC_LOCREMARK() { return "ODCSC_LOCREMARK"_sym; }
        static const ::rt::Symbol& ODCMLOCREMARK() { return "ODCMLOCREMARK"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::AREAWINDOW> : ::names::AREAWINDOW {};
template <>
struct rt::ClassNames<::REGIONWINDOW> : ::names::REGIONWINDOW {};
template <>
struct rt::ClassNames<::LOCALITYWINDOW> : ::names::LOCALITYWINDOW {};

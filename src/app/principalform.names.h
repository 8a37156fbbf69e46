// Written by cmake/declared_classes.py from src/app/principalform.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class PCOMPANYWINDOW;

namespace names {

// PCOMPANYWINDOW: its members, its controls.
struct PCOMPANYWINDOW {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& TBVALID_MPCCODE() { return "TBVALID_MPCCODE"_sym; }
        static const ::rt::Symbol& TBVALID_MPCNAME() { return "TBVALID_MPCNAME"_sym; }
        static const ::rt::Symbol& TBDEL() { return "TBDEL"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMPCNAME() { return "ODCMPCNAME"_sym; }
        static const ::rt::Symbol& ODCMPCCODE() { return "ODCMPCCODE"_sym; }
        static const ::rt::Symbol& ODCMPCADDR1() { return "ODCMPCADDR1"_sym; }
        static const ::rt::Symbol& ODCMPCADDR2() { return "ODCMPCADDR2"_sym; }
        static const ::rt::Symbol& ODCMPCALIAS() { return "ODCMPCALIAS"_sym; }
        static const ::rt::Symbol& ODCMPCREMARKS() { return "ODCMPCREMARKS"_sym; }
        static const ::rt::Symbol& ODCMPCDCFLAG() { return "ODCMPCDCFLAG"_sym; }
        static const ::rt::Symbol& OCCMDFLAF() { return "OCCMDFLAF"_sym; }
        static const ::rt::Symbol& OCCMCFLAG() { return "OCCMCFLAG"_sym; }
        static const ::rt::Symbol& OCCMRFLAG() { return "OCCMRFLAG"_sym; }
        static const ::rt::Symbol& ODCSC_PCCODE() { return "ODCSC_PCCODE"_sym; }
        static const ::rt::Symbol& ODCSC_PCALIAS() { return "ODCSC_PCALIAS"_sym; }
        static const ::rt::Symbol& ODCSC_PCNAME() { return "ODCSC_PCNAME"_sym; }
        static const ::rt::Symbol& ODCSC_PCADDR() { return "ODCSC_PCADDR"_sym; }
        static const ::rt::Symbol& ODCSC_PCREMARKS() { return "ODCSC_PCREMARKS"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::PCOMPANYWINDOW> : ::names::PCOMPANYWINDOW {};

// Written by cmake/declared_classes.py from src/trade/windows/productmasters/genericmaster.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class GENERICBROWSER;
class GENERICWINDOW;

namespace names {

// GENERICBROWSER: its members.
struct GENERICBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// GENERICWINDOW: its members, its controls.
struct GENERICWINDOW {
    struct Msg {
        static const ::rt::Symbol& FILLCOMBO() { return "FILLCOMBO"_sym; }
        static const ::rt::Symbol& TBVALID_MGENCODE() { return "TBVALID_MGENCODE"_sym; }
        static const ::rt::Symbol& TBVALID_MGENNAME() { return "TBVALID_MGENNAME"_sym; }
        static const ::rt::Symbol& GLOBALGENCD() { return "GLOBALGENCD"_sym; }
        static const ::rt::Symbol& GLOBALGENNM() { return "GLOBALGENNM"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMGENNAME() { return "ODCMGENNAME"_sym; }
        static const ::rt::Symbol& ODCMGENCODE() { return "ODCMGENCODE"_sym; }
        static const ::rt::Symbol& ODCMSCHEDULE() { return "ODCMSCHEDULE"_sym; }
        static const ::rt::Symbol& ODCMPRICE() { return "ODCMPRICE"_sym; }
        static const ::rt::Symbol& ODCMCMBUNIT() { return "ODCMCMBUNIT"_sym; }
        static const ::rt::Symbol& ODCSC_NAME() { return "ODCSC_NAME"_sym; }
        static const ::rt::Symbol& ODCSC_GENCD() { return "ODCSC_GENCD"_sym; }
        static const ::rt::Symbol& ODCSC_SCHD() { return "ODCSC_SCHD"_sym; }
        static const ::rt::Symbol& ODCSC_PRICE() { return "ODCSC_PRICE"_sym; }
        static const ::rt::Symbol& ODCSC_PERUNIT() { return "ODCSC_PERUNIT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::GENERICBROWSER> : ::names::GENERICBROWSER {};
template <>
struct rt::ClassNames<::GENERICWINDOW> : ::names::GENERICWINDOW {};

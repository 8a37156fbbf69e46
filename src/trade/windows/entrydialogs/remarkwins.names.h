// Written by cmake/declared_classes.py from src/trade/windows/entrydialogs/remarkwins.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class REMARKWINDOW;
class AUTOBATCHSELECTIONWINDOW;

namespace names {

// REMARKWINDOW: its members, its controls.
struct REMARKWINDOW {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMREMARKS() { return "ODCMREMARKS"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// AUTOBATCHSELECTIONWINDOW: its members, its fields, its controls.
struct AUTOBATCHSELECTIONWINDOW {
    struct Msg {
        static const ::rt::Symbol& OSERVER() { return "OSERVER"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& PDCODE() { return "PDCODE"_sym; }
        static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
        static const ::rt::Symbol& BHCURQTY() { return "BHCURQTY"_sym; }
        static const ::rt::Symbol& BHCURFRQTY() { return "BHCURFRQTY"_sym; }
        static const ::rt::Symbol& BHQTY() { return "BHQTY"_sym; }
        static const ::rt::Symbol& BHFRQTY() { return "BHFRQTY"_sym; }
        static const ::rt::Symbol& BHREPLQTY() { return "BHREPLQTY"_sym; }
        static const ::rt::Symbol& BHORDER() { return "BHORDER"_sym; }
        static const ::rt::Symbol& BHPRICE() { return "BHPRICE"_sym; }
        static const ::rt::Symbol& BHBOXSIZE() { return "BHBOXSIZE"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& ODCAUTOBATCHSELECTIONBROWSER() { return "ODCAUTOBATCHSELECTIONBROWSER"_sym; }
    };

    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::REMARKWINDOW> : ::names::REMARKWINDOW {};
template <>
struct rt::ClassNames<::AUTOBATCHSELECTIONWINDOW> : ::names::AUTOBATCHSELECTIONWINDOW {};

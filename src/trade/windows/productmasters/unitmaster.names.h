// Written by cmake/declared_classes.py from src/trade/windows/productmasters/unitmaster.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class UNITBROWSER;
class UNITARRAYBROWSER;
class UNITDTLSERVER;
class UNITWINDOW;

namespace names {

// UNITBROWSER: its members.
struct UNITBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// UNITARRAYBROWSER: its members.
struct UNITARRAYBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& BROWSERCOLS() { return "BROWSERCOLS"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// UNITDTLSERVER: its members.
struct UNITDTLSERVER {
    struct Msg {
        static const ::rt::Symbol& UNITTBL() { return "UNITTBL"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// UNITWINDOW: its members, its controls.
struct UNITWINDOW {
    struct Msg {
        static const ::rt::Symbol& TBDEL() { return "TBDEL"_sym; }
        static const ::rt::Symbol& TBVALID_MCONVFACTOR() { return "TBVALID_MCONVFACTOR"_sym; }
        static const ::rt::Symbol& TBVALID_MUNIT2() { return "TBVALID_MUNIT2"_sym; }
        static const ::rt::Symbol& GLOBALUNCD() { return "GLOBALUNCD"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMUNITCD() { return "ODCMUNITCD"_sym; }
        static const ::rt::Symbol& ODCMUNIT1() { return "ODCMUNIT1"_sym; }
        static const ::rt::Symbol& ODCMCONVFACTOR() { return "ODCMCONVFACTOR"_sym; }
        static const ::rt::Symbol& ODCMUNIT2() { return "ODCMUNIT2"_sym; }
        static const ::rt::Symbol& ODCMSELL_LOOSE() { return "ODCMSELL_LOOSE"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::UNITBROWSER> : ::names::UNITBROWSER {};
template <>
struct rt::ClassNames<::UNITARRAYBROWSER> : ::names::UNITARRAYBROWSER {};
template <>
struct rt::ClassNames<::UNITDTLSERVER> : ::names::UNITDTLSERVER {};
template <>
struct rt::ClassNames<::UNITWINDOW> : ::names::UNITWINDOW {};

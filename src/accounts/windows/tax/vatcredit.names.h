// Written by cmake/declared_classes.py from src/accounts/windows/tax/vatcredit.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class VATCREDITBROWSER;
class VATCREDITWINDOW;

namespace names {

// VATCREDITBROWSER: its members.
struct VATCREDITBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// VATCREDITWINDOW: its members, its controls.
struct VATCREDITWINDOW {
    struct Msg {
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBINIT() { return "TBINIT"_sym; }
        static const ::rt::Symbol& TBREAD() { return "TBREAD"_sym; }
        static const ::rt::Symbol& TBUPDATE() { return "TBUPDATE"_sym; }
        static const ::rt::Symbol& TBFORMAT() { return "TBFORMAT"_sym; }
        static const ::rt::Symbol& TBVALIDATERECORD() { return "TBVALIDATERECORD"_sym; }
        static const ::rt::Symbol& TBFORMLOAD() { return "TBFORMLOAD"_sym; }
        static const ::rt::Symbol& TBFORMUNLOAD() { return "TBFORMUNLOAD"_sym; }
        static const ::rt::Symbol& TBVALID_MVSTYPE() { return "TBVALID_MVSTYPE"_sym; }
        static const ::rt::Symbol& TBVALID_MVSMONTHS() { return "TBVALID_MVSMONTHS"_sym; }
        static const ::rt::Symbol& TBVALID_MVSTOTALAMT() { return "TBVALID_MVSTOTALAMT"_sym; }
        static const ::rt::Symbol& TBVALID_MVSDATEFROM() { return "TBVALID_MVSDATEFROM"_sym; }
        static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMVSDATE() { return "ODCMVSDATE"_sym; }
        static const ::rt::Symbol& ODCMVSTYPE() { return "ODCMVSTYPE"_sym; }
        static const ::rt::Symbol& ODCMVSDESC() { return "ODCMVSDESC"_sym; }
        static const ::rt::Symbol& ODCMVSTOTALAMT() { return "ODCMVSTOTALAMT"_sym; }
        static const ::rt::Symbol& ODCMVSMONTHS() { return "ODCMVSMONTHS"_sym; }
        static const ::rt::Symbol& ODCMVSMONTHAMT() { return "ODCMVSMONTHAMT"_sym; }
        static const ::rt::Symbol& ODCMVSDATEFROM() { return "ODCMVSDATEFROM"_sym; }
        static const ::rt::Symbol& ODCMVSDATEUPTO() { return "ODCMVSDATEUPTO"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::VATCREDITBROWSER> : ::names::VATCREDITBROWSER {};
template <>
struct rt::ClassNames<::VATCREDITWINDOW> : ::names::VATCREDITWINDOW {};

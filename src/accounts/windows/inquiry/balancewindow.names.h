// Written by cmake/declared_classes.py from src/accounts/windows/inquiry/balancewindow.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class INQUIREBALANCEWINDOW;

namespace names {

// INQUIREBALANCEWINDOW: its members, its controls.
struct INQUIREBALANCEWINDOW {
    struct Msg {
        static const ::rt::Symbol& SCHEDULETBL() { return "SCHEDULETBL"_sym; }
        static const ::rt::Symbol& CURDRBALCOL() { return "CURDRBALCOL"_sym; }
        static const ::rt::Symbol& CURCRBALCOL() { return "CURCRBALCOL"_sym; }
        static const ::rt::Symbol& OPDRBALCOL() { return "OPDRBALCOL"_sym; }
        static const ::rt::Symbol& OPCRBALCOL() { return "OPCRBALCOL"_sym; }
        static const ::rt::Symbol& TOTNOCOL() { return "TOTNOCOL"_sym; }
        static const ::rt::Symbol& SHOWDETAILS() { return "SHOWDETAILS"_sym; }
        static const ::rt::Symbol& UPDATEFOOTER() { return "UPDATEFOOTER"_sym; }
        static const ::rt::Symbol& CLEARWINDOW() { return "CLEARWINDOW"_sym; }
        static const ::rt::Symbol& ENADISCONTROLS() { return "ENADISCONTROLS"_sym; }
        static const ::rt::Symbol& INQUIRE() { return "INQUIRE"_sym; }
        static const ::rt::Symbol& INQUIRYCLOSE() { return "INQUIRYCLOSE"_sym; }
        static const ::rt::Symbol& PBPRINT() { return "PBPRINT"_sym; }
        static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MACNAME() { return "TBSLEVALID_MACNAME"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MSCNAME() { return "TBSLEVALID_MSCNAME"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCFTACNAME() { return "ODCFTACNAME"_sym; }
        static const ::rt::Symbol& ODCMACNAME() { return "ODCMACNAME"_sym; }
        static const ::rt::Symbol& ODCFTSCHNAME() { return "ODCFTSCHNAME"_sym; }
        static const ::rt::Symbol& ODCMSCNAME() { return "ODCMSCNAME"_sym; }
        static const ::rt::Symbol& ODCFTSTATION() { return "ODCFTSTATION"_sym; }
        static const ::rt::Symbol& ODCMSTATION() { return "ODCMSTATION"_sym; }
        static const ::rt::Symbol& ODCFTDRBAL() { return "ODCFTDRBAL"_sym; }
        static const ::rt::Symbol& ODCFTCRBAL() { return "ODCFTCRBAL"_sym; }
        static const ::rt::Symbol& ODCFTDROPBAL() { return "ODCFTDROPBAL"_sym; }
        static const ::rt::Symbol& ODCFTCROPBAL() { return "ODCFTCROPBAL"_sym; }
        static const ::rt::Symbol& ODCFTGTEQ() { return "ODCFTGTEQ"_sym; }
        static const ::rt::Symbol& ODCMDRBAL1() { return "ODCMDRBAL1"_sym; }
        static const ::rt::Symbol& ODCMCRBAL1() { return "ODCMCRBAL1"_sym; }
        static const ::rt::Symbol& ODCMDROPBAL1() { return "ODCMDROPBAL1"_sym; }
        static const ::rt::Symbol& ODCMCROPBAL1() { return "ODCMCROPBAL1"_sym; }
        static const ::rt::Symbol& ODCFTLESSEQ() { return "ODCFTLESSEQ"_sym; }
        static const ::rt::Symbol& ODCMDRBAL2() { return "ODCMDRBAL2"_sym; }
        static const ::rt::Symbol& ODCMCRBAL2() { return "ODCMCRBAL2"_sym; }
        static const ::rt::Symbol& ODCMDROPBAL2() { return "ODCMDROPBAL2"_sym; }
        static const ::rt::Symbol& ODCMCROPBAL2() { return "ODCMCROPBAL2"_sym; }
        static const ::rt::Symbol& OCCSHOWDETAILS() { return "OCCSHOWDETAILS"_sym; }
        static const ::rt::Symbol& OCCINQUIRE() { return "OCCINQUIRE"_sym; }
        static const ::rt::Symbol& OCCPBPRINT() { return "OCCPBPRINT"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
        static const ::rt::Symbol& ODCFTLINE1() { return "ODCFTLINE1"_sym; }
        static const ::rt::Symbol& ODCACCOUNTDETAIL() { return "ODCACCOUNTDETAIL"_sym; }
        static const ::rt::Symbol& ODCFTLINE2() { return "ODCFTLINE2"_sym; }
        static const ::rt::Symbol& ODCMACISNO() { return "ODCMACISNO"_sym; }
        static const ::rt::Symbol& ODCMSCISNO() { return "ODCMSCISNO"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::INQUIREBALANCEWINDOW> : ::names::INQUIREBALANCEWINDOW {};

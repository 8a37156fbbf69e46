// Written by cmake/declared_classes.py from src/admin/validation/windows/balancevalidation.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace validation_windows {
class BALANCEVALIDATION;
class BALANCEVALIDWINDOW;
}  // namespace validation_windows

namespace names::validation_windows {

// BALANCEVALIDATION: its members.
struct BALANCEVALIDATION {
    struct Msg {
        static const ::rt::Symbol& MSTARTPDCD() { return "MSTARTPDCD"_sym; }
        static const ::rt::Symbol& MCHECKBHNO() { return "MCHECKBHNO"_sym; }
        static const ::rt::Symbol& MCHECKDBHNO() { return "MCHECKDBHNO"_sym; }
        static const ::rt::Symbol& MCHECKBAL() { return "MCHECKBAL"_sym; }
        static const ::rt::Symbol& MUPDATEADJQTY() { return "MUPDATEADJQTY"_sym; }
        static const ::rt::Symbol& OSBWINDOW() { return "OSBWINDOW"_sym; }
        static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& INITALIZEVALUES() { return "INITALIZEVALUES"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& BUTTONCLICK() { return "BUTTONCLICK"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& BALVALIDATION() { return "BALVALIDATION"_sym; }
        static const ::rt::Symbol& REMOVELEDINGSPACE() { return "REMOVELEDINGSPACE"_sym; }
        static const ::rt::Symbol& SHOWDIFFERENCES() { return "SHOWDIFFERENCES"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// BALANCEVALIDWINDOW: its members, its fields, its controls.
struct BALANCEVALIDWINDOW {
    struct Msg {
        static const ::rt::Symbol& BHDATAARRAY() { return "BHDATAARRAY"_sym; }
        static const ::rt::Symbol& EXDATAARRAY() { return "EXDATAARRAY"_sym; }
        static const ::rt::Symbol& CFLAG() { return "CFLAG"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& USESERVER() { return "USESERVER"_sym; }
        static const ::rt::Symbol& CORRECTBALANCES() { return "CORRECTBALANCES"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
        static const ::rt::Symbol& RECORD() { return "RECORD"_sym; }
        static const ::rt::Symbol& CURQTY() { return "CURQTY"_sym; }
        static const ::rt::Symbol& CALQTY() { return "CALQTY"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCBALVALIDBROWSER() { return "ODCBALVALIDBROWSER"_sym; }
        static const ::rt::Symbol& OCCCORRECTBALANCES() { return "OCCCORRECTBALANCES"_sym; }
    };

    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::validation_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::validation_windows::BALANCEVALIDATION> : ::names::validation_windows::BALANCEVALIDATION {};
template <>
struct rt::ClassNames<::validation_windows::BALANCEVALIDWINDOW> : ::names::validation_windows::BALANCEVALIDWINDOW {};

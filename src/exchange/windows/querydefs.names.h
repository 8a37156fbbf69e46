// Written by cmake/declared_classes.py from src/exchange/windows/querydefs.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class RQUERYBROWSER;
class RQUERYWINDOW;
class RQUERYDTLWIN;

namespace names {

// RQUERYBROWSER: its members.
struct RQUERYBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& EXPORTFORMAT() { return "EXPORTFORMAT"_sym; }
        static const ::rt::Symbol& IMPORTFORMAT() { return "IMPORTFORMAT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// RQUERYWINDOW: its members, its controls.
struct RQUERYWINDOW {
    struct Msg {
        static const ::rt::Symbol& MENUID() { return "MENUID"_sym; }
        static const ::rt::Symbol& MTOTITEMS() { return "MTOTITEMS"_sym; }
        static const ::rt::Symbol& TOTITEMCOL() { return "TOTITEMCOL"_sym; }
        static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
        static const ::rt::Symbol& TBDETAILWINDOWATTOP() { return "TBDETAILWINDOWATTOP"_sym; }
        static const ::rt::Symbol& TBVALID_MQRYCODE() { return "TBVALID_MQRYCODE"_sym; }
        static const ::rt::Symbol& UPDATEFOOTER() { return "UPDATEFOOTER"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSC_MQRYCODE() { return "ODCSC_MQRYCODE"_sym; }
        static const ::rt::Symbol& ODCMQRYCODE() { return "ODCMQRYCODE"_sym; }
        static const ::rt::Symbol& ODCSC_MQUERYTYPE() { return "ODCSC_MQUERYTYPE"_sym; }
        static const ::rt::Symbol& ODCMQUERYTYPE() { return "ODCMQUERYTYPE"_sym; }
        static const ::rt::Symbol& ODCSC_MQRYNAME() { return "ODCSC_MQRYNAME"_sym; }
        static const ::rt::Symbol& ODCMQRYNAME() { return "ODCMQRYNAME"_sym; }
        static const ::rt::Symbol& ODCSC_MQRYNAME1() { return "ODCSC_MQRYNAME1"_sym; }
        static const ::rt::Symbol& ODCMQRYNAME1() { return "ODCMQRYNAME1"_sym; }
        static const ::rt::Symbol& ODCQUERYBROWSER() { return "ODCQUERYBROWSER"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// RQUERYDTLWIN: its controls.
struct RQUERYDTLWIN {
    struct Ctl {
        static const ::rt::Symbol& ODCSC_MQRYSUB() { return "ODCSC_MQRYSUB"_sym; }
        static const ::rt::Symbol& ODCMQRYSUB() { return "ODCMQRYSUB"_sym; }
        static const ::rt::Symbol& ODCSC_MQUERY() { return "ODCSC_MQUERY"_sym; }
        static const ::rt::Symbol& ODCMQUERY() { return "ODCMQUERY"_sym; }
    };

    struct Msg;
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::RQUERYBROWSER> : ::names::RQUERYBROWSER {};
template <>
struct rt::ClassNames<::RQUERYWINDOW> : ::names::RQUERYWINDOW {};
template <>
struct rt::ClassNames<::RQUERYDTLWIN> : ::names::RQUERYDTLWIN {};

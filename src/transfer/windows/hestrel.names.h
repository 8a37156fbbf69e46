// Written by cmake/declared_classes.py from src/transfer/windows/hestrel.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace transfer {
class HESTRELEXPORTTXTSALES;
class HESTRELEXPORTTXTMASTER;
class HESTRELMAINMENU;
class HESTRELSALEMAINMENU;
}  // namespace transfer

namespace names::transfer {

// HESTRELEXPORTTXTSALES: its members.
struct HESTRELEXPORTTXTSALES {
    struct Msg {
        static const ::rt::Symbol& DATEFROM() { return "DATEFROM"_sym; }
        static const ::rt::Symbol& DATEUPTO() { return "DATEUPTO"_sym; }
        static const ::rt::Symbol& MGARRAY() { return "MGARRAY"_sym; }
        static const ::rt::Symbol& MGRNGARRAY() { return "MGRNGARRAY"_sym; }
        static const ::rt::Symbol& MGLIST() { return "MGLIST"_sym; }
        static const ::rt::Symbol& PATH() { return "PATH"_sym; }
        static const ::rt::Symbol& STKCODE() { return "STKCODE"_sym; }
        static const ::rt::Symbol& MPACKAGE() { return "MPACKAGE"_sym; }
        static const ::rt::Symbol& MSCHEME() { return "MSCHEME"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
        static const ::rt::Symbol& PBGROUPLIST() { return "PBGROUPLIST"_sym; }
        static const ::rt::Symbol& EXPORTTRANSACTION() { return "EXPORTTRANSACTION"_sym; }
        static const ::rt::Symbol& EXPORTSCHEME() { return "EXPORTSCHEME"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// HESTRELEXPORTTXTMASTER: its members.
struct HESTRELEXPORTTXTMASTER {
    struct Msg {
        static const ::rt::Symbol& DATEFROM() { return "DATEFROM"_sym; }
        static const ::rt::Symbol& DATEUPTO() { return "DATEUPTO"_sym; }
        static const ::rt::Symbol& MGARRAY() { return "MGARRAY"_sym; }
        static const ::rt::Symbol& MGRNGARRAY() { return "MGRNGARRAY"_sym; }
        static const ::rt::Symbol& MGLIST() { return "MGLIST"_sym; }
        static const ::rt::Symbol& PATH() { return "PATH"_sym; }
        static const ::rt::Symbol& STKCODE() { return "STKCODE"_sym; }
        static const ::rt::Symbol& LRURAL() { return "LRURAL"_sym; }
        static const ::rt::Symbol& MPACKAGE() { return "MPACKAGE"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
        static const ::rt::Symbol& EXPORTMASTERDATA() { return "EXPORTMASTERDATA"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// HESTRELMAINMENU: its members, its menu items' numbers.
struct HESTRELMAINMENU {
    struct Msg {
        static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
    };

    struct Ids {
        static constexpr int HESTRELEXPORTTXTMASTER = 10386;
        static constexpr int HESTRELEXPORTTXTSALES = 10387;
        static constexpr int HESTRELEXPORTTXTSCHEME = 10388;
        static constexpr int EMAILWIN = 10390;
        static constexpr int EVENT_NAME = 10391;
        static constexpr int WINDOWCASCADE = 10395;
        static constexpr int WINDOWTILEHORIZONTAL = 10396;
        static constexpr int WINDOWTILEVERTICAL = 10397;
        static constexpr int CLOSEALLWINDOW = 10399;
        static constexpr int ENDWINDOW = 10401;
        static constexpr int EXIT_NO = 10402;
    };

    struct Fld;
    struct Ctl;
    struct Var;
    struct Tag;
};

// HESTRELSALEMAINMENU: its members.
struct HESTRELSALEMAINMENU {
    struct Msg {
        static const ::rt::Symbol& MPACKAGE() { return "MPACKAGE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::transfer

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::transfer::HESTRELEXPORTTXTSALES> : ::names::transfer::HESTRELEXPORTTXTSALES {};
template <>
struct rt::ClassNames<::transfer::HESTRELEXPORTTXTMASTER> : ::names::transfer::HESTRELEXPORTTXTMASTER {};
template <>
struct rt::ClassNames<::transfer::HESTRELMAINMENU> : ::names::transfer::HESTRELMAINMENU {};
template <>
struct rt::ClassNames<::transfer::HESTRELSALEMAINMENU> : ::names::transfer::HESTRELSALEMAINMENU {};

// Written by cmake/declared_classes.py from src/trade/windows/entrydialogs/schemewins.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class LOTRATEWINDOW;
class FREESCHEMEWINDOW;

namespace names {

// LOTRATEWINDOW: its members, its controls.
struct LOTRATEWINDOW {
    struct Msg {
        static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& CALCLOTRATE() { return "CALCLOTRATE"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCFIXEDTEXT1() { return "ODCFIXEDTEXT1"_sym; }
        static const ::rt::Symbol& ODCMRATE() { return "ODCMRATE"_sym; }
        static const ::rt::Symbol& ODCMLOTQTY() { return "ODCMLOTQTY"_sym; }
        static const ::rt::Symbol& ODCMLOTFRQTY() { return "ODCMLOTFRQTY"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT2() { return "ODCFIXEDTEXT2"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT3() { return "ODCFIXEDTEXT3"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT4() { return "ODCFIXEDTEXT4"_sym; }
        static const ::rt::Symbol& ODCMLOTRATE() { return "ODCMLOTRATE"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// FREESCHEMEWINDOW: its members, its controls.
struct FREESCHEMEWINDOW {
    struct Msg {
        static const ::rt::Symbol& NFLAG() { return "NFLAG"_sym; }
        static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
        static const ::rt::Symbol& BOXSIZE() { return "BOXSIZE"_sym; }
        static const ::rt::Symbol& BCQTYCTRL() { return "BCQTYCTRL"_sym; }
        static const ::rt::Symbol& LCQTYCTRL() { return "LCQTYCTRL"_sym; }
        static const ::rt::Symbol& BFQTYCTRL() { return "BFQTYCTRL"_sym; }
        static const ::rt::Symbol& LFQTYCTRL() { return "LFQTYCTRL"_sym; }
        static const ::rt::Symbol& SCHBASEQTYCTRL() { return "SCHBASEQTYCTRL"_sym; }
        static const ::rt::Symbol& SCHFREEQTYCTRL() { return "SCHFREEQTYCTRL"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& ASSIGNCONTROL() { return "ASSIGNCONTROL"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
        static const ::rt::Symbol& UPDATECONTROL() { return "UPDATECONTROL"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMSCHBASEQTY() { return "ODCMSCHBASEQTY"_sym; }
        static const ::rt::Symbol& ODCMSCHFREEQTY() { return "ODCMSCHFREEQTY"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
        static const ::rt::Symbol& ODCMBOXQTY() { return "ODCMBOXQTY"_sym; }
        static const ::rt::Symbol& ODCMLOOSEQTY() { return "ODCMLOOSEQTY"_sym; }
        static const ::rt::Symbol& ODCTXTQTY() { return "ODCTXTQTY"_sym; }
        static const ::rt::Symbol& ODCTXTSCHEME() { return "ODCTXTSCHEME"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::LOTRATEWINDOW> : ::names::LOTRATEWINDOW {};
template <>
struct rt::ClassNames<::FREESCHEMEWINDOW> : ::names::FREESCHEMEWINDOW {};

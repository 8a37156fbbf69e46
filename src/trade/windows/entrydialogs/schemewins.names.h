// Written by cmake/declared_classes.py from src/trade/windows/entrydialogs/schemewins.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "trade/windows/entrydialogs/schemewins.h"

// LOTRATEWINDOW: its members, its controls.
struct LOTRATEWINDOW::Msg {
    static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& CALCLOTRATE() { return "CALCLOTRATE"_sym; }
};

struct LOTRATEWINDOW::Ctl {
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

// FREESCHEMEWINDOW: its members, its controls.
struct FREESCHEMEWINDOW::Msg {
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

struct FREESCHEMEWINDOW::Ctl {
    static const ::rt::Symbol& ODCMSCHBASEQTY() { return "ODCMSCHBASEQTY"_sym; }
    static const ::rt::Symbol& ODCMSCHFREEQTY() { return "ODCMSCHFREEQTY"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
    static const ::rt::Symbol& ODCMBOXQTY() { return "ODCMBOXQTY"_sym; }
    static const ::rt::Symbol& ODCMLOOSEQTY() { return "ODCMLOOSEQTY"_sym; }
    static const ::rt::Symbol& ODCTXTQTY() { return "ODCTXTQTY"_sym; }
    static const ::rt::Symbol& ODCTXTSCHEME() { return "ODCTXTSCHEME"_sym; }
};

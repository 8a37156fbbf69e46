// Written by cmake/declared_classes.py from src/trade/windows/taxcalcwin.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "trade/windows/taxcalcwin.h"

// TAXCALCWINDOW: its members, its controls.
struct TAXCALCWINDOW::Msg {
    static const ::rt::Symbol& OHDR() { return "OHDR"_sym; }
    static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& INITSITAXLIST() { return "INITSITAXLIST"_sym; }
    static const ::rt::Symbol& INITPITAXLIST() { return "INITPITAXLIST"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& RESIZEBROWSER() { return "RESIZEBROWSER"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
};

struct TAXCALCWINDOW::Ctl {
    static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
    static const ::rt::Symbol& ODCTXTFOOTER() { return "ODCTXTFOOTER"_sym; }
    static const ::rt::Symbol& ODCTAXBREAKUPBROWSER() { return "ODCTAXBREAKUPBROWSER"_sym; }
    static const ::rt::Symbol& ODCTXTCDACAMT() { return "ODCTXTCDACAMT"_sym; }
};

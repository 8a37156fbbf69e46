// Written by cmake/declared_classes.py from src/trade/windows/productmasters/schedulemaster.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "trade/windows/productmasters/schedulemaster.h"

// SCH1BROWSER: its members.
struct SCH1BROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
};

// SCH1WIN: its members, its controls.
struct SCH1WIN::Msg {
    static const ::rt::Symbol& GLOBALSRE() { return "GLOBALSRE"_sym; }
};

struct SCH1WIN::Ctl {
    static const ::rt::Symbol& ODCMSCCODE() { return "ODCMSCCODE"_sym; }
    static const ::rt::Symbol& ODCMDESC() { return "ODCMDESC"_sym; }
    static const ::rt::Symbol& ODCSC_DESCRIPTION() { return "ODCSC_DESCRIPTION"_sym; }
    static const ::rt::Symbol& ODCSC_CODE() { return "ODCSC_CODE"_sym; }
};

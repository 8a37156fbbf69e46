// Written by cmake/declared_classes.py from src/reports/windows/gridprint.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "reports/windows/gridprint.h"

// TBBROWSERPRINT: its members.
struct TBBROWSERPRINT::Msg {
    static const ::rt::Symbol& PRINTABLECOLS() { return "PRINTABLECOLS"_sym; }
    static const ::rt::Symbol& LPRINTSNO() { return "LPRINTSNO"_sym; }
    static const ::rt::Symbol& LGOTOP() { return "LGOTOP"_sym; }
    static const ::rt::Symbol& OTBBROWSER() { return "OTBBROWSER"_sym; }
    static const ::rt::Symbol& NCOLS() { return "NCOLS"_sym; }
    static const ::rt::Symbol& ACOLS() { return "ACOLS"_sym; }
    static const ::rt::Symbol& ACONDITIONS() { return "ACONDITIONS"_sym; }
    static const ::rt::Symbol& ACONDLINES() { return "ACONDLINES"_sym; }
    static const ::rt::Symbol& LTOTAL() { return "LTOTAL"_sym; }
    static const ::rt::Symbol& TOTCOND() { return "TOTCOND"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SETFONT() { return "SETFONT"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
    static const ::rt::Symbol& START() { return "START"_sym; }
    static const ::rt::Symbol& DRAWWINDOW() { return "DRAWWINDOW"_sym; }
    static const ::rt::Symbol& DEFINECOLUMNS() { return "DEFINECOLUMNS"_sym; }
    static const ::rt::Symbol& INITPRINTABLECOLS() { return "INITPRINTABLECOLS"_sym; }
    static const ::rt::Symbol& SELECTCOLUMNS() { return "SELECTCOLUMNS"_sym; }
    static const ::rt::Symbol& SETCONDITIONS() { return "SETCONDITIONS"_sym; }
    static const ::rt::Symbol& PRINTHEADLINE() { return "PRINTHEADLINE"_sym; }
    static const ::rt::Symbol& CHECKCONDITION() { return "CHECKCONDITION"_sym; }
    static const ::rt::Symbol& ADDCONDITIONS() { return "ADDCONDITIONS"_sym; }
};

// Written by cmake/declared_classes.py from src/admin/dbutil/windows/utilitywin.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/dbutil/windows/utilitywin.h"
#include "platform/runtime/symbol.h"

// UTILITYWINDOW: its members, its controls.
struct UTILITYWINDOW::Msg {
    static const ::rt::Symbol& OSERVER() { return "OSERVER"_sym; }
    static const ::rt::Symbol& LFLAG() { return "LFLAG"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
};

struct UTILITYWINDOW::Ctl {
    static const ::rt::Symbol& ODCFILENAME() { return "ODCFILENAME"_sym; }
    static const ::rt::Symbol& ODCFIELDLIST() { return "ODCFIELDLIST"_sym; }
    static const ::rt::Symbol& ODCREPLACEWITH() { return "ODCREPLACEWITH"_sym; }
    static const ::rt::Symbol& ODCFORCONDITION() { return "ODCFORCONDITION"_sym; }
    static const ::rt::Symbol& ODCWHILECONDITION() { return "ODCWHILECONDITION"_sym; }
    static const ::rt::Symbol& ODCSCOPECONDITION() { return "ODCSCOPECONDITION"_sym; }
    static const ::rt::Symbol& ODCNEXTREC() { return "ODCNEXTREC"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
    static const ::rt::Symbol& ODCTXTFILENAME() { return "ODCTXTFILENAME"_sym; }
    static const ::rt::Symbol& ODCTXTCOPYFILE() { return "ODCTXTCOPYFILE"_sym; }
    static const ::rt::Symbol& ODCTXTFORCONDITION() { return "ODCTXTFORCONDITION"_sym; }
    static const ::rt::Symbol& ODCTXTWHILECONDITION() { return "ODCTXTWHILECONDITION"_sym; }
    static const ::rt::Symbol& ODCTXTSCOPE() { return "ODCTXTSCOPE"_sym; }
    static const ::rt::Symbol& ODCTXTWITH() { return "ODCTXTWITH"_sym; }
};

// Written by cmake/declared_classes.py from src/admin/dbutil/windows/runwindow.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/dbutil/windows/runwindow.h"
#include "platform/runtime/symbol.h"

// RUNWINDOW: its members, its controls.
struct RUNWINDOW::Msg {
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
};

struct RUNWINDOW::Ctl {
    static const ::rt::Symbol& ODCRUNCOMMAND() { return "ODCRUNCOMMAND"_sym; }
    static const ::rt::Symbol& ODCFIXEDTEXT1() { return "ODCFIXEDTEXT1"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
    static const ::rt::Symbol& ODCOUTPUT() { return "ODCOUTPUT"_sym; }
};

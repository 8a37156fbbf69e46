// Written by cmake/declared_classes.py from src/admin/dbutil/windows/setcommands.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/dbutil/windows/setcommands.h"
#include "platform/runtime/symbol.h"

// SETCOMMANDSWINDOW: its members, its controls.
struct SETCOMMANDSWINDOW::Msg {
    static const ::rt::Symbol& CFLAG() { return "CFLAG"_sym; }
    static const ::rt::Symbol& OTREEITEM() { return "OTREEITEM"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
};

struct SETCOMMANDSWINDOW::Ctl {
    static const ::rt::Symbol& ODCTAGNAME() { return "ODCTAGNAME"_sym; }
    static const ::rt::Symbol& ODCRELATIONWITH() { return "ODCRELATIONWITH"_sym; }
    static const ::rt::Symbol& ODCEXPRESSION() { return "ODCEXPRESSION"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
    static const ::rt::Symbol& ODCTXTTAG_NAME() { return "ODCTXTTAG_NAME"_sym; }
    static const ::rt::Symbol& ODCTXTEXPRESSION() { return "ODCTXTEXPRESSION"_sym; }
    static const ::rt::Symbol& ODCTXTRELSTRING() { return "ODCTXTRELSTRING"_sym; }
};

// Written by cmake/declared_classes.py from src/admin/dbutil/windows/datastru.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/dbutil/windows/datastru.h"
#include "platform/runtime/symbol.h"

// DATASTRUWINDOW: its members, its controls.
struct DATASTRUWINDOW::Msg {
    static const ::rt::Symbol& ASTRU() { return "ASTRU"_sym; }
    static const ::rt::Symbol& ACOL() { return "ACOL"_sym; }
    static const ::rt::Symbol& ADATA() { return "ADATA"_sym; }
    static const ::rt::Symbol& OARRAYSERVER() { return "OARRAYSERVER"_sym; }
    static const ::rt::Symbol& MFILENAME() { return "MFILENAME"_sym; }
    static const ::rt::Symbol& CELLEDIT() { return "CELLEDIT"_sym; }
    static const ::rt::Symbol& ONINSERT() { return "ONINSERT"_sym; }
    static const ::rt::Symbol& ONDELETE() { return "ONDELETE"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
};

struct DATASTRUWINDOW::Ctl {
    static const ::rt::Symbol& ODCSTRUCTUREBROWSER() { return "ODCSTRUCTUREBROWSER"_sym; }
    static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
};

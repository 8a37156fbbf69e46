// Written by cmake/declared_classes.py from src/exchange/windows/packages.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/packages.h"
#include "platform/runtime/symbol.h"

// EXPIMPARRSERVER: its members.
struct EXPIMPARRSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// EXPIMPBROWSER: its members.
struct EXPIMPBROWSER::Msg {
    static const ::rt::Symbol& FILEMAPTBL() { return "FILEMAPTBL"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& CREATEPACKARR() { return "CREATEPACKARR"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
};

// EXPIMPWINDOW: its members, its controls.
struct EXPIMPWINDOW::Msg {
    static const ::rt::Symbol& FILEMAPTBL() { return "FILEMAPTBL"_sym; }
    static const ::rt::Symbol& TBVALID_MPACKID() { return "TBVALID_MPACKID"_sym; }
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
};

struct EXPIMPWINDOW::Ctl {
    static const ::rt::Symbol& ODCSC_MPACKID() { return "ODCSC_MPACKID"_sym; }
    static const ::rt::Symbol& ODCMPACKID() { return "ODCMPACKID"_sym; }
    static const ::rt::Symbol& ODCEXPIMPDTLBROWSER() { return "ODCEXPIMPDTLBROWSER"_sym; }
};

// EXPIMPDTLWINDOW: its members, its controls.
struct EXPIMPDTLWINDOW::Msg {
    static const ::rt::Symbol& TMPIMPFILE() { return "TMPIMPFILE"_sym; }
    static const ::rt::Symbol& TMPEXPFILE() { return "TMPEXPFILE"_sym; }
    static const ::rt::Symbol& TBSLEVALID_MIMPFILE() { return "TBSLEVALID_MIMPFILE"_sym; }
    static const ::rt::Symbol& TBSLEVALID_MEXPFILE() { return "TBSLEVALID_MEXPFILE"_sym; }
    static const ::rt::Symbol& TBVALID_MIMPFIELD() { return "TBVALID_MIMPFIELD"_sym; }
};

struct EXPIMPDTLWINDOW::Ctl {
    static const ::rt::Symbol& ODCSC_MIMPFILE() { return "ODCSC_MIMPFILE"_sym; }
    static const ::rt::Symbol& ODCMIMPFILE() { return "ODCMIMPFILE"_sym; }
    static const ::rt::Symbol& ODCSC_MIMPFIELD() { return "ODCSC_MIMPFIELD"_sym; }
    static const ::rt::Symbol& ODCMIMPFIELD() { return "ODCMIMPFIELD"_sym; }
    static const ::rt::Symbol& ODCSC_MEXPFILE() { return "ODCSC_MEXPFILE"_sym; }
    static const ::rt::Symbol& ODCMEXPFILE() { return "ODCMEXPFILE"_sym; }
    static const ::rt::Symbol& ODCSC_MEXPFIELD() { return "ODCSC_MEXPFIELD"_sym; }
    static const ::rt::Symbol& ODCMEXPFIELD() { return "ODCMEXPFIELD"_sym; }
    static const ::rt::Symbol& ODCSC_MEXPBLOCK() { return "ODCSC_MEXPBLOCK"_sym; }
    static const ::rt::Symbol& ODCMEXPBLOCK() { return "ODCMEXPBLOCK"_sym; }
};

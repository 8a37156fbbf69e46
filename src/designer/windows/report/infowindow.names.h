// Written by cmake/declared_classes.py from src/designer/windows/report/infowindow.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "designer/windows/report/infowindow.h"
#include "platform/runtime/symbol.h"

// INFOWINDOW: its members, its controls.
struct INFOWINDOW::Msg {
    static const ::rt::Symbol& OWNERWINDOW() { return "OWNERWINDOW"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& NEWSIZE() { return "NEWSIZE"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
    static const ::rt::Symbol& MLEINFORMATION() { return "MLEINFORMATION"_sym; }
    static const ::rt::Symbol& REQUIRELIST() { return "REQUIRELIST"_sym; }
};

struct INFOWINDOW::Ctl {
    static const ::rt::Symbol& ODCMLEINFORMATION() { return "ODCMLEINFORMATION"_sym; }
    static const ::rt::Symbol& ODCGRPINFO() { return "ODCGRPINFO"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
    static const ::rt::Symbol& ODCREQUIRELIST() { return "ODCREQUIRELIST"_sym; }
};

// REPMULTILINEEDIT: its members.
struct REPMULTILINEEDIT::Msg {
    static const ::rt::Symbol& NCURPOS() { return "NCURPOS"_sym; }
    static const ::rt::Symbol& INSERT() { return "INSERT"_sym; }
    static const ::rt::Symbol& LIST() { return "LIST"_sym; }
    static const ::rt::Symbol& __CURPOS() { return "__CURPOS"_sym; }
};

// LISTWINDOW: its members, its controls.
struct LISTWINDOW::Msg {
    static const ::rt::Symbol& OEDIT() { return "OEDIT"_sym; }
    static const ::rt::Symbol& KEYENTER() { return "KEYENTER"_sym; }
    static const ::rt::Symbol& KEYESC() { return "KEYESC"_sym; }
};

struct LISTWINDOW::Ctl {
    static const ::rt::Symbol& ODCMLISTBOX() { return "ODCMLISTBOX"_sym; }
};

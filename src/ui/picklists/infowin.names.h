// Written by cmake/declared_classes.py from src/ui/picklists/infowin.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/picklists/infowin.h"

// INFORMATIONWINDOW: its members, its controls.
struct ui::INFORMATIONWINDOW::Msg {
    static const ::rt::Symbol& OWNERWINDOW() { return "OWNERWINDOW"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
    static const ::rt::Symbol& SETDOSFONT() { return "SETDOSFONT"_sym; }
};

struct ui::INFORMATIONWINDOW::Ctl {
    static const ::rt::Symbol& ODCMLEINFORMATION() { return "ODCMLEINFORMATION"_sym; }
    static const ::rt::Symbol& ODCGRPINFO() { return "ODCGRPINFO"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
};

// TAXDETAILWINDOW: its members, its controls.
struct ui::TAXDETAILWINDOW::Msg {
    static const ::rt::Symbol& NOOFLINES() { return "NOOFLINES"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
};

struct ui::TAXDETAILWINDOW::Ctl {
    static const ::rt::Symbol& ODCTAXTYPEDESC() { return "ODCTAXTYPEDESC"_sym; }
};

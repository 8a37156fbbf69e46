// Written by cmake/declared_classes.py from src/ui/controls/listedit.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/controls/listedit.h"

// TBLISTSLE: its members.
struct ui::TBLISTSLE::Msg {
    static const ::rt::Symbol& CREATETABLE() { return "CREATETABLE"_sym; }
    static const ::rt::Symbol& FILLUSING() { return "FILLUSING"_sym; }
    static const ::rt::Symbol& SETTOOLTIP() { return "SETTOOLTIP"_sym; }
    static const ::rt::Symbol& OPENWINDOW() { return "OPENWINDOW"_sym; }
    static const ::rt::Symbol& ACHOICES() { return "ACHOICES"_sym; }
    static const ::rt::Symbol& LISTSIZE() { return "LISTSIZE"_sym; }
};

// TBLISTWINDOW: its members, its controls.
struct ui::TBLISTWINDOW::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& LISTBOXCLICK() { return "LISTBOXCLICK"_sym; }
    static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
};

struct ui::TBLISTWINDOW::Ctl {
    static const ::rt::Symbol& ODCCHOICELIST() { return "ODCCHOICELIST"_sym; }
};

// TBSELECTIONPUSHBUTTON1: its members.
struct ui::TBSELECTIONPUSHBUTTON1::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& CREATEARRAY() { return "CREATEARRAY"_sym; }
    static const ::rt::Symbol& GETSELECTION() { return "GETSELECTION"_sym; }
    static const ::rt::Symbol& NROWS() { return "NROWS"_sym; }
    static const ::rt::Symbol& NCOLS() { return "NCOLS"_sym; }
    static const ::rt::Symbol& ORIGINSELWIN() { return "ORIGINSELWIN"_sym; }
    static const ::rt::Symbol& CLEARSELECTION() { return "CLEARSELECTION"_sym; }
    static const ::rt::Symbol& LASTSELECTION() { return "LASTSELECTION"_sym; }
};

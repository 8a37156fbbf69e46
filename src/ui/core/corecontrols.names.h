// Written by cmake/declared_classes.py from src/ui/core/corecontrols.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/core/corecontrols.h"

// TBCOMBOBOXCOMPARISON: its members.
struct ui::TBCOMBOBOXCOMPARISON::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
    static const ::rt::Symbol& NOT() { return "NOT"_sym; }
    static const ::rt::Symbol& VALUEN() { return "VALUEN"_sym; }
    static const ::rt::Symbol& FILTERSTRING() { return "FILTERSTRING"_sym; }
    static const ::rt::Symbol& VALUEC() { return "VALUEC"_sym; }
    static const ::rt::Symbol& VALUED() { return "VALUED"_sym; }
    static const ::rt::Symbol& VALUEL() { return "VALUEL"_sym; }
};

// DISCTYPECOMBOBOX: its members.
struct ui::DISCTYPECOMBOBOX::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// SELECTIONLISTBOX: its members.
struct ui::SELECTIONLISTBOX::Msg {
    static const ::rt::Symbol& INITIALSELECTED() { return "INITIALSELECTED"_sym; }
    static const ::rt::Symbol& LSENDSELECTITEM() { return "LSENDSELECTITEM"_sym; }
    static const ::rt::Symbol& LSENDDESELECTITEM() { return "LSENDDESELECTITEM"_sym; }
    static const ::rt::Symbol& LSENDCHANGESELECTED() { return "LSENDCHANGESELECTED"_sym; }
    static const ::rt::Symbol& SELECTIONCHR() { return "SELECTIONCHR"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& ADDITEM() { return "ADDITEM"_sym; }
    static const ::rt::Symbol& SELECTITEM() { return "SELECTITEM"_sym; }
    static const ::rt::Symbol& DESELECTITEM() { return "DESELECTITEM"_sym; }
    static const ::rt::Symbol& SETITEM() { return "SETITEM"_sym; }
    static const ::rt::Symbol& ISSELECTEDCHR() { return "ISSELECTEDCHR"_sym; }
    static const ::rt::Symbol& CHANGESELECTED() { return "CHANGESELECTED"_sym; }
};

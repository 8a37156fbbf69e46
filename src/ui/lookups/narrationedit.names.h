// Written by cmake/declared_classes.py from src/ui/lookups/narrationedit.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/lookups/narrationedit.h"

// TBNARRATIONEDIT: its members.
struct ui::TBNARRATIONEDIT::Msg {
    static const ::rt::Symbol& ONARRATIONBROWSER() { return "ONARRATIONBROWSER"_sym; }
    static const ::rt::Symbol& CREATETABLE() { return "CREATETABLE"_sym; }
    static const ::rt::Symbol& OPENTABLE() { return "OPENTABLE"_sym; }
    static const ::rt::Symbol& GETBUTTONAREA() { return "GETBUTTONAREA"_sym; }
    static const ::rt::Symbol& DRAWBUTTON() { return "DRAWBUTTON"_sym; }
};

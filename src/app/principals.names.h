// Written by cmake/declared_classes.py from src/app/principals.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "app/principals.h"
#include "platform/runtime/symbol.h"

// PCOMPANYBROWSER: its members.
struct PCOMPANYBROWSER::Msg {
    static const ::rt::Symbol& PREVPCOMP() { return "PREVPCOMP"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    static const ::rt::Symbol& TBSELECT() { return "TBSELECT"_sym; }
    static const ::rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
    static const ::rt::Symbol& SVERIFY() { return "SVERIFY"_sym; }
};

// PCOMPANYSELECTIONBROWSER: its members.
struct PCOMPANYSELECTIONBROWSER::Msg {
    static const ::rt::Symbol& PREVPCOMP() { return "PREVPCOMP"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
};

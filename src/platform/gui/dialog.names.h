// Written by cmake/declared_classes.py from src/platform/gui/dialog.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/gui/dialog.h"
#include "platform/runtime/symbol.h"

// DIALOGWINDOW: its members.
struct gui::DIALOGWINDOW::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& ENDDIALOG() { return "ENDDIALOG"_sym; }
    static const ::rt::Symbol& RADIOGROUPS() { return "RADIOGROUPS"_sym; }
    static const ::rt::Symbol& ISMODAL() { return "ISMODAL"_sym; }
};

// Written by cmake/declared_classes.py from src/platform/gui/app.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/gui/app.h"
#include "platform/runtime/symbol.h"

// APP: its members.
struct gui::APP::Msg {
    static const ::rt::Symbol& EXEC() { return "EXEC"_sym; }
    static const ::rt::Symbol& QUIT() { return "QUIT"_sym; }
    static const ::rt::Symbol& DIALOGWINDOW() { return "DIALOGWINDOW"_sym; }
    static const ::rt::Symbol& SETDIALOGWINDOW() { return "SETDIALOGWINDOW"_sym; }
};

// Written by cmake/declared_classes.py from src/platform/gui/edit.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/gui/edit.h"
#include "platform/runtime/symbol.h"

// EDIT: its members.
struct gui::EDIT::Msg {
    static const ::rt::Symbol& PICTURE() { return "PICTURE"_sym; }
    static const ::rt::Symbol& READONLY() { return "READONLY"_sym; }
    static const ::rt::Symbol& FOCUSSELECT() { return "FOCUSSELECT"_sym; }
    static const ::rt::Symbol& SCROLLMODE() { return "SCROLLMODE"_sym; }
    static const ::rt::Symbol& SELECTION() { return "SELECTION"_sym; }
    static const ::rt::Symbol& CARETPOSITION() { return "CARETPOSITION"_sym; }
    static const ::rt::Symbol& TRAILINGBUTTON() { return "TRAILINGBUTTON"_sym; }
    static const ::rt::Symbol& TRAILINGCAPTION() { return "TRAILINGCAPTION"_sym; }
    static const ::rt::Symbol& SELECTALL() { return "SELECTALL"_sym; }
};

// RICHEDIT: its members.
struct gui::RICHEDIT::Msg {
    static const ::rt::Symbol& BACKGROUNDCOLOR() { return "BACKGROUNDCOLOR"_sym; }
};

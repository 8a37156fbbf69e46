// Written by cmake/declared_classes.py from src/platform/gui/shell.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/gui/shell.h"
#include "platform/runtime/symbol.h"

// STATUSBARITEM: its members.
struct gui::STATUSBARITEM::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& NAMESYM() { return "NAMESYM"_sym; }
    static const ::rt::Symbol& WIDTH() { return "WIDTH"_sym; }
    static const ::rt::Symbol& STYLE() { return "STYLE"_sym; }
};

// STATUSBAR: its members.
struct gui::STATUSBAR::Msg {
    static const ::rt::Symbol& ADDITEM() { return "ADDITEM"_sym; }
    static const ::rt::Symbol& SETTEXT() { return "SETTEXT"_sym; }
    static const ::rt::Symbol& GETTEXT() { return "GETTEXT"_sym; }
    static const ::rt::Symbol& SETMESSAGE() { return "SETMESSAGE"_sym; }
    static const ::rt::Symbol& DISPLAYTIME() { return "DISPLAYTIME"_sym; }
    static const ::rt::Symbol& DISPLAYKEYBOARD() { return "DISPLAYKEYBOARD"_sym; }
};

// SHELLWINDOW: its members.
struct gui::SHELLWINDOW::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    static const ::rt::Symbol& STATUSMESSAGE() { return "STATUSMESSAGE"_sym; }
    static const ::rt::Symbol& GETALLCHILDREN() { return "GETALLCHILDREN"_sym; }
    static const ::rt::Symbol& CLOSEALLCHILDREN() { return "CLOSEALLCHILDREN"_sym; }
    static const ::rt::Symbol& ARRANGECHILDREN() { return "ARRANGECHILDREN"_sym; }
    static const ::rt::Symbol& ADDTRAYICON() { return "ADDTRAYICON"_sym; }
    static const ::rt::Symbol& SHOWBALLOONTRAYTIP() { return "SHOWBALLOONTRAYTIP"_sym; }
    static const ::rt::Symbol& ENABLESTATUSBAR() { return "ENABLESTATUSBAR"_sym; }
    static const ::rt::Symbol& STATUSBAR() { return "STATUSBAR"_sym; }
    static const ::rt::Symbol& ACTIVECHILD() { return "ACTIVECHILD"_sym; }
};

// SPLITWINDOW: its members.
struct gui::SPLITWINDOW::Msg {
    static const ::rt::Symbol& SETPANE() { return "SETPANE"_sym; }
};

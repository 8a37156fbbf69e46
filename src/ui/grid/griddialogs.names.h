// Written by cmake/declared_classes.py from src/ui/grid/griddialogs.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/grid/griddialogs.h"

// BROWSERSEARCHWINDOW: its members.
struct ui::BROWSERSEARCHWINDOW::Msg {
    static const ::rt::Symbol& OTBBROWSER() { return "OTBBROWSER"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
    static const ::rt::Symbol& SETVALUE() { return "SETVALUE"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
};

// BROWSERORDERWINDOW: its members.
struct ui::BROWSERORDERWINDOW::Msg {
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
};

// BROWSERFILTERWINDOW: its members.
struct ui::BROWSERFILTERWINDOW::Msg {
    static const ::rt::Symbol& OTBBROWSER() { return "OTBBROWSER"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
    static const ::rt::Symbol& PREPCONDITION() { return "PREPCONDITION"_sym; }
};

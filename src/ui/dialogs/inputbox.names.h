// Written by cmake/declared_classes.py from src/ui/dialogs/inputbox.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/dialogs/inputbox.h"

// INPUTBOX: its members, its controls.
struct ui::INPUTBOX::Msg {
    static const ::rt::Symbol& OKPRESSED() { return "OKPRESSED"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
};

struct ui::INPUTBOX::Ctl {
    static const ::rt::Symbol& ODCCONTROL() { return "ODCCONTROL"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    static const ::rt::Symbol& ODCPROMPT() { return "ODCPROMPT"_sym; }
};

// MODIFYBOX: its members, its controls.
struct ui::MODIFYBOX::Msg {
    static const ::rt::Symbol& OKPRESSED() { return "OKPRESSED"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
};

struct ui::MODIFYBOX::Ctl {
    static const ::rt::Symbol& ODCCONTROL() { return "ODCCONTROL"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    static const ::rt::Symbol& ODCCONTROL1() { return "ODCCONTROL1"_sym; }
};

// INPUTBOXCOMBO: its members, its controls.
struct ui::INPUTBOXCOMBO::Msg {
    static const ::rt::Symbol& OKPRESSED() { return "OKPRESSED"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
};

struct ui::INPUTBOXCOMBO::Ctl {
    static const ::rt::Symbol& ODCCTEXT() { return "ODCCTEXT"_sym; }
    static const ::rt::Symbol& ODCCONTROL() { return "ODCCONTROL"_sym; }
    static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
};

// Written by cmake/declared_classes.py from src/ui/dialogs/password.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/dialogs/password.h"

// PASSWORDDIALOG: its members, its controls.
struct ui::PASSWORDDIALOG::Msg {
    static const ::rt::Symbol& PASSWORD1OK() { return "PASSWORD1OK"_sym; }
    static const ::rt::Symbol& PASSWORD2OK() { return "PASSWORD2OK"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& OK() { return "OK"_sym; }
    static const ::rt::Symbol& QUIT() { return "QUIT"_sym; }
};

struct ui::PASSWORDDIALOG::Ctl {
    static const ::rt::Symbol& ODCPROMPT() { return "ODCPROMPT"_sym; }
    static const ::rt::Symbol& ODCMPASSWORD() { return "ODCMPASSWORD"_sym; }
    static const ::rt::Symbol& OCCOK() { return "OCCOK"_sym; }
    static const ::rt::Symbol& OCCQUIT() { return "OCCQUIT"_sym; }
};

// Written by cmake/declared_classes.py from src/ui/dialogs/waitwin.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/dialogs/waitwin.h"

// WAITWINDOW: its members, its controls.
struct ui::WAITWINDOW::Msg {
    static const ::rt::Symbol& OATTECHEDCLASS() { return "OATTECHEDCLASS"_sym; }
    static const ::rt::Symbol& CONTINUE() { return "CONTINUE"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& WAITQUIT() { return "WAITQUIT"_sym; }
};

struct ui::WAITWINDOW::Ctl {
    static const ::rt::Symbol& OCCWAITQUIT() { return "OCCWAITQUIT"_sym; }
    static const ::rt::Symbol& ODCMESSAGE1() { return "ODCMESSAGE1"_sym; }
    static const ::rt::Symbol& ODCWAITMESSAGE() { return "ODCWAITMESSAGE"_sym; }
    static const ::rt::Symbol& ODCMESSAGE2() { return "ODCMESSAGE2"_sym; }
    static const ::rt::Symbol& ODCMESSAGE3() { return "ODCMESSAGE3"_sym; }
};

// Written by cmake/declared_classes.py from src/ui/dialogs/splash.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/dialogs/splash.h"

// SPLASHSCREEN: its members, its controls.
struct ui::SPLASHSCREEN::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& TIMER() { return "TIMER"_sym; }
};

struct ui::SPLASHSCREEN::Ctl {
    static const ::rt::Symbol& ODCSPLASHTEXT() { return "ODCSPLASHTEXT"_sym; }
};

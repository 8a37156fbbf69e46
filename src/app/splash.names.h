// Written by cmake/declared_classes.py from src/app/splash.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "app/splash.h"
#include "platform/runtime/symbol.h"

// MAINSPLASH: its members.
struct MAINSPLASH::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& TIMER() { return "TIMER"_sym; }
    static const ::rt::Symbol& OK() { return "OK"_sym; }
    static const ::rt::Symbol& SHOWVERSION() { return "SHOWVERSION"_sym; }
};

// TBHYPERLINKSUPPORT: its members.
struct TBHYPERLINKSUPPORT::Msg {
    static const ::rt::Symbol& OPENLINK() { return "OPENLINK"_sym; }
};

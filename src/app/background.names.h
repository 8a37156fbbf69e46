// Written by cmake/declared_classes.py from src/app/background.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "app/background.h"
#include "platform/runtime/symbol.h"

// BACKGROUNDWINDOW: its members, its controls.
struct BACKGROUNDWINDOW::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SETBITMAP() { return "SETBITMAP"_sym; }
};

struct BACKGROUNDWINDOW::Ctl {
    static const ::rt::Symbol& ODCBACKGROUNDBITMAP() { return "ODCBACKGROUNDBITMAP"_sym; }
};

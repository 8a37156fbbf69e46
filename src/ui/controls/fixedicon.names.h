// Written by cmake/declared_classes.py from src/ui/controls/fixedicon.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/controls/fixedicon.h"

// TBFIXEDICON: its members.
struct ui::TBFIXEDICON::Msg {
    static const ::rt::Symbol& SETICON() { return "SETICON"_sym; }
};

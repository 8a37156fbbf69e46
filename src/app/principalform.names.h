// Written by cmake/declared_classes.py from src/app/principalform.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "app/principalform.h"
#include "platform/runtime/symbol.h"

// PCOMPANYWINDOW: its members.
struct PCOMPANYWINDOW::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& TBVALID_MPCCODE() { return "TBVALID_MPCCODE"_sym; }
    static const ::rt::Symbol& TBVALID_MPCNAME() { return "TBVALID_MPCNAME"_sym; }
    static const ::rt::Symbol& TBDEL() { return "TBDEL"_sym; }
};

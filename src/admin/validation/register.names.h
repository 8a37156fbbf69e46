// Written by cmake/declared_classes.py from src/admin/validation/register.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/validation/register.h"
#include "platform/runtime/symbol.h"

// CHKRECPTBYINV: its members.
struct CHKRECPTBYINV::Msg {
    static const ::rt::Symbol& CHKRECPTBYINV() { return "CHKRECPTBYINV"_sym; }
};

// Written by cmake/declared_classes.py from src/reports/windows/kn/groupkind.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "reports/windows/kn/groupkind.h"

// LISTOPTION: its members.
struct LISTOPTION::Msg {
    static const ::rt::Symbol& CUSTLISTOPTWINUPDATEPARAM() { return "CUSTLISTOPTWINUPDATEPARAM"_sym; }
    static const ::rt::Symbol& SUPLISTOPTWINUPDATEPARAM() { return "SUPLISTOPTWINUPDATEPARAM"_sym; }
};

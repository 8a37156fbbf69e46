// Written by cmake/declared_classes.py from src/admin/validation/windows/challancheck.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/validation/windows/challancheck.h"
#include "platform/runtime/symbol.h"

// CHLNSTCHECK: its members.
struct validation_windows::CHLNSTCHECK::Msg {
    static const ::rt::Symbol& RECALCPENDINGCHALLAN() { return "RECALCPENDINGCHALLAN"_sym; }
    static const ::rt::Symbol& LUPDATEDTL() { return "LUPDATEDTL"_sym; }
    static const ::rt::Symbol& LUPDATEINV() { return "LUPDATEINV"_sym; }
    static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
};

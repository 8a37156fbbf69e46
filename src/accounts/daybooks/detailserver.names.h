// Written by cmake/declared_classes.py from src/accounts/daybooks/detailserver.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/daybooks/detailserver.h"
#include "platform/runtime/symbol.h"

// DAYBOOKDETAILSERVER: its members.
struct DAYBOOKDETAILSERVER::Msg {
    static const ::rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
    static const ::rt::Symbol& SCHEDULE() { return "SCHEDULE"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& DESCRIPTION() { return "DESCRIPTION"_sym; }
};

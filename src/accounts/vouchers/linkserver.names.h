// Written by cmake/declared_classes.py from src/accounts/vouchers/linkserver.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/vouchers/linkserver.h"
#include "platform/runtime/symbol.h"

// LINKBROWSERSERVER: its members.
struct LINKBROWSERSERVER::Msg {
    static const ::rt::Symbol& GRLEDGER() { return "GRLEDGER"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& LINKDATE() { return "LINKDATE"_sym; }
    static const ::rt::Symbol& LINKPART() { return "LINKPART"_sym; }
};

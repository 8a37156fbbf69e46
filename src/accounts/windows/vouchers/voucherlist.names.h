// Written by cmake/declared_classes.py from src/accounts/windows/vouchers/voucherlist.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/vouchers/voucherlist.h"
#include "platform/runtime/symbol.h"

// VOUCHERBROWSER: its members.
struct VOUCHERBROWSER::Msg {
    static const ::rt::Symbol& DEFAULTVTSERIES() { return "DEFAULTVTSERIES"_sym; }
    static const ::rt::Symbol& OGLPART() { return "OGLPART"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& TBSEARCH() { return "TBSEARCH"_sym; }
    static const ::rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
    static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
};

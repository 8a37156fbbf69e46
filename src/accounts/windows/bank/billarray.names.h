// Written by cmake/declared_classes.py from src/accounts/windows/bank/billarray.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/bank/billarray.h"
#include "platform/runtime/symbol.h"

// BILLARRAYSERVER: its members, its fields.
struct BILLARRAYSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& ABSAMOUNT() { return "ABSAMOUNT"_sym; }
    static const ::rt::Symbol& ABSDUEAMT() { return "ABSDUEAMT"_sym; }
    static const ::rt::Symbol& AMOUNTCRDR() { return "AMOUNTCRDR"_sym; }
    static const ::rt::Symbol& DUEAMTCRDR() { return "DUEAMTCRDR"_sym; }
    static const ::rt::Symbol& DISCAMT() { return "DISCAMT"_sym; }
    static const ::rt::Symbol& PRNBILLNO() { return "PRNBILLNO"_sym; }
    static const ::rt::Symbol& COUNT() { return "COUNT"_sym; }
    static const ::rt::Symbol& BROWSERCOL() { return "BROWSERCOL"_sym; }
};

struct BILLARRAYSERVER::Fld {
    static const ::rt::Symbol& VTSERIES() { return "VTSERIES"_sym; }
    static const ::rt::Symbol& VHNO() { return "VHNO"_sym; }
    static const ::rt::Symbol& ISNO() { return "ISNO"_sym; }
    static const ::rt::Symbol& VHDATE() { return "VHDATE"_sym; }
    static const ::rt::Symbol& DUEAMT() { return "DUEAMT"_sym; }
    static const ::rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
    static const ::rt::Symbol& REFVNO() { return "REFVNO"_sym; }
    static const ::rt::Symbol& CUCODE() { return "CUCODE"_sym; }
    static const ::rt::Symbol& CUNAME() { return "CUNAME"_sym; }
    static const ::rt::Symbol& BILLNO() { return "BILLNO"_sym; }
    static const ::rt::Symbol& AMTRECD() { return "AMTRECD"_sym; }
    static const ::rt::Symbol& REBATE() { return "REBATE"_sym; }
    static const ::rt::Symbol& INTR() { return "INTR"_sym; }
    static const ::rt::Symbol& SELECTED() { return "SELECTED"_sym; }
    static const ::rt::Symbol& DISCOUNT() { return "DISCOUNT"_sym; }
    static const ::rt::Symbol& DUEDATE() { return "DUEDATE"_sym; }
};

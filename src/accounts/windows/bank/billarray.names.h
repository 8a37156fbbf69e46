// Written by cmake/declared_classes.py from src/accounts/windows/bank/billarray.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class BILLARRAYSERVER;

namespace names {

// BILLARRAYSERVER: its members, its fields.
struct BILLARRAYSERVER {
    struct Msg {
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

    struct Fld {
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

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::BILLARRAYSERVER> : ::names::BILLARRAYSERVER {};

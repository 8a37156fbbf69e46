// Written by cmake/declared_classes.py from src/trade/windows/inquiryqx/stockextended.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class STOCKEXTENDEDFILTER;

namespace names {

// STOCKEXTENDEDFILTER: its members.
struct STOCKEXTENDEDFILTER {
    struct Msg {
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
        static const ::rt::Symbol& CHARGEQTY() { return "CHARGEQTY"_sym; }
        static const ::rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
        static const ::rt::Symbol& STAMOUNT() { return "STAMOUNT"_sym; }
        static const ::rt::Symbol& INTQTY1() { return "INTQTY1"_sym; }
        static const ::rt::Symbol& INTQTY2() { return "INTQTY2"_sym; }
        static const ::rt::Symbol& EXPDT() { return "EXPDT"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& RATELOOSE() { return "RATELOOSE"_sym; }
        static const ::rt::Symbol& LOTNO() { return "LOTNO"_sym; }
        static const ::rt::Symbol& MRP() { return "MRP"_sym; }
        static const ::rt::Symbol& SALRT() { return "SALRT"_sym; }
        static const ::rt::Symbol& TPR() { return "TPR"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::STOCKEXTENDEDFILTER> : ::names::STOCKEXTENDEDFILTER {};

// Written by cmake/declared_classes.py from src/tables/common/views/stockviews.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class STOCKEXTENDED;
class STOCKDETAILSERVER;
class C_CNDTLSTOCK;

namespace names {

// STOCKEXTENDED: its members.
struct STOCKEXTENDED {
    struct Msg {
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
        static const ::rt::Symbol& TAXTBL() { return "TAXTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& PACKING() { return "PACKING"_sym; }
        static const ::rt::Symbol& STRIPBASEQTY() { return "STRIPBASEQTY"_sym; }
        static const ::rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
        static const ::rt::Symbol& PROMOAMT() { return "PROMOAMT"_sym; }
        static const ::rt::Symbol& RATELOOSE() { return "RATELOOSE"_sym; }
        static const ::rt::Symbol& LOTNO() { return "LOTNO"_sym; }
        static const ::rt::Symbol& MRP() { return "MRP"_sym; }
        static const ::rt::Symbol& SALRT() { return "SALRT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// STOCKDETAILSERVER: its members.
struct STOCKDETAILSERVER {
    struct Msg {
        static const ::rt::Symbol& CDTBL() { return "CDTBL"_sym; }
        static const ::rt::Symbol& ADJQTY1() { return "ADJQTY1"_sym; }
        static const ::rt::Symbol& ADJQTY2() { return "ADJQTY2"_sym; }
        static const ::rt::Symbol& CURQTY1() { return "CURQTY1"_sym; }
        static const ::rt::Symbol& CURQTY2() { return "CURQTY2"_sym; }
        static const ::rt::Symbol& ACTQTY1() { return "ACTQTY1"_sym; }
        static const ::rt::Symbol& ACTQTY2() { return "ACTQTY2"_sym; }
        static const ::rt::Symbol& GETACTQTY() { return "GETACTQTY"_sym; }
        static const ::rt::Symbol& STRIPTABQTY() { return "STRIPTABQTY"_sym; }
        static const ::rt::Symbol& MADJAMT() { return "MADJAMT"_sym; }
        static const ::rt::Symbol& MHOLDAMT() { return "MHOLDAMT"_sym; }
        static const ::rt::Symbol& CDAMOUNT() { return "CDAMOUNT"_sym; }
        static const ::rt::Symbol& CDINVNO() { return "CDINVNO"_sym; }
        static const ::rt::Symbol& CDINVSSR() { return "CDINVSSR"_sym; }
        static const ::rt::Symbol& CDLESSBY() { return "CDLESSBY"_sym; }
        static const ::rt::Symbol& CDSCHEMEQTY() { return "CDSCHEMEQTY"_sym; }
        static const ::rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// C_CNDTLSTOCK: its members.
struct C_CNDTLSTOCK {
    struct Msg {
        static const ::rt::Symbol& STOCK() { return "STOCK"_sym; }
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
        static const ::rt::Symbol& RATE() { return "RATE"_sym; }
        static const ::rt::Symbol& DISCRT() { return "DISCRT"_sym; }
        static const ::rt::Symbol& DISCTYPE() { return "DISCTYPE"_sym; }
        static const ::rt::Symbol& CDISCBASIS() { return "CDISCBASIS"_sym; }
        static const ::rt::Symbol& EXPIRY() { return "EXPIRY"_sym; }
        static const ::rt::Symbol& STISEQSR() { return "STISEQSR"_sym; }
        static const ::rt::Symbol& TOTQTY1() { return "TOTQTY1"_sym; }
        static const ::rt::Symbol& TOTQTY2() { return "TOTQTY2"_sym; }
        static const ::rt::Symbol& EXPDT() { return "EXPDT"_sym; }
        static const ::rt::Symbol& STRIPTABQTY() { return "STRIPTABQTY"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& CDSCHEMEQTY() { return "CDSCHEMEQTY"_sym; }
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
struct rt::ClassNames<::STOCKEXTENDED> : ::names::STOCKEXTENDED {};
template <>
struct rt::ClassNames<::STOCKDETAILSERVER> : ::names::STOCKDETAILSERVER {};
template <>
struct rt::ClassNames<::C_CNDTLSTOCK> : ::names::C_CNDTLSTOCK {};

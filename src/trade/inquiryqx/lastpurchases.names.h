// Written by cmake/declared_classes.py from src/trade/inquiryqx/lastpurchases.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class LASTPURCHASEDETAIL;
class LASTRCPTARRSERVER;

namespace names {

// LASTPURCHASEDETAIL: its members.
struct LASTPURCHASEDETAIL {
    struct Msg {
        static const ::rt::Symbol& OLDSTOCKTBL() { return "OLDSTOCKTBL"_sym; }
        static const ::rt::Symbol& OLDPKHDRTBL() { return "OLDPKHDRTBL"_sym; }
        static const ::rt::Symbol& OLDPHTBL() { return "OLDPHTBL"_sym; }
        static const ::rt::Symbol& PHTBL() { return "PHTBL"_sym; }
        static const ::rt::Symbol& PKHDRTBL() { return "PKHDRTBL"_sym; }
        static const ::rt::Symbol& STOCKTBL() { return "STOCKTBL"_sym; }
        static const ::rt::Symbol& TAXMSTTBL() { return "TAXMSTTBL"_sym; }
        static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& GETBESTSUPPLIERST() { return "GETBESTSUPPLIERST"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// LASTRCPTARRSERVER: its members, its fields.
struct LASTRCPTARRSERVER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& LRQTY1() { return "LRQTY1"_sym; }
        static const ::rt::Symbol& LRQTY2() { return "LRQTY2"_sym; }
        static const ::rt::Symbol& LRBASEQTY() { return "LRBASEQTY"_sym; }
        static const ::rt::Symbol& LRFREEQTY() { return "LRFREEQTY"_sym; }
        static const ::rt::Symbol& LRBATCH() { return "LRBATCH"_sym; }
        static const ::rt::Symbol& LRDISCRT() { return "LRDISCRT"_sym; }
        static const ::rt::Symbol& LRRATE() { return "LRRATE"_sym; }
        static const ::rt::Symbol& LRMRP() { return "LRMRP"_sym; }
        static const ::rt::Symbol& LRLES() { return "LRLES"_sym; }
        static const ::rt::Symbol& LRNET() { return "LRNET"_sym; }
        static const ::rt::Symbol& LRENTRYNO() { return "LRENTRYNO"_sym; }
        static const ::rt::Symbol& LRDATE() { return "LRDATE"_sym; }
        static const ::rt::Symbol& LRSUPNAME() { return "LRSUPNAME"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::LASTPURCHASEDETAIL> : ::names::LASTPURCHASEDETAIL {};
template <>
struct rt::ClassNames<::LASTRCPTARRSERVER> : ::names::LASTRCPTARRSERVER {};

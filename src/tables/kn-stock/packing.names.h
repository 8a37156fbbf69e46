// Written by cmake/declared_classes.py from src/tables/kn-stock/packing.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Declared at global scope so that the ClassNames specialisations below can name the class while
// it is still incomplete. Inside namespace names the same word means the struct of names, which is
// why the specialisations write ::PACKING.
class PACKING;
class PKHDRDETAIL_PACKING;

namespace names {

// PACKING: its members, its fields, its orders (Tag).
struct PACKING {
    // The accessors and methods of the class, as opposed to stored columns. PHAMOUNT in pkhdr.cpp
    // reads PKAMOUNT through rt::access with this symbol, while it reads stored fields with get.
    struct Msg {
        static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
        // The amount can be negative: quantity 0, free quantity 1.5, rate 10 and box 1 give (0 -
        // 0.5) x 10 = -5.
        static const ::rt::Symbol& PKAMOUNT() { return "PKAMOUNT"_sym; }
        // Differs from the quantity inside PKAMOUNT at the low end: a quantity of -2 gives 0 here,
        // yet -20 as the amount at rate 10.
        static const ::rt::Symbol& PKCHARGEDQTY() { return "PKCHARGEDQTY"_sym; }
        static const ::rt::Symbol& PKRATEDETAIL() { return "PKRATEDETAIL"_sym; }
        static const ::rt::Symbol& CALCITVALUE() { return "CALCITVALUE"_sym; }
        static const ::rt::Symbol& PKBOXLOOSECQTY() { return "PKBOXLOOSECQTY"_sym; }
        static const ::rt::Symbol& PKBOXLOOSEFQTY() { return "PKBOXLOOSEFQTY"_sym; }
        static const ::rt::Symbol& PKDISCOUNTEDAMT() { return "PKDISCOUNTEDAMT"_sym; }
        static const ::rt::Symbol& PKCALCARRAY() { return "PKCALCARRAY"_sym; }
        static const ::rt::Symbol& CHECKDUPLICATEPKISEQNO() { return "CHECKDUPLICATEPKISEQNO"_sym; }
        static const ::rt::Symbol& SEEKSTREC() { return "SEEKSTREC"_sym; }
        static const ::rt::Symbol& PKINVLIST() { return "PKINVLIST"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& PKSERIES() { return "PKSERIES"_sym; }
        static const ::rt::Symbol& PKSEQNO() { return "PKSEQNO"_sym; }
        static const ::rt::Symbol& PKLOCCODE() { return "PKLOCCODE"_sym; }
        static const ::rt::Symbol& PKISEQNO() { return "PKISEQNO"_sym; }
        static const ::rt::Symbol& PKDATE() { return "PKDATE"_sym; }
        static const ::rt::Symbol& PKSTOCKIST() { return "PKSTOCKIST"_sym; }
        static const ::rt::Symbol& PKPDCODE() { return "PKPDCODE"_sym; }
        static const ::rt::Symbol& PKBHNO() { return "PKBHNO"_sym; }
        static const ::rt::Symbol& PKRATE() { return "PKRATE"_sym; }
        static const ::rt::Symbol& PKDISCOUNT() { return "PKDISCOUNT"_sym; }
        static const ::rt::Symbol& PKDISCTPR() { return "PKDISCTPR"_sym; }
        static const ::rt::Symbol& PKDISCTYPE() { return "PKDISCTYPE"_sym; }
        static const ::rt::Symbol& PKSDISCTYP() { return "PKSDISCTYP"_sym; }
        // Ten characters is the longest name a DBF field can carry, so this spelling and
        // PKSDISCTYP must stay exactly as stored.
        static const ::rt::Symbol& PKSDISCOUN() { return "PKSDISCOUN"_sym; }
        static const ::rt::Symbol& PKLOTDISC() { return "PKLOTDISC"_sym; }
        static const ::rt::Symbol& PKQTY() { return "PKQTY"_sym; }
        // Its fraction alone lowers the charge: 12 with 2.04 free charges 12 - 0.04 = 11.96.
        static const ::rt::Symbol& PKFREEQTY() { return "PKFREEQTY"_sym; }
        static const ::rt::Symbol& PKSCHBASE() { return "PKSCHBASE"_sym; }
        static const ::rt::Symbol& PKSCHFREE() { return "PKSCHFREE"_sym; }
        // The divisor of the amount, where 0 counts as 1: ten at rate 50 come to 50 with box 10,
        // and to 500 with box 0.
        static const ::rt::Symbol& PKBOXSIZE() { return "PKBOXSIZE"_sym; }
        static const ::rt::Symbol& PKREPLQTY() { return "PKREPLQTY"_sym; }
        static const ::rt::Symbol& PKTXSEQNO() { return "PKTXSEQNO"_sym; }
        static const ::rt::Symbol& PKSTSR() { return "PKSTSR"_sym; }
        // Upgrading a row with PKSTSR "S" and nothing here writes "S"; a stored "C" stays, and a
        // row without PKSTSR stays empty.
        static const ::rt::Symbol& PKSTSERIES() { return "PKSTSERIES"_sym; }
        static const ::rt::Symbol& PKSTSEQNO() { return "PKSTSEQNO"_sym; }
        static const ::rt::Symbol& PKPART() { return "PKPART"_sym; }
        static const ::rt::Symbol& PKCARGO() { return "PKCARGO"_sym; }
        static const ::rt::Symbol& PKTOSALE() { return "PKTOSALE"_sym; }
        static const ::rt::Symbol& PKMRP() { return "PKMRP"_sym; }
    };

    // Order names to open or select by. The key expressions are declared elsewhere, so a seek must
    // build text that matches the order's key.
    struct Tag {
        static ::rt::Value PK_NO() { return ::rt::Value("PK_NO"); }
        static ::rt::Value PK_ST() { return ::rt::Value("PK_ST"); }
        static ::rt::Value PK_DT() { return ::rt::Value("PK_DT"); }
        static ::rt::Value PK_PD() { return ::rt::Value("PK_PD"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// PKHDRDETAIL_PACKING: its members.
struct PKHDRDETAIL_PACKING {
    struct Msg {
        static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
        static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& PKPDNAME() { return "PKPDNAME"_sym; }
        static const ::rt::Symbol& PKPDPACKING() { return "PKPDPACKING"_sym; }
        static const ::rt::Symbol& PKDISCTPRDISP() { return "PKDISCTPRDISP"_sym; }
        // Same text as the stored field's symbol in PACKING; which value a read gives depends on
        // the object's class and on whether the accessor or the field is asked.
        static const ::rt::Symbol& PKMRP() { return "PKMRP"_sym; }
    };

    // Declared without a body, so using a member through it does not compile. The stored fields
    // are named by names::PACKING::Fld.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::PACKING> : ::names::PACKING {};
// Must stand outside namespace names, and be seen before anything instantiates ClassNames for this
// class.
template <>
struct rt::ClassNames<::PKHDRDETAIL_PACKING> : ::names::PKHDRDETAIL_PACKING {};

// Written by cmake/declared_classes.py from src/tables/kn-documents/stockval.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class SVHDR;
class SVDTL1;
class SVDTL2;

namespace names {

// SVHDR: its fields, its orders (Tag).
struct SVHDR {
    struct Fld {
        static const ::rt::Symbol& SHSEQNO() { return "SHSEQNO"_sym; }
        static const ::rt::Symbol& SHDATE() { return "SHDATE"_sym; }
        static const ::rt::Symbol& SHSTKVAL() { return "SHSTKVAL"_sym; }
        static const ::rt::Symbol& SHGPCODE() { return "SHGPCODE"_sym; }
        static const ::rt::Symbol& SHPMNAME() { return "SHPMNAME"_sym; }
        static const ::rt::Symbol& SHPURVAL() { return "SHPURVAL"_sym; }
        static const ::rt::Symbol& SHDISCVAL() { return "SHDISCVAL"_sym; }
        static const ::rt::Symbol& SHEXVAL() { return "SHEXVAL"_sym; }
        static const ::rt::Symbol& SHTPRVAL() { return "SHTPRVAL"_sym; }
        static const ::rt::Symbol& SHTAXVAL() { return "SHTAXVAL"_sym; }
        static const ::rt::Symbol& SHVALRATE() { return "SHVALRATE"_sym; }
        static const ::rt::Symbol& SHINCCHLN() { return "SHINCCHLN"_sym; }
    };

    struct Tag {
        static ::rt::Value Sh_no() { return ::rt::Value("Sh_no"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// SVDTL1: its members, its fields, its orders (Tag).
struct SVDTL1 {
    struct Msg {
        static const ::rt::Symbol& SV1SCHEME() { return "SV1SCHEME"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& SV1SEQNO() { return "SV1SEQNO"_sym; }
        static const ::rt::Symbol& SV1ISEQNO() { return "SV1ISEQNO"_sym; }
        static const ::rt::Symbol& SV1PDCODE() { return "SV1PDCODE"_sym; }
        static const ::rt::Symbol& SV1QTY() { return "SV1QTY"_sym; }
        static const ::rt::Symbol& SV1BASEQTY() { return "SV1BASEQTY"_sym; }
        static const ::rt::Symbol& SV1FREEQTY() { return "SV1FREEQTY"_sym; }
        static const ::rt::Symbol& SV1NPRICE() { return "SV1NPRICE"_sym; }
        static const ::rt::Symbol& SV1PURVAL() { return "SV1PURVAL"_sym; }
        static const ::rt::Symbol& SV1DISCVAL() { return "SV1DISCVAL"_sym; }
        static const ::rt::Symbol& SV1EXVAL() { return "SV1EXVAL"_sym; }
        static const ::rt::Symbol& SV1TPRVAL() { return "SV1TPRVAL"_sym; }
        static const ::rt::Symbol& SV1TAXVAL() { return "SV1TAXVAL"_sym; }
        static const ::rt::Symbol& SV1AMOUNT() { return "SV1AMOUNT"_sym; }
        static const ::rt::Symbol& SV1FLAG() { return "SV1FLAG"_sym; }
    };

    struct Tag {
        static ::rt::Value Sv1_no() { return ::rt::Value("Sv1_no"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// SVDTL2: its members, its fields, its orders (Tag).
struct SVDTL2 {
    struct Msg {
        static const ::rt::Symbol& SV2SCHEME() { return "SV2SCHEME"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& SV2SEQNO() { return "SV2SEQNO"_sym; }
        static const ::rt::Symbol& SV2ISEQNO() { return "SV2ISEQNO"_sym; }
        static const ::rt::Symbol& SV2SR() { return "SV2SR"_sym; }
        static const ::rt::Symbol& SV2PISEQNO() { return "SV2PISEQNO"_sym; }
        static const ::rt::Symbol& SV2PMNAME() { return "SV2PMNAME"_sym; }
        static const ::rt::Symbol& SV2PDCODE() { return "SV2PDCODE"_sym; }
        static const ::rt::Symbol& SV2BHNO() { return "SV2BHNO"_sym; }
        static const ::rt::Symbol& SV2QTY() { return "SV2QTY"_sym; }
        static const ::rt::Symbol& SV2BASEQTY() { return "SV2BASEQTY"_sym; }
        static const ::rt::Symbol& SV2FREEQTY() { return "SV2FREEQTY"_sym; }
        static const ::rt::Symbol& SV2PPRICE() { return "SV2PPRICE"_sym; }
        static const ::rt::Symbol& SV2NPRICE() { return "SV2NPRICE"_sym; }
        static const ::rt::Symbol& SV2DISC() { return "SV2DISC"_sym; }
        static const ::rt::Symbol& SV2DDISC() { return "SV2DDISC"_sym; }
        static const ::rt::Symbol& SV2EXDUTY() { return "SV2EXDUTY"_sym; }
        static const ::rt::Symbol& SV2TPR() { return "SV2TPR"_sym; }
        static const ::rt::Symbol& SV2TXSEQNO() { return "SV2TXSEQNO"_sym; }
        static const ::rt::Symbol& SV2AMOUNT() { return "SV2AMOUNT"_sym; }
        static const ::rt::Symbol& SV2TAXVAL() { return "SV2TAXVAL"_sym; }
        static const ::rt::Symbol& SV2LOCCODE() { return "SV2LOCCODE"_sym; }
        static const ::rt::Symbol& SV2STXCODE() { return "SV2STXCODE"_sym; }
        static const ::rt::Symbol& SV2PISSR() { return "SV2PISSR"_sym; }
    };

    struct Tag {
        static ::rt::Value Sv2_no() { return ::rt::Value("Sv2_no"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::SVHDR> : ::names::SVHDR {};
template <>
struct rt::ClassNames<::SVDTL1> : ::names::SVDTL1 {};
template <>
struct rt::ClassNames<::SVDTL2> : ::names::SVDTL2 {};

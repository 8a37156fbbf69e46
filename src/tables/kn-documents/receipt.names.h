// Written by cmake/declared_classes.py from src/tables/kn-documents/receipt.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class RCHDR;
class RCDTL1;
class RCDTL2;

namespace names {

// RCHDR: its members, its fields, its orders (Tag).
struct RCHDR {
    struct Msg {
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& RHSEQNO() { return "RHSEQNO"_sym; }
        static const ::rt::Symbol& RHDATE() { return "RHDATE"_sym; }
        static const ::rt::Symbol& RHSPCODE() { return "RHSPCODE"_sym; }
        static const ::rt::Symbol& RHCASHAC() { return "RHCASHAC"_sym; }
        static const ::rt::Symbol& RHREBATEAC() { return "RHREBATEAC"_sym; }
        static const ::rt::Symbol& RHINTRAC() { return "RHINTRAC"_sym; }
        static const ::rt::Symbol& RHTOTAMT() { return "RHTOTAMT"_sym; }
        static const ::rt::Symbol& RHREBATAMT() { return "RHREBATAMT"_sym; }
        static const ::rt::Symbol& RHINTRAMT() { return "RHINTRAMT"_sym; }
        static const ::rt::Symbol& RHSTATION() { return "RHSTATION"_sym; }
        static const ::rt::Symbol& RHURCODE() { return "RHURCODE"_sym; }
        static const ::rt::Symbol& RHTIME() { return "RHTIME"_sym; }
        static const ::rt::Symbol& RHPRINTED() { return "RHPRINTED"_sym; }
        static const ::rt::Symbol& RHMODIFYDT() { return "RHMODIFYDT"_sym; }
        static const ::rt::Symbol& RHMODIFYTM() { return "RHMODIFYTM"_sym; }
    };

    struct Tag {
        static ::rt::Value RH_NO() { return ::rt::Value("RH_NO"); }
        static ::rt::Value RH_DT() { return ::rt::Value("RH_DT"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// RCDTL1: its members, its fields, its orders (Tag).
struct RCDTL1 {
    struct Msg {
        static const ::rt::Symbol& AMTCREDIT() { return "AMTCREDIT"_sym; }
        static const ::rt::Symbol& CRAMTTOAC() { return "CRAMTTOAC"_sym; }
        static const ::rt::Symbol& RCPTNO() { return "RCPTNO"_sym; }
        static const ::rt::Symbol& POSTVOUCHER() { return "POSTVOUCHER"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& RD1SEQNO() { return "RD1SEQNO"_sym; }
        static const ::rt::Symbol& RD1TYPE() { return "RD1TYPE"_sym; }
        static const ::rt::Symbol& RD1SR() { return "RD1SR"_sym; }
        static const ::rt::Symbol& RD1RCPTNO() { return "RD1RCPTNO"_sym; }
        static const ::rt::Symbol& RD1CUCODE() { return "RD1CUCODE"_sym; }
        static const ::rt::Symbol& RD1AMTRECD() { return "RD1AMTRECD"_sym; }
        static const ::rt::Symbol& RD1REBATE() { return "RD1REBATE"_sym; }
        static const ::rt::Symbol& RD1INTR() { return "RD1INTR"_sym; }
        static const ::rt::Symbol& RD1CHQNO() { return "RD1CHQNO"_sym; }
        static const ::rt::Symbol& RD1CHQDT() { return "RD1CHQDT"_sym; }
        static const ::rt::Symbol& RD1BANK() { return "RD1BANK"_sym; }
        static const ::rt::Symbol& RD1REMARK() { return "RD1REMARK"_sym; }
    };

    struct Tag {
        static ::rt::Value RD1_NO() { return ::rt::Value("RD1_NO"); }
        static ::rt::Value RD1_SR() { return ::rt::Value("RD1_SR"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// RCDTL2: its members, its fields, its orders (Tag).
struct RCDTL2 {
    struct Msg {
        static const ::rt::Symbol& BILLNO() { return "BILLNO"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& RD2SEQNO() { return "RD2SEQNO"_sym; }
        static const ::rt::Symbol& RD2SR() { return "RD2SR"_sym; }
        static const ::rt::Symbol& RD2RCPTNO() { return "RD2RCPTNO"_sym; }
        static const ::rt::Symbol& RD2BILLSR() { return "RD2BILLSR"_sym; }
        static const ::rt::Symbol& RD2BILLNO() { return "RD2BILLNO"_sym; }
        static const ::rt::Symbol& RD2GLVHNO() { return "RD2GLVHNO"_sym; }
        static const ::rt::Symbol& RD2GLISNO() { return "RD2GLISNO"_sym; }
        static const ::rt::Symbol& RD2DUEAMT() { return "RD2DUEAMT"_sym; }
        static const ::rt::Symbol& RD2AMTRECD() { return "RD2AMTRECD"_sym; }
        static const ::rt::Symbol& RD2REBATE() { return "RD2REBATE"_sym; }
        static const ::rt::Symbol& RD2INTR() { return "RD2INTR"_sym; }
    };

    struct Tag {
        static ::rt::Value Rd2_sr() { return ::rt::Value("Rd2_sr"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::RCHDR> : ::names::RCHDR {};
template <>
struct rt::ClassNames<::RCDTL1> : ::names::RCDTL1 {};
template <>
struct rt::ClassNames<::RCDTL2> : ::names::RCDTL2 {};

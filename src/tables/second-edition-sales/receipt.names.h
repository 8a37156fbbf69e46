// Written by cmake/declared_classes.py from src/tables/second-edition-sales/receipt.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class C_RCHDR;
class C_RCDTL;

namespace names {

// C_RCHDR: its members, its fields, its orders (Tag).
struct C_RCHDR {
    struct Msg {
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& RCNO() { return "RCNO"_sym; }
        static const ::rt::Symbol& RCDATE() { return "RCDATE"_sym; }
        static const ::rt::Symbol& CASHBANKAC() { return "CASHBANKAC"_sym; }
        static const ::rt::Symbol& ACISNO() { return "ACISNO"_sym; }
        static const ::rt::Symbol& PTCD() { return "PTCD"_sym; }
        static const ::rt::Symbol& TOTAMT() { return "TOTAMT"_sym; }
        static const ::rt::Symbol& CASHRECD() { return "CASHRECD"_sym; }
        static const ::rt::Symbol& AMTREFUND() { return "AMTREFUND"_sym; }
        static const ::rt::Symbol& REBATE() { return "REBATE"_sym; }
        static const ::rt::Symbol& INTEREST() { return "INTEREST"_sym; }
        static const ::rt::Symbol& ADVAMT() { return "ADVAMT"_sym; }
        static const ::rt::Symbol& ADVADJAMT() { return "ADVADJAMT"_sym; }
        static const ::rt::Symbol& CHEQUENO() { return "CHEQUENO"_sym; }
        static const ::rt::Symbol& CHEQUEDT() { return "CHEQUEDT"_sym; }
        static const ::rt::Symbol& BANKNM() { return "BANKNM"_sym; }
        static const ::rt::Symbol& URCD() { return "URCD"_sym; }
        static const ::rt::Symbol& RCTIME() { return "RCTIME"_sym; }
        static const ::rt::Symbol& RCMODIFYDT() { return "RCMODIFYDT"_sym; }
        static const ::rt::Symbol& RCMODIFYTM() { return "RCMODIFYTM"_sym; }
    };

    struct Tag {
        static ::rt::Value RCH_NO() { return ::rt::Value("RCH_NO"); }
        static ::rt::Value RCH_AC() { return ::rt::Value("RCH_AC"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// C_RCDTL: its members, its fields, its orders (Tag).
struct C_RCDTL {
    struct Msg {
        static const ::rt::Symbol& SHTBL() { return "SHTBL"_sym; }
        static const ::rt::Symbol& SRTBL() { return "SRTBL"_sym; }
        static const ::rt::Symbol& PATMSTTBL() { return "PATMSTTBL"_sym; }
        static const ::rt::Symbol& INVHDRTBL() { return "INVHDRTBL"_sym; }
        static const ::rt::Symbol& RETHDRTBL() { return "RETHDRTBL"_sym; }
        static const ::rt::Symbol& ADVRCHTBL() { return "ADVRCHTBL"_sym; }
        static const ::rt::Symbol& CUMSTTBL() { return "CUMSTTBL"_sym; }
        static const ::rt::Symbol& SRINVNO() { return "SRINVNO"_sym; }
        static const ::rt::Symbol& RCDREFNO() { return "RCDREFNO"_sym; }
        static const ::rt::Symbol& PTNAME() { return "PTNAME"_sym; }
        static const ::rt::Symbol& PTCUNAME() { return "PTCUNAME"_sym; }
        static const ::rt::Symbol& RCDBILLAMT() { return "RCDBILLAMT"_sym; }
        static const ::rt::Symbol& GETRCPTASON() { return "GETRCPTASON"_sym; }
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& RCNO() { return "RCNO"_sym; }
        static const ::rt::Symbol& RCDATE() { return "RCDATE"_sym; }
        static const ::rt::Symbol& SR() { return "SR"_sym; }
        static const ::rt::Symbol& SRSSR() { return "SRSSR"_sym; }
        static const ::rt::Symbol& SRNO() { return "SRNO"_sym; }
        static const ::rt::Symbol& SRDATE() { return "SRDATE"_sym; }
        static const ::rt::Symbol& PTCD() { return "PTCD"_sym; }
        static const ::rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
    };

    struct Tag {
        static ::rt::Value RCD_NO() { return ::rt::Value("RCD_NO"); }
        static ::rt::Value RCD_PT() { return ::rt::Value("RCD_PT"); }
        static ::rt::Value RCD_SR() { return ::rt::Value("RCD_SR"); }
        static ::rt::Value RCD_DT() { return ::rt::Value("RCD_DT"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::C_RCHDR> : ::names::C_RCHDR {};
template <>
struct rt::ClassNames<::C_RCDTL> : ::names::C_RCDTL {};

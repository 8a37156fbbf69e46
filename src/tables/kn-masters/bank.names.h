// Written by cmake/declared_classes.py from src/tables/kn-masters/bank.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class BANKMAS;
class BANKLET;

namespace names {

// BANKMAS: its members, its fields, its orders (Tag).
struct BANKMAS {
    struct Msg {
        static const ::rt::Symbol& POSTCHANGENEWDBF() { return "POSTCHANGENEWDBF"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& BANKNAME() { return "BANKNAME"_sym; }
        static const ::rt::Symbol& BANKADD1() { return "BANKADD1"_sym; }
        static const ::rt::Symbol& BANKADD2() { return "BANKADD2"_sym; }
        static const ::rt::Symbol& BANKADD3() { return "BANKADD3"_sym; }
        static const ::rt::Symbol& BANKSTN() { return "BANKSTN"_sym; }
    };

    struct Tag {
        static ::rt::Value BK_NM() { return ::rt::Value("BK_NM"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// BANKLET: its fields, its orders (Tag).
struct BANKLET {
    struct Fld {
        static const ::rt::Symbol& BLNO() { return "BLNO"_sym; }
        static const ::rt::Symbol& BLDATE() { return "BLDATE"_sym; }
        static const ::rt::Symbol& BLREFNO() { return "BLREFNO"_sym; }
        static const ::rt::Symbol& BLREFDT() { return "BLREFDT"_sym; }
        static const ::rt::Symbol& BLORDNO() { return "BLORDNO"_sym; }
        static const ::rt::Symbol& BLSTOCKIST() { return "BLSTOCKIST"_sym; }
        static const ::rt::Symbol& BLINVNO() { return "BLINVNO"_sym; }
        static const ::rt::Symbol& BLCHEQUENO() { return "BLCHEQUENO"_sym; }
        static const ::rt::Symbol& BLCHEQUEDT() { return "BLCHEQUEDT"_sym; }
        static const ::rt::Symbol& BLAMOUNT() { return "BLAMOUNT"_sym; }
        static const ::rt::Symbol& BLCASES() { return "BLCASES"_sym; }
        static const ::rt::Symbol& BLLOOSECS() { return "BLLOOSECS"_sym; }
    };

    struct Tag {
        static ::rt::Value BL_NO() { return ::rt::Value("BL_NO"); }
        static ::rt::Value BL_CD() { return ::rt::Value("BL_CD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::BANKMAS> : ::names::BANKMAS {};
template <>
struct rt::ClassNames<::BANKLET> : ::names::BANKLET {};

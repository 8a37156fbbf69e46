// Written by cmake/declared_classes.py from src/tables/kn-masters/bank.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-masters/bank.h"

// BANKMAS: its members, its fields, its orders (Tag).
struct BANKMAS::Msg {
    static const ::rt::Symbol& POSTCHANGENEWDBF() { return "POSTCHANGENEWDBF"_sym; }
};

struct BANKMAS::Fld {
    static const ::rt::Symbol& BANKNAME() { return "BANKNAME"_sym; }
    static const ::rt::Symbol& BANKADD1() { return "BANKADD1"_sym; }
    static const ::rt::Symbol& BANKADD2() { return "BANKADD2"_sym; }
    static const ::rt::Symbol& BANKADD3() { return "BANKADD3"_sym; }
    static const ::rt::Symbol& BANKSTN() { return "BANKSTN"_sym; }
};

struct BANKMAS::Tag {
    static ::rt::Value BK_NM() { return ::rt::Value("BK_NM"); }
};

// BANKLET: its fields, its orders (Tag).
struct BANKLET::Fld {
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

struct BANKLET::Tag {
    static ::rt::Value BL_NO() { return ::rt::Value("BL_NO"); }
    static ::rt::Value BL_CD() { return ::rt::Value("BL_CD"); }
};

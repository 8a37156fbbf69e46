// Written by cmake/declared_classes.py from src/tables/kn-documents/statement.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-documents/statement.h"

// SMTHDR: its members, its fields, its orders (Tag).
struct SMTHDR::Msg {
    static const ::rt::Symbol& OCUSTTBL() { return "OCUSTTBL"_sym; }
    static const ::rt::Symbol& PARTYNAME() { return "PARTYNAME"_sym; }
    static const ::rt::Symbol& PARTYSTATION() { return "PARTYSTATION"_sym; }
};

struct SMTHDR::Fld {
    static const ::rt::Symbol& STMTNO() { return "STMTNO"_sym; }
    static const ::rt::Symbol& STMTDT() { return "STMTDT"_sym; }
    static const ::rt::Symbol& STMTFRDT() { return "STMTFRDT"_sym; }
    static const ::rt::Symbol& STMTTODT() { return "STMTTODT"_sym; }
    static const ::rt::Symbol& STOCKIST() { return "STOCKIST"_sym; }
    static const ::rt::Symbol& STNETAMT() { return "STNETAMT"_sym; }
};

struct SMTHDR::Tag {
    static ::rt::Value STM_SR() { return ::rt::Value("STM_SR"); }
    static ::rt::Value STM_FR() { return ::rt::Value("STM_FR"); }
};

// SMTDTL: its members, its fields, its orders (Tag).
struct SMTDTL::Msg {
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};

struct SMTDTL::Fld {
    static const ::rt::Symbol& STMTNO() { return "STMTNO"_sym; }
    static const ::rt::Symbol& BILLDT() { return "BILLDT"_sym; }
    static const ::rt::Symbol& BILLSR() { return "BILLSR"_sym; }
    static const ::rt::Symbol& BILLNO() { return "BILLNO"_sym; }
    static const ::rt::Symbol& BILLAMT() { return "BILLAMT"_sym; }
    static const ::rt::Symbol& BILLDUEAMT() { return "BILLDUEAMT"_sym; }
    static const ::rt::Symbol& REMARK() { return "REMARK"_sym; }
};

struct SMTDTL::Tag {
    static ::rt::Value STM_NO() { return ::rt::Value("STM_NO"); }
};

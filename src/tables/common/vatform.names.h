// Written by cmake/declared_classes.py from src/tables/common/vatform.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/common/vatform.h"

// DXIHDR: its members, its fields, its orders (Tag).
struct DXIHDR::Msg {
    static const ::rt::Symbol& ACCOUNTTBL() { return "ACCOUNTTBL"_sym; }
    static const ::rt::Symbol& PARTYNAME() { return "PARTYNAME"_sym; }
    static const ::rt::Symbol& PARTYSTATION() { return "PARTYSTATION"_sym; }
};

struct DXIHDR::Fld {
    static const ::rt::Symbol& SPFLAG() { return "SPFLAG"_sym; }
    static const ::rt::Symbol& SEQNO() { return "SEQNO"_sym; }
    static const ::rt::Symbol& FRDT() { return "FRDT"_sym; }
    static const ::rt::Symbol& TODT() { return "TODT"_sym; }
    static const ::rt::Symbol& SLNO() { return "SLNO"_sym; }
    static const ::rt::Symbol& BOOKNO() { return "BOOKNO"_sym; }
    static const ::rt::Symbol& SRNO() { return "SRNO"_sym; }
    static const ::rt::Symbol& STOKIST() { return "STOKIST"_sym; }
    static const ::rt::Symbol& SIGNPER() { return "SIGNPER"_sym; }
    static const ::rt::Symbol& FILEDT() { return "FILEDT"_sym; }
    static const ::rt::Symbol& TRNTYPE() { return "TRNTYPE"_sym; }
    static const ::rt::Symbol& TINNO() { return "TINNO"_sym; }
    static const ::rt::Symbol& TXCDSTR() { return "TXCDSTR"_sym; }
};

struct DXIHDR::Tag {
    static ::rt::Value DXH_SR() { return ::rt::Value("DXH_SR"); }
    static ::rt::Value DXH_FR() { return ::rt::Value("DXH_FR"); }
};

// DXIDTL: its members, its fields, its orders (Tag).
struct DXIDTL::Msg {
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};

struct DXIDTL::Fld {
    static const ::rt::Symbol& SPFLAG() { return "SPFLAG"_sym; }
    static const ::rt::Symbol& SEQNO() { return "SEQNO"_sym; }
    static const ::rt::Symbol& BILLDT() { return "BILLDT"_sym; }
    static const ::rt::Symbol& BILLSR() { return "BILLSR"_sym; }
    static const ::rt::Symbol& BILLNO() { return "BILLNO"_sym; }
    static const ::rt::Symbol& SALEAMT() { return "SALEAMT"_sym; }
    static const ::rt::Symbol& TAXABLE() { return "TAXABLE"_sym; }
    static const ::rt::Symbol& TAXAMT() { return "TAXAMT"_sym; }
    static const ::rt::Symbol& NETAMT() { return "NETAMT"_sym; }
    static const ::rt::Symbol& TRNTYPE() { return "TRNTYPE"_sym; }
};

struct DXIDTL::Tag {
    static ::rt::Value DXD_NO() { return ::rt::Value("DXD_NO"); }
};

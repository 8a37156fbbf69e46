// Written by cmake/declared_classes.py from src/tables/common/vatform.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class DXIHDR;
class DXIDTL;

namespace names {

// DXIHDR: its members, its fields, its orders (Tag).
struct DXIHDR {
    struct Msg {
        static const ::rt::Symbol& ACCOUNTTBL() { return "ACCOUNTTBL"_sym; }
        static const ::rt::Symbol& PARTYNAME() { return "PARTYNAME"_sym; }
        static const ::rt::Symbol& PARTYSTATION() { return "PARTYSTATION"_sym; }
    };

    struct Fld {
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

    struct Tag {
        static ::rt::Value DXH_SR() { return ::rt::Value("DXH_SR"); }
        static ::rt::Value DXH_FR() { return ::rt::Value("DXH_FR"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// DXIDTL: its members, its fields, its orders (Tag).
struct DXIDTL {
    struct Msg {
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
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

    struct Tag {
        static ::rt::Value DXD_NO() { return ::rt::Value("DXD_NO"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::DXIHDR> : ::names::DXIHDR {};
template <>
struct rt::ClassNames<::DXIDTL> : ::names::DXIDTL {};

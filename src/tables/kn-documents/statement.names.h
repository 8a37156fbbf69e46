// Written by cmake/declared_classes.py from src/tables/kn-documents/statement.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class SMTHDR;
class SMTDTL;

namespace names {

// SMTHDR: its members, its fields, its orders (Tag).
struct SMTHDR {
    struct Msg {
        static const ::rt::Symbol& OCUSTTBL() { return "OCUSTTBL"_sym; }
        static const ::rt::Symbol& PARTYNAME() { return "PARTYNAME"_sym; }
        static const ::rt::Symbol& PARTYSTATION() { return "PARTYSTATION"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& STMTNO() { return "STMTNO"_sym; }
        static const ::rt::Symbol& STMTDT() { return "STMTDT"_sym; }
        static const ::rt::Symbol& STMTFRDT() { return "STMTFRDT"_sym; }
        static const ::rt::Symbol& STMTTODT() { return "STMTTODT"_sym; }
        static const ::rt::Symbol& STOCKIST() { return "STOCKIST"_sym; }
        static const ::rt::Symbol& STNETAMT() { return "STNETAMT"_sym; }
    };

    struct Tag {
        static ::rt::Value STM_SR() { return ::rt::Value("STM_SR"); }
        static ::rt::Value STM_FR() { return ::rt::Value("STM_FR"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// SMTDTL: its members, its fields, its orders (Tag).
struct SMTDTL {
    struct Msg {
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& STMTNO() { return "STMTNO"_sym; }
        static const ::rt::Symbol& BILLDT() { return "BILLDT"_sym; }
        static const ::rt::Symbol& BILLSR() { return "BILLSR"_sym; }
        static const ::rt::Symbol& BILLNO() { return "BILLNO"_sym; }
        static const ::rt::Symbol& BILLAMT() { return "BILLAMT"_sym; }
        static const ::rt::Symbol& BILLDUEAMT() { return "BILLDUEAMT"_sym; }
        static const ::rt::Symbol& REMARK() { return "REMARK"_sym; }
    };

    struct Tag {
        static ::rt::Value STM_NO() { return ::rt::Value("STM_NO"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::SMTHDR> : ::names::SMTHDR {};
template <>
struct rt::ClassNames<::SMTDTL> : ::names::SMTDTL {};

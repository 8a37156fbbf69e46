// Written by cmake/declared_classes.py from src/trade/taxsystem.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class TAXSYSTEM;

namespace names {

// TAXSYSTEM: its members.
struct TAXSYSTEM {
    struct Msg {
        static const ::rt::Symbol& ATAXTYPE() { return "ATAXTYPE"_sym; }
        static const ::rt::Symbol& MTOTITEMS() { return "MTOTITEMS"_sym; }
        static const ::rt::Symbol& MTOTQTY1() { return "MTOTQTY1"_sym; }
        static const ::rt::Symbol& MTOTQTY2() { return "MTOTQTY2"_sym; }
        static const ::rt::Symbol& MTOTLQTY() { return "MTOTLQTY"_sym; }
        static const ::rt::Symbol& MRETTOTITEMS() { return "MRETTOTITEMS"_sym; }
        static const ::rt::Symbol& MRETTOTQTY1() { return "MRETTOTQTY1"_sym; }
        static const ::rt::Symbol& MRETTOTQTY2() { return "MRETTOTQTY2"_sym; }
        static const ::rt::Symbol& MRETTOTLQTY() { return "MRETTOTLQTY"_sym; }
        static const ::rt::Symbol& RATESINCLTAX() { return "RATESINCLTAX"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& ADDTAXTYPE() { return "ADDTAXTYPE"_sym; }
        static const ::rt::Symbol& CURITEM() { return "CURITEM"_sym; }
        static const ::rt::Symbol& CURITEMNO() { return "CURITEMNO"_sym; }
        static const ::rt::Symbol& ITEMCOUNT() { return "ITEMCOUNT"_sym; }
        static const ::rt::Symbol& SCANCURITEM() { return "SCANCURITEM"_sym; }
        static const ::rt::Symbol& SCAN() { return "SCAN"_sym; }
        static const ::rt::Symbol& EVAL() { return "EVAL"_sym; }
        static const ::rt::Symbol& INITWITHZERO() { return "INITWITHZERO"_sym; }
        static const ::rt::Symbol& INITCDWITHZERO() { return "INITCDWITHZERO"_sym; }
        static const ::rt::Symbol& SCALCITVALUE() { return "SCALCITVALUE"_sym; }
        static const ::rt::Symbol& OSCALCITVALUE() { return "OSCALCITVALUE"_sym; }
        static const ::rt::Symbol& SCALCAMT() { return "SCALCAMT"_sym; }
        static const ::rt::Symbol& SITXTAXABLE() { return "SITXTAXABLE"_sym; }
        static const ::rt::Symbol& PCALCITVALUE() { return "PCALCITVALUE"_sym; }
        static const ::rt::Symbol& PCALCAMT() { return "PCALCAMT"_sym; }
        static const ::rt::Symbol& PRCALCITVALUE() { return "PRCALCITVALUE"_sym; }
        static const ::rt::Symbol& CDTAXABLEAMT() { return "CDTAXABLEAMT"_sym; }
        static const ::rt::Symbol& PRCALCAMT() { return "PRCALCAMT"_sym; }
        static const ::rt::Symbol& PICDTAXABLEAMT() { return "PICDTAXABLEAMT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::TAXSYSTEM> : ::names::TAXSYSTEM {};

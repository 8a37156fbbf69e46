// Written by cmake/declared_classes.py from src/tables/kn-masters/agent.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class LOG;
class PRODMAS;

namespace names {

// LOG: its fields.
struct LOG {
    struct Fld {
        static const ::rt::Symbol& USERNAME() { return "USERNAME"_sym; }
        static const ::rt::Symbol& DTOFCHANGE() { return "DTOFCHANGE"_sym; }
        static const ::rt::Symbol& TMOFCHANGE() { return "TMOFCHANGE"_sym; }
        static const ::rt::Symbol& PDCODE() { return "PDCODE"_sym; }
        static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
        static const ::rt::Symbol& OBHOPQTY() { return "OBHOPQTY"_sym; }
        static const ::rt::Symbol& OBHCURQTY() { return "OBHCURQTY"_sym; }
        static const ::rt::Symbol& OPDOPQTY() { return "OPDOPQTY"_sym; }
        static const ::rt::Symbol& OPDCURQTY() { return "OPDCURQTY"_sym; }
        static const ::rt::Symbol& OEXPIRY() { return "OEXPIRY"_sym; }
        static const ::rt::Symbol& OMRP() { return "OMRP"_sym; }
        static const ::rt::Symbol& OSPRICE() { return "OSPRICE"_sym; }
        static const ::rt::Symbol& OPPRICE() { return "OPPRICE"_sym; }
        static const ::rt::Symbol& OTPRICE() { return "OTPRICE"_sym; }
        static const ::rt::Symbol& OIPRICE() { return "OIPRICE"_sym; }
        static const ::rt::Symbol& OEXDUTY() { return "OEXDUTY"_sym; }
        static const ::rt::Symbol& NBHOPQTY() { return "NBHOPQTY"_sym; }
        static const ::rt::Symbol& NBHCURQTY() { return "NBHCURQTY"_sym; }
        static const ::rt::Symbol& NPDOPQTY() { return "NPDOPQTY"_sym; }
        static const ::rt::Symbol& NPDCURQTY() { return "NPDCURQTY"_sym; }
        static const ::rt::Symbol& NEXPIRY() { return "NEXPIRY"_sym; }
        static const ::rt::Symbol& NMRP() { return "NMRP"_sym; }
        static const ::rt::Symbol& NSPRICE() { return "NSPRICE"_sym; }
        static const ::rt::Symbol& NPPRICE() { return "NPPRICE"_sym; }
        static const ::rt::Symbol& NTPRICE() { return "NTPRICE"_sym; }
        static const ::rt::Symbol& NIPRICE() { return "NIPRICE"_sym; }
        static const ::rt::Symbol& NEXDUTY() { return "NEXDUTY"_sym; }
        static const ::rt::Symbol& FLAG() { return "FLAG"_sym; }
        static const ::rt::Symbol& OBHLTI() { return "OBHLTI"_sym; }
        static const ::rt::Symbol& NBHLTI() { return "NBHLTI"_sym; }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PRODMAS: its members, its orders (Tag).
struct PRODMAS {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
        static const ::rt::Symbol& SETORDER() { return "SETORDER"_sym; }
    };

    struct Tag {
        static ::rt::Value PDCDMAS() { return ::rt::Value("PDCDMAS"); }
        static ::rt::Value PDNMMAS() { return ::rt::Value("PDNMMAS"); }
        static ::rt::Value PDGPMAS() { return ::rt::Value("PDGPMAS"); }
        static ::rt::Value PD_CD() { return ::rt::Value("PD_CD"); }
        static ::rt::Value PD_NM() { return ::rt::Value("PD_NM"); }
        static ::rt::Value PD_GP() { return ::rt::Value("PD_GP"); }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::LOG> : ::names::LOG {};
template <>
struct rt::ClassNames<::PRODMAS> : ::names::PRODMAS {};

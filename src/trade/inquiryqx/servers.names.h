// Written by cmake/declared_classes.py from src/trade/inquiryqx/servers.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace trade {
class CSTARRAYSERVER;
class SUPQRYSERVER;
class CDATEDETAILSERVER;
class CMONTHDETAILSERVER;
}  // namespace trade

namespace names::trade {

// CSTARRAYSERVER: its members, its fields.
struct CSTARRAYSERVER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& STSR() { return "STSR"_sym; }
        static const ::rt::Symbol& TRANTYPE() { return "TRANTYPE"_sym; }
        static const ::rt::Symbol& STSEQSR() { return "STSEQSR"_sym; }
        static const ::rt::Symbol& STSEQNO() { return "STSEQNO"_sym; }
        static const ::rt::Symbol& STDATE() { return "STDATE"_sym; }
        static const ::rt::Symbol& STPDNAME() { return "STPDNAME"_sym; }
        static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
        static const ::rt::Symbol& QTY1() { return "QTY1"_sym; }
        static const ::rt::Symbol& QTY2() { return "QTY2"_sym; }
        static const ::rt::Symbol& SCHBASEQTY() { return "SCHBASEQTY"_sym; }
        static const ::rt::Symbol& SCHFREEQTY() { return "SCHFREEQTY"_sym; }
        static const ::rt::Symbol& NETRT() { return "NETRT"_sym; }
        static const ::rt::Symbol& AMT() { return "AMT"_sym; }
        static const ::rt::Symbol& DISC() { return "DISC"_sym; }
        static const ::rt::Symbol& NETDISC() { return "NETDISC"_sym; }
        static const ::rt::Symbol& DUEDATE() { return "DUEDATE"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SUPQRYSERVER: its members, its fields.
struct SUPQRYSERVER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& PDSELECTED() { return "PDSELECTED"_sym; }
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& PDPACKING() { return "PDPACKING"_sym; }
        static const ::rt::Symbol& PDPQTY() { return "PDPQTY"_sym; }
        static const ::rt::Symbol& PDPAMT() { return "PDPAMT"_sym; }
        static const ::rt::Symbol& PDRQTY() { return "PDRQTY"_sym; }
        static const ::rt::Symbol& PDRAMT() { return "PDRAMT"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CDATEDETAILSERVER: its members, its fields.
struct CDATEDETAILSERVER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& MDATE() { return "MDATE"_sym; }
        static const ::rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CMONTHDETAILSERVER: its members, its fields.
struct CMONTHDETAILSERVER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& MONTH() { return "MONTH"_sym; }
        static const ::rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::trade

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::trade::CSTARRAYSERVER> : ::names::trade::CSTARRAYSERVER {};
template <>
struct rt::ClassNames<::trade::SUPQRYSERVER> : ::names::trade::SUPQRYSERVER {};
template <>
struct rt::ClassNames<::trade::CDATEDETAILSERVER> : ::names::trade::CDATEDETAILSERVER {};
template <>
struct rt::ClassNames<::trade::CMONTHDETAILSERVER> : ::names::trade::CMONTHDETAILSERVER {};

// Written by cmake/declared_classes.py from src/trade/inquiryqx/servers.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "trade/inquiryqx/servers.h"

// CSTARRAYSERVER: its members, its fields.
struct trade::CSTARRAYSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
};

struct trade::CSTARRAYSERVER::Fld {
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

// SUPQRYSERVER: its members, its fields.
struct trade::SUPQRYSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

struct trade::SUPQRYSERVER::Fld {
    static const ::rt::Symbol& PDSELECTED() { return "PDSELECTED"_sym; }
    static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
    static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
    static const ::rt::Symbol& PDPACKING() { return "PDPACKING"_sym; }
    static const ::rt::Symbol& PDPQTY() { return "PDPQTY"_sym; }
    static const ::rt::Symbol& PDPAMT() { return "PDPAMT"_sym; }
    static const ::rt::Symbol& PDRQTY() { return "PDRQTY"_sym; }
    static const ::rt::Symbol& PDRAMT() { return "PDRAMT"_sym; }
};

// CDATEDETAILSERVER: its members, its fields.
struct trade::CDATEDETAILSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

struct trade::CDATEDETAILSERVER::Fld {
    static const ::rt::Symbol& MDATE() { return "MDATE"_sym; }
    static const ::rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
};

// CMONTHDETAILSERVER: its members, its fields.
struct trade::CMONTHDETAILSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

struct trade::CMONTHDETAILSERVER::Fld {
    static const ::rt::Symbol& MONTH() { return "MONTH"_sym; }
    static const ::rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
};

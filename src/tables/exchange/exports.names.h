// Written by cmake/declared_classes.py from src/tables/exchange/exports.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "tables/exchange/exports.h"

// SIEXPORT: its members.
struct SIEXPORT::Msg {
    static const ::rt::Symbol& SIHDRDISC() { return "SIHDRDISC"_sym; }
};

// S2EXPORT: its members.
struct S2EXPORT::Msg {
    static const ::rt::Symbol& SIHDRDISC() { return "SIHDRDISC"_sym; }
};

// TOEXPORT: its members.
struct TOEXPORT::Msg {
    static const ::rt::Symbol& SIHDRDISC() { return "SIHDRDISC"_sym; }
};

// CMEXPORT: its members.
struct CMEXPORT::Msg {
    static const ::rt::Symbol& SIHDRDISC() { return "SIHDRDISC"_sym; }
};

// CDEXPORT: its members.
struct CDEXPORT::Msg {
    static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
    static const ::rt::Symbol& ALLCRDRNOARRAYOFINVOICE() { return "ALLCRDRNOARRAYOFINVOICE"_sym; }
};

// CD2EXPORT: its members.
struct CD2EXPORT::Msg {
    static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
};

// BHEXPORT: its fields.
struct BHEXPORT::Fld {
    static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
    static const ::rt::Symbol& BHPDCODE() { return "BHPDCODE"_sym; }
    static const ::rt::Symbol& BHSTOCKDT() { return "BHSTOCKDT"_sym; }
    static const ::rt::Symbol& BHEXPIRY() { return "BHEXPIRY"_sym; }
    static const ::rt::Symbol& BHMRP() { return "BHMRP"_sym; }
    static const ::rt::Symbol& BHLTI() { return "BHLTI"_sym; }
    static const ::rt::Symbol& BHPPRICE() { return "BHPPRICE"_sym; }
    static const ::rt::Symbol& BHTPRICE() { return "BHTPRICE"_sym; }
    static const ::rt::Symbol& BHSPRICE() { return "BHSPRICE"_sym; }
    static const ::rt::Symbol& BHIPRICE() { return "BHIPRICE"_sym; }
    static const ::rt::Symbol& BHNPRICE() { return "BHNPRICE"_sym; }
    static const ::rt::Symbol& BHOPQTY() { return "BHOPQTY"_sym; }
    static const ::rt::Symbol& BHOPFRQTY() { return "BHOPFRQTY"_sym; }
    static const ::rt::Symbol& BHTRANSFER() { return "BHTRANSFER"_sym; }
    static const ::rt::Symbol& BHFRTRANS() { return "BHFRTRANS"_sym; }
    static const ::rt::Symbol& BHCURQTY() { return "BHCURQTY"_sym; }
    static const ::rt::Symbol& BHCURFRQTY() { return "BHCURFRQTY"_sym; }
    static const ::rt::Symbol& BHEXDUTY() { return "BHEXDUTY"_sym; }
    static const ::rt::Symbol& BHTPR() { return "BHTPR"_sym; }
    static const ::rt::Symbol& BHBOXSIZE() { return "BHBOXSIZE"_sym; }
    static const ::rt::Symbol& BHMFG() { return "BHMFG"_sym; }
    static const ::rt::Symbol& BHINACTIVE() { return "BHINACTIVE"_sym; }
    static const ::rt::Symbol& BHSTXSEQNO() { return "BHSTXSEQNO"_sym; }
    static const ::rt::Symbol& BHPTXSEQNO() { return "BHPTXSEQNO"_sym; }
    static const ::rt::Symbol& BHPART() { return "BHPART"_sym; }
    static const ::rt::Symbol& BHOPQTY2() { return "BHOPQTY2"_sym; }
    static const ::rt::Symbol& BHCURQTY2() { return "BHCURQTY2"_sym; }
    static const ::rt::Symbol& LT() { return "LT"_sym; }
    static const ::rt::Symbol& LTRT() { return "LTRT"_sym; }
    static const ::rt::Symbol& PURRTINCTX() { return "PURRTINCTX"_sym; }
    static const ::rt::Symbol& VATPERUNIT() { return "VATPERUNIT"_sym; }
    static const ::rt::Symbol& ADJQTY1() { return "ADJQTY1"_sym; }
    static const ::rt::Symbol& ADJQTY2() { return "ADJQTY2"_sym; }
    static const ::rt::Symbol& LOTNO() { return "LOTNO"_sym; }
    static const ::rt::Symbol& BHMFGCD() { return "BHMFGCD"_sym; }
};

// CSVMSG: its members, its fields.
struct CSVMSG::Msg {
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};

struct CSVMSG::Fld {
    static const ::rt::Symbol& CSVSERIES() { return "CSVSERIES"_sym; }
    static const ::rt::Symbol& CSVSR() { return "CSVSR"_sym; }
    static const ::rt::Symbol& CSVSEQNO() { return "CSVSEQNO"_sym; }
    static const ::rt::Symbol& REMARK() { return "REMARK"_sym; }
};

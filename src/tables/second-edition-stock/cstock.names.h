// Written by cmake/declared_classes.py from src/tables/second-edition-stock/cstock.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// This declaration stands at global scope because the specialization at the end names ::C_STOCK,
// the table class itself. The struct inside namespace names has the same spelling but is a
// different type, so the leading colons there matter. An incomplete type is enough for a template
// argument, which is why the class's own header is not needed.
class C_STOCK;

namespace names {

// C_STOCK: its members, its fields, its orders (Tag).
struct C_STOCK {
    // Names for rt::send and rt::access. CALCQTY and calc_qty have no entry, since the class lists
    // them in no RT_METHOD: callers need the C++ type to reach them, as the ledger sums' tests do
    // through a cast. Each function returns a reference, so the symbol behind the literal has to
    // outlive the call.
    struct Msg {
        static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
        // This and the next five names are variables the user assigns, not computed values.
        // STSTOCKISTNAME reads them, and one left unassigned gives an empty party name, not an
        // error.
        static const ::rt::Symbol& CUSTTBL() { return "CUSTTBL"_sym; }
        static const ::rt::Symbol& SUPTBL() { return "SUPTBL"_sym; }
        static const ::rt::Symbol& SIHDRTBL() { return "SIHDRTBL"_sym; }
        static const ::rt::Symbol& SRHDRTBL() { return "SRHDRTBL"_sym; }
        static const ::rt::Symbol& PATTBL() { return "PATTBL"_sym; }
        static const ::rt::Symbol& CNHDRTBL() { return "CNHDRTBL"_sym; }
        static const ::rt::Symbol& DECIMALTOTQTY() { return "DECIMALTOTQTY"_sym; }
        static const ::rt::Symbol& CHARGEQTYFACTOR() { return "CHARGEQTYFACTOR"_sym; }
        static const ::rt::Symbol& CHARGEQTY() { return "CHARGEQTY"_sym; }
        // The free share worked out from the scheme. The stored column of similar name is
        // STFREEQTY in Fld; PCALCARR uses this one and SICALCARRAY the stored one, so the two must
        // not be swapped.
        static const ::rt::Symbol& FREEQTY() { return "FREEQTY"_sym; }
        static const ::rt::Symbol& FREEQTYFACTOR() { return "FREEQTYFACTOR"_sym; }
        static const ::rt::Symbol& INTQTY1() { return "INTQTY1"_sym; }
        static const ::rt::Symbol& INTQTY2() { return "INTQTY2"_sym; }
        static const ::rt::Symbol& STAMOUNT() { return "STAMOUNT"_sym; }
        // A text made from the date column EXPIRY; an empty date gives blanks around the slash.
        static const ::rt::Symbol& EXPDT() { return "EXPDT"_sym; }
        static const ::rt::Symbol& TRANTYPE() { return "TRANTYPE"_sym; }
        static const ::rt::Symbol& ISISSUESR() { return "ISISSUESR"_sym; }
        static const ::rt::Symbol& ISRECEIPTSR() { return "ISRECEIPTSR"_sym; }
        static const ::rt::Symbol& SEEKOSEQNO() { return "SEEKOSEQNO"_sym; }
        static const ::rt::Symbol& PCALCARR() { return "PCALCARR"_sym; }
        static const ::rt::Symbol& PRCALCARR() { return "PRCALCARR"_sym; }
        static const ::rt::Symbol& SICALCARRAY() { return "SICALCARRAY"_sym; }
        static const ::rt::Symbol& CHECKDISC() { return "CHECKDISC"_sym; }
        static const ::rt::Symbol& STSTOCKISTNAME() { return "STSTOCKISTNAME"_sym; }
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // Names of stored columns, passed to get() and the field writers. A name listed here does not
    // prove that the open table has the column, because the field list can vary with the settings.
    struct Fld {
        static const ::rt::Symbol& STSR() { return "STSR"_sym; }
        // The entry series of the whole document, part of its key between STSR and STSEQNO. It is
        // easily confused with STISEQSR, which belongs to the line and decides with STSR whether
        // stock moves.
        static const ::rt::Symbol& STSEQSR() { return "STSEQSR"_sym; }
        static const ::rt::Symbol& STSEQNO() { return "STSEQNO"_sym; }
        static const ::rt::Symbol& STDATE() { return "STDATE"_sym; }
        static const ::rt::Symbol& STOSEQNO() { return "STOSEQNO"_sym; }
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
        static const ::rt::Symbol& RATE() { return "RATE"_sym; }
        static const ::rt::Symbol& STEXTDON() { return "STEXTDON"_sym; }
        static const ::rt::Symbol& STQTYOUT() { return "STQTYOUT"_sym; }
        static const ::rt::Symbol& TOTQTY1() { return "TOTQTY1"_sym; }
        static const ::rt::Symbol& STFREEQTY() { return "STFREEQTY"_sym; }
        static const ::rt::Symbol& SCHBASEQTY() { return "SCHBASEQTY"_sym; }
        static const ::rt::Symbol& SCHFREEQTY() { return "SCHFREEQTY"_sym; }
        static const ::rt::Symbol& STREPLQTY() { return "STREPLQTY"_sym; }
        static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
        static const ::rt::Symbol& STBOXSIZE() { return "STBOXSIZE"_sym; }
        static const ::rt::Symbol& DISCRT() { return "DISCRT"_sym; }
        static const ::rt::Symbol& NETDISCRT() { return "NETDISCRT"_sym; }
        static const ::rt::Symbol& DISCTYPE() { return "DISCTYPE"_sym; }
        static const ::rt::Symbol& SDISCTYPE() { return "SDISCTYPE"_sym; }
        static const ::rt::Symbol& SDISCRT() { return "SDISCRT"_sym; }
        static const ::rt::Symbol& LOTDISC() { return "LOTDISC"_sym; }
        // Present in the table only while the setting EXTRAFWIDTH is not 0, though the name is
        // always here.
        static const ::rt::Symbol& PART() { return "PART"_sym; }
        static const ::rt::Symbol& STCARGO() { return "STCARGO"_sym; }
        static const ::rt::Symbol& STSTOCKIST() { return "STSTOCKIST"_sym; }
        static const ::rt::Symbol& STMRP() { return "STMRP"_sym; }
        static const ::rt::Symbol& STLOCCODE() { return "STLOCCODE"_sym; }
        static const ::rt::Symbol& TOTQTY2() { return "TOTQTY2"_sym; }
        static const ::rt::Symbol& CONVFACTOR() { return "CONVFACTOR"_sym; }
        static const ::rt::Symbol& STISEQNO() { return "STISEQNO"_sym; }
        static const ::rt::Symbol& STISEQSR() { return "STISEQSR"_sym; }
        static const ::rt::Symbol& EXPIRY() { return "EXPIRY"_sym; }
        static const ::rt::Symbol& TPR() { return "TPR"_sym; }
        static const ::rt::Symbol& NETRT() { return "NETRT"_sym; }
        static const ::rt::Symbol& NETRTINCTX() { return "NETRTINCTX"_sym; }
        static const ::rt::Symbol& LT() { return "LT"_sym; }
        static const ::rt::Symbol& LTRT() { return "LTRT"_sym; }
        static const ::rt::Symbol& CDISCBASIS() { return "CDISCBASIS"_sym; }
        static const ::rt::Symbol& NDISCBASIS() { return "NDISCBASIS"_sym; }
        static const ::rt::Symbol& LOTNO() { return "LOTNO"_sym; }
    };

    // Order names come as Value and not as Symbol, the form SETORDER is given. The ledger's
    // searches do not choose an order themselves: the caller selects St_no before SEEKOSEQNO or
    // CHECKDISC.
    struct Tag {
        static ::rt::Value St_no() { return ::rt::Value("St_no"); }
        static ::rt::Value St_pb() { return ::rt::Value("St_pb"); }
        // The order CALCQTY walks. It has to run by product and then by date, because the walk
        // stops at the first line of another product or of a date that is too late.
        static ::rt::Value St_dt() { return ::rt::Value("St_dt"); }
        static ::rt::Value ST_IS() { return ::rt::Value("ST_IS"); }
        static ::rt::Value ST_TX() { return ::rt::Value("ST_TX"); }
        static ::rt::Value St_Lc() { return ::rt::Value("St_Lc"); }
        static ::rt::Value St_St() { return ::rt::Value("St_St"); }
    };

    // These three scopes are declared without a body, so naming anything inside them for this
    // class fails to compile.
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::C_STOCK> : ::names::C_STOCK {};

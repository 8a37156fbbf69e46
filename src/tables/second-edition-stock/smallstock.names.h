// Written by cmake/declared_classes.py from src/tables/second-edition-stock/smallstock.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/second-edition-stock/smallstock.h"

// C_SRTSTK: its members, its fields, its orders (Tag).
struct C_SRTSTK::Msg {
    static const ::rt::Symbol& SHORTITEM() { return "SHORTITEM"_sym; }
    static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};

struct C_SRTSTK::Fld {
    static const ::rt::Symbol& SSTSR() { return "SSTSR"_sym; }
    static const ::rt::Symbol& SSTSSR() { return "SSTSSR"_sym; }
    static const ::rt::Symbol& SSTINVNO() { return "SSTINVNO"_sym; }
    static const ::rt::Symbol& SSDATE() { return "SSDATE"_sym; }
    static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
    static const ::rt::Symbol& INVQTY() { return "INVQTY"_sym; }
    static const ::rt::Symbol& STOCKQTY() { return "STOCKQTY"_sym; }
};

struct C_SRTSTK::Tag {
    static ::rt::Value SST_PD() { return ::rt::Value("SST_PD"); }
};

// C_STOCK1: its members, its fields, its orders (Tag).
struct C_STOCK1::Msg {
    static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};

struct C_STOCK1::Fld {
    static const ::rt::Symbol& STSR() { return "STSR"_sym; }
    static const ::rt::Symbol& STSEQSR() { return "STSEQSR"_sym; }
    static const ::rt::Symbol& STSEQNO() { return "STSEQNO"_sym; }
    static const ::rt::Symbol& STISEQNO() { return "STISEQNO"_sym; }
    static const ::rt::Symbol& SHSSR() { return "SHSSR"_sym; }
    static const ::rt::Symbol& SHINVNO() { return "SHINVNO"_sym; }
};

struct C_STOCK1::Tag {
    static ::rt::Value ST1_NO() { return ::rt::Value("ST1_NO"); }
};

// C_FHHDR: its members, its fields, its orders (Tag).
struct C_FHHDR::Msg {
    static const ::rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
    static const ::rt::Symbol& PURCHORDERBROWSERCOLS() { return "PURCHORDERBROWSERCOLS"_sym; }
    static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};

struct C_FHHDR::Fld {
    static const ::rt::Symbol& FHSR() { return "FHSR"_sym; }
    static const ::rt::Symbol& FHSSR() { return "FHSSR"_sym; }
    static const ::rt::Symbol& FHSEQNO() { return "FHSEQNO"_sym; }
    static const ::rt::Symbol& DOCNAME() { return "DOCNAME"_sym; }
    static const ::rt::Symbol& FHDATE() { return "FHDATE"_sym; }
    static const ::rt::Symbol& REFNO() { return "REFNO"_sym; }
    static const ::rt::Symbol& REFDATE() { return "REFDATE"_sym; }
    static const ::rt::Symbol& SUPCD() { return "SUPCD"_sym; }
    static const ::rt::Symbol& ADDR1() { return "ADDR1"_sym; }
    static const ::rt::Symbol& ADDR2() { return "ADDR2"_sym; }
    static const ::rt::Symbol& RATEFLAG() { return "RATEFLAG"_sym; }
    static const ::rt::Symbol& AL1TYPE() { return "AL1TYPE"_sym; }
    static const ::rt::Symbol& AL1DESC() { return "AL1DESC"_sym; }
    static const ::rt::Symbol& AL1AMT() { return "AL1AMT"_sym; }
    static const ::rt::Symbol& AL1RSPER() { return "AL1RSPER"_sym; }
    static const ::rt::Symbol& AL2TYPE() { return "AL2TYPE"_sym; }
    static const ::rt::Symbol& AL2DESC() { return "AL2DESC"_sym; }
    static const ::rt::Symbol& AL2AMT() { return "AL2AMT"_sym; }
    static const ::rt::Symbol& AL2RSPER() { return "AL2RSPER"_sym; }
    static const ::rt::Symbol& URCD() { return "URCD"_sym; }
    static const ::rt::Symbol& FHTIME() { return "FHTIME"_sym; }
    static const ::rt::Symbol& FHMODIFYDT() { return "FHMODIFYDT"_sym; }
    static const ::rt::Symbol& FHMODIFYTM() { return "FHMODIFYTM"_sym; }
};

struct C_FHHDR::Tag {
    static ::rt::Value FH_NO() { return ::rt::Value("FH_NO"); }
    static ::rt::Value FH_SUP() { return ::rt::Value("FH_SUP"); }
    static ::rt::Value FH_DT() { return ::rt::Value("FH_DT"); }
    static ::rt::Value FH_SR() { return ::rt::Value("FH_SR"); }
};

// FHHDR_SUPMST: its members.
struct FHHDR_SUPMST::Msg {
    static const ::rt::Symbol& SUPMSTTBL() { return "SUPMSTTBL"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& SUPNAME() { return "SUPNAME"_sym; }
};

// C_OPSTK: its fields, its orders (Tag).
struct C_OPSTK::Fld {
    static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
    static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
    static const ::rt::Symbol& SUPCD() { return "SUPCD"_sym; }
    static const ::rt::Symbol& PHSEQNO() { return "PHSEQNO"_sym; }
    static const ::rt::Symbol& PHDATE() { return "PHDATE"_sym; }
    static const ::rt::Symbol& TOTQTY() { return "TOTQTY"_sym; }
    static const ::rt::Symbol& OPQTY() { return "OPQTY"_sym; }
    static const ::rt::Symbol& PURRT() { return "PURRT"_sym; }
    static const ::rt::Symbol& STRATE() { return "STRATE"_sym; }
    static const ::rt::Symbol& STPERQTY() { return "STPERQTY"_sym; }
    static const ::rt::Symbol& REMARK() { return "REMARK"_sym; }
};

struct C_OPSTK::Tag {
    static ::rt::Value OP_PB() { return ::rt::Value("OP_PB"); }
};

// OPSTK_PDSUP: its members.
struct OPSTK_PDSUP::Msg {
    static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
    static const ::rt::Symbol& SUPMSTTBL() { return "SUPMSTTBL"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& OPQTYVAL() { return "OPQTYVAL"_sym; }
    static const ::rt::Symbol& STAXAMT() { return "STAXAMT"_sym; }
    static const ::rt::Symbol& PHDATE99() { return "PHDATE99"_sym; }
    static const ::rt::Symbol& GETSTAXPERQTY() { return "GETSTAXPERQTY"_sym; }
    static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
    static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
    static const ::rt::Symbol& PACKING() { return "PACKING"_sym; }
    static const ::rt::Symbol& SUPNAME() { return "SUPNAME"_sym; }
    static const ::rt::Symbol& STATION() { return "STATION"_sym; }
    static const ::rt::Symbol& STREGNO() { return "STREGNO"_sym; }
};

// C_SVHDR: its fields, its orders (Tag).
struct C_SVHDR::Fld {
    static const ::rt::Symbol& SHSEQNO() { return "SHSEQNO"_sym; }
    static const ::rt::Symbol& SHDATE() { return "SHDATE"_sym; }
    static const ::rt::Symbol& GPCD() { return "GPCD"_sym; }
    static const ::rt::Symbol& PURVAL() { return "PURVAL"_sym; }
    static const ::rt::Symbol& DISCVAL() { return "DISCVAL"_sym; }
    static const ::rt::Symbol& TAXVAL() { return "TAXVAL"_sym; }
    static const ::rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
    static const ::rt::Symbol& VALRATE() { return "VALRATE"_sym; }
};

struct C_SVHDR::Tag {
    static ::rt::Value SH_NO() { return ::rt::Value("SH_NO"); }
};

// C_SVDTL1: its members, its fields, its orders (Tag).
struct C_SVDTL1::Msg {
    static const ::rt::Symbol& SV1SCHEME() { return "SV1SCHEME"_sym; }
    static const ::rt::Symbol& SV1STATUS() { return "SV1STATUS"_sym; }
};

struct C_SVDTL1::Fld {
    static const ::rt::Symbol& SV1SEQNO() { return "SV1SEQNO"_sym; }
    static const ::rt::Symbol& SV1ISEQNO() { return "SV1ISEQNO"_sym; }
    static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
    static const ::rt::Symbol& CONVFACTOR() { return "CONVFACTOR"_sym; }
    static const ::rt::Symbol& QTY() { return "QTY"_sym; }
    static const ::rt::Symbol& BASEQTY() { return "BASEQTY"_sym; }
    static const ::rt::Symbol& FREEQTY() { return "FREEQTY"_sym; }
    static const ::rt::Symbol& NPRICE() { return "NPRICE"_sym; }
    static const ::rt::Symbol& PURVAL() { return "PURVAL"_sym; }
    static const ::rt::Symbol& DISCVAL() { return "DISCVAL"_sym; }
    static const ::rt::Symbol& TAXVAL() { return "TAXVAL"_sym; }
    static const ::rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
    static const ::rt::Symbol& FLAG() { return "FLAG"_sym; }
};

struct C_SVDTL1::Tag {
    static ::rt::Value SV1_NO() { return ::rt::Value("SV1_NO"); }
};

// C_SVDTL2: its members, its fields, its orders (Tag).
struct C_SVDTL2::Msg {
    static const ::rt::Symbol& INVSSR() { return "INVSSR"_sym; }
    static const ::rt::Symbol& INVSEQNO() { return "INVSEQNO"_sym; }
    static const ::rt::Symbol& SV2SCHEME() { return "SV2SCHEME"_sym; }
};

struct C_SVDTL2::Fld {
    static const ::rt::Symbol& SV2SEQNO() { return "SV2SEQNO"_sym; }
    static const ::rt::Symbol& SV2ISEQNO() { return "SV2ISEQNO"_sym; }
    static const ::rt::Symbol& SV2SR() { return "SV2SR"_sym; }
    static const ::rt::Symbol& PHSSR() { return "PHSSR"_sym; }
    static const ::rt::Symbol& PHSEQNO() { return "PHSEQNO"_sym; }
    static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
    static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
    static const ::rt::Symbol& QTY() { return "QTY"_sym; }
    static const ::rt::Symbol& BASEQTY() { return "BASEQTY"_sym; }
    static const ::rt::Symbol& FREEQTY() { return "FREEQTY"_sym; }
    static const ::rt::Symbol& PPRICE() { return "PPRICE"_sym; }
    static const ::rt::Symbol& NPRICE() { return "NPRICE"_sym; }
    static const ::rt::Symbol& DISC() { return "DISC"_sym; }
    static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
    static const ::rt::Symbol& PURVAL() { return "PURVAL"_sym; }
    static const ::rt::Symbol& DISCVAL() { return "DISCVAL"_sym; }
    static const ::rt::Symbol& TAXVAL() { return "TAXVAL"_sym; }
    static const ::rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
};

struct C_SVDTL2::Tag {
    static ::rt::Value SV2_NO() { return ::rt::Value("SV2_NO"); }
};

// CSVHDRDETAIL_SVDTL1: its members.
struct CSVHDRDETAIL_SVDTL1::Msg {
    static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& SV1PDNAME() { return "SV1PDNAME"_sym; }
    static const ::rt::Symbol& SV1PACKING() { return "SV1PACKING"_sym; }
    static const ::rt::Symbol& SV1PRNQTY() { return "SV1PRNQTY"_sym; }
};

// CSVDTL1DETAIL_SVDTL2: its members.
struct CSVDTL1DETAIL_SVDTL2::Msg {
    static const ::rt::Symbol& VALRATE() { return "VALRATE"_sym; }
    static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& SV2ENTRYNO() { return "SV2ENTRYNO"_sym; }
    static const ::rt::Symbol& SV2PRNQTY() { return "SV2PRNQTY"_sym; }
};

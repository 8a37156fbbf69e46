// Written by cmake/declared_classes.py from src/tables/exchange/exports.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/exchange/exports.h"

// SIEXPORT: its members, its orders (Tag).
struct SIEXPORT::Msg {
    static const ::rt::Symbol& SIHDRDISC() { return "SIHDRDISC"_sym; }
};

struct SIEXPORT::Tag {
    static ::rt::Value SI_NO() { return ::rt::Value("SI_NO"); }
    static ::rt::Value SI_ST() { return ::rt::Value("SI_ST"); }
    static ::rt::Value SI_DT() { return ::rt::Value("SI_DT"); }
};

// S2EXPORT: its members, its orders (Tag).
struct S2EXPORT::Msg {
    static const ::rt::Symbol& SIHDRDISC() { return "SIHDRDISC"_sym; }
};

struct S2EXPORT::Tag {
    static ::rt::Value S2_NO() { return ::rt::Value("S2_NO"); }
    static ::rt::Value S2_ST() { return ::rt::Value("S2_ST"); }
    static ::rt::Value S2_DT() { return ::rt::Value("S2_DT"); }
};

// TOEXPORT: its members, its orders (Tag).
struct TOEXPORT::Msg {
    static const ::rt::Symbol& SIHDRDISC() { return "SIHDRDISC"_sym; }
};

struct TOEXPORT::Tag {
    static ::rt::Value TO_NO() { return ::rt::Value("TO_NO"); }
    static ::rt::Value TO_ST() { return ::rt::Value("TO_ST"); }
    static ::rt::Value TO_DT() { return ::rt::Value("TO_DT"); }
};

// CMEXPORT: its members, its orders (Tag).
struct CMEXPORT::Msg {
    static const ::rt::Symbol& SIHDRDISC() { return "SIHDRDISC"_sym; }
};

struct CMEXPORT::Tag {
    static ::rt::Value CM_NO() { return ::rt::Value("CM_NO"); }
    static ::rt::Value CM_ST() { return ::rt::Value("CM_ST"); }
    static ::rt::Value CM_DT() { return ::rt::Value("CM_DT"); }
};

// CDEXPORT: its members, its orders (Tag).
struct CDEXPORT::Msg {
    static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
    static const ::rt::Symbol& ALLCRDRNOARRAYOFINVOICE() { return "ALLCRDRNOARRAYOFINVOICE"_sym; }
};

struct CDEXPORT::Tag {
    static ::rt::Value CD_NO() { return ::rt::Value("CD_NO"); }
    static ::rt::Value CD_DT() { return ::rt::Value("CD_DT"); }
    static ::rt::Value CD_SINO() { return ::rt::Value("CD_SINO"); }
    static ::rt::Value CD_ST() { return ::rt::Value("CD_ST"); }
};

// CD2EXPORT: its members, its orders (Tag).
struct CD2EXPORT::Msg {
    static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
};

struct CD2EXPORT::Tag {
    static ::rt::Value CD2_NO() { return ::rt::Value("CD2_NO"); }
    static ::rt::Value CD2_DT() { return ::rt::Value("CD2_DT"); }
    static ::rt::Value CD2_SINO() { return ::rt::Value("CD2_SINO"); }
    static ::rt::Value CD2_ST() { return ::rt::Value("CD2_ST"); }
};

// CHEXPORT: its orders (Tag).
struct CHEXPORT::Tag {
    static ::rt::Value CH_NO() { return ::rt::Value("CH_NO"); }
    static ::rt::Value CH_ST() { return ::rt::Value("CH_ST"); }
    static ::rt::Value CH_DT() { return ::rt::Value("CH_DT"); }
};

// CH2EXPORT: its orders (Tag).
struct CH2EXPORT::Tag {
    static ::rt::Value Ch2_no() { return ::rt::Value("Ch2_no"); }
    static ::rt::Value Ch2_st() { return ::rt::Value("Ch2_st"); }
    static ::rt::Value Ch2_dt() { return ::rt::Value("Ch2_dt"); }
};

// BHEXPORT: its fields, its orders (Tag).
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

struct BHEXPORT::Tag {
    static ::rt::Value BH_PX() { return ::rt::Value("BH_PX"); }
    static ::rt::Value BH_PB() { return ::rt::Value("BH_PB"); }
    static ::rt::Value BH_NO() { return ::rt::Value("BH_NO"); }
    static ::rt::Value BH_BP() { return ::rt::Value("BH_BP"); }
    static ::rt::Value BH_LN() { return ::rt::Value("BH_LN"); }
};

// PEXPORT: its orders (Tag).
struct PEXPORT::Tag {
    static ::rt::Value PI_NO() { return ::rt::Value("PI_NO"); }
    static ::rt::Value PI_DT() { return ::rt::Value("PI_DT"); }
    static ::rt::Value PI_SUP() { return ::rt::Value("PI_SUP"); }
};

// TIEXPORT: its orders (Tag).
struct TIEXPORT::Tag {
    static ::rt::Value TI_NO() { return ::rt::Value("TI_NO"); }
    static ::rt::Value TI_DT() { return ::rt::Value("TI_DT"); }
    static ::rt::Value TI_SUP() { return ::rt::Value("TI_SUP"); }
};

// STEXPORT: its orders (Tag).
struct STEXPORT::Tag {
    static ::rt::Value St_no() { return ::rt::Value("St_no"); }
    static ::rt::Value St_pb() { return ::rt::Value("St_pb"); }
    static ::rt::Value St_dt() { return ::rt::Value("St_dt"); }
    static ::rt::Value St_Lc() { return ::rt::Value("St_Lc"); }
};

// PDEXPORT: its orders (Tag).
struct PDEXPORT::Tag {
    static ::rt::Value PD_CD() { return ::rt::Value("PD_CD"); }
    static ::rt::Value PD_NM() { return ::rt::Value("PD_NM"); }
    static ::rt::Value PD_GP() { return ::rt::Value("PD_GP"); }
    static ::rt::Value PD_SH() { return ::rt::Value("PD_SH"); }
};

// CSVMSG: its members, its fields, its orders (Tag).
struct CSVMSG::Msg {
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};

struct CSVMSG::Fld {
    static const ::rt::Symbol& CSVSERIES() { return "CSVSERIES"_sym; }
    static const ::rt::Symbol& CSVSR() { return "CSVSR"_sym; }
    static const ::rt::Symbol& CSVSEQNO() { return "CSVSEQNO"_sym; }
    static const ::rt::Symbol& REMARK() { return "REMARK"_sym; }
};

struct CSVMSG::Tag {
    static ::rt::Value CSV_SR() { return ::rt::Value("CSV_SR"); }
};

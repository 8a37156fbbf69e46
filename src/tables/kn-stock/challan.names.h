// Written by cmake/declared_classes.py from src/tables/kn-stock/challan.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-stock/challan.h"

// CHLNHDR: its members, its fields, its orders (Tag).
struct CHLNHDR::Msg {
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};

struct CHLNHDR::Fld {
    static const ::rt::Symbol& LHSERIES() { return "LHSERIES"_sym; }
    static const ::rt::Symbol& LHLOCCODE() { return "LHLOCCODE"_sym; }
    static const ::rt::Symbol& LHSEQNO() { return "LHSEQNO"_sym; }
    static const ::rt::Symbol& LHDATE() { return "LHDATE"_sym; }
    static const ::rt::Symbol& LHCHALANNO() { return "LHCHALANNO"_sym; }
    static const ::rt::Symbol& LHCHALANDT() { return "LHCHALANDT"_sym; }
    static const ::rt::Symbol& LHSPCD() { return "LHSPCD"_sym; }
    static const ::rt::Symbol& LHURCODE() { return "LHURCODE"_sym; }
    static const ::rt::Symbol& LHTIME() { return "LHTIME"_sym; }
    static const ::rt::Symbol& LHPRINTED() { return "LHPRINTED"_sym; }
    static const ::rt::Symbol& LHMODIFYDT() { return "LHMODIFYDT"_sym; }
    static const ::rt::Symbol& LHMODIFYTM() { return "LHMODIFYTM"_sym; }
};

struct CHLNHDR::Tag {
    static ::rt::Value LH_NO() { return ::rt::Value("LH_NO"); }
    static ::rt::Value LH_CH() { return ::rt::Value("LH_CH"); }
};

// CHLNDTL: its members, its fields, its orders (Tag).
struct CHLNDTL::Msg {
    static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
    static const ::rt::Symbol& LDBOXLOOSEFLAG() { return "LDBOXLOOSEFLAG"_sym; }
    static const ::rt::Symbol& LDBOXLOOSECQTY() { return "LDBOXLOOSECQTY"_sym; }
    static const ::rt::Symbol& LDBOXLOOSEFQTY() { return "LDBOXLOOSEFQTY"_sym; }
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};

struct CHLNDTL::Fld {
    static const ::rt::Symbol& LDSERIES() { return "LDSERIES"_sym; }
    static const ::rt::Symbol& LDLOCCODE() { return "LDLOCCODE"_sym; }
    static const ::rt::Symbol& LDSEQNO() { return "LDSEQNO"_sym; }
    static const ::rt::Symbol& LDISEQNO() { return "LDISEQNO"_sym; }
    static const ::rt::Symbol& LDDATE() { return "LDDATE"_sym; }
    static const ::rt::Symbol& LDSPCODE() { return "LDSPCODE"_sym; }
    static const ::rt::Symbol& LDPDCODE() { return "LDPDCODE"_sym; }
    static const ::rt::Symbol& LDBHNO() { return "LDBHNO"_sym; }
    static const ::rt::Symbol& LDQTY() { return "LDQTY"_sym; }
    static const ::rt::Symbol& LDFREEQTY() { return "LDFREEQTY"_sym; }
    static const ::rt::Symbol& LDSCHBASE() { return "LDSCHBASE"_sym; }
    static const ::rt::Symbol& LDSCHFREE() { return "LDSCHFREE"_sym; }
    static const ::rt::Symbol& LDBOXSIZE() { return "LDBOXSIZE"_sym; }
    static const ::rt::Symbol& LDPART() { return "LDPART"_sym; }
    static const ::rt::Symbol& LDCARGO() { return "LDCARGO"_sym; }
    static const ::rt::Symbol& LDMRP() { return "LDMRP"_sym; }
    static const ::rt::Symbol& LDPSERIES() { return "LDPSERIES"_sym; }
    static const ::rt::Symbol& LDPSEQNO() { return "LDPSEQNO"_sym; }
    static const ::rt::Symbol& LDOSERIES() { return "LDOSERIES"_sym; }
    static const ::rt::Symbol& LDOSSR() { return "LDOSSR"_sym; }
    static const ::rt::Symbol& LDPOSEQNO() { return "LDPOSEQNO"_sym; }
    static const ::rt::Symbol& LDOISEQNO() { return "LDOISEQNO"_sym; }
};

struct CHLNDTL::Tag {
    static ::rt::Value LD_NO() { return ::rt::Value("LD_NO"); }
    static ::rt::Value LD_ST() { return ::rt::Value("LD_ST"); }
};

// CHLNHDRBROWSERDETAIL_CHLNHDR: its members.
struct CHLNHDRBROWSERDETAIL_CHLNHDR::Msg {
    static const ::rt::Symbol& SUPTBL() { return "SUPTBL"_sym; }
    static const ::rt::Symbol& LOCTBL() { return "LOCTBL"_sym; }
    static const ::rt::Symbol& LHSPNAME() { return "LHSPNAME"_sym; }
    static const ::rt::Symbol& LHSTATION() { return "LHSTATION"_sym; }
    static const ::rt::Symbol& LHLOCATION() { return "LHLOCATION"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
};

// CHLNDTLWINDOW_CHLNDTL: its members.
struct CHLNDTLWINDOW_CHLNDTL::Msg {
    static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
    static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
    static const ::rt::Symbol& LDPDNAME() { return "LDPDNAME"_sym; }
    static const ::rt::Symbol& LDPDPACKING() { return "LDPDPACKING"_sym; }
    static const ::rt::Symbol& EXPDATE() { return "EXPDATE"_sym; }
    static const ::rt::Symbol& MFGDATE() { return "MFGDATE"_sym; }
    static const ::rt::Symbol& MRP() { return "MRP"_sym; }
    static const ::rt::Symbol& PPRICE() { return "PPRICE"_sym; }
    static const ::rt::Symbol& SPRICE() { return "SPRICE"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
};

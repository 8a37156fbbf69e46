// Written by cmake/declared_classes.py from src/tables/qx-masters/batch.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class C_BATCH;

namespace names {

// C_BATCH: its members, its fields, its orders (Tag).
struct C_BATCH {
    struct Msg {
        static const ::rt::Symbol& INDEXLIST() { return "INDEXLIST"_sym; }
        static const ::rt::Symbol& CURQTY() { return "CURQTY"_sym; }
        static const ::rt::Symbol& EXPDT() { return "EXPDT"_sym; }
        static const ::rt::Symbol& EXPIREDBATCH() { return "EXPIREDBATCH"_sym; }
        static const ::rt::Symbol& HAVINGQTY() { return "HAVINGQTY"_sym; }
        static const ::rt::Symbol& MFGDT() { return "MFGDT"_sym; }
        static const ::rt::Symbol& NEAREXPIREDBATCH() { return "NEAREXPIREDBATCH"_sym; }
        static const ::rt::Symbol& OPQTY() { return "OPQTY"_sym; }
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& BHSTOCKDT() { return "BHSTOCKDT"_sym; }
        static const ::rt::Symbol& EXPIRY() { return "EXPIRY"_sym; }
        static const ::rt::Symbol& MRP() { return "MRP"_sym; }
        static const ::rt::Symbol& BHLTI() { return "BHLTI"_sym; }
        static const ::rt::Symbol& PURRT() { return "PURRT"_sym; }
        static const ::rt::Symbol& TRADERT() { return "TRADERT"_sym; }
        static const ::rt::Symbol& SALRT() { return "SALRT"_sym; }
        static const ::rt::Symbol& BHIPRICE() { return "BHIPRICE"_sym; }
        static const ::rt::Symbol& NETRT() { return "NETRT"_sym; }
        static const ::rt::Symbol& OPQTY1() { return "OPQTY1"_sym; }
        static const ::rt::Symbol& OPFRQTY() { return "OPFRQTY"_sym; }
        static const ::rt::Symbol& BHTRANSFER() { return "BHTRANSFER"_sym; }
        static const ::rt::Symbol& BHFRTRANS() { return "BHFRTRANS"_sym; }
        static const ::rt::Symbol& CURQTY1() { return "CURQTY1"_sym; }
        static const ::rt::Symbol& CURFRQTY() { return "CURFRQTY"_sym; }
        static const ::rt::Symbol& EXDUTY() { return "EXDUTY"_sym; }
        static const ::rt::Symbol& TPR() { return "TPR"_sym; }
        static const ::rt::Symbol& BHBOXSIZE() { return "BHBOXSIZE"_sym; }
        static const ::rt::Symbol& MFGDATE() { return "MFGDATE"_sym; }
        static const ::rt::Symbol& BHINACTIVE() { return "BHINACTIVE"_sym; }
        static const ::rt::Symbol& BHSTXSEQNO() { return "BHSTXSEQNO"_sym; }
        static const ::rt::Symbol& BHPTXSEQNO() { return "BHPTXSEQNO"_sym; }
        static const ::rt::Symbol& BHPART() { return "BHPART"_sym; }
        static const ::rt::Symbol& OPQTY2() { return "OPQTY2"_sym; }
        static const ::rt::Symbol& CURQTY2() { return "CURQTY2"_sym; }
        static const ::rt::Symbol& LT() { return "LT"_sym; }
        static const ::rt::Symbol& LTRT() { return "LTRT"_sym; }
        static const ::rt::Symbol& PURRTINCTX() { return "PURRTINCTX"_sym; }
        static const ::rt::Symbol& VATPERUNIT() { return "VATPERUNIT"_sym; }
        static const ::rt::Symbol& ADJQTY1() { return "ADJQTY1"_sym; }
        static const ::rt::Symbol& ADJQTY2() { return "ADJQTY2"_sym; }
        static const ::rt::Symbol& LOTNO() { return "LOTNO"_sym; }
        static const ::rt::Symbol& BHMFGCD() { return "BHMFGCD"_sym; }
    };

    struct Tag {
        static ::rt::Value BH_PX() { return ::rt::Value("BH_PX"); }
        static ::rt::Value BH_PB() { return ::rt::Value("BH_PB"); }
        static ::rt::Value BH_NO() { return ::rt::Value("BH_NO"); }
        static ::rt::Value BH_BP() { return ::rt::Value("BH_BP"); }
        static ::rt::Value BH_LN() { return ::rt::Value("BH_LN"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::C_BATCH> : ::names::C_BATCH {};

// Written by cmake/declared_classes.py from src/tables/accounts/books.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Turns the spelling of table members, columns and index orders into functions, so a mistyped name
// stops the build instead of reaching run time as a wrong string. The classes are only declared at
// this point, which is enough to use them as template arguments, because their definitions follow
// the include of this header. Each class has a twin struct of the same name in namespace names,
// whose nested scopes hold the functions. The rt::ClassNames specialisations at the end tie each
// class to its twin, and they have to be seen before RT_CLASS is used in the class bodies. Nothing
// here opens a table or keeps state of its own.
class BKTYPE;
class BKDETAIL;
class BLEDGER;
class CHQISSUE;
class PDCHDR;
class PDCDTL;
class PDCHDRDETAIL;

namespace names {

// BKTYPE: its members, its fields, its orders (Tag).
struct BKTYPE {
    // The names match what the class registers through RT_METHOD, with the trailing underscore of
    // BKTYPEINFO_ and BKTYPECOLINFO_ dropped. The private find_book is not registered, so it has
    // no entry and can be called only as ordinary C++.
    struct Msg {
        // Returns a reference, not a copy, so it relies on the _sym literal giving a Symbol that
        // outlives the call. The functions in the other Msg and Fld scopes rest on the same
        // condition.
        static const ::rt::Symbol& BKTYPEINFO() { return "BKTYPEINFO"_sym; }
        static const ::rt::Symbol& BKTYPECOLINFO() { return "BKTYPECOLINFO"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& BKISNO() { return "BKISNO"_sym; }
        static const ::rt::Symbol& BKNAME() { return "BKNAME"_sym; }
        // This column has the same name as its class. It can be a function only because it sits
        // inside Fld: declared directly in names::BKTYPE, the name would be taken as that struct's
        // constructor and the line would not compile.
        static const ::rt::Symbol& BKTYPE() { return "BKTYPE"_sym; }
        static const ::rt::Symbol& BKACISNO() { return "BKACISNO"_sym; }
        static const ::rt::Symbol& BKVTSERIES() { return "BKVTSERIES"_sym; }
        static const ::rt::Symbol& BKDRAMT() { return "BKDRAMT"_sym; }
        static const ::rt::Symbol& BKCRAMT() { return "BKCRAMT"_sym; }
        static const ::rt::Symbol& BKPAGESKIP() { return "BKPAGESKIP"_sym; }
        static const ::rt::Symbol& BKBLOCK() { return "BKBLOCK"_sym; }
        static const ::rt::Symbol& BKPRNDATE() { return "BKPRNDATE"_sym; }
        static const ::rt::Symbol& BKPRNVNO() { return "BKPRNVNO"_sym; }
        static const ::rt::Symbol& BKPRNREFNO() { return "BKPRNREFNO"_sym; }
        static const ::rt::Symbol& BKPRNREFDT() { return "BKPRNREFDT"_sym; }
        static const ::rt::Symbol& BKPRNDREF() { return "BKPRNDREF"_sym; }
        static const ::rt::Symbol& BKPRNACNM() { return "BKPRNACNM"_sym; }
        static const ::rt::Symbol& BKPRNACST() { return "BKPRNACST"_sym; }
        static const ::rt::Symbol& BKPRNSTLEN() { return "BKPRNSTLEN"_sym; }
        static const ::rt::Symbol& BKPRNACLEN() { return "BKPRNACLEN"_sym; }
        static const ::rt::Symbol& BKPRNPART() { return "BKPRNPART"_sym; }
        static const ::rt::Symbol& BKPRNNET() { return "BKPRNNET"_sym; }
        static const ::rt::Symbol& BKPRNNETFL() { return "BKPRNNETFL"_sym; }
        static const ::rt::Symbol& BKPRNNETCW() { return "BKPRNNETCW"_sym; }
        static const ::rt::Symbol& BKDTCD() { return "BKDTCD"_sym; }
        static const ::rt::Symbol& BKVNOCD() { return "BKVNOCD"_sym; }
        static const ::rt::Symbol& BKREFCD() { return "BKREFCD"_sym; }
        static const ::rt::Symbol& BKDREFCD() { return "BKDREFCD"_sym; }
        static const ::rt::Symbol& BKREFDTCD() { return "BKREFDTCD"_sym; }
        static const ::rt::Symbol& BKACCD() { return "BKACCD"_sym; }
        static const ::rt::Symbol& BKSTCD() { return "BKSTCD"_sym; }
        static const ::rt::Symbol& BKPARTCD() { return "BKPARTCD"_sym; }
        static const ::rt::Symbol& BKPARTFL() { return "BKPARTFL"_sym; }
        static const ::rt::Symbol& BKNETCD() { return "BKNETCD"_sym; }
        static const ::rt::Symbol& BKPREBLOCK() { return "BKPREBLOCK"_sym; }
        static const ::rt::Symbol& BKENDBLOCK() { return "BKENDBLOCK"_sym; }
        static const ::rt::Symbol& BKRECBLOCK() { return "BKRECBLOCK"_sym; }
        static const ::rt::Symbol& BKWBLOCK() { return "BKWBLOCK"_sym; }
        // The DBF format limits a column name to ten characters. BKPREBLOCK already fills that, so
        // the form with the extra W loses its final K, as do BKWENDBLOC and BKWRECBLOC. The text
        // has to match the column in the table, so restoring the K would name a different column.
        static const ::rt::Symbol& BKWPREBLOC() { return "BKWPREBLOC"_sym; }
        static const ::rt::Symbol& BKWENDBLOC() { return "BKWENDBLOC"_sym; }
        static const ::rt::Symbol& BKWRECBLOC() { return "BKWRECBLOC"_sym; }
        static const ::rt::Symbol& BKPRNCODE() { return "BKPRNCODE"_sym; }
    };

    // Orders are returned as an rt::Value built from the text on each call, not as a Symbol
    // reference like members and fields. The caller owns the result, and code that expects a
    // Symbol cannot take a tag in its place.
    struct Tag {
        static ::rt::Value BK_NM() { return ::rt::Value("BK_NM"); }
        static ::rt::Value BK_SR() { return ::rt::Value("BK_SR"); }
    };

    // Declared without a body because this class has no names of that kind. Ctl, Ids and Var still
    // exist as types that can be named, but reaching for a member inside one is a compile error,
    // since the type is incomplete.
    struct Ctl;
    struct Ids;
    struct Var;
};

// BKDETAIL: its members, its fields, its orders (Tag).
struct BKDETAIL {
    struct Msg {
        static const ::rt::Symbol& APPENDRECORD() { return "APPENDRECORD"_sym; }
    };

    // APPENDRECORD takes ten values while eleven columns are named here, so its arguments and this
    // list cannot be paired one for one.
    struct Fld {
        static const ::rt::Symbol& BDBKISNO() { return "BDBKISNO"_sym; }
        static const ::rt::Symbol& BDISNO() { return "BDISNO"_sym; }
        static const ::rt::Symbol& BDTYPE() { return "BDTYPE"_sym; }
        static const ::rt::Symbol& BDACISNO() { return "BDACISNO"_sym; }
        static const ::rt::Symbol& BDSCISNO() { return "BDSCISNO"_sym; }
        static const ::rt::Symbol& BDDRFLAG() { return "BDDRFLAG"_sym; }
        static const ::rt::Symbol& BDCRFLAG() { return "BDCRFLAG"_sym; }
        static const ::rt::Symbol& BDCOLDESC() { return "BDCOLDESC"_sym; }
        static const ::rt::Symbol& BDCOLWIDTH() { return "BDCOLWIDTH"_sym; }
        static const ::rt::Symbol& BDCOND() { return "BDCOND"_sym; }
        static const ::rt::Symbol& BDWCOND() { return "BDWCOND"_sym; }
    };

    struct Tag {
        static ::rt::Value BD_SR() { return ::rt::Value("BD_SR"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// BLEDGER: its members, its fields, its orders (Tag).
struct BLEDGER {
    // Accesses and methods share this one scope: the first four names are read as properties, the
    // last three are called with arguments. SET_GLNARRATION has no entry of its own, as the access
    // is registered under GLNARRATION alone.
    struct Msg {
        static const ::rt::Symbol& GLNARRATION() { return "GLNARRATION"_sym; }
        static const ::rt::Symbol& VOUCHERNUMBER() { return "VOUCHERNUMBER"_sym; }
        static const ::rt::Symbol& VOUCHERNUMBERTOPRINT() { return "VOUCHERNUMBERTOPRINT"_sym; }
        static const ::rt::Symbol& GLDRCRAMOUNT() { return "GLDRCRAMOUNT"_sym; }
        static const ::rt::Symbol& GLPREFIX() { return "GLPREFIX"_sym; }
        static const ::rt::Symbol& GETREPBAL() { return "GETREPBAL"_sym; }
        static const ::rt::Symbol& TRANSFERDATATONEWTBL() { return "TRANSFERDATATONEWTBL"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& GLVTSERIES() { return "GLVTSERIES"_sym; }
        static const ::rt::Symbol& GLVHNO() { return "GLVHNO"_sym; }
        static const ::rt::Symbol& GLISNO() { return "GLISNO"_sym; }
        static const ::rt::Symbol& GLDATE() { return "GLDATE"_sym; }
        static const ::rt::Symbol& GLACISNO() { return "GLACISNO"_sym; }
        // The stored column behind the narration. GLNARRATION is a member in Msg and not a column,
        // so code that addresses the table by field has to use this name.
        static const ::rt::Symbol& GLPART() { return "GLPART"_sym; }
        static const ::rt::Symbol& GLAMOUNT() { return "GLAMOUNT"_sym; }
        static const ::rt::Symbol& GLREFVNO() { return "GLREFVNO"_sym; }
        static const ::rt::Symbol& GLLINK() { return "GLLINK"_sym; }
        static const ::rt::Symbol& GLLINKED() { return "GLLINKED"_sym; }
        static const ::rt::Symbol& GLDUEDATE() { return "GLDUEDATE"_sym; }
        static const ::rt::Symbol& GLEXPORTED() { return "GLEXPORTED"_sym; }
        // An empty date here means the line is not yet reconciled, so code that compares bank
        // dates has to treat empty as a separate case and not as a very early date.
        static const ::rt::Symbol& GLBDATE() { return "GLBDATE"_sym; }
    };

    // GETREPBAL does not choose an order itself: the caller must first select one that runs on the
    // account and on the same date field it passes. With another order active, the lines of one
    // account up to the date need not lie together.
    struct Tag {
        static ::rt::Value BGL_SR() { return ::rt::Value("BGL_SR"); }
        static ::rt::Value BGL_AC() { return ::rt::Value("BGL_AC"); }
        static ::rt::Value BGL_DT() { return ::rt::Value("BGL_DT"); }
        static ::rt::Value BGL_DV() { return ::rt::Value("BGL_DV"); }
        static ::rt::Value BGL_ACB() { return ::rt::Value("BGL_ACB"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// CHQISSUE: its fields, its orders (Tag).
struct CHQISSUE {
    struct Fld {
        static const ::rt::Symbol& CHQSEQNO() { return "CHQSEQNO"_sym; }
        static const ::rt::Symbol& CHQRECDDT() { return "CHQRECDDT"_sym; }
        static const ::rt::Symbol& CHQNO() { return "CHQNO"_sym; }
        static const ::rt::Symbol& CHQDATE() { return "CHQDATE"_sym; }
        static const ::rt::Symbol& CHQBACISNO() { return "CHQBACISNO"_sym; }
        static const ::rt::Symbol& CHQPACISNO() { return "CHQPACISNO"_sym; }
        static const ::rt::Symbol& CHQAMOUNT() { return "CHQAMOUNT"_sym; }
        static const ::rt::Symbol& CHQFORPDC() { return "CHQFORPDC"_sym; }
        static const ::rt::Symbol& CHQREMARK() { return "CHQREMARK"_sym; }
        static const ::rt::Symbol& CHQVHSR() { return "CHQVHSR"_sym; }
        static const ::rt::Symbol& CHQVHNO() { return "CHQVHNO"_sym; }
        static const ::rt::Symbol& CHQPAYEE() { return "CHQPAYEE"_sym; }
    };

    struct Tag {
        static ::rt::Value CH_SQ() { return ::rt::Value("CH_SQ"); }
        static ::rt::Value CH_NO() { return ::rt::Value("CH_NO"); }
    };

    // Only declared, because the class registers no accesses or methods. CHQISSUE is therefore
    // used through its fields and orders alone.
    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// PDCHDR: its members, its fields, its orders (Tag).
struct PDCHDR {
    struct Msg {
        // Worked out from the row, with no column of its own in Fld. A cheque of 1000 with
        // interest of 50 and a rebate of 20 credits the party with 1000 - 50 + 20 = 970.
        static const ::rt::Symbol& AMTCREDIT() { return "AMTCREDIT"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& PDCSR() { return "PDCSR"_sym; }
        static const ::rt::Symbol& PDCSEQNO() { return "PDCSEQNO"_sym; }
        static const ::rt::Symbol& PDCDATE() { return "PDCDATE"_sym; }
        // PDCHDRDETAIL depends on this column: the owner relates the ACCOUNT table to the cheques
        // on it, and the party's name is read through that relation.
        static const ::rt::Symbol& PDCACISNO() { return "PDCACISNO"_sym; }
        static const ::rt::Symbol& PDCAMTRECD() { return "PDCAMTRECD"_sym; }
        static const ::rt::Symbol& PDCREBATE() { return "PDCREBATE"_sym; }
        static const ::rt::Symbol& PDCINTR() { return "PDCINTR"_sym; }
        static const ::rt::Symbol& PDCCHQNO() { return "PDCCHQNO"_sym; }
        static const ::rt::Symbol& PDCCHQDT() { return "PDCCHQDT"_sym; }
        static const ::rt::Symbol& PDCBANK() { return "PDCBANK"_sym; }
        static const ::rt::Symbol& PDCPRESENT() { return "PDCPRESENT"_sym; }
        static const ::rt::Symbol& PDCTYPE() { return "PDCTYPE"_sym; }
        static const ::rt::Symbol& PDCGLVTSR() { return "PDCGLVTSR"_sym; }
        static const ::rt::Symbol& PDCGLVHNO() { return "PDCGLVHNO"_sym; }
        static const ::rt::Symbol& PDCGLISNO() { return "PDCGLISNO"_sym; }
    };

    struct Tag {
        static ::rt::Value PDC_NO() { return ::rt::Value("PDC_NO"); }
        static ::rt::Value PDC_DT() { return ::rt::Value("PDC_DT"); }
        static ::rt::Value PDC_CHDT() { return ::rt::Value("PDC_CHDT"); }
        static ::rt::Value PDC_SR() { return ::rt::Value("PDC_SR"); }
        static ::rt::Value PDC_AC() { return ::rt::Value("PDC_AC"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// PDCDTL: its members, its fields, its orders (Tag).
struct PDCDTL {
    // The private helpers number_items, fill_bills and widen_bill_series are left out because they
    // are not registered, so they cannot be reached by name.
    struct Msg {
        // Text joined from the bill's series and number, for example series AB and number 123456
        // give AB-123456. It is not the column PD2BILLNO, which is one part of it.
        static const ::rt::Symbol& BILLNO() { return "BILLNO"_sym; }
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& PD2SR() { return "PD2SR"_sym; }
        static const ::rt::Symbol& PD2SEQNO() { return "PD2SEQNO"_sym; }
        static const ::rt::Symbol& PD2BILLSR() { return "PD2BILLSR"_sym; }
        static const ::rt::Symbol& PD2BILLNO() { return "PD2BILLNO"_sym; }
        static const ::rt::Symbol& PD2BILLAMT() { return "PD2BILLAMT"_sym; }
        static const ::rt::Symbol& PD2DUEAMT() { return "PD2DUEAMT"_sym; }
        static const ::rt::Symbol& PD2AMTRECD() { return "PD2AMTRECD"_sym; }
        static const ::rt::Symbol& PD2REBATE() { return "PD2REBATE"_sym; }
        static const ::rt::Symbol& PD2INTR() { return "PD2INTR"_sym; }
        static const ::rt::Symbol& PD2GLVHNO() { return "PD2GLVHNO"_sym; }
        static const ::rt::Symbol& PD2GLISNO() { return "PD2GLISNO"_sym; }
        static const ::rt::Symbol& PD2SHSSR() { return "PD2SHSSR"_sym; }
        static const ::rt::Symbol& PD2BILLDT() { return "PD2BILLDT"_sym; }
        static const ::rt::Symbol& PD2ISNO() { return "PD2ISNO"_sym; }
    };

    struct Tag {
        static ::rt::Value PD2_NO() { return ::rt::Value("PD2_NO"); }
        static ::rt::Value PD2_SR() { return ::rt::Value("PD2_SR"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// PDCHDRDETAIL: its members.
struct PDCHDRDETAIL {
    struct Msg {
        // Names the instance variable held in C++ as ACCOUNT_, and the underscore is not part of
        // the name used at run time.
        static const ::rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& PDCACNAME() { return "PDCACNAME"_sym; }
    };

    // Stays empty although the class inherits the cheque columns from PDCHDR. This struct does not
    // derive from names::PDCHDR, so a column such as PDCACISNO has to be written through
    // names::PDCHDR::Fld.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    // The orders follow the same rule: PDC_NO and the others are found in names::PDCHDR::Tag, not
    // here.
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::BKTYPE> : ::names::BKTYPE {};
// The leading :: keeps the two types of the same name apart: the argument is the table class,
// still incomplete here, and the base is its list of names. Struct inheritance is public by
// default, so the nested scopes can be reached through the specialisation.
template <>
struct rt::ClassNames<::BKDETAIL> : ::names::BKDETAIL {};
template <>
struct rt::ClassNames<::BLEDGER> : ::names::BLEDGER {};
template <>
struct rt::ClassNames<::CHQISSUE> : ::names::CHQISSUE {};
template <>
struct rt::ClassNames<::PDCHDR> : ::names::PDCHDR {};
template <>
struct rt::ClassNames<::PDCDTL> : ::names::PDCDTL {};
// A specialisation is not inherited along with the class, so the derived table needs its own even
// though PDCHDR has one. A new class in books.h likewise needs a forward declaration, a names
// struct and a specialisation, all produced by the generating script.
template <>
struct rt::ClassNames<::PDCHDRDETAIL> : ::names::PDCHDRDETAIL {};

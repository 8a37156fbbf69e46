// Written by cmake/declared_classes.py from src/tables/second-edition-sales/orders.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// These declarations let the rt::ClassNames specialisations at the end name the global classes
// while they are still incomplete; a template argument needs no more than that. orders.h includes
// this header before it defines them, so the order is fixed: forward declaration, name scopes,
// specialisation, then the class body with its RT_CLASS. The structs in namespace names repeat the
// same spellings but are separate types, which is why the global ones are written with a leading
// "::".
class C_ORDHDR;
class C_ORDDTL;
class ORDHDR_CUMST;
class SALESORDERDETAIL_ORDDTL;
class C_COUNT;
class C_COUNTER;
class CASHDTLC;
class CCASHDTL;

namespace names {

// C_ORDHDR: its members, its fields, its orders (Tag).
struct C_ORDHDR {
    // Functions defined inside a struct are implicitly inline, so several source files can include
    // this header without duplicate definitions. They also work while namespace-scope objects are
    // being initialised, since there is no static data member here that would have to be
    // constructed first.
    struct Msg {
        static const ::rt::Symbol& SALESORDERBROWSERCOLS() { return "SALESORDERBROWSERCOLS"_sym; }
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // A column spelled through this scope is checked by the compiler: Fld::CUCD builds, Fld::CUCDE
    // does not, whereas a mistyped "CUCDE"_sym would compile and show up only at run time.
    struct Fld {
        static const ::rt::Symbol& ORDSR() { return "ORDSR"_sym; }
        static const ::rt::Symbol& ORDSSR() { return "ORDSSR"_sym; }
        static const ::rt::Symbol& ORDSEQNO() { return "ORDSEQNO"_sym; }
        static const ::rt::Symbol& DOCNAME() { return "DOCNAME"_sym; }
        static const ::rt::Symbol& ORDDATE() { return "ORDDATE"_sym; }
        static const ::rt::Symbol& REFNO() { return "REFNO"_sym; }
        static const ::rt::Symbol& REFDATE() { return "REFDATE"_sym; }
        static const ::rt::Symbol& CUCD() { return "CUCD"_sym; }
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
    };

    // Orders are handed out as string Values, built anew and returned by value on each call, not
    // as references to symbols like the members and columns. Code that wants a Symbol cannot take
    // a Tag name unconverted.
    struct Tag {
        static ::rt::Value ORD_NO() { return ::rt::Value("ORD_NO"); }
        static ::rt::Value ORD_CU() { return ::rt::Value("ORD_CU"); }
        static ::rt::Value ORD_DT() { return ::rt::Value("ORD_DT"); }
        static ::rt::Value ORD_SR() { return ::rt::Value("ORD_SR"); }
        static ::rt::Value ORD_REF() { return ::rt::Value("ORD_REF"); }
    };

    // Declared without a body because the class has no names of these kinds. The scope can still
    // be named, for example in an alias, but using a member such as Ctl::X fails to compile.
    struct Ctl;
    struct Ids;
    struct Var;
};

// C_ORDDTL: its members, its fields, its orders (Tag).
struct C_ORDDTL {
    // Instance variables, computed values and methods share this one scope: PD1MSTTBL comes from
    // RT_IVAR, ORDAMOUNT from RT_ACCESS and the two hooks from RT_METHOD.
    struct Msg {
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& ORDAMOUNT() { return "ORDAMOUNT"_sym; }
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // ORDAMOUNT is worked out from RATE and QTY1 of the current line; QTY2 takes no part in it. A
    // line with RATE 10.25, QTY1 1.5 and QTY2 3 gives 15.375.
    struct Fld {
        static const ::rt::Symbol& ORDSR() { return "ORDSR"_sym; }
        static const ::rt::Symbol& ORDSSR() { return "ORDSSR"_sym; }
        static const ::rt::Symbol& ORDSEQNO() { return "ORDSEQNO"_sym; }
        static const ::rt::Symbol& ORDDATE() { return "ORDDATE"_sym; }
        static const ::rt::Symbol& CUCD() { return "CUCD"_sym; }
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
        static const ::rt::Symbol& QTY1() { return "QTY1"_sym; }
        static const ::rt::Symbol& QTY2() { return "QTY2"_sym; }
        static const ::rt::Symbol& RATE() { return "RATE"_sym; }
        static const ::rt::Symbol& SUPPLIED() { return "SUPPLIED"_sym; }
        static const ::rt::Symbol& INVDATE() { return "INVDATE"_sym; }
        static const ::rt::Symbol& ORDISEQNO() { return "ORDISEQNO"_sym; }
    };

    // ORD_NO and ORD_CU carry the same text as the header table's tags of that name. They belong
    // to another table, so equal names do not promise equal keys.
    struct Tag {
        static ::rt::Value ORD_NO() { return ::rt::Value("ORD_NO"); }
        static ::rt::Value ORD_CU() { return ::rt::Value("ORD_CU"); }
        static ::rt::Value ORD_PD() { return ::rt::Value("ORD_PD"); }
        static ::rt::Value ORD_IN() { return ::rt::Value("ORD_IN"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// ORDHDR_CUMST: its members.
struct ORDHDR_CUMST {
    // Holds what the view itself declares. This struct does not derive from names::C_ORDHDR, so an
    // inherited member such as SALESORDERBROWSERCOLS has to be reached as
    // names::C_ORDHDR::Msg::SALESORDERBROWSERCOLS().
    struct Msg {
        static const ::rt::Symbol& CUMSTTBL() { return "CUMSTTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& CUNAME() { return "CUNAME"_sym; }
    };

    // The view reads the columns of C_ORDHDR.DBF but has no column scope of its own. Use
    // names::C_ORDHDR::Fld and names::C_ORDHDR::Tag for them; Fld::CUCD through this struct does
    // not compile.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SALESORDERDETAIL_ORDDTL: its members.
struct SALESORDERDETAIL_ORDDTL {
    // PD1MSTTBL, on which these figures depend, is declared by the parent class and is therefore
    // found in names::C_ORDDTL::Msg.
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& PACKING() { return "PACKING"_sym; }
        static const ::rt::Symbol& CURQTY1() { return "CURQTY1"_sym; }
        static const ::rt::Symbol& MINLEVEL() { return "MINLEVEL"_sym; }
        static const ::rt::Symbol& MAXLEVEL() { return "MAXLEVEL"_sym; }
    };

    // Columns and orders of this view are those of the parent table, under names::C_ORDDTL.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// C_COUNT: its members, its fields, its orders (Tag).
struct C_COUNT {
    // SEQUENCENO is computed for display and has no column of its own, so it belongs here and not
    // in Fld.
    struct Msg {
        static const ::rt::Symbol& SEQUENCENO() { return "SEQUENCENO"_sym; }
    };

    // SEQNO and SSEQNO are two columns that differ by one letter. SEQUENCENO decodes the two
    // characters of SSEQNO; taking SEQNO by mistake would still compile.
    struct Fld {
        static const ::rt::Symbol& SEQNO() { return "SEQNO"_sym; }
        static const ::rt::Symbol& SDATE() { return "SDATE"_sym; }
        static const ::rt::Symbol& PTNAME() { return "PTNAME"_sym; }
        static const ::rt::Symbol& URCD() { return "URCD"_sym; }
        static const ::rt::Symbol& SSEQNO() { return "SSEQNO"_sym; }
        static const ::rt::Symbol& CTIME() { return "CTIME"_sym; }
        static const ::rt::Symbol& PMTRCD() { return "PMTRCD"_sym; }
        static const ::rt::Symbol& DUEAMT() { return "DUEAMT"_sym; }
    };

    struct Tag {
        static ::rt::Value CO_NO() { return ::rt::Value("CO_NO"); }
        static ::rt::Value CO_US() { return ::rt::Value("CO_US"); }
        static ::rt::Value CO_DT() { return ::rt::Value("CO_DT"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// C_COUNTER: its members, its fields, its orders (Tag).
struct C_COUNTER {
    // Unlike C_COUNT, this class declares the two upgrade hooks and no SEQUENCENO.
    struct Msg {
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // The same eight column names as C_COUNT has, in a scope of their own: a column added to one
    // table's declaration does not appear in the other's.
    struct Fld {
        static const ::rt::Symbol& SEQNO() { return "SEQNO"_sym; }
        static const ::rt::Symbol& SDATE() { return "SDATE"_sym; }
        static const ::rt::Symbol& PTNAME() { return "PTNAME"_sym; }
        static const ::rt::Symbol& URCD() { return "URCD"_sym; }
        static const ::rt::Symbol& SSEQNO() { return "SSEQNO"_sym; }
        static const ::rt::Symbol& CTIME() { return "CTIME"_sym; }
        static const ::rt::Symbol& PMTRCD() { return "PMTRCD"_sym; }
        static const ::rt::Symbol& DUEAMT() { return "DUEAMT"_sym; }
    };

    struct Tag {
        static ::rt::Value CO_NO() { return ::rt::Value("CO_NO"); }
        static ::rt::Value CO_US() { return ::rt::Value("CO_US"); }
        static ::rt::Value CO_DT() { return ::rt::Value("CO_DT"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// CASHDTLC: its members, its fields, its orders (Tag).
struct CASHDTLC {
    // invoice_field is a public C++ method but is named in none of the class's RT_ lists, so it
    // has no symbol here. PATIENTNAME and SHINVNO are the names to send.
    struct Msg {
        static const ::rt::Symbol& OINVHDR() { return "OINVHDR"_sym; }
        static const ::rt::Symbol& OINVRETHDR() { return "OINVRETHDR"_sym; }
        static const ::rt::Symbol& MSR() { return "MSR"_sym; }
        static const ::rt::Symbol& PATIENTNAME() { return "PATIENTNAME"_sym; }
        static const ::rt::Symbol& SHINVNO() { return "SHINVNO"_sym; }
    };

    // INVNO is the link to the invoice: its number is sought in OINVHDR, and the patient's name
    // comes from there, not from a column of this table.
    struct Fld {
        static const ::rt::Symbol& INVNO() { return "INVNO"_sym; }
        static const ::rt::Symbol& RECFLAG() { return "RECFLAG"_sym; }
    };

    struct Tag {
        static ::rt::Value CI_DT() { return ::rt::Value("CI_DT"); }
        static ::rt::Value CI_RE() { return ::rt::Value("CI_RE"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// CCASHDTL: its members, its fields, its orders (Tag).
struct CCASHDTL {
    // CASHRECD, PATIENT and SHDATE stand here although the class's RT_ACCESS lists only SHINVNO
    // and SHSSR. When looking for the members of CCASHDTL, the RT_ lines alone are therefore not
    // the full list.
    struct Msg {
        static const ::rt::Symbol& OCOUNTHDR() { return "OCOUNTHDR"_sym; }
        static const ::rt::Symbol& MSR() { return "MSR"_sym; }
        static const ::rt::Symbol& SHINVNO() { return "SHINVNO"_sym; }
        static const ::rt::Symbol& SHSSR() { return "SHSSR"_sym; }
        static const ::rt::Symbol& CASHRECD() { return "CASHRECD"_sym; }
        static const ::rt::Symbol& PATIENT() { return "PATIENT"_sym; }
        static const ::rt::Symbol& SHDATE() { return "SHDATE"_sym; }
    };

    // SHINVNO is cut out of INVNO by position: characters 6 to 9 of "ABCDE0042" give "0042". A
    // change to the layout of INVNO would change what is displayed.
    struct Fld {
        static const ::rt::Symbol& INVNO() { return "INVNO"_sym; }
        static const ::rt::Symbol& RECFLAG() { return "RECFLAG"_sym; }
    };

    // Tag names are the same as those of CASHDTLC, so code that sets an order by name must have
    // the right table in hand; the name does not tell them apart.
    struct Tag {
        static ::rt::Value CI_DT() { return ::rt::Value("CI_DT"); }
        static ::rt::Value CI_RE() { return ::rt::Value("CI_RE"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::C_ORDHDR> : ::names::C_ORDHDR {};
// Deriving from the struct in names passes its nested scopes on to the specialisation. It must be
// declared before anything uses rt::ClassNames for this class, and RT_CLASS in the class body does
// so; that is why this stands in a header included ahead of the classes.
template <>
struct rt::ClassNames<::C_ORDDTL> : ::names::C_ORDDTL {};
template <>
struct rt::ClassNames<::ORDHDR_CUMST> : ::names::ORDHDR_CUMST {};
// Takes the view's own scopes only. That SALESORDERDETAIL_ORDDTL derives from C_ORDDTL is not
// mirrored here, so the parent's names do not come along.
template <>
struct rt::ClassNames<::SALESORDERDETAIL_ORDDTL> : ::names::SALESORDERDETAIL_ORDDTL {};
template <>
struct rt::ClassNames<::C_COUNT> : ::names::C_COUNT {};
template <>
struct rt::ClassNames<::C_COUNTER> : ::names::C_COUNTER {};
template <>
struct rt::ClassNames<::CASHDTLC> : ::names::CASHDTLC {};
template <>
struct rt::ClassNames<::CCASHDTL> : ::names::CCASHDTL {};

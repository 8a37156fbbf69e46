// Written by cmake/declared_classes.py from src/tables/second-edition-sales/returns.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Gives compile-time spellings for the member, field and order names of seven return-document
// classes, so a misspelt accessor stops the build. The forward declarations come first because the
// specializations at the end take the global classes as template arguments, for which an
// incomplete type is enough. Between them, namespace names holds one struct per class, which
// shares the class's identifier but is a separate type. Each rt::ClassNames specialization
// inherits its matching struct, and RT_CLASS takes the scopes from there, so all of this has to be
// seen before the classes themselves are defined.
class RETURNHDRSERVER;
class C_CNHDR;
class C_RETHDR;
class RETHDR_CUMST;
class C_CNDTL;
class C_SRHDR;
class SRHDR_PAT;

namespace names {

// RETURNHDRSERVER: its members, its fields.
struct RETURNHDRSERVER {
    // These accessors return a reference, so the _sym operator must yield a symbol that outlives
    // the call; a temporary would leave the caller with a dangling reference. Being defined inside
    // the struct, they are implicitly inline, and the header can be included in many translation
    // units.
    struct Msg {
        static const ::rt::Symbol& GETBROWSERCOLS() { return "GETBROWSERCOLS"_sym; }
    };

    // Exactly the fields that C_CNHDR and C_RETHDR have in common. A name found in only one of
    // them, such as CNEXPORTED or RCNO, is absent here, so code written against this scope works
    // on either kind of header.
    struct Fld {
        static const ::rt::Symbol& POSTAC() { return "POSTAC"_sym; }
        static const ::rt::Symbol& ADJ() { return "ADJ"_sym; }
        static const ::rt::Symbol& REFNO() { return "REFNO"_sym; }
        static const ::rt::Symbol& REFDATE() { return "REFDATE"_sym; }
        static const ::rt::Symbol& REPLDATE() { return "REPLDATE"_sym; }
        static const ::rt::Symbol& NETAMT() { return "NETAMT"_sym; }
        static const ::rt::Symbol& OTHADJ() { return "OTHADJ"_sym; }
        static const ::rt::Symbol& URCD() { return "URCD"_sym; }
        static const ::rt::Symbol& CDISCBASIS() { return "CDISCBASIS"_sym; }
        static const ::rt::Symbol& PURRTINCTX() { return "PURRTINCTX"_sym; }
        static const ::rt::Symbol& REPLBALAMT() { return "REPLBALAMT"_sym; }
        static const ::rt::Symbol& RTTIME() { return "RTTIME"_sym; }
        static const ::rt::Symbol& RTMODIFYDT() { return "RTMODIFYDT"_sym; }
        static const ::rt::Symbol& RTMODIFYTM() { return "RTMODIFYTM"_sym; }
    };

    // Declared but never defined: this class has no names of these kinds. The scope can still be
    // named or aliased, since an incomplete type allows that, but asking it for a member is a
    // compile error.
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// C_CNHDR: its members, its fields, its orders (Tag).
struct C_CNHDR {
    // The same nine names as in C_RETHDR's Msg, spelt alike, so one piece of code can send RETSSR
    // or PARTYCD to either header without knowing which it holds. GETBROWSERCOLS is not repeated
    // here; its symbol comes from names::RETURNHDRSERVER::Msg.
    struct Msg {
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        static const ::rt::Symbol& RETSERIES() { return "RETSERIES"_sym; }
        static const ::rt::Symbol& RETSSR() { return "RETSSR"_sym; }
        static const ::rt::Symbol& RETSEQNO() { return "RETSEQNO"_sym; }
        static const ::rt::Symbol& RETDATE() { return "RETDATE"_sym; }
        static const ::rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
        static const ::rt::Symbol& INVSSR() { return "INVSSR"_sym; }
        static const ::rt::Symbol& INVSEQNO() { return "INVSEQNO"_sym; }
    };

    // The stored names of the document key and the party differ between the two headers: CNSERIES
    // and STOCKIST here, SRETSERIES and CUCD in C_RETHDR. Code that serves both must use the
    // family names in Msg for these, or keep to the fields listed under RETURNHDRSERVER.
    struct Fld {
        static const ::rt::Symbol& CNSERIES() { return "CNSERIES"_sym; }
        static const ::rt::Symbol& CNSSR() { return "CNSSR"_sym; }
        static const ::rt::Symbol& CNSEQNO() { return "CNSEQNO"_sym; }
        static const ::rt::Symbol& CNDATE() { return "CNDATE"_sym; }
        static const ::rt::Symbol& POSTAC() { return "POSTAC"_sym; }
        static const ::rt::Symbol& ADJ() { return "ADJ"_sym; }
        static const ::rt::Symbol& REFNO() { return "REFNO"_sym; }
        static const ::rt::Symbol& REFDATE() { return "REFDATE"_sym; }
        static const ::rt::Symbol& REPLDATE() { return "REPLDATE"_sym; }
        static const ::rt::Symbol& STOCKIST() { return "STOCKIST"_sym; }
        static const ::rt::Symbol& PHSSR() { return "PHSSR"_sym; }
        static const ::rt::Symbol& PHSEQNO() { return "PHSEQNO"_sym; }
        static const ::rt::Symbol& NETAMT() { return "NETAMT"_sym; }
        static const ::rt::Symbol& OTHADJ() { return "OTHADJ"_sym; }
        static const ::rt::Symbol& URCD() { return "URCD"_sym; }
        static const ::rt::Symbol& CDISCBASIS() { return "CDISCBASIS"_sym; }
        static const ::rt::Symbol& PURRTINCTX() { return "PURRTINCTX"_sym; }
        static const ::rt::Symbol& REPLBALAMT() { return "REPLBALAMT"_sym; }
        static const ::rt::Symbol& CNEXPORTED() { return "CNEXPORTED"_sym; }
        static const ::rt::Symbol& RTTIME() { return "RTTIME"_sym; }
        static const ::rt::Symbol& RTMODIFYDT() { return "RTMODIFYDT"_sym; }
        static const ::rt::Symbol& RTMODIFYTM() { return "RTMODIFYTM"_sym; }
    };

    // Unlike the symbols above, an order name is returned by value: each call builds a new
    // rt::Value from the text, so the caller owns the result and no lifetime rule applies.
    struct Tag {
        static ::rt::Value CN_NO() { return ::rt::Value("CN_NO"); }
        static ::rt::Value CN_ST() { return ::rt::Value("CN_ST"); }
        static ::rt::Value CN_DT() { return ::rt::Value("CN_DT"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// C_RETHDR: its members, its fields, its orders (Tag).
struct C_RETHDR {
    struct Msg {
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        static const ::rt::Symbol& RETSERIES() { return "RETSERIES"_sym; }
        static const ::rt::Symbol& RETSSR() { return "RETSSR"_sym; }
        static const ::rt::Symbol& RETSEQNO() { return "RETSEQNO"_sym; }
        static const ::rt::Symbol& RETDATE() { return "RETDATE"_sym; }
        static const ::rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
        static const ::rt::Symbol& INVSSR() { return "INVSSR"_sym; }
        static const ::rt::Symbol& INVSEQNO() { return "INVSEQNO"_sym; }
    };

    // The 14 fields of RETURNHDRSERVER's Fld are listed again because these structs do not inherit
    // from one another; names::C_RETHDR::Fld has to be complete on its own.
    struct Fld {
        static const ::rt::Symbol& SRETSERIES() { return "SRETSERIES"_sym; }
        static const ::rt::Symbol& SRETSSR() { return "SRETSSR"_sym; }
        static const ::rt::Symbol& SRETSEQNO() { return "SRETSEQNO"_sym; }
        static const ::rt::Symbol& SRETDATE() { return "SRETDATE"_sym; }
        static const ::rt::Symbol& POSTAC() { return "POSTAC"_sym; }
        static const ::rt::Symbol& ADJ() { return "ADJ"_sym; }
        static const ::rt::Symbol& REFNO() { return "REFNO"_sym; }
        static const ::rt::Symbol& REFDATE() { return "REFDATE"_sym; }
        static const ::rt::Symbol& REPLDATE() { return "REPLDATE"_sym; }
        static const ::rt::Symbol& CUCD() { return "CUCD"_sym; }
        static const ::rt::Symbol& SISSR() { return "SISSR"_sym; }
        static const ::rt::Symbol& SISEQNO() { return "SISEQNO"_sym; }
        static const ::rt::Symbol& NETAMT() { return "NETAMT"_sym; }
        static const ::rt::Symbol& OTHADJ() { return "OTHADJ"_sym; }
        // Shared with the retail header C_SRHDR but not with C_CNHDR, so it cannot be read through
        // the common field scope of RETURNHDRSERVER.
        static const ::rt::Symbol& RCNO() { return "RCNO"_sym; }
        static const ::rt::Symbol& URCD() { return "URCD"_sym; }
        static const ::rt::Symbol& CDISCBASIS() { return "CDISCBASIS"_sym; }
        static const ::rt::Symbol& PURRTINCTX() { return "PURRTINCTX"_sym; }
        static const ::rt::Symbol& REPLBALAMT() { return "REPLBALAMT"_sym; }
        static const ::rt::Symbol& RTTIME() { return "RTTIME"_sym; }
        static const ::rt::Symbol& RTMODIFYDT() { return "RTMODIFYDT"_sym; }
        static const ::rt::Symbol& RTMODIFYTM() { return "RTMODIFYTM"_sym; }
    };

    // The order names have no family spelling as the fields do: the counterpart of CN_NO is
    // RET_NO. Code that sets an order on a header must therefore first know which of the two
    // classes it has.
    struct Tag {
        static ::rt::Value RET_NO() { return ::rt::Value("RET_NO"); }
        static ::rt::Value RET_CU() { return ::rt::Value("RET_CU"); }
        static ::rt::Value RET_DT() { return ::rt::Value("RET_DT"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// RETHDR_CUMST: its members.
struct RETHDR_CUMST {
    // Msg mixes the kinds of member: CUMSTTBL is an instance variable, PREINIT a method and
    // PARTYNAME an access. They share one scope because all three are declared as members of the
    // class rather than as fields of the table.
    struct Msg {
        static const ::rt::Symbol& CUMSTTBL() { return "CUMSTTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& PARTYNAME() { return "PARTYNAME"_sym; }
    };

    // Left incomplete although the class derives from C_RETHDR, because inherited fields are not
    // copied down. names::RETHDR_CUMST::Fld::CUCD() does not compile; write
    // names::C_RETHDR::Fld::CUCD() for the same field.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// C_CNDTL: its members, its fields, its orders (Tag).
struct C_CNDTL {
    // The lines answer RETSERIES, RETSSR, RETSEQNO and RETDATE under the same spelling as the
    // headers, so a header's key can be compared with a line's by one set of names. RETISEQNO
    // exists only on the lines.
    struct Msg {
        static const ::rt::Symbol& ALLCRDRNOARRAYOFINVOICE() { return "ALLCRDRNOARRAYOFINVOICE"_sym; }
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        static const ::rt::Symbol& RETSERIES() { return "RETSERIES"_sym; }
        static const ::rt::Symbol& RETSSR() { return "RETSSR"_sym; }
        static const ::rt::Symbol& RETSEQNO() { return "RETSEQNO"_sym; }
        static const ::rt::Symbol& RETISEQNO() { return "RETISEQNO"_sym; }
        static const ::rt::Symbol& RETDATE() { return "RETDATE"_sym; }
        // This and ISPENDING are the names used for calls by name. The C++ functions that take the
        // argument list are cdinvnodirect_call and ispending_call, while the typed overloads carry
        // these capitals, so a search for the symbol alone does not find the handlers.
        static const ::rt::Symbol& CDINVNODIRECT() { return "CDINVNODIRECT"_sym; }
        static const ::rt::Symbol& ISPENDING() { return "ISPENDING"_sym; }
    };

    struct Fld {
        // The one key field spelt as in C_CNHDR. The others change prefix from header to line:
        // CNSSR becomes CDSSR and CNSEQNO becomes CDSEQNO, so header field symbols cannot be
        // reused on lines.
        static const ::rt::Symbol& CNSERIES() { return "CNSERIES"_sym; }
        static const ::rt::Symbol& CDSSR() { return "CDSSR"_sym; }
        static const ::rt::Symbol& CDSEQNO() { return "CDSEQNO"_sym; }
        static const ::rt::Symbol& CDISEQNO() { return "CDISEQNO"_sym; }
        static const ::rt::Symbol& CDDATE() { return "CDDATE"_sym; }
        static const ::rt::Symbol& TYPE() { return "TYPE"_sym; }
        static const ::rt::Symbol& BASEQTY() { return "BASEQTY"_sym; }
        static const ::rt::Symbol& LOWUNIT() { return "LOWUNIT"_sym; }
        static const ::rt::Symbol& FREEQTY() { return "FREEQTY"_sym; }
        static const ::rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
        static const ::rt::Symbol& LESSBY() { return "LESSBY"_sym; }
        static const ::rt::Symbol& POSTAC() { return "POSTAC"_sym; }
        static const ::rt::Symbol& TAXAC() { return "TAXAC"_sym; }
        static const ::rt::Symbol& MRP() { return "MRP"_sym; }
        static const ::rt::Symbol& TPR() { return "TPR"_sym; }
        static const ::rt::Symbol& REMARKS() { return "REMARKS"_sym; }
        static const ::rt::Symbol& CDRTTYPE() { return "CDRTTYPE"_sym; }
        static const ::rt::Symbol& CDINVSTSR() { return "CDINVSTSR"_sym; }
        static const ::rt::Symbol& CDINVSSR() { return "CDINVSSR"_sym; }
        static const ::rt::Symbol& CDINVNO() { return "CDINVNO"_sym; }
        static const ::rt::Symbol& CDPARTYCD() { return "CDPARTYCD"_sym; }
    };

    struct Tag {
        // CDINVNODIRECT works in this order, so the text has to stay equal to the name under which
        // the order is created.
        static ::rt::Value CD_NO() { return ::rt::Value("CD_NO"); }
        static ::rt::Value CD_SINO() { return ::rt::Value("CD_SINO"); }
        static ::rt::Value CD_ST() { return ::rt::Value("CD_ST"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// C_SRHDR: its members, its fields, its orders (Tag).
struct C_SRHDR {
    // This class derives from DBFSERVER directly, so none of the RET family names appear. Code
    // that walks the wholesale and supplier headers through RETSERIES or PARTYCD cannot be pointed
    // at retail returns unchanged.
    struct Msg {
        // Must be assigned before SPNAME is asked for, since SPNAME looks the sales person up in
        // this table.
        static const ::rt::Symbol& SPMSTTBL() { return "SPMSTTBL"_sym; }
        static const ::rt::Symbol& SRINVNO() { return "SRINVNO"_sym; }
        static const ::rt::Symbol& SPNAME() { return "SPNAME"_sym; }
        static const ::rt::Symbol& SRETBROWSERCOLS() { return "SRETBROWSERCOLS"_sym; }
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        static const ::rt::Symbol& PATIENTNAME() { return "PATIENTNAME"_sym; }
    };

    // Some spellings match the other headers, such as NETAMT, OTHADJ, REFNO and URCD, but the key
    // fields are its own: SRSERIES, SRSSR, SRNO and SRDATE.
    struct Fld {
        static const ::rt::Symbol& SRSERIES() { return "SRSERIES"_sym; }
        static const ::rt::Symbol& SRSSR() { return "SRSSR"_sym; }
        static const ::rt::Symbol& SRNO() { return "SRNO"_sym; }
        static const ::rt::Symbol& SRDATE() { return "SRDATE"_sym; }
        static const ::rt::Symbol& PATIENT() { return "PATIENT"_sym; }
        static const ::rt::Symbol& DTCD() { return "DTCD"_sym; }
        static const ::rt::Symbol& DTNAME() { return "DTNAME"_sym; }
        static const ::rt::Symbol& NETAMT() { return "NETAMT"_sym; }
        static const ::rt::Symbol& POSTFLAG() { return "POSTFLAG"_sym; }
        static const ::rt::Symbol& SHSSR() { return "SHSSR"_sym; }
        static const ::rt::Symbol& SHINVNO() { return "SHINVNO"_sym; }
        static const ::rt::Symbol& OTHADJ() { return "OTHADJ"_sym; }
        static const ::rt::Symbol& CASHRECD() { return "CASHRECD"_sym; }
        static const ::rt::Symbol& DISCPR() { return "DISCPR"_sym; }
        static const ::rt::Symbol& DISCOUNT() { return "DISCOUNT"_sym; }
        static const ::rt::Symbol& RNDDIFF() { return "RNDDIFF"_sym; }
        static const ::rt::Symbol& RCNO() { return "RCNO"_sym; }
        static const ::rt::Symbol& REFNO() { return "REFNO"_sym; }
        static const ::rt::Symbol& REFDATE() { return "REFDATE"_sym; }
        static const ::rt::Symbol& RATEFLAG() { return "RATEFLAG"_sym; }
        static const ::rt::Symbol& ADDPER() { return "ADDPER"_sym; }
        static const ::rt::Symbol& URCD() { return "URCD"_sym; }
        static const ::rt::Symbol& SPCD() { return "SPCD"_sym; }
        static const ::rt::Symbol& SRTIME() { return "SRTIME"_sym; }
        static const ::rt::Symbol& SRMODIFYDT() { return "SRMODIFYDT"_sym; }
        static const ::rt::Symbol& SRMODIFYTM() { return "SRMODIFYTM"_sym; }
    };

    struct Tag {
        static ::rt::Value SR_NO() { return ::rt::Value("SR_NO"); }
        static ::rt::Value SR_PD() { return ::rt::Value("SR_PD"); }
        static ::rt::Value SR_DT() { return ::rt::Value("SR_DT"); }
        static ::rt::Value SR_DD() { return ::rt::Value("SR_DD"); }
        static ::rt::Value SR_SP() { return ::rt::Value("SR_SP"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// SRHDR_PAT: its members.
struct SRHDR_PAT {
    // PATIENTNAME, with its patient table passed as an argument, belongs to the base class and is
    // listed there; PTNAME here goes with the table held in PTMSTTBL.
    struct Msg {
        static const ::rt::Symbol& PTMSTTBL() { return "PTMSTTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& PTNAME() { return "PTNAME"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::RETURNHDRSERVER> : ::names::RETURNHDRSERVER {};
// The leading :: matters: ::C_CNHDR is the class, ::names::C_CNHDR its scope struct. Inheritance
// does the lookup, so rt::ClassNames<::C_CNHDR>::Fld::CNSSR() resolves to
// names::C_CNHDR::Fld::CNSSR() and yields the symbol CNSSR.
template <>
struct rt::ClassNames<::C_CNHDR> : ::names::C_CNHDR {};
template <>
struct rt::ClassNames<::C_RETHDR> : ::names::C_RETHDR {};
// A derived class needs its own specialization, since a template specialized for C_RETHDR does not
// apply to classes derived from it.
template <>
struct rt::ClassNames<::RETHDR_CUMST> : ::names::RETHDR_CUMST {};
template <>
struct rt::ClassNames<::C_CNDTL> : ::names::C_CNDTL {};
template <>
struct rt::ClassNames<::C_SRHDR> : ::names::C_SRHDR {};
// Like the others, this must be declared before anything uses rt::ClassNames for the class; a
// specialization that follows an implicit instantiation is ill-formed.
template <>
struct rt::ClassNames<::SRHDR_PAT> : ::names::SRHDR_PAT {};

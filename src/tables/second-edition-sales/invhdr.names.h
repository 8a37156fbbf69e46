// Written by cmake/declared_classes.py from src/tables/second-edition-sales/invhdr.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Declared at global scope so that the specialisations at the end can name the classes before they
// are defined; an incomplete type is enough for a template argument. The structs in namespace
// names repeat these names, which is why a leading :: tells the real classes apart.
class INVOICEHDRSERVER;
class C_INVHDR;
class INVHDR_CUMST;
class C_PIHDR;
class PIHDR_SUPMST;

namespace names {

// INVOICEHDRSERVER: its fields.
struct INVOICEHDRSERVER {
    // Holds just the fields that C_INVHDR and C_PIHDR have in common under the same name. Fields
    // whose names differ, such as SISSR and PHSSR, are reached through the shared properties
    // instead.
    struct Fld {
        static const ::rt::Symbol& BILLNO() { return "BILLNO"_sym; }
        static const ::rt::Symbol& BILLDT() { return "BILLDT"_sym; }
        static const ::rt::Symbol& CDISCBASIS() { return "CDISCBASIS"_sym; }
        static const ::rt::Symbol& PYMTMODE() { return "PYMTMODE"_sym; }
        static const ::rt::Symbol& NETAMT() { return "NETAMT"_sym; }
        static const ::rt::Symbol& DISCRT() { return "DISCRT"_sym; }
        static const ::rt::Symbol& OTHADJ() { return "OTHADJ"_sym; }
        static const ::rt::Symbol& DUEDT() { return "DUEDT"_sym; }
        static const ::rt::Symbol& CHEQUENO() { return "CHEQUENO"_sym; }
        static const ::rt::Symbol& CHEQUEDT() { return "CHEQUEDT"_sym; }
        static const ::rt::Symbol& BANKNM() { return "BANKNM"_sym; }
        static const ::rt::Symbol& CHEQUEAMT() { return "CHEQUEAMT"_sym; }
        static const ::rt::Symbol& CRDRAMT() { return "CRDRAMT"_sym; }
        static const ::rt::Symbol& DISCAMT() { return "DISCAMT"_sym; }
        static const ::rt::Symbol& TAXAMT() { return "TAXAMT"_sym; }
        static const ::rt::Symbol& PURRTINCTX() { return "PURRTINCTX"_sym; }
        static const ::rt::Symbol& TAXAC() { return "TAXAC"_sym; }
        static const ::rt::Symbol& URCD() { return "URCD"_sym; }
        static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
    };

    // Declared without a body because this class has no names of this kind. The scope itself can
    // be named, but using a member of it fails to compile, so a wrong name is caught at build
    // time.
    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// C_INVHDR: its members, its fields, its orders (Tag).
struct C_INVHDR {
    struct Msg {
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        // From here to RETSEQNO the names are properties and not columns of the file.
        // C_INVHDR::static_class() ties each to a field: INVSSR to SISSR, INVDATE to SIDATE, RETSR
        // to SRETSR.
        static const ::rt::Symbol& INVSSR() { return "INVSSR"_sym; }
        static const ::rt::Symbol& INVSEQNO() { return "INVSEQNO"_sym; }
        static const ::rt::Symbol& INVDATE() { return "INVDATE"_sym; }
        // Stands for the customer here, through CUCD; in C_PIHDR the same name reaches the
        // supplier.
        static const ::rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
        static const ::rt::Symbol& RETSR() { return "RETSR"_sym; }
        static const ::rt::Symbol& RETSSR() { return "RETSSR"_sym; }
        static const ::rt::Symbol& RETSEQNO() { return "RETSEQNO"_sym; }
    };

    // Follows C_INVHDR_decl::kFields name for name and in the same order. A misspelt field used
    // through this scope is a compile error, while a misspelt text symbol would show only at run
    // time.
    struct Fld {
        static const ::rt::Symbol& SISSR() { return "SISSR"_sym; }
        static const ::rt::Symbol& SISEQNO() { return "SISEQNO"_sym; }
        static const ::rt::Symbol& SIDATE() { return "SIDATE"_sym; }
        static const ::rt::Symbol& CUCD() { return "CUCD"_sym; }
        static const ::rt::Symbol& BILLNO() { return "BILLNO"_sym; }
        static const ::rt::Symbol& BILLDT() { return "BILLDT"_sym; }
        static const ::rt::Symbol& CDISCBASIS() { return "CDISCBASIS"_sym; }
        static const ::rt::Symbol& PYMTMODE() { return "PYMTMODE"_sym; }
        static const ::rt::Symbol& NETAMT() { return "NETAMT"_sym; }
        static const ::rt::Symbol& DISCRT() { return "DISCRT"_sym; }
        static const ::rt::Symbol& OTHADJ() { return "OTHADJ"_sym; }
        static const ::rt::Symbol& DUEDT() { return "DUEDT"_sym; }
        static const ::rt::Symbol& CHEQUENO() { return "CHEQUENO"_sym; }
        static const ::rt::Symbol& CHEQUEDT() { return "CHEQUEDT"_sym; }
        static const ::rt::Symbol& BANKNM() { return "BANKNM"_sym; }
        static const ::rt::Symbol& CHEQUEAMT() { return "CHEQUEAMT"_sym; }
        static const ::rt::Symbol& CRDRAMT() { return "CRDRAMT"_sym; }
        static const ::rt::Symbol& DISCAMT() { return "DISCAMT"_sym; }
        static const ::rt::Symbol& TAXAMT() { return "TAXAMT"_sym; }
        static const ::rt::Symbol& PURRTINCTX() { return "PURRTINCTX"_sym; }
        static const ::rt::Symbol& TAXAC() { return "TAXAC"_sym; }
        // Only the sale header has this field, so it is missing from the common parent's scope and
        // from C_PIHDR.
        static const ::rt::Symbol& PYMTRECD() { return "PYMTRECD"_sym; }
        static const ::rt::Symbol& SRETSR() { return "SRETSR"_sym; }
        static const ::rt::Symbol& SRETSSR() { return "SRETSSR"_sym; }
        static const ::rt::Symbol& SRETSEQNO() { return "SRETSEQNO"_sym; }
        static const ::rt::Symbol& URCD() { return "URCD"_sym; }
        static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
        // Also found only in the sale header; the purchase header has no printed mark.
        static const ::rt::Symbol& PRINTED() { return "PRINTED"_sym; }
    };

    // Orders are given as text values and not as symbols, in the form SETORDER takes its argument.
    // Each call makes a new Value.
    struct Tag {
        // Key of series and six-digit number, for example "A000123".
        static ::rt::Value SI_NO() { return ::rt::Value("SI_NO"); }
        // Key of date, series and number, for example "20140405A000123", which lists invoices by
        // day and then by number.
        static ::rt::Value SI_DT() { return ::rt::Value("SI_DT"); }
        // Customer code, then date: one customer's invoices in date order.
        static ::rt::Value SI_CD() { return ::rt::Value("SI_CD"); }
        // Customer code, then series and number: one customer's invoices in number order.
        static ::rt::Value SI_CU() { return ::rt::Value("SI_CU"); }
    };

    // These scopes stay without a body, as the class declares no names of these kinds.
    struct Ctl;
    struct Ids;
    struct Var;
};

// INVHDR_CUMST: its members.
struct INVHDR_CUMST {
    // Lists only what the view adds or overrides. The struct does not derive from names::C_INVHDR,
    // so inherited names such as INVSSR must be taken from that scope.
    struct Msg {
        static const ::rt::Symbol& CUMSTTBL() { return "CUMSTTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& PARTYNAME() { return "PARTYNAME"_sym; }
    };

    // The view uses the fields of C_INVHDR, and their names are in names::C_INVHDR::Fld; this
    // scope has no members.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    // The orders are likewise named through names::C_INVHDR::Tag.
    struct Tag;
};

// C_PIHDR: its members, its fields, its orders (Tag).
struct C_PIHDR {
    struct Msg {
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        // The same seven property names as in C_INVHDR, tied here to the purchase fields: INVSSR
        // to PHSSR, INVSEQNO to PHSEQNO, PARTYCD to SUPCD.
        static const ::rt::Symbol& INVSSR() { return "INVSSR"_sym; }
        static const ::rt::Symbol& INVSEQNO() { return "INVSEQNO"_sym; }
        static const ::rt::Symbol& INVDATE() { return "INVDATE"_sym; }
        static const ::rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
        // The three RET names reach CNSR, CNSSR and CNSEQNO, so code for returns can serve both
        // kinds of header.
        static const ::rt::Symbol& RETSR() { return "RETSR"_sym; }
        static const ::rt::Symbol& RETSSR() { return "RETSSR"_sym; }
        static const ::rt::Symbol& RETSEQNO() { return "RETSEQNO"_sym; }
    };

    // Follows C_PIHDR_decl::kFields in name and order.
    struct Fld {
        static const ::rt::Symbol& PHSSR() { return "PHSSR"_sym; }
        static const ::rt::Symbol& PHSEQNO() { return "PHSEQNO"_sym; }
        static const ::rt::Symbol& PHDATE() { return "PHDATE"_sym; }
        static const ::rt::Symbol& SUPCD() { return "SUPCD"_sym; }
        static const ::rt::Symbol& BILLNO() { return "BILLNO"_sym; }
        static const ::rt::Symbol& BILLDT() { return "BILLDT"_sym; }
        static const ::rt::Symbol& CDISCBASIS() { return "CDISCBASIS"_sym; }
        static const ::rt::Symbol& PYMTMODE() { return "PYMTMODE"_sym; }
        static const ::rt::Symbol& NETAMT() { return "NETAMT"_sym; }
        static const ::rt::Symbol& DISCRT() { return "DISCRT"_sym; }
        static const ::rt::Symbol& OTHADJ() { return "OTHADJ"_sym; }
        static const ::rt::Symbol& DUEDT() { return "DUEDT"_sym; }
        static const ::rt::Symbol& CHEQUENO() { return "CHEQUENO"_sym; }
        static const ::rt::Symbol& CHEQUEDT() { return "CHEQUEDT"_sym; }
        static const ::rt::Symbol& BANKNM() { return "BANKNM"_sym; }
        static const ::rt::Symbol& CHEQUEAMT() { return "CHEQUEAMT"_sym; }
        static const ::rt::Symbol& CRDRAMT() { return "CRDRAMT"_sym; }
        static const ::rt::Symbol& DISCAMT() { return "DISCAMT"_sym; }
        static const ::rt::Symbol& TAXAMT() { return "TAXAMT"_sym; }
        static const ::rt::Symbol& PURRTINCTX() { return "PURRTINCTX"_sym; }
        static const ::rt::Symbol& TAXAC() { return "TAXAC"_sym; }
        static const ::rt::Symbol& CNSR() { return "CNSR"_sym; }
        static const ::rt::Symbol& CNSSR() { return "CNSSR"_sym; }
        // Decides whether an upgrade fills CNSSR: a row with no number here keeps its series
        // blank.
        static const ::rt::Symbol& CNSEQNO() { return "CNSEQNO"_sym; }
        static const ::rt::Symbol& URCD() { return "URCD"_sym; }
        static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
        // Source of PHMODIFYTM during an upgrade, so it has to be filled first.
        static const ::rt::Symbol& PHTIME() { return "PHTIME"_sym; }
        // An upgrade that adds this field copies PHDATE into it.
        static const ::rt::Symbol& PHMODIFYDT() { return "PHMODIFYDT"_sym; }
        static const ::rt::Symbol& PHMODIFYTM() { return "PHMODIFYTM"_sym; }
    };

    struct Tag {
        // Key of series and six-digit number, built as for SI_NO.
        static ::rt::Value PH_NO() { return ::rt::Value("PH_NO"); }
        static ::rt::Value PH_DT() { return ::rt::Value("PH_DT"); }
        static ::rt::Value PH_SD() { return ::rt::Value("PH_SD"); }
        // Supplier code followed by the bill number, which finds an invoice by the number on the
        // supplier's own bill.
        static ::rt::Value PH_SUP() { return ::rt::Value("PH_SUP"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// PIHDR_SUPMST: its members.
struct PIHDR_SUPMST {
    // As with the customer view, only the view's own members are named; the rest are under
    // names::C_PIHDR.
    struct Msg {
        static const ::rt::Symbol& SUPMSTTBL() { return "SUPMSTTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& PARTYNAME() { return "PARTYNAME"_sym; }
    };

    // Fields and orders come from C_PIHDR, so neither Fld nor Tag has a body here.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::INVOICEHDRSERVER> : ::names::INVOICEHDRSERVER {};
// Deriving from the struct makes its nested scopes, such as Fld and Tag, members of ClassNames for
// this class. A specialisation must be seen before the first use that would instantiate the
// general template, so this header has to be included ahead of the class definitions.
template <>
struct rt::ClassNames<::C_INVHDR> : ::names::C_INVHDR {};
// Takes the view's own scopes and not those of C_INVHDR, so Fld found through this class is the
// one without a body.
template <>
struct rt::ClassNames<::INVHDR_CUMST> : ::names::INVHDR_CUMST {};
template <>
struct rt::ClassNames<::C_PIHDR> : ::names::C_PIHDR {};
// As for INVHDR_CUMST, the field names of the parent table are not carried over.
template <>
struct rt::ClassNames<::PIHDR_SUPMST> : ::names::PIHDR_SUPMST {};

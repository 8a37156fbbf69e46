// Written by cmake/declared_classes.py from src/tables/qx-masters/party.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// These are the table classes in the global namespace; the structs below have the same names
// inside names. The specialisations at the end need both, and the leading colons there tell them
// apart.
class PARTYMAST;
class C_CUMST;
class C_SUPMST;

namespace names {

// PARTYMAST: its members, its fields.
struct PARTYMAST {
    // Holds only what the class itself declares. The derived classes inherit PARTYBROWSERCOLS as a
    // method, but their own Msg scopes do not repeat it, so its symbol has to be taken from here.
    struct Msg {
        static const ::rt::Symbol& PARTYBROWSERCOLS() { return "PARTYBROWSERCOLS"_sym; }
    };

    // These are exactly the symbols that the customer and supplier layouts have in common. Code
    // that holds a PARTYMAST can use them without knowing the kind of party; for code, name,
    // status and week day it needs the accessors instead.
    struct Fld {
        static const ::rt::Symbol& ADDRESS1() { return "ADDRESS1"_sym; }
        static const ::rt::Symbol& ADDRESS2() { return "ADDRESS2"_sym; }
        static const ::rt::Symbol& ADDRESS3() { return "ADDRESS3"_sym; }
        static const ::rt::Symbol& STATION() { return "STATION"_sym; }
        static const ::rt::Symbol& PHONE() { return "PHONE"_sym; }
        static const ::rt::Symbol& DLNO() { return "DLNO"_sym; }
        static const ::rt::Symbol& CREDITDAY() { return "CREDITDAY"_sym; }
        static const ::rt::Symbol& STNO() { return "STNO"_sym; }
        static const ::rt::Symbol& STDT() { return "STDT"_sym; }
        static const ::rt::Symbol& CSTNO() { return "CSTNO"_sym; }
        // One symbol for two columns: CUACISNO in the customer file and SUACISNO in the supplier
        // file. Reading it gives the raw account, without the fallback to the code that POSTAC
        // adds.
        static const ::rt::Symbol& ACISNO() { return "ACISNO"_sym; }
        static const ::rt::Symbol& MOBILENO() { return "MOBILENO"_sym; }
        static const ::rt::Symbol& EMAIL() { return "EMAIL"_sym; }
        static const ::rt::Symbol& PAGERNO() { return "PAGERNO"_sym; }
        static const ::rt::Symbol& RNDOFF() { return "RNDOFF"_sym; }
    };

    // Declared without a body, since the class has none of these. The names can still be referred
    // to as scopes, but using a member of one does not compile. Tag is among them because the base
    // has no orders.
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// C_CUMST: its members, its fields, its orders (Tag).
struct C_CUMST {
    // Accesses and assigns share one symbol, so the SET_ methods do not appear here: an assignment
    // to POSTAC goes by the name POSTAC.
    struct Msg {
        // An instance variable and not a field of the file. OPBAL and DUEOPBAL look up the posting
        // account in the table it holds.
        static const ::rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
        static const ::rt::Symbol& OSTATION() { return "OSTATION"_sym; }
        static const ::rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
        static const ::rt::Symbol& PARTYNAME() { return "PARTYNAME"_sym; }
        static const ::rt::Symbol& POSTAC() { return "POSTAC"_sym; }
        static const ::rt::Symbol& WEEKDAY() { return "WEEKDAY"_sym; }
        static const ::rt::Symbol& AISTATUS() { return "AISTATUS"_sym; }
        static const ::rt::Symbol& OPBAL() { return "OPBAL"_sym; }
        static const ::rt::Symbol& DUEOPBAL() { return "DUEOPBAL"_sym; }
        static const ::rt::Symbol& PAIMPORT() { return "PAIMPORT"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // Symbols for use in code, which may differ from the column names in the file. Index
    // expressions need the column names, so these cannot simply be copied into a key.
    struct Fld {
        // Stored as CUCODE. This is the value POSTAC falls back to when the posting account is
        // blank.
        static const ::rt::Symbol& CUCD() { return "CUCD"_sym; }
        static const ::rt::Symbol& CUNAME() { return "CUNAME"_sym; }
        static const ::rt::Symbol& ADDRESS1() { return "ADDRESS1"_sym; }
        static const ::rt::Symbol& ADDRESS2() { return "ADDRESS2"_sym; }
        static const ::rt::Symbol& ADDRESS3() { return "ADDRESS3"_sym; }
        static const ::rt::Symbol& CUPERSON() { return "CUPERSON"_sym; }
        static const ::rt::Symbol& STATION() { return "STATION"_sym; }
        static const ::rt::Symbol& CUPINCODE() { return "CUPINCODE"_sym; }
        static const ::rt::Symbol& PHONE() { return "PHONE"_sym; }
        static const ::rt::Symbol& CUSRT() { return "CUSRT"_sym; }
        // The first licence number, stored as CUDLNO and indexed by CU_DL. CUDLNO1 is a second
        // column that no order covers.
        static const ::rt::Symbol& DLNO() { return "DLNO"_sym; }
        static const ::rt::Symbol& CUDLNO1() { return "CUDLNO1"_sym; }
        static const ::rt::Symbol& CURESPHONE() { return "CURESPHONE"_sym; }
        static const ::rt::Symbol& CUFAX() { return "CUFAX"_sym; }
        static const ::rt::Symbol& CUSTATUS() { return "CUSTATUS"_sym; }
        // Stored as CUCREDITDY and distinct from CUCRLOCKDY, which holds the number of days for
        // locking.
        static const ::rt::Symbol& CREDITDAY() { return "CREDITDAY"_sym; }
        static const ::rt::Symbol& CUCRDISC() { return "CUCRDISC"_sym; }
        static const ::rt::Symbol& CUSCISNO() { return "CUSCISNO"_sym; }
        static const ::rt::Symbol& CUSPCODE() { return "CUSPCODE"_sym; }
        static const ::rt::Symbol& CULOCALITY() { return "CULOCALITY"_sym; }
        // Stored as CUSTNO. The layout captions it as the S.T. number, while the pick list shows
        // the same field under "TIN No.".
        static const ::rt::Symbol& STNO() { return "STNO"_sym; }
        static const ::rt::Symbol& STDT() { return "STDT"_sym; }
        static const ::rt::Symbol& CSTNO() { return "CSTNO"_sym; }
        static const ::rt::Symbol& CUBANK() { return "CUBANK"_sym; }
        static const ::rt::Symbol& CUBADDRESS() { return "CUBADDRESS"_sym; }
        static const ::rt::Symbol& CUTRANS() { return "CUTRANS"_sym; }
        static const ::rt::Symbol& CUCRLIMIT() { return "CUCRLIMIT"_sym; }
        static const ::rt::Symbol& CUPNAME() { return "CUPNAME"_sym; }
        static const ::rt::Symbol& CUCRLOCKDY() { return "CUCRLOCKDY"_sym; }
        static const ::rt::Symbol& CURATEHIKE() { return "CURATEHIKE"_sym; }
        static const ::rt::Symbol& CUPCODE() { return "CUPCODE"_sym; }
        static const ::rt::Symbol& ACISNO() { return "ACISNO"_sym; }
        static const ::rt::Symbol& MOBILENO() { return "MOBILENO"_sym; }
        static const ::rt::Symbol& CUDLVALDT() { return "CUDLVALDT"_sym; }
        static const ::rt::Symbol& EMAIL() { return "EMAIL"_sym; }
        static const ::rt::Symbol& PAGERNO() { return "PAGERNO"_sym; }
        static const ::rt::Symbol& RNDOFF() { return "RNDOFF"_sym; }
        // Behind the accessor WEEKDAY. The supplier's counterpart is SUPDAY, so neither symbol
        // works on the other table.
        static const ::rt::Symbol& CUDAY() { return "CUDAY"_sym; }
        static const ::rt::Symbol& ECUST() { return "ECUST"_sym; }
    };

    // Orders are handed out as values holding the name, not as symbols, which is the form SETORDER
    // is given. The strings must match the tags declared with the layout.
    struct Tag {
        static ::rt::Value CU_CD() { return ::rt::Value("CU_CD"); }
        // Its keys are upper-cased names, so the text sought has to be upper-cased first.
        static ::rt::Value CU_NM() { return ::rt::Value("CU_NM"); }
        static ::rt::Value CU_DL() { return ::rt::Value("CU_DL"); }
        static ::rt::Value CU_AC() { return ::rt::Value("CU_AC"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// C_SUPMST: its members, its fields, its orders (Tag).
struct C_SUPMST {
    // Lacks the ACCOUNT, OPBAL and DUEOPBAL of the customer: the supplier class offers no
    // balances, so code that serves both parties cannot ask for them.
    struct Msg {
        static const ::rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
        static const ::rt::Symbol& PARTYNAME() { return "PARTYNAME"_sym; }
        static const ::rt::Symbol& POSTAC() { return "POSTAC"_sym; }
        static const ::rt::Symbol& WEEKDAY() { return "WEEKDAY"_sym; }
        static const ::rt::Symbol& AISTATUS() { return "AISTATUS"_sym; }
        static const ::rt::Symbol& PAIMPORT() { return "PAIMPORT"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        // Stored as SUCODE, and the supplier's counterpart of CUCD. PARTYCD reads whichever of the
        // two belongs to the table.
        static const ::rt::Symbol& SUPCD() { return "SUPCD"_sym; }
        static const ::rt::Symbol& SUNAME() { return "SUNAME"_sym; }
        static const ::rt::Symbol& ADDRESS1() { return "ADDRESS1"_sym; }
        static const ::rt::Symbol& ADDRESS2() { return "ADDRESS2"_sym; }
        static const ::rt::Symbol& ADDRESS3() { return "ADDRESS3"_sym; }
        static const ::rt::Symbol& SUPERSON() { return "SUPERSON"_sym; }
        static const ::rt::Symbol& STATION() { return "STATION"_sym; }
        static const ::rt::Symbol& SUPINCODE() { return "SUPINCODE"_sym; }
        static const ::rt::Symbol& PHONE() { return "PHONE"_sym; }
        static const ::rt::Symbol& DLNO() { return "DLNO"_sym; }
        static const ::rt::Symbol& SUDLNO1() { return "SUDLNO1"_sym; }
        static const ::rt::Symbol& SURESPHONE() { return "SURESPHONE"_sym; }
        static const ::rt::Symbol& SUFAX() { return "SUFAX"_sym; }
        // Stored as SUSTATUS, so the symbol has a letter that the column lacks. POSTCHANGE sets it
        // to "A" where it is empty.
        static const ::rt::Symbol& SUPSTATUS() { return "SUPSTATUS"_sym; }
        static const ::rt::Symbol& CREDITDAY() { return "CREDITDAY"_sym; }
        static const ::rt::Symbol& SUSCISNO() { return "SUSCISNO"_sym; }
        static const ::rt::Symbol& SUSPCODE() { return "SUSPCODE"_sym; }
        static const ::rt::Symbol& SULOCALITY() { return "SULOCALITY"_sym; }
        static const ::rt::Symbol& STNO() { return "STNO"_sym; }
        static const ::rt::Symbol& STDT() { return "STDT"_sym; }
        static const ::rt::Symbol& CSTNO() { return "CSTNO"_sym; }
        static const ::rt::Symbol& SUPPNAME() { return "SUPPNAME"_sym; }
        static const ::rt::Symbol& SUPMNAME() { return "SUPMNAME"_sym; }
        static const ::rt::Symbol& ACISNO() { return "ACISNO"_sym; }
        static const ::rt::Symbol& MOBILENO() { return "MOBILENO"_sym; }
        static const ::rt::Symbol& EMAIL() { return "EMAIL"_sym; }
        static const ::rt::Symbol& PAGERNO() { return "PAGERNO"_sym; }
        static const ::rt::Symbol& RNDOFF() { return "RNDOFF"_sym; }
        static const ::rt::Symbol& SUPDAY() { return "SUPDAY"_sym; }
        static const ::rt::Symbol& ESUP() { return "ESUP"_sym; }
        // Easily confused with its neighbours: SUNAME is the name that PARTYNAME returns and SU_NM
        // indexes, and SUPPNAME is a separate print name.
        static const ::rt::Symbol& SUPNAME() { return "SUPNAME"_sym; }
        // A text of 20 characters, not the posting account; that is ACISNO, with 7.
        static const ::rt::Symbol& SUACNO() { return "SUACNO"_sym; }
        static const ::rt::Symbol& SUBANK() { return "SUBANK"_sym; }
        static const ::rt::Symbol& SUTRANS() { return "SUTRANS"_sym; }
    };

    struct Tag {
        static ::rt::Value SU_CD() { return ::rt::Value("SU_CD"); }
        static ::rt::Value SU_NM() { return ::rt::Value("SU_NM"); }
        static ::rt::Value SU_DL() { return ::rt::Value("SU_DL"); }
        // Ordered by the stored account, so a supplier with a blank ACISNO is not found here by
        // its code.
        static ::rt::Value SU_AC() { return ::rt::Value("SU_AC"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::PARTYMAST> : ::names::PARTYMAST {};
// Takes in the customer's scopes only, not those of PARTYMAST. That costs nothing for fields,
// because the shared symbols are repeated in the customer's own Fld.
template <>
struct rt::ClassNames<::C_CUMST> : ::names::C_CUMST {};
// A class added to the header needs a specialisation like this one, which comes from running the
// generator again.
template <>
struct rt::ClassNames<::C_SUPMST> : ::names::C_SUPMST {};

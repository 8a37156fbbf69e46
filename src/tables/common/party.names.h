// Written by cmake/declared_classes.py from src/tables/common/party.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Gives compile-time spellings for the runtime names of the party classes, so a mistyped member,
// field or order fails to compile instead of reaching the runtime as an unknown name. Each struct
// in namespace names groups its accessors in nested scopes, and the rt::ClassNames specialisations
// at the end tie it to the global class of the same name. Msg and Fld accessors hand out symbols
// by reference, while Tag accessors build a new rt::Value on each call. Forward declarations of
// the classes are enough here, so this header can come before their definitions.
class CUSTOMER;
class CUEXPORT;
class CUDLTBL;
class SUPPLIER;
class PAIMPORT;

namespace names {

// CUSTOMER: its members, its fields, its orders (Tag).
struct CUSTOMER {
    struct Msg {
        static const ::rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
        // Holds the station table that CUSTDCODE looks in; the tests assign an open one, and
        // without it the company's table is read.
        static const ::rt::Symbol& OSTATION() { return "OSTATION"_sym; }
        // A factor derived from CURATEHIKE: a rate of 12.5 reads as 1.125 and an empty rate as the
        // integer 1, so multiplying by it then changes nothing.
        static const ::rt::Symbol& RATEHIKE() { return "RATEHIKE"_sym; }
        static const ::rt::Symbol& CUSTDCODE() { return "CUSTDCODE"_sym; }
        static const ::rt::Symbol& PAIMPORT() { return "PAIMPORT"_sym; }
        static const ::rt::Symbol& CHKSTATUS() { return "CHKSTATUS"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    // Each symbol repeats the column's name, so a renamed column needs a new accessor. The prefix
    // CU is missing from PAGERNO, RNDOFF and ECUST, so a field name can't be formed by just adding
    // the prefix.
    struct Fld {
        static const ::rt::Symbol& CUCODE() { return "CUCODE"_sym; }
        static const ::rt::Symbol& CUNAME() { return "CUNAME"_sym; }
        static const ::rt::Symbol& CUADDRESS1() { return "CUADDRESS1"_sym; }
        static const ::rt::Symbol& CUADDRESS2() { return "CUADDRESS2"_sym; }
        static const ::rt::Symbol& CUADDRESS3() { return "CUADDRESS3"_sym; }
        static const ::rt::Symbol& CUPERSON() { return "CUPERSON"_sym; }
        static const ::rt::Symbol& CUSTATION() { return "CUSTATION"_sym; }
        static const ::rt::Symbol& CUPINCODE() { return "CUPINCODE"_sym; }
        static const ::rt::Symbol& CUPHONE() { return "CUPHONE"_sym; }
        static const ::rt::Symbol& CUSRT() { return "CUSRT"_sym; }
        static const ::rt::Symbol& CUDLNO() { return "CUDLNO"_sym; }
        static const ::rt::Symbol& CUDLNO1() { return "CUDLNO1"_sym; }
        static const ::rt::Symbol& CURESPHONE() { return "CURESPHONE"_sym; }
        static const ::rt::Symbol& CUFAX() { return "CUFAX"_sym; }
        static const ::rt::Symbol& CUSTATUS() { return "CUSTATUS"_sym; }
        static const ::rt::Symbol& CUCREDITDY() { return "CUCREDITDY"_sym; }
        static const ::rt::Symbol& CUCRDISC() { return "CUCRDISC"_sym; }
        static const ::rt::Symbol& CUSCISNO() { return "CUSCISNO"_sym; }
        static const ::rt::Symbol& CUSPCODE() { return "CUSPCODE"_sym; }
        static const ::rt::Symbol& CULOCALITY() { return "CULOCALITY"_sym; }
        static const ::rt::Symbol& CUSTNO() { return "CUSTNO"_sym; }
        static const ::rt::Symbol& CUSTDT() { return "CUSTDT"_sym; }
        static const ::rt::Symbol& CUCSTNO() { return "CUCSTNO"_sym; }
        static const ::rt::Symbol& CUBANK() { return "CUBANK"_sym; }
        static const ::rt::Symbol& CUBADDRESS() { return "CUBADDRESS"_sym; }
        static const ::rt::Symbol& CUTRANS() { return "CUTRANS"_sym; }
        static const ::rt::Symbol& CUCRLIMIT() { return "CUCRLIMIT"_sym; }
        // A table upgrade fills this from CUNAME where it is empty and leaves a print name that is
        // already there: Two & Co stays for the customer Two.
        static const ::rt::Symbol& CUPNAME() { return "CUPNAME"_sym; }
        static const ::rt::Symbol& CUCRLOCKDY() { return "CUCRLOCKDY"_sym; }
        static const ::rt::Symbol& CURATEHIKE() { return "CURATEHIKE"_sym; }
        static const ::rt::Symbol& CUPCODE() { return "CUPCODE"_sym; }
        // When an upgrade adds this column it takes the customer's code, C1 for customer C1; where
        // the column existed already, its empty values stay empty.
        static const ::rt::Symbol& CUACISNO() { return "CUACISNO"_sym; }
        static const ::rt::Symbol& CUMOBILE() { return "CUMOBILE"_sym; }
        static const ::rt::Symbol& CUDLVALDT() { return "CUDLVALDT"_sym; }
        static const ::rt::Symbol& CUEMAIL() { return "CUEMAIL"_sym; }
        static const ::rt::Symbol& PAGERNO() { return "PAGERNO"_sym; }
        static const ::rt::Symbol& RNDOFF() { return "RNDOFF"_sym; }
        static const ::rt::Symbol& CUDAY() { return "CUDAY"_sym; }
        static const ::rt::Symbol& ECUST() { return "ECUST"_sym; }
        static const ::rt::Symbol& CUFOODLIC() { return "CUFOODLIC"_sym; }
        // An upgrade that adds this column writes C into the rows; where the column existed, an
        // empty category stays empty.
        static const ::rt::Symbol& CUCATEGORY() { return "CUCATEGORY"_sym; }
        static const ::rt::Symbol& CUDCID() { return "CUDCID"_sym; }
        static const ::rt::Symbol& CUCCMAIL() { return "CUCCMAIL"_sym; }
        static const ::rt::Symbol& CUPANNO() { return "CUPANNO"_sym; }
    };

    // Orders are passed by name as an rt::Value, the form in which open and lib_setorder take
    // them, whereas members and fields are symbols.
    struct Tag {
        static ::rt::Value CU_CD() { return ::rt::Value("CU_CD"); }
        static ::rt::Value CU_NM() { return ::rt::Value("CU_NM"); }
        static ::rt::Value CU_DL() { return ::rt::Value("CU_DL"); }
        static ::rt::Value CU_AC() { return ::rt::Value("CU_AC"); }
        static ::rt::Value CU_OM() { return ::rt::Value("CU_OM"); }
    };

    // Declared without a body because the class has no names of these kinds. The scope can still
    // be named as a type, but using anything inside it fails to compile.
    struct Ctl;
    struct Ids;
    struct Var;
};

// CUEXPORT: its orders (Tag).
struct CUEXPORT {
    struct Tag {
        static ::rt::Value CU_CD() { return ::rt::Value("CU_CD"); }
        static ::rt::Value CU_NM() { return ::rt::Value("CU_NM"); }
        static ::rt::Value CU_DL() { return ::rt::Value("CU_DL"); }
        static ::rt::Value CU_AC() { return ::rt::Value("CU_AC"); }
        static ::rt::Value CU_OM() { return ::rt::Value("CU_OM"); }
    };

    struct Msg;
    // Incomplete although the table has columns: the tests read CUPNAME, CUACISNO and CUCATEGORY
    // from it, and the accessors with those spellings are in CUSTOMER's Fld.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
};

// CUDLTBL: its fields, its orders (Tag).
struct CUDLTBL {
    struct Fld {
        static const ::rt::Symbol& CUCODE() { return "CUCODE"_sym; }
        static const ::rt::Symbol& CUDLNO() { return "CUDLNO"_sym; }
        static const ::rt::Symbol& CUDLNO1() { return "CUDLNO1"_sym; }
        static const ::rt::Symbol& CULOCKFRDT() { return "CULOCKFRDT"_sym; }
        static const ::rt::Symbol& CULOCKTODT() { return "CULOCKTODT"_sym; }
    };

    struct Tag {
        // The key joins the customer code, both licence numbers and the start date as eight
        // digits, at widths 7, 30, 30 and 8, so a full seek needs 75 characters.
        static ::rt::Value CUDL_DT() { return ::rt::Value("CUDL_DT"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// SUPPLIER: its members, its fields, its orders (Tag).
struct SUPPLIER {
    // PARTYNAME, PARTYCD, AISTATUS and WEEKDAY are common names over the supplier's own columns:
    // assigning them writes SUNAME, SUCODE, SUSTATUS and SUPDAY, so a caller need not know the
    // column.
    struct Msg {
        static const ::rt::Symbol& PARTYNAME() { return "PARTYNAME"_sym; }
        static const ::rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
        static const ::rt::Symbol& AISTATUS() { return "AISTATUS"_sym; }
        // Reads as the supplier's code until an account is assigned, and after that as the account
        // in SUACISNO: S1 first, then AC9.
        static const ::rt::Symbol& POSTAC() { return "POSTAC"_sym; }
        static const ::rt::Symbol& WEEKDAY() { return "WEEKDAY"_sym; }
        static const ::rt::Symbol& PAIMPORT() { return "PAIMPORT"_sym; }
        static const ::rt::Symbol& CHKSTATUS() { return "CHKSTATUS"_sym; }
        static const ::rt::Symbol& PARTYBROWSERCOLS() { return "PARTYBROWSERCOLS"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGENEWDBF() { return "POSTCHANGENEWDBF"_sym; }
        static const ::rt::Symbol& APPENDFROMPURCHASE() { return "APPENDFROMPURCHASE"_sym; }
        static const ::rt::Symbol& UPDATEFROMAC() { return "UPDATEFROMAC"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& SUCODE() { return "SUCODE"_sym; }
        static const ::rt::Symbol& SUNAME() { return "SUNAME"_sym; }
        static const ::rt::Symbol& SUADDRESS1() { return "SUADDRESS1"_sym; }
        static const ::rt::Symbol& SUADDRESS2() { return "SUADDRESS2"_sym; }
        static const ::rt::Symbol& SUADDRESS3() { return "SUADDRESS3"_sym; }
        static const ::rt::Symbol& SUPERSON() { return "SUPERSON"_sym; }
        static const ::rt::Symbol& SUSTATION() { return "SUSTATION"_sym; }
        static const ::rt::Symbol& SUPINCODE() { return "SUPINCODE"_sym; }
        static const ::rt::Symbol& SUPHONE() { return "SUPHONE"_sym; }
        static const ::rt::Symbol& SUDLNO() { return "SUDLNO"_sym; }
        static const ::rt::Symbol& SUDLNO1() { return "SUDLNO1"_sym; }
        static const ::rt::Symbol& SURESPHONE() { return "SURESPHONE"_sym; }
        static const ::rt::Symbol& SUFAX() { return "SUFAX"_sym; }
        static const ::rt::Symbol& SUSTATUS() { return "SUSTATUS"_sym; }
        static const ::rt::Symbol& SUCREDITDY() { return "SUCREDITDY"_sym; }
        static const ::rt::Symbol& SUSCISNO() { return "SUSCISNO"_sym; }
        static const ::rt::Symbol& SUSPCODE() { return "SUSPCODE"_sym; }
        static const ::rt::Symbol& SULOCALITY() { return "SULOCALITY"_sym; }
        static const ::rt::Symbol& SUSTNO() { return "SUSTNO"_sym; }
        static const ::rt::Symbol& SUSTDT() { return "SUSTDT"_sym; }
        static const ::rt::Symbol& SUCSTNO() { return "SUCSTNO"_sym; }
        // Easily confused with SUPNAME, which is a separate column: the import record takes
        // CSPNAME from this one and CSNAME from SUPNAME.
        static const ::rt::Symbol& SUPPNAME() { return "SUPPNAME"_sym; }
        static const ::rt::Symbol& SUPMNAME() { return "SUPMNAME"_sym; }
        static const ::rt::Symbol& SUACISNO() { return "SUACISNO"_sym; }
        static const ::rt::Symbol& SUMOBILE() { return "SUMOBILE"_sym; }
        static const ::rt::Symbol& SUEMAIL() { return "SUEMAIL"_sym; }
        static const ::rt::Symbol& PAGERNO() { return "PAGERNO"_sym; }
        static const ::rt::Symbol& RNDOFF() { return "RNDOFF"_sym; }
        static const ::rt::Symbol& SUPDAY() { return "SUPDAY"_sym; }
        static const ::rt::Symbol& ESUP() { return "ESUP"_sym; }
        // An upgrade that adds this column takes over the print name in SUPPNAME, while a table
        // newly filled from the accounts gets the account's ACPNAME here.
        static const ::rt::Symbol& SUPNAME() { return "SUPNAME"_sym; }
        static const ::rt::Symbol& SUACNO() { return "SUACNO"_sym; }
        static const ::rt::Symbol& SUBANK() { return "SUBANK"_sym; }
        static const ::rt::Symbol& SUTRANS() { return "SUTRANS"_sym; }
        static const ::rt::Symbol& SUFOODLIC() { return "SUFOODLIC"_sym; }
        static const ::rt::Symbol& SUCCMAIL() { return "SUCCMAIL"_sym; }
        static const ::rt::Symbol& SUPANNO() { return "SUPANNO"_sym; }
    };

    // SU_EM has no counterpart among CUSTOMER's orders, and CU_OM has none here, so order names
    // can't be translated by swapping the prefix.
    struct Tag {
        static ::rt::Value SU_CD() { return ::rt::Value("SU_CD"); }
        static ::rt::Value SU_NM() { return ::rt::Value("SU_NM"); }
        static ::rt::Value SU_DL() { return ::rt::Value("SU_DL"); }
        static ::rt::Value SU_AC() { return ::rt::Value("SU_AC"); }
        static ::rt::Value SU_EM() { return ::rt::Value("SU_EM"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// PAIMPORT: its members.
struct PAIMPORT {
    // One layout serves customers and suppliers, as the PAIMPORT method of both returns a record
    // with these 18 members. They start as empty text, so a member its source doesn't fill reads
    // as an empty string.
    struct Msg {
        static const ::rt::Symbol& CSCD() { return "CSCD"_sym; }
        // Takes the party's schedule number as five digits with leading zeros, 7 as 00007, even
        // when no schedule row has that number.
        static const ::rt::Symbol& CSPFCD() { return "CSPFCD"_sym; }
        static const ::rt::Symbol& CSNAME() { return "CSNAME"_sym; }
        static const ::rt::Symbol& CSPNAME() { return "CSPNAME"_sym; }
        static const ::rt::Symbol& CSADDR1() { return "CSADDR1"_sym; }
        static const ::rt::Symbol& CSADDR2() { return "CSADDR2"_sym; }
        static const ::rt::Symbol& CSADDR3() { return "CSADDR3"_sym; }
        static const ::rt::Symbol& CSADDR4() { return "CSADDR4"_sym; }
        static const ::rt::Symbol& CSSTATION() { return "CSSTATION"_sym; }
        static const ::rt::Symbol& CSPINCODE() { return "CSPINCODE"_sym; }
        static const ::rt::Symbol& CSPHONE1() { return "CSPHONE1"_sym; }
        static const ::rt::Symbol& CSPHONE2() { return "CSPHONE2"_sym; }
        static const ::rt::Symbol& CSFAX() { return "CSFAX"_sym; }
        static const ::rt::Symbol& CSPAGER() { return "CSPAGER"_sym; }
        static const ::rt::Symbol& CSMOBILE() { return "CSMOBILE"_sym; }
        static const ::rt::Symbol& CSEMAIL() { return "CSEMAIL"_sym; }
        static const ::rt::Symbol& CSWEB() { return "CSWEB"_sym; }
        static const ::rt::Symbol& CSPFNAME() { return "CSPFNAME"_sym; }
    };

    // The record is made with rt::create and has neither columns nor orders, so Fld and Tag stay
    // without a body too.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::CUSTOMER> : ::names::CUSTOMER {};
// The leading colons matter: ::CUEXPORT is the class itself and ::names::CUEXPORT the struct of
// spellings, two types that share only their last name.
template <>
struct rt::ClassNames<::CUEXPORT> : ::names::CUEXPORT {};
// A struct inherits publicly by default, so rt::ClassNames<::CUDLTBL>::Fld reaches these accessors
// with nothing written twice.
template <>
struct rt::ClassNames<::CUDLTBL> : ::names::CUDLTBL {};
// A specialisation must be declared before its first use, so it has to be seen before any code
// that looks inside rt::ClassNames<::SUPPLIER>.
template <>
struct rt::ClassNames<::SUPPLIER> : ::names::SUPPLIER {};
template <>
struct rt::ClassNames<::PAIMPORT> : ::names::PAIMPORT {};

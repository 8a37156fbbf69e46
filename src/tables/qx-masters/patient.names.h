// Written by cmake/declared_classes.py from src/tables/qx-masters/patient.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// The classes are declared ahead because the ClassNames specialisations at the end name them,
// while their definitions come only after this header has been included. They live at global
// scope; the structs of the same names inside names are different types.
class C_PATMST;
class PANMST;
class C_PATCAT;
class C_PATREM;
class PATMST_ACCOUNT;
class SIHDR_PAT;

namespace names {

// C_PATMST: its members, its fields, its orders (Tag).
struct C_PATMST {
    // The symbols under which the runtime reaches the methods listed in RT_METHOD. A method
    // missing from that list has no entry here.
    struct Msg {
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        static const ::rt::Symbol& NEWPTCD() { return "NEWPTCD"_sym; }
        static const ::rt::Symbol& CHECKPTCD() { return "CHECKPTCD"_sym; }
        static const ::rt::Symbol& PATIENTNAME() { return "PATIENTNAME"_sym; }
        static const ::rt::Symbol& UPDPTBAL() { return "UPDPTBAL"_sym; }
        static const ::rt::Symbol& PAIMPORT() { return "PAIMPORT"_sym; }
    };

    // The texts must equal the column names in C_PATMST_decl::kFields, since get and put find a
    // column by its symbol. A misspelt name in C++ code then fails to compile instead of failing
    // at run time.
    struct Fld {
        static const ::rt::Symbol& PTCD() { return "PTCD"_sym; }
        static const ::rt::Symbol& PTNAME() { return "PTNAME"_sym; }
        static const ::rt::Symbol& REGNO() { return "REGNO"_sym; }
        static const ::rt::Symbol& ADDRESS1() { return "ADDRESS1"_sym; }
        static const ::rt::Symbol& ADDRESS2() { return "ADDRESS2"_sym; }
        static const ::rt::Symbol& ADDRESS3() { return "ADDRESS3"_sym; }
        static const ::rt::Symbol& PHONE() { return "PHONE"_sym; }
        // PATMST_ACCOUNT::ACNAME hands this field's value to the account lookup.
        static const ::rt::Symbol& ACISNO() { return "ACISNO"_sym; }
        static const ::rt::Symbol& DTCD() { return "DTCD"_sym; }
        static const ::rt::Symbol& CURBAL() { return "CURBAL"_sym; }
        static const ::rt::Symbol& OPBAL() { return "OPBAL"_sym; }
        static const ::rt::Symbol& DUEOPBAL() { return "DUEOPBAL"_sym; }
        static const ::rt::Symbol& RATEFLAG() { return "RATEFLAG"_sym; }
        static const ::rt::Symbol& ADDPER() { return "ADDPER"_sym; }
        static const ::rt::Symbol& PTSTATUS() { return "PTSTATUS"_sym; }
        static const ::rt::Symbol& MOBILENO() { return "MOBILENO"_sym; }
        static const ::rt::Symbol& EMAIL() { return "EMAIL"_sym; }
        static const ::rt::Symbol& DISCOUNT() { return "DISCOUNT"_sym; }
        static const ::rt::Symbol& CASHCR() { return "CASHCR"_sym; }
        static const ::rt::Symbol& REMARK() { return "REMARK"_sym; }
        static const ::rt::Symbol& DATEOFB() { return "DATEOFB"_sym; }
        static const ::rt::Symbol& DATEOFMA() { return "DATEOFMA"_sym; }
        static const ::rt::Symbol& CATEGORY() { return "CATEGORY"_sym; }
        static const ::rt::Symbol& ISSUEDT() { return "ISSUEDT"_sym; }
        static const ::rt::Symbol& EXPIRYDT() { return "EXPIRYDT"_sym; }
        static const ::rt::Symbol& BRANCHID() { return "BRANCHID"_sym; }
        // POSTCHANGE uses this symbol for both sides of its copy, source and target, because
        // PANMST's own scope has no STATION.
        static const ::rt::Symbol& STATION() { return "STATION"_sym; }
        static const ::rt::Symbol& PTLOCALITY() { return "PTLOCALITY"_sym; }
        // Filled under another name: the pensioner file's column is AGE, taken from the CARDMAS
        // scope, as SEX is for PTSEX.
        static const ::rt::Symbol& PTAGE() { return "PTAGE"_sym; }
        static const ::rt::Symbol& PTSEX() { return "PTSEX"_sym; }
        static const ::rt::Symbol& PTCREDITDY() { return "PTCREDITDY"_sym; }
        static const ::rt::Symbol& PTLIMIT() { return "PTLIMIT"_sym; }
    };

    // Orders are given as a Value and not as a symbol, since the calls that set an order take a
    // Value. The texts must equal the names in kTags.
    struct Tag {
        static ::rt::Value PT_CD() { return ::rt::Value("PT_CD"); }
        static ::rt::Value PT_NM() { return ::rt::Value("PT_NM"); }
        static ::rt::Value PT_AC() { return ::rt::Value("PT_AC"); }
        static ::rt::Value PT_REG() { return ::rt::Value("PT_REG"); }
    };

    // Declared without a body because the class has no names of these kinds. The scope can be
    // named, but using a member of it does not compile.
    struct Ctl;
    struct Ids;
    struct Var;
};

// PANMST: its members, its fields, its orders (Tag).
struct PANMST {
    // The only method the pensioner table lists; its arguments follow the order of the fields
    // below, with the code first.
    struct Msg {
        static const ::rt::Symbol& UPDATEPANSIONERINFO() { return "UPDATEPANSIONERINFO"_sym; }
    };

    // UPDATEPANSIONERINFO keeps the addresses of these functions in a table and calls them one by
    // one, so they must all share one signature.
    struct Fld {
        static const ::rt::Symbol& PTCD() { return "PTCD"_sym; }
        static const ::rt::Symbol& PANAME() { return "PANAME"_sym; }
        static const ::rt::Symbol& BOOKNO() { return "BOOKNO"_sym; }
        static const ::rt::Symbol& RENNO() { return "RENNO"_sym; }
        static const ::rt::Symbol& RENDT() { return "RENDT"_sym; }
        static const ::rt::Symbol& DISTRICT() { return "DISTRICT"_sym; }
        static const ::rt::Symbol& LIMIT() { return "LIMIT"_sym; }
        static const ::rt::Symbol& EXTORDNO() { return "EXTORDNO"_sym; }
        static const ::rt::Symbol& EXTORDDT() { return "EXTORDDT"_sym; }
        static const ::rt::Symbol& EXTORDAMT() { return "EXTORDAMT"_sym; }
        static const ::rt::Symbol& TOTALAMT() { return "TOTALAMT"_sym; }
        static const ::rt::Symbol& SCCODENO() { return "SCCODENO"_sym; }
        static const ::rt::Symbol& SCCODEDT() { return "SCCODEDT"_sym; }
        static const ::rt::Symbol& BALANCE() { return "BALANCE"_sym; }
    };

    // PA_CD is the order that POSTCHANGE of the patient master sets before it searches for a
    // pensioner by patient code.
    struct Tag {
        static ::rt::Value PA_CD() { return ::rt::Value("PA_CD"); }
        static ::rt::Value PA_NM() { return ::rt::Value("PA_NM"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// C_PATCAT: its members, its fields, its orders (Tag).
struct C_PATCAT {
    // The method is a virtual override in the class and can also be sent by this symbol.
    struct Msg {
        static const ::rt::Symbol& POSTCHANGENEWDBF() { return "POSTCHANGENEWDBF"_sym; }
    };

    // DISCOUNT and REMARK have the same text as two patient fields. The scope tells the reader
    // which table is meant; the symbol itself does not.
    struct Fld {
        static const ::rt::Symbol& CATCD() { return "CATCD"_sym; }
        static const ::rt::Symbol& CATNAME() { return "CATNAME"_sym; }
        static const ::rt::Symbol& DISCOUNT() { return "DISCOUNT"_sym; }
        static const ::rt::Symbol& REMARK() { return "REMARK"_sym; }
    };

    struct Tag {
        static ::rt::Value CAT_CD() { return ::rt::Value("CAT_CD"); }
        static ::rt::Value CAT_NM() { return ::rt::Value("CAT_NM"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// C_PATREM: its fields, its orders (Tag).
struct C_PATREM {
    // RDAY, RMONTH, RYEAR and TIMEOFR together form the PT_DT key, so a change to one of them
    // moves the row in that order.
    struct Fld {
        static const ::rt::Symbol& PTCD() { return "PTCD"_sym; }
        static const ::rt::Symbol& PTNAME() { return "PTNAME"_sym; }
        static const ::rt::Symbol& TIMEOFR() { return "TIMEOFR"_sym; }
        static const ::rt::Symbol& CTCD() { return "CTCD"_sym; }
        static const ::rt::Symbol& INVNO() { return "INVNO"_sym; }
        static const ::rt::Symbol& REMARKS() { return "REMARKS"_sym; }
        static const ::rt::Symbol& EFLAG() { return "EFLAG"_sym; }
        static const ::rt::Symbol& RDAY() { return "RDAY"_sym; }
        static const ::rt::Symbol& RMONTH() { return "RMONTH"_sym; }
        static const ::rt::Symbol& RYEAR() { return "RYEAR"_sym; }
    };

    // PT_NM is also the name of an order of the patient master. An order name has meaning only on
    // the table it is set on.
    struct Tag {
        static ::rt::Value PT_DT() { return ::rt::Value("PT_DT"); }
        static ::rt::Value PT_NM() { return ::rt::Value("PT_NM"); }
    };

    // Left without a body, unlike in the tables above, as this class lists no members.
    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// PATMST_ACCOUNT: its members.
struct PATMST_ACCOUNT {
    // Variables, methods and accesses share this one scope: ACCOUNT is a variable, PREINIT and
    // CLOSE are methods, and ACNAME is an access.
    struct Msg {
        static const ::rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
        static const ::rt::Symbol& ACNAME() { return "ACNAME"_sym; }
    };

    // The view adds no columns, so this scope stays empty. Code that needs a patient column goes
    // through names::C_PATMST::Fld, as ACNAME does for ACISNO.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SIHDR_PAT: its members.
struct SIHDR_PAT {
    // PTMSTTBL is the variable that holds the attached patient table; PTNAME is an access that
    // computes its answer and not a stored column.
    struct Msg {
        static const ::rt::Symbol& PTMSTTBL() { return "PTMSTTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& SHNO() { return "SHNO"_sym; }
        static const ::rt::Symbol& PTNAME() { return "PTNAME"_sym; }
    };

    // As with the other view, invoice columns are reached through the base table's scope,
    // names::C_SIHDR::Fld.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::C_PATMST> : ::names::C_PATMST {};
// C++ requires a specialisation to be declared before its first use would instantiate the general
// template, so these must stay ahead of the class definitions. The leading colons tell the table
// class from the struct of names it inherits.
template <>
struct rt::ClassNames<::PANMST> : ::names::PANMST {};
template <>
struct rt::ClassNames<::C_PATCAT> : ::names::C_PATCAT {};
template <>
struct rt::ClassNames<::C_PATREM> : ::names::C_PATREM {};
// Inherits the view's own scopes and not those of C_PATMST, although the class itself derives from
// the patient master.
template <>
struct rt::ClassNames<::PATMST_ACCOUNT> : ::names::PATMST_ACCOUNT {};
template <>
struct rt::ClassNames<::SIHDR_PAT> : ::names::SIHDR_PAT {};

// Written by cmake/declared_classes.py from src/accounts/windows/interest/interestform.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Gives the member and control names of the three window classes as functions returning runtime
// symbols, so that a misspelt name stops the build instead of going wrong in a running form. The
// global classes are only declared here, which is enough for them to serve as template arguments
// at the end. Each has a struct of the same name inside namespace names, and its rt::ClassNames
// specialisation inherits the scopes nested in that struct. The leading :: therefore matters,
// since one word names two different types.
class INTERESTCALCWINDOW;
class INTERESTCALCDETAILWINDOW;
class INTERESTDATEWINDOW;

namespace names {

// INTERESTCALCWINDOW: its members, its controls.
struct INTERESTCALCWINDOW {
    // Holds what the class lists in RT_IVAR and RT_METHOD, in that order, fields and methods
    // alike. Overrides that are not listed there, such as TBINIT or TBSHOW, have no name here, and
    // neither have the plain C++ helpers statement(), number() and show_totals().
    struct Msg {
        // The result is a reference, so the symbol that the _sym literal yields has to outlive the
        // call. The same goes for the other accessors.
        static const ::rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
        static const ::rt::Symbol& SCHEDULE() { return "SCHEDULE"_sym; }
        static const ::rt::Symbol& GRLEDGER() { return "GRLEDGER"_sym; }
        static const ::rt::Symbol& IDETAIL() { return "IDETAIL"_sym; }
        static const ::rt::Symbol& LBANKRECON() { return "LBANKRECON"_sym; }
        static const ::rt::Symbol& GETCUSTDTLS() { return "GETCUSTDTLS"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MIHACNAME() { return "TBSLEVALID_MIHACNAME"_sym; }
        static const ::rt::Symbol& TBVALID_MIHSCISNO() { return "TBVALID_MIHSCISNO"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MIHACISNO() { return "TBSLEVALID_MIHACISNO"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MIHSCNAME() { return "TBSLEVALID_MIHSCNAME"_sym; }
        static const ::rt::Symbol& FILTERACCOUNT() { return "FILTERACCOUNT"_sym; }
        // An override as well, but present because RT_METHOD lists it.
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& INTEREST_DETAIL() { return "INTEREST_DETAIL"_sym; }
        static const ::rt::Symbol& INTR_CALC() { return "INTR_CALC"_sym; }
        static const ::rt::Symbol& INTEREST_CHANGEDATE() { return "INTEREST_CHANGEDATE"_sym; }
        static const ::rt::Symbol& INTEREST_REFRESH() { return "INTEREST_REFRESH"_sym; }
        static const ::rt::Symbol& INTEREST_RECREATE() { return "INTEREST_RECREATE"_sym; }
        static const ::rt::Symbol& TBVALID_MIHNO() { return "TBVALID_MIHNO"_sym; }
    };

    // Control names are kept apart from member names. They are the spellings the test hands to
    // ui::control to reach an edit of the open form.
    struct Ctl {
        static const ::rt::Symbol& ODCMIHNO() { return "ODCMIHNO"_sym; }
        static const ::rt::Symbol& ODCMIHDATE() { return "ODCMIHDATE"_sym; }
        static const ::rt::Symbol& ODCMIHSCISNO() { return "ODCMIHSCISNO"_sym; }
        static const ::rt::Symbol& ODCMIHSCNAME() { return "ODCMIHSCNAME"_sym; }
        static const ::rt::Symbol& ODCMIHACISNO() { return "ODCMIHACISNO"_sym; }
        static const ::rt::Symbol& ODCMIHACNAME() { return "ODCMIHACNAME"_sym; }
        static const ::rt::Symbol& ODCMPLACE() { return "ODCMPLACE"_sym; }
        // The control holds a one-letter code: the test finds M in a new statement and sets A to
        // have the rate count by the year.
        static const ::rt::Symbol& ODCMIHBASIS() { return "ODCMIHBASIS"_sym; }
        static const ::rt::Symbol& OCCRBMONTHLY() { return "OCCRBMONTHLY"_sym; }
        static const ::rt::Symbol& OCCRBANNUAL() { return "OCCRBANNUAL"_sym; }
        // A new statement holds B here, and with B both debits and credits of the ledger become
        // lines.
        static const ::rt::Symbol& ODCMIHETYPE() { return "ODCMIHETYPE"_sym; }
        static const ::rt::Symbol& OCCCRTYPE() { return "OCCCRTYPE"_sym; }
        static const ::rt::Symbol& OCCDRTYPE() { return "OCCDRTYPE"_sym; }
        static const ::rt::Symbol& OCCALLTYPE() { return "OCCALLTYPE"_sym; }
        static const ::rt::Symbol& ODCMIHDATEFROM() { return "ODCMIHDATEFROM"_sym; }
        static const ::rt::Symbol& ODCMIHDATEUPTO() { return "ODCMIHDATEUPTO"_sym; }
        static const ::rt::Symbol& ODCMIHRATE() { return "ODCMIHRATE"_sym; }
        static const ::rt::Symbol& ODCINTERESTCALCDETAILBROWSER() { return "ODCINTERESTCALCDETAILBROWSER"_sym; }
        // The current line's figures carry a sign: the test reads -198000 and -97.64 for a debit
        // balance.
        static const ::rt::Symbol& ODCIDPRODUCT() { return "ODCIDPRODUCT"_sym; }
        static const ::rt::Symbol& ODCIDINTEREST() { return "ODCIDINTEREST"_sym; }
        // The totals are shown with a side instead of a sign, as in 458000.00 Dr. ODCMIHPRODUCT
        // and ODCMIHINTEREST below differ from this pair by one letter and are other controls.
        static const ::rt::Symbol& ODCTIHPRODUCT() { return "ODCTIHPRODUCT"_sym; }
        static const ::rt::Symbol& ODCTIHINTEREST() { return "ODCTIHINTEREST"_sym; }
        static const ::rt::Symbol& ODCMIHPRODUCT() { return "ODCMIHPRODUCT"_sym; }
        static const ::rt::Symbol& ODCMIHINTEREST() { return "ODCMIHINTEREST"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX1() { return "ODCGROUPBOX1"_sym; }
        static const ::rt::Symbol& ODCTXTLINE() { return "ODCTXTLINE"_sym; }
        static const ::rt::Symbol& ODCTXTLINE1() { return "ODCTXTLINE1"_sym; }
        // A name with SC_ after ODC is a control of its own beside the one without it: the test
        // sets and reads values on ODCMIHNO, not on ODCSC_MIHNO.
        static const ::rt::Symbol& ODCSC_MIHNO() { return "ODCSC_MIHNO"_sym; }
        static const ::rt::Symbol& ODCSC_MIHDATE() { return "ODCSC_MIHDATE"_sym; }
        static const ::rt::Symbol& ODCSC_MIHSCISNO() { return "ODCSC_MIHSCISNO"_sym; }
        static const ::rt::Symbol& ODCSC_MIHACISNO() { return "ODCSC_MIHACISNO"_sym; }
        static const ::rt::Symbol& ODCFTSTATION() { return "ODCFTSTATION"_sym; }
        static const ::rt::Symbol& ODCSC_MIHDATEFROM() { return "ODCSC_MIHDATEFROM"_sym; }
        static const ::rt::Symbol& ODCSC_MIHDATEUPTO() { return "ODCSC_MIHDATEUPTO"_sym; }
        static const ::rt::Symbol& ODCSC_MIHRATE() { return "ODCSC_MIHRATE"_sym; }
        static const ::rt::Symbol& ODCSC_IDPRODUCT() { return "ODCSC_IDPRODUCT"_sym; }
        static const ::rt::Symbol& ODCSC_IDINTEREST() { return "ODCSC_IDINTEREST"_sym; }
        static const ::rt::Symbol& ODCSC_TIHPRODUCT() { return "ODCSC_TIHPRODUCT"_sym; }
        static const ::rt::Symbol& ODCSC_TIHINTEREST() { return "ODCSC_TIHINTEREST"_sym; }
    };

    // Declared without a body because the class has no names of these kinds. The scope can still
    // be named, but using a member of it does not compile.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// INTERESTCALCDETAILWINDOW: its controls.
struct INTERESTCALCDETAILWINDOW {
    // The line form's five value controls come first, then their five ODCSC_ counterparts in the
    // same order.
    struct Ctl {
        static const ::rt::Symbol& ODCMIDREFVNO() { return "ODCMIDREFVNO"_sym; }
        static const ::rt::Symbol& ODCMIDDATE() { return "ODCMIDDATE"_sym; }
        static const ::rt::Symbol& ODCMIDAMOUNT() { return "ODCMIDAMOUNT"_sym; }
        static const ::rt::Symbol& ODCMIDRATE() { return "ODCMIDRATE"_sym; }
        static const ::rt::Symbol& ODCMIDPART() { return "ODCMIDPART"_sym; }
        static const ::rt::Symbol& ODCSC_MIDREFVNO() { return "ODCSC_MIDREFVNO"_sym; }
        static const ::rt::Symbol& ODCSC_MIDDATE() { return "ODCSC_MIDDATE"_sym; }
        static const ::rt::Symbol& ODCSC_MIDAMOUNT() { return "ODCSC_MIDAMOUNT"_sym; }
        static const ::rt::Symbol& ODCSC_MIDRATE() { return "ODCSC_MIDRATE"_sym; }
        static const ::rt::Symbol& ODCSC_MIDPART() { return "ODCSC_MIDPART"_sym; }
    };

    // Msg is left without a body here as well, since this class has neither RT_IVAR nor RT_METHOD.
    struct Msg;
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// INTERESTDATEWINDOW: its members, its controls.
struct INTERESTDATEWINDOW {
    // SHOW is an override that RT_METHOD lists, so it has a name here.
    struct Msg {
        static const ::rt::Symbol& OKPRESSED() { return "OKPRESSED"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMIHSERIES() { return "ODCMIHSERIES"_sym; }
        static const ::rt::Symbol& ODCMIHDAYS() { return "ODCMIHDAYS"_sym; }
        // The button's control is OCCPBOK while the method is PBOK, so the two scopes must not be
        // mixed up.
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& ODCSC_MIHSERIES() { return "ODCSC_MIHSERIES"_sym; }
        static const ::rt::Symbol& ODCSC_MIHDAYS() { return "ODCSC_MIHDAYS"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::INTERESTCALCWINDOW> : ::names::INTERESTCALCWINDOW {};
// A specialisation has to be seen before the template is first instantiated for its class, so it
// must precede the class body that uses RT_CLASS.
template <>
struct rt::ClassNames<::INTERESTCALCDETAILWINDOW> : ::names::INTERESTCALCDETAILWINDOW {};
// The body is empty because the nested scopes are found through the base struct.
template <>
struct rt::ClassNames<::INTERESTDATEWINDOW> : ::names::INTERESTDATEWINDOW {};

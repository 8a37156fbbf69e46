// Written by cmake/declared_classes.py from src/tables/accounts/chart.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// These are the table classes themselves, at global scope; the structs of the same names further
// down live in namespace names and are different types. An incomplete type is enough here, because
// the specialisations at the end only use the classes as template arguments.
class ACCOUNT;
class SCACCOUNT;
class CLDTL;
class SCHEDULE;

namespace names {

// ACCOUNT: its members, its fields, its orders (Tag).
struct ACCOUNT {
    // Each function hands out a reference, so the _sym literal must yield a symbol that outlives
    // the call. Code that uses these functions instead of typing the text has a misspelt name
    // refused at compile time.
    struct Msg {
        static const ::rt::Symbol& LSENDACCOUNTHEADINGOTHER() { return "LSENDACCOUNTHEADINGOTHER"_sym; }
        // The C++ member is ACADDRES_, but by name it is reached without the underscore. The same
        // holds for SCHEDULE_ of SCACCOUNT, which chart_test.cpp assigns as SCHEDULE.
        static const ::rt::Symbol& ACADDRES() { return "ACADDRES"_sym; }
        static const ::rt::Symbol& ACCOUNTHEADINGOTHER() { return "ACCOUNTHEADINGOTHER"_sym; }
        static const ::rt::Symbol& ACDRCURBAL() { return "ACDRCURBAL"_sym; }
        static const ::rt::Symbol& ACCRCURBAL() { return "ACCRCURBAL"_sym; }
        static const ::rt::Symbol& ACDROPBAL() { return "ACDROPBAL"_sym; }
        static const ::rt::Symbol& ACCROPBAL() { return "ACCROPBAL"_sym; }
        static const ::rt::Symbol& ACREPDRBAL() { return "ACREPDRBAL"_sym; }
        static const ::rt::Symbol& ACREPCRBAL() { return "ACREPCRBAL"_sym; }
        static const ::rt::Symbol& ACCRDRCURBAL() { return "ACCRDRCURBAL"_sym; }
        static const ::rt::Symbol& ACCRDROPBAL() { return "ACCRDROPBAL"_sym; }
        static const ::rt::Symbol& ADDRESS() { return "ADDRESS"_sym; }
        static const ::rt::Symbol& ACCOUNTHEADING() { return "ACCOUNTHEADING"_sym; }
        static const ::rt::Symbol& ADDONEREC() { return "ADDONEREC"_sym; }
        static const ::rt::Symbol& UPDATECURBAL() { return "UPDATECURBAL"_sym; }
        static const ::rt::Symbol& UPDATEREPBAL() { return "UPDATEREPBAL"_sym; }
        static const ::rt::Symbol& UPDATEREPBALFROM() { return "UPDATEREPBALFROM"_sym; }
        static const ::rt::Symbol& UPDATEREPBALWITHCUR() { return "UPDATEREPBALWITHCUR"_sym; }
        static const ::rt::Symbol& UPDATECONSACREPBAL() { return "UPDATECONSACREPBAL"_sym; }
        // By name this means the form that takes only rt::Args, declared as CALCCRDRAMT_; the
        // overload with three double references is for C++ callers.
        static const ::rt::Symbol& CALCCRDRAMT() { return "CALCCRDRAMT"_sym; }
        static const ::rt::Symbol& GETSCBAL() { return "GETSCBAL"_sym; }
        static const ::rt::Symbol& CHECKEXTRATABLES() { return "CHECKEXTRATABLES"_sym; }
        static const ::rt::Symbol& KNCHECKEXTRATABLES() { return "KNCHECKEXTRATABLES"_sym; }
        static const ::rt::Symbol& QXCHECKEXTRATABLES() { return "QXCHECKEXTRATABLES"_sym; }
        static const ::rt::Symbol& PAIMPORT() { return "PAIMPORT"_sym; }
    };

    // Fields are stored in the row, while the balance columns in Msg are computed from them: with
    // ACCURBAL at -1500.5, ACDRCURBAL gives 1500.5 and ACCRCURBAL gives 0.
    struct Fld {
        static const ::rt::Symbol& ACISNO() { return "ACISNO"_sym; }
        static const ::rt::Symbol& ACNAME() { return "ACNAME"_sym; }
        static const ::rt::Symbol& ACSTATION() { return "ACSTATION"_sym; }
        static const ::rt::Symbol& ACOPBAL() { return "ACOPBAL"_sym; }
        static const ::rt::Symbol& ACCURBAL() { return "ACCURBAL"_sym; }
        static const ::rt::Symbol& ACSCISNO() { return "ACSCISNO"_sym; }
        static const ::rt::Symbol& ACREPBAL() { return "ACREPBAL"_sym; }
        static const ::rt::Symbol& ACCREDITDY() { return "ACCREDITDY"_sym; }
        static const ::rt::Symbol& ACPNAME() { return "ACPNAME"_sym; }
    };

    // Orders are passed as text values, not symbols, so each call builds a new Value. The order
    // must suit the key sought: AC_SR for an ACISNO, AC_SC for a schedule number.
    struct Tag {
        static ::rt::Value AC_NM() { return ::rt::Value("AC_NM"); }
        static ::rt::Value AC_SR() { return ::rt::Value("AC_SR"); }
        // The key begins with the schedule number in three digits, followed by the name order.
        // Schedule 12 is therefore sought as "012", which keeps it apart from schedule 120.
        static ::rt::Value AC_SC() { return ::rt::Value("AC_SC"); }
    };

    // Declared without a body: the name resolves, but using a member of it does not compile. Each
    // of the four name structs has the same six scopes, defined or only declared.
    struct Ctl;
    struct Ids;
    struct Var;
};

// SCACCOUNT: its members.
struct SCACCOUNT {
    // Holds just the names that SCACCOUNT adds. This struct does not derive from names::ACCOUNT
    // although the class derives from ACCOUNT, so an inherited name such as ACDRCURBAL is written
    // names::ACCOUNT::Msg::ACDRCURBAL().
    struct Msg {
        static const ::rt::Symbol& SCHEDULE() { return "SCHEDULE"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& ACSCNAME() { return "ACSCNAME"_sym; }
    };

    // Left incomplete although the view does have fields: they are those of the accounts file,
    // named through names::ACCOUNT::Fld.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CLDTL: its members, its fields, its orders (Tag).
struct CLDTL {
    struct Msg {
        static const ::rt::Symbol& INDEXLIST() { return "INDEXLIST"_sym; }
    };

    // ACISNO is also a field of ACCOUNT; the scope per class lets both exist without a clash.
    struct Fld {
        static const ::rt::Symbol& ACDATE() { return "ACDATE"_sym; }
        static const ::rt::Symbol& ACISNO() { return "ACISNO"_sym; }
        static const ::rt::Symbol& ACBAL() { return "ACBAL"_sym; }
    };

    struct Tag {
        static ::rt::Value CL_DT() { return ::rt::Value("CL_DT"); }
        static ::rt::Value CL_AC() { return ::rt::Value("CL_AC"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// SCHEDULE: its members, its fields, its orders (Tag).
struct SCHEDULE {
    struct Msg {
        static const ::rt::Symbol& APPENDRECORD() { return "APPENDRECORD"_sym; }
        static const ::rt::Symbol& GETSCREPBALTOTAL() { return "GETSCREPBALTOTAL"_sym; }
        static const ::rt::Symbol& UPDATECURBALWITHREPBAL() { return "UPDATECURBALWITHREPBAL"_sym; }
        static const ::rt::Symbol& UPDATEREPBALWITHACBAL() { return "UPDATEREPBALWITHACBAL"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& SCISNO() { return "SCISNO"_sym; }
        static const ::rt::Symbol& SCNAME() { return "SCNAME"_sym; }
        static const ::rt::Symbol& SCCODE() { return "SCCODE"_sym; }
        static const ::rt::Symbol& SCGLFLAG() { return "SCGLFLAG"_sym; }
        static const ::rt::Symbol& SCSDFLAG() { return "SCSDFLAG"_sym; }
        static const ::rt::Symbol& SCMISNO() { return "SCMISNO"_sym; }
        // Not the counterpart of ACCURBAL that its ending suggests. If a schedule's own accounts
        // sum to -100 and those of its only child to -50, its SCREPBAL is -100 and its SCCURBAL
        // -150.
        static const ::rt::Symbol& SCCURBAL() { return "SCCURBAL"_sym; }
        static const ::rt::Symbol& SCREPBAL() { return "SCREPBAL"_sym; }
        static const ::rt::Symbol& SCBSFLAG() { return "SCBSFLAG"_sym; }
        static const ::rt::Symbol& SCBSISNO() { return "SCBSISNO"_sym; }
        static const ::rt::Symbol& SMBSFLAG() { return "SMBSFLAG"_sym; }
    };

    struct Tag {
        static ::rt::Value SC_NM() { return ::rt::Value("SC_NM"); }
        static ::rt::Value SC_SR() { return ::rt::Value("SC_SR"); }
        static ::rt::Value SC_SC() { return ::rt::Value("SC_SC"); }
        static ::rt::Value SC_BS() { return ::rt::Value("SC_BS"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ACCOUNT> : ::names::ACCOUNT {};
// The base class brings Msg, Fld and the other scopes into rt::ClassNames. A specialisation is not
// inherited, so SCACCOUNT needs its own beside that of ACCOUNT. It must be seen before anything
// instantiates rt::ClassNames for the class, which is why chart.h includes these names ahead of
// its class bodies.
template <>
struct rt::ClassNames<::SCACCOUNT> : ::names::SCACCOUNT {};
template <>
struct rt::ClassNames<::CLDTL> : ::names::CLDTL {};
template <>
struct rt::ClassNames<::SCHEDULE> : ::names::SCHEDULE {};

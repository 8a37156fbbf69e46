// Written by cmake/declared_classes.py from src/tables/accounts/ledger.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// Turns the member, field and order names of the three ledger classes into C++ functions, so a
// misspelled name stops the build instead of travelling on as a string. Functions in Msg and Fld
// hand out symbols, functions in Tag hand out string values. The scopes stand in namespace names
// under the same spelling as the global classes, and the rt::ClassNames specializations at the end
// tie each class to its scope. That order matters: the classes are declared first, the scopes are
// completed next, and only then can a specialization derive from them.
class GRLEDGER;
class ACGRLEDGER;
class GLPART;

namespace names {

// GRLEDGER: its members, its fields, its orders (Tag).
struct GRLEDGER {
    // The functions return a reference, so the _sym operator has to give a symbol that outlives
    // the call; a reference to a temporary would dangle.
    struct Msg {
        static const ::rt::Symbol& GLNARTBL() { return "GLNARTBL"_sym; }
        static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
        static const ::rt::Symbol& GLNARRATIONOPEN() { return "GLNARRATIONOPEN"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        static const ::rt::Symbol& GLABSAMT() { return "GLABSAMT"_sym; }
        static const ::rt::Symbol& GLDRAMOUNT() { return "GLDRAMOUNT"_sym; }
        static const ::rt::Symbol& GLCRAMOUNT() { return "GLCRAMOUNT"_sym; }
        static const ::rt::Symbol& GLAMOUNTWITHLINK() { return "GLAMOUNTWITHLINK"_sym; }
        static const ::rt::Symbol& GLPREFIX() { return "GLPREFIX"_sym; }
        static const ::rt::Symbol& GLPRNDUEDATE() { return "GLPRNDUEDATE"_sym; }
        static const ::rt::Symbol& GLPRNVHNO() { return "GLPRNVHNO"_sym; }
        static const ::rt::Symbol& GLREFVNOELSEVNO() { return "GLREFVNOELSEVNO"_sym; }
        static const ::rt::Symbol& GLVOUCHERNO() { return "GLVOUCHERNO"_sym; }
        static const ::rt::Symbol& VOUCHERNUMBER() { return "VOUCHERNUMBER"_sym; }
        static const ::rt::Symbol& VOUCHERNUMBERTOPRINT() { return "VOUCHERNUMBERTOPRINT"_sym; }
        static const ::rt::Symbol& GLDUEAMTCRDR() { return "GLDUEAMTCRDR"_sym; }
        static const ::rt::Symbol& GLNARRATIONCLOSE() { return "GLNARRATIONCLOSE"_sym; }
        static const ::rt::Symbol& GETNARRATION() { return "GETNARRATION"_sym; }
        static const ::rt::Symbol& PUTNARRATION() { return "PUTNARRATION"_sym; }
        static const ::rt::Symbol& GLNARRATION() { return "GLNARRATION"_sym; }
        static const ::rt::Symbol& GLNARRATIONDTL() { return "GLNARRATIONDTL"_sym; }
        static const ::rt::Symbol& DELETEPART() { return "DELETEPART"_sym; }
        static const ::rt::Symbol& DELETEWITHPART() { return "DELETEWITHPART"_sym; }
        static const ::rt::Symbol& GLDUEAMT() { return "GLDUEAMT"_sym; }
        static const ::rt::Symbol& GLLINKEDAMT() { return "GLLINKEDAMT"_sym; }
        static const ::rt::Symbol& ISPENDING() { return "ISPENDING"_sym; }
        static const ::rt::Symbol& GETREPBAL() { return "GETREPBAL"_sym; }
        static const ::rt::Symbol& GETREPBALFROM() { return "GETREPBALFROM"_sym; }
        static const ::rt::Symbol& GETTRANSAMT() { return "GETTRANSAMT"_sym; }
        static const ::rt::Symbol& CALCPDCAMT() { return "CALCPDCAMT"_sym; }
        static const ::rt::Symbol& GETPDCAMT() { return "GETPDCAMT"_sym; }
        static const ::rt::Symbol& PREPBILLARRAY() { return "PREPBILLARRAY"_sym; }
        static const ::rt::Symbol& PREPRECARRAY() { return "PREPRECARRAY"_sym; }
        static const ::rt::Symbol& UPDATERECORD() { return "UPDATERECORD"_sym; }
        static const ::rt::Symbol& OPENBROWSER() { return "OPENBROWSER"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& GLVTSERIES() { return "GLVTSERIES"_sym; }
        static const ::rt::Symbol& GLVHNO() { return "GLVHNO"_sym; }
        static const ::rt::Symbol& GLISNO() { return "GLISNO"_sym; }
        static const ::rt::Symbol& GLDATE() { return "GLDATE"_sym; }
        static const ::rt::Symbol& GLACISNO() { return "GLACISNO"_sym; }
        static const ::rt::Symbol& GLAMOUNT() { return "GLAMOUNT"_sym; }
        static const ::rt::Symbol& GLREFVNO() { return "GLREFVNO"_sym; }
        static const ::rt::Symbol& GLLINK() { return "GLLINK"_sym; }
        // Added to GLAMOUNT together with GLLINK to get the open amount: a debit of -1000.00 with
        // 400.00 here leaves 600.00 Dr open.
        static const ::rt::Symbol& GLLINKED() { return "GLLINKED"_sym; }
        static const ::rt::Symbol& GLDUEDATE() { return "GLDUEDATE"_sym; }
        static const ::rt::Symbol& GLEXPORTED() { return "GLEXPORTED"_sym; }
        static const ::rt::Symbol& GLPRTOLD() { return "GLPRTOLD"_sym; }
    };

    // Orders come back as a new rt::Value by value, not as a symbol reference like the names
    // above.
    struct Tag {
        static ::rt::Value GL_SR() { return ::rt::Value("GL_SR"); }
        static ::rt::Value GL_AC() { return ::rt::Value("GL_AC"); }
        static ::rt::Value GL_DT() { return ::rt::Value("GL_DT"); }
        static ::rt::Value GL_DV() { return ::rt::Value("GL_DV"); }
    };

    // Declared without a body, as GRLEDGER has no names of these kinds. Naming the scope itself
    // compiles, but using a member of it does not.
    struct Ctl;
    struct Ids;
    struct Var;
};

// ACGRLEDGER: its members.
struct ACGRLEDGER {
    struct Msg {
        // The message is ACCOUNT although the C++ variable is ACCOUNT_, so senders use the name
        // without the underscore.
        static const ::rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& GLACNAME() { return "GLACNAME"_sym; }
        static const ::rt::Symbol& GLACCURBAL() { return "GLACCURBAL"_sym; }
    };

    // The view adds no fields or orders of its own, and this struct does not derive from the
    // ledger's. Field names of the ledger are found under names::GRLEDGER::Fld.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// GLPART: its members, its fields, its orders (Tag).
struct GLPART {
    // DELETEPART and POSTCHANGE are spelled as in GRLEDGER, so the receiving object decides which
    // method runs. The arguments differ: here DELETEPART takes series, number, item and a flag,
    // the ledger's takes the flag alone.
    struct Msg {
        static const ::rt::Symbol& GETPART() { return "GETPART"_sym; }
        static const ::rt::Symbol& PUTPART() { return "PUTPART"_sym; }
        static const ::rt::Symbol& DELETEPART() { return "DELETEPART"_sym; }
        static const ::rt::Symbol& CHANGEVOUCHERNO() { return "CHANGEVOUCHERNO"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& GPVTSERIES() { return "GPVTSERIES"_sym; }
        static const ::rt::Symbol& GPVHNO() { return "GPVHNO"_sym; }
        static const ::rt::Symbol& GPISNO() { return "GPISNO"_sym; }
        // Text with leading zeros, such as 001 and 002, so that sorting the key as text also puts
        // the pieces in reading order.
        static const ::rt::Symbol& GPSEQNO() { return "GPSEQNO"_sym; }
        static const ::rt::Symbol& GPPART() { return "GPPART"_sym; }
    };

    struct Tag {
        static ::rt::Value GP_SR() { return ::rt::Value("GP_SR"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::GRLEDGER> : ::names::GRLEDGER {};
// The argument is the class in the global namespace, the base is the struct in names. The empty
// body inherits Msg and the other scopes, and the specialization has to be seen before anything
// uses ClassNames for the class.
template <>
struct rt::ClassNames<::ACGRLEDGER> : ::names::ACGRLEDGER {};
template <>
struct rt::ClassNames<::GLPART> : ::names::GLPART {};

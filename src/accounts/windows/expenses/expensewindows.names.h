// Written by cmake/declared_classes.py from src/accounts/windows/expenses/expensewindows.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Turns the member and control names of the four expense windows into functions, so a misspelt
// name stops the build instead of failing at run time. Each function returns the symbol spelt
// exactly like itself, grouped by window and then by kind of name. The classes are only declared
// here, which is enough to specialise rt::ClassNames on them at the end. Each specialisation
// inherits the struct of the same name in names, and with it the scopes Msg and Ctl. The classes
// themselves are defined later, in the header that includes this one.
class DLYBROWSER;
class DLYHDRWINDOW;
class DLYDTLWINDOW;
class CREATEVOUCHERWIN;

namespace names {

// DLYBROWSER: its members.
struct DLYBROWSER {
    // Holds just what the class lists in RT_METHOD. KEYDOWN, ADDTOOLBAR and DESTROY are overridden
    // in the class but not listed there, and the field OACCOUNT is in no RT_ list, so none of them
    // has a name here.
    struct Msg {
        // Hands back a reference to what the _sym literal yields, so that symbol has to outlive
        // the call.
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& CREATEVOUCHER() { return "CREATEVOUCHER"_sym; }
    };

    // Declared but never defined, because this class has no names of these kinds. The scope can be
    // mentioned, but asking it for a name does not compile.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// DLYHDRWINDOW: its members, its controls.
struct DLYHDRWINDOW {
    // Gathers three lists of the class: ODLYEXDTL and PHDRAMT from RT_IVAR, GLOBALSR from
    // RT_ACCESS, and the rest from RT_METHOD. Fields and methods share this one scope, so a name
    // can stand in it only once.
    struct Msg {
        static const ::rt::Symbol& ODLYEXDTL() { return "ODLYEXDTL"_sym; }
        static const ::rt::Symbol& PHDRAMT() { return "PHDRAMT"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
        static const ::rt::Symbol& TBSLEVALID_DLYACISNO() { return "TBSLEVALID_DLYACISNO"_sym; }
        static const ::rt::Symbol& TBSLEVALID_DLYACNAME() { return "TBSLEVALID_DLYACNAME"_sym; }
    };

    // Most names come in pairs, ODCx with ODCSC_x, such as ODCDLYREMARK and ODCSC_DLYREMARK.
    // ODCDLYCRDR and ODCDLYBROWSER have no ODCSC_ partner.
    struct Ctl {
        static const ::rt::Symbol& ODCDLYENTRYNO() { return "ODCDLYENTRYNO"_sym; }
        static const ::rt::Symbol& ODCDLYENTRYDATE() { return "ODCDLYENTRYDATE"_sym; }
        static const ::rt::Symbol& ODCDLYACISNO() { return "ODCDLYACISNO"_sym; }
        static const ::rt::Symbol& ODCDLYACNAME() { return "ODCDLYACNAME"_sym; }
        static const ::rt::Symbol& ODCDLYTOTAMT() { return "ODCDLYTOTAMT"_sym; }
        static const ::rt::Symbol& ODCDLYCRDR() { return "ODCDLYCRDR"_sym; }
        static const ::rt::Symbol& ODCDLYREMARK() { return "ODCDLYREMARK"_sym; }
        static const ::rt::Symbol& ODCDLYBROWSER() { return "ODCDLYBROWSER"_sym; }
        static const ::rt::Symbol& ODCSC_DLYENTRYNO() { return "ODCSC_DLYENTRYNO"_sym; }
        static const ::rt::Symbol& ODCSC_DLYENTRYDATE() { return "ODCSC_DLYENTRYDATE"_sym; }
        static const ::rt::Symbol& ODCSC_DLYACISNO() { return "ODCSC_DLYACISNO"_sym; }
        static const ::rt::Symbol& ODCSC_DLYACNAME() { return "ODCSC_DLYACNAME"_sym; }
        static const ::rt::Symbol& ODCSC_DLYTOTAMT() { return "ODCSC_DLYTOTAMT"_sym; }
        static const ::rt::Symbol& ODCSC_DLYREMARK() { return "ODCSC_DLYREMARK"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// DLYDTLWINDOW: its members, its controls.
struct DLYDTLWINDOW {
    // INIT is named here as well as under the other form and the dialog. The scopes are separate
    // types, so the equal names do not clash, and they yield symbols of the same spelling.
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& TBCANCEL() { return "TBCANCEL"_sym; }
        static const ::rt::Symbol& TBSLEVALID_EXACISNO() { return "TBSLEVALID_EXACISNO"_sym; }
        static const ::rt::Symbol& TBSLEVALID_EXACNAME() { return "TBSLEVALID_EXACNAME"_sym; }
    };

    // Here the pairs are complete: four ODC names, each with its ODCSC_ partner.
    struct Ctl {
        static const ::rt::Symbol& ODCEXACISNO() { return "ODCEXACISNO"_sym; }
        static const ::rt::Symbol& ODCEXACNAME() { return "ODCEXACNAME"_sym; }
        static const ::rt::Symbol& ODCEXAMOUNT() { return "ODCEXAMOUNT"_sym; }
        static const ::rt::Symbol& ODCEXREMARK() { return "ODCEXREMARK"_sym; }
        static const ::rt::Symbol& ODCSC_EXACISNO() { return "ODCSC_EXACISNO"_sym; }
        static const ::rt::Symbol& ODCSC_EXACNAME() { return "ODCSC_EXACNAME"_sym; }
        static const ::rt::Symbol& ODCSC_EXAMOUNT() { return "ODCSC_EXAMOUNT"_sym; }
        static const ::rt::Symbol& ODCSC_EXREMARK() { return "ODCSC_EXREMARK"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// CREATEVOUCHERWIN: its members, its controls.
struct CREATEVOUCHERWIN {
    // The three RT_IVAR fields come first, then the RT_METHOD names. The PB names are methods of
    // the dialog; the controls of those buttons are in Ctl with OCC before the same name.
    struct Msg {
        static const ::rt::Symbol& MENTRYNO() { return "MENTRYNO"_sym; }
        static const ::rt::Symbol& MNTHARRAY() { return "MNTHARRAY"_sym; }
        static const ::rt::Symbol& MNTHRNGARRAY() { return "MNTHRNGARRAY"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MVHVTNAME() { return "TBSLEVALID_MVHVTNAME"_sym; }
        static const ::rt::Symbol& PBMONTHLIST() { return "PBMONTHLIST"_sym; }
        static const ::rt::Symbol& PBCREATEVOUCHER() { return "PBCREATEVOUCHER"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSC_MVHVTSERIES() { return "ODCSC_MVHVTSERIES"_sym; }
        static const ::rt::Symbol& ODCMVHVTSERIES() { return "ODCMVHVTSERIES"_sym; }
        static const ::rt::Symbol& ODCMVHVTNAME() { return "ODCMVHVTNAME"_sym; }
        static const ::rt::Symbol& ODCSC_MBASIS() { return "ODCSC_MBASIS"_sym; }
        static const ::rt::Symbol& ODCMBASIS() { return "ODCMBASIS"_sym; }
        // The controls named OCC belong to the buttons: OCCPBMONTHLIST goes with the method
        // PBMONTHLIST, and likewise for PBCREATEVOUCHER and PBEXIT.
        static const ::rt::Symbol& OCCPBMONTHLIST() { return "OCCPBMONTHLIST"_sym; }
        static const ::rt::Symbol& ODCSC_MDAY() { return "ODCSC_MDAY"_sym; }
        static const ::rt::Symbol& ODCMDAY() { return "ODCMDAY"_sym; }
        static const ::rt::Symbol& ODCSC_MDATEFROM() { return "ODCSC_MDATEFROM"_sym; }
        static const ::rt::Symbol& ODCMDATEFROM() { return "ODCMDATEFROM"_sym; }
        static const ::rt::Symbol& ODCSC_MDATEUPTO() { return "ODCSC_MDATEUPTO"_sym; }
        static const ::rt::Symbol& ODCMDATEUPTO() { return "ODCMDATEUPTO"_sym; }
        static const ::rt::Symbol& ODCSC_MAMOUNT() { return "ODCSC_MAMOUNT"_sym; }
        static const ::rt::Symbol& ODCMAMOUNT() { return "ODCMAMOUNT"_sym; }
        static const ::rt::Symbol& ODCTXTAMTNOTE() { return "ODCTXTAMTNOTE"_sym; }
        static const ::rt::Symbol& OCCPBCREATEVOUCHER() { return "OCCPBCREATEVOUCHER"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& ODCTXTNOTE() { return "ODCTXTNOTE"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::DLYBROWSER> : ::names::DLYBROWSER {};
// The leading :: tells the two types of one name apart: ::DLYHDRWINDOW is the window class,
// ::names::DLYHDRWINDOW the struct of names above. A specialisation has to be seen before anything
// instantiates the template for that class, so this header must be included ahead of the class
// definitions.
template <>
struct rt::ClassNames<::DLYHDRWINDOW> : ::names::DLYHDRWINDOW {};
template <>
struct rt::ClassNames<::DLYDTLWINDOW> : ::names::DLYDTLWINDOW {};
template <>
struct rt::ClassNames<::CREATEVOUCHERWIN> : ::names::CREATEVOUCHERWIN {};

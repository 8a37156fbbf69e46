// Written by cmake/declared_classes.py from src/accounts/windows/tax/depreciation.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Turns the runtime names that the five depreciation classes use into C++ functions, so that a
// misspelt member or control fails to compile instead of failing as a text lookup at run time.
// Each class has a struct in names whose nested scopes hold static functions, and each function
// yields the symbol for one literal. The specialisations of rt::ClassNames at the end tie each
// struct to its class by inheritance. Forward declarations are enough here because a class serves
// only as a template argument, which may be incomplete; that lets the classes' own header include
// this one first.
class DEPBROWSER;
class DEPBOOKSBROWSER;
class DEPITBROWSER;
class DEPWINDOW;
class DEPDETAILWINDOW;

namespace names {

// DEPBROWSER: its members.
struct DEPBROWSER {
    struct Msg {
        // MSR is a data member, not a method: variables named in RT_IVAR and methods named in
        // RT_METHOD share this one scope. A variable and a method of the same name would therefore
        // collide here as two identical functions.
        static const ::rt::Symbol& MSR() { return "MSR"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        // The symbol's text has no trailing underscore, while the C++ method is TBPRINT_. Code
        // that goes by symbol uses TBPRINT; only a direct C++ call uses the underscored name.
        static const ::rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
    };

    // Declared without a body, as this class has no names of these kinds. Fld can be named as a
    // type, but asking it for a member, as in Fld::X(), stops the compilation because the type is
    // incomplete.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// DEPBOOKSBROWSER: its members.
struct DEPBOOKSBROWSER {
    // Holds just what the class itself lists. The struct does not derive from names::DEPBROWSER,
    // although the C++ class derives from DEPBROWSER, so MSR and TBPRINT are not found through
    // this scope and have to be taken from names::DEPBROWSER::Msg.
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// DEPITBROWSER: its members.
struct DEPITBROWSER {
    // POSTINIT has the same text here as in the other classes' scopes. The scope decides which
    // names compile for a class; it adds nothing to the symbol, so the text alone does not tell
    // which class's POSTINIT is meant.
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// DEPWINDOW: its members, its controls.
struct DEPWINDOW {
    struct Msg {
        static const ::rt::Symbol& MSR() { return "MSR"_sym; }
        static const ::rt::Symbol& ACCOUNTTBL() { return "ACCOUNTTBL"_sym; }
        static const ::rt::Symbol& GRLEDGER() { return "GRLEDGER"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBINIT() { return "TBINIT"_sym; }
        static const ::rt::Symbol& TBREAD() { return "TBREAD"_sym; }
        static const ::rt::Symbol& TBSHOW() { return "TBSHOW"_sym; }
        static const ::rt::Symbol& TBUPDATE() { return "TBUPDATE"_sym; }
        static const ::rt::Symbol& TBFORMLOAD() { return "TBFORMLOAD"_sym; }
        static const ::rt::Symbol& TBFORMUNLOAD() { return "TBFORMUNLOAD"_sym; }
        static const ::rt::Symbol& SETSCOPE() { return "SETSCOPE"_sym; }
        static const ::rt::Symbol& GLOBALUNIQUECHECK() { return "GLOBALUNIQUECHECK"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        // Unlike the entries above it, GLOBALSR appears in neither RT_IVAR nor RT_METHOD of
        // DEPWINDOW, so this scope is wider than the list of members the class declares.
        static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMDPSEQNO() { return "ODCMDPSEQNO"_sym; }
        static const ::rt::Symbol& ODCMDPDATE() { return "ODCMDPDATE"_sym; }
        static const ::rt::Symbol& ODCMDPFROMDATE() { return "ODCMDPFROMDATE"_sym; }
        static const ::rt::Symbol& ODCMDPTODATE() { return "ODCMDPTODATE"_sym; }
        static const ::rt::Symbol& ODCDEPDETAILBROWSER() { return "ODCDEPDETAILBROWSER"_sym; }
        static const ::rt::Symbol& ODCSC_ADSEQNO() { return "ODCSC_ADSEQNO"_sym; }
        static const ::rt::Symbol& ODCSC_ADDATE() { return "ODCSC_ADDATE"_sym; }
        static const ::rt::Symbol& ODCSC_ADDOCDATE() { return "ODCSC_ADDOCDATE"_sym; }
        static const ::rt::Symbol& ODCSC_ADDOCDATE1() { return "ODCSC_ADDOCDATE1"_sym; }
        static const ::rt::Symbol& ODCSC_ADDOCDATE2() { return "ODCSC_ADDOCDATE2"_sym; }
        static const ::rt::Symbol& ODCSC_ADDOCDATE3() { return "ODCSC_ADDOCDATE3"_sym; }
        static const ::rt::Symbol& ODCSC_ADDOCDATE4() { return "ODCSC_ADDOCDATE4"_sym; }
        static const ::rt::Symbol& ODCSC_ADDOCDATE5() { return "ODCSC_ADDOCDATE5"_sym; }
        // From here to ODCMDATE4 the eight names also occur in DEPDETAILWINDOW's Ctl with
        // identical text. They name controls on two different forms, so the symbol identifies a
        // control only together with the form it is looked up on.
        static const ::rt::Symbol& ODCMBALAMT() { return "ODCMBALAMT"_sym; }
        static const ::rt::Symbol& ODCMDEPTOTAMT() { return "ODCMDEPTOTAMT"_sym; }
        static const ::rt::Symbol& ODCMCURWDV() { return "ODCMCURWDV"_sym; }
        static const ::rt::Symbol& ODCMLASTWDV() { return "ODCMLASTWDV"_sym; }
        static const ::rt::Symbol& ODCMDATE1() { return "ODCMDATE1"_sym; }
        static const ::rt::Symbol& ODCMDATE2() { return "ODCMDATE2"_sym; }
        static const ::rt::Symbol& ODCMDATE3() { return "ODCMDATE3"_sym; }
        static const ::rt::Symbol& ODCMDATE4() { return "ODCMDATE4"_sym; }
        static const ::rt::Symbol& ODCMDEPACNAME() { return "ODCMDEPACNAME"_sym; }
        // Stands apart from the other ODCSC_ADDOCDATE names without effect: these are functions
        // found by name, and their order carries no meaning.
        static const ::rt::Symbol& ODCSC_ADDOCDATE6() { return "ODCSC_ADDOCDATE6"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// DEPDETAILWINDOW: its members, its controls.
struct DEPDETAILWINDOW {
    struct Msg {
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBINIT() { return "TBINIT"_sym; }
        static const ::rt::Symbol& TBREAD() { return "TBREAD"_sym; }
        static const ::rt::Symbol& TBUPDATE() { return "TBUPDATE"_sym; }
        static const ::rt::Symbol& TBFORMAT() { return "TBFORMAT"_sym; }
        // The part after TBSLEVALID_ is the control's name without its ODC prefix:
        // TBSLEVALID_MASACISNO goes with ODCMASACISNO below. The same holds for the TBVALID_
        // names, so renaming such a control means renaming its message too.
        static const ::rt::Symbol& TBSLEVALID_MASACISNO() { return "TBSLEVALID_MASACISNO"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MASACNAME() { return "TBSLEVALID_MASACNAME"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MDPACISNO() { return "TBSLEVALID_MDPACISNO"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MDPACNAME() { return "TBSLEVALID_MDPACNAME"_sym; }
        static const ::rt::Symbol& GETACDTL() { return "GETACDTL"_sym; }
        static const ::rt::Symbol& CALCBALAMT() { return "CALCBALAMT"_sym; }
        // The six TBVALID_ names have no C++ methods of their own. The class declares a single
        // TBVALID_AMOUNT for the six amounts, and that name has no symbol here.
        static const ::rt::Symbol& TBVALID_MOPBAL() { return "TBVALID_MOPBAL"_sym; }
        static const ::rt::Symbol& TBVALID_MADDITION() { return "TBVALID_MADDITION"_sym; }
        static const ::rt::Symbol& TBVALID_MDEDUCTION() { return "TBVALID_MDEDUCTION"_sym; }
        static const ::rt::Symbol& TBVALID_MDEPRATE() { return "TBVALID_MDEPRATE"_sym; }
        static const ::rt::Symbol& TBVALID_MDEPAMT() { return "TBVALID_MDEPAMT"_sym; }
        static const ::rt::Symbol& TBVALID_MDEDADJ() { return "TBVALID_MDEDADJ"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMASACISNO() { return "ODCMASACISNO"_sym; }
        static const ::rt::Symbol& ODCMASACNAME() { return "ODCMASACNAME"_sym; }
        static const ::rt::Symbol& ODCMDPACISNO() { return "ODCMDPACISNO"_sym; }
        static const ::rt::Symbol& ODCMDPACNAME() { return "ODCMDPACNAME"_sym; }
        static const ::rt::Symbol& ODCMOPBAL() { return "ODCMOPBAL"_sym; }
        static const ::rt::Symbol& ODCMADDITION() { return "ODCMADDITION"_sym; }
        static const ::rt::Symbol& ODCMDEDUCTION() { return "ODCMDEDUCTION"_sym; }
        static const ::rt::Symbol& ODCMIT() { return "ODCMIT"_sym; }
        static const ::rt::Symbol& ODCMDEPRATE() { return "ODCMDEPRATE"_sym; }
        static const ::rt::Symbol& ODCMDEPAMT() { return "ODCMDEPAMT"_sym; }
        static const ::rt::Symbol& ODCMDEDADJ() { return "ODCMDEDADJ"_sym; }
        // This series starts without a number and runs on to ODCSC_CDPRICE14, fifteen names in
        // all, with other controls in between from ODCSC_CDPRICE9 onwards.
        static const ::rt::Symbol& ODCSC_CDPRICE() { return "ODCSC_CDPRICE"_sym; }
        static const ::rt::Symbol& ODCSC_CDPRICE1() { return "ODCSC_CDPRICE1"_sym; }
        static const ::rt::Symbol& ODCSC_CDPRICE2() { return "ODCSC_CDPRICE2"_sym; }
        static const ::rt::Symbol& ODCSC_CDPRICE3() { return "ODCSC_CDPRICE3"_sym; }
        static const ::rt::Symbol& ODCSC_CDPRICE4() { return "ODCSC_CDPRICE4"_sym; }
        static const ::rt::Symbol& ODCSC_CDPRICE5() { return "ODCSC_CDPRICE5"_sym; }
        static const ::rt::Symbol& ODCSC_CDPRICE6() { return "ODCSC_CDPRICE6"_sym; }
        static const ::rt::Symbol& ODCSC_CDPRICE7() { return "ODCSC_CDPRICE7"_sym; }
        static const ::rt::Symbol& ODCSC_CDPRICE8() { return "ODCSC_CDPRICE8"_sym; }
        static const ::rt::Symbol& ODCSC_CDPRICE9() { return "ODCSC_CDPRICE9"_sym; }
        static const ::rt::Symbol& ODCMBALAMT() { return "ODCMBALAMT"_sym; }
        static const ::rt::Symbol& ODCSC_CDPRICE10() { return "ODCSC_CDPRICE10"_sym; }
        static const ::rt::Symbol& ODCMDEPTOTAMT() { return "ODCMDEPTOTAMT"_sym; }
        static const ::rt::Symbol& ODCSC_CDPRICE11() { return "ODCSC_CDPRICE11"_sym; }
        static const ::rt::Symbol& ODCMCURWDV() { return "ODCMCURWDV"_sym; }
        static const ::rt::Symbol& ODCSC_CDPRICE12() { return "ODCSC_CDPRICE12"_sym; }
        static const ::rt::Symbol& ODCMLASTWDV() { return "ODCMLASTWDV"_sym; }
        static const ::rt::Symbol& ODCSC_CDPRICE13() { return "ODCSC_CDPRICE13"_sym; }
        static const ::rt::Symbol& ODCSC_CDPRICE14() { return "ODCSC_CDPRICE14"_sym; }
        static const ::rt::Symbol& ODCMITDATE() { return "ODCMITDATE"_sym; }
        static const ::rt::Symbol& ODCMDATE1() { return "ODCMDATE1"_sym; }
        static const ::rt::Symbol& ODCMDATE2() { return "ODCMDATE2"_sym; }
        static const ::rt::Symbol& ODCMDATE3() { return "ODCMDATE3"_sym; }
        static const ::rt::Symbol& ODCMDATE4() { return "ODCMDATE4"_sym; }
        static const ::rt::Symbol& ODCMDATEOP() { return "ODCMDATEOP"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::DEPBROWSER> : ::names::DEPBROWSER {};
// An explicit specialisation must be declared before anything instantiates rt::ClassNames for that
// class, and its base must already be complete. Hence the place of these after namespace names and
// ahead of the class definitions.
template <>
struct rt::ClassNames<::DEPBOOKSBROWSER> : ::names::DEPBOOKSBROWSER {};
template <>
struct rt::ClassNames<::DEPITBROWSER> : ::names::DEPITBROWSER {};
// Inheriting makes the nested scopes the same types, not copies:
// rt::ClassNames<::DEPWINDOW>::Msg::TBREAD() is names::DEPWINDOW::Msg::TBREAD(). The leading ::
// keeps the global class distinct from the struct of the same name.
template <>
struct rt::ClassNames<::DEPWINDOW> : ::names::DEPWINDOW {};
template <>
struct rt::ClassNames<::DEPDETAILWINDOW> : ::names::DEPDETAILWINDOW {};

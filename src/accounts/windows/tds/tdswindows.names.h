// Written by cmake/declared_classes.py from src/accounts/windows/tds/tdswindows.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Gives four window classes compile-time names for their runtime symbols: a misspelt member or
// control fails to compile, where a misspelt string literal would still be a valid literal. The
// classes are only declared here, because the names must exist before the classes are defined and
// the specializations at the end need no more than the declared type. Each class has a struct of
// the same name in namespace names, holding its scopes, and rt::ClassNames maps the class to that
// struct by inheritance. The functions keep no state and need no object, so they can be called in
// any order.
class TDSENTRYBROWSER;
class TDSENTRYWINDOW;
class TDSHDRBROWSER;
class TDSHDRWINDOW;

namespace names {

// TDSENTRYBROWSER: its members.
struct TDSENTRYBROWSER {
    // Holds what the class lists in RT_METHOD. Each function returns a reference, so the symbol
    // behind the literal has to outlive the call; a temporary made in the function would leave the
    // caller with a dangling reference.
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& GETBROWSERCOL() { return "GETBROWSERCOL"_sym; }
        // The C++ method is TBREMOVE_, with a trailing underscore, but the symbol and this
        // function drop it. Code that goes by symbol must use TBREMOVE.
        static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
    };

    // Declared without a body, since this class has no names of these kinds. The scope can still
    // be named or aliased, while looking up a member in it is a compile error.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TDSENTRYWINDOW: its members, its controls.
struct TDSENTRYWINDOW {
    // Fields from RT_IVAR and methods from RT_METHOD share this one scope, so a field and a method
    // of the same name would define the same function twice and not compile. Helpers outside those
    // lists, such as code_validated and name_validated, have no symbol here.
    struct Msg {
        static const ::rt::Symbol& MTDSVTSR() { return "MTDSVTSR"_sym; }
        static const ::rt::Symbol& MTDSVHNO() { return "MTDSVHNO"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBINIT() { return "TBINIT"_sym; }
        static const ::rt::Symbol& TBREAD() { return "TBREAD"_sym; }
        static const ::rt::Symbol& TBUPDATE() { return "TBUPDATE"_sym; }
        static const ::rt::Symbol& TBDELETE() { return "TBDELETE"_sym; }
        static const ::rt::Symbol& TBFORMLOAD() { return "TBFORMLOAD"_sym; }
        static const ::rt::Symbol& TBFORMUNLOAD() { return "TBFORMUNLOAD"_sym; }
        static const ::rt::Symbol& GLOBALUNIQUECHECK() { return "GLOBALUNIQUECHECK"_sym; }
        // A symbol carries no signature: this method takes a value and CALCULATEAMOUNT takes
        // nothing, yet both look alike here. Check the class's declaration for the arguments.
        static const ::rt::Symbol& ENABLECONTROLS() { return "ENABLECONTROLS"_sym; }
        static const ::rt::Symbol& TBVALID_MEDUPER() { return "TBVALID_MEDUPER"_sym; }
        static const ::rt::Symbol& TBVALID_MHEDUPER() { return "TBVALID_MHEDUPER"_sym; }
        static const ::rt::Symbol& CALCULATEAMOUNT() { return "CALCULATEAMOUNT"_sym; }
        static const ::rt::Symbol& PBCREATEVOUCHER() { return "PBCREATEVOUCHER"_sym; }
        // The class declares its C++ method as TBVALID_AMOUNT, without the second M, and leaves it
        // out of RT_METHOD. This symbol follows the control's spelling instead: ODCMAMOUNT less
        // ODC gives MAMOUNT.
        static const ::rt::Symbol& TBVALID_MAMOUNT() { return "TBVALID_MAMOUNT"_sym; }
        static const ::rt::Symbol& TBVALID_MTDSPER() { return "TBVALID_MTDSPER"_sym; }
        // From here to TBSLEVALID_MBANKACNAME come five accounts, each with a code symbol and a
        // name symbol. The class has no methods of these names; what it declares for such pairs is
        // code_validated and name_validated, which take the code and name symbols as arguments.
        static const ::rt::Symbol& TBSLEVALID_MPARTYAC() { return "TBSLEVALID_MPARTYAC"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MTAXAC() { return "TBSLEVALID_MTAXAC"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MEDUCESSAC() { return "TBSLEVALID_MEDUCESSAC"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MSURCHARGEAC() { return "TBSLEVALID_MSURCHARGEAC"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MBANKAC() { return "TBSLEVALID_MBANKAC"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MPARTYACNAME() { return "TBSLEVALID_MPARTYACNAME"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MTAXACNAME() { return "TBSLEVALID_MTAXACNAME"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MEDUCESSACNAME() { return "TBSLEVALID_MEDUCESSACNAME"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MSURCHARGEACNAME() { return "TBSLEVALID_MSURCHARGEACNAME"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MBANKACNAME() { return "TBSLEVALID_MBANKACNAME"_sym; }
        static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
    };

    // A control's name is a prefix plus the stem used in the handler symbols. ODCMEDUPER less ODC
    // gives MEDUPER, the ending of TBVALID_MEDUPER, so renaming one side alone breaks the match.
    struct Ctl {
        static const ::rt::Symbol& ODCMENTRYNO() { return "ODCMENTRYNO"_sym; }
        static const ::rt::Symbol& ODCMDATE() { return "ODCMDATE"_sym; }
        static const ::rt::Symbol& ODCMPARTYAC() { return "ODCMPARTYAC"_sym; }
        static const ::rt::Symbol& ODCMPARTYACNAME() { return "ODCMPARTYACNAME"_sym; }
        static const ::rt::Symbol& ODCMAMOUNT() { return "ODCMAMOUNT"_sym; }
        static const ::rt::Symbol& ODCMTAXAC() { return "ODCMTAXAC"_sym; }
        static const ::rt::Symbol& ODCMTAXACNAME() { return "ODCMTAXACNAME"_sym; }
        static const ::rt::Symbol& ODCMTDSPER() { return "ODCMTDSPER"_sym; }
        static const ::rt::Symbol& ODCMTDSAMOUNT() { return "ODCMTDSAMOUNT"_sym; }
        static const ::rt::Symbol& ODCMEDUCESSAC() { return "ODCMEDUCESSAC"_sym; }
        static const ::rt::Symbol& ODCMEDUCESSACNAME() { return "ODCMEDUCESSACNAME"_sym; }
        static const ::rt::Symbol& ODCMEDUPER() { return "ODCMEDUPER"_sym; }
        static const ::rt::Symbol& ODCMEDUCESS() { return "ODCMEDUCESS"_sym; }
        static const ::rt::Symbol& ODCMSURCHARGEAC() { return "ODCMSURCHARGEAC"_sym; }
        static const ::rt::Symbol& ODCMSURCHARGEACNAME() { return "ODCMSURCHARGEACNAME"_sym; }
        static const ::rt::Symbol& ODCMHEDUPER() { return "ODCMHEDUPER"_sym; }
        static const ::rt::Symbol& ODCMSCHAMOUNT() { return "ODCMSCHAMOUNT"_sym; }
        static const ::rt::Symbol& ODCMBANKAC() { return "ODCMBANKAC"_sym; }
        static const ::rt::Symbol& ODCMBANKACNAME() { return "ODCMBANKACNAME"_sym; }
        static const ::rt::Symbol& ODCMCHEQUENO() { return "ODCMCHEQUENO"_sym; }
        static const ::rt::Symbol& ODCMBSRCODE() { return "ODCMBSRCODE"_sym; }
        static const ::rt::Symbol& ODCMDEPOSITDATE() { return "ODCMDEPOSITDATE"_sym; }
        static const ::rt::Symbol& ODCMTRNCHLNNO() { return "ODCMTRNCHLNNO"_sym; }
        // The button's prefix is OCC, not ODC; without it the rest is PBCREATEVOUCHER, the name of
        // the method in Msg.
        static const ::rt::Symbol& OCCPBCREATEVOUCHER() { return "OCCPBCREATEVOUCHER"_sym; }
        // The voucher controls are not spelled like the fields: ODCMVTSR and ODCMVTNO stand beside
        // MTDSVTSR and MTDSVHNO, so neither name can be derived from the other.
        static const ::rt::Symbol& ODCMVTSR() { return "ODCMVTSR"_sym; }
        static const ::rt::Symbol& ODCMVTNO() { return "ODCMVTNO"_sym; }
        static const ::rt::Symbol& ODCMREMARK() { return "ODCMREMARK"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// TDSHDRBROWSER: its members.
struct TDSHDRBROWSER {
    // KEYDOWN is overridden in the class but not listed in RT_METHOD, so it has no symbol here,
    // while KEYCTRLT has one.
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& GETBROWSERCOL() { return "GETBROWSERCOL"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& KEYCTRLT() { return "KEYCTRLT"_sym; }
        // Stands for the C++ method TBPRINT_, again without its trailing underscore.
        static const ::rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TDSHDRWINDOW: its members, its controls.
struct TDSHDRWINDOW {
    struct Msg {
        // The first three symbols are fields from RT_IVAR; the private helper show_pan is in
        // neither list and so gets none.
        static const ::rt::Symbol& ACADDRESS() { return "ACADDRESS"_sym; }
        static const ::rt::Symbol& MARRAY() { return "MARRAY"_sym; }
        static const ::rt::Symbol& MRNGARRAY() { return "MRNGARRAY"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& TBINIT() { return "TBINIT"_sym; }
        static const ::rt::Symbol& TBREAD() { return "TBREAD"_sym; }
        static const ::rt::Symbol& TBUPDATE() { return "TBUPDATE"_sym; }
        static const ::rt::Symbol& TBDELETE() { return "TBDELETE"_sym; }
        static const ::rt::Symbol& TBFORMLOAD() { return "TBFORMLOAD"_sym; }
        static const ::rt::Symbol& TBFORMUNLOAD() { return "TBFORMUNLOAD"_sym; }
        static const ::rt::Symbol& GLOBALUNIQUECHECK() { return "GLOBALUNIQUECHECK"_sym; }
        // Unlike in the entry window, this symbol and the next have C++ methods of the same names,
        // listed in RT_METHOD.
        static const ::rt::Symbol& TBSLEVALID_MPARTYAC() { return "TBSLEVALID_MPARTYAC"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MPARTYACNAME() { return "TBSLEVALID_MPARTYACNAME"_sym; }
        static const ::rt::Symbol& PBCREATETDSFORM() { return "PBCREATETDSFORM"_sym; }
        static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
    };

    // Some names, such as ODCMENTRYNO and ODCMPARTYAC, also occur in the entry window with the
    // same text. The symbol alone therefore does not tell which window is meant; the enclosing
    // scope does.
    struct Ctl {
        static const ::rt::Symbol& ODCMENTRYNO() { return "ODCMENTRYNO"_sym; }
        static const ::rt::Symbol& ODCMPARTYAC() { return "ODCMPARTYAC"_sym; }
        static const ::rt::Symbol& ODCMPARTYACNAME() { return "ODCMPARTYACNAME"_sym; }
        static const ::rt::Symbol& ODCMPANNO() { return "ODCMPANNO"_sym; }
        static const ::rt::Symbol& ODCMNATURE() { return "ODCMNATURE"_sym; }
        static const ::rt::Symbol& ODCMISSUEDATE() { return "ODCMISSUEDATE"_sym; }
        static const ::rt::Symbol& ODCMPLACE() { return "ODCMPLACE"_sym; }
        static const ::rt::Symbol& ODCMNAME() { return "ODCMNAME"_sym; }
        static const ::rt::Symbol& ODCMDESIGNATION() { return "ODCMDESIGNATION"_sym; }
        static const ::rt::Symbol& ODCMFIRST() { return "ODCMFIRST"_sym; }
        static const ::rt::Symbol& ODCMSECOND() { return "ODCMSECOND"_sym; }
        static const ::rt::Symbol& ODCMTHIRD() { return "ODCMTHIRD"_sym; }
        static const ::rt::Symbol& ODCMFOURTH() { return "ODCMFOURTH"_sym; }
        static const ::rt::Symbol& ODCMFROMDATE() { return "ODCMFROMDATE"_sym; }
        static const ::rt::Symbol& ODCMTODATE() { return "ODCMTODATE"_sym; }
        static const ::rt::Symbol& OCCPBCREATETDSFORM() { return "OCCPBCREATETDSFORM"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::TDSENTRYBROWSER> : ::names::TDSENTRYBROWSER {};
// The leading :: picks the window class at global scope, not the struct of the same name in names.
// The specialization must come before anything instantiates rt::ClassNames for this class, and
// after the struct it inherits from is complete.
template <>
struct rt::ClassNames<::TDSENTRYWINDOW> : ::names::TDSENTRYWINDOW {};
template <>
struct rt::ClassNames<::TDSHDRBROWSER> : ::names::TDSHDRBROWSER {};
template <>
struct rt::ClassNames<::TDSHDRWINDOW> : ::names::TDSHDRWINDOW {};

// Written by cmake/declared_classes.py from src/accounts/windows/masters/addresses.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// The two window classes are only declared here, at global scope, because the specializations at
// the end need no more than their names as template arguments. That lets the header that defines
// the classes include this one first without a cycle.
class ACADDRESSBROWSER;
class ACADDRESSWINDOW;

namespace names {

// ACADDRESSBROWSER: its members.
struct ACADDRESSBROWSER {
    // Each function returns its symbol by reference, so it relies on the _sym literal yielding a
    // symbol that outlives the call. Callers write the function instead of the quoted text, and a
    // misspelt name then fails to compile rather than becoming a symbol that matches nothing.
    struct Msg {
        static const ::rt::Symbol& CALLINGWINDOW() { return "CALLINGWINDOW"_sym; }
        static const ::rt::Symbol& LFROMBROWSER() { return "LFROMBROWSER"_sym; }
        static const ::rt::Symbol& MACISNO() { return "MACISNO"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& POSTPOSTINIT() { return "POSTPOSTINIT"_sym; }
        static const ::rt::Symbol& GETBROWSERCOL() { return "GETBROWSERCOL"_sym; }
    };

    // These scopes stay incomplete types: the class has no entries for them here, yet the names
    // can still be looked up. Naming a member through one of them is a compile error.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// ACADDRESSWINDOW: its members, its controls.
struct ACADDRESSWINDOW {
    // The struct around this scope shares its name with the global window class but is a different
    // type. Inside namespace names the plain name finds the struct, so the class itself has to be
    // written with a leading ::.
    struct Msg {
        static const ::rt::Symbol& TBCANCEL() { return "TBCANCEL"_sym; }
    };

    // These are the names ui::control takes to find a control, as the address window's tests do
    // with ODCMACSTATION. The robot's dialog driver names the same edit without the first three
    // letters, as MACSTATION.
    struct Ctl {
        static const ::rt::Symbol& ODCALLCONTROLGROUP() { return "ODCALLCONTROLGROUP"_sym; }
        static const ::rt::Symbol& ODCMACISNO() { return "ODCMACISNO"_sym; }
        static const ::rt::Symbol& ODCMACNAME() { return "ODCMACNAME"_sym; }
        static const ::rt::Symbol& ODCMACPERSON() { return "ODCMACPERSON"_sym; }
        static const ::rt::Symbol& ODCMACADDRESS1() { return "ODCMACADDRESS1"_sym; }
        static const ::rt::Symbol& ODCMACADDRESS2() { return "ODCMACADDRESS2"_sym; }
        static const ::rt::Symbol& ODCMACADDRESS3() { return "ODCMACADDRESS3"_sym; }
        static const ::rt::Symbol& ODCMACSTATION() { return "ODCMACSTATION"_sym; }
        static const ::rt::Symbol& ODCMACPINCODE() { return "ODCMACPINCODE"_sym; }
        static const ::rt::Symbol& ODCMACLOCNAME() { return "ODCMACLOCNAME"_sym; }
        static const ::rt::Symbol& ODCMACCRLIMIT() { return "ODCMACCRLIMIT"_sym; }
        static const ::rt::Symbol& ODCMACPHONE1() { return "ODCMACPHONE1"_sym; }
        static const ::rt::Symbol& ODCMACPHONE2() { return "ODCMACPHONE2"_sym; }
        static const ::rt::Symbol& ODCMACMOBILE() { return "ODCMACMOBILE"_sym; }
        static const ::rt::Symbol& ODCMACPAGER() { return "ODCMACPAGER"_sym; }
        static const ::rt::Symbol& ODCMACFAX() { return "ODCMACFAX"_sym; }
        static const ::rt::Symbol& ODCMACEMAIL() { return "ODCMACEMAIL"_sym; }
        static const ::rt::Symbol& ODCMACWEB() { return "ODCMACWEB"_sym; }
        static const ::rt::Symbol& ODCMACREMARK() { return "ODCMACREMARK"_sym; }
        static const ::rt::Symbol& ODCMACTIN() { return "ODCMACTIN"_sym; }
        static const ::rt::Symbol& ODCMACTINDT() { return "ODCMACTINDT"_sym; }
        static const ::rt::Symbol& ODCMACPAN() { return "ODCMACPAN"_sym; }
        static const ::rt::Symbol& ODCMACCSTNO() { return "ODCMACCSTNO"_sym; }
        // The ODCSC_ names do not pair one for one with the names above, so one cannot be made
        // from the other by changing the prefix: ODCMACADDRESS1 to ODCMACADDRESS3 face the single
        // ODCSC_ACADDRESS, and ODCMACCRLIMIT faces ODCSC_CUCRLIMIT.
        static const ::rt::Symbol& ODCSC_ACISNO() { return "ODCSC_ACISNO"_sym; }
        static const ::rt::Symbol& ODCSC_ACNAME() { return "ODCSC_ACNAME"_sym; }
        static const ::rt::Symbol& ODCSC_ACPERSON() { return "ODCSC_ACPERSON"_sym; }
        static const ::rt::Symbol& ODCSC_ACADDRESS() { return "ODCSC_ACADDRESS"_sym; }
        static const ::rt::Symbol& ODCSC_ACSTATION() { return "ODCSC_ACSTATION"_sym; }
        static const ::rt::Symbol& ODCSC_ACPINCODE() { return "ODCSC_ACPINCODE"_sym; }
        static const ::rt::Symbol& ODCSC_ACLOCNAME() { return "ODCSC_ACLOCNAME"_sym; }
        static const ::rt::Symbol& ODCSC_CUCRLIMIT() { return "ODCSC_CUCRLIMIT"_sym; }
        static const ::rt::Symbol& ODCSC_ACPHONE1() { return "ODCSC_ACPHONE1"_sym; }
        static const ::rt::Symbol& ODCSC_ACPHONE2() { return "ODCSC_ACPHONE2"_sym; }
        static const ::rt::Symbol& ODCSC_ACMOBILE() { return "ODCSC_ACMOBILE"_sym; }
        static const ::rt::Symbol& ODCSC_ACPAGER() { return "ODCSC_ACPAGER"_sym; }
        static const ::rt::Symbol& ODCSC_ACFAX() { return "ODCSC_ACFAX"_sym; }
        static const ::rt::Symbol& ODCSC_ACEMAIL() { return "ODCSC_ACEMAIL"_sym; }
        static const ::rt::Symbol& ODCSC_ACWEB() { return "ODCSC_ACWEB"_sym; }
        static const ::rt::Symbol& ODCSC_ACREMARK() { return "ODCSC_ACREMARK"_sym; }
        static const ::rt::Symbol& ODCSC_ACTIN() { return "ODCSC_ACTIN"_sym; }
        static const ::rt::Symbol& ODCSC_ACTINDT() { return "ODCSC_ACTINDT"_sym; }
        static const ::rt::Symbol& ODCSC_ACPAN() { return "ODCSC_ACPAN"_sym; }
        static const ::rt::Symbol& ODCSC_ACCSTNO() { return "ODCSC_ACCSTNO"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ACADDRESSBROWSER> : ::names::ACADDRESSBROWSER {};
// Inheriting makes the nested scopes reachable through the trait, for example
// rt::ClassNames<::ACADDRESSWINDOW>::Ctl. An explicit specialization must be seen before the first
// use that would instantiate the general template, so this header has to come ahead of the class
// that uses it.
template <>
struct rt::ClassNames<::ACADDRESSWINDOW> : ::names::ACADDRESSWINDOW {};

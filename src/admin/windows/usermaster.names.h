// Written by cmake/declared_classes.py from src/admin/windows/usermaster.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Gives the names that WINUSERWINDOW uses at run time a compile-time spelling: an accessor
// function returns the symbol whose text equals the function's own name, so a misspelt accessor
// stops the build where a misspelt string would not. The names are grouped in nested scopes under
// names::WINUSERWINDOW. The specialization of rt::ClassNames at the end inherits those scopes,
// which lets code that knows just the class type reach them. A forward declaration of the class is
// enough for that, so this header can come before the class definition that includes it.
class WINUSERWINDOW;

namespace names {

// WINUSERWINDOW: its members, its controls.
struct WINUSERWINDOW {
    // These four match the RT_METHOD list of the class. The overridden handlers such as TBREAD or
    // TBUPDATE are not in that list and so have no accessor here.
    struct Msg {
        static const ::rt::Symbol& TBVALID_MURCODE() { return "TBVALID_MURCODE"_sym; }
        static const ::rt::Symbol& TBVALID_MURNAME() { return "TBVALID_MURNAME"_sym; }
        static const ::rt::Symbol& PBDEFPRINTERCONST() { return "PBDEFPRINTERCONST"_sym; }
        static const ::rt::Symbol& COPYUSERRIGHT() { return "COPYUSERRIGHT"_sym; }
    };

    // Controls have a scope apart from the methods, so a control and a method may share a name
    // without a clash in C++.
    struct Ctl {
        static const ::rt::Symbol& ODCGPPERSONALINFO() { return "ODCGPPERSONALINFO"_sym; }
        static const ::rt::Symbol& ODCSC_NAME() { return "ODCSC_NAME"_sym; }
        static const ::rt::Symbol& ODCMURNAME() { return "ODCMURNAME"_sym; }
        static const ::rt::Symbol& ODCSC_URCODE() { return "ODCSC_URCODE"_sym; }
        static const ::rt::Symbol& ODCMURCODE() { return "ODCMURCODE"_sym; }
        static const ::rt::Symbol& ODCSC_ADDRESS1() { return "ODCSC_ADDRESS1"_sym; }
        static const ::rt::Symbol& ODCMURADDRESS1() { return "ODCMURADDRESS1"_sym; }
        static const ::rt::Symbol& ODCMURADDRESS2() { return "ODCMURADDRESS2"_sym; }
        static const ::rt::Symbol& ODCSC_STATION() { return "ODCSC_STATION"_sym; }
        static const ::rt::Symbol& ODCMURSTATION() { return "ODCMURSTATION"_sym; }
        static const ::rt::Symbol& ODCSC_PHONE() { return "ODCSC_PHONE"_sym; }
        static const ::rt::Symbol& ODCMURPHONE() { return "ODCMURPHONE"_sym; }
        static const ::rt::Symbol& ODCSC_MOBILE() { return "ODCSC_MOBILE"_sym; }
        static const ::rt::Symbol& ODCMURMOBILE() { return "ODCMURMOBILE"_sym; }
        static const ::rt::Symbol& ODCSC_EMAIL() { return "ODCSC_EMAIL"_sym; }
        static const ::rt::Symbol& ODCMUREMAIL() { return "ODCMUREMAIL"_sym; }
        static const ::rt::Symbol& ODCSC_DESIG() { return "ODCSC_DESIG"_sym; }
        static const ::rt::Symbol& ODCMURDESIG() { return "ODCMURDESIG"_sym; }
        static const ::rt::Symbol& ODCMURSHOWEXP() { return "ODCMURSHOWEXP"_sym; }
        static const ::rt::Symbol& ODCMURNETCHK() { return "ODCMURNETCHK"_sym; }
        static const ::rt::Symbol& ODCGPSECURITYINFO() { return "ODCGPSECURITYINFO"_sym; }
        static const ::rt::Symbol& ODCSC_PASSWORD() { return "ODCSC_PASSWORD"_sym; }
        static const ::rt::Symbol& ODCMURPASSWORD() { return "ODCMURPASSWORD"_sym; }
        static const ::rt::Symbol& ODCSC_RETYPEPWD() { return "ODCSC_RETYPEPWD"_sym; }
        // The name lacks the UR that the entry controls around it carry, so it can't be built from
        // their ODCMUR pattern.
        static const ::rt::Symbol& ODCMRETYPEPWD() { return "ODCMRETYPEPWD"_sym; }
        static const ::rt::Symbol& ODCTXTURMACHINE() { return "ODCTXTURMACHINE"_sym; }
        static const ::rt::Symbol& ODCMURMACHINE() { return "ODCMURMACHINE"_sym; }
        static const ::rt::Symbol& ODCMURMENUHIDE() { return "ODCMURMENUHIDE"_sym; }
        static const ::rt::Symbol& ODCMURSUPER() { return "ODCMURSUPER"_sym; }
        static const ::rt::Symbol& ODCSC_URLOCKDATE() { return "ODCSC_URLOCKDATE"_sym; }
        static const ::rt::Symbol& ODCMURLOCKDATE() { return "ODCMURLOCKDATE"_sym; }
        static const ::rt::Symbol& ODCSC_URLOCKDAYS() { return "ODCSC_URLOCKDAYS"_sym; }
        static const ::rt::Symbol& ODCMURLOCKDAYS() { return "ODCMURLOCKDAYS"_sym; }
        static const ::rt::Symbol& ODCSC_URLOCKDAYS1() { return "ODCSC_URLOCKDAYS1"_sym; }
        static const ::rt::Symbol& ODCMURMAXLIMIT() { return "ODCMURMAXLIMIT"_sym; }
        static const ::rt::Symbol& ODCSC_URLOCKDAYS2() { return "ODCSC_URLOCKDAYS2"_sym; }
        static const ::rt::Symbol& ODCTXTURSSRS() { return "ODCTXTURSSRS"_sym; }
        static const ::rt::Symbol& ODCMURSSRS() { return "ODCMURSSRS"_sym; }
        static const ::rt::Symbol& ODCTXTURSSRP() { return "ODCTXTURSSRP"_sym; }
        static const ::rt::Symbol& ODCMURSSRP() { return "ODCMURSSRP"_sym; }
        // Without its first three letters this is the method name PBDEFPRINTERCONST in Msg. The
        // two symbols differ, so one can't stand in for the other.
        static const ::rt::Symbol& OCCPBDEFPRINTERCONST() { return "OCCPBDEFPRINTERCONST"_sym; }
        static const ::rt::Symbol& ODCSC_COPYNAME() { return "ODCSC_COPYNAME"_sym; }
        // This one has UM where most entry controls have UR, so a search for ODCMUR misses it.
        static const ::rt::Symbol& ODCMUMCOPYNAME() { return "ODCMUMCOPYNAME"_sym; }
        static const ::rt::Symbol& ODCSC_PACKTYPE() { return "ODCSC_PACKTYPE"_sym; }
        static const ::rt::Symbol& ODCMURSOFTCODE() { return "ODCMURSOFTCODE"_sym; }
    };

    // These four scopes are declared without a body, as the class has no names of these kinds. The
    // types can be named, but reaching for a member, as in Fld::X, does not compile. A name of
    // such a kind needs a full definition here, which comes from the declarations.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::WINUSERWINDOW> : ::names::WINUSERWINDOW {};

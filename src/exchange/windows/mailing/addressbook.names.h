// Written by cmake/declared_classes.py from src/exchange/windows/mailing/addressbook.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Names members and controls of the address book's three classes through functions, one per name,
// so that a misspelt name fails to compile instead of becoming a symbol nobody answers to. The
// path has three steps: the real class is forward-declared at global scope, a struct of the same
// name inside names holds the accessors, and a specialization of rt::ClassNames at the end ties
// the two together. The forward declarations have to come before the specializations, which take
// the global classes as template arguments. An incomplete type is enough for that, so the classes'
// own header can include these names first.
class MAILINGLISTWINDOW;
class MAILINGLISTBROWSER;
class VIEWINFORMATIONWINDOW;

namespace names {

// MAILINGLISTWINDOW: its members, its controls.
struct MAILINGLISTWINDOW {
    // Each accessor returns a reference, so the symbol behind the literal must outlive the call; a
    // literal operator that returned by value would leave the caller with a dangling reference.
    struct Msg {
        // The text of the literal repeats the function's name letter by letter. The compiler
        // checks the function's name but not the text, so the two have to change together.
        static const ::rt::Symbol& AEXTRA() { return "AEXTRA"_sym; }
        static const ::rt::Symbol& CAPTIONLEN() { return "CAPTIONLEN"_sym; }
        static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
        static const ::rt::Symbol& TBVALID_MCSNAME() { return "TBVALID_MCSNAME"_sym; }
        static const ::rt::Symbol& TBVALID_MCSCD() { return "TBVALID_MCSCD"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MCSPFCD() { return "TBSLEVALID_MCSPFCD"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MPFNAME() { return "TBSLEVALID_MPFNAME"_sym; }
        static const ::rt::Symbol& PBEXTRAINFO() { return "PBEXTRAINFO"_sym; }
        static const ::rt::Symbol& NEUPDATEPARAM() { return "NEUPDATEPARAM"_sym; }
        static const ::rt::Symbol& GLOBALNMCD() { return "GLOBALNMCD"_sym; }
    };

    // These are the full control names. The tests' dialog driver takes them without the first
    // three letters: ODCMCSNAME is set as "MCSNAME", and OCCPBEXTRAINFO is clicked as
    // "PBEXTRAINFO".
    struct Ctl {
        static const ::rt::Symbol& ODCMCSNAME() { return "ODCMCSNAME"_sym; }
        static const ::rt::Symbol& ODCMCSCD() { return "ODCMCSCD"_sym; }
        static const ::rt::Symbol& ODCMCSPFCD() { return "ODCMCSPFCD"_sym; }
        static const ::rt::Symbol& ODCMPFNAME() { return "ODCMPFNAME"_sym; }
        static const ::rt::Symbol& ODCMCSADDR1() { return "ODCMCSADDR1"_sym; }
        static const ::rt::Symbol& ODCMCSADDR2() { return "ODCMCSADDR2"_sym; }
        static const ::rt::Symbol& ODCMCSADDR3() { return "ODCMCSADDR3"_sym; }
        static const ::rt::Symbol& ODCMCSADDR4() { return "ODCMCSADDR4"_sym; }
        static const ::rt::Symbol& ODCMCSPLNAME() { return "ODCMCSPLNAME"_sym; }
        static const ::rt::Symbol& ODCMCSPIN() { return "ODCMCSPIN"_sym; }
        static const ::rt::Symbol& ODCMCSPHONE1() { return "ODCMCSPHONE1"_sym; }
        static const ::rt::Symbol& ODCMCSPHONE2() { return "ODCMCSPHONE2"_sym; }
        static const ::rt::Symbol& ODCMCSFAX() { return "ODCMCSFAX"_sym; }
        static const ::rt::Symbol& ODCMCSPAGER() { return "ODCMCSPAGER"_sym; }
        static const ::rt::Symbol& ODCMCSMOBILE() { return "ODCMCSMOBILE"_sym; }
        static const ::rt::Symbol& ODCMCSEMAIL() { return "ODCMCSEMAIL"_sym; }
        static const ::rt::Symbol& ODCMCSWEB() { return "ODCMCSWEB"_sym; }
        // The ODCTXT names pair with the ODCMCS names by their endings, as ODCTXTCSPIN with
        // ODCMCSPIN. ODCMPFNAME and ODCTXTLINE1 have no partner, so code that derives one name
        // from the other must leave them out.
        static const ::rt::Symbol& ODCTXTCSNAME() { return "ODCTXTCSNAME"_sym; }
        static const ::rt::Symbol& ODCTXTCSPFCD() { return "ODCTXTCSPFCD"_sym; }
        static const ::rt::Symbol& ODCTXTCSCD() { return "ODCTXTCSCD"_sym; }
        static const ::rt::Symbol& ODCTXTCSADDR1() { return "ODCTXTCSADDR1"_sym; }
        static const ::rt::Symbol& ODCTXTCSADDR2() { return "ODCTXTCSADDR2"_sym; }
        static const ::rt::Symbol& ODCTXTCSADDR3() { return "ODCTXTCSADDR3"_sym; }
        static const ::rt::Symbol& ODCTXTCSADDR4() { return "ODCTXTCSADDR4"_sym; }
        static const ::rt::Symbol& ODCTXTCSPLNAME() { return "ODCTXTCSPLNAME"_sym; }
        static const ::rt::Symbol& ODCTXTCSPIN() { return "ODCTXTCSPIN"_sym; }
        static const ::rt::Symbol& ODCTXTCSPHONE1() { return "ODCTXTCSPHONE1"_sym; }
        static const ::rt::Symbol& ODCTXTCSPHONE2() { return "ODCTXTCSPHONE2"_sym; }
        static const ::rt::Symbol& ODCTXTCSFAX() { return "ODCTXTCSFAX"_sym; }
        static const ::rt::Symbol& ODCTXTCSPAGER() { return "ODCTXTCSPAGER"_sym; }
        static const ::rt::Symbol& ODCTXTCSMOBILE() { return "ODCTXTCSMOBILE"_sym; }
        static const ::rt::Symbol& ODCTXTCSEMAIL() { return "ODCTXTCSEMAIL"_sym; }
        static const ::rt::Symbol& ODCTXTCSWEB() { return "ODCTXTCSWEB"_sym; }
        static const ::rt::Symbol& ODCTXTLINE1() { return "ODCTXTLINE1"_sym; }
        static const ::rt::Symbol& OCCPBEXTRAINFO() { return "OCCPBEXTRAINFO"_sym; }
    };

    // A scope with no names is declared without a body. Using a member of it is then a compile
    // error, and lookup of Fld from inside this struct stops here instead of finding some other
    // Fld further out.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// MAILINGLISTBROWSER: its members.
struct MAILINGLISTBROWSER {
    struct Msg {
        static const ::rt::Symbol& GETBROWSERCOLS() { return "GETBROWSERCOLS"_sym; }
        static const ::rt::Symbol& GETCOLARRAY() { return "GETCOLARRAY"_sym; }
        static const ::rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
        // The tests call the list's TBORDER_ with an underscore while this symbol has none, so the
        // C++ spelling of a method is no sure guide to its symbol.
        static const ::rt::Symbol& TBORDER() { return "TBORDER"_sym; }
        static const ::rt::Symbol& VIEWDETAIL() { return "VIEWDETAIL"_sym; }
        static const ::rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// VIEWINFORMATIONWINDOW: its controls.
struct VIEWINFORMATIONWINDOW {
    // Many of these names also stand in MAILINGLISTWINDOW::Ctl with equal text; the scopes keep
    // them apart in C++ but the symbol doesn't say which window it belongs to. In the form the
    // tests read captions from them, here the party's data. There is no control for the PIN, which
    // the tests find in the text of the station.
    struct Ctl {
        static const ::rt::Symbol& ODCTXTCSNAME() { return "ODCTXTCSNAME"_sym; }
        static const ::rt::Symbol& ODCTXTCSADDR1() { return "ODCTXTCSADDR1"_sym; }
        static const ::rt::Symbol& ODCTXTCSADDR2() { return "ODCTXTCSADDR2"_sym; }
        static const ::rt::Symbol& ODCTXTCSADDR3() { return "ODCTXTCSADDR3"_sym; }
        static const ::rt::Symbol& ODCTXTCSADDR4() { return "ODCTXTCSADDR4"_sym; }
        static const ::rt::Symbol& ODCTXTCSPLNAME() { return "ODCTXTCSPLNAME"_sym; }
        static const ::rt::Symbol& ODCTXTCSPHONE1() { return "ODCTXTCSPHONE1"_sym; }
        static const ::rt::Symbol& ODCTXTCSPHONE2() { return "ODCTXTCSPHONE2"_sym; }
        static const ::rt::Symbol& ODCTXTCSPAGER() { return "ODCTXTCSPAGER"_sym; }
        static const ::rt::Symbol& ODCTXTCSMOBILE() { return "ODCTXTCSMOBILE"_sym; }
        static const ::rt::Symbol& ODCTXTCSFAX() { return "ODCTXTCSFAX"_sym; }
        static const ::rt::Symbol& ODCTXTCSEMAIL() { return "ODCTXTCSEMAIL"_sym; }
        static const ::rt::Symbol& ODCTXTCSWEB() { return "ODCTXTCSWEB"_sym; }
        static const ::rt::Symbol& OCCENDDIALOG() { return "OCCENDDIALOG"_sym; }
    };

    // Msg has no body here, unlike in the two structs above, so code written for any class of this
    // header can't count on a complete Msg.
    struct Msg;
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::MAILINGLISTWINDOW> : ::names::MAILINGLISTWINDOW {};
// An explicit specialization must be seen before anything makes the compiler instantiate
// rt::ClassNames for the same class, so these lines belong ahead of the class definitions.
template <>
struct rt::ClassNames<::MAILINGLISTBROWSER> : ::names::MAILINGLISTBROWSER {};
// The leading colons matter: ::VIEWINFORMATIONWINDOW is the window class,
// ::names::VIEWINFORMATIONWINDOW the struct of its names.
template <>
struct rt::ClassNames<::VIEWINFORMATIONWINDOW> : ::names::VIEWINFORMATIONWINDOW {};

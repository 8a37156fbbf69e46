// Written by cmake/declared_classes.py from src/admin/masters/windows/links.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Gives a group of window and list classes their message and control names as compile-time
// symbols. The global classes are only declared ahead here, because a template can be specialised
// on an incomplete type. Namespace names then holds a struct spelled like each class, and the
// rt::ClassNames specialisations at the end join the two by inheritance. A lookup through
// ClassNames of a class thus ends in a static function that returns the symbol of its own
// spelling. A misspelled name fails to compile instead of being sent as an unknown message.
class EXCUSTLIST;
class EXSUPLIST;
class CHANGECUCODEBROWSER;
class CHANGESUCODEBROWSER;
class CULINKBROWSER;
class SULINKBROWSER;
class CHANGECUCODEWINDOW;
class CHANGESUCODEWINDOW;
class CEXSUPLIST;
class CCHANGESUCODEBROWSER;
class CSULINKBROWSER;
class CCHANGESUCODEWINDOW;

namespace names {

// EXCUSTLIST: its members.
struct EXCUSTLIST {
    // The functions are static, so a name is read from the type without any object. They return a
    // reference, so the symbol behind the literal has to outlive the call.
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    // Declared but left incomplete: EXCUSTLIST has no names of this kind here. Writing Fld::X for
    // this class is therefore a compile error, not a silent match with a scope further out.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// EXSUPLIST: its members.
struct EXSUPLIST {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CHANGECUCODEBROWSER: its members.
struct CHANGECUCODEBROWSER {
    // CHANGESUCODEBROWSER::Msg spells the same three names, yet the two are unrelated types, so
    // code written against one does not accept the other by accident.
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
        static const ::rt::Symbol& OPIIMPORT() { return "OPIIMPORT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CHANGESUCODEBROWSER: its members.
struct CHANGESUCODEBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
        static const ::rt::Symbol& OPIIMPORT() { return "OPIIMPORT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CULINKBROWSER: its members.
struct CULINKBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SULINKBROWSER: its members.
struct SULINKBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CHANGECUCODEWINDOW: its members, its controls.
struct CHANGECUCODEWINDOW {
    // What follows TBSLEVALID_ is a control's name without its ODC prefix: TBSLEVALID_MNEWCUCD
    // goes with ODCMNEWCUCD below. Renaming one without the other breaks that match.
    struct Msg {
        static const ::rt::Symbol& TBSLEVALID_MNEWCUCD() { return "TBSLEVALID_MNEWCUCD"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MNEWCUNAME() { return "TBSLEVALID_MNEWCUNAME"_sym; }
    };

    // Defined here in full, so it is absent from the incomplete declarations below. ODCTXTNEWCUCD
    // and ODCTXTNEWCUCD1 differ just in the last digit and are two separate controls.
    struct Ctl {
        static const ::rt::Symbol& ODCMNEWCUCD() { return "ODCMNEWCUCD"_sym; }
        static const ::rt::Symbol& ODCMNEWCUNAME() { return "ODCMNEWCUNAME"_sym; }
        static const ::rt::Symbol& ODCTXTNEWCUCD() { return "ODCTXTNEWCUCD"_sym; }
        static const ::rt::Symbol& ODCMCUNAME() { return "ODCMCUNAME"_sym; }
        static const ::rt::Symbol& ODCMCUCD() { return "ODCMCUCD"_sym; }
        static const ::rt::Symbol& ODCTXTNEWCUCD1() { return "ODCTXTNEWCUCD1"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// CHANGESUCODEWINDOW: its members, its controls.
struct CHANGESUCODEWINDOW {
    struct Msg {
        static const ::rt::Symbol& TBSLEVALID_MNEWSUCD() { return "TBSLEVALID_MNEWSUCD"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MNEWSUNAME() { return "TBSLEVALID_MNEWSUNAME"_sym; }
    };

    // The supplier side of the customer window's controls, with SU where that one has CU:
    // ODCMNEWCUCD there is ODCMNEWSUCD here.
    struct Ctl {
        static const ::rt::Symbol& ODCMNEWSUCD() { return "ODCMNEWSUCD"_sym; }
        static const ::rt::Symbol& ODCMNEWSUNAME() { return "ODCMNEWSUNAME"_sym; }
        static const ::rt::Symbol& ODCTXTNEWSUCD() { return "ODCTXTNEWSUCD"_sym; }
        static const ::rt::Symbol& ODCMSUNAME() { return "ODCMSUNAME"_sym; }
        static const ::rt::Symbol& ODCMSUCD() { return "ODCMSUCD"_sym; }
        static const ::rt::Symbol& ODCTXTNEWSUCD1() { return "ODCTXTNEWSUCD1"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// CEXSUPLIST: its members.
struct CEXSUPLIST {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CCHANGESUCODEBROWSER: its members.
struct CCHANGESUCODEBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
        static const ::rt::Symbol& OPIIMPORT() { return "OPIIMPORT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CSULINKBROWSER: its members.
struct CSULINKBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CCHANGESUCODEWINDOW: its members.
struct CCHANGESUCODEWINDOW {
    // The same two messages as CHANGESUCODEWINDOW::Msg, repeated because the structs do not
    // inherit from one another.
    struct Msg {
        static const ::rt::Symbol& TBSLEVALID_MNEWSUCD() { return "TBSLEVALID_MNEWSUCD"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MNEWSUNAME() { return "TBSLEVALID_MNEWSUNAME"_sym; }
    };

    struct Fld;
    // Incomplete here although CHANGESUCODEWINDOW defines its own: a control of this window cannot
    // be named through these scopes.
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::EXCUSTLIST> : ::names::EXCUSTLIST {};
// A specialisation has to be seen before anything uses ClassNames for that class, which is why the
// header of the classes includes this one. The leading :: tells the global class in the argument
// from the struct of the same name in names.
template <>
struct rt::ClassNames<::EXSUPLIST> : ::names::EXSUPLIST {};
template <>
struct rt::ClassNames<::CHANGECUCODEBROWSER> : ::names::CHANGECUCODEBROWSER {};
template <>
struct rt::ClassNames<::CHANGESUCODEBROWSER> : ::names::CHANGESUCODEBROWSER {};
template <>
struct rt::ClassNames<::CULINKBROWSER> : ::names::CULINKBROWSER {};
template <>
struct rt::ClassNames<::SULINKBROWSER> : ::names::SULINKBROWSER {};
template <>
struct rt::ClassNames<::CHANGECUCODEWINDOW> : ::names::CHANGECUCODEWINDOW {};
template <>
struct rt::ClassNames<::CHANGESUCODEWINDOW> : ::names::CHANGESUCODEWINDOW {};
template <>
struct rt::ClassNames<::CEXSUPLIST> : ::names::CEXSUPLIST {};
template <>
struct rt::ClassNames<::CCHANGESUCODEBROWSER> : ::names::CCHANGESUCODEBROWSER {};
template <>
struct rt::ClassNames<::CSULINKBROWSER> : ::names::CSULINKBROWSER {};
// A class is complete here with three pieces: its forward declaration, its struct in names and its
// specialisation. The body stays empty since the scopes all come from the base.
template <>
struct rt::ClassNames<::CCHANGESUCODEWINDOW> : ::names::CCHANGESUCODEWINDOW {};

// Written by cmake/declared_classes.py from src/accounts/windows/transfer/opbalwins.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Gives the two windows' member, field and control names as functions, so that a misspelt name
// fails to compile instead of failing at run time as an unknown symbol. The names sit in one
// struct per window, nested by kind, and the specializations at the end attach each struct to its
// window's class. These forward declarations are all that those specializations need, which is why
// the classes' own header can include this one without a cycle.
class UPDATEOPBAL;
class MISSINGSCHWIN;

namespace names {

// UPDATEOPBAL: its members, its fields, its controls.
struct UPDATEOPBAL {
    // Each function returns a reference, so it relies on the _sym literal yielding a symbol that
    // outlives the call. A function name and its text must stay identical, because the text is
    // what a lookup at run time compares.
    struct Msg {
        static const ::rt::Symbol& AOPBALARRAY() { return "AOPBALARRAY"_sym; }
        static const ::rt::Symbol& AOPBALARRAY1() { return "AOPBALARRAY1"_sym; }
        static const ::rt::Symbol& OARRSERVER() { return "OARRSERVER"_sym; }
        static const ::rt::Symbol& OARRSERVER1() { return "OARRSERVER1"_sym; }
        static const ::rt::Symbol& MMESSAGE() { return "MMESSAGE"_sym; }
        static const ::rt::Symbol& PACOPBAL() { return "PACOPBAL"_sym; }
        static const ::rt::Symbol& PLACOPBAL() { return "PLACOPBAL"_sym; }
        static const ::rt::Symbol& LCHECKACCOUNT() { return "LCHECKACCOUNT"_sym; }
        static const ::rt::Symbol& LAUPDATE() { return "LAUPDATE"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& PBUPDATEOP() { return "PBUPDATEOP"_sym; }
        static const ::rt::Symbol& PBUPDATE() { return "PBUPDATE"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& PBCHECKBAL() { return "PBCHECKBAL"_sym; }
        static const ::rt::Symbol& PBCHECKACCOUNT() { return "PBCHECKACCOUNT"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& CELLEDIT() { return "CELLEDIT"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    // Four names start with L and the other four are the same names without it, so a single
    // dropped letter still compiles but addresses another field.
    struct Fld {
        static const ::rt::Symbol& LACISNO() { return "LACISNO"_sym; }
        static const ::rt::Symbol& LACNAME() { return "LACNAME"_sym; }
        static const ::rt::Symbol& LACSCISNO() { return "LACSCISNO"_sym; }
        static const ::rt::Symbol& LACOPBAL() { return "LACOPBAL"_sym; }
        static const ::rt::Symbol& ACISNO() { return "ACISNO"_sym; }
        static const ::rt::Symbol& ACNAME() { return "ACNAME"_sym; }
        static const ::rt::Symbol& ACSCISNO() { return "ACSCISNO"_sym; }
        static const ::rt::Symbol& ACOPBAL() { return "ACOPBAL"_sym; }
    };

    // These are names for the control objects, not for the actions behind them. The test, for
    // instance, presses "PBUPDATE", listed in Msg, but asks for "OCCPBUPDATE" from this scope to
    // see whether that button is enabled.
    struct Ctl {
        static const ::rt::Symbol& ODCMCOMPANY() { return "ODCMCOMPANY"_sym; }
        static const ::rt::Symbol& ODCMDIR() { return "ODCMDIR"_sym; }
        static const ::rt::Symbol& OCCPBCHECKACCOUNT() { return "OCCPBCHECKACCOUNT"_sym; }
        static const ::rt::Symbol& ODCOPBALBROWSER() { return "ODCOPBALBROWSER"_sym; }
        static const ::rt::Symbol& OCCPBUPDATE() { return "OCCPBUPDATE"_sym; }
        static const ::rt::Symbol& ODCOPBALBROWSER1() { return "ODCOPBALBROWSER1"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
        static const ::rt::Symbol& ODCSC_SOURCECOMPANY() { return "ODCSC_SOURCECOMPANY"_sym; }
        static const ::rt::Symbol& ODCSC_SOURCEDIR() { return "ODCSC_SOURCEDIR"_sym; }
        static const ::rt::Symbol& ODCSC_SOURCEDIR1() { return "ODCSC_SOURCEDIR1"_sym; }
        static const ::rt::Symbol& ODCSC_SOURCEDIR2() { return "ODCSC_SOURCEDIR2"_sym; }
    };

    // Declared without a body, these can be named, but using a member of one is a compile error.
    struct Ids;
    struct Var;
    struct Tag;
};

// MISSINGSCHWIN: its members, its fields, its controls.
struct MISSINGSCHWIN {
    // SHOW, POSTINIT, PBUPDATE and INIT also occur in the other window's Msg with the same texts;
    // the enclosing struct keeps the two sets apart.
    struct Msg {
        static const ::rt::Symbol& LOLDFLAG() { return "LOLDFLAG"_sym; }
        static const ::rt::Symbol& MDIRPATH() { return "MDIRPATH"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& PBUPDATE() { return "PBUPDATE"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    // The order matches the cells of the rows that the test hands to this window: name, code,
    // number, year mark, as in "Sundry Debtors", "", 5, 'O'.
    struct Fld {
        static const ::rt::Symbol& SCNAME() { return "SCNAME"_sym; }
        static const ::rt::Symbol& SCCODE() { return "SCCODE"_sym; }
        static const ::rt::Symbol& SCISNO() { return "SCISNO"_sym; }
        static const ::rt::Symbol& OLDNEW() { return "OLDNEW"_sym; }
    };

    // Both grids and both buttons carry the same names as in UPDATEOPBAL, so a symbol alone does
    // not tell which window is meant.
    struct Ctl {
        static const ::rt::Symbol& ODCOPBALBROWSER() { return "ODCOPBALBROWSER"_sym; }
        static const ::rt::Symbol& ODCOPBALBROWSER1() { return "ODCOPBALBROWSER1"_sym; }
        static const ::rt::Symbol& OCCPBUPDATE() { return "OCCPBUPDATE"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
        static const ::rt::Symbol& ODCSC_SOURCECOMPANY() { return "ODCSC_SOURCECOMPANY"_sym; }
        static const ::rt::Symbol& ODCSC_SOURCECOMPANY1() { return "ODCSC_SOURCECOMPANY1"_sym; }
    };

    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::UPDATEOPBAL> : ::names::UPDATEOPBAL {};
// Inheriting makes the nested Msg, Fld and Ctl reachable through rt::ClassNames. The leading ::
// picks the window class at global scope rather than the struct of that name in names. A
// specialization must be declared before its first use, so it belongs in a header that comes ahead
// of the class.
template <>
struct rt::ClassNames<::MISSINGSCHWIN> : ::names::MISSINGSCHWIN {};

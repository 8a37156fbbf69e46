// Written by cmake/declared_classes.py from src/admin/corruption/windows/checkwindow.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// These classes return interned symbols for the two windows' names, so that other code can name a
// member, grid field or control through a checked C++ identifier. A misspelled name then fails to
// compile, where a misspelled string would only fail at run time. The names are grouped by kind in
// nested scopes, and at the end each window's scopes are tied to its class through a
// specialization of rt::ClassNames. That specialization takes the window class only as a template
// argument, so these forward declarations are enough and the windows' own header can include this
// one.
class CHECKCORRUPTIONWINDOW;
class REMOVECORRUPTIONWINDOW;

namespace names {

// CHECKCORRUPTIONWINDOW: its members, its fields, its controls.
struct CHECKCORRUPTIONWINDOW {
    // Holds the names given to RT_IVAR and RT_METHOD in the class, variables first. KEYUP,
    // EDITFOCUSCHANGE, the single tests such as CHECKEMPTY and the plain C++ members such as
    // last_backup are not in those lists, so they have no symbol here.
    struct Msg {
        static const ::rt::Symbol& FIELDLISTARR() { return "FIELDLISTARR"_sym; }
        static const ::rt::Symbol& OSERVER() { return "OSERVER"_sym; }
        static const ::rt::Symbol& CORRUPTEDDATAARR() { return "CORRUPTEDDATAARR"_sym; }
        static const ::rt::Symbol& LCORRUPTEDREC() { return "LCORRUPTEDREC"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MFILENAME() { return "TBSLEVALID_MFILENAME"_sym; }
        static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
        static const ::rt::Symbol& PBSELECTALL() { return "PBSELECTALL"_sym; }
        static const ::rt::Symbol& PBINVERTALL() { return "PBINVERTALL"_sym; }
        static const ::rt::Symbol& PBDESELECTALL() { return "PBDESELECTALL"_sym; }
        static const ::rt::Symbol& CHECKCORRUPTION() { return "CHECKCORRUPTION"_sym; }
        static const ::rt::Symbol& GETCORRUPTEDDATA() { return "GETCORRUPTEDDATA"_sym; }
        static const ::rt::Symbol& SERVERBACKUP() { return "SERVERBACKUP"_sym; }
        static const ::rt::Symbol& PBBROWSEDATA() { return "PBBROWSEDATA"_sym; }
    };

    // The order matches a row of FIELDLISTARR as the tests read it, counted from 1: the three
    // ticks at 1, 2 and 3, and the field's name at 5.
    struct Fld {
        static const ::rt::Symbol& CHKEMPTY() { return "CHKEMPTY"_sym; }
        static const ::rt::Symbol& SELECTED() { return "SELECTED"_sym; }
        static const ::rt::Symbol& CHRASNUM() { return "CHRASNUM"_sym; }
        static const ::rt::Symbol& DESC() { return "DESC"_sym; }
        static const ::rt::Symbol& FLDNAME() { return "FLDNAME"_sym; }
        static const ::rt::Symbol& TYPE() { return "TYPE"_sym; }
        static const ::rt::Symbol& WIDTH() { return "WIDTH"_sym; }
        static const ::rt::Symbol& DECIMAL() { return "DECIMAL"_sym; }
    };

    // A control's symbol is its key with a prefix: the key MFILENAME is found as ODCMFILENAME, and
    // the button PBSELECT as OCCPBSELECT. The prefix keeps a button apart from the method of the
    // same name in Msg.
    struct Ctl {
        static const ::rt::Symbol& ODCSC_FILENAME() { return "ODCSC_FILENAME"_sym; }
        static const ::rt::Symbol& ODCMFILENAME() { return "ODCMFILENAME"_sym; }
        static const ::rt::Symbol& ODCFIELDSBROWSER() { return "ODCFIELDSBROWSER"_sym; }
        static const ::rt::Symbol& OCCPBSELECT() { return "OCCPBSELECT"_sym; }
        static const ::rt::Symbol& OCCPBSELECTALL() { return "OCCPBSELECTALL"_sym; }
        static const ::rt::Symbol& OCCPBINVERTALL() { return "OCCPBINVERTALL"_sym; }
        static const ::rt::Symbol& OCCPBDESELECTALL() { return "OCCPBDESELECTALL"_sym; }
        static const ::rt::Symbol& OCCPBBROWSEDATA() { return "OCCPBBROWSEDATA"_sym; }
        static const ::rt::Symbol& OCCCHECKCORRUPTION() { return "OCCCHECKCORRUPTION"_sym; }
    };

    // Declared without a body because the class has no names of these kinds. The scope can be
    // named, but looking up a member in it does not compile.
    struct Ids;
    struct Var;
    struct Tag;
};

// REMOVECORRUPTIONWINDOW: its members, its controls.
struct REMOVECORRUPTIONWINDOW {
    // OSERVER, CORRUPTEDDATAARR and the PB names are spelled as in the check window's scope, so
    // they give symbols of the same text there and here.
    struct Msg {
        static const ::rt::Symbol& CORRUPTEDDATAARR() { return "CORRUPTEDDATAARR"_sym; }
        static const ::rt::Symbol& OSERVER() { return "OSERVER"_sym; }
        static const ::rt::Symbol& MFILENAME() { return "MFILENAME"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
        static const ::rt::Symbol& PBSELECTALL() { return "PBSELECTALL"_sym; }
        static const ::rt::Symbol& PBINVERTALL() { return "PBINVERTALL"_sym; }
        static const ::rt::Symbol& PBDESELECTALL() { return "PBDESELECTALL"_sym; }
        static const ::rt::Symbol& REMOVECORRUPTION() { return "REMOVECORRUPTION"_sym; }
    };

    // The button's key REMOVECORRUPTION is also a method's name; only the OCC prefix tells the two
    // symbols apart.
    struct Ctl {
        static const ::rt::Symbol& ODCCORRUPTEDDATABROWSER() { return "ODCCORRUPTEDDATABROWSER"_sym; }
        static const ::rt::Symbol& OCCPBSELECT() { return "OCCPBSELECT"_sym; }
        static const ::rt::Symbol& OCCPBSELECTALL() { return "OCCPBSELECTALL"_sym; }
        static const ::rt::Symbol& OCCPBINVERTALL() { return "OCCPBINVERTALL"_sym; }
        static const ::rt::Symbol& OCCPBDESELECTALL() { return "OCCPBDESELECTALL"_sym; }
        static const ::rt::Symbol& OCCREMOVECORRUPTION() { return "OCCREMOVECORRUPTION"_sym; }
    };

    // Unlike the check window, this one has no field names, so Fld stays an incomplete type too.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::CHECKCORRUPTIONWINDOW> : ::names::CHECKCORRUPTIONWINDOW {};
// The body is empty because Msg, Ctl and the other scopes are inherited. The leading :: is needed
// on both sides: the window class and its struct in names share one spelling.
template <>
struct rt::ClassNames<::REMOVECORRUPTIONWINDOW> : ::names::REMOVECORRUPTIONWINDOW {};

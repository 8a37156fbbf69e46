// Written by cmake/declared_classes.py from src/accounts/windows/masters/narrations.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class NARRATIONWINDOW;
class NARRATIONBROWSER;

namespace names {

// NARRATIONWINDOW: its members, its controls.
struct NARRATIONWINDOW {
    struct Msg {
        static const ::rt::Symbol& ACCOUNT() { return "ACCOUNT"_sym; }
        static const ::rt::Symbol& VNTYPE() { return "VNTYPE"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MSPVTSERIES() { return "TBSLEVALID_MSPVTSERIES"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MSPVTNAME() { return "TBSLEVALID_MSPVTNAME"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MSPACISNO() { return "TBSLEVALID_MSPACISNO"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MSPACNAME() { return "TBSLEVALID_MSPACNAME"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCTXTLINE1() { return "ODCTXTLINE1"_sym; }
        static const ::rt::Symbol& ODCTXTLINE() { return "ODCTXTLINE"_sym; }
        static const ::rt::Symbol& ODCMSPPART() { return "ODCMSPPART"_sym; }
        static const ::rt::Symbol& ODCMSPVTSERIES() { return "ODCMSPVTSERIES"_sym; }
        static const ::rt::Symbol& ODCMSPVTNAME() { return "ODCMSPVTNAME"_sym; }
        static const ::rt::Symbol& ODCMSPACISNO() { return "ODCMSPACISNO"_sym; }
        static const ::rt::Symbol& ODCMSPACNAME() { return "ODCMSPACNAME"_sym; }
        static const ::rt::Symbol& ODCSC_SPVTSERIES() { return "ODCSC_SPVTSERIES"_sym; }
        static const ::rt::Symbol& ODCSC_SPPART() { return "ODCSC_SPPART"_sym; }
        static const ::rt::Symbol& ODCSC_SPACISNO() { return "ODCSC_SPACISNO"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// NARRATIONBROWSER: its members.
struct NARRATIONBROWSER {
    struct Msg {
        static const ::rt::Symbol& OMLE() { return "OMLE"_sym; }
        static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::NARRATIONWINDOW> : ::names::NARRATIONWINDOW {};
template <>
struct rt::ClassNames<::NARRATIONBROWSER> : ::names::NARRATIONBROWSER {};

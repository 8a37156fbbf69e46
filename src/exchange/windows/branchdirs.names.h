// Written by cmake/declared_classes.py from src/exchange/windows/branchdirs.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class CNFWINDOW;

namespace names {

// CNFWINDOW: its members, its controls.
struct CNFWINDOW {
    struct Msg {
        static const ::rt::Symbol& TBSLEVALID_MCOMPANYNAME() { return "TBSLEVALID_MCOMPANYNAME"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMCOMPANYNAME() { return "ODCMCOMPANYNAME"_sym; }
        static const ::rt::Symbol& ODCMBRANCH() { return "ODCMBRANCH"_sym; }
        static const ::rt::Symbol& ODCTXTDATADIR() { return "ODCTXTDATADIR"_sym; }
        static const ::rt::Symbol& ODCMPREFIX() { return "ODCMPREFIX"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT11() { return "ODCFIXEDTEXT11"_sym; }
        static const ::rt::Symbol& ODCMLOCATION() { return "ODCMLOCATION"_sym; }
        static const ::rt::Symbol& ODCTXTLOCATION() { return "ODCTXTLOCATION"_sym; }
        static const ::rt::Symbol& ODCMDATADIR() { return "ODCMDATADIR"_sym; }
        static const ::rt::Symbol& ODCTXTDATADIR1() { return "ODCTXTDATADIR1"_sym; }
        static const ::rt::Symbol& ODCTXTBRANCH() { return "ODCTXTBRANCH"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::CNFWINDOW> : ::names::CNFWINDOW {};

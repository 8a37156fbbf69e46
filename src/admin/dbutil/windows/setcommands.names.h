// Written by cmake/declared_classes.py from src/admin/dbutil/windows/setcommands.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class SETCOMMANDSWINDOW;

namespace names {

// SETCOMMANDSWINDOW: its members, its controls.
struct SETCOMMANDSWINDOW {
    struct Msg {
        static const ::rt::Symbol& CFLAG() { return "CFLAG"_sym; }
        static const ::rt::Symbol& OTREEITEM() { return "OTREEITEM"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCTAGNAME() { return "ODCTAGNAME"_sym; }
        static const ::rt::Symbol& ODCRELATIONWITH() { return "ODCRELATIONWITH"_sym; }
        static const ::rt::Symbol& ODCEXPRESSION() { return "ODCEXPRESSION"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
        static const ::rt::Symbol& ODCTXTTAG_NAME() { return "ODCTXTTAG_NAME"_sym; }
        static const ::rt::Symbol& ODCTXTEXPRESSION() { return "ODCTXTEXPRESSION"_sym; }
        static const ::rt::Symbol& ODCTXTRELSTRING() { return "ODCTXTRELSTRING"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::SETCOMMANDSWINDOW> : ::names::SETCOMMANDSWINDOW {};

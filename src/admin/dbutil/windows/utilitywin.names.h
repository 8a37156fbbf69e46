// Written by cmake/declared_classes.py from src/admin/dbutil/windows/utilitywin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class UTILITYWINDOW;

namespace names {

// UTILITYWINDOW: its members, its controls.
struct UTILITYWINDOW {
    struct Msg {
        static const ::rt::Symbol& OSERVER() { return "OSERVER"_sym; }
        static const ::rt::Symbol& LFLAG() { return "LFLAG"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCFILENAME() { return "ODCFILENAME"_sym; }
        static const ::rt::Symbol& ODCFIELDLIST() { return "ODCFIELDLIST"_sym; }
        static const ::rt::Symbol& ODCREPLACEWITH() { return "ODCREPLACEWITH"_sym; }
        static const ::rt::Symbol& ODCFORCONDITION() { return "ODCFORCONDITION"_sym; }
        static const ::rt::Symbol& ODCWHILECONDITION() { return "ODCWHILECONDITION"_sym; }
        static const ::rt::Symbol& ODCSCOPECONDITION() { return "ODCSCOPECONDITION"_sym; }
        static const ::rt::Symbol& ODCNEXTREC() { return "ODCNEXTREC"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
        static const ::rt::Symbol& ODCTXTFILENAME() { return "ODCTXTFILENAME"_sym; }
        static const ::rt::Symbol& ODCTXTCOPYFILE() { return "ODCTXTCOPYFILE"_sym; }
        static const ::rt::Symbol& ODCTXTFORCONDITION() { return "ODCTXTFORCONDITION"_sym; }
        static const ::rt::Symbol& ODCTXTWHILECONDITION() { return "ODCTXTWHILECONDITION"_sym; }
        static const ::rt::Symbol& ODCTXTSCOPE() { return "ODCTXTSCOPE"_sym; }
        static const ::rt::Symbol& ODCTXTWITH() { return "ODCTXTWITH"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::UTILITYWINDOW> : ::names::UTILITYWINDOW {};

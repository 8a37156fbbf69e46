// Written by cmake/declared_classes.py from src/reports/windows/gridprint.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class TBBROWSERPRINT;

namespace names {

// TBBROWSERPRINT: its members.
struct TBBROWSERPRINT {
    struct Msg {
        static const ::rt::Symbol& PRINTABLECOLS() { return "PRINTABLECOLS"_sym; }
        static const ::rt::Symbol& LPRINTSNO() { return "LPRINTSNO"_sym; }
        static const ::rt::Symbol& LGOTOP() { return "LGOTOP"_sym; }
        static const ::rt::Symbol& OTBBROWSER() { return "OTBBROWSER"_sym; }
        static const ::rt::Symbol& NCOLS() { return "NCOLS"_sym; }
        static const ::rt::Symbol& ACOLS() { return "ACOLS"_sym; }
        static const ::rt::Symbol& ACONDITIONS() { return "ACONDITIONS"_sym; }
        static const ::rt::Symbol& ACONDLINES() { return "ACONDLINES"_sym; }
        static const ::rt::Symbol& LTOTAL() { return "LTOTAL"_sym; }
        static const ::rt::Symbol& TOTCOND() { return "TOTCOND"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SETFONT() { return "SETFONT"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
        static const ::rt::Symbol& START() { return "START"_sym; }
        static const ::rt::Symbol& DRAWWINDOW() { return "DRAWWINDOW"_sym; }
        static const ::rt::Symbol& DEFINECOLUMNS() { return "DEFINECOLUMNS"_sym; }
        static const ::rt::Symbol& INITPRINTABLECOLS() { return "INITPRINTABLECOLS"_sym; }
        static const ::rt::Symbol& SELECTCOLUMNS() { return "SELECTCOLUMNS"_sym; }
        static const ::rt::Symbol& SETCONDITIONS() { return "SETCONDITIONS"_sym; }
        static const ::rt::Symbol& PRINTHEADLINE() { return "PRINTHEADLINE"_sym; }
        static const ::rt::Symbol& CHECKCONDITION() { return "CHECKCONDITION"_sym; }
        static const ::rt::Symbol& ADDCONDITIONS() { return "ADDCONDITIONS"_sym; }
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
struct rt::ClassNames<::TBBROWSERPRINT> : ::names::TBBROWSERPRINT {};

// Written by cmake/declared_classes.py from src/reports/windows/setcondition.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class SETCONDITIONWINDOW;

namespace names {

// SETCONDITIONWINDOW: its members, its controls.
struct SETCONDITIONWINDOW {
    struct Msg {
        static const ::rt::Symbol& APRINTABLECOLS() { return "APRINTABLECOLS"_sym; }
        static const ::rt::Symbol& PBSAVE() { return "PBSAVE"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCCOLUMNLIST() { return "ODCCOLUMNLIST"_sym; }
        static const ::rt::Symbol& ODCAPPLY1() { return "ODCAPPLY1"_sym; }
        static const ::rt::Symbol& ODCVAL1() { return "ODCVAL1"_sym; }
        static const ::rt::Symbol& ODCAPPLY2() { return "ODCAPPLY2"_sym; }
        static const ::rt::Symbol& ODCVAL2() { return "ODCVAL2"_sym; }
        static const ::rt::Symbol& OCCPBSAVE() { return "OCCPBSAVE"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& ODCTXT1() { return "ODCTXT1"_sym; }
        static const ::rt::Symbol& ODCTXT2() { return "ODCTXT2"_sym; }
        static const ::rt::Symbol& ODCTXTCOLUMN() { return "ODCTXTCOLUMN"_sym; }
        static const ::rt::Symbol& ODCPRINTTOTAL() { return "ODCPRINTTOTAL"_sym; }
        static const ::rt::Symbol& ODCTXT3() { return "ODCTXT3"_sym; }
        static const ::rt::Symbol& ODCMWIDTH() { return "ODCMWIDTH"_sym; }
        static const ::rt::Symbol& ODCMTYPE() { return "ODCMTYPE"_sym; }
        static const ::rt::Symbol& ODCTXT4() { return "ODCTXT4"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::SETCONDITIONWINDOW> : ::names::SETCONDITIONWINDOW {};

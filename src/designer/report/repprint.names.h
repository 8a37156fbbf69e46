// Written by cmake/declared_classes.py from src/designer/report/repprint.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class REP_REPORT;

namespace names {

// REP_REPORT: its members.
struct REP_REPORT {
    struct Msg {
        static const ::rt::Symbol& MREPCODE() { return "MREPCODE"_sym; }
        static const ::rt::Symbol& MREPCLCODE() { return "MREPCLCODE"_sym; }
        static const ::rt::Symbol& LOOPARRAY() { return "LOOPARRAY"_sym; }
        static const ::rt::Symbol& DTLARRAY() { return "DTLARRAY"_sym; }
        static const ::rt::Symbol& DTLRNGARRAY() { return "DTLRNGARRAY"_sym; }
        static const ::rt::Symbol& OMASTTBL() { return "OMASTTBL"_sym; }
        static const ::rt::Symbol& LOADARRAY() { return "LOADARRAY"_sym; }
        static const ::rt::Symbol& LDECLARINGLOCALS() { return "LDECLARINGLOCALS"_sym; }
        static const ::rt::Symbol& NOTETBL() { return "NOTETBL"_sym; }
        static const ::rt::Symbol& REPFLAG() { return "REPFLAG"_sym; }
        static const ::rt::Symbol& BALIGN_LEFT() { return "BALIGN_LEFT"_sym; }
        static const ::rt::Symbol& BALIGN_RIGHT() { return "BALIGN_RIGHT"_sym; }
        static const ::rt::Symbol& BALIGN_CENTER() { return "BALIGN_CENTER"_sym; }
        static const ::rt::Symbol& SYMFONTNAME() { return "SYMFONTNAME"_sym; }
        static const ::rt::Symbol& PRINTCOLUMNS() { return "PRINTCOLUMNS"_sym; }
        static const ::rt::Symbol& LOOPNESTING() { return "LOOPNESTING"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& ASPTR() { return "ASPTR"_sym; }
        static const ::rt::Symbol& DEFINECOLUMNS() { return "DEFINECOLUMNS"_sym; }
        static const ::rt::Symbol& START() { return "START"_sym; }
        static const ::rt::Symbol& QOUT() { return "QOUT"_sym; }
        static const ::rt::Symbol& QQOUT() { return "QQOUT"_sym; }
        static const ::rt::Symbol& STARTPRINTING() { return "STARTPRINTING"_sym; }
        static const ::rt::Symbol& COLSPRNWIDTH() { return "COLSPRNWIDTH"_sym; }
        static const ::rt::Symbol& COLSPRNWIDTHRESET() { return "COLSPRNWIDTHRESET"_sym; }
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
struct rt::ClassNames<::REP_REPORT> : ::names::REP_REPORT {};

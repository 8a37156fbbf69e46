// Written by cmake/declared_classes.py from src/designer/report/repprint.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "designer/report/repprint.h"
#include "platform/runtime/symbol.h"

// REP_REPORT: its members.
struct REP_REPORT::Msg {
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

// Written by cmake/declared_classes.py from src/exchange/mailing/letters/letterprint.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/mailing/letters/letterprint.h"
#include "platform/runtime/symbol.h"

// LMPRINT: its members, the private variables its runs declare (Var).
struct LMPRINT::Msg {
    static const ::rt::Symbol& MLETNO() { return "MLETNO"_sym; }
    static const ::rt::Symbol& PRNFILE() { return "PRNFILE"_sym; }
    static const ::rt::Symbol& LEDITABLE() { return "LEDITABLE"_sym; }
    static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
    static const ::rt::Symbol& DRAWWINDOW() { return "DRAWWINDOW"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& START() { return "START"_sym; }
    static const ::rt::Symbol& RUNSTART() { return "RUNSTART"_sym; }
    static const ::rt::Symbol& CREATELETFILE() { return "CREATELETFILE"_sym; }
    static const ::rt::Symbol& PRINTLETTER() { return "PRINTLETTER"_sym; }
    static const ::rt::Symbol& EDITSAVE() { return "EDITSAVE"_sym; }
    static const ::rt::Symbol& EDITQUIT() { return "EDITQUIT"_sym; }
};

struct LMPRINT::Var {
    static const ::rt::Symbol& ONAME() { return "ONAME"_sym; }
};

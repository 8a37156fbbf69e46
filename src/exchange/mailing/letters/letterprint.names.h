// Written by cmake/declared_classes.py from src/exchange/mailing/letters/letterprint.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class LMPRINT;

namespace names {

// LMPRINT: its members, the private variables its runs declare (Var).
struct LMPRINT {
    struct Msg {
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

    struct Var {
        static const ::rt::Symbol& ONAME() { return "ONAME"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::LMPRINT> : ::names::LMPRINT {};

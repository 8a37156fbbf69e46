// Written by cmake/declared_classes.py from src/app/tempclass.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class TEMPCLASS;

namespace names {

// TEMPCLASS: its members.
struct TEMPCLASS {
    struct Msg {
        static const ::rt::Symbol& COMPANYTBSELECT() { return "COMPANYTBSELECT"_sym; }
        static const ::rt::Symbol& DEFINEKNQXMENU() { return "DEFINEKNQXMENU"_sym; }
        static const ::rt::Symbol& DEFINEKNMENU() { return "DEFINEKNMENU"_sym; }
        static const ::rt::Symbol& DEFINEQXMENU() { return "DEFINEQXMENU"_sym; }
        static const ::rt::Symbol& DEFINEACMENU() { return "DEFINEACMENU"_sym; }
        static const ::rt::Symbol& MENUITEMENABLEALL() { return "MENUITEMENABLEALL"_sym; }
        static const ::rt::Symbol& CHECKKNDATASECURITY() { return "CHECKKNDATASECURITY"_sym; }
        static const ::rt::Symbol& ENDAPPLICATION() { return "ENDAPPLICATION"_sym; }
        static const ::rt::Symbol& CHECKUSERSECURITY() { return "CHECKUSERSECURITY"_sym; }
        static const ::rt::Symbol& CHECKQXDATASECURITY() { return "CHECKQXDATASECURITY"_sym; }
        static const ::rt::Symbol& RESKNCONST() { return "RESKNCONST"_sym; }
        static const ::rt::Symbol& CDIRIVOZI() { return "CDIRIVOZI"_sym; }
        static const ::rt::Symbol& UPDATETAXPOSTCHANGE() { return "UPDATETAXPOSTCHANGE"_sym; }
        static const ::rt::Symbol& BK_PRINT() { return "BK_PRINT"_sym; }
        static const ::rt::Symbol& TIMER() { return "TIMER"_sym; }
        static const ::rt::Symbol& INITKNCOMVELTVAR() { return "INITKNCOMVELTVAR"_sym; }
        static const ::rt::Symbol& INITQXCOMVELTVAR() { return "INITQXCOMVELTVAR"_sym; }
        static const ::rt::Symbol& INITKNVELTVAR() { return "INITKNVELTVAR"_sym; }
        static const ::rt::Symbol& INITQXVELTVAR() { return "INITQXVELTVAR"_sym; }
        static const ::rt::Symbol& SAVEKNCOMVELTVAR() { return "SAVEKNCOMVELTVAR"_sym; }
        static const ::rt::Symbol& SAVEQXCOMVELTVAR() { return "SAVEQXCOMVELTVAR"_sym; }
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
struct rt::ClassNames<::TEMPCLASS> : ::names::TEMPCLASS {};

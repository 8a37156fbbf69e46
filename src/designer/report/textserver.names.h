// Written by cmake/declared_classes.py from src/designer/report/textserver.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace designer {
class TEXTSERVER;
}  // namespace designer

namespace names::designer {

// TEXTSERVER: its members.
struct TEXTSERVER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& USED() { return "USED"_sym; }
        static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
        static const ::rt::Symbol& GOTOP() { return "GOTOP"_sym; }
        static const ::rt::Symbol& GOBOTTOM() { return "GOBOTTOM"_sym; }
        static const ::rt::Symbol& GONEXTLN() { return "GONEXTLN"_sym; }
        static const ::rt::Symbol& GOPREVLN() { return "GOPREVLN"_sym; }
        static const ::rt::Symbol& SKIP() { return "SKIP"_sym; }
        static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
        static const ::rt::Symbol& RECNO() { return "RECNO"_sym; }
        static const ::rt::Symbol& EOF_() { return "EOF"_sym; }
        static const ::rt::Symbol& LINESARRAY() { return "LINESARRAY"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::designer

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::designer::TEXTSERVER> : ::names::designer::TEXTSERVER {};

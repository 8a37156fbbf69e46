// Written by cmake/declared_classes.py from src/designer/report/script.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace designer {
class MYCOMPILER;
}  // namespace designer

namespace names::designer {

// MYCOMPILER: its members.
struct MYCOMPILER {
    struct Msg {
        static const ::rt::Symbol& ADATA() { return "ADATA"_sym; }
        static const ::rt::Symbol& CURLINENO() { return "CURLINENO"_sym; }
        static const ::rt::Symbol& TOTALLINES() { return "TOTALLINES"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& RUN() { return "RUN"_sym; }
        static const ::rt::Symbol& EVAL() { return "EVAL"_sym; }
        static const ::rt::Symbol& EVALUATE() { return "EVALUATE"_sym; }
        static const ::rt::Symbol& __RUN() { return "__RUN"_sym; }
        static const ::rt::Symbol& __IFSTATEMENT() { return "__IFSTATEMENT"_sym; }
        static const ::rt::Symbol& __WHILESTATEMENT() { return "__WHILESTATEMENT"_sym; }
        static const ::rt::Symbol& CHECKLINE() { return "CHECKLINE"_sym; }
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
struct rt::ClassNames<::designer::MYCOMPILER> : ::names::designer::MYCOMPILER {};

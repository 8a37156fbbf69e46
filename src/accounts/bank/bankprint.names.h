// Written by cmake/declared_classes.py from src/accounts/bank/bankprint.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class BANKRECONCILEREPORT;

namespace names {

// BANKRECONCILEREPORT: its members.
struct BANKRECONCILEREPORT {
    struct Msg {
        static const ::rt::Symbol& NREPTYPE() { return "NREPTYPE"_sym; }
        static const ::rt::Symbol& CACCOUNT() { return "CACCOUNT"_sym; }
        static const ::rt::Symbol& OBLEDGER() { return "OBLEDGER"_sym; }
        static const ::rt::Symbol& OACCOUNT() { return "OACCOUNT"_sym; }
        static const ::rt::Symbol& START() { return "START"_sym; }
        static const ::rt::Symbol& PRINTHEADLINE() { return "PRINTHEADLINE"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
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
struct rt::ClassNames<::BANKRECONCILEREPORT> : ::names::BANKRECONCILEREPORT {};

// Written by cmake/declared_classes.py from src/accounts/salesposting.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class SHPOSTING;

namespace names {

// SHPOSTING: its members.
struct SHPOSTING {
    struct Msg {
        static const ::rt::Symbol& CONTINUE() { return "CONTINUE"_sym; }
        static const ::rt::Symbol& LINITCODEARRAY() { return "LINITCODEARRAY"_sym; }
        static const ::rt::Symbol& PART() { return "PART"_sym; }
        static const ::rt::Symbol& CPART() { return "CPART"_sym; }
        static const ::rt::Symbol& CURNO() { return "CURNO"_sym; }
        static const ::rt::Symbol& SR() { return "SR"_sym; }
        static const ::rt::Symbol& PSR() { return "PSR"_sym; }
        static const ::rt::Symbol& CINVRANGEPART() { return "CINVRANGEPART"_sym; }
        static const ::rt::Symbol& PREVNO() { return "PREVNO"_sym; }
        static const ::rt::Symbol& POSTDATE() { return "POSTDATE"_sym; }
        static const ::rt::Symbol& START() { return "START"_sym; }
        static const ::rt::Symbol& WAITQUIT() { return "WAITQUIT"_sym; }
        static const ::rt::Symbol& POSTLEDGERDATEWISE() { return "POSTLEDGERDATEWISE"_sym; }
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
struct rt::ClassNames<::SHPOSTING> : ::names::SHPOSTING {};

// Written by cmake/declared_classes.py from src/tables/common/postdue.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class POSTDUE;

namespace names {

// POSTDUE: its members, its fields, its orders (Tag).
struct POSTDUE {
    struct Msg {
        static const ::rt::Symbol& UPDATESTATUS() { return "UPDATESTATUS"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& PPSR() { return "PPSR"_sym; }
        static const ::rt::Symbol& PPDATE() { return "PPDATE"_sym; }
    };

    struct Tag {
        static ::rt::Value Pp_sr() { return ::rt::Value("Pp_sr"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::POSTDUE> : ::names::POSTDUE {};

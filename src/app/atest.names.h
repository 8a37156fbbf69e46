// Written by cmake/declared_classes.py from src/app/atest.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class ATEST;

namespace names {

// ATEST: its fields, its orders (Tag).
struct ATEST {
    struct Fld {
        static const ::rt::Symbol& ENTRYNO() { return "ENTRYNO"_sym; }
    };

    struct Tag {
        static ::rt::Value E_No() { return ::rt::Value("E_No"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ATEST> : ::names::ATEST {};

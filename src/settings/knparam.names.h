// Written by cmake/declared_classes.py from src/settings/knparam.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class KNPARAM;

namespace names {

// KNPARAM: its fields, its orders (Tag).
struct KNPARAM {
    struct Fld {
        static const ::rt::Symbol& FNAME() { return "FNAME"_sym; }
        static const ::rt::Symbol& PPCODE() { return "PPCODE"_sym; }
        static const ::rt::Symbol& PNAME() { return "PNAME"_sym; }
        static const ::rt::Symbol& PVALUE() { return "PVALUE"_sym; }
    };

    struct Tag {
        static ::rt::Value PP_FP() { return ::rt::Value("PP_FP"); }
        static ::rt::Value PP_FF() { return ::rt::Value("PP_FF"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::KNPARAM> : ::names::KNPARAM {};

// Written by cmake/declared_classes.py from src/tables/kn-masters/series.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class SERIES;

namespace names {

// SERIES: its fields, its orders (Tag).
struct SERIES {
    struct Fld {
        static const ::rt::Symbol& SRSERIES() { return "SRSERIES"_sym; }
        static const ::rt::Symbol& SRLOCCODE() { return "SRLOCCODE"_sym; }
        static const ::rt::Symbol& SRDESC() { return "SRDESC"_sym; }
    };

    struct Tag {
        static ::rt::Value SR_SR() { return ::rt::Value("SR_SR"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::SERIES> : ::names::SERIES {};

// Written by cmake/declared_classes.py from src/reports/windows/graphoptions.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class GRAPHOPTIONS;

namespace names {

// GRAPHOPTIONS: its members.
struct GRAPHOPTIONS {
    struct Msg {
        static const ::rt::Symbol& SELECTVALUES() { return "SELECTVALUES"_sym; }
        static const ::rt::Symbol& SELECTRECORD() { return "SELECTRECORD"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBDESTROY() { return "PBDESTROY"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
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
struct rt::ClassNames<::GRAPHOPTIONS> : ::names::GRAPHOPTIONS {};

// Written by cmake/declared_classes.py from src/reports/tbgraph.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class TBGRAPH;

namespace names {

// TBGRAPH: its members.
struct TBGRAPH {
    struct Msg {
        static const ::rt::Symbol& GRAPHOPT() { return "GRAPHOPT"_sym; }
        static const ::rt::Symbol& PARAMWINDOW() { return "PARAMWINDOW"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& ADDDATAINGRAPH() { return "ADDDATAINGRAPH"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& SHOWGRAPHOPTIONWIN() { return "SHOWGRAPHOPTIONWIN"_sym; }
        static const ::rt::Symbol& SELECTVALUES() { return "SELECTVALUES"_sym; }
        static const ::rt::Symbol& SELECTRECORD() { return "SELECTRECORD"_sym; }
        static const ::rt::Symbol& SHOWGRAPHWINDOW() { return "SHOWGRAPHWINDOW"_sym; }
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
struct rt::ClassNames<::TBGRAPH> : ::names::TBGRAPH {};

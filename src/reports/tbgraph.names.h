// Written by cmake/declared_classes.py from src/reports/tbgraph.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "reports/tbgraph.h"

// TBGRAPH: its members.
struct TBGRAPH::Msg {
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

// Written by cmake/declared_classes.py from src/reports/tbarray.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "reports/tbarray.h"

// TBARRAY: its members.
struct TBARRAY::Msg {
    static const ::rt::Symbol& ADD() { return "ADD"_sym; }
    static const ::rt::Symbol& CLEAR() { return "CLEAR"_sym; }
    static const ::rt::Symbol& COUNT() { return "COUNT"_sym; }
    static const ::rt::Symbol& DEL() { return "DEL"_sym; }
    static const ::rt::Symbol& DESTRUCT() { return "DESTRUCT"_sym; }
    static const ::rt::Symbol& GET() { return "GET"_sym; }
    static const ::rt::Symbol& PUT() { return "PUT"_sym; }
    static const ::rt::Symbol& SCAN() { return "SCAN"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& AXIT() { return "AXIT"_sym; }
    static const ::rt::Symbol& SORT() { return "SORT"_sym; }
    static const ::rt::Symbol& LASTITEM() { return "LASTITEM"_sym; }
    static const ::rt::Symbol& LIST() { return "LIST"_sym; }
    static const ::rt::Symbol& TOTALITEMS() { return "TOTALITEMS"_sym; }
};

// Written by cmake/declared_classes.py from src/reports/tbarray.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class TBARRAY;

namespace names {

// TBARRAY: its members.
struct TBARRAY {
    struct Msg {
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

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::TBARRAY> : ::names::TBARRAY {};

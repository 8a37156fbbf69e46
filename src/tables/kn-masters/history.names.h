// Written by cmake/declared_classes.py from src/tables/kn-masters/history.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class HISTORY;
class FREE;

namespace names {

// HISTORY: its fields, its orders (Tag).
struct HISTORY {
    struct Fld {
        static const ::rt::Symbol& HTCUCODE() { return "HTCUCODE"_sym; }
        static const ::rt::Symbol& HTPDCODE() { return "HTPDCODE"_sym; }
        static const ::rt::Symbol& HTBHNO() { return "HTBHNO"_sym; }
        static const ::rt::Symbol& HTSALEQTY() { return "HTSALEQTY"_sym; }
        static const ::rt::Symbol& HTRTNQTY() { return "HTRTNQTY"_sym; }
        static const ::rt::Symbol& HTBKGQTY() { return "HTBKGQTY"_sym; }
        static const ::rt::Symbol& HTEXPQTY() { return "HTEXPQTY"_sym; }
    };

    struct Tag {
        static ::rt::Value HT_CUPD() { return ::rt::Value("HT_CUPD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// FREE: its fields, its orders (Tag).
struct FREE {
    struct Fld {
        static const ::rt::Symbol& FRPDCODE() { return "FRPDCODE"_sym; }
        static const ::rt::Symbol& FRDATE() { return "FRDATE"_sym; }
        static const ::rt::Symbol& FRQTY() { return "FRQTY"_sym; }
    };

    struct Tag {
        static ::rt::Value FR_PD() { return ::rt::Value("FR_PD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::HISTORY> : ::names::HISTORY {};
template <>
struct rt::ClassNames<::FREE> : ::names::FREE {};

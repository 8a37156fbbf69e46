// Written by cmake/declared_classes.py from src/tables/kn-documents/ttran.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class TTRAN;

namespace names {

// TTRAN: its members, its fields, its orders (Tag).
struct TTRAN {
    struct Msg {
        static const ::rt::Symbol& APPENDINTRAN() { return "APPENDINTRAN"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& SRNO() { return "SRNO"_sym; }
        static const ::rt::Symbol& TRANSR() { return "TRANSR"_sym; }
        static const ::rt::Symbol& TRANNAME() { return "TRANNAME"_sym; }
        static const ::rt::Symbol& TRANNO() { return "TRANNO"_sym; }
        static const ::rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
        static const ::rt::Symbol& PARTYNAME() { return "PARTYNAME"_sym; }
        static const ::rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
    };

    struct Tag {
        static ::rt::Value TTR_NO() { return ::rt::Value("TTR_NO"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::TTRAN> : ::names::TTRAN {};

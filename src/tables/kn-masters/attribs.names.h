// Written by cmake/declared_classes.py from src/tables/kn-masters/attribs.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class ATTRIBS;
class ATLIST;

namespace names {

// ATTRIBS: its fields, its orders (Tag).
struct ATTRIBS {
    struct Fld {
        static const ::rt::Symbol& ATCODE() { return "ATCODE"_sym; }
        static const ::rt::Symbol& ATNAME() { return "ATNAME"_sym; }
        static const ::rt::Symbol& ATDESC() { return "ATDESC"_sym; }
    };

    struct Tag {
        static ::rt::Value AT_CD() { return ::rt::Value("AT_CD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// ATLIST: its fields, its orders (Tag).
struct ATLIST {
    struct Fld {
        static const ::rt::Symbol& ALATCODE() { return "ALATCODE"_sym; }
        static const ::rt::Symbol& ALPDCODE() { return "ALPDCODE"_sym; }
    };

    struct Tag {
        static ::rt::Value AL_ATPD() { return ::rt::Value("AL_ATPD"); }
        static ::rt::Value AL_PDAT() { return ::rt::Value("AL_PDAT"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ATTRIBS> : ::names::ATTRIBS {};
template <>
struct rt::ClassNames<::ATLIST> : ::names::ATLIST {};

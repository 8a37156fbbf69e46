// Written by cmake/declared_classes.py from src/tables/kn-masters/note.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class NOTE;

namespace names {

// NOTE: its members, its fields, its orders (Tag).
struct NOTE {
    struct Msg {
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
        static const ::rt::Symbol& GETNOTE() { return "GETNOTE"_sym; }
        static const ::rt::Symbol& UPDATENOTE() { return "UPDATENOTE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& NTSR() { return "NTSR"_sym; }
        static const ::rt::Symbol& NTSERIES() { return "NTSERIES"_sym; }
        static const ::rt::Symbol& NTNO() { return "NTNO"_sym; }
        static const ::rt::Symbol& NTNOTE() { return "NTNOTE"_sym; }
    };

    struct Tag {
        static ::rt::Value Nt_no() { return ::rt::Value("Nt_no"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::NOTE> : ::names::NOTE {};

// Written by cmake/declared_classes.py from src/tables/qx-masters/note.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class C_NOTE;

namespace names {

// C_NOTE: its members, its fields, its orders (Tag).
struct C_NOTE {
    struct Msg {
        static const ::rt::Symbol& GETNOTE() { return "GETNOTE"_sym; }
        static const ::rt::Symbol& UPDATENOTE() { return "UPDATENOTE"_sym; }
        static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& NTSR() { return "NTSR"_sym; }
        static const ::rt::Symbol& NTSSR() { return "NTSSR"_sym; }
        static const ::rt::Symbol& NTNO() { return "NTNO"_sym; }
        static const ::rt::Symbol& NOTE() { return "NOTE"_sym; }
    };

    struct Tag {
        static ::rt::Value NT_NO() { return ::rt::Value("NT_NO"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::C_NOTE> : ::names::C_NOTE {};

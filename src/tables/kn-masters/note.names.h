// Written by cmake/declared_classes.py from src/tables/kn-masters/note.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-masters/note.h"

// NOTE: its members, its fields, its orders (Tag).
struct NOTE::Msg {
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    static const ::rt::Symbol& GETNOTE() { return "GETNOTE"_sym; }
    static const ::rt::Symbol& UPDATENOTE() { return "UPDATENOTE"_sym; }
};

struct NOTE::Fld {
    static const ::rt::Symbol& NTSR() { return "NTSR"_sym; }
    static const ::rt::Symbol& NTSERIES() { return "NTSERIES"_sym; }
    static const ::rt::Symbol& NTNO() { return "NTNO"_sym; }
    static const ::rt::Symbol& NTNOTE() { return "NTNOTE"_sym; }
};

struct NOTE::Tag {
    static ::rt::Value Nt_no() { return ::rt::Value("Nt_no"); }
};

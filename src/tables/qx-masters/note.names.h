// Written by cmake/declared_classes.py from src/tables/qx-masters/note.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/qx-masters/note.h"

// C_NOTE: its members, its fields, its orders (Tag).
struct C_NOTE::Msg {
    static const ::rt::Symbol& GETNOTE() { return "GETNOTE"_sym; }
    static const ::rt::Symbol& UPDATENOTE() { return "UPDATENOTE"_sym; }
    static const ::rt::Symbol& PRECHANGE() { return "PRECHANGE"_sym; }
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};

struct C_NOTE::Fld {
    static const ::rt::Symbol& NTSR() { return "NTSR"_sym; }
    static const ::rt::Symbol& NTSSR() { return "NTSSR"_sym; }
    static const ::rt::Symbol& NTNO() { return "NTNO"_sym; }
    static const ::rt::Symbol& NOTE() { return "NOTE"_sym; }
};

struct C_NOTE::Tag {
    static ::rt::Value NT_NO() { return ::rt::Value("NT_NO"); }
};

// Written by cmake/declared_classes.py from src/shop/till.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "shop/till.h"

// TILL: its members, its controls.
struct shop::TILL::Msg {
    static const ::rt::Symbol& CASH() { return "CASH"_sym; }
    static const ::rt::Symbol& FLOAT() { return "FLOAT"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
    static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
    static const ::rt::Symbol& TOTAL() { return "TOTAL"_sym; }
    static const ::rt::Symbol& DELETE_() { return "DELETE"_sym; }
    static const ::rt::Symbol& COUNT() { return "COUNT"_sym; }
    static const ::rt::Symbol& RING() { return "RING"_sym; }
    static const ::rt::Symbol& ISOPEN() { return "ISOPEN"_sym; }
};

struct shop::TILL::Ctl {
    static const ::rt::Symbol& ODCAMOUNT() { return "ODCAMOUNT"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
};

// DRAWER: its members.
struct shop::TILL::DRAWER::Msg {
    static const ::rt::Symbol& EOF_() { return "EOF"_sym; }
};

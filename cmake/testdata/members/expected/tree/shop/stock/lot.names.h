// Written by cmake/declared_classes.py from src/shop/stock/lot.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "shop/stock/lot.h"

// LOT: its members, its fields, its orders (Tag).
struct LOT::Msg {
    static const ::rt::Symbol& LOTTEXT() { return "LOTTEXT"_sym; }
};

struct LOT::Fld {
    static const ::rt::Symbol& LOTNO() { return "LOTNO"_sym; }
    static const ::rt::Symbol& EOF_() { return "EOF"_sym; }
    static const ::rt::Symbol& QTY() { return "QTY"_sym; }
};

struct LOT::Tag {
    static ::rt::Value LT_NO() { return ::rt::Value("LT_NO"); }
};

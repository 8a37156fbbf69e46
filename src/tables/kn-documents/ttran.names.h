// Written by cmake/declared_classes.py from src/tables/kn-documents/ttran.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-documents/ttran.h"

// TTRAN: its members, its fields, its orders (Tag).
struct TTRAN::Msg {
    static const ::rt::Symbol& APPENDINTRAN() { return "APPENDINTRAN"_sym; }
};

struct TTRAN::Fld {
    static const ::rt::Symbol& SRNO() { return "SRNO"_sym; }
    static const ::rt::Symbol& TRANSR() { return "TRANSR"_sym; }
    static const ::rt::Symbol& TRANNAME() { return "TRANNAME"_sym; }
    static const ::rt::Symbol& TRANNO() { return "TRANNO"_sym; }
    static const ::rt::Symbol& PARTYCD() { return "PARTYCD"_sym; }
    static const ::rt::Symbol& PARTYNAME() { return "PARTYNAME"_sym; }
    static const ::rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
};

struct TTRAN::Tag {
    static ::rt::Value TTR_NO() { return ::rt::Value("TTR_NO"); }
};

// Written by cmake/declared_classes.py from src/tables/windows/dateedits.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "tables/windows/dateedits.h"

// TBDATESLEYY: its members.
struct TBDATESLEYY::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
    static const ::rt::Symbol& DATEVALUE() { return "DATEVALUE"_sym; }
};

// TBMFGSLE: its members.
struct TBMFGSLE::Msg {
    static const ::rt::Symbol& YEARLEN() { return "YEARLEN"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
    static const ::rt::Symbol& DATEVALUE() { return "DATEVALUE"_sym; }
    static const ::rt::Symbol& PICTURE() { return "PICTURE"_sym; }
};

// TBEXPIRYSLE: its members.
struct TBEXPIRYSLE::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
};

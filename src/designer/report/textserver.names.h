// Written by cmake/declared_classes.py from src/designer/report/textserver.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "designer/report/textserver.h"
#include "platform/runtime/symbol.h"

// TEXTSERVER: its members.
struct designer::TEXTSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& USED() { return "USED"_sym; }
    static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
    static const ::rt::Symbol& GOTOP() { return "GOTOP"_sym; }
    static const ::rt::Symbol& GOBOTTOM() { return "GOBOTTOM"_sym; }
    static const ::rt::Symbol& GONEXTLN() { return "GONEXTLN"_sym; }
    static const ::rt::Symbol& GOPREVLN() { return "GOPREVLN"_sym; }
    static const ::rt::Symbol& SKIP() { return "SKIP"_sym; }
    static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
    static const ::rt::Symbol& RECNO() { return "RECNO"_sym; }
    static const ::rt::Symbol& EOF_() { return "EOF"_sym; }
    static const ::rt::Symbol& LINESARRAY() { return "LINESARRAY"_sym; }
};

// Written by cmake/declared_classes.py from src/designer/report/script.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "designer/report/script.h"
#include "platform/runtime/symbol.h"

// MYCOMPILER: its members.
struct designer::MYCOMPILER::Msg {
    static const ::rt::Symbol& ADATA() { return "ADATA"_sym; }
    static const ::rt::Symbol& CURLINENO() { return "CURLINENO"_sym; }
    static const ::rt::Symbol& TOTALLINES() { return "TOTALLINES"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& RUN() { return "RUN"_sym; }
    static const ::rt::Symbol& EVAL() { return "EVAL"_sym; }
    static const ::rt::Symbol& EVALUATE() { return "EVALUATE"_sym; }
    static const ::rt::Symbol& __RUN() { return "__RUN"_sym; }
    static const ::rt::Symbol& __IFSTATEMENT() { return "__IFSTATEMENT"_sym; }
    static const ::rt::Symbol& __WHILESTATEMENT() { return "__WHILESTATEMENT"_sym; }
    static const ::rt::Symbol& CHECKLINE() { return "CHECKLINE"_sym; }
    static const ::rt::Symbol& LINESARRAY() { return "LINESARRAY"_sym; }
};

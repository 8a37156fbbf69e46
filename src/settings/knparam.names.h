// Written by cmake/declared_classes.py from src/settings/knparam.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "settings/knparam.h"

// KNPARAM: its fields, its orders (Tag).
struct KNPARAM::Fld {
    static const ::rt::Symbol& FNAME() { return "FNAME"_sym; }
    static const ::rt::Symbol& PPCODE() { return "PPCODE"_sym; }
    static const ::rt::Symbol& PNAME() { return "PNAME"_sym; }
    static const ::rt::Symbol& PVALUE() { return "PVALUE"_sym; }
};

struct KNPARAM::Tag {
    static ::rt::Value PP_FP() { return ::rt::Value("PP_FP"); }
    static ::rt::Value PP_FF() { return ::rt::Value("PP_FF"); }
};

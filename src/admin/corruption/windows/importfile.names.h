// Written by cmake/declared_classes.py from src/admin/corruption/windows/importfile.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/corruption/windows/importfile.h"
#include "platform/runtime/symbol.h"

// IMPORTFILEWIN: its members, its controls.
struct corruption_windows::IMPORTFILEWIN::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
};

struct corruption_windows::IMPORTFILEWIN::Ctl {
    static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    static const ::rt::Symbol& OCCPBCOPY() { return "OCCPBCOPY"_sym; }
    static const ::rt::Symbol& ODCSPATH() { return "ODCSPATH"_sym; }
    static const ::rt::Symbol& ODCFIXEDTEXT6() { return "ODCFIXEDTEXT6"_sym; }
    static const ::rt::Symbol& ODCDPATH() { return "ODCDPATH"_sym; }
    static const ::rt::Symbol& ODCFIXEDTEXT7() { return "ODCFIXEDTEXT7"_sym; }
};

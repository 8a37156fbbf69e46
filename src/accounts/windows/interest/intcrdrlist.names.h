// Written by cmake/declared_classes.py from src/accounts/windows/interest/intcrdrlist.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/interest/intcrdrlist.h"
#include "platform/runtime/symbol.h"

// INTCRDRBROWSER: its members.
struct INTCRDRBROWSER::Msg {
    static const ::rt::Symbol& VNTYPE() { return "VNTYPE"_sym; }
    static const ::rt::Symbol& OINTCRDR() { return "OINTCRDR"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    static const ::rt::Symbol& CELLEDIT() { return "CELLEDIT"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
};

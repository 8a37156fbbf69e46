// Written by cmake/declared_classes.py from src/admin/corruption/windows/netuse.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/corruption/windows/netuse.h"
#include "platform/runtime/symbol.h"

// NETUSEWIN: its members.
struct corruption_windows::NETUSEWIN::Msg {
    static const ::rt::Symbol& CCAPTION() { return "CCAPTION"_sym; }
    static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
    static const ::rt::Symbol& MQUEUE() { return "MQUEUE"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
};

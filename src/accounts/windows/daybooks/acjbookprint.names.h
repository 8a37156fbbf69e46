// Written by cmake/declared_classes.py from src/accounts/windows/daybooks/acjbookprint.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/daybooks/acjbookprint.h"
#include "platform/runtime/symbol.h"

// BK_PRINTACJ: its members.
struct BK_PRINTACJ::Msg {
    static const ::rt::Symbol& LASKQUESTION() { return "LASKQUESTION"_sym; }
    static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
    static const ::rt::Symbol& DRAWWINDOW() { return "DRAWWINDOW"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
};

// Written by cmake/declared_classes.py from src/admin/dbutil/windows/browser.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/dbutil/windows/browser.h"
#include "platform/runtime/symbol.h"

// DBUBROWSER: its members.
struct DBUBROWSER::Msg {
    static const ::rt::Symbol& LSETDELETED() { return "LSETDELETED"_sym; }
    static const ::rt::Symbol& OOWNER() { return "OOWNER"_sym; }
    static const ::rt::Symbol& AOTHERS() { return "AOTHERS"_sym; }
    static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
    static const ::rt::Symbol& DBUSEEK() { return "DBUSEEK"_sym; }
    static const ::rt::Symbol& DBUGOTO() { return "DBUGOTO"_sym; }
    static const ::rt::Symbol& DBULOCATE() { return "DBULOCATE"_sym; }
    static const ::rt::Symbol& DBUSKIP() { return "DBUSKIP"_sym; }
};

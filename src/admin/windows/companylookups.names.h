// Written by cmake/declared_classes.py from src/admin/windows/companylookups.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/windows/companylookups.h"
#include "platform/runtime/symbol.h"

// COMPANYSLEBROWSER: its members.
struct COMPANYSLEBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
};

// ECOMPANYNAMESLE: its members.
struct ECOMPANYNAMESLE::Msg {
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
};

// ECOMPANYCODESLE: its members.
struct ECOMPANYCODESLE::Msg {
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
};

// Written by cmake/declared_classes.py from src/admin/windows/userlist.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/windows/userlist.h"
#include "platform/runtime/symbol.h"

// WINUSERREPFILEBROWSER: its members.
struct WINUSERREPFILEBROWSER::Msg {
    static const ::rt::Symbol& OURFILESERVER() { return "OURFILESERVER"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
};

// WINUSERBROWSER: its members.
struct WINUSERBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
};

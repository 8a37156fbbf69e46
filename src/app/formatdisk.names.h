// Written by cmake/declared_classes.py from src/app/formatdisk.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "app/formatdisk.h"
#include "platform/runtime/symbol.h"

// FORMATREMOVABLE: its members.
struct FORMATREMOVABLE::Msg {
    static const ::rt::Symbol& DRIVEL() { return "DRIVEL"_sym; }
    static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
    static const ::rt::Symbol& OOWNER() { return "OOWNER"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& RUN() { return "RUN"_sym; }
};

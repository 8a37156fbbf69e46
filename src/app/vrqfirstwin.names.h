// Written by cmake/declared_classes.py from src/app/vrqfirstwin.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "app/vrqfirstwin.h"
#include "platform/runtime/symbol.h"

// VRQFIRSTWIN: its members, its controls.
struct app::VRQFIRSTWIN::Msg {
    static const ::rt::Symbol& NOPTION() { return "NOPTION"_sym; }
    static const ::rt::Symbol& LEXIT() { return "LEXIT"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
    static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
};

struct app::VRQFIRSTWIN::Ctl {
    static const ::rt::Symbol& ODCMOPTION() { return "ODCMOPTION"_sym; }
    static const ::rt::Symbol& OCCMKESTRUNE() { return "OCCMKESTRUNE"_sym; }
    static const ::rt::Symbol& OCCMBRASK() { return "OCCMBRASK"_sym; }
    static const ::rt::Symbol& OCCMLARKSPINDLE() { return "OCCMLARKSPINDLE"_sym; }
    static const ::rt::Symbol& OCCPBSELECT() { return "OCCPBSELECT"_sym; }
    static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
};

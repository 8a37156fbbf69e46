// Written by cmake/declared_classes.py from src/admin/masters/windows/reminders.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/masters/windows/reminders.h"
#include "platform/runtime/symbol.h"

// UPDATEREMINDER: its members.
struct UPDATEREMINDER::Msg {
    static const ::rt::Symbol& UPDATE() { return "UPDATE"_sym; }
};

// TIMERMSGWIN: its members, its controls.
struct TIMERMSGWIN::Msg {
    static const ::rt::Symbol& OPATREM() { return "OPATREM"_sym; }
    static const ::rt::Symbol& LSTARTFLAG() { return "LSTARTFLAG"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& STARTTIMER1() { return "STARTTIMER1"_sym; }
    static const ::rt::Symbol& TIMER() { return "TIMER"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
};

struct TIMERMSGWIN::Ctl {
    static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
    static const ::rt::Symbol& OCCSTARTTIMER1() { return "OCCSTARTTIMER1"_sym; }
};

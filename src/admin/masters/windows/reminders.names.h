// Written by cmake/declared_classes.py from src/admin/masters/windows/reminders.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class UPDATEREMINDER;
class TIMERMSGWIN;

namespace names {

// UPDATEREMINDER: its members.
struct UPDATEREMINDER {
    struct Msg {
        static const ::rt::Symbol& UPDATE() { return "UPDATE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TIMERMSGWIN: its members, its controls.
struct TIMERMSGWIN {
    struct Msg {
        static const ::rt::Symbol& OPATREM() { return "OPATREM"_sym; }
        static const ::rt::Symbol& LSTARTFLAG() { return "LSTARTFLAG"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& STARTTIMER1() { return "STARTTIMER1"_sym; }
        static const ::rt::Symbol& TIMER() { return "TIMER"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
        static const ::rt::Symbol& OCCSTARTTIMER1() { return "OCCSTARTTIMER1"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::UPDATEREMINDER> : ::names::UPDATEREMINDER {};
template <>
struct rt::ClassNames<::TIMERMSGWIN> : ::names::TIMERMSGWIN {};

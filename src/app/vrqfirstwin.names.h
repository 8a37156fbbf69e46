// Written by cmake/declared_classes.py from src/app/vrqfirstwin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace app {
class VRQFIRSTWIN;
}  // namespace app

namespace names::app {

// VRQFIRSTWIN: its members, its controls.
struct VRQFIRSTWIN {
    struct Msg {
        static const ::rt::Symbol& NOPTION() { return "NOPTION"_sym; }
        static const ::rt::Symbol& LEXIT() { return "LEXIT"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMOPTION() { return "ODCMOPTION"_sym; }
        static const ::rt::Symbol& OCCMKESTRUNE() { return "OCCMKESTRUNE"_sym; }
        static const ::rt::Symbol& OCCMBRASK() { return "OCCMBRASK"_sym; }
        static const ::rt::Symbol& OCCMLARKSPINDLE() { return "OCCMLARKSPINDLE"_sym; }
        static const ::rt::Symbol& OCCPBSELECT() { return "OCCPBSELECT"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::app

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::app::VRQFIRSTWIN> : ::names::app::VRQFIRSTWIN {};

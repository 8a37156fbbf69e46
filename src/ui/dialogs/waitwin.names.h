// Written by cmake/declared_classes.py from src/ui/dialogs/waitwin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class WAITWINDOW;
}  // namespace ui

namespace names::ui {

// WAITWINDOW: its members, its controls.
struct WAITWINDOW {
    struct Msg {
        static const ::rt::Symbol& OATTECHEDCLASS() { return "OATTECHEDCLASS"_sym; }
        static const ::rt::Symbol& CONTINUE() { return "CONTINUE"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& WAITQUIT() { return "WAITQUIT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& OCCWAITQUIT() { return "OCCWAITQUIT"_sym; }
        static const ::rt::Symbol& ODCMESSAGE1() { return "ODCMESSAGE1"_sym; }
        static const ::rt::Symbol& ODCWAITMESSAGE() { return "ODCWAITMESSAGE"_sym; }
        static const ::rt::Symbol& ODCMESSAGE2() { return "ODCMESSAGE2"_sym; }
        static const ::rt::Symbol& ODCMESSAGE3() { return "ODCMESSAGE3"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::WAITWINDOW> : ::names::ui::WAITWINDOW {};

// Written by cmake/declared_classes.py from src/ui/dialogs/password.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class PASSWORDDIALOG;
}  // namespace ui

namespace names::ui {

// PASSWORDDIALOG: its members, its controls.
struct PASSWORDDIALOG {
    struct Msg {
        static const ::rt::Symbol& PASSWORD1OK() { return "PASSWORD1OK"_sym; }
        static const ::rt::Symbol& PASSWORD2OK() { return "PASSWORD2OK"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& OK() { return "OK"_sym; }
        static const ::rt::Symbol& QUIT() { return "QUIT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCPROMPT() { return "ODCPROMPT"_sym; }
        static const ::rt::Symbol& ODCMPASSWORD() { return "ODCMPASSWORD"_sym; }
        static const ::rt::Symbol& OCCOK() { return "OCCOK"_sym; }
        static const ::rt::Symbol& OCCQUIT() { return "OCCQUIT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::PASSWORDDIALOG> : ::names::ui::PASSWORDDIALOG {};

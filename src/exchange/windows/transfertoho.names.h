// Written by cmake/declared_classes.py from src/exchange/windows/transfertoho.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace exchange_windows {
class TRANSFERTOHO;
}  // namespace exchange_windows

namespace names::exchange_windows {

// TRANSFERTOHO: its members.
struct TRANSFERTOHO {
    struct Msg {
        static const ::rt::Symbol& COPYACCOUNT() { return "COPYACCOUNT"_sym; }
        static const ::rt::Symbol& COPYTAX() { return "COPYTAX"_sym; }
        static const ::rt::Symbol& PATH() { return "PATH"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::exchange_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::exchange_windows::TRANSFERTOHO> : ::names::exchange_windows::TRANSFERTOHO {};

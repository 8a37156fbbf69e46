// Written by cmake/declared_classes.py from src/exchange/windows/createretaildata.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace exchange_windows {
class CREATERETAILDATA;
}  // namespace exchange_windows

namespace names::exchange_windows {

// CREATERETAILDATA: its members, its controls.
struct CREATERETAILDATA {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCPATH() { return "ODCPATH"_sym; }
        static const ::rt::Symbol& OCCPBBALANCEVALIDATION() { return "OCCPBBALANCEVALIDATION"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT4() { return "ODCFIXEDTEXT4"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::exchange_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::exchange_windows::CREATERETAILDATA> : ::names::exchange_windows::CREATERETAILDATA {};

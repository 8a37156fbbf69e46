// Written by cmake/declared_classes.py from src/exchange/windows/consolidationconsole.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace exchange_windows {
class VELMORACONSOLE;
}  // namespace exchange_windows

namespace names::exchange_windows {

// VELMORACONSOLE: its members.
struct VELMORACONSOLE {
    struct Msg {
        static const ::rt::Symbol& MDATEFROM() { return "MDATEFROM"_sym; }
        static const ::rt::Symbol& MDATEUPTO() { return "MDATEUPTO"_sym; }
        static const ::rt::Symbol& PDATE() { return "PDATE"_sym; }
        static const ::rt::Symbol& COLLECTADJ() { return "COLLECTADJ"_sym; }
        static const ::rt::Symbol& EXPORTACCOUNT() { return "EXPORTACCOUNT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
        static const ::rt::Symbol& DELETEFILES() { return "DELETEFILES"_sym; }
        static const ::rt::Symbol& CREATEFILES() { return "CREATEFILES"_sym; }
        static const ::rt::Symbol& OPENCONNECTION() { return "OPENCONNECTION"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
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
struct rt::ClassNames<::exchange_windows::VELMORACONSOLE> : ::names::exchange_windows::VELMORACONSOLE {};

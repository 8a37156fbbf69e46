// Written by cmake/declared_classes.py from src/admin/windows/loginwindow.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class LOGINWINDOW;

namespace names {

// LOGINWINDOW: its members, its controls.
struct LOGINWINDOW {
    struct Msg {
        static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
        static const ::rt::Symbol& USERTBL() { return "USERTBL"_sym; }
        static const ::rt::Symbol& LCHANGEUSER() { return "LCHANGEUSER"_sym; }
        static const ::rt::Symbol& PUSERLOGID() { return "PUSERLOGID"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& OCCTXTURNAME() { return "OCCTXTURNAME"_sym; }
        static const ::rt::Symbol& ODCMURNAME() { return "ODCMURNAME"_sym; }
        static const ::rt::Symbol& ODCMURPASSWORD() { return "ODCMURPASSWORD"_sym; }
        static const ::rt::Symbol& OCCTXTPASSWORD() { return "OCCTXTPASSWORD"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::LOGINWINDOW> : ::names::LOGINWINDOW {};

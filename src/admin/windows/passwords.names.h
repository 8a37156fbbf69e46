// Written by cmake/declared_classes.py from src/admin/windows/passwords.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class CHANGEPASSWORDWINDOW;
class USERPASSWORDWIN;

namespace names {

// CHANGEPASSWORDWINDOW: its members, its controls.
struct CHANGEPASSWORDWINDOW {
    struct Msg {
        static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
        static const ::rt::Symbol& COLDPASSWORD() { return "COLDPASSWORD"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCTXTLINE() { return "ODCTXTLINE"_sym; }
        static const ::rt::Symbol& ODCMOLDPWD() { return "ODCMOLDPWD"_sym; }
        static const ::rt::Symbol& ODCMNEWPWD() { return "ODCMNEWPWD"_sym; }
        static const ::rt::Symbol& ODCMCONFIRMPWD() { return "ODCMCONFIRMPWD"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
        static const ::rt::Symbol& ODCTXTOLDPWD() { return "ODCTXTOLDPWD"_sym; }
        static const ::rt::Symbol& ODCTXTNEWPWD() { return "ODCTXTNEWPWD"_sym; }
        static const ::rt::Symbol& ODCTXTCONFIRMPWD() { return "ODCTXTCONFIRMPWD"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// USERPASSWORDWIN: its members, its controls.
struct USERPASSWORDWIN {
    struct Msg {
        static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
        static const ::rt::Symbol& USERTBL() { return "USERTBL"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMURNAME() { return "ODCMURNAME"_sym; }
        static const ::rt::Symbol& ODCMURPASSWORD() { return "ODCMURPASSWORD"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
        static const ::rt::Symbol& ODCTXTPASSWORD() { return "ODCTXTPASSWORD"_sym; }
        static const ::rt::Symbol& ODCTXTURNAME() { return "ODCTXTURNAME"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::CHANGEPASSWORDWINDOW> : ::names::CHANGEPASSWORDWINDOW {};
template <>
struct rt::ClassNames<::USERPASSWORDWIN> : ::names::USERPASSWORDWIN {};

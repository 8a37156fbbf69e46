// Written by cmake/declared_classes.py from src/admin/windows/copyuser.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class COPYUSERWIN;
class COPYUSERWINOLD;

namespace names {

// COPYUSERWIN: its members, its controls.
struct COPYUSERWIN {
    struct Msg {
        static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
        static const ::rt::Symbol& USERTBL() { return "USERTBL"_sym; }
        static const ::rt::Symbol& MURCODE() { return "MURCODE"_sym; }
        static const ::rt::Symbol& MCOPYURCODE() { return "MCOPYURCODE"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& PBCOPY() { return "PBCOPY"_sym; }
        static const ::rt::Symbol& COPYUSERRIGHT() { return "COPYUSERRIGHT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCTXTURNAME() { return "ODCTXTURNAME"_sym; }
        static const ::rt::Symbol& ODCMURNAME() { return "ODCMURNAME"_sym; }
        static const ::rt::Symbol& ODCSC_URCODE() { return "ODCSC_URCODE"_sym; }
        static const ::rt::Symbol& ODCMURCODE() { return "ODCMURCODE"_sym; }
        static const ::rt::Symbol& ODCTXTPASSWORD() { return "ODCTXTPASSWORD"_sym; }
        static const ::rt::Symbol& ODCMURPASSWORD() { return "ODCMURPASSWORD"_sym; }
        static const ::rt::Symbol& ODCSC_COPYSTR() { return "ODCSC_COPYSTR"_sym; }
        static const ::rt::Symbol& ODCMUMCOPYNAME() { return "ODCMUMCOPYNAME"_sym; }
        static const ::rt::Symbol& OCCPBCOPY() { return "OCCPBCOPY"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// COPYUSERWINOLD: its members.
struct COPYUSERWINOLD {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::COPYUSERWIN> : ::names::COPYUSERWIN {};
template <>
struct rt::ClassNames<::COPYUSERWINOLD> : ::names::COPYUSERWINOLD {};

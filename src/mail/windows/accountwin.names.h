// Written by cmake/declared_classes.py from src/mail/windows/accountwin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class EMAILCONFIG;

namespace names {

// EMAILCONFIG: its members, its controls.
struct EMAILCONFIG {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
        static const ::rt::Symbol& SETSMTPAUTHENTICATION() { return "SETSMTPAUTHENTICATION"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSLEFULLNAME() { return "ODCSLEFULLNAME"_sym; }
        static const ::rt::Symbol& ODCSLEEMAIL() { return "ODCSLEEMAIL"_sym; }
        static const ::rt::Symbol& ODCAUTHENTICATION() { return "ODCAUTHENTICATION"_sym; }
        static const ::rt::Symbol& ODCSMTPUSERNAMEFT() { return "ODCSMTPUSERNAMEFT"_sym; }
        static const ::rt::Symbol& ODCSLESMTPUSERNAME() { return "ODCSLESMTPUSERNAME"_sym; }
        static const ::rt::Symbol& ODCSMTPPASSWORDFT() { return "ODCSMTPPASSWORDFT"_sym; }
        static const ::rt::Symbol& ODCSLESMTPPASSWORD() { return "ODCSLESMTPPASSWORD"_sym; }
        static const ::rt::Symbol& ODCSLESMTPSERVER() { return "ODCSLESMTPSERVER"_sym; }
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
struct rt::ClassNames<::EMAILCONFIG> : ::names::EMAILCONFIG {};

// Written by cmake/declared_classes.py from src/mail/windows/mailsetup.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class MAILSETUP;

namespace names {

// MAILSETUP: its members, its controls.
struct MAILSETUP {
    struct Msg {
        static const ::rt::Symbol& PPASSWORD() { return "PPASSWORD"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& PBSAVE() { return "PBSAVE"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCEMAIL() { return "ODCEMAIL"_sym; }
        static const ::rt::Symbol& ODCMEMAIL() { return "ODCMEMAIL"_sym; }
        static const ::rt::Symbol& ODCSMS7() { return "ODCSMS7"_sym; }
        static const ::rt::Symbol& ODCMPASSWORD() { return "ODCMPASSWORD"_sym; }
        static const ::rt::Symbol& ODCMAILSERVER() { return "ODCMAILSERVER"_sym; }
        static const ::rt::Symbol& ODCMMAILSERVER() { return "ODCMMAILSERVER"_sym; }
        static const ::rt::Symbol& OCCPBSAVE() { return "OCCPBSAVE"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::MAILSETUP> : ::names::MAILSETUP {};

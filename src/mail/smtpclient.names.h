// Written by cmake/declared_classes.py from src/mail/smtpclient.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class CEMAIL;
class MYSMTP;

namespace names {

// CEMAIL: its members.
struct CEMAIL {
    struct Msg {
        static const ::rt::Symbol& SUBJECT() { return "SUBJECT"_sym; }
        static const ::rt::Symbol& DESTLIST() { return "DESTLIST"_sym; }
        static const ::rt::Symbol& CCLIST() { return "CCLIST"_sym; }
        static const ::rt::Symbol& BCCLIST() { return "BCCLIST"_sym; }
        static const ::rt::Symbol& MAILBODY() { return "MAILBODY"_sym; }
        static const ::rt::Symbol& FROMADDRESS() { return "FROMADDRESS"_sym; }
        static const ::rt::Symbol& FROMNAME() { return "FROMNAME"_sym; }
        static const ::rt::Symbol& REPLYTO() { return "REPLYTO"_sym; }
        static const ::rt::Symbol& ATTACHMENTS() { return "ATTACHMENTS"_sym; }
        static const ::rt::Symbol& ADDATTACHMENT() { return "ADDATTACHMENT"_sym; }
        static const ::rt::Symbol& SETHEADERINFO() { return "SETHEADERINFO"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// MYSMTP: its members.
struct MYSMTP {
    struct Msg {
        static const ::rt::Symbol& MAILAPPLICATION() { return "MAILAPPLICATION"_sym; }
        static const ::rt::Symbol& SECURESMTP() { return "SECURESMTP"_sym; }
        static const ::rt::Symbol& USERNAME() { return "USERNAME"_sym; }
        static const ::rt::Symbol& PASSWORD() { return "PASSWORD"_sym; }
        static const ::rt::Symbol& TIMEOUT() { return "TIMEOUT"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SENDMAIL() { return "SENDMAIL"_sym; }
        static const ::rt::Symbol& INTERNETSTATUS() { return "INTERNETSTATUS"_sym; }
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
struct rt::ClassNames<::CEMAIL> : ::names::CEMAIL {};
template <>
struct rt::ClassNames<::MYSMTP> : ::names::MYSMTP {};

// Written by cmake/declared_classes.py from src/mail/smtpclient.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "mail/smtpclient.h"
#include "platform/runtime/symbol.h"

// CEMAIL: its members.
struct CEMAIL::Msg {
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

// MYSMTP: its members.
struct MYSMTP::Msg {
    static const ::rt::Symbol& MAILAPPLICATION() { return "MAILAPPLICATION"_sym; }
    static const ::rt::Symbol& SECURESMTP() { return "SECURESMTP"_sym; }
    static const ::rt::Symbol& USERNAME() { return "USERNAME"_sym; }
    static const ::rt::Symbol& PASSWORD() { return "PASSWORD"_sym; }
    static const ::rt::Symbol& TIMEOUT() { return "TIMEOUT"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SENDMAIL() { return "SENDMAIL"_sym; }
    static const ::rt::Symbol& INTERNETSTATUS() { return "INTERNETSTATUS"_sym; }
};

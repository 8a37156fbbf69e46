// Written by cmake/declared_classes.py from src/mail/windows/mailsetup.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "mail/windows/mailsetup.h"
#include "platform/runtime/symbol.h"

// MAILSETUP: its members, its controls.
struct MAILSETUP::Msg {
    static const ::rt::Symbol& PPASSWORD() { return "PPASSWORD"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& PBSAVE() { return "PBSAVE"_sym; }
    static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
};

struct MAILSETUP::Ctl {
    static const ::rt::Symbol& ODCEMAIL() { return "ODCEMAIL"_sym; }
    static const ::rt::Symbol& ODCMEMAIL() { return "ODCMEMAIL"_sym; }
    static const ::rt::Symbol& ODCSMS7() { return "ODCSMS7"_sym; }
    static const ::rt::Symbol& ODCMPASSWORD() { return "ODCMPASSWORD"_sym; }
    static const ::rt::Symbol& ODCMAILSERVER() { return "ODCMAILSERVER"_sym; }
    static const ::rt::Symbol& ODCMMAILSERVER() { return "ODCMMAILSERVER"_sym; }
    static const ::rt::Symbol& OCCPBSAVE() { return "OCCPBSAVE"_sym; }
    static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
};

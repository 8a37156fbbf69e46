// Written by cmake/declared_classes.py from src/mail/windows/emailwin.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "mail/windows/emailwin.h"
#include "platform/runtime/symbol.h"

// EMAILWINDOW: its members, its controls.
struct EMAILWINDOW::Msg {
    static const ::rt::Symbol& LCHANGECAPTION() { return "LCHANGECAPTION"_sym; }
    static const ::rt::Symbol& EMAIL_ADDRESS() { return "EMAIL_ADDRESS"_sym; }
    static const ::rt::Symbol& EMAIL_SMTPSERVER() { return "EMAIL_SMTPSERVER"_sym; }
    static const ::rt::Symbol& EMAIL_FULLNAME() { return "EMAIL_FULLNAME"_sym; }
    static const ::rt::Symbol& EMAIL_SMTPPASSWORD() { return "EMAIL_SMTPPASSWORD"_sym; }
    static const ::rt::Symbol& EMAIL_SMTPUSERNAME() { return "EMAIL_SMTPUSERNAME"_sym; }
    static const ::rt::Symbol& EMAIL_SMTPAUTHENTICATION() { return "EMAIL_SMTPAUTHENTICATION"_sym; }
    static const ::rt::Symbol& DELIVERY() { return "DELIVERY"_sym; }
    static const ::rt::Symbol& DELIVERED() { return "DELIVERED"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& SETTITLE() { return "SETTITLE"_sym; }
    static const ::rt::Symbol& SETFILES() { return "SETFILES"_sym; }
    static const ::rt::Symbol& GETFILE() { return "GETFILE"_sym; }
    static const ::rt::Symbol& PBATTACHFILES() { return "PBATTACHFILES"_sym; }
    static const ::rt::Symbol& PBTOBOOK() { return "PBTOBOOK"_sym; }
    static const ::rt::Symbol& PBCCBOOK() { return "PBCCBOOK"_sym; }
    static const ::rt::Symbol& PBADDRESSBOOK() { return "PBADDRESSBOOK"_sym; }
    static const ::rt::Symbol& PBEMAILCONFIG() { return "PBEMAILCONFIG"_sym; }
    static const ::rt::Symbol& UPDATEFROMREG() { return "UPDATEFROMREG"_sym; }
    static const ::rt::Symbol& SENDEMAIL() { return "SENDEMAIL"_sym; }
    static const ::rt::Symbol& SENDEMAILOLD() { return "SENDEMAILOLD"_sym; }
    static const ::rt::Symbol& SENDDIRECTMAIL() { return "SENDDIRECTMAIL"_sym; }
};

struct EMAILWINDOW::Ctl {
    static const ::rt::Symbol& ODCSC_FROM() { return "ODCSC_FROM"_sym; }
    static const ::rt::Symbol& ODCMFROMADDRESS() { return "ODCMFROMADDRESS"_sym; }
    static const ::rt::Symbol& OCCPBEMAILCONFIG() { return "OCCPBEMAILCONFIG"_sym; }
    static const ::rt::Symbol& OCCPBTOBOOK() { return "OCCPBTOBOOK"_sym; }
    static const ::rt::Symbol& ODCMTO() { return "ODCMTO"_sym; }
    static const ::rt::Symbol& OCCPBCCBOOK() { return "OCCPBCCBOOK"_sym; }
    static const ::rt::Symbol& ODCMCC() { return "ODCMCC"_sym; }
    static const ::rt::Symbol& ODCSC_SUBJECT() { return "ODCSC_SUBJECT"_sym; }
    static const ::rt::Symbol& ODCMSUBJECT() { return "ODCMSUBJECT"_sym; }
    static const ::rt::Symbol& ODCSC_ATTACHMENT() { return "ODCSC_ATTACHMENT"_sym; }
    static const ::rt::Symbol& ODCMATTACHMENT() { return "ODCMATTACHMENT"_sym; }
    static const ::rt::Symbol& OCCPBATTACHFILES() { return "OCCPBATTACHFILES"_sym; }
    static const ::rt::Symbol& ODCRTBODY() { return "ODCRTBODY"_sym; }
    static const ::rt::Symbol& OCCSENDEMAIL() { return "OCCSENDEMAIL"_sym; }
    static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
};

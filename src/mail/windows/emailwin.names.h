// Written by cmake/declared_classes.py from src/mail/windows/emailwin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class EMAILWINDOW;

namespace names {

// EMAILWINDOW: its members, its controls.
struct EMAILWINDOW {
    struct Msg {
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

    struct Ctl {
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

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::EMAILWINDOW> : ::names::EMAILWINDOW {};

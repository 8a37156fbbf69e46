// Written by cmake/declared_classes.py from src/mail/windows/sendwin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class SENDMAILSERVER;
class SENDSMSSERVER;
class SENDMAILSMSWIN;

namespace names {

// SENDMAILSERVER: its fields.
struct SENDMAILSERVER {
    struct Fld {
        static const ::rt::Symbol& SELECTED() { return "SELECTED"_sym; }
        static const ::rt::Symbol& SUBJECT() { return "SUBJECT"_sym; }
        static const ::rt::Symbol& RECEIVER() { return "RECEIVER"_sym; }
        static const ::rt::Symbol& CC() { return "CC"_sym; }
        static const ::rt::Symbol& MESSAGE() { return "MESSAGE"_sym; }
        static const ::rt::Symbol& ATTACH() { return "ATTACH"_sym; }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SENDSMSSERVER: its fields.
struct SENDSMSSERVER {
    struct Fld {
        static const ::rt::Symbol& SELECTED() { return "SELECTED"_sym; }
        static const ::rt::Symbol& MOBILE() { return "MOBILE"_sym; }
        static const ::rt::Symbol& MESSAGE() { return "MESSAGE"_sym; }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SENDMAILSMSWIN: its members, its controls.
struct SENDMAILSMSWIN {
    struct Msg {
        static const ::rt::Symbol& OMRWLMAIL() { return "OMRWLMAIL"_sym; }
        static const ::rt::Symbol& OMRWLSMS() { return "OMRWLSMS"_sym; }
        static const ::rt::Symbol& AMAILARRAY() { return "AMAILARRAY"_sym; }
        static const ::rt::Symbol& ASMSARRAY() { return "ASMSARRAY"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& GETMRWLARRAY() { return "GETMRWLARRAY"_sym; }
        static const ::rt::Symbol& GETMAILCOLS() { return "GETMAILCOLS"_sym; }
        static const ::rt::Symbol& PBEMAIL() { return "PBEMAIL"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
        static const ::rt::Symbol& PBSELECTALL() { return "PBSELECTALL"_sym; }
        static const ::rt::Symbol& PBDESELECTALL() { return "PBDESELECTALL"_sym; }
        static const ::rt::Symbol& PBINVERTALL() { return "PBINVERTALL"_sym; }
        static const ::rt::Symbol& PBSELECT1() { return "PBSELECT1"_sym; }
        static const ::rt::Symbol& PBSELECTALL1() { return "PBSELECTALL1"_sym; }
        static const ::rt::Symbol& PBDESELECTALL1() { return "PBDESELECTALL1"_sym; }
        static const ::rt::Symbol& PBINVERTALL1() { return "PBINVERTALL1"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSLEEMAIL() { return "ODCSLEEMAIL"_sym; }
        static const ::rt::Symbol& ODCSLESMTPSERVER() { return "ODCSLESMTPSERVER"_sym; }
        static const ::rt::Symbol& ODCSLESMTPUSERNAME() { return "ODCSLESMTPUSERNAME"_sym; }
        static const ::rt::Symbol& ODCSLESMTPPASSWORD() { return "ODCSLESMTPPASSWORD"_sym; }
        static const ::rt::Symbol& ODCMEMAILBROWSER() { return "ODCMEMAILBROWSER"_sym; }
        static const ::rt::Symbol& ODCMSMSBROWSER() { return "ODCMSMSBROWSER"_sym; }
        static const ::rt::Symbol& OCCPBEMAIL() { return "OCCPBEMAIL"_sym; }
        static const ::rt::Symbol& OCCPBSMS() { return "OCCPBSMS"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& ODCSMTPUSERNAMEFT() { return "ODCSMTPUSERNAMEFT"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT7() { return "ODCFIXEDTEXT7"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT5() { return "ODCFIXEDTEXT5"_sym; }
        static const ::rt::Symbol& ODCSMTPPASSWORDFT() { return "ODCSMTPPASSWORDFT"_sym; }
        static const ::rt::Symbol& OCCPBDESELECTALL() { return "OCCPBDESELECTALL"_sym; }
        static const ::rt::Symbol& OCCPBINVERTALL() { return "OCCPBINVERTALL"_sym; }
        static const ::rt::Symbol& OCCPBSELECTALL() { return "OCCPBSELECTALL"_sym; }
        static const ::rt::Symbol& OCCPBSELECT() { return "OCCPBSELECT"_sym; }
        static const ::rt::Symbol& OCCPBSELECT1() { return "OCCPBSELECT1"_sym; }
        static const ::rt::Symbol& OCCPBSELECTALL1() { return "OCCPBSELECTALL1"_sym; }
        static const ::rt::Symbol& OCCPBINVERTALL1() { return "OCCPBINVERTALL1"_sym; }
        static const ::rt::Symbol& OCCPBDESELECTALL1() { return "OCCPBDESELECTALL1"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::SENDMAILSERVER> : ::names::SENDMAILSERVER {};
template <>
struct rt::ClassNames<::SENDSMSSERVER> : ::names::SENDSMSSERVER {};
template <>
struct rt::ClassNames<::SENDMAILSMSWIN> : ::names::SENDMAILSMSWIN {};

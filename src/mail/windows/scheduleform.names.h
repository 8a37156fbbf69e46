// Written by cmake/declared_classes.py from src/mail/windows/scheduleform.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class MAILSCHEDULAR;
class MAILSCHEDULARBROWSER;

namespace names {

// MAILSCHEDULAR: its members, its controls.
struct MAILSCHEDULAR {
    struct Msg {
        static const ::rt::Symbol& APARTYARR() { return "APARTYARR"_sym; }
        static const ::rt::Symbol& APARTYRNGARR() { return "APARTYRNGARR"_sym; }
        static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
        static const ::rt::Symbol& PBLIST() { return "PBLIST"_sym; }
        static const ::rt::Symbol& PBMAILSETUP() { return "PBMAILSETUP"_sym; }
        static const ::rt::Symbol& PBSMSSETUP() { return "PBSMSSETUP"_sym; }
        static const ::rt::Symbol& UPDATEINMAILLINK() { return "UPDATEINMAILLINK"_sym; }
        static const ::rt::Symbol& SALESINVOICEFORMAT() { return "SALESINVOICEFORMAT"_sym; }
        static const ::rt::Symbol& PURCHASEORDERFORMAT() { return "PURCHASEORDERFORMAT"_sym; }
        static const ::rt::Symbol& REPORTFORMAT() { return "REPORTFORMAT"_sym; }
        static const ::rt::Symbol& BIRTHDAYMESSAGE() { return "BIRTHDAYMESSAGE"_sym; }
        static const ::rt::Symbol& ANNIVERSARYMESSAGE() { return "ANNIVERSARYMESSAGE"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCGROUP1() { return "ODCGROUP1"_sym; }
        static const ::rt::Symbol& OCCOPTEMAIL() { return "OCCOPTEMAIL"_sym; }
        static const ::rt::Symbol& OCCOPTSMS() { return "OCCOPTSMS"_sym; }
        static const ::rt::Symbol& ODCGROUP3() { return "ODCGROUP3"_sym; }
        static const ::rt::Symbol& OCCOPTBIRTHDAY() { return "OCCOPTBIRTHDAY"_sym; }
        static const ::rt::Symbol& OCCOPTANNIVERSARY() { return "OCCOPTANNIVERSARY"_sym; }
        static const ::rt::Symbol& OCCOPTTRANSACTIONS() { return "OCCOPTTRANSACTIONS"_sym; }
        static const ::rt::Symbol& OCCOPTREPORTS() { return "OCCOPTREPORTS"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT1() { return "ODCFIXEDTEXT1"_sym; }
        static const ::rt::Symbol& ODCMTRANSACTION() { return "ODCMTRANSACTION"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT6() { return "ODCFIXEDTEXT6"_sym; }
        static const ::rt::Symbol& ODCMREPORT() { return "ODCMREPORT"_sym; }
        static const ::rt::Symbol& ODCGROUP4() { return "ODCGROUP4"_sym; }
        static const ::rt::Symbol& OCCOPTEVERYDAY() { return "OCCOPTEVERYDAY"_sym; }
        static const ::rt::Symbol& OCCOPTONTHISDAY() { return "OCCOPTONTHISDAY"_sym; }
        static const ::rt::Symbol& OCCOPTONTHISDATE() { return "OCCOPTONTHISDATE"_sym; }
        static const ::rt::Symbol& ODCMDAYNAME() { return "ODCMDAYNAME"_sym; }
        static const ::rt::Symbol& ODCMDAY() { return "ODCMDAY"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT2() { return "ODCFIXEDTEXT2"_sym; }
        static const ::rt::Symbol& ODCMFROMDAY() { return "ODCMFROMDAY"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT3() { return "ODCFIXEDTEXT3"_sym; }
        static const ::rt::Symbol& ODCMTODAY() { return "ODCMTODAY"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT4() { return "ODCFIXEDTEXT4"_sym; }
        static const ::rt::Symbol& ODCMSENDTO() { return "ODCMSENDTO"_sym; }
        static const ::rt::Symbol& ODCGROUP5() { return "ODCGROUP5"_sym; }
        static const ::rt::Symbol& OCCOPTALL() { return "OCCOPTALL"_sym; }
        static const ::rt::Symbol& OCCOPTSELECTED() { return "OCCOPTSELECTED"_sym; }
        static const ::rt::Symbol& OCCPBLIST() { return "OCCPBLIST"_sym; }
        static const ::rt::Symbol& OCCPBMAILSETUP() { return "OCCPBMAILSETUP"_sym; }
        static const ::rt::Symbol& OCCPBSMSSETUP() { return "OCCPBSMSSETUP"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT5() { return "ODCFIXEDTEXT5"_sym; }
        static const ::rt::Symbol& ODCMMESSAGE() { return "ODCMMESSAGE"_sym; }
        static const ::rt::Symbol& ODCMENTRYNO() { return "ODCMENTRYNO"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// MAILSCHEDULARBROWSER: its members.
struct MAILSCHEDULARBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& COPYMAILSCH() { return "COPYMAILSCH"_sym; }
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
struct rt::ClassNames<::MAILSCHEDULAR> : ::names::MAILSCHEDULAR {};
template <>
struct rt::ClassNames<::MAILSCHEDULARBROWSER> : ::names::MAILSCHEDULARBROWSER {};

// Written by cmake/declared_classes.py from src/mail/windows/msgwin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class MAILMESSAGEWIN;

namespace names {

// MAILMESSAGEWIN: its members, its controls.
struct MAILMESSAGEWIN {
    struct Msg {
        static const ::rt::Symbol& FORMID() { return "FORMID"_sym; }
        static const ::rt::Symbol& TOMAIL() { return "TOMAIL"_sym; }
        static const ::rt::Symbol& MPARTY() { return "MPARTY"_sym; }
        static const ::rt::Symbol& MPARTYNAME() { return "MPARTYNAME"_sym; }
        static const ::rt::Symbol& INVOICENO() { return "INVOICENO"_sym; }
        static const ::rt::Symbol& INVOICEDATE() { return "INVOICEDATE"_sym; }
        static const ::rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
        static const ::rt::Symbol& DUEDATE() { return "DUEDATE"_sym; }
        static const ::rt::Symbol& MMOBILENO() { return "MMOBILENO"_sym; }
        static const ::rt::Symbol& MSUBJECT() { return "MSUBJECT"_sym; }
        static const ::rt::Symbol& MLRNO() { return "MLRNO"_sym; }
        static const ::rt::Symbol& MLRDATE() { return "MLRDATE"_sym; }
        static const ::rt::Symbol& MTRANS() { return "MTRANS"_sym; }
        static const ::rt::Symbol& MCASES() { return "MCASES"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBSEND() { return "PBSEND"_sym; }
        static const ::rt::Symbol& PBDONOTSEND() { return "PBDONOTSEND"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMFROM() { return "ODCMFROM"_sym; }
        static const ::rt::Symbol& ODCMTO() { return "ODCMTO"_sym; }
        static const ::rt::Symbol& ODCMMOBILE() { return "ODCMMOBILE"_sym; }
        static const ::rt::Symbol& ODCMSMSMESSAGE() { return "ODCMSMSMESSAGE"_sym; }
        static const ::rt::Symbol& ODCMEMAILMESSAGE() { return "ODCMEMAILMESSAGE"_sym; }
        static const ::rt::Symbol& ODCCHKATTACH() { return "ODCCHKATTACH"_sym; }
        static const ::rt::Symbol& ODCCHKEMAIL() { return "ODCCHKEMAIL"_sym; }
        static const ::rt::Symbol& ODCCHKSMS() { return "ODCCHKSMS"_sym; }
        static const ::rt::Symbol& OCCPBSEND() { return "OCCPBSEND"_sym; }
        static const ::rt::Symbol& OCCPBDONOTSEND() { return "OCCPBDONOTSEND"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT5() { return "ODCFIXEDTEXT5"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT6() { return "ODCFIXEDTEXT6"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT7() { return "ODCFIXEDTEXT7"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT8() { return "ODCFIXEDTEXT8"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT9() { return "ODCFIXEDTEXT9"_sym; }
        static const ::rt::Symbol& ODCMATTACH() { return "ODCMATTACH"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::MAILMESSAGEWIN> : ::names::MAILMESSAGEWIN {};

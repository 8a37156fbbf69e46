// Written by cmake/declared_classes.py from src/mail/tables.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class MAILSCH;
class MRWLMAIL;
class MRWLSMS;
class MAILLINK;

namespace names {

// MAILSCH: its members, its fields, its orders (Tag).
struct MAILSCH {
    struct Msg {
        static const ::rt::Symbol& TRANS() { return "TRANS"_sym; }
        static const ::rt::Symbol& EMAIL() { return "EMAIL"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& ENTRYNO() { return "ENTRYNO"_sym; }
        static const ::rt::Symbol& MAILFLAG() { return "MAILFLAG"_sym; }
        static const ::rt::Symbol& TRANFLAG() { return "TRANFLAG"_sym; }
        static const ::rt::Symbol& UPDATEDT() { return "UPDATEDT"_sym; }
        static const ::rt::Symbol& REPOPT() { return "REPOPT"_sym; }
        static const ::rt::Symbol& REPDAYNAME() { return "REPDAYNAME"_sym; }
        static const ::rt::Symbol& REPDAY() { return "REPDAY"_sym; }
        static const ::rt::Symbol& TRANID() { return "TRANID"_sym; }
        static const ::rt::Symbol& TRANNAME() { return "TRANNAME"_sym; }
        static const ::rt::Symbol& FROMDAY() { return "FROMDAY"_sym; }
        static const ::rt::Symbol& TODAY() { return "TODAY"_sym; }
        static const ::rt::Symbol& SENDTO() { return "SENDTO"_sym; }
        static const ::rt::Symbol& SENDTOLIST() { return "SENDTOLIST"_sym; }
        static const ::rt::Symbol& MESSAGE() { return "MESSAGE"_sym; }
    };

    struct Tag {
        static ::rt::Value MSC_NO() { return ::rt::Value("MSC_NO"); }
        static ::rt::Value MSC_TRID() { return ::rt::Value("MSC_TRID"); }
        static ::rt::Value MSC_TFLG() { return ::rt::Value("MSC_TFLG"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// MRWLMAIL: its fields, its orders (Tag).
struct MRWLMAIL {
    struct Fld {
        static const ::rt::Symbol& ENTRYNO() { return "ENTRYNO"_sym; }
        static const ::rt::Symbol& SUBJECT() { return "SUBJECT"_sym; }
        static const ::rt::Symbol& RECEIVER() { return "RECEIVER"_sym; }
        static const ::rt::Symbol& MRWLDT() { return "MRWLDT"_sym; }
        static const ::rt::Symbol& BCC() { return "BCC"_sym; }
        static const ::rt::Symbol& CC() { return "CC"_sym; }
        static const ::rt::Symbol& MESSAGE() { return "MESSAGE"_sym; }
        static const ::rt::Symbol& ATTACH() { return "ATTACH"_sym; }
        static const ::rt::Symbol& SENT() { return "SENT"_sym; }
        static const ::rt::Symbol& ENTRYDT() { return "ENTRYDT"_sym; }
        static const ::rt::Symbol& CANCEL() { return "CANCEL"_sym; }
    };

    struct Tag {
        static ::rt::Value SM_NO() { return ::rt::Value("SM_NO"); }
        static ::rt::Value SM_DT() { return ::rt::Value("SM_DT"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// MRWLSMS: its fields, its orders (Tag).
struct MRWLSMS {
    struct Fld {
        static const ::rt::Symbol& ENTRYNO() { return "ENTRYNO"_sym; }
        static const ::rt::Symbol& MOBILE() { return "MOBILE"_sym; }
        static const ::rt::Symbol& MRWLDT() { return "MRWLDT"_sym; }
        static const ::rt::Symbol& MESSAGE() { return "MESSAGE"_sym; }
        static const ::rt::Symbol& SENT() { return "SENT"_sym; }
        static const ::rt::Symbol& ENTRYDT() { return "ENTRYDT"_sym; }
        static const ::rt::Symbol& CANCEL() { return "CANCEL"_sym; }
    };

    struct Tag {
        static ::rt::Value SS_NO() { return ::rt::Value("SS_NO"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// MAILLINK: its fields, its orders (Tag).
struct MAILLINK {
    struct Fld {
        static const ::rt::Symbol& ENTRYNO() { return "ENTRYNO"_sym; }
        static const ::rt::Symbol& SENDTO() { return "SENDTO"_sym; }
        static const ::rt::Symbol& ACISNO() { return "ACISNO"_sym; }
    };

    struct Tag {
        static ::rt::Value ML_NO() { return ::rt::Value("ML_NO"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::MAILSCH> : ::names::MAILSCH {};
template <>
struct rt::ClassNames<::MRWLMAIL> : ::names::MRWLMAIL {};
template <>
struct rt::ClassNames<::MRWLSMS> : ::names::MRWLSMS {};
template <>
struct rt::ClassNames<::MAILLINK> : ::names::MAILLINK {};

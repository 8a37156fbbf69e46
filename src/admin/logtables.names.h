// Written by cmake/declared_classes.py from src/admin/logtables.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class LOGDTL;
class LOGHIS;
class GLBMSG;

namespace names {

// LOGDTL: its members, its fields, its orders (Tag).
struct LOGDTL {
    struct Msg {
        static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& LOGID() { return "LOGID"_sym; }
        static const ::rt::Symbol& USERID() { return "USERID"_sym; }
        static const ::rt::Symbol& LOGINDATE() { return "LOGINDATE"_sym; }
        static const ::rt::Symbol& LOGINTIME() { return "LOGINTIME"_sym; }
        static const ::rt::Symbol& LOGOFFDATE() { return "LOGOFFDATE"_sym; }
        static const ::rt::Symbol& LOGOFFTIME() { return "LOGOFFTIME"_sym; }
        static const ::rt::Symbol& LOGMACHID() { return "LOGMACHID"_sym; }
        static const ::rt::Symbol& LOGSTATUS() { return "LOGSTATUS"_sym; }
        static const ::rt::Symbol& LASTUPDDT() { return "LASTUPDDT"_sym; }
        static const ::rt::Symbol& LASTUPDTM() { return "LASTUPDTM"_sym; }
    };

    struct Tag {
        static ::rt::Value LG_ID() { return ::rt::Value("LG_ID"); }
        static ::rt::Value LG_UR() { return ::rt::Value("LG_UR"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// LOGHIS: its members, its fields, its orders (Tag).
struct LOGHIS {
    struct Msg {
        static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& LOGID() { return "LOGID"_sym; }
        static const ::rt::Symbol& USERID() { return "USERID"_sym; }
        static const ::rt::Symbol& LOGINDATE() { return "LOGINDATE"_sym; }
        static const ::rt::Symbol& LOGINTIME() { return "LOGINTIME"_sym; }
        static const ::rt::Symbol& LOGOFFDATE() { return "LOGOFFDATE"_sym; }
        static const ::rt::Symbol& LOGOFFTIME() { return "LOGOFFTIME"_sym; }
        static const ::rt::Symbol& LOGMACHID() { return "LOGMACHID"_sym; }
    };

    struct Tag {
        static ::rt::Value LH_ID() { return ::rt::Value("LH_ID"); }
        static ::rt::Value LH_UR() { return ::rt::Value("LH_UR"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// GLBMSG: its members, its fields, its orders (Tag).
struct GLBMSG {
    struct Msg {
        static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& MESSAGE() { return "MESSAGE"_sym; }
        static const ::rt::Symbol& SENDERURID() { return "SENDERURID"_sym; }
        static const ::rt::Symbol& RECDURID() { return "RECDURID"_sym; }
        static const ::rt::Symbol& RECDMACHID() { return "RECDMACHID"_sym; }
        static const ::rt::Symbol& MSGSTATUS() { return "MSGSTATUS"_sym; }
    };

    struct Tag {
        static ::rt::Value GL_URID() { return ::rt::Value("GL_URID"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::LOGDTL> : ::names::LOGDTL {};
template <>
struct rt::ClassNames<::LOGHIS> : ::names::LOGHIS {};
template <>
struct rt::ClassNames<::GLBMSG> : ::names::GLBMSG {};

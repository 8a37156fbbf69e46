// Written by cmake/declared_classes.py from src/admin/logtables.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/logtables.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// LOGDTL: its members, its fields, its orders (Tag).
struct LOGDTL::Msg {
    static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
};

struct LOGDTL::Fld {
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

struct LOGDTL::Tag {
    static ::rt::Value LG_ID() { return ::rt::Value("LG_ID"); }
    static ::rt::Value LG_UR() { return ::rt::Value("LG_UR"); }
};

// LOGHIS: its members, its fields, its orders (Tag).
struct LOGHIS::Msg {
    static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
};

struct LOGHIS::Fld {
    static const ::rt::Symbol& LOGID() { return "LOGID"_sym; }
    static const ::rt::Symbol& USERID() { return "USERID"_sym; }
    static const ::rt::Symbol& LOGINDATE() { return "LOGINDATE"_sym; }
    static const ::rt::Symbol& LOGINTIME() { return "LOGINTIME"_sym; }
    static const ::rt::Symbol& LOGOFFDATE() { return "LOGOFFDATE"_sym; }
    static const ::rt::Symbol& LOGOFFTIME() { return "LOGOFFTIME"_sym; }
    static const ::rt::Symbol& LOGMACHID() { return "LOGMACHID"_sym; }
};

struct LOGHIS::Tag {
    static ::rt::Value LH_ID() { return ::rt::Value("LH_ID"); }
    static ::rt::Value LH_UR() { return ::rt::Value("LH_UR"); }
};

// GLBMSG: its members, its fields, its orders (Tag).
struct GLBMSG::Msg {
    static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
};

struct GLBMSG::Fld {
    static const ::rt::Symbol& MESSAGE() { return "MESSAGE"_sym; }
    static const ::rt::Symbol& SENDERURID() { return "SENDERURID"_sym; }
    static const ::rt::Symbol& RECDURID() { return "RECDURID"_sym; }
    static const ::rt::Symbol& RECDMACHID() { return "RECDMACHID"_sym; }
    static const ::rt::Symbol& MSGSTATUS() { return "MSGSTATUS"_sym; }
};

struct GLBMSG::Tag {
    static ::rt::Value GL_URID() { return ::rt::Value("GL_URID"); }
};

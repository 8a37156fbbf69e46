// Written by cmake/declared_classes.py from src/admin/logtables.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/logtables.h"
#include "platform/runtime/symbol.h"

// LOGDTL: its members, its fields.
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

// LOGHIS: its members, its fields.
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

// GLBMSG: its members, its fields.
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

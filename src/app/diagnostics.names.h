// Written by cmake/declared_classes.py from src/app/diagnostics.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "app/diagnostics.h"
#include "platform/runtime/symbol.h"

// WINDLLVERSION: its members.
struct WINDLLVERSION::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& CDLLNAME() { return "CDLLNAME"_sym; }
    static const ::rt::Symbol& MAJORVERSION() { return "MAJORVERSION"_sym; }
    static const ::rt::Symbol& MINORVERSION() { return "MINORVERSION"_sym; }
    static const ::rt::Symbol& BUILD() { return "BUILD"_sym; }
    static const ::rt::Symbol& PLATFORMID() { return "PLATFORMID"_sym; }
    static const ::rt::Symbol& DLL() { return "DLL"_sym; }
    static const ::rt::Symbol& ISWINNT() { return "ISWINNT"_sym; }
};

// LOGFILE: its members.
struct LOGFILE::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& LOGPATH() { return "LOGPATH"_sym; }
    static const ::rt::Symbol& DEBUGMSG() { return "DEBUGMSG"_sym; }
    static const ::rt::Symbol& FNAME() { return "FNAME"_sym; }
    static const ::rt::Symbol& BACKUPNAME() { return "BACKUPNAME"_sym; }
    static const ::rt::Symbol& LOG2FILE() { return "LOG2FILE"_sym; }
    static const ::rt::Symbol& APPEND() { return "APPEND"_sym; }
    static const ::rt::Symbol& SERVERPATH() { return "SERVERPATH"_sym; }
};

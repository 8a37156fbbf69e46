// Written by cmake/declared_classes.py from src/app/diagnostics.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class WINDLLVERSION;
class LOGFILE;

namespace names {

// WINDLLVERSION: its members.
struct WINDLLVERSION {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& CDLLNAME() { return "CDLLNAME"_sym; }
        static const ::rt::Symbol& MAJORVERSION() { return "MAJORVERSION"_sym; }
        static const ::rt::Symbol& MINORVERSION() { return "MINORVERSION"_sym; }
        static const ::rt::Symbol& BUILD() { return "BUILD"_sym; }
        static const ::rt::Symbol& PLATFORMID() { return "PLATFORMID"_sym; }
        static const ::rt::Symbol& DLL() { return "DLL"_sym; }
        static const ::rt::Symbol& ISWINNT() { return "ISWINNT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// LOGFILE: its members.
struct LOGFILE {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& LOGPATH() { return "LOGPATH"_sym; }
        static const ::rt::Symbol& DEBUGMSG() { return "DEBUGMSG"_sym; }
        static const ::rt::Symbol& FNAME() { return "FNAME"_sym; }
        static const ::rt::Symbol& BACKUPNAME() { return "BACKUPNAME"_sym; }
        static const ::rt::Symbol& LOG2FILE() { return "LOG2FILE"_sym; }
        static const ::rt::Symbol& APPEND() { return "APPEND"_sym; }
        static const ::rt::Symbol& SERVERPATH() { return "SERVERPATH"_sym; }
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
struct rt::ClassNames<::WINDLLVERSION> : ::names::WINDLLVERSION {};
template <>
struct rt::ClassNames<::LOGFILE> : ::names::LOGFILE {};

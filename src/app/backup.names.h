// Written by cmake/declared_classes.py from src/app/backup.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class BACKUPDATA;
class BACKUPDATAATSTART;

namespace names {

// BACKUPDATA: its members.
struct BACKUPDATA {
    struct Msg {
        static const ::rt::Symbol& PATH() { return "PATH"_sym; }
        static const ::rt::Symbol& DRIVEL() { return "DRIVEL"_sym; }
        static const ::rt::Symbol& MCOMPANY() { return "MCOMPANY"_sym; }
        static const ::rt::Symbol& MDATADIR() { return "MDATADIR"_sym; }
        static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
        static const ::rt::Symbol& OOWNER() { return "OOWNER"_sym; }
        static const ::rt::Symbol& BACKUP() { return "BACKUP"_sym; }
        static const ::rt::Symbol& CFILENAME() { return "CFILENAME"_sym; }
        static const ::rt::Symbol& CEXT() { return "CEXT"_sym; }
        static const ::rt::Symbol& MSTATION() { return "MSTATION"_sym; }
        static const ::rt::Symbol& MMONTH() { return "MMONTH"_sym; }
        static const ::rt::Symbol& MDATE() { return "MDATE"_sym; }
        static const ::rt::Symbol& LALLDRIVES() { return "LALLDRIVES"_sym; }
        static const ::rt::Symbol& LASKMNTH() { return "LASKMNTH"_sym; }
        static const ::rt::Symbol& ASKCOMPANY() { return "ASKCOMPANY"_sym; }
        static const ::rt::Symbol& BACKUPOK() { return "BACKUPOK"_sym; }
        static const ::rt::Symbol& BACKUPAPP() { return "BACKUPAPP"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& LISTBOXSELECT() { return "LISTBOXSELECT"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MCOMPANY() { return "TBSLEVALID_MCOMPANY"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& RUN() { return "RUN"_sym; }
        static const ::rt::Symbol& DIRECTHDBACKUP() { return "DIRECTHDBACKUP"_sym; }
        static const ::rt::Symbol& RUN7ZIP() { return "RUN7ZIP"_sym; }
        static const ::rt::Symbol& RUNNTBACKUP() { return "RUNNTBACKUP"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// BACKUPDATAATSTART: its members, its controls.
struct BACKUPDATAATSTART {
    struct Msg {
        static const ::rt::Symbol& LBACKUP() { return "LBACKUP"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBYES() { return "PBYES"_sym; }
        static const ::rt::Symbol& PBNO() { return "PBNO"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& YESOPTION() { return "YESOPTION"_sym; }
        static const ::rt::Symbol& NOOPTION() { return "NOOPTION"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& OCCTXTPATH() { return "OCCTXTPATH"_sym; }
        static const ::rt::Symbol& ODCMPATH() { return "ODCMPATH"_sym; }
        static const ::rt::Symbol& OCCPBYES() { return "OCCPBYES"_sym; }
        static const ::rt::Symbol& OCCPBNO() { return "OCCPBNO"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::BACKUPDATA> : ::names::BACKUPDATA {};
template <>
struct rt::ClassNames<::BACKUPDATAATSTART> : ::names::BACKUPDATAATSTART {};

// Written by cmake/declared_classes.py from src/app/restore.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "app/restore.h"
#include "platform/runtime/symbol.h"

// RESTOREDATA: its members.
struct RESTOREDATA::Msg {
    static const ::rt::Symbol& MBACKUPFILE() { return "MBACKUPFILE"_sym; }
    static const ::rt::Symbol& MDATE() { return "MDATE"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& GETFILENAMES() { return "GETFILENAMES"_sym; }
    static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
    static const ::rt::Symbol& RUN() { return "RUN"_sym; }
    static const ::rt::Symbol& GETFILES() { return "GETFILES"_sym; }
    static const ::rt::Symbol& AFILENAMES() { return "AFILENAMES"_sym; }
};

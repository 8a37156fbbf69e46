// Written by cmake/declared_classes.py from src/core/filesystem.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "core/filesystem.h"
#include "platform/runtime/symbol.h"

// TBFILESYSTEM: its members.
struct TBFILESYSTEM::Msg {
    static const ::rt::Symbol& AFILELIST() { return "AFILELIST"_sym; }
    static const ::rt::Symbol& LREPFLAG() { return "LREPFLAG"_sym; }
    static const ::rt::Symbol& OSCROLLBARPROCESS() { return "OSCROLLBARPROCESS"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& RUN() { return "RUN"_sym; }
    static const ::rt::Symbol& FILELIST() { return "FILELIST"_sym; }
    static const ::rt::Symbol& FILELISTOFKESTRUNE() { return "FILELISTOFKESTRUNE"_sym; }
    static const ::rt::Symbol& FILELISTOFBRASK() { return "FILELISTOFBRASK"_sym; }
    static const ::rt::Symbol& FILELISTOFACCOUNT() { return "FILELISTOFACCOUNT"_sym; }
    static const ::rt::Symbol& FILELISTOFWINSYSTEM() { return "FILELISTOFWINSYSTEM"_sym; }
    static const ::rt::Symbol& FILELISTOFUTILITY() { return "FILELISTOFUTILITY"_sym; }
    static const ::rt::Symbol& FILELISTOFPA() { return "FILELISTOFPA"_sym; }
};

// Written by cmake/declared_classes.py from src/core/filesystem.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class TBFILESYSTEM;

namespace names {

// TBFILESYSTEM: its members.
struct TBFILESYSTEM {
    struct Msg {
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

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::TBFILESYSTEM> : ::names::TBFILESYSTEM {};

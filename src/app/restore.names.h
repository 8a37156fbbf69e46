// Written by cmake/declared_classes.py from src/app/restore.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class RESTOREDATA;

namespace names {

// RESTOREDATA: its members.
struct RESTOREDATA {
    struct Msg {
        static const ::rt::Symbol& MBACKUPFILE() { return "MBACKUPFILE"_sym; }
        static const ::rt::Symbol& MDATE() { return "MDATE"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& GETFILENAMES() { return "GETFILENAMES"_sym; }
        static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
        static const ::rt::Symbol& RUN() { return "RUN"_sym; }
        static const ::rt::Symbol& GETFILES() { return "GETFILES"_sym; }
        static const ::rt::Symbol& AFILENAMES() { return "AFILENAMES"_sym; }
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
struct rt::ClassNames<::RESTOREDATA> : ::names::RESTOREDATA {};

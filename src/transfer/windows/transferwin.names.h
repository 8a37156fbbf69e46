// Written by cmake/declared_classes.py from src/transfer/windows/transferwin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class TRANSFERFILESSEP;

namespace names {

// TRANSFERFILESSEP: its members.
struct TRANSFERFILESSEP {
    struct Msg {
        static const ::rt::Symbol& PATH() { return "PATH"_sym; }
        static const ::rt::Symbol& DRIVEL() { return "DRIVEL"_sym; }
        static const ::rt::Symbol& MTRANDATE() { return "MTRANDATE"_sym; }
        static const ::rt::Symbol& MSTKCODE() { return "MSTKCODE"_sym; }
        static const ::rt::Symbol& LSALEFLAG() { return "LSALEFLAG"_sym; }
        static const ::rt::Symbol& LPURCHASEFLAG() { return "LPURCHASEFLAG"_sym; }
        static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
        static const ::rt::Symbol& CFILEPATH() { return "CFILEPATH"_sym; }
        static const ::rt::Symbol& MPACKAGE() { return "MPACKAGE"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& LISTBOXSELECT() { return "LISTBOXSELECT"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& RUN() { return "RUN"_sym; }
        static const ::rt::Symbol& CHECK_DRIVE() { return "CHECK_DRIVE"_sym; }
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
struct rt::ClassNames<::TRANSFERFILESSEP> : ::names::TRANSFERFILESSEP {};

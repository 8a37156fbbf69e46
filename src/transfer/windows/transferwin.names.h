// Written by cmake/declared_classes.py from src/transfer/windows/transferwin.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "transfer/windows/transferwin.h"

// TRANSFERFILESSEP: its members.
struct TRANSFERFILESSEP::Msg {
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

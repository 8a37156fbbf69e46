// Written by cmake/declared_classes.py from src/exchange/windows/updatecode.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/updatecode.h"
#include "platform/runtime/symbol.h"

// UPDATECODEACLIST: its fields.
struct UPDATECODEACLIST::Fld {
    static const ::rt::Symbol& ACISNO() { return "ACISNO"_sym; }
    static const ::rt::Symbol& ACNAME() { return "ACNAME"_sym; }
    static const ::rt::Symbol& BRCODE() { return "BRCODE"_sym; }
    static const ::rt::Symbol& SCISNO() { return "SCISNO"_sym; }
    static const ::rt::Symbol& NEWACISNO() { return "NEWACISNO"_sym; }
    static const ::rt::Symbol& NEWSCISNO() { return "NEWSCISNO"_sym; }
};

// UPDATECODETXLIST: its fields.
struct UPDATECODETXLIST::Fld {
    static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
    static const ::rt::Symbol& BRCODE() { return "BRCODE"_sym; }
    static const ::rt::Symbol& NEWTXCD() { return "NEWTXCD"_sym; }
    static const ::rt::Symbol& DATADIR() { return "DATADIR"_sym; }
};

// UPDATECODE: its members, its controls.
struct UPDATECODE::Msg {
    static const ::rt::Symbol& AACARRAY() { return "AACARRAY"_sym; }
    static const ::rt::Symbol& ATXARRAY() { return "ATXARRAY"_sym; }
    static const ::rt::Symbol& OACARRSERVER() { return "OACARRSERVER"_sym; }
    static const ::rt::Symbol& OTXARRSERVER() { return "OTXARRSERVER"_sym; }
    static const ::rt::Symbol& LACFLAG() { return "LACFLAG"_sym; }
    static const ::rt::Symbol& LTXFLAG() { return "LTXFLAG"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    static const ::rt::Symbol& UPDATEACCOUNT() { return "UPDATEACCOUNT"_sym; }
    static const ::rt::Symbol& UPDATETAX() { return "UPDATETAX"_sym; }
};

struct UPDATECODE::Ctl {
    static const ::rt::Symbol& ODCACBROWSER() { return "ODCACBROWSER"_sym; }
    static const ::rt::Symbol& ODCTXBROWSER() { return "ODCTXBROWSER"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
};

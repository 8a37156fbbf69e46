// Written by cmake/declared_classes.py from src/formats/windows/accformatlist.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "formats/windows/accformatlist.h"
#include "platform/runtime/symbol.h"

// FORMATDESCBROWSERAC: its members.
struct FORMATDESCBROWSERAC::Msg {
    static const ::rt::Symbol& FORMATDESCWINDOW() { return "FORMATDESCWINDOW"_sym; }
    static const ::rt::Symbol& FORMATEDITWINDOW() { return "FORMATEDITWINDOW"_sym; }
    static const ::rt::Symbol& MCAPTION() { return "MCAPTION"_sym; }
    static const ::rt::Symbol& MPATH() { return "MPATH"_sym; }
    static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
    static const ::rt::Symbol& MFILENAME() { return "MFILENAME"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    static const ::rt::Symbol& CHANGEWINDOW() { return "CHANGEWINDOW"_sym; }
    static const ::rt::Symbol& EDITFORMAT() { return "EDITFORMAT"_sym; }
    static const ::rt::Symbol& DEFAULTFMT() { return "DEFAULTFMT"_sym; }
    static const ::rt::Symbol& COPYFORMAT() { return "COPYFORMAT"_sym; }
    static const ::rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
    static const ::rt::Symbol& GETFMTBLOCKSAC() { return "GETFMTBLOCKSAC"_sym; }
};

// EFORMATDESCACSLE: its members.
struct EFORMATDESCACSLE::Msg {
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
};

// IMPORTFORMATAC: its members.
struct IMPORTFORMATAC::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

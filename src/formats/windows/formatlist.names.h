// Written by cmake/declared_classes.py from src/formats/windows/formatlist.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "formats/windows/formatlist.h"
#include "platform/runtime/symbol.h"

// FORMATDESCBROWSER: its members.
struct FORMATDESCBROWSER::Msg {
    static const ::rt::Symbol& FORMATDESCWINDOW() { return "FORMATDESCWINDOW"_sym; }
    static const ::rt::Symbol& FORMATEDITWINDOW() { return "FORMATEDITWINDOW"_sym; }
    static const ::rt::Symbol& MCAPTION() { return "MCAPTION"_sym; }
    static const ::rt::Symbol& MPATH() { return "MPATH"_sym; }
    static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
    static const ::rt::Symbol& MFILENAME() { return "MFILENAME"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    static const ::rt::Symbol& CHANGEWINDOW() { return "CHANGEWINDOW"_sym; }
    static const ::rt::Symbol& EDITFORMAT() { return "EDITFORMAT"_sym; }
    static const ::rt::Symbol& DEFAULTFMT() { return "DEFAULTFMT"_sym; }
    static const ::rt::Symbol& COPYFORMAT() { return "COPYFORMAT"_sym; }
    static const ::rt::Symbol& VARLIST() { return "VARLIST"_sym; }
    static const ::rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
};

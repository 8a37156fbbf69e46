// Written by cmake/declared_classes.py from src/exchange/windows/mailing/labelsprint.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/mailing/labelsprint.h"
#include "platform/runtime/symbol.h"

// CSQRYPRINT: its members.
struct CSQRYPRINT::Msg {
    static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
    static const ::rt::Symbol& DRAWWINDOW() { return "DRAWWINDOW"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& FILLLABELLIST() { return "FILLLABELLIST"_sym; }
    static const ::rt::Symbol& BUTTONCLICK() { return "BUTTONCLICK"_sym; }
    static const ::rt::Symbol& EDITFOCUSCHANGE() { return "EDITFOCUSCHANGE"_sym; }
    static const ::rt::Symbol& ENABLEDISABLECTRLS() { return "ENABLEDISABLECTRLS"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
};

// CSPRINT: its members.
struct CSPRINT::Msg {
    static const ::rt::Symbol& CATARRAY() { return "CATARRAY"_sym; }
    static const ::rt::Symbol& CATRNGARRAY() { return "CATRNGARRAY"_sym; }
    static const ::rt::Symbol& CSARRAY() { return "CSARRAY"_sym; }
    static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
    static const ::rt::Symbol& DRAWWINDOW() { return "DRAWWINDOW"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& PBCATEGORYLIST() { return "PBCATEGORYLIST"_sym; }
    static const ::rt::Symbol& PBCSLIST() { return "PBCSLIST"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
};

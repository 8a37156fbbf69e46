// Written by cmake/declared_classes.py from src/ui/framework/dialogwin.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/framework/dialogwin.h"

// TBDIALOGWINDOW: its members.
struct ui::TBDIALOGWINDOW::Msg {
    static const ::rt::Symbol& SYMESCKEYMETHOD() { return "SYMESCKEYMETHOD"_sym; }
    static const ::rt::Symbol& LCLOSINGDOWN() { return "LCLOSINGDOWN"_sym; }
    static const ::rt::Symbol& ENDDIALOG() { return "ENDDIALOG"_sym; }
    static const ::rt::Symbol& SHOWINCENTER() { return "SHOWINCENTER"_sym; }
    static const ::rt::Symbol& ENABLEBORDER() { return "ENABLEBORDER"_sym; }
    static const ::rt::Symbol& __DOVALIDATE() { return "__DOVALIDATE"_sym; }
    static const ::rt::Symbol& EDITFOCUSCHANGEISDISABLE() { return "EDITFOCUSCHANGEISDISABLE"_sym; }
    static const ::rt::Symbol& ENABLEMAXBOX() { return "ENABLEMAXBOX"_sym; }
    static const ::rt::Symbol& ENABLEMINBOX() { return "ENABLEMINBOX"_sym; }
    static const ::rt::Symbol& ENABLESYSTEMMENU() { return "ENABLESYSTEMMENU"_sym; }
    static const ::rt::Symbol& ISENABLED() { return "ISENABLED"_sym; }
    static const ::rt::Symbol& REMOVEKEYEVENTS() { return "REMOVEKEYEVENTS"_sym; }
    static const ::rt::Symbol& SETTABORDERAFTER() { return "SETTABORDERAFTER"_sym; }
    static const ::rt::Symbol& ABNORMALDESTROY() { return "ABNORMALDESTROY"_sym; }
};

// TBDATADIALOG: its members.
struct ui::TBDATADIALOG::Msg {
    static const ::rt::Symbol& ALLCONTROLS() { return "ALLCONTROLS"_sym; }
    static const ::rt::Symbol& ENABLEMAXBOX() { return "ENABLEMAXBOX"_sym; }
    static const ::rt::Symbol& ENABLEMINBOX() { return "ENABLEMINBOX"_sym; }
    static const ::rt::Symbol& ENABLESYSTEMMENU() { return "ENABLESYSTEMMENU"_sym; }
    static const ::rt::Symbol& ISENABLED() { return "ISENABLED"_sym; }
    static const ::rt::Symbol& REMOVEKEYEVENTS() { return "REMOVEKEYEVENTS"_sym; }
    static const ::rt::Symbol& SETTABORDERAFTER() { return "SETTABORDERAFTER"_sym; }
    static const ::rt::Symbol& ABNORMALDESTROY() { return "ABNORMALDESTROY"_sym; }
};

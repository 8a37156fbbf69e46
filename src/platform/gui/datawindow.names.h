// Written by cmake/declared_classes.py from src/platform/gui/datawindow.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/gui/datawindow.h"
#include "platform/runtime/symbol.h"

// FormSurface: its members.
struct gui::FormSurface::Msg {
    static const ::rt::Symbol& LASTFOCUS() { return "LASTFOCUS"_sym; }
    static const ::rt::Symbol& SETFOCUS() { return "SETFOCUS"_sym; }
};

// FormFrame: its members.
struct gui::FormFrame::Msg {
    static const ::rt::Symbol& ADDCONTROL() { return "ADDCONTROL"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& ALLOWSCROLL() { return "ALLOWSCROLL"_sym; }
    static const ::rt::Symbol& SURFACE() { return "SURFACE"_sym; }
    static const ::rt::Symbol& UPDATESCROLLPOS() { return "UPDATESCROLLPOS"_sym; }
};

// DATAWINDOW: its members.
struct gui::DATAWINDOW::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& HIDE() { return "HIDE"_sym; }
    static const ::rt::Symbol& USE() { return "USE"_sym; }
    static const ::rt::Symbol& SETMODAL() { return "SETMODAL"_sym; }
    static const ::rt::Symbol& LOADUNLOADDATA() { return "LOADUNLOADDATA"_sym; }
    static const ::rt::Symbol& DATAAWARE() { return "DATAAWARE"_sym; }
    static const ::rt::Symbol& __SETUPDATACONTROL() { return "__SETUPDATACONTROL"_sym; }
    static const ::rt::Symbol& __SETUPNONDATACONTROL() { return "__SETUPNONDATACONTROL"_sym; }
    static const ::rt::Symbol& __DATADIALOGMODE() { return "__DATADIALOGMODE"_sym; }
    static const ::rt::Symbol& FORMFRAME() { return "FORMFRAME"_sym; }
    static const ::rt::Symbol& SURFACE() { return "SURFACE"_sym; }
    static const ::rt::Symbol& SERVER() { return "SERVER"_sym; }
    static const ::rt::Symbol& RADIOGROUPS() { return "RADIOGROUPS"_sym; }
    static const ::rt::Symbol& DATACONTROLS() { return "DATACONTROLS"_sym; }
    static const ::rt::Symbol& CURRENTCONTROL() { return "CURRENTCONTROL"_sym; }
    static const ::rt::Symbol& PREVENTAUTOLAYOUT() { return "PREVENTAUTOLAYOUT"_sym; }
    static const ::rt::Symbol& ISDATADIALOG() { return "ISDATADIALOG"_sym; }
};

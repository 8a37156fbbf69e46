// Written by cmake/declared_classes.py from src/formats/print/windows/fmtwindows.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "formats/print/windows/fmtwindows.h"
#include "platform/runtime/symbol.h"

// FMTREPORTWINDOWKN: its members.
struct FMTREPORTWINDOWKN::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& DRAWFMTWINDOW() { return "DRAWFMTWINDOW"_sym; }
    static const ::rt::Symbol& UPDATEFMTPARAM() { return "UPDATEFMTPARAM"_sym; }
};

// FMTREPORTWINDOWQX: its members.
struct FMTREPORTWINDOWQX::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& DRAWFMTWINDOW() { return "DRAWFMTWINDOW"_sym; }
    static const ::rt::Symbol& UPDATEFMTPARAM() { return "UPDATEFMTPARAM"_sym; }
};

// FMTREPORTWINDOWAC: its members.
struct FMTREPORTWINDOWAC::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& DRAWFMTWINDOW() { return "DRAWFMTWINDOW"_sym; }
    static const ::rt::Symbol& UPDATEFMTPARAM() { return "UPDATEFMTPARAM"_sym; }
};

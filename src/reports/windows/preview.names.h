// Written by cmake/declared_classes.py from src/reports/windows/preview.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "reports/windows/preview.h"

// PREVIEWWINDOW: its members, its controls.
struct PREVIEWWINDOW::Msg {
    static const ::rt::Symbol& CFILENAME() { return "CFILENAME"_sym; }
    static const ::rt::Symbol& LEDITABLE() { return "LEDITABLE"_sym; }
    static const ::rt::Symbol& ATTACHEDCLASS() { return "ATTACHEDCLASS"_sym; }
    static const ::rt::Symbol& CREATE() { return "CREATE"_sym; }
    static const ::rt::Symbol& PORTNAME() { return "PORTNAME"_sym; }
    static const ::rt::Symbol& PREVIEWGRAPH() { return "PREVIEWGRAPH"_sym; }
    static const ::rt::Symbol& PREVIEWPRINT() { return "PREVIEWPRINT"_sym; }
    static const ::rt::Symbol& PREVIEWEMAIL() { return "PREVIEWEMAIL"_sym; }
    static const ::rt::Symbol& PREVIEWDESTROY() { return "PREVIEWDESTROY"_sym; }
    static const ::rt::Symbol& EDITSAVE() { return "EDITSAVE"_sym; }
    static const ::rt::Symbol& EDITQUIT() { return "EDITQUIT"_sym; }
};

struct PREVIEWWINDOW::Ctl {
    static const ::rt::Symbol& ODCCTEXT() { return "ODCCTEXT"_sym; }
};

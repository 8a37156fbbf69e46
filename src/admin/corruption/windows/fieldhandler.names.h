// Written by cmake/declared_classes.py from src/admin/corruption/windows/fieldhandler.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/corruption/windows/fieldhandler.h"
#include "platform/runtime/symbol.h"

// WINPREVIEWWINDOW: its members, its controls.
struct WINPREVIEWWINDOW::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

struct WINPREVIEWWINDOW::Ctl {
    static const ::rt::Symbol& ODCDETAILLIST() { return "ODCDETAILLIST"_sym; }
    static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
};

// CWINPREVIEWWINDOW: its members, its controls.
struct CWINPREVIEWWINDOW::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

struct CWINPREVIEWWINDOW::Ctl {
    static const ::rt::Symbol& ODCDETAILLIST() { return "ODCDETAILLIST"_sym; }
    static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
};

// CORRUPTIONHANDLER: its members.
struct CORRUPTIONHANDLER::Msg {
    static const ::rt::Symbol& OWINPREVIEWWINDOW() { return "OWINPREVIEWWINDOW"_sym; }
    static const ::rt::Symbol& FILEARRAY() { return "FILEARRAY"_sym; }
    static const ::rt::Symbol& FILERNGARRAY() { return "FILERNGARRAY"_sym; }
    static const ::rt::Symbol& CORRUPTEDFILEARR() { return "CORRUPTEDFILEARR"_sym; }
    static const ::rt::Symbol& TABLELIST() { return "TABLELIST"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& RUN() { return "RUN"_sym; }
};

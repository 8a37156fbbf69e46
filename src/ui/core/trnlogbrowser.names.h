// Written by cmake/declared_classes.py from src/ui/core/trnlogbrowser.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/core/trnlogbrowser.h"

// TRNLOGBROWSER: its members.
struct ui::TRNLOGBROWSER::Msg {
    static const ::rt::Symbol& CTRNID() { return "CTRNID"_sym; }
    static const ::rt::Symbol& LSENDTRNLOGSELECT() { return "LSENDTRNLOGSELECT"_sym; }
    static const ::rt::Symbol& MSEQNO() { return "MSEQNO"_sym; }
    static const ::rt::Symbol& CPROMPT() { return "CPROMPT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& GETBROWSERCOL() { return "GETBROWSERCOL"_sym; }
    static const ::rt::Symbol& TBSELECT() { return "TBSELECT"_sym; }
    static const ::rt::Symbol& UPDATEVERIFIED() { return "UPDATEVERIFIED"_sym; }
    static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
    static const ::rt::Symbol& TRNLOGSELECT() { return "TRNLOGSELECT"_sym; }
    static const ::rt::Symbol& UTRNLOGSELECT() { return "UTRNLOGSELECT"_sym; }
    static const ::rt::Symbol& CTRNLOGSELECT() { return "CTRNLOGSELECT"_sym; }
    static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
};

// TRNLOGREMOVEWINDOW: its members.
struct ui::TRNLOGREMOVEWINDOW::Msg {
    static const ::rt::Symbol& OTRNLOGBROWSER() { return "OTRNLOGBROWSER"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
};

// VIEWGLOBAL: its members.
struct ui::VIEWGLOBAL::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    static const ::rt::Symbol& GETCOLS() { return "GETCOLS"_sym; }
    static const ::rt::Symbol& MARKCANCEL() { return "MARKCANCEL"_sym; }
    static const ::rt::Symbol& TIMER() { return "TIMER"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
};

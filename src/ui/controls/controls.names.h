// Written by cmake/declared_classes.py from src/ui/controls/controls.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/controls/controls.h"

// TBSINGLELINEEDIT: its members.
struct ui::TBSINGLELINEEDIT::Msg {
    static const ::rt::Symbol& BADFIELDSPEC() { return "BADFIELDSPEC"_sym; }
};

// TBMULTILINEEDIT: its members.
struct ui::TBMULTILINEEDIT::Msg {
    static const ::rt::Symbol& FOCUSSELECT() { return "FOCUSSELECT"_sym; }
    static const ::rt::Symbol& WFOCUSSEL() { return "WFOCUSSEL"_sym; }
};

// TBRICHEDIT: its members.
struct ui::TBRICHEDIT::Msg {
    static const ::rt::Symbol& TOP() { return "TOP"_sym; }
    static const ::rt::Symbol& LEFT() { return "LEFT"_sym; }
    static const ::rt::Symbol& BOTTOM() { return "BOTTOM"_sym; }
    static const ::rt::Symbol& RIGHT() { return "RIGHT"_sym; }
    static const ::rt::Symbol& PRINTPAGENO() { return "PRINTPAGENO"_sym; }
    static const ::rt::Symbol& PRINTWITHMARGIN() { return "PRINTWITHMARGIN"_sym; }
    static const ::rt::Symbol& TOPMARGIN() { return "TOPMARGIN"_sym; }
    static const ::rt::Symbol& LEFTMARGIN() { return "LEFTMARGIN"_sym; }
    static const ::rt::Symbol& BOTTOMMARGIN() { return "BOTTOMMARGIN"_sym; }
    static const ::rt::Symbol& RIGHTMARGIN() { return "RIGHTMARGIN"_sym; }
    static const ::rt::Symbol& BACKGROUNDCOLOR() { return "BACKGROUNDCOLOR"_sym; }
};

// TBDATESLE: its members.
struct ui::TBDATESLE::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// RICHEDIT20: its members.
struct ui::RICHEDIT20::Msg {
    static const ::rt::Symbol& URLSET() { return "URLSET"_sym; }
    static const ::rt::Symbol& ISAUTOURL() { return "ISAUTOURL"_sym; }
    static const ::rt::Symbol& UNDO() { return "UNDO"_sym; }
    static const ::rt::Symbol& REDO() { return "REDO"_sym; }
    static const ::rt::Symbol& GETREDONAME() { return "GETREDONAME"_sym; }
};

// TBGROUPBOX: its members.
struct ui::TBGROUPBOX::Msg {
    static const ::rt::Symbol& MOVETO() { return "MOVETO"_sym; }
    static const ::rt::Symbol& CONTROLALL() { return "CONTROLALL"_sym; }
};

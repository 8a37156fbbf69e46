// Written by cmake/declared_classes.py from src/ui/controls/buttonedit.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/controls/buttonedit.h"

// TBBUTTONSLE: its members.
struct ui::TBBUTTONSLE::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& CLOSETABLE() { return "CLOSETABLE"_sym; }
    static const ::rt::Symbol& BUTTONTEXT() { return "BUTTONTEXT"_sym; }
    static const ::rt::Symbol& GETBUTTONAREA() { return "GETBUTTONAREA"_sym; }
    static const ::rt::Symbol& OPENTABLE() { return "OPENTABLE"_sym; }
    static const ::rt::Symbol& SLEVALIDATION() { return "SLEVALIDATION"_sym; }
    static const ::rt::Symbol& OPENWINDOW() { return "OPENWINDOW"_sym; }
    static const ::rt::Symbol& OPENINDIRECT() { return "OPENINDIRECT"_sym; }
    static const ::rt::Symbol& DRAWBUTTON() { return "DRAWBUTTON"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& MODIFIED() { return "MODIFIED"_sym; }
    static const ::rt::Symbol& VALUECHANGED() { return "VALUECHANGED"_sym; }
    static const ::rt::Symbol& DIALOGCAPTION() { return "DIALOGCAPTION"_sym; }
};

// TBFOLDERDIALOGSLE: its members.
struct ui::TBFOLDERDIALOGSLE::Msg {
    static const ::rt::Symbol& OPENWINDOW() { return "OPENWINDOW"_sym; }
};

// TBFILEOPENDIALOGSLE: its members.
struct ui::TBFILEOPENDIALOGSLE::Msg {
    static const ::rt::Symbol& OPENWINDOW() { return "OPENWINDOW"_sym; }
    static const ::rt::Symbol& FILTER() { return "FILTER"_sym; }
    static const ::rt::Symbol& FILTERDESC() { return "FILTERDESC"_sym; }
};

// TBFILESAVEDIALOGSLE: its members.
struct ui::TBFILESAVEDIALOGSLE::Msg {
    static const ::rt::Symbol& OPENWINDOW() { return "OPENWINDOW"_sym; }
};

// TBFONTDIALOGSLE: its members.
struct ui::TBFONTDIALOGSLE::Msg {
    static const ::rt::Symbol& OPENWINDOW() { return "OPENWINDOW"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& FONTFAMILY() { return "FONTFAMILY"_sym; }
    static const ::rt::Symbol& FONTFACE() { return "FONTFACE"_sym; }
    static const ::rt::Symbol& FONTSIZE() { return "FONTSIZE"_sym; }
};

// TBACAMOUNTSLE: its members.
struct ui::TBACAMOUNTSLE::Msg {
    static const ::rt::Symbol& OPENWINDOW() { return "OPENWINDOW"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& BUTTONTEXT() { return "BUTTONTEXT"_sym; }
    static const ::rt::Symbol& CAPTIONDR() { return "CAPTIONDR"_sym; }
    static const ::rt::Symbol& CAPTIONCR() { return "CAPTIONCR"_sym; }
    static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
};

// TBMULTISELECTIONSLE: its members.
struct ui::TBMULTISELECTIONSLE::Msg {
    static const ::rt::Symbol& OPENWINDOW() { return "OPENWINDOW"_sym; }
};

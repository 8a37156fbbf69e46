// Written by cmake/declared_classes.py from src/platform/gui/commondlg.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/gui/commondlg.h"
#include "platform/runtime/symbol.h"

// STANDARDDIALOG: its members.
struct gui::STANDARDDIALOG::Msg {
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& CAPTION() { return "CAPTION"_sym; }
    static const ::rt::Symbol& RESULT() { return "RESULT"_sym; }
};

// OPENDIALOG: its members.
struct gui::OPENDIALOG::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& SETFILTER() { return "SETFILTER"_sym; }
    static const ::rt::Symbol& FILENAME() { return "FILENAME"_sym; }
    static const ::rt::Symbol& FILTERINDEX() { return "FILTERINDEX"_sym; }
    static const ::rt::Symbol& INITIALDIRECTORY() { return "INITIALDIRECTORY"_sym; }
    static const ::rt::Symbol& DEFEXTENSION() { return "DEFEXTENSION"_sym; }
};

// SAVEASDIALOG: its members.
struct gui::SAVEASDIALOG::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// STANDARDFOLDERDIALOG: its members.
struct gui::STANDARDFOLDERDIALOG::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& FOLDERNAME() { return "FOLDERNAME"_sym; }
};

// STANDARDFONTDIALOG: its members.
struct gui::STANDARDFONTDIALOG::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& FONT() { return "FONT"_sym; }
    static const ::rt::Symbol& FONTFACE() { return "FONTFACE"_sym; }
    static const ::rt::Symbol& FONTSIZE() { return "FONTSIZE"_sym; }
    static const ::rt::Symbol& FONTFAMILY() { return "FONTFAMILY"_sym; }
};

// STANDARDCOLORDIALOG: its members.
struct gui::STANDARDCOLORDIALOG::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& COLOR() { return "COLOR"_sym; }
};

// TEXTBOX: its members.
struct gui::TEXTBOX::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
};

// ERRORBOX: its members.
struct gui::ERRORBOX::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// INFOBOX: its members.
struct gui::INFOBOX::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// WARNINGBOX: its members.
struct gui::WARNINGBOX::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// HELPDISPLAY: its members.
struct gui::HELPDISPLAY::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& FILENAME() { return "FILENAME"_sym; }
};

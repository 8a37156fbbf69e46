// Written by cmake/declared_classes.py from src/platform/gui/menu.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/gui/menu.h"
#include "platform/runtime/symbol.h"

// MENU: its members.
struct gui::MENU::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& REGISTERITEM() { return "REGISTERITEM"_sym; }
    static const ::rt::Symbol& ENABLEITEM() { return "ENABLEITEM"_sym; }
    static const ::rt::Symbol& DISABLEITEM() { return "DISABLEITEM"_sym; }
    static const ::rt::Symbol& CHECKITEM() { return "CHECKITEM"_sym; }
    static const ::rt::Symbol& UNCHECKITEM() { return "UNCHECKITEM"_sym; }
    static const ::rt::Symbol& DELETEITEM() { return "DELETEITEM"_sym; }
    static const ::rt::Symbol& INSERTITEM() { return "INSERTITEM"_sym; }
    static const ::rt::Symbol& ISVISIBLE() { return "ISVISIBLE"_sym; }
    static const ::rt::Symbol& GETSUBMENU() { return "GETSUBMENU"_sym; }
    static const ::rt::Symbol& SETAUTOUPDATE() { return "SETAUTOUPDATE"_sym; }
    static const ::rt::Symbol& SETACCELERATOR() { return "SETACCELERATOR"_sym; }
    static const ::rt::Symbol& SHOWASPOPUP() { return "SHOWASPOPUP"_sym; }
    static const ::rt::Symbol& SETMENUCAPTION() { return "SETMENUCAPTION"_sym; }
    static const ::rt::Symbol& HYPERLABEL() { return "HYPERLABEL"_sym; }
    static const ::rt::Symbol& HANDLE() { return "HANDLE"_sym; }
    static const ::rt::Symbol& AITEMS() { return "AITEMS"_sym; }
    static const ::rt::Symbol& TOOLBAR() { return "TOOLBAR"_sym; }
};

// TOOLBAR: its members.
struct gui::TOOLBAR::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& APPENDITEM() { return "APPENDITEM"_sym; }
    static const ::rt::Symbol& ENABLEITEM() { return "ENABLEITEM"_sym; }
    static const ::rt::Symbol& DISABLEITEM() { return "DISABLEITEM"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& HIDE() { return "HIDE"_sym; }
    static const ::rt::Symbol& BUTTONSTYLE() { return "BUTTONSTYLE"_sym; }
};

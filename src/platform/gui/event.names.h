// Written by cmake/declared_classes.py from src/platform/gui/event.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/gui/event.h"
#include "platform/runtime/symbol.h"

// EVENT: its members.
struct gui::EVENT::Msg {
    static const ::rt::Symbol& UMSG() { return "UMSG"_sym; }
    static const ::rt::Symbol& MESSAGE() { return "MESSAGE"_sym; }
    static const ::rt::Symbol& WPARAM() { return "WPARAM"_sym; }
    static const ::rt::Symbol& LPARAM() { return "LPARAM"_sym; }
    static const ::rt::Symbol& HWND() { return "HWND"_sym; }
    static const ::rt::Symbol& WINDOW() { return "WINDOW"_sym; }
};

// KEYEVENT: its members.
struct gui::KEYEVENT::Msg {
    static const ::rt::Symbol& KEYCODE() { return "KEYCODE"_sym; }
    static const ::rt::Symbol& ASCIICHAR() { return "ASCIICHAR"_sym; }
    static const ::rt::Symbol& REPEATCOUNT() { return "REPEATCOUNT"_sym; }
    static const ::rt::Symbol& ISKEYUP() { return "ISKEYUP"_sym; }
};

// CONTROLEVENT: its members.
struct gui::CONTROLEVENT::Msg {
    static const ::rt::Symbol& NAMESYM() { return "NAMESYM"_sym; }
    static const ::rt::Symbol& CONTROL() { return "CONTROL"_sym; }
    static const ::rt::Symbol& NAME() { return "NAME"_sym; }
    static const ::rt::Symbol& CONTROLID() { return "CONTROLID"_sym; }
};

// SCROLLEVENT: its members.
struct gui::SCROLLEVENT::Msg {
    static const ::rt::Symbol& POSITION() { return "POSITION"_sym; }
    static const ::rt::Symbol& SCROLLBAR() { return "SCROLLBAR"_sym; }
};

// FOCUSCHANGEEVENT: its members.
struct gui::FOCUSCHANGEEVENT::Msg {
    static const ::rt::Symbol& GOTFOCUS() { return "GOTFOCUS"_sym; }
};

// TABSELECTEVENT: its members.
struct gui::TABSELECTEVENT::Msg {
    static const ::rt::Symbol& TABNAME() { return "TABNAME"_sym; }
    static const ::rt::Symbol& TABPAGE() { return "TABPAGE"_sym; }
};

// EDITFOCUSCHANGEEVENT: its members.
struct gui::EDITFOCUSCHANGEEVENT::Msg {
    static const ::rt::Symbol& GOTFOCUS() { return "GOTFOCUS"_sym; }
};

// CONTROLFOCUSCHANGEEVENT: its members.
struct gui::CONTROLFOCUSCHANGEEVENT::Msg {
    static const ::rt::Symbol& GOTFOCUS() { return "GOTFOCUS"_sym; }
};

// MENUCOMMANDEVENT: its members.
struct gui::MENUCOMMANDEVENT::Msg {
    static const ::rt::Symbol& ITEMID() { return "ITEMID"_sym; }
    static const ::rt::Symbol& NAMESYM() { return "NAMESYM"_sym; }
    static const ::rt::Symbol& NAME() { return "NAME"_sym; }
    static const ::rt::Symbol& MENU() { return "MENU"_sym; }
};

// MOUSEEVENT: its members.
struct gui::MOUSEEVENT::Msg {
    static const ::rt::Symbol& POSITION() { return "POSITION"_sym; }
    static const ::rt::Symbol& BUTTONID() { return "BUTTONID"_sym; }
    static const ::rt::Symbol& ISLEFTBUTTON() { return "ISLEFTBUTTON"_sym; }
    static const ::rt::Symbol& ISRIGHTBUTTON() { return "ISRIGHTBUTTON"_sym; }
    static const ::rt::Symbol& ISMIDDLEBUTTON() { return "ISMIDDLEBUTTON"_sym; }
    static const ::rt::Symbol& ISSHIFTBUTTON() { return "ISSHIFTBUTTON"_sym; }
    static const ::rt::Symbol& ISCONTROLBUTTON() { return "ISCONTROLBUTTON"_sym; }
};

// RESIZEEVENT: its members.
struct gui::RESIZEEVENT::Msg {
    static const ::rt::Symbol& SIZE() { return "SIZE"_sym; }
    static const ::rt::Symbol& WIDTH() { return "WIDTH"_sym; }
    static const ::rt::Symbol& HEIGHT() { return "HEIGHT"_sym; }
};

// MOVEEVENT: its members.
struct gui::MOVEEVENT::Msg {
    static const ::rt::Symbol& ORIGIN() { return "ORIGIN"_sym; }
};

// EXPOSEEVENT: its members.
struct gui::EXPOSEEVENT::Msg {
    static const ::rt::Symbol& EXPOSEDAREA() { return "EXPOSEDAREA"_sym; }
};

// CONTROLNOTIFYEVENT: its members.
struct gui::CONTROLNOTIFYEVENT::Msg {
    static const ::rt::Symbol& NOTIFYCODE() { return "NOTIFYCODE"_sym; }
    static const ::rt::Symbol& MOUSEMESSAGE() { return "MOUSEMESSAGE"_sym; }
    static const ::rt::Symbol& LINKTEXT() { return "LINKTEXT"_sym; }
};

// DRAGEVENT: its members.
struct gui::DRAGEVENT::Msg {
    static const ::rt::Symbol& FILECOUNT() { return "FILECOUNT"_sym; }
    static const ::rt::Symbol& FILENAME() { return "FILENAME"_sym; }
    static const ::rt::Symbol& ORIGIN() { return "ORIGIN"_sym; }
    static const ::rt::Symbol& CONTROL() { return "CONTROL"_sym; }
};

// Written by cmake/declared_classes.py from src/platform/gui/control.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/gui/control.h"
#include "platform/runtime/symbol.h"

// CONTROL: its members.
struct gui::CONTROL::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& HIDE() { return "HIDE"_sym; }
    static const ::rt::Symbol& ENABLE() { return "ENABLE"_sym; }
    static const ::rt::Symbol& DISABLE() { return "DISABLE"_sym; }
    static const ::rt::Symbol& SETFOCUS() { return "SETFOCUS"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    static const ::rt::Symbol& CONTEXTMENU() { return "CONTEXTMENU"_sym; }
    static const ::rt::Symbol& KEYDOWN() { return "KEYDOWN"_sym; }
    static const ::rt::Symbol& KEYUP() { return "KEYUP"_sym; }
    static const ::rt::Symbol& KEYCHAR() { return "KEYCHAR"_sym; }
    static const ::rt::Symbol& FOCUSCHANGE() { return "FOCUSCHANGE"_sym; }
    static const ::rt::Symbol& MOUSEBUTTONDOWN() { return "MOUSEBUTTONDOWN"_sym; }
    static const ::rt::Symbol& MOUSEBUTTONUP() { return "MOUSEBUTTONUP"_sym; }
    static const ::rt::Symbol& MOUSEBUTTONDOUBLECLICK() { return "MOUSEBUTTONDOUBLECLICK"_sym; }
    static const ::rt::Symbol& MOUSEMOVE() { return "MOUSEMOVE"_sym; }
    static const ::rt::Symbol& DISPATCH() { return "DISPATCH"_sym; }
    static const ::rt::Symbol& PERFORMVALIDATIONS() { return "PERFORMVALIDATIONS"_sym; }
    static const ::rt::Symbol& __UPDATE() { return "__UPDATE"_sym; }
    static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
    static const ::rt::Symbol& __VALUE() { return "__VALUE"_sym; }
    static const ::rt::Symbol& TEXTVALUE() { return "TEXTVALUE"_sym; }
    static const ::rt::Symbol& CURRENTTEXT() { return "CURRENTTEXT"_sym; }
    static const ::rt::Symbol& MODIFIED() { return "MODIFIED"_sym; }
    static const ::rt::Symbol& VALUECHANGED() { return "VALUECHANGED"_sym; }
    static const ::rt::Symbol& STATUS() { return "STATUS"_sym; }
    static const ::rt::Symbol& FIELDSPEC() { return "FIELDSPEC"_sym; }
    static const ::rt::Symbol& CARGO() { return "CARGO"_sym; }
    static const ::rt::Symbol& OWNERALIGNMENT() { return "OWNERALIGNMENT"_sym; }
    static const ::rt::Symbol& ISACTIVE() { return "ISACTIVE"_sym; }
    static const ::rt::Symbol& SETTABSTOP() { return "SETTABSTOP"_sym; }
    static const ::rt::Symbol& FOCUSWHENUPARROW() { return "FOCUSWHENUPARROW"_sym; }
};

// TEXTCONTROL: its members.
struct gui::TEXTCONTROL::Msg {
    static const ::rt::Symbol& DISPATCHKEYDOWN() { return "DISPATCHKEYDOWN"_sym; }
    static const ::rt::Symbol& UPDATEDSELF() { return "UPDATEDSELF"_sym; }
    static const ::rt::Symbol& EXTENTEDTEXTCONTROLPROPERTY() { return "EXTENTEDTEXTCONTROLPROPERTY"_sym; }
};

// EXTENTEDTEXTCONTROLPROPERTY: its members.
struct gui::EXTENTEDTEXTCONTROLPROPERTY::Msg {
    static const ::rt::Symbol& OCTRL() { return "OCTRL"_sym; }
    static const ::rt::Symbol& FOCUSWHENUPARROW() { return "FOCUSWHENUPARROW"_sym; }
};

// RADIOBUTTONGROUP: its members.
struct gui::RADIOBUTTONGROUP::Msg {
    static const ::rt::Symbol& FILLUSING() { return "FILLUSING"_sym; }
};

// BUTTON: its members.
struct gui::BUTTON::Msg {
    static const ::rt::Symbol& IMAGE() { return "IMAGE"_sym; }
    static const ::rt::Symbol& CLICK() { return "CLICK"_sym; }
};

// CHECKBOX: its members.
struct gui::CHECKBOX::Msg {
    static const ::rt::Symbol& CHECKED() { return "CHECKED"_sym; }
};

// RADIOBUTTON: its members.
struct gui::RADIOBUTTON::Msg {
    static const ::rt::Symbol& PRESSED() { return "PRESSED"_sym; }
};

// FIXEDICON: its members.
struct gui::FIXEDICON::Msg {
    static const ::rt::Symbol& ICON() { return "ICON"_sym; }
};

// FIXEDBITMAP: its members.
struct gui::FIXEDBITMAP::Msg {
    static const ::rt::Symbol& BITMAP() { return "BITMAP"_sym; }
};

// PROGRESSBAR: its members.
struct gui::PROGRESSBAR::Msg {
    static const ::rt::Symbol& POSITION() { return "POSITION"_sym; }
    static const ::rt::Symbol& RANGE() { return "RANGE"_sym; }
    static const ::rt::Symbol& ADVANCE() { return "ADVANCE"_sym; }
};

// SCROLLBAR: its members.
struct gui::SCROLLBAR::Msg {
    static const ::rt::Symbol& THUMBPOSITION() { return "THUMBPOSITION"_sym; }
    static const ::rt::Symbol& PAGESIZE() { return "PAGESIZE"_sym; }
    static const ::rt::Symbol& RANGE() { return "RANGE"_sym; }
};

// HYPERLINK: its members.
struct gui::HYPERLINK::Msg {
    static const ::rt::Symbol& OPENLINK() { return "OPENLINK"_sym; }
    static const ::rt::Symbol& TARGET() { return "TARGET"_sym; }
};

// CUSTOMCONTROL: its members.
struct gui::CUSTOMCONTROL::Msg {
    static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
};

// TABCONTROL: its members.
struct gui::TABCONTROL::Msg {
    static const ::rt::Symbol& APPENDTAB() { return "APPENDTAB"_sym; }
    static const ::rt::Symbol& SELECTTAB() { return "SELECTTAB"_sym; }
    static const ::rt::Symbol& CURRENTTAB() { return "CURRENTTAB"_sym; }
};

// TREEVIEW: its members.
struct gui::TREEVIEW::Msg {
    static const ::rt::Symbol& SELECTEDITEM() { return "SELECTEDITEM"_sym; }
    static const ::rt::Symbol& SELECTITEM() { return "SELECTITEM"_sym; }
    static const ::rt::Symbol& ADDITEM() { return "ADDITEM"_sym; }
};

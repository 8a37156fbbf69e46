// Written by cmake/declared_classes.py from src/platform/gui/listbox.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/gui/listbox.h"
#include "platform/runtime/symbol.h"

// LISTBOX: its members.
struct gui::LISTBOX::Msg {
    static const ::rt::Symbol& FILLUSING() { return "FILLUSING"_sym; }
    static const ::rt::Symbol& ADDITEM() { return "ADDITEM"_sym; }
    static const ::rt::Symbol& DELETEITEM() { return "DELETEITEM"_sym; }
    static const ::rt::Symbol& CLEAR() { return "CLEAR"_sym; }
    static const ::rt::Symbol& GETITEM() { return "GETITEM"_sym; }
    static const ::rt::Symbol& SELECTITEM() { return "SELECTITEM"_sym; }
    static const ::rt::Symbol& DESELECTITEM() { return "DESELECTITEM"_sym; }
    static const ::rt::Symbol& ITEMCOUNT() { return "ITEMCOUNT"_sym; }
    static const ::rt::Symbol& CURRENTITEMNO() { return "CURRENTITEMNO"_sym; }
    static const ::rt::Symbol& CURRENTITEM() { return "CURRENTITEM"_sym; }
};

// COMBOBOX: its members.
struct gui::COMBOBOX::Msg {
    static const ::rt::Symbol& SHOWDROPPED() { return "SHOWDROPPED"_sym; }
    static const ::rt::Symbol& ISDROPPED() { return "ISDROPPED"_sym; }
    static const ::rt::Symbol& TEXTLIMIT() { return "TEXTLIMIT"_sym; }
};
